#include "analysis/DebugMap.h"

#include "support/IndexedScript.h"
#include "support/StyleFileBuilder.h"

#include "script/CommandTemplates.h"
#include "script/CommandWords.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {
constexpr Rgb kWhite{255, 255, 255}, kBlue{0, 0, 255}, kRed{255, 0, 0}, kGreen{0, 128, 0},
    kOlive{149, 149, 0}, kPink{255, 0, 128}, kOrange{255, 128, 0};
// One tick for each category, in a fixed order: the cases below switch off position 3 to lose the
// blue cars and position 4 to lose the olive peds.
constexpr MapCategorySet kAll = {true, true, true, true, true, true};

// The first section of the lines, drawn as the map draws it.
void DrawFirstSection(PixelBuffer& picture, const std::vector<std::string>& text,
                      MapCategorySet ticked = kAll, MapLineTable* drawnBy = nullptr) {
    const IndexedScript script(text);
    DrawDebugMap(picture, script.lines, script.section(), ticked, drawnBy);
}

// A section of the given object lines: its header, title and settings on lines 0 to 2, the
// objects from line 3, then the list's end and an action list whose object line is never drawn.
// drawnBy, when given, gets the side table.
PixelBuffer Draw(const std::vector<std::string>& objects, MapCategorySet ticked = kAll,
                 int size = 256, MapLineTable* drawnBy = nullptr) {
    std::vector<std::string> text = {"[1]", "Test City, 22, nyc.cmp, 0,", "100 1 1 1 1 0"};
    text.insert(text.end(), objects.begin(), objects.end());
    text.push_back("-1");
    text.push_back("99 (200,200,1) CAR 1 0");
    text.push_back("-1");
    PixelBuffer picture(size, size);
    DrawFirstSection(picture, text, ticked, drawnBy);
    return picture;
}

int CountOf(const PixelBuffer& picture, Rgb colour) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            count += picture.pixel(x, y) == colour;
    }
    return count;
}

struct Mark {
    int x, y;
    Rgb colour;
};

struct MapCase {
    const char* name;
    std::vector<std::string> lines;
    std::vector<Mark> marks; // pixels that must have these colours
    int nonWhite;            // how many pixels are not white in all
    MapCategorySet ticked = kAll;
};

class DebugMapTest : public testing::TestWithParam<MapCase> {};

TEST_P(DebugMapTest, drawsTheSectionsObjects) {
    const MapCase& c = GetParam();
    MapLineTable drawnBy;
    const PixelBuffer picture = Draw(c.lines, c.ticked, 256, &drawnBy);
    // The side table names a line exactly where the picture has a mark.
    for (int y = 0; y < 256; ++y) {
        // ASSERT ends the test at the first wrong pixel; EXPECT could print up to 65536 failures.
        for (int x = 0; x < 256; ++x)
            ASSERT_EQ(drawnBy.lineAt(x, y).has_value(), picture.pixel(x, y) != kWhite)
                << x << "," << y;
    }
    for (const Mark& mark : c.marks) {
        const Rgb at = picture.pixel(mark.x, mark.y);
        EXPECT_EQ(at, mark.colour) << mark.x << "," << mark.y << " is " << int(at.red) << ","
                                   << int(at.green) << "," << int(at.blue);
    }
    EXPECT_EQ(256 * 256 - CountOf(picture, kWhite), c.nonWhite);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DebugMapTest,
    testing::Values(
        MapCase{"car", {"12 (45,60,4) CAR 5 0"}, {{45, 60, kBlue}}, 1},
        MapCase{
            "carUnticked", {"12 (45,60,4) CAR 5 0"}, {}, 0, {true, true, true, false, true, true}},
        MapCase{"triggerSquare",
                {"3 (100,100,2) TRIGGER 20 4"},
                {{100, 100, kRed},
                 {96, 96, kRed},
                 {103, 103, kRed},
                 {104, 104, kWhite},
                 {95, 95, kWhite}},
                64},
        MapCase{"triggerRangeZero", {"3 (100,100,2) TRIGGER 20 0"}, {{100, 100, kRed}}, 1},
        MapCase{"triggerRange129", {"3 (100,100,2) TRIGGER 20 129"}, {{100, 100, kRed}}, 1},
        MapCase{"triggerRangeNotANumber", {"3 (100,100,2) TRIGGER 20 x"}, {{100, 100, kRed}}, 1},
        MapCase{"objectInPixels", {"7 (4096,2048,4) OBJECT 5 0"}, {{64, 32, kGreen}}, 1},
        MapCase{"objectSmallPixels", {"7 (64,32,4) OBJECT 5 0"}, {{1, 0, kGreen}}, 1},
        // Words are matched whole: a word that holds another is drawn once, as itself.
        MapCase{"parkedPixelsInPixelsOnly",
                {"8 (300,130,4) PARKED_PIXELS 5 0"},
                {{4, 2, kBlue}, {44, 130, kWhite}},
                1},
        // Peds stand where the game puts them: their positions are in pixels, 64 to a block.
        MapCase{"futureCarAndPedAsThemselves",
                {"9 (128,129,4) FUTURECAR 5 0", "9 1 (1280,1920,256) FUTUREPED 5 0"},
                {{128, 129, kBlue}, {20, 30, kOlive}},
                2},
        MapCase{"carAndPedTriggersAreTriggers",
                {"5 (50,50,1) CARTRIGGER 6 2", "6 (10,10,1) PEDCAR_TRIG 7 8 9"},
                {{50, 50, kRed}, {10, 10, kRed}},
                2},
        MapCase{
            "dumPedBlockIsATrigger", {"5 (70,80,1) DUM_PED_BLOCK_TRIG 1 2 3"}, {{70, 80, kRed}}, 1},
        MapCase{"wordInACommentIsNoWord",
                {"10 (320,320,256) PED 1 0 {not a CAR}"},
                {{5, 5, kOlive}},
                1},
        MapCase{"unclosedBraceIsNoPosition", {"10 (1,2{x,3) CAR 1 0"}, {}, 0},
        MapCase{"negativePixelsFallOffTheMap", {"10 (-1,-1,4) PARKED_PIXELS 5 0"}, {}, 0},
        MapCase{"shopsAndPowerups",
                {"1 (3,4,1) BOMBSHOP 0 0", "2 (640,64,1) CRANE 1 0", "3 (9,9,1) POWERUP 3 0"},
                {{3, 4, kPink}, {10, 1, kPink}, {9, 9, kOrange}},
                3},
        MapCase{"lowerCaseNotFound", {"12 (45,60,4) car 5 0"}, {}, 0},
        MapCase{"spaceInTriple", {"12 (45 ,60,4) CAR 5 0"}, {{45, 60, kBlue}}, 1},
        MapCase{"hexadecimalInTriple", {"12 ($2D,60,4) CAR 5 0"}, {}, 0},
        MapCase{"lowEightBits", {"12 (-1,300,4) CAR 5 0"}, {{255, 44, kBlue}}, 1},
        MapCase{"outsideIgnored", {"12 (99999,0,4) OBJECT 5 0", "13 (-64,0,4) OBJECT 5 0"}, {}, 0},
        MapCase{"endMarkerAfterBlanks",
                {"1 (5,5,1) CAR 1 0", "  -1", "2 (6,6,1) CAR 1 0"},
                {{5, 5, kBlue}, {6, 6, kWhite}},
                1}),
    [](const auto& info) { return info.param.name; });

TEST(DebugMap, objectListWithoutItsEndRunsToTheSectionsEnd_andNoListDrawsNothing) {
    PixelBuffer picture(256, 256);
    DrawFirstSection(picture,
                     {"[1]", "T", "100 1 1 1 1 0", "1 (1,1,1) CAR 1 0", "2 (2,2,1) CAR 1 0", "[2]",
                      "T", "100 1 1 1 1 0", "3 (3,3,1) CAR 1 0"});
    EXPECT_EQ(picture.pixel(2, 2), kBlue);
    EXPECT_EQ(picture.pixel(3, 3), kWhite);

    PixelBuffer untouched(256, 256);
    DrawFirstSection(untouched, {"[1]", "T"});
    EXPECT_EQ(CountOf(untouched, kWhite), 256 * 256);
}

// The side table holds the line (index into the text, the header being 0) that set each pixel
// last: a later line over an earlier one, a car inside a trigger's square.
TEST(DebugMap, sideTableNamesTheLineThatDrewEachPixelLast) {
    MapLineTable drawnBy;
    Draw({"1 (45,60,4) CAR 5 0", "2 (2880,3840,256) PED 3 0", "3 (100,100,2) TRIGGER 20 4",
          "4 (99,99,4) POWERUP 3 0", "5 (10,10,4) CAR 1 0"},
         kAll, 256, &drawnBy);
    struct Expected {
        int x, y;
        std::optional<std::size_t> line;
    };
    for (const Expected& e : std::vector<Expected>{{45, 60, 4},
                                                   {100, 100, 5},
                                                   {96, 96, 5},
                                                   {103, 103, 5},
                                                   {104, 104, std::nullopt},
                                                   {99, 99, 6},
                                                   {10, 10, 7},
                                                   {11, 10, std::nullopt}})
        EXPECT_EQ(drawnBy.lineAt(e.x, e.y), e.line) << e.x << "," << e.y;
    EXPECT_EQ(drawnBy.width(), 256);
}

TEST(DebugMap, sideTableHasThePicturesSize_andIsRemadeForEachDrawing) {
    MapLineTable drawnBy;
    Draw({"1 (5,5,1) CAR 1 0"}, kAll, 256, &drawnBy);
    Draw({"1 (6,6,1) CAR 1 0"}, kAll, 300, &drawnBy);
    EXPECT_EQ(drawnBy.width(), 300);
    EXPECT_EQ(drawnBy.lineAt(5, 5), std::nullopt);
    EXPECT_EQ(drawnBy.lineAt(6, 6), 3u);
    EXPECT_EQ(drawnBy.lineAt(-1, 6), std::nullopt);
}

TEST(DebugMap, drawsOnAPictureOfAnotherSize) {
    const PixelBuffer small = Draw({"1 (45,60,1) CAR 1 0", "2 (5,5,1) CAR 1 0"}, kAll, 50);
    EXPECT_EQ(small.pixel(5, 5), kBlue);
    EXPECT_EQ(CountOf(small, kWhite), 50 * 50 - 1); // 45,60 lies outside
}

// The map draws command words of the script model.
TEST(DebugMapWords, areCommandWords) {
    const std::vector<std::string_view> commandWords = CommandWords();
    for (const MapCategoryWords& category : DebugMapWords()) {
        for (const MapWord& word : category.words)
            EXPECT_TRUE(std::binary_search(commandWords.begin(), commandWords.end(), word.word))
                << word.word;
    }
}
} // namespace

// Over the tiles a car of a model the style has is its sprite at the middle of its block, facing
// its angle; a car of another model and the other words are marks of a quarter block.
TEST(DebugMapTest, OnTheTilesCarsAreTheirSpritesAndTheRestMarks) {
    const StyleFile style = StyleFile::Read(StyleFileBuilder::OneCar().bytes(), "STYLE.G24");
    const IndexedScript script(std::vector<std::string>{
        "[1]", "Test City, 22, nyc.cmp, 0,", "100 1 1 1 1 0", "1 (2,1,4) CAR 5 256",
        "2 (4,1,4) CAR 6 0", "3 (1,3,4) TELEPHONE 0 0", "4 (96,160,2) PARKED_PIXELS 5 512",
        "5 (224,224,4) PED 1 0", "-1"});
    PixelBuffer picture(6 * 64, 4 * 64, kWhite);
    DrawDebugMapOnTiles(picture, script.lines, script.section(), kAll, style, 64);
    const Rgb nose{10, 190, 31}, body{20, 190, 31};
    // Block (2, 1)'s middle is (160, 96); facing east, the nose leads to the right.
    EXPECT_EQ(picture.pixel(163, 96), nose);
    EXPECT_EQ(picture.pixel(156, 96), body);
    EXPECT_EQ(picture.pixel(160, 92), kWhite);
    EXPECT_EQ(picture.pixel(4 * 64 + 32, 64 + 32), kBlue) << "model 6: no sprite, a mark";
    EXPECT_EQ(CountOf(picture, kBlue), 16 * 16);
    EXPECT_EQ(picture.pixel(64 + 32, 3 * 64 + 32), kGreen);
    // Pixel units where they fall: (96, 160) is (1.5, 2.5) blocks; facing north, the nose up.
    EXPECT_EQ(picture.pixel(96, 160 - 3), nose);
    EXPECT_EQ(picture.pixel(96, 160 + 3), body);
    // A ped is a small figure: its head at its place, its shoulders in the peds' colour.
    EXPECT_EQ(picture.pixel(224, 224), (Rgb{230, 190, 150}));
    EXPECT_EQ(picture.pixel(224 + 6, 224), kOlive);
    EXPECT_EQ(picture.pixel(224, 224 + 7), kWhite);
}
