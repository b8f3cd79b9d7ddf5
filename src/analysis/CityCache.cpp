#include "analysis/CityCache.h"

#include "adapters/CoreText.h"
#include "document/LineFile.h"
#include "errors/Exceptions.h"
#include "text/ByteText.h"

#include <QDir>

const CityMap* CityCache::cityFor(std::string_view titleLine) {
    const std::string name = UpperAscii(CityFileOfTitle(titleLine));
    const std::lock_guard<std::mutex> lock(mutex_);
    if (name.empty() || folder_.isEmpty())
        return nullptr;
    const auto known = maps_.find(name);
    if (known != maps_.end())
        return known->second.get();
    std::shared_ptr<const CityMap> map;
    const QDir dir(folder_);
    for (const QString& entry : dir.entryList(QDir::Files)) {
        if (entry.compare(Latin1(name), Qt::CaseInsensitive) != 0)
            continue;
        try {
            map = std::make_shared<const CityMap>(
                CityMap::Read(ReadFileBytes(CorePath(dir.filePath(entry))), CorePath(entry)));
        } catch (const ETessaryError&) {
            // A damaged file checks nothing; the DE-bug page says why.
        }
        break;
    }
    maps_.emplace(name, map);
    return map.get();
}

void CityCache::setFolder(const QString& folder) {
    const std::lock_guard<std::mutex> lock(mutex_);
    folder_ = folder;
    for (auto& [name, map] : maps_) {
        if (map)
            retired_.push_back(std::move(map));
    }
    maps_.clear();
}
