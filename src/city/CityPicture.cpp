#include "city/CityPicture.h"

const std::array<CityLook, 6>& CityLooks() {
    static const std::array<CityLook, 6> looks = {{
        {BlockType::Air, {255, 255, 255}},
        {BlockType::Water, {120, 170, 225}},
        {BlockType::Road, {105, 105, 105}},
        {BlockType::Pavement, {190, 190, 185}},
        {BlockType::Field, {150, 200, 120}},
        {BlockType::Building, {225, 200, 160}},
    }};
    return looks;
}

// A building that rises to the top level is half as bright as one on the ground.
Rgb CityColour(const CityColumn& column) {
    const Rgb base = CityLooks()[static_cast<std::size_t>(column.top)].colour;
    if (column.top != BlockType::Building)
        return base;
    const int percent = 50 + column.level * 10; // level 0 the top, 5 the lowest
    const auto shade = [percent](std::uint8_t value) {
        return static_cast<std::uint8_t>(value * percent / 100);
    };
    return {shade(base.red), shade(base.green), shade(base.blue)};
}

void DrawCity(PixelBuffer& picture, const CityMap& map) {
    for (int y = 0; y < kCitySize; ++y) {
        for (int x = 0; x < kCitySize; ++x)
            picture.setPixel(x, y, CityColour(map.column(x, y)));
    }
}
