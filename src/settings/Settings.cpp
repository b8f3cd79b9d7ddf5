/*
 * Reads and writes the program's remembered values straight through QSettings, keeping no copy in
 * memory, so a getter reflects what is stored at that moment. Setters other than the window's
 * compare with their getter first, and signals go out after the write, so a slot that calls the
 * getter sees the new value. Paths pass through PathValue and PathFrom, plain values through
 * StoreChanged.
 */
#include "settings/Settings.h"

#include "adapters/CoreText.h"

#include <QSettings>

namespace {
// These keys name what is already in users' settings: changing one makes the folder remembered
// under the old key unreachable. A new Folder value needs its own case here, since folder() and
// setFolder() both find their key this way.
QString FolderKey(Settings::Folder which) {
    switch (which) {
    case Settings::Folder::Mission:
        return QStringLiteral("folders/mission");
    case Settings::Folder::Fxt:
        return QStringLiteral("folders/fxt");
    case Settings::Folder::Background:
        return QStringLiteral("folders/background");
    case Settings::Folder::Export:
        return QStringLiteral("folders/export");
    }
    // Reached only by a value that is none of the enumerators; the key is then null.
    return {};
}

// Paths go into the settings as their bytes.
QVariant PathValue(const QString& path) {
    return QByteArray::fromStdString(CorePath(path));
}

// The reverse of PathValue. A key never stored gives a null QVariant, whose byte array is empty,
// so the conversion starts from an empty string.
QString PathFrom(const QVariant& value) {
    return FromCorePath(value.toByteArray().toStdString());
}

// Stores a value that differs from the current one; true when it did.
template <typename T> bool StoreChanged(const QString& key, const T& value, const T& current) {
    // The current value comes from a getter and so may be its default: setZoom(0) with no zoom
    // stored writes nothing and emits nothing.
    if (value == current)
        return false;
    // A default QSettings takes its place from the organization and application names, which must
    // be set before the first use. Other QSettings objects on the same place in this process see
    // the change at once.
    QSettings().setValue(key, value);
    return true;
}
} // namespace

Settings& Settings::shared() {
    // Built at the first call and kept until the program ends.
    static Settings settings;
    return settings;
}

QString Settings::folder(Folder which) const {
    return PathFrom(QSettings().value(FolderKey(which)));
}

void Settings::setFolder(Folder which, const QString& folder) {
    // The parameter hides the method of the same name, hence this->.
    if (folder == this->folder(which))
        return;
    QSettings().setValue(FolderKey(which), PathValue(folder));
    emit folderChanged(which);
}

QStringList Settings::recentFiles() const {
    QStringList paths;
    for (const QVariant& value : QSettings().value(QStringLiteral("recentFiles")).toList())
        paths << PathFrom(value);
    // Stored order is kept, and a missing key gives an empty list.
    return paths;
}

void Settings::setRecentFiles(const QStringList& paths) {
    // Order counts in this comparison: the same files in another order are stored and announced as
    // a change.
    if (paths == recentFiles())
        return;
    // A list of byte arrays, not a QStringList, so that each path is stored as its bytes.
    QVariantList values;
    for (const QString& path : paths)
        values << PathValue(path);
    QSettings().setValue(QStringLiteral("recentFiles"), values);
    emit recentFilesChanged();
}

bool Settings::lineNumbers() const {
    return QSettings().value(QStringLiteral("view/lineNumbers"), true).toBool();
}

void Settings::setLineNumbers(bool shown) {
    if (StoreChanged(QStringLiteral("view/lineNumbers"), shown, lineNumbers()))
        emit lineNumbersChanged(shown);
}

bool Settings::liveChecking() const {
    return QSettings().value(QStringLiteral("view/liveChecking"), true).toBool();
}

void Settings::setLiveChecking(bool on) {
    if (StoreChanged(QStringLiteral("view/liveChecking"), on, liveChecking()))
        emit liveCheckingChanged(on);
}

bool Settings::problemsShown() const {
    return QSettings().value(QStringLiteral("view/problemsShown"), false).toBool();
}

void Settings::setProblemsShown(bool shown) {
    if (StoreChanged(QStringLiteral("view/problemsShown"), shown, problemsShown()))
        emit problemsShownChanged(shown);
}

int Settings::zoom() const {
    return QSettings().value(QStringLiteral("view/zoom"), 0).toInt();
}

void Settings::setZoom(int steps) {
    if (StoreChanged(QStringLiteral("view/zoom"), steps, zoom()))
        emit zoomChanged(steps);
}

int Settings::mapZoom() const {
    // The 1 stands in only for a missing key. A stored value that is not a number makes toInt()
    // give 0, which means fit to the panel.
    return QSettings().value(QStringLiteral("debugMap/zoom"), 1).toInt();
}

void Settings::setMapZoom(int zoom) {
    if (StoreChanged(QStringLiteral("debugMap/zoom"), zoom, mapZoom()))
        emit mapZoomChanged(zoom);
}

bool Settings::mapFollowsText() const {
    return QSettings().value(QStringLiteral("debugMap/redrawWhileTyping"), false).toBool();
}

void Settings::setMapFollowsText(bool on) {
    if (StoreChanged(QStringLiteral("debugMap/redrawWhileTyping"), on, mapFollowsText()))
        emit mapFollowsTextChanged(on);
}

QString Settings::lastFxtFile() const {
    return PathFrom(QSettings().value(QStringLiteral("fxt/lastFile")));
}

void Settings::setLastFxtFile(const QString& path) {
    // Compared here and not through StoreChanged, which would store the QString itself in place of
    // the path's bytes.
    if (path == lastFxtFile())
        return;
    QSettings().setValue(QStringLiteral("fxt/lastFile"), PathValue(path));
    emit lastFxtFileChanged();
}

QString Settings::gameFolder() const {
    return PathFrom(QSettings().value(QStringLiteral("game/folder")));
}

void Settings::setGameFolder(const QString& folder) {
    if (folder == gameFolder())
        return;
    QSettings().setValue(QStringLiteral("game/folder"), PathValue(folder));
    emit gameFolderChanged();
}

QString Settings::gameTextLanguage() const {
    // English is used only while the key is missing; an empty string that was stored comes back
    // empty.
    return QSettings()
        .value(QStringLiteral("game/textLanguage"), QStringLiteral("English"))
        .toString();
}

void Settings::setGameTextLanguage(const QString& language) {
    if (StoreChanged(QStringLiteral("game/textLanguage"), language, gameTextLanguage()))
        emit gameTextLanguageChanged();
}

std::optional<Settings::WindowPlace> Settings::windowPlace() const {
    const QSettings settings;
    const QRect geometry = settings.value(QStringLiteral("window/geometry")).toRect();
    // A missing key gives a null rectangle, which is not valid; neither is one without width or
    // height. The caller then gets no place at all, whatever the maximized value holds.
    if (!geometry.isValid())
        return std::nullopt;
    return WindowPlace{geometry, settings.value(QStringLiteral("window/maximized")).toBool()};
}

// No comparison with the stored place: each call writes both values and emits the signal.
void Settings::setWindowPlace(const WindowPlace& place) {
    QSettings settings;
    settings.setValue(QStringLiteral("window/geometry"), place.geometry);
    settings.setValue(QStringLiteral("window/maximized"), place.maximized);
    emit windowPlaceChanged();
}
