#pragma once

#include "analysis/CityMap.h"

#include <QString>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

// The city map files of the game folder, each read once, for the checker's off-street rule: a
// section's title line names its file, found in the folder in any letter case. The live check
// asks from its worker thread; a map handed out stays alive as long as the cache.
class CityCache {
public:
    // The city the title line names; nullptr without a folder, a named file, or a readable one.
    const CityMap* cityFor(std::string_view titleLine);
    // A new folder: its files are read afresh when asked for.
    void setFolder(const QString& folder);

private:
    std::mutex mutex_;
    QString folder_;
    std::map<std::string, std::shared_ptr<const CityMap>> maps_; // by name in capitals
    std::vector<std::shared_ptr<const CityMap>> retired_;        // of folders before
};
