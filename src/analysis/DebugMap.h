#pragma once

#include "analysis/MapLineTable.h"
#include "analysis/PixelBuffer.h"

#include <array>
#include <string_view>
#include <vector>

// The city map is 256 x 256 blocks; the debug map gives each block one pixel.
inline constexpr int kMapSize = 256;

// The categories of the debug map, in the order of the page's check list.
enum class MapCategory { Shops, Objects, Powerups, Cars, Peds, Triggers };
inline constexpr std::size_t kMapCategoryCount = 6;
using MapCategorySet = std::array<bool, kMapCategoryCount>; // indexed by MapCategory

// The check list caption and the colour of each category, in check list order.
struct MapCategoryLook {
    std::string_view caption;
    Rgb colour;
};
const std::array<MapCategoryLook, kMapCategoryCount>& MapCategoryLooks();

// The command words the map draws, with the category each draws in and whether the map reads
// its position in pixels.
struct MapWord {
    std::string_view word;
    bool pixelUnits = false; // coordinates in pixels, 64 to a block
};
struct MapCategoryWords {
    MapCategory category;
    std::vector<MapWord> words;
};
// In the order the map tests them: a later mark overwrites an earlier one.
const std::vector<MapCategoryWords>& DebugMapWords();

// One past the last line the map of the section below the anchor line (0-based) draws from:
// the walk starts at the line after the anchor (taken even when it is an end marker) and stops
// before the next end marker line or after the last line.
std::size_t MapSectionEnd(const std::vector<std::string_view>& lines, std::size_t anchorLine);

// Draws the objects of the section whose anchor line is given (0-based): the walk starts at the
// line after the anchor (handled even when it is an end marker) and stops before the next end
// marker line or after the last line. Every line with a coordinate triple that holds a word of
// a ticked category gets a pixel of that category's colour (map blocks, or pixel units divided
// by 64 for CRANE, FUTURE, OBJECT and PARKED_PIXELS); a TRIGGER also gets a 2r x 2r square for a
// last word r from 1 to 128. With drawnBy, also remakes that table at the picture's size and
// records in it the line that set each pixel.
void DrawDebugMap(PixelBuffer& picture, const std::vector<std::string_view>& lines,
                  std::size_t anchorLine, const MapCategorySet& ticked,
                  MapLineTable* drawnBy = nullptr);
