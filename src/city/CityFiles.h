#pragma once

#include "city/CityMap.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

// The game's city map file at the path, read; throws with the reason when it is none.
CityMap ReadCityMap(const std::string& path);

// A folder of city map files, named as such: `CityFiles` takes a path as a file when it is no
// folder.
struct CityFolder {
    std::string path;
};

// The city map files found for the sections of a script: each section is played on the map its
// title line names ("..., 22, nyc.cmp, 0,"), looked for in any letter case in the folder given,
// or beside the file given; a title that names none is played on the file given. Each file is
// read once, and a map handed out lives as long as this. It may be asked from several threads.
class CityFiles {
public:
    // A map file or a folder of them. A map file that cannot be read throws with the reason.
    explicit CityFiles(const std::string& path);
    // A folder that may hold no maps, or not be there.
    explicit CityFiles(CityFolder folder);

    // The city the title line names; nullptr when it is not there (or cannot be read).
    const CityMap* cityFor(std::string_view titleLine);
    // The map files sections named that were not there or could not be read, with why.
    std::map<std::string, std::string> missing() const;

private:
    std::string folder_;
    std::string givenName_; // in capitals; empty for a folder
    std::shared_ptr<const CityMap> given_;
    mutable std::mutex mutex_;
    std::map<std::string, std::shared_ptr<const CityMap>> maps_; // by name in capitals
    std::map<std::string, std::string> missing_;                 // by name as written
};
