/*
 * Paints sprites by walking the picture's pixels and looking each one up in the turned sprite, so
 * that enlarging or turning leaves no holes. A car is resolved from model to record, sprite group
 * and sprite, then painted the same way.
 */
#include "city/SpriteDrawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void DrawSprite(PixelBuffer& picture, const StyleFile& style, const StyleSprite& sprite,
                int palette, double centreX, double centreY, double scale, int angle) {
    if (sprite.width == 0 || sprite.height == 0 || scale <= 0)
        return;
    // Turned clockwise on the picture from north to the angle's direction.
    const double turn = 2 * std::numbers::pi * (kFullTurn / 2 - angle) / kFullTurn;
    const double c = std::cos(turn), s = std::sin(turn);
    const double halfW = sprite.width / 2.0, halfH = sprite.height / 2.0;
    // Half the diagonal bounds the sprite at any angle: 6 x 8 pixels at scale 2 reach hypot(3, 4)
    // * 2 = 10 pixels from the centre.
    const double reach = std::hypot(halfW, halfH) * scale;
    const int left = std::max(0, static_cast<int>(std::floor(centreX - reach)));
    const int right = std::min(picture.width(), static_cast<int>(std::ceil(centreX + reach)) + 1);
    const int top = std::max(0, static_cast<int>(std::floor(centreY - reach)));
    const int bottom = std::min(picture.height(), static_cast<int>(std::ceil(centreY + reach)) + 1);
    for (int py = top; py < bottom; ++py) {
        for (int px = left; px < right; ++px) {
            // The picture's pixel centre, back into the sprite's own pixels.
            const double dx = (px + 0.5 - centreX) / scale, dy = (py + 0.5 - centreY) / scale;
            // The inverse turn: for angle 256 (east) c is 0 and s is 1, so a pixel right of the
            // centre gets a smaller sy, nearer the sprite's top.
            const double sx = c * dx + s * dy + halfW, sy = -s * dx + c * dy + halfH;
            // Tested before the casts below, which would round -0.5 to 0 and smear the edge.
            if (sx < 0 || sy < 0 || sx >= sprite.width || sy >= sprite.height)
                continue;
            const std::uint8_t index =
                style.spritePixel(sprite, static_cast<int>(sx), static_cast<int>(sy));
            if (index != 0)
                picture.setPixel(px, py, style.colour(palette, index));
        }
    }
}

bool DrawCar(PixelBuffer& picture, const StyleFile& style, int model, double centreX,
             double centreY, double scale, int angle) {
    const StyleCar* car = style.carOfModel(model);
    // A missing record or a type without a group ends in a null sprite too, so one test covers all
    // three failures.
    const auto group = car ? StyleFile::GroupOfVehicleType(car->type) : std::nullopt;
    const StyleSprite* sprite = group ? style.spriteOf(*group, car->sprite) : nullptr;
    if (!sprite)
        return false;
    DrawSprite(picture, style, *sprite, style.spritePalette(sprite->palette), centreX, centreY,
               scale, angle);
    return true;
}
