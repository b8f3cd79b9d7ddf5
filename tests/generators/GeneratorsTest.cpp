/*
 * Checks the powerup and explosion generators without widgets: a test fills a request, runs a
 * generator on a GeneratorOutput and compares the lines it leaves. Powerups draw from the
 * RandomSource passed in, whose state carries over from press to press, so expected contents
 * depend on how many draws came before. Explosions depend on the box and the start numbers alone.
 * A refused powerup request leaves the old output in place, while a refused or failed explosion
 * leaves it empty.
 */
#include "generators/Generators.h"

#include "errors/Exceptions.h"
#include "widgets/ValueRule.h"

#include <array>
#include <gtest/gtest.h>

namespace {
using Lines = std::vector<std::string>;

// The request holds the count, then the first object, action and start-up line. A powerup takes
// two object lines, six action lines and one start-up line, so the second one starts at 12, 106
// and 201.
TEST(Powerups, workedExample) {
    RandomSource random;
    GeneratorOutput out;
    GeneratePowerups({2, 10, 100, 200}, random, out);
    EXPECT_EQ(out.objects, (Lines{"Objects, please modify coordinates for your city:", "",
                                  "10 (0,0,3) POWERUP 1 99", "11 (0,0,3) TRIGGER 100 0", "",
                                  "12 (0,0,3) POWERUP 4 99", "13 (0,0,3) TRIGGER 106 0", ""}));
    EXPECT_EQ(out.actions2, (Lines{"Powerup on's, execute this to turn them on first:", "",
                                   "200 POWERUP_ON 10 0 0 0 0", "201 POWERUP_ON 12 0 0 0 0"}));
    // Asserted, not just expected, because the indexes and begin() + 5 below need these lines to
    // exist. The 19 are 5 opening lines and 2 x (6 actions + a blank line).
    ASSERT_EQ(out.actions.size(), 19u);
    EXPECT_EQ(out.actions[0], "Actions, for respawnable powerups...");
    EXPECT_EQ(out.actions[4], "");
    EXPECT_EQ(Lines(out.actions.begin() + 5, out.actions.end()),
              (Lines{"100 DISABLE 11 0 0 0 0", "101 IS_POWERUP_DONE 10 0 105 -1 0",
                     "102 SURVIVE 0 0 0 500 0", "103 GENERAL_ONSCREEN 10 103 0 0 0",
                     "104 POWERUP_ON 10 0 0 0 0", "105 ENABLE 11 -1 0 0 0", "",
                     "106 DISABLE 13 0 0 0 0", "107 IS_POWERUP_DONE 12 0 111 -1 0",
                     "108 SURVIVE 0 0 0 500 0", "109 GENERAL_ONSCREEN 12 109 0 0 0",
                     "110 POWERUP_ON 12 0 0 0 0", "111 ENABLE 13 -1 0 0 0", ""}));
}

TEST(Powerups, drawsFromProgramStart) {
    RandomSource random;
    std::vector<std::pair<std::string, std::string>> pairs;
    const std::vector<std::string> contents = {"1", "2", "3", "4"}, amounts = {"99", "22", "88"};
    for (int i = 0; i < 6; ++i) {
        // Content is drawn before amount, in two statements, because one source feeds both and
        // swapping them would change the pairs. The first two pairs, 1 99 and 4 99, are those of
        // the worked example.
        const std::size_t content = random.Draw(contents.size());
        const std::size_t amount = random.Draw(amounts.size());
        pairs.emplace_back(contents[content], amounts[amount]);
    }
    EXPECT_EQ(pairs,
              (std::vector<std::pair<std::string, std::string>>{
                  {"1", "99"}, {"4", "99"}, {"2", "88"}, {"2", "99"}, {"2", "22"}, {"1", "22"}}));
}

TEST(Powerups, countZeroChangesNothing_andSecondPressGoesOn) {
    RandomSource random;
    GeneratorOutput out{{"objects"}, {"actions"}, {"actions 2"}};
    GeneratePowerups({0, 5, 5, 5}, random, out);
    EXPECT_EQ(out.objects, Lines{"objects"});
    EXPECT_EQ(out.actions2, Lines{"actions 2"});
    GeneratePowerups({2, 0, 0, 0}, random, out);
    GeneratePowerups({2, 0, 0, 0}, random, out);
    // This is the third pair from the program's start: the zero count drew nothing and the first
    // press of two used pairs one and two. The numbering begins at 0 again because it comes from
    // the request, not from the press before.
    EXPECT_EQ(out.objects[2], "0 (0,0,3) POWERUP 2 88");
    EXPECT_EQ(out.objects[5], "2 (0,0,3) POWERUP 2 99");
}

TEST(Powerups, oneWithZeros) {
    RandomSource random;
    GeneratorOutput out;
    GeneratePowerups({1, 0, 0, 0}, random, out);
    EXPECT_EQ(out.objects[2], "0 (0,0,3) POWERUP 1 99");
    EXPECT_EQ(out.objects[3], "1 (0,0,3) TRIGGER 0 0");
    EXPECT_EQ(out.actions2[2], "0 POWERUP_ON 0 0 0 0 0"); // the line format of every start-up line
    EXPECT_EQ(out.actions[5], "0 DISABLE 1 0 0 0 0");
    // The sixth action of the chain, after five opening lines: index 5 + 5, number 0 + 5.
    EXPECT_EQ(out.actions[10], "5 ENABLE 1 -1 0 0 0");
}

TEST(Powerups, badListLineStopsWithTheLinesSoFar) {
    RandomSource random;
    GeneratorOutput out;
    PowerupRequest request{3, 0, 0, 0};
    request.contents = {"1"};
    // With one entry in the list, whichever number is drawn must lead to this one, so the first
    // powerup fails.
    request.amounts = {"x"};
    try {
        GeneratePowerups(request, random, out);
        FAIL();
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "'x' is not a valid integer value");
    }
    // The heading was written before the entry was converted, and no line of the failing powerup
    // follows it.
    EXPECT_EQ(out.objects, (Lines{"Objects, please modify coordinates for your city:", ""}));
    request.amounts = {};
    EXPECT_THROW(GeneratePowerups(request, random, out), EConvertError); // an empty list reads ""
}

// The box's sides and layers are passed as text because the generator converts them itself. The
// last two numbers are the first object line and the first action line.
ExplosionRequest Box(const char* left, const char* top, const char* right, const char* bottom,
                     const char* z0, const char* z1, int o = 0, int a = 0) {
    return {left, top, right, bottom, z0, z1, o, a, false};
}

// A script's numbers end at 32767: a start that would number lines past it writes nothing.
TEST(Generators, numbersPastTheLastLineNumberAreRefused) {
    // Two powerups from 32766 would need object lines up to 32769. Three from 32751 need 18 action
    // lines, up to 32768, one too many. Three start-up lines from 32766 also end at 32768.
    const struct {
        PowerupRequest request;
        const char* refusal;
    } powerups[] = {
        {{2, 32766, 0, 0}, "the object lines numbered from 32766 would pass 32767"},
        {{3, 0, 32751, 0}, "the action lines numbered from 32751 would pass 32767"},
        {{3, 0, 0, 32766}, "the start-up lines numbered from 32766 would pass 32767"},
    };
    for (const auto& [request, refusal] : powerups) {
        RandomSource random;
        GeneratorOutput out{{"old"}, {"old"}, {"old"}};
        try {
            GeneratePowerups(request, random, out);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << refusal;
        } catch (const ETessaryError& error) {
            EXPECT_EQ(std::string(error.what()), std::string(refusal) + ": choose a lower start");
        }
        EXPECT_EQ(out.objects, std::vector<std::string>{"old"});
    }
    RandomSource random;
    GeneratorOutput out;
    GeneratePowerups({1, 32766, 32762, 32767}, random, out); // the last numbers fit
    EXPECT_EQ(out.objects[3], "32767 (0,0,3) TRIGGER 32762 0");
    // 4 x 4 blocks: 12 border blocks and 16 explosion lines.
    EXPECT_THROW(GenerateExplosions(Box("0", "0", "3", "3", "0", "0", 32757, 0), out),
                 ETessaryError);
    // Sixteen actions from 32753 would end at 32768, one past the limit.
    EXPECT_THROW(GenerateExplosions(Box("0", "0", "3", "3", "0", "0", 0, 32753), out),
                 ETessaryError);
    // One lower on both starts fits: 32756 + 11 and 32752 + 15 are both 32767.
    EXPECT_NO_THROW(GenerateExplosions(Box("0", "0", "3", "3", "0", "0", 32756, 32752), out));
    EXPECT_EQ(out.actions.back().substr(0, 6), "32767 ");
}

TEST(Explosions, workedExample) {
    GeneratorOutput out{{"old"}, {"old"}, {"old"}};
    GenerateExplosions(Box("1", "5", "3", "7", "2", "2", 10, 100), out);
    // Coordinates are written row, column, layer, and the walk goes row by row. The middle block
    // (6,2,2) has no outer side and gets no line, nor does it use up a number.
    EXPECT_EQ(out.objects,
              (Lines{"10 (5,1,2) DUMMY 0 0", "11 (5,2,2) DUMMY 0 0", "12 (5,3,2) DUMMY 0 0",
                     "13 (6,1,2) DUMMY 0 0", "14 (6,3,2) DUMMY 0 0", "15 (7,1,2) DUMMY 0 0",
                     "16 (7,2,2) DUMMY 0 0", "17 (7,3,2) DUMMY 0 0"}));
    // The fourth number after the word tells the side: 0 for the left column, 1 for the right, 2
    // for the top row, 3 for the bottom. A corner has two lines, lower side number first, so 4
    // corners and 4 edge blocks give 12.
    EXPECT_EQ(out.actions, (Lines{"100 EXPL_NO_FIRE 10 0 0 0 0", "101 EXPL_NO_FIRE 10 0 0 2 0",
                                  "102 EXPL_NO_FIRE 11 0 0 2 0", "103 EXPL_NO_FIRE 12 0 0 1 0",
                                  "104 EXPL_NO_FIRE 12 0 0 2 0", "105 EXPL_NO_FIRE 13 0 0 0 0",
                                  "106 EXPL_NO_FIRE 14 0 0 1 0", "107 EXPL_NO_FIRE 15 0 0 0 0",
                                  "108 EXPL_NO_FIRE 15 0 0 3 0", "109 EXPL_NO_FIRE 16 0 0 3 0",
                                  "110 EXPL_NO_FIRE 17 0 0 1 0", "111 EXPL_NO_FIRE 17 0 0 3 0"}));
    EXPECT_TRUE(out.actions2.empty());
    ExplosionRequest explode = Box("1", "5", "3", "7", "2", "2", 10, 100);
    explode.explode = true;
    GenerateExplosions(explode, out);
    EXPECT_EQ(out.actions[0], "100 EXPLODE 10 0 0 0 0");
}

// The name becomes part of the test's name, so it must be unique and made of characters gtest
// accepts there.
struct CountCase {
    const char* name;
    ExplosionRequest request;
    std::size_t objects, actions;
};

class ExplosionCounts : public testing::TestWithParam<CountCase> {};

TEST_P(ExplosionCounts, borderBlocksAndSides) {
    GeneratorOutput out;
    GenerateExplosions(GetParam().request, out);
    EXPECT_EQ(out.objects.size(), GetParam().objects);
    EXPECT_EQ(out.actions.size(), GetParam().actions);
}

// A layer has 2 x (width + height) outer sides: one block has 4, three in a column 8, and 3 x 4
// blocks 14. Blocks inside get no object line, so 3 x 4 gives 12 - 2 = 10. In the last case the
// layer range is empty, so the fields that are no numbers are not converted.
INSTANTIATE_TEST_SUITE_P(
    Boxes, ExplosionCounts,
    testing::Values(
        CountCase{"initialValues", Box("3", "3", "8", "8", "3", "4"), 40, 48},
        CountCase{"oneBlock", Box("4", "4", "4", "4", "1", "1"), 1, 4},
        CountCase{"oneWideThreeTall", Box("2", "1", "2", "3", "0", "0"), 3, 8},
        CountCase{"threeLayers", Box("0", "0", "1", "1", "0", "2"), 12, 24},
        CountCase{"threeWideFourTall", Box("0", "0", "2", "3", "0", "0"), 10, 14},
        CountCase{"negativeValues", Box("-2", "-2", "-1", "-1", "-1", "-1"), 4, 8},
        CountCase{"emptyRows", Box("5", "3", "4", "8", "3", "4"), 0, 0},
        // Left past right on the widest rows and layers: done at once, not after
        // walking billions of empty rows.
        CountCase{"emptyRowsOfEveryLayer",
                  Box("1", "-2147483648", "0", "2147483647", "-2147483648", "2147483647"), 0, 0},
        CountCase{"endZBelowStartSkipsTheOtherFields", Box("-", "-", "x", "y", "4", "3"), 0, 0}),
    [](const auto& info) { return info.param.name; });

TEST(Explosions, initialValuesStartAtZero) {
    GeneratorOutput out;
    GenerateExplosions(Box("3", "3", "8", "8", "3", "4"), out);
    EXPECT_EQ(out.objects.front(), "0 (3,3,3) DUMMY 0 0");
    EXPECT_EQ(out.objects.back(), "39 (8,8,4) DUMMY 0 0");
    EXPECT_EQ(out.actions[0], "0 EXPL_NO_FIRE 0 0 0 0 0");
    EXPECT_EQ(out.actions[1], "1 EXPL_NO_FIRE 0 0 0 2 0");
    EXPECT_EQ(out.actions.back().substr(0, 3), "47 ");
}

// The fields are the same for every layer and row, so a bad one stops the generation before
// its first line; the boxes are empty then, their old content gone.
TEST(Explosions, aLoneMinusStopsTheGeneration) {
    GeneratorOutput out{{"old"}, {"old"}, {"old"}};
    try {
        GenerateExplosions(Box("1", "1", "-", "2", "0", "0"), out);
        FAIL();
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "'-' is not a valid integer value");
    }
    // The three lists are emptied before the conversion that fails, so no old line is left beside
    // the error.
    EXPECT_TRUE(out.objects.empty() && out.actions.empty() && out.actions2.empty());
    // Top 5 is past bottom 4, so no row needs the columns and the minus signs in left and right do
    // no harm.
    EXPECT_NO_THROW(GenerateExplosions(Box("-", "5", "-", "4", "0", "0"), out)); // rows empty
}

// The walk over the border alone gives the lines of a walk over every block, in its order.
TEST(Explosions, borderWalkGivesTheLinesOfTheWholeBox) {
    // The shapes are a box with an inside, a single column, a single row and two columns side by
    // side. In the last three, a walk that took opposite borders apart could write a block twice
    // or leave one out.
    for (const auto& [left, top, right, bottom] :
         std::vector<std::array<int, 4>>{{0, 0, 4, 5}, {2, 1, 2, 6}, {1, 3, 7, 3}, {0, 0, 1, 9}}) {
        GeneratorOutput out;
        GenerateExplosions({std::to_string(left), std::to_string(top), std::to_string(right),
                            std::to_string(bottom), "0", "1", 0, 0, false},
                           out);
        std::vector<std::string> expected;
        // Declared outside the layer loop, so the numbering goes on from one layer to the next.
        int object = 0;
        for (int z = 0; z <= 1; ++z)
            for (int row = top; row <= bottom; ++row)
                for (int column = left; column <= right; ++column) {
                    // Strictly inside on both axes means no outer side; such a block is left out
                    // without using a number.
                    if (left < column && column < right && top < row && row < bottom)
                        continue;
                    expected.push_back(std::to_string(object++) + " (" + std::to_string(row) + "," +
                                       std::to_string(column) + "," + std::to_string(z) +
                                       ") DUMMY 0 0");
                }
        EXPECT_EQ(out.objects, expected) << left << "," << top << "," << right << "," << bottom;
    }
}

// More than a million lines is refused before any is written: the error comes at once.
TEST(Explosions, moreThanAMillionLinesIsRefused) {
    // The first box has 2^32 layers, more than a 32-bit count can hold. The last has a single
    // layer, but its border alone is 8,000,000 blocks.
    for (const ExplosionRequest& request :
         {Box("0", "0", "0", "0", "-2147483648", "2147483647"),
          Box("0", "0", "0", "0", "0", "200000"), // 200,001 layers of 5 lines
          Box("0", "0", "2000000", "2000000", "0", "0")}) {
        GeneratorOutput out{{"old"}, {"old"}, {"old"}};
        EXPECT_THROW(GenerateExplosions(request, out), ETessaryError);
        EXPECT_TRUE(out.objects.empty() && out.actions.empty());
    }
}

TEST(Powerups, moreThanAMillionLinesIsRefusedBeforeAnyDraw) {
    PowerupRequest request;
    // The 9 are the opening lines (2 + 5 + 2), and the 11 are 3 object, 7 action and 1 start-up
    // line, blanks included. This gives 1,000,008 lines; one powerup fewer would give 999,997.
    request.count = 90909; // 9 + 11 x 90,909 lines
    RandomSource random, untouched;
    GeneratorOutput out{{"old"}, {"old"}, {"old"}};
    EXPECT_THROW(GeneratePowerups(request, random, out), ETessaryError);
    EXPECT_EQ(out.objects, std::vector<std::string>{"old"});
    // A draw made before the refusal would have moved the first source on, so its next number is
    // compared with that of a source never used.
    EXPECT_EQ(random.Draw(1000), untouched.Draw(1000));
}

// Drawing a press leaves the random source as generating it does, also where the generation
// stops at a list entry that is not a whole number.
TEST(Powerups, drawingAPressDrawsAsGeneratingItDoes) {
    // Used for contents and amounts alike, in 25 pairings: lists that convert, one with a bad
    // entry in the middle, one with nothing else, an empty one and one with a single entry.
    const std::vector<std::vector<std::string>> lists = {
        {"1", "2", "3", "4"}, {"1", "x", "3"}, {"-"}, {}, {"7"}};
    for (const auto& contents : lists) {
        for (const auto& amounts : lists) {
            const PowerupRequest request{5, 0, 0, 0, contents, amounts};
            RandomSource generated, drawn;
            // Both sources live through three presses, so a difference left by a stopped press
            // would carry on into the next.
            for (int press = 0; press < 3; ++press) {
                GeneratorOutput out;
                try {
                    GeneratePowerups(request, generated, out);
                } catch (const EConvertError&) {
                }
                DrawPowerupPress(request, drawn);
                // The wide range makes it unlikely that sources in different states give the same
                // number.
                EXPECT_EQ(generated.Draw(1u << 20), drawn.Draw(1u << 20));
            }
        }
    }
}

// Leading zeros are dropped, a dollar sign marks hexadecimal, and a number out of range goes to
// the nearer bound. Text that is no number throws instead of being clamped.
TEST(Fields, takeTheWholeNumberClampedIntoTheirRange) {
    EXPECT_EQ(FieldPosition("007"), 7);
    EXPECT_EQ(FieldPosition("150000"), kFieldMax);
    EXPECT_EQ(FieldPosition("-5"), kFieldMin);
    EXPECT_EQ(FieldPosition("$10"), 16);
    EXPECT_THROW(FieldPosition("-"), EConvertError);
}

TEST(Fields, crossedBoundsLetTheMaximumWin) {
    // As if raised to the minimum 5 first and then cut to the maximum 3; the order of the two
    // steps decides the result.
    EXPECT_EQ(ClampToRange(4, 5, 3), 3);
    EXPECT_EQ(ClampToRange(9, 5, 3), 3);
    EXPECT_EQ(ClampToRange(4, 0, 10), 4);
}
} // namespace
