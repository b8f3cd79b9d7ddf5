/*
 * Finds a title line's city map and remembers the outcome under the upper-case file name. One
 * mutex guards the folder, the table and the retired maps, and is held even while a file is read.
 */
#include "analysis/CityCache.h"

#include "adapters/CoreText.h"
#include "analysis/CityChoice.h"
#include "errors/Exceptions.h"
#include "text/ByteText.h"

const CityMap* CityCache::cityFor(std::string_view titleLine) {
    const std::string name = UpperAscii(CityFileOfTitle(titleLine));
    const std::lock_guard<std::mutex> lock(mutex_);
    if (name.empty() || folder_.isEmpty())
        return nullptr;
    const auto known = maps_.find(name);
    if (known != maps_.end())
        return known->second.get();
    std::shared_ptr<const CityMap> map;
    if (const QString file = FileInFolder(folder_, Latin1(name)); !file.isEmpty()) {
        try {
            map = ReadCityFile(file);
        } catch (const ETessaryError&) {
            // A damaged file checks nothing; the DE-bug page says why.
        }
    }
    // A null result is stored too, so a missing or damaged file is not tried again until
    // setFolder.
    maps_.emplace(name, map);
    return map.get();
}

void CityCache::setFolder(const QString& folder) {
    const std::lock_guard<std::mutex> lock(mutex_);
    folder_ = folder;
    for (auto& [name, map] : maps_) {
        // Callers may still hold raw pointers from cityFor.
        if (map)
            retired_.push_back(std::move(map));
    }
    maps_.clear();
}
