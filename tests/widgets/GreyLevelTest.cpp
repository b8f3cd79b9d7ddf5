/*
 * Checks with a table of colours that GreyLevel blends red, green and blue into one grey by
 * weights of 0.3, 0.59 and 0.11, rounding to the nearest whole number and an exact half to the
 * even one.
 */
#include "widgets/GreyLevel.h"

#include <gtest/gtest.h>

namespace {
struct GreyCase {
    int red, green, blue, grey;
};

class GreyLevelTest : public testing::TestWithParam<GreyCase> {};

TEST_P(GreyLevelTest, weighsAndRoundsHalvesToEven) {
    const GreyCase& c = GetParam();
    EXPECT_EQ(GreyLevel(c.red, c.green, c.blue), c.grey);
}

// The weights add up to 1, so white stays 255 and black 0.
INSTANTIATE_TEST_SUITE_P(Colours, GreyLevelTest,
                         testing::Values(GreyCase{255, 0, 0, 76},  // 76.5, down to even
                                         GreyCase{5, 0, 0, 2},     // 1.5, up to even
                                         GreyCase{0, 255, 0, 150}, // 150.45
                                         GreyCase{0, 0, 255, 28},  // 28.05
                                         GreyCase{0, 10, 0, 6},    // 5.9
                                         GreyCase{255, 255, 255, 255}, GreyCase{0, 0, 0, 0}));
} // namespace
