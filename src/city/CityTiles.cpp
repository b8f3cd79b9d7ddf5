#include "city/CityTiles.h"

#include "errors/Exceptions.h"

#include <algorithm>

namespace {
constexpr int kLast = kTileSize - 1;

// Where the pixel (u, v) of a square, seen from above, lies in a lid tile turned clockwise by
// `turn` quarter turns.
std::pair<int, int> SourceOf(int u, int v, int turn) {
    switch (turn & 3) {
    case 1:
        return {v, kLast - u};
    case 2:
        return {kLast - u, kLast - v};
    case 3:
        return {kLast - v, u};
    default:
        return {u, v};
    }
}

// The colour of the pixel (u, v) of a column's square: its first lid's, or where that is
// transparent the next one's down.
Rgb SquarePixel(const CityColumn& column, const StyleFile& style, int u, int v) {
    Rgb seen{0, 0, 0};
    for (int k = 0; k < column.lidCount; ++k) {
        const CityLid& lid = column.lids[static_cast<std::size_t>(k)];
        if (lid.tile >= style.lidTiles())
            continue; // a lid the style lacks (CheckStyleFitsMap says so) is none
        const int tile = style.sideTiles() + lid.tile;
        const auto [x, y] = SourceOf(u, v, lid.turn);
        const std::uint8_t c = style.tilePixel(tile, x, y);
        seen = style.colour(style.tilePalette(tile, lid.remap), c);
        if (c != 0)
            break;
    }
    return seen;
}
} // namespace

void CheckStyleFitsMap(const CityMap& map, const StyleFile& style, std::string_view styleName) {
    if (map.largestLid() >= style.lidTiles() || map.largestSide() >= style.sideTiles())
        throw ETessaryError(std::string(styleName) + " does not fit the map: the map names lid " +
                            std::to_string(map.largestLid()) + " and side " +
                            std::to_string(map.largestSide()) + ", the style has " +
                            std::to_string(style.lidTiles()) + " lids and " +
                            std::to_string(style.sideTiles()) + " sides");
}

void DrawCityTiles(PixelBuffer& picture, const CityMap& map, const StyleFile& style, int scale,
                   int left, int top) {
    scale = std::clamp(scale, 1, kLargestTileScale);
    const int cityPixels = kCitySize * scale;
    const int right = std::min(left + picture.width(), cityPixels);
    const int bottom = std::min(top + picture.height(), cityPixels);
    std::vector<std::uint8_t>& bytes = picture.bytes();
    for (int wy = std::max(top, 0); wy < bottom; ++wy) {
        const int by = wy / scale;
        const int v = (2 * (wy % scale) + 1) * kTileSize / (2 * scale); // the middle of its share
        std::uint8_t* row = bytes.data() + static_cast<std::size_t>(wy - top) * picture.width() * 3;
        for (int wx = std::max(left, 0); wx < right; ++wx) {
            const CityColumn& column = map.column(wx / scale, by);
            const int u = (2 * (wx % scale) + 1) * kTileSize / (2 * scale);
            const Rgb colour = SquarePixel(column, style, u, v);
            std::uint8_t* pixel = row + static_cast<std::size_t>(wx - left) * 3;
            pixel[0] = colour.red;
            pixel[1] = colour.green;
            pixel[2] = colour.blue;
        }
    }
}
