#include "city/CityTiles.h"

#include "support/CityFile.h"
#include "support/StyleFileBuilder.h"

#include <gtest/gtest.h>

namespace {
// Lid 1 is colour 2 with marks of 8 x 8 pixels in its top left corner (colour 10) and its top
// right (20); lid 2 is colour 3 with a transparent pixel at (5, 5).
StyleFile MarkedStyle() {
    StyleFileBuilder style = StyleFileBuilder::Plain(3);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            style.lids[1][static_cast<std::size_t>(y * 64 + x)] = 10;
            style.lids[1][static_cast<std::size_t>(y * 64 + 56 + x)] = 20;
        }
    }
    style.lids[2].fill(3);
    style.lids[2][5 * 64 + 5] = 0;
    return StyleFile::Read(style.bytes(), "STYLE.G24");
}

// Colour index c of remap r, as Plain's palettes have it.
Rgb Colour(int c, int remap = 0) {
    return {static_cast<std::uint8_t>(c * 10), static_cast<std::uint8_t>(200 - remap * 10),
            static_cast<std::uint8_t>(30 + remap)};
}

// A map whose block (0, 0) is the given column of blocks, each with its lid; the others air.
CityMap MapOf(std::vector<CityFile::Lid> lids, std::uint16_t height) {
    CityFile file;
    file.blocks = {BlockType::Air};
    file.lids = {{}};
    CityFile::Column column{height, {}};
    for (const CityFile::Lid& lid : lids) {
        column.blocks.push_back(static_cast<std::uint16_t>(file.blocks.size()));
        file.blocks.push_back(BlockType::Road);
        file.lids.push_back(lid);
    }
    file.columns = {{6, {}}, column};
    file.placed[{0, 0}] = 1;
    return CityMap::Read(file.bytes(), "T.CMP");
}
} // namespace

// A lid turns clockwise by its quarter turns, seen from above, and is never mirrored.
TEST(CityTilesTest, ALidTurnsClockwiseByItsQuarterTurns) {
    const StyleFile style = MarkedStyle();
    const struct {
        std::uint8_t turn;
        std::array<int, 4> corners; // top left, top right, bottom right, bottom left
    } cases[] = {
        {0, {10, 20, 2, 2}},
        {1, {2, 10, 20, 2}},
        {2, {2, 2, 10, 20}},
        {3, {20, 2, 2, 10}},
    };
    for (const auto& c : cases) {
        PixelBuffer picture(64, 64);
        DrawCityTiles(picture, MapOf({{1, c.turn, 0}}, 5), style, 64);
        const std::array<Rgb, 4> seen = {picture.pixel(0, 0), picture.pixel(63, 0),
                                         picture.pixel(63, 63), picture.pixel(0, 63)};
        for (std::size_t k = 0; k < 4; ++k)
            EXPECT_EQ(seen[k], Colour(c.corners[k])) << "turn " << int(c.turn) << " corner " << k;
    }
}

// Where the top lid is transparent the lid below shows; a remap colours the lid from its own
// palette; a square without a lid stays black.
TEST(CityTilesTest, TransparentPixelsShowTheLidBelowAndRemapsRecolour) {
    const StyleFile style = MarkedStyle();
    PixelBuffer picture(128, 64);
    DrawCityTiles(picture, MapOf({{2, 0, 2}, {1, 0, 1}}, 4), style, 64);
    EXPECT_EQ(picture.pixel(10, 10), Colour(3, 2));
    EXPECT_EQ(picture.pixel(5, 5), Colour(10, 1)) << "lid 1's mark, in remap 1, through the hole";
    EXPECT_EQ(picture.pixel(64 + 5, 5), (Rgb{0, 0, 0})) << "block (1, 0) is air";
    DrawCityTiles(picture, MapOf({{3, 0, 0}}, 5), style, 64);
    EXPECT_EQ(picture.pixel(5, 5), (Rgb{0, 0, 0})) << "a lid past the style's is none";
}

// At any scale each pixel shows the middle of its share of the tile; an area starts where asked.
TEST(CityTilesTest, ScalesAndAreasSampleTheTile) {
    const StyleFile style = MarkedStyle();
    const CityMap map = MapOf({{1, 0, 0}}, 5);
    PixelBuffer eight(16, 16, {1, 2, 3});
    DrawCityTiles(eight, map, style, 8);
    EXPECT_EQ(eight.pixel(0, 0), Colour(10));
    EXPECT_EQ(eight.pixel(7, 0), Colour(20));
    EXPECT_EQ(eight.pixel(4, 4), Colour(2));
    PixelBuffer one(1, 1);
    DrawCityTiles(one, map, style, 1);
    EXPECT_EQ(one.pixel(0, 0), Colour(2)) << "the tile's middle";
    PixelBuffer shifted(8, 8, {1, 2, 3});
    DrawCityTiles(shifted, map, style, 64, 56, 0); // the top right eighth of block (0, 0)
    EXPECT_EQ(shifted.pixel(7, 0), Colour(20));
    PixelBuffer outside(4, 4, {1, 2, 3});
    DrawCityTiles(outside, map, style, 1, 254, 254);
    EXPECT_EQ(outside.pixel(3, 3), (Rgb{1, 2, 3})) << "off the city, the picture's own";
}
