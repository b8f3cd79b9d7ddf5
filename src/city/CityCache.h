#pragma once

#include "city/CityFiles.h"

#include <QString>

#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

// The city map files of the game folder, for the checker's off-street rule: a section's title
// line names its file, found in the folder in any letter case. The live check asks from its
// worker thread; a map handed out stays alive as long as the cache.
class CityCache {
public:
    // The city the title line names; nullptr without a folder, a named file, or a readable one.
    const CityMap* cityFor(std::string_view titleLine);
    // A new folder: its files are read afresh when asked for.
    void setFolder(const QString& folder);

private:
    std::mutex mutex_;
    std::shared_ptr<CityFiles> files_;                // of the folder; none without one
    std::vector<std::shared_ptr<CityFiles>> retired_; // of folders before
};
