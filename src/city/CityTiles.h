#pragma once

#include "bitmap/PixelBuffer.h"
#include "city/CityMap.h"
#include "city/StyleFile.h"

#include <string_view>

// The city seen from above as the game draws it: each square the lid of its first block that has
// one, turned clockwise by its quarter turns (never mirrored) and coloured by its remap, the lids
// below showing through the transparent pixels.

inline constexpr int kLargestTileScale = kTileSize; // pixels a block at the closest

// Throws ETessaryError when the map names a lid or side tile past those of the style.
void CheckStyleFitsMap(const CityMap& map, const StyleFile& style, std::string_view styleName);

// Draws the city at `scale` pixels a block (1 to 64) into the picture: the picture's pixel (0, 0)
// is the city's pixel (left, top) at that scale; pixels off the city keep their colour.
void DrawCityTiles(PixelBuffer& picture, const CityMap& map, const StyleFile& style, int scale,
                   int left = 0, int top = 0);
