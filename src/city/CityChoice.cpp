/*
 * Picks the map and the style a section is drawn with, and words for the page what was picked or
 * why nothing was. A file chosen by hand wins over the one the title line names. The style comes
 * second because its number is in the map's header, and a failure there still leaves the map,
 * drawn in block colours.
 */
#include "city/CityChoice.h"

#include "adapters/CoreText.h"
#include "city/CityFiles.h"
#include "city/CityTiles.h"
#include "document/FileBytes.h"
#include "errors/Exceptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString Tr(const char* text) {
    return QCoreApplication::translate("CityChoice", text);
}

// A city not drawn, and why.
CityChoice NoCity(const QString& why) {
    CityChoice none;
    none.status = why;
    return none;
}

// The style of the chosen map, beside it or in the game folder.
void ChooseStyle(CityChoice& choice, const QString& mapFolder, const QString& gameFolder) {
    const QString name = Latin1(StyleFileName(choice.map->styleNumber()));
    // The map's own folder is asked first, so a style beside the map wins over one of the same
    // name in the game folder.
    QString file = FileInFolder(mapFolder, name);
    if (file.isEmpty() && !gameFolder.isEmpty())
        file = FileInFolder(gameFolder, name);
    if (file.isEmpty()) {
        choice.styleStatus =
            Tr("no %1 beside the map: the city is drawn in its block colours").arg(name);
        return;
    }
    try {
        auto style = std::make_shared<const StyleFile>(
            StyleFile::Read(ReadFileBytes(CorePath(file)), CorePath(QFileInfo(file).fileName())));
        // The check runs before the style is stored: if it throws, the style stays null and only
        // the status tells of it.
        CheckStyleFitsMap(*choice.map, *style, CorePath(QFileInfo(file).fileName()));
        choice.style = std::move(style);
        choice.styleStatus = Tr("drawn from %1").arg(QFileInfo(file).fileName());
    } catch (const ETessaryError& error) {
        choice.styleStatus =
            Tr("%1: the city is drawn in its block colours").arg(FromCorePath(error.what()));
    }
}

} // namespace

QString FileInFolder(const QString& folder, const QString& name) {
    const QDir dir(folder);
    // Where the file system tells letter case apart, several entries can match; the first one
    // listed is taken.
    for (const QString& entry : dir.entryList(QDir::Files)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

std::shared_ptr<const CityMap> ReadCityFile(const QString& path) {
    return std::make_shared<const CityMap>(ReadCityMap(CorePath(path)));
}

CityChoice ChooseCity(const QString& chosenFile, const QString& gameFolder,
                      std::string_view titleLine) {
    QString file = chosenFile;
    // With a chosen file the title line is not looked at, and the game folder may be empty.
    if (file.isEmpty()) {
        const QString named = Latin1(CityFileOfTitle(titleLine));
        if (gameFolder.isEmpty())
            return NoCity(Tr("no city: choose the game folder to see the section's city"));
        if (named.isEmpty())
            return NoCity(Tr("no city: the section's title names no map file"));
        file = FileInFolder(gameFolder, named);
        if (file.isEmpty())
            return NoCity(Tr("no %1 in %2: the map is drawn on white").arg(named, gameFolder));
    }
    CityChoice choice;
    // Only an ETessaryError becomes a status text; other exceptions pass on to the caller.
    try {
        choice.map = ReadCityFile(file);
        choice.status = Tr("city: %1").arg(QFileInfo(file).fileName());
    } catch (const ETessaryError& error) {
        return NoCity(Tr("%1: the map is drawn on white").arg(FromCorePath(error.what())));
    }
    ChooseStyle(choice, QFileInfo(file).absolutePath(), gameFolder);
    return choice;
}

QString DescribeBlock(const CityMap& map, int x, int y) {
    // CityMap::column checks no bounds, so a position off the map, such as x = 256, must be
    // answered here with an empty text.
    if (x < 0 || y < 0 || x >= kCitySize || y >= kCitySize)
        return {};
    QString text = Latin1(BlockTypeName(map.column(x, y).top));
    for (const CityZone* zone : map.zonesAt(x, y))
        text += QStringLiteral(", ") + Latin1(zone->name);
    return text;
}
