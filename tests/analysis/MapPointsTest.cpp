/*
 * Draws small scripts for real and asks what the map says about single blocks. DrawDebugMap fills
 * a MapLineTable with the line behind each mark, and a test hands that table, together with the
 * same lines it was drawn from, to the functions under test. A table used with other lines would
 * name the wrong ones. UsualLevel needs no drawing and reads the indexed section alone.
 */
#include "analysis/MapPoints.h"

#include "support/IndexedScript.h"

#include "analysis/DebugMap.h"

#include <gtest/gtest.h>

namespace {
const std::vector<std::string_view> kPointsScript = {
    "[1]",
    "Points City, 22, nyc.cmp, 0,",
    "100 1 1 1 1 0",
    "1 (118,129,4) PLAYER 0 256",
    "12 (45,60,4) CAR 5 0 // the getaway car",
    "x (7,7,4) CAR 5 0",
    "3 (100,100,2) TRIGGER 20 4",
    "-1",
};

// The picture is thrown away; what counts is the table filled through the last argument, with the
// six switches on.
MapLineTable DrawnBy(const std::vector<std::string_view>& lines) {
    const IndexedScript script(lines);
    PixelBuffer picture(256, 256);
    MapLineTable drawnBy;
    DrawDebugMap(picture, lines, script.section(), {true, true, true, true, true, true}, &drawnBy);
    return drawnBy;
}

// A section of the given list lines after its header, title and settings.
std::vector<std::string_view> Section(std::initializer_list<std::string_view> list) {
    std::vector<std::string_view> lines = {"[1]", "T", "100 1 1 1 1 0"};
    lines.insert(lines.end(), list);
    return lines;
}

TEST(MapPoints, describeTheLineThatDrewAMark_orJustTheBlock) {
    const MapLineTable drawnBy = DrawnBy(kPointsScript);
    EXPECT_EQ(DescribeMapPoint(kPointsScript, drawnBy, 45, 60),
              "file line 5, script line 12\n12 (45,60,4) CAR 5 0 // the getaway car\n"
              "block (45,60)");
    EXPECT_EQ(DescribeMapPoint(kPointsScript, drawnBy, 7, 7),
              "file line 6\nx (7,7,4) CAR 5 0\nblock (7,7)"); // no number of its own
    // Three blocks left of the trigger's own (100,100) and two below it: its mark covers blocks
    // around the centre too.
    EXPECT_EQ(DescribeMapPoint(kPointsScript, drawnBy, 97, 102), "file line 7, script line 3\n"
                                                                 "3 (100,100,2) TRIGGER 20 4\n"
                                                                 "block (97,102)");
    EXPECT_EQ(DescribeMapPoint(kPointsScript, drawnBy, 200, 3), "block (200,3)");
}

TEST(MapPoints, drawnLinesListEveryMarkRowByRowWithItsFileLine) {
    const std::vector<std::string_view> lines =
        Section({"1 (9,2,4) CAR 1 0", "2 (192,320,256) PED 1 0", "3 (3,5,4) CAR 1 0", "-1"});
    EXPECT_EQ(DrawnLinesText(DrawnBy(lines)), "9 2 4\n3 5 6\n");
    EXPECT_EQ(DrawnLinesText(MapLineTable(256, 256)), "");
}

TEST(MapPoints, aLongLineIsShortened) {
    // A named string, since the list holds views into it.
    const std::string line = "1 (5,5,4) CAR 1 0 //" + std::string(300, 'x');
    const std::vector<std::string_view> lines = Section({line, "-1"});
    const std::string description = DescribeMapPoint(lines, DrawnBy(lines), 5, 5);
    EXPECT_NE(description.find(line.substr(0, 120) + "...\n"), std::string::npos);
    // 27 characters for the numbers, 124 for the shortened line and 11 for the block make 162; the
    // full 320 would not fit.
    EXPECT_LT(description.size(), 200u);
}

TEST(MapPoints, usualLevelIsTheSectionsMostFrequentBlockLevel) {
    struct Case {
        std::vector<std::string_view> lines;
        int level;
    };
    const std::vector<Case> cases = {
        {kPointsScript, 4},
        {Section({"1 (1,1,2) CAR 1 0", "2 (1,1,3) CAR 1 0", "3 (2,2,3) PED 1 0"}), 3},
        {Section({"1 (1,1,5) CAR 1 0", "2 (1,1,3) CAR 1 0"}), 3},        // a tie: the lower
        {Section({"1 (64,64,256) OBJECT 1 0", "2 (1,1,2) CAR 1 0"}), 2}, // pixel triples skipped
        {Section({"-1", "1 KILL 0 0 0 0", "-1"}), 4},                    // nothing placed: ground
        {Section({"1 (1,1,1) CAR 1 0", "-1", "2 (1,1,6) CAR 1 0"}), 1},  // after the end: not read
    };
    for (const Case& c : cases) {
        const IndexedScript script(c.lines);
        // Index 3 is the first list line, which tells the cases apart in a failure message.
        EXPECT_EQ(UsualLevel(script.section(), c.lines), c.level) << c.lines[3];
    }
    EXPECT_EQ(BlockTriple(45, 60, 4), "(45,60,4)");
}
} // namespace
