#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

// What the program remembers between runs, in the user's settings (QSettings under the program's
// identity), as one object whose every setting says when it changes: a menu's check, the control
// it governs and the stored value all follow the signal, so they cannot drift apart. Paths keep
// their exact bytes, so names that are not UTF-8 survive. A settings file that cannot be read
// gives the defaults, and one that cannot be written is left as it is: neither stops the program.
class Settings : public QObject {
    Q_OBJECT
public:
    // The program's one settings object.
    static Settings& shared();

    // The last folder of each kind of file dialog.
    enum class Folder { Mission, Fxt, Background, Export };
    QString folder(Folder which) const;
    void setFolder(Folder which, const QString& folder);

    QStringList recentFiles() const;
    void setRecentFiles(const QStringList& paths);

    bool lineNumbers() const; // shown unless the author switched them off
    void setLineNumbers(bool shown);

    bool liveChecking() const; // the script is checked as the author types unless switched off
    void setLiveChecking(bool on);

    bool problemsShown() const; // the Problems list, hidden until the author shows it
    void setProblemsShown(bool shown);

    int zoom() const; // steps from the designed text size
    void setZoom(int steps);

    int mapZoom() const; // the debug map's factor, 1 to 4, or 0 to fit the panel; 1 until chosen
    void setMapZoom(int zoom);

    bool mapFollowsText() const; // the debug map is redrawn as the author types; off until on
    void setMapFollowsText(bool on);

    QString lastFxtFile() const;
    void setLastFxtFile(const QString& path);

    QString
    gameFolder() const; // where the game is installed, for its city map files; none at first
    void setGameFolder(const QString& folder);

    QString gameTextLanguage() const; // the game text shown beside the script; English at first
    void setGameTextLanguage(const QString& language);

    struct WindowPlace {
        QRect geometry; // the window's normal place and size, without its frame
        bool maximized = false;
    };
    std::optional<WindowPlace> windowPlace() const;
    void setWindowPlace(const WindowPlace& place);

signals:
    void folderChanged(Settings::Folder which);
    void recentFilesChanged();
    void lineNumbersChanged(bool shown);
    void liveCheckingChanged(bool on);
    void problemsShownChanged(bool shown);
    void zoomChanged(int steps);
    void mapZoomChanged(int zoom);
    void mapFollowsTextChanged(bool on);
    void lastFxtFileChanged();
    void gameFolderChanged();
    void gameTextLanguageChanged();
    void windowPlaceChanged();

private:
    Settings() = default;
};
