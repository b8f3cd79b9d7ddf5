/*
 * Builds style files in memory, reads them back and checks both what a good file yields and why a
 * damaged one is refused. A builder holds the parts as plain values; a test changes them and turns
 * them into bytes, which go through the reader under a fixed name. Damage comes in two ways: a
 * wrong value put in the builder keeps the sizes in step, while patched bytes make the header
 * disagree with the data. The last test sets a sound style against a map that asks for more lids
 * than it has.
 */
#include "city/StyleFile.h"

#include "support/CityFile.h"
#include "support/StyleFileBuilder.h"

#include "city/CityTiles.h"
#include "errors/Exceptions.h"

#include <functional>
#include <gtest/gtest.h>

namespace {
// A style with a sprite of each kind a view draws: a car of model 7 in the cars' group.
StyleFileBuilder WithCar() {
    StyleFileBuilder style = StyleFileBuilder::Plain(3);
    style.spriteIndex = {1, 2};
    style.remapIndex.assign(12, 3);
    style.cars.push_back({30, 62, 20, 0, 4, 7, 2});
    style.spriteGraphics.assign(65536, '\0');
    // Sprite pages are 256 pixels wide, so the pixel at (10, 5) lies at 5 * 256 + 10 = 1290. The
    // sprite record below must name that same corner and page for its pixel (0, 0) to read 9.
    style.spriteGraphics[5 * 256 + 10] = 9; // the car's pixel (0, 0): page 0, at (10, 5)
    // These 6 bytes start at 65536, just past the first page, and the sprite's delta of size 6 at
    // that offset uses them up exactly. That is why a size of 7 in the damage cases is one byte
    // too many.
    style.spriteGraphics += std::string(6, 'x');
    style.sprites.push_back({2, 3, 1, 10, 5, 0, {{6, 65536}}});
    style.groupCounts[static_cast<std::size_t>(SpriteGroup::Cars)] = 1;
    return style;
}

// Gives the refusal's text, or "read" when the file is accepted, so one string comparison serves
// both outcomes. An exception of another kind is not caught and fails the test.
std::string Refusal(const std::string& bytes) {
    try {
        StyleFile::Read(bytes, "STYLE.G24");
    } catch (const ETessaryError& error) {
        return error.what();
    }
    return "read";
}
} // namespace

TEST(StyleFileTest, AStyleIsReadPartByPart) {
    StyleFileBuilder made = WithCar();
    made.lids[1][3 * 64 + 2] = 200;                               // lid 1's pixel (2, 3)
    // The length is passed because the text holds zero bytes: built from the bare literal, the
    // string would stop after its first byte.
    made.animations = std::string("\x01\x00\x01\x07\x01\x00", 6); // lid 0 through aux 0
    made.aux.push_back(StyleFileBuilder::Filled(5));
    made.tileIndex.resize(4 * 5, 0);      // the aux tile's four remaps
    made.objects = std::string(20, '\0'); // no numbers after it
    const StyleFile style = StyleFile::Read(made.bytes(), "STYLE.G24");
    EXPECT_EQ(style.sideTiles(), 1);
    EXPECT_EQ(style.lidTiles(), 3);
    EXPECT_EQ(style.auxTiles(), 1);
    EXPECT_EQ(style.physicalPalettes(), 4);
    EXPECT_EQ(style.objectRecords(), 1);
    // Tiles are numbered through the kinds, side tiles first: with one side tile, lid 1 is tile 1
    // + 1 = 2. The next check reads the neighbouring pixel, which still has the lid's plain
    // colour.
    EXPECT_EQ(style.tilePixel(1 + 1, 2, 3), 200);
    EXPECT_EQ(style.tilePixel(1 + 1, 3, 3), 2);
    EXPECT_EQ(style.tilePixel(4, 63, 63), 5) << "the fifth tile is in the second band";
    // Palettes interleaved in their page, blue, green, red: colour 3 of palette 2.
    EXPECT_EQ(style.colour(2, 3), (Rgb{30, 180, 32}));
    EXPECT_EQ(style.tilePalette(2, 3), 3);
    ASSERT_EQ(style.animations().size(), 1U);
    EXPECT_TRUE(style.animations()[0].lid);
    EXPECT_EQ(style.animations()[0].frames, std::vector<int>{0});

    const StyleCar* car = style.carOfModel(7);
    ASSERT_TRUE(car);
    EXPECT_EQ(car->doors, 2);
    EXPECT_FALSE(style.carOfModel(8));
    EXPECT_EQ(style.carRemapPalette(0, 11), 3);
    const StyleSprite* sprite =
        style.spriteOf(*StyleFile::GroupOfVehicleType(car->type), car->sprite);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(style.spritePixel(*sprite, 0, 0), 9);
    EXPECT_EQ(style.spritePalette(sprite->palette), 2);
    // Sprite numbers count within their group: number 0 exists among the cars, yet the empty group
    // of buses has none.
    EXPECT_FALSE(style.spriteOf(SpriteGroup::Buses, 0));
    EXPECT_EQ(StyleFileName(1), "STYLE001.G24");
}

// Each damage the file's description lists is refused with its reason, reading nothing outside.
TEST(StyleFileTest, ADamagedFileIsRefusedWithItsReason) {
    const auto edited = [](const std::function<void(StyleFileBuilder&)>& edit) {
        StyleFileBuilder style = WithCar();
        edit(style);
        return style.bytes();
    };
    // Writes a 32-bit header field, lowest byte first, after the 4 bytes of the version: field 1
    // takes bytes 8 to 11. The data is left as it was, so the header alone tells the lie.
    const auto header = [](int field, std::uint32_t value) {
        return [field, value](std::string& bytes) {
            for (int i = 0; i < 4; ++i)
                bytes[static_cast<std::size_t>(4 + 4 * field + i)] =
                    static_cast<char>((value >> (8 * i)) & 0xFF);
        };
    };
    const std::string good = WithCar().bytes();
    const auto with = [&good](const std::function<void(std::string&)>& change) {
        std::string bytes = good;
        change(bytes);
        return bytes;
    };
    const struct {
        const char* damage;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"shorter than the header", good.substr(0, 63), "shorter than a style's header"},
        {"another version", with([](std::string& b) { b[0] = 65; }), "its version is 321"},
        {"a tile size off", with(header(1, 4095)), "no whole number of tiles"},
        {"a palette size off", with(header(4, 4 * 1024 + 1)), "no whole number of palettes"},
        {"a byte short", good.substr(0, good.size() - 1), "its parts add up to"},
        {"a byte long", good + "x", "its parts add up to"},
        // One more lid tile uses up padding: only the four palettes a tile tell.
        {"a tile in the padding",
         [&header] {
             // Plain(2) has one side tile and two lids. Claiming a third lid makes four tiles,
             // which fills the padded band without changing the file's length, but the index then
             // holds 12 entries where 16 are needed.
             std::string bytes = StyleFileBuilder::Plain(2).bytes();
             header(1, 3 * 4096)(bytes);
             return bytes;
         }(),
         "not four a tile"},
        {"an index too short",
         [&header, &good] {
             // The file loses 2 bytes and the index size drops from 60 to 58 with it. The parts
             // still add up, so the reader gets past the length check and reaches the one meant
             // here.
             std::string bytes = good.substr(0, good.size() - 2);
             header(9, 2 * (16 + 2 + 12) - 2)(bytes); // a palette more than it has entries for
             return bytes;
         }(),
         "not two a palette"},
        {"an index past the palettes", edited([](auto& s) { s.tileIndex[5] = 4; }),
         "names palette 4 of 4"},
        {"animations short",
         edited([](auto& s) { s.animations = std::string("\x01\x00\x01\x07\x02\x00", 6); }),
         "animations do not fill"},
        {"an animation's tile",
         edited([](auto& s) { s.animations = std::string("\x01\x01\x00\x07\x00", 5); }),
         "outside its kind"},
        {"an animation's frame",
         edited([](auto& s) { s.animations = std::string("\x01\x00\x01\x07\x01\x00", 6); }),
         "outside the auxiliary tiles"},
        {"objects short", edited([](auto& s) { s.objects = std::string(19, '\0'); }),
         "object records do not fill"},
        {"a car's doors", edited([](auto& s) { s.cars[0].doors = -1; }), "negative door count"},
        {"a sprite off its page", edited([](auto& s) { s.sprites[0].x = 255; }), "leaves its page"},
        {"a sprite's palette", edited([](auto& s) { s.sprites[0].palette = 2; }),
         "names palette 2 of 2 sprite palettes"},
        {"a delta outside", edited([](auto& s) { s.sprites[0].deltas[0].first = 7; }),
         "delta outside the sprite graphics"},
        {"sprite numbers short",
         [&header, &good] {
             std::string bytes = good.substr(0, good.size() - 2);
             header(14, 40)(bytes);
             return bytes;
         }(),
         "not 42"},
        {"sprite numbers off",
         edited([](auto& s) { s.groupCounts[static_cast<std::size_t>(SpriteGroup::Cars)] = 2; }),
         "count 2 sprites, but it has 1"},
    };
    for (const auto& c : cases) {
        EXPECT_NE(Refusal(c.bytes).find(c.reason), std::string::npos)
            << c.damage << ": " << Refusal(c.bytes);
    }
    // The palettes may grow within their last page: nothing names the new ones.
    StyleFileBuilder grown = WithCar();
    grown.palettes.resize(5);
    EXPECT_EQ(Refusal(grown.bytes()), "read");
}

// A map whose blocks name tiles past the style's does not fit it.
TEST(StyleFileTest, AMapNamingTilesTheStyleLacksIsRefused) {
    // Plain(3) has lids 0 to 2, so lid 3 is the first one missing and lid 2 the last that fits.
    // Both files are sound on their own; only the check of the two together can refuse them.
    const StyleFile style = StyleFile::Read(StyleFileBuilder::Plain(3).bytes(), "STYLE.G24");
    CityFile file;
    file.blocks = {BlockType::Air, BlockType::Road};
    file.lids = {{}, {3, 0, 0}};
    file.columns = {{5, {1}}};
    EXPECT_THROW(CheckStyleFitsMap(CityMap::Read(file.bytes(), "T.CMP"), style, "STYLE.G24"),
                 ETessaryError);
    file.lids[1].tile = 2;
    EXPECT_NO_THROW(CheckStyleFitsMap(CityMap::Read(file.bytes(), "T.CMP"), style, "STYLE.G24"));
}
