#include "analysis/LineModel.h"

#include "check/ScriptChecker.h"
#include "text/ByteText.h"

#include <gtest/gtest.h>

namespace {
// The map and summary read a script by the tolerant rules of the line model; the script model
// reads it as the game does. Both readings stay as they are: this test fails when one is "fixed"
// to match the other.
TEST(LineModel, readsMoreTolerantlyThanTheScriptModel) {
    EXPECT_TRUE(IsEndMarker("-10 (1,2,4) CAR 5 0")); // ends the list for the map
    EXPECT_EQ(ToInteger("$10"), 16);                 // hexadecimal for the map
    const std::vector<std::string_view> script = {
        "[1]", "title", "1 1 1 1 1 1", "-10 (1,2,4) CAR 5 0", "-1", "1000 CHECK_CAR $10 0 0 -1 0",
        "-1"};
    const ScriptIndex index = IndexScript(script);
    // For the script model "-10" is an object line's number, and "$10" is not a number.
    std::string rules;
    for (const Diagnostic& finding : index.findings()) {
        if (finding.severity != Severity::Note) // nothing starts the action line
            rules += std::string(finding.rule) + " ";
    }
    EXPECT_EQ(rules, "line-number-range not-a-number ");
}

TEST(LineModel, endMarkerIsAMinusOneAtTheVeryStart) {
    for (const char* line : {"-1", "-1 // end", "-15", "-1 0 0"})
        EXPECT_TRUE(IsEndMarker(line)) << line;
    for (const char* line : {" -1", "-", "", "1-1", "+1"})
        EXPECT_FALSE(IsEndMarker(line)) << line;
}

struct NormaliseCase {
    const char* line;
    const char* normalised;
};

class Normalise : public testing::TestWithParam<NormaliseCase> {};

TEST_P(Normalise, stripsCommentAndTrailingSpacesAndShortensRuns) {
    EXPECT_EQ(NormaliseLine(GetParam().line), GetParam().normalised);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Normalise,
    testing::Values(NormaliseCase{"5  (1,2,3)   CAR 1 0   // car", "5 (1,2,3) CAR 1 0"},
                    NormaliseCase{"a        b", "a  b"}, // eight spaces become two
                    NormaliseCase{"a     b", "a  b"},    // five spaces become two
                    NormaliseCase{"a    b", "a b"},      // four become one
                    NormaliseCase{"  lead", " lead"},    // leading run shortened, kept
                    NormaliseCase{"tab\t ", "tab\t"},    // only spaces are trimmed
                    NormaliseCase{"// only a comment", ""}, NormaliseCase{"     ", ""},
                    NormaliseCase{"", ""}));

TEST(LineModel, normaliseShortensRunsAsTwoPairwisePasses) {
    for (int run = 1; run <= 20; ++run) {
        std::string line = "a";
        line.append(static_cast<std::size_t>(run), ' ').append("b");
        EXPECT_EQ(NormaliseLine(line),
                  ReplaceAllNoCase(ReplaceAllNoCase(line, "  ", " "), "  ", " "))
            << run << " spaces";
    }
}

TEST(LineModel, replaceAllNoCase) {
    EXPECT_EQ(ReplaceAllNoCase("aXbxc", "x", "-"), "a-b-c");
    EXPECT_EQ(ReplaceAllNoCase("aXbxc", "", "-"), "aXbxc");
    EXPECT_EQ(ReplaceAllNoCase("    ", "  ", " "), "  ");
    EXPECT_EQ(ReplaceAllNoCase("Car car", "CAR", "car car"),
              "car car car car"); // not searched again
    EXPECT_EQ(ReplaceAllNoCase("\xC9\xE9", "\xE9", "e"), "\xC9"
                                                         "e"); // only a-z fold
    EXPECT_EQ(ReplaceAllNoCase("", "x", "y"), "");
}

TEST(LineModel, findOffsetIsExactAndIgnoresWordBoundaries) {
    EXPECT_EQ(FindOffset("12 (4,5,6) CARBOMB 1 0", "CAR"), 11);
    EXPECT_EQ(FindOffset("12 (4,5,6) CARBOMB 1 0", "car"), -1);
    EXPECT_EQ(FindOffset("1 (1,1,1) FUTUREPED 1 0", "PED"), 16);
    EXPECT_EQ(FindOffset("abc", ""), -1);
    EXPECT_EQ(FindOffset("", "a"), -1);
}

struct CoordinatesCase {
    const char* line;
    std::optional<Coordinates> triple;
};

class ParseCoordinatesTest : public testing::TestWithParam<CoordinatesCase> {};

TEST_P(ParseCoordinatesTest, readsExactlyThreeParts) {
    EXPECT_EQ(ParseCoordinates(GetParam().line), GetParam().triple) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ParseCoordinatesTest,
    testing::Values(CoordinatesCase{"12 (45,60,4) CAR 5 0", Coordinates{45, 60, 4}},
                    CoordinatesCase{"(45, 60, 4)", Coordinates{45, 60, 4}},
                    CoordinatesCase{"(4096,2048,4)", Coordinates{4096, 2048, 4}},
                    CoordinatesCase{"(-1,10,0) x) (9,9,9)", Coordinates{-1, 10, 0}},
                    CoordinatesCase{"(45 ,60,4)", Coordinates{45, 60, 4}},
                    CoordinatesCase{"(-1,$10,0)", std::nullopt},
                    CoordinatesCase{"(1,2,2147483648)", std::nullopt},
                    CoordinatesCase{"(45,60)", std::nullopt}, CoordinatesCase{"(45)", std::nullopt},
                    CoordinatesCase{"()", std::nullopt}, CoordinatesCase{"(1,2,3,4)", std::nullopt},
                    CoordinatesCase{"(1,2,3", std::nullopt},
                    CoordinatesCase{"1,2,3)", std::nullopt},
                    CoordinatesCase{"a) (1,2,3)", std::nullopt},
                    CoordinatesCase{"(a,2,3)", std::nullopt}));
} // namespace
