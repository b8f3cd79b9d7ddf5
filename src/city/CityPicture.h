#pragma once

#include "bitmap/PixelBuffer.h"
#include "city/CityMap.h"

#include <array>
#include <string_view>

// The city as the debug map draws it under the objects: one pixel a block, one colour for each
// type seen from above, buildings the darker the higher they rise, so that streets read as
// streets.

struct CityLook {
    BlockType type;
    Rgb colour; // for buildings, the colour of the lowest
};

// The colours of the legend, in the order of BlockType.
const std::array<CityLook, 6>& CityLooks();

// The colour of a block as the map shows it.
Rgb CityColour(const CityColumn& column);

// Draws the city into the top left 256 x 256 pixels of the picture.
void DrawCity(PixelBuffer& picture, const CityMap& map);
