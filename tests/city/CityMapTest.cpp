// The reader of the game's city map files, on small files the tests make: what a view from above
// sees of each block, the zones, every refusal, and the colours the map draws.
#include "city/CityMap.h"

#include "support/CityFile.h"

#include "check/ScriptChecker.h"
#include "city/CityPicture.h"
#include "errors/Exceptions.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
std::string Seen(const CityMap& map, int x, int y) {
    const CityColumn& column = map.column(x, y);
    std::string seen(BlockTypeName(column.top));
    if (column.top != BlockType::Air)
        seen += " at " + std::to_string(column.level);
    return seen + (column.ground ? ", ground" : "");
}

TEST(CityMap, eachBlockIsWhatAViewFromAboveSees) {
    const CityMap map = CityMap::Read(SampleCity().bytes(), "NYC.CMP");
    EXPECT_EQ(Seen(map, 0, 0), "field at 5, ground");
    EXPECT_EQ(Seen(map, 1, 0), "water at 5");
    EXPECT_EQ(Seen(map, 2, 0), "road at 4, ground");
    EXPECT_EQ(Seen(map, 3, 0), "road at 3, ground");
    EXPECT_EQ(Seen(map, 4, 0), "building at 1, ground");
    EXPECT_EQ(Seen(map, 5, 0), "building at 0");
    EXPECT_EQ(Seen(map, 6, 0), "air");
    EXPECT_EQ(Seen(map, 255, 255), "field at 5, ground");
    ASSERT_EQ(map.zones().size(), 1U);
    EXPECT_EQ(map.zones()[0].name, "Nixon Island");
    EXPECT_EQ(map.zonesAt(2, 1).size(), 1U);
    EXPECT_TRUE(map.zonesAt(3, 0).empty());
}

TEST(CityMap, aDamagedOrForeignFileIsRefusedWithTheReason) {
    const std::string good = SampleCity().bytes();
    const auto refusal = [](const std::string& bytes) {
        try {
            CityMap::Read(bytes, "NYC.CMP");
        } catch (const ETessaryError& error) {
            return std::string(error.what());
        }
        return std::string("read");
    };
    CityFile outside = SampleCity();
    outside.columns.push_back({5, {4}});
    outside.placed[{12, 40}] = 7;
    std::string pastEnd = outside.bytes();
    // Block (12,40)'s offset made to point past the column data.
    pastEnd[28 + 4 * (40 * 256 + 12)] = '\xF0';
    CityFile tall = SampleCity();
    tall.columns[6] = {7, {}};
    CityFile beyond = SampleCity();
    beyond.columns[1] = {5, {9}};
    std::string ragged = good;
    ragged[20] = static_cast<char>(ragged[20] + 1); // block data one byte longer than it is
    struct Case {
        std::string bytes;
        std::string refusal;
    };
    const Case cases[] = {
        {good.substr(0, 1000), "NYC.CMP is not a city map file: it is 1000 bytes long, shorter "
                               "than a map's header and base"},
        {good + "x", "NYC.CMP is not a city map file: its parts add up to " +
                         std::to_string(good.size()) + " bytes, but it has " +
                         std::to_string(good.size() + 1)},
        {pastEnd,
         "NYC.CMP is not a city map file: the column of block (12,40) lies outside the file"},
        {tall.bytes(), "NYC.CMP is not a city map file: the column of block (6,0) is taller than "
                       "the map: 7 empty levels of 6"},
        {beyond.bytes(), "NYC.CMP is not a city map file: block (1,0) names block 9, beyond the "
                         "file's 6 blocks"},
        {ragged + "x", "NYC.CMP is not a city map file: its block data is 49 bytes, no whole "
                       "number of 8-byte blocks"},
        {std::string(300'000, 'B'), "NYC.CMP is not a city map file: its parts add up to "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusal(c.bytes).substr(0, c.refusal.size()), c.refusal);
}

TEST(CityMap, theCityIsDrawnABlockAPixelWithBuildingsShadedByHeight) {
    const CityMap map = CityMap::Read(SampleCity().bytes(), "nyc.cmp");
    PixelBuffer picture(256, 256);
    DrawCity(picture, map);
    const auto look = [](BlockType type) {
        return CityLooks()[static_cast<std::size_t>(type)].colour;
    };
    EXPECT_EQ(picture.pixel(0, 0), look(BlockType::Field));
    EXPECT_EQ(picture.pixel(1, 0), look(BlockType::Water));
    EXPECT_EQ(picture.pixel(3, 0), look(BlockType::Road));
    EXPECT_EQ(picture.pixel(6, 0), look(BlockType::Air));
    // The solid building (from level 0) is darker than the one over the road (from level 1).
    EXPECT_LT(picture.pixel(5, 0).red, picture.pixel(4, 0).red);
    EXPECT_LT(picture.pixel(4, 0).red, look(BlockType::Building).red);
}
// Cars and telephones where the city has no place for them, and nowhere else.
TEST(CityMap, offStreetFindsCarsAndTelephonesWhereTheCityHasNoPlaceForThem) {
    const std::vector<std::string> script = {
        "[1]",
        "City, 22, nyc.cmp, 0,",
        "100 1 1 1 1 0",
        "1 (1,0,4) CAR 1 0",             // 3: on water
        "2 (5,0,4) CAR 1 0",             // 4: inside a solid building
        "3 (4,0,4) CAR 1 0",             // a building over a road: a garage
        "4 (3,0,4) CAR 1 0",             // a bridge
        "5 (1,0,4) TELEPHONE 0 256",     // 7: on water
        "6 (5,0,4) TELEPHONE 0 256",     // on a building: a telephone may
        "7 (80,10,4) PARKED_PIXELS 1 0", // 9: pixels, block (1,0): on water
        "8 (0,0,0) FUTURECAR 1 0",       // placed later
        "9 (1,0,4) PED 1 0 0 0",         // peds swim
        "10 (1,0,4) CAR 1 0 // tessary: ignore off-street",
        "-1",
        "-1",
    };
    const std::vector<std::string_view> lines(script.begin(), script.end());
    const CityMap city = CityMap::Read(SampleCity().bytes(), "nyc.cmp");
    const auto offStreet = [&lines](const CityLookup& cities) {
        std::vector<std::size_t> found;
        for (const Diagnostic& finding : CheckScript(lines, nullptr, cities)) {
            if (finding.rule == "off-street")
                found.push_back(finding.line);
        }
        return found;
    };
    EXPECT_EQ(offStreet([&city](std::string_view) { return &city; }),
              (std::vector<std::size_t>{3, 4, 7, 9}));
    EXPECT_TRUE(offStreet({}).empty());
    EXPECT_TRUE(offStreet([](std::string_view) { return nullptr; }).empty());
    // The title line is what names the city.
    EXPECT_EQ(offStreet([&city](std::string_view title) {
                  return CityFileOfTitle(title) == "nyc.cmp" ? &city : nullptr;
              }).size(),
              4U);
}
} // namespace
