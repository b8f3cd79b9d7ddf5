#pragma once

#include "city/CityMap.h"
#include "cli/CommandTable.h"

#include <optional>
#include <string>

// tessary-cli city: the game's city map file drawn, and its blocks and zones listed.
CliCommand CityCommand();

// The blocks --area names, "X,Y,W,H" within the city; the whole city without it. Throws
// UsageError for another text.
struct BlockArea {
    int x = 0, y = 0, width = kCitySize, height = kCitySize;
};
BlockArea TileAreaOf(const std::optional<std::string>& text);

// The pixels a block that --scale gives, 1 to 64; 1 without it. Throws UsageError for another.
int TileScaleOf(const std::optional<std::string>& text);
