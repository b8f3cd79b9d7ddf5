#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

// What the window remembers between runs, in the user's settings (QSettings under the program's
// identity). Paths keep their exact bytes, so names that are not UTF-8 survive. A settings file
// that cannot be read gives the defaults, and one that cannot be written is left as it is:
// neither stops the program.
namespace Settings {

// The last folder of each kind of file dialog.
enum class Folder { Mission, Fxt, Background, Export };
QString folder(Folder which);
void setFolder(Folder which, const QString& folder);

QStringList recentFiles();
void setRecentFiles(const QStringList& paths);

bool lineNumbers(); // shown unless the author switched them off
void setLineNumbers(bool shown);

bool liveChecking(); // the script is checked as the author types unless switched off
void setLiveChecking(bool on);

bool problemsShown(); // the Problems list, hidden until the author shows it
void setProblemsShown(bool shown);

int zoom(); // steps from the designed text size
void setZoom(int steps);

int mapZoom(); // the debug map's factor, 1 to 4, or 0 to fit the panel; 1 until chosen
void setMapZoom(int zoom);

bool mapFollowsText(); // the debug map is redrawn as the author types; off until switched on
void setMapFollowsText(bool on);

QString lastFxtFile();
void setLastFxtFile(const QString& path);

struct WindowPlace {
    QRect geometry; // the window's normal place and size, without its frame
    bool maximized = false;
};
std::optional<WindowPlace> windowPlace();
void setWindowPlace(const WindowPlace& place);

} // namespace Settings
