#pragma once

#include "city/CityMap.h"
#include "city/StyleFile.h"

#include <QString>

#include <memory>
#include <string_view>

// The city a section is drawn over: the map file chosen on the page, or else the one its title
// line names, found in the game folder without regard to letter case.
struct CityChoice {
    std::shared_ptr<const CityMap> map; // nullptr: drawn on white
    QString status;                     // what the page says of it
    // The style the map's header names (STYLE00n.G24, any letter case, beside the map file or
    // in the game folder), to draw the city from its tiles; nullptr: none, and styleStatus says
    // why.
    std::shared_ptr<const StyleFile> style;
    QString styleStatus;
};

CityChoice ChooseCity(const QString& chosenFile, const QString& gameFolder,
                      std::string_view titleLine);

// The folder's file of that name in any letter case; empty when it has none.
QString FileInFolder(const QString& folder, const QString& name);

// The city map file at the path, read; throws with the reason when it is none.
std::shared_ptr<const CityMap> ReadCityFile(const QString& path);

// "road, Nixon Island": what a block of the city is, and the zones over it.
QString DescribeBlock(const CityMap& map, int x, int y);
