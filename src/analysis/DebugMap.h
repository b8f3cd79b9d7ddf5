#pragma once

#include "script/LineFields.h"
#include "script/ScriptIndex.h"

#include "analysis/MapLineTable.h"
#include "bitmap/PixelBuffer.h"
#include "city/StyleFile.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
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

// The command words the map draws, with the category each draws in and whether their position is
// in pixels, as the word's template says.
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

// The picture a debug map is drawn on: the bitmap file at path, or the white map when the path
// is empty or the file cannot be loaded. A bitmap too large (EBitmapTooLarge) and running out of
// memory (std::bad_alloc) are no load failures and pass on.
// unreadable: where the reason a background could not be read is written; it stays as it was
// when the background was read or none was asked for.
PixelBuffer DebugMapBackground(const std::string& path, std::string* unreadable = nullptr);

// An object line with its position, as the map reads it: the line, its command word as written
// and its position.
struct PlacedLine {
    std::size_t line = 0;
    std::string_view word;
    Triple place;
    const LineFields* fields = nullptr;
    std::size_t wordField = 0; // the word's place among the fields
};

// Every line of the section's object list that has a position, in line order.
void ForEachPlacedLine(const ScriptSection& section, const std::vector<std::string_view>& lines,
                       const std::function<void(const PlacedLine&)>& take);

// Draws the section's object lines whose command word is one of a ticked category's: a pixel of
// that category's colour at the line's position (map blocks, or pixel units divided by 64 for
// CRANE, FUTURE, OBJECT and PARKED_PIXELS); a TRIGGER also gets a 2r x 2r square for a last
// field r from 1 to 128. With drawnBy, also remakes that table at the picture's size and records
// in it the line that set each pixel.
void DrawDebugMap(PixelBuffer& picture, const std::vector<std::string_view>& lines,
                  const ScriptSection& section, const MapCategorySet& ticked,
                  MapLineTable* drawnBy = nullptr);

// The same over a picture of the whole city drawn from the style's tiles at `scale` pixels a
// block (DrawCityTiles): each mark a square of a quarter block (a pixel at least) at its place
// (from 16 pixels a block a ped is a small figure of that size: a head on its shoulders),
// blocks at their middle and pixel units where they fall; a car line whose model the style has
// drawn as the style's sprite of that car, turned to the line's angle; a TRIGGER's square as its
// outline. The picture's pixel (0, 0) is the city's (left, top) at that scale.
void DrawDebugMapOnTiles(PixelBuffer& picture, const std::vector<std::string_view>& lines,
                         const ScriptSection& section, const MapCategorySet& ticked,
                         const StyleFile& style, int scale, int left = 0, int top = 0);

// An object line that a mark on the map stands for, and its position field: where the field
// stands in the line, whether it counts pixels, and its coordinates.
struct MarkedLine {
    std::size_t line = 0;
    std::size_t begin = 0, end = 0; // the columns of its "(x,y,z)"
    bool pixelUnits = false;
    Triple place;
};

// The line whose mark stands on the block among those of the ticked categories: the last in line
// order, as the map draws the last one over the others; none on an empty block.
std::optional<MarkedLine> LineMarkedAt(const ScriptSection& section,
                                       const std::vector<std::string_view>& lines,
                                       const MapCategorySet& ticked, int blockX, int blockY);

// The line's position written anew at (x, y), in its own units, its z kept: "(12,40,4)".
std::string MovedPlace(const MarkedLine& marked, std::int64_t x, std::int64_t y);

// The object lines a click on a square of the map adds, placed at its block (a TARGET, placed in
// pixels, at the block's middle) at level z: "412 (105,119,4) TELEPHONE 0 0".
enum class NewObject { Car, Telephone, Powerup, Target };
std::string NewObjectLine(NewObject kind, std::int64_t number, int blockX, int blockY, int z,
                          int first = 0, int second = 0);
