#include "settings/Settings.h"

#include "adapters/CoreText.h"

#include <QSettings>

namespace {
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
    return {};
}

// Paths go into the settings as their bytes.
QVariant PathValue(const QString& path) {
    return QByteArray::fromStdString(CorePath(path));
}

QString PathFrom(const QVariant& value) {
    return FromCorePath(value.toByteArray().toStdString());
}
} // namespace

namespace Settings {

QString folder(Folder which) {
    return PathFrom(QSettings().value(FolderKey(which)));
}

void setFolder(Folder which, const QString& folder) {
    QSettings().setValue(FolderKey(which), PathValue(folder));
}

QStringList recentFiles() {
    QStringList paths;
    for (const QVariant& value : QSettings().value(QStringLiteral("recentFiles")).toList())
        paths << PathFrom(value);
    return paths;
}

void setRecentFiles(const QStringList& paths) {
    QVariantList values;
    for (const QString& path : paths)
        values << PathValue(path);
    QSettings().setValue(QStringLiteral("recentFiles"), values);
}

bool lineNumbers() {
    return QSettings().value(QStringLiteral("view/lineNumbers"), true).toBool();
}

void setLineNumbers(bool shown) {
    QSettings().setValue(QStringLiteral("view/lineNumbers"), shown);
}

bool liveChecking() {
    return QSettings().value(QStringLiteral("view/liveChecking"), true).toBool();
}

void setLiveChecking(bool on) {
    QSettings().setValue(QStringLiteral("view/liveChecking"), on);
}

bool problemsShown() {
    return QSettings().value(QStringLiteral("view/problemsShown"), false).toBool();
}

void setProblemsShown(bool shown) {
    QSettings().setValue(QStringLiteral("view/problemsShown"), shown);
}

int zoom() {
    return QSettings().value(QStringLiteral("view/zoom"), 0).toInt();
}

void setZoom(int steps) {
    QSettings().setValue(QStringLiteral("view/zoom"), steps);
}

int mapZoom() {
    return QSettings().value(QStringLiteral("debugMap/zoom"), 1).toInt();
}

void setMapZoom(int zoom) {
    QSettings().setValue(QStringLiteral("debugMap/zoom"), zoom);
}

bool mapFollowsText() {
    return QSettings().value(QStringLiteral("debugMap/redrawWhileTyping"), false).toBool();
}

void setMapFollowsText(bool on) {
    QSettings().setValue(QStringLiteral("debugMap/redrawWhileTyping"), on);
}

QString lastFxtFile() {
    return PathFrom(QSettings().value(QStringLiteral("fxt/lastFile")));
}

void setLastFxtFile(const QString& path) {
    QSettings().setValue(QStringLiteral("fxt/lastFile"), PathValue(path));
}

std::optional<WindowPlace> windowPlace() {
    const QSettings settings;
    const QRect geometry = settings.value(QStringLiteral("window/geometry")).toRect();
    if (!geometry.isValid())
        return std::nullopt;
    return WindowPlace{geometry, settings.value(QStringLiteral("window/maximized")).toBool()};
}

void setWindowPlace(const WindowPlace& place) {
    QSettings settings;
    settings.setValue(QStringLiteral("window/geometry"), place.geometry);
    settings.setValue(QStringLiteral("window/maximized"), place.maximized);
}

} // namespace Settings
