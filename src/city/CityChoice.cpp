#include "city/CityChoice.h"

#include "adapters/CoreText.h"
#include "city/CityFiles.h"
#include "errors/Exceptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString Tr(const char* text) {
    return QCoreApplication::translate("CityChoice", text);
}

} // namespace

QString FileInFolder(const QString& folder, const QString& name) {
    const QDir dir(folder);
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
    if (file.isEmpty()) {
        const QString named = Latin1(CityFileOfTitle(titleLine));
        if (gameFolder.isEmpty())
            return {nullptr, Tr("no city: choose the game folder to see the section's city")};
        if (named.isEmpty())
            return {nullptr, Tr("no city: the section's title names no map file")};
        file = FileInFolder(gameFolder, named);
        if (file.isEmpty())
            return {nullptr, Tr("no %1 in %2: the map is drawn on white").arg(named, gameFolder)};
    }
    try {
        return {ReadCityFile(file), Tr("city: %1").arg(QFileInfo(file).fileName())};
    } catch (const ETessaryError& error) {
        return {nullptr, Tr("%1: the map is drawn on white").arg(FromCorePath(error.what()))};
    }
}

QString DescribeBlock(const CityMap& map, int x, int y) {
    if (x < 0 || y < 0 || x >= kCitySize || y >= kCitySize)
        return {};
    QString text = Latin1(BlockTypeName(map.column(x, y).top));
    for (const CityZone* zone : map.zonesAt(x, y))
        text += QStringLiteral(", ") + Latin1(zone->name);
    return text;
}
