#pragma once

#include "bitmap/PixelBuffer.h"
#include "city/StyleFile.h"

// Sprites of a style drawn over a picture of the city at any scale: a sprite's pixel is a game
// pixel, 64 to a block, so at `scale` pixels a block it covers scale / 64 of the picture's.

// A car's angle as scripts write it: a full turn is 1024, 0 faces south, 256 east, 512 north and
// 768 west. A sprite faces north as the style stores it.
inline constexpr int kFullTurn = 1024;

// Draws the sprite centred on the picture's point (centreX, centreY), turned to face `angle`,
// its colours those of the physical palette; its transparent pixels leave the picture as it is.
void DrawSprite(PixelBuffer& picture, const StyleFile& style, const StyleSprite& sprite,
                int palette, double centreX, double centreY, double scale, int angle);

// Draws the car of that model as the style's sprite of its record (in its own colours); false
// when the style has no car of the model or no sprite for it.
bool DrawCar(PixelBuffer& picture, const StyleFile& style, int model, double centreX,
             double centreY, double scale, int angle);
