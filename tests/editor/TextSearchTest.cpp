/*
 * Checks that FindFirstNoCase on std::string lines gives the topmost match in either letter case,
 * and no match for empty or absent text or an empty list.
 */
#include "editor/TextSearch.h"

#include <gtest/gtest.h>

namespace {
TEST(TextSearch, findsTheFirstMatchFromTheTopIgnoringCase) {
    const std::vector<std::string> lines = {"no", "11 (1,1,1) CAR 1 0", "1 (1,1,1) car 1 0"};
    // The match starts at column 1, inside "11", so word boundaries play no part.
    EXPECT_EQ(FindFirstNoCase(lines, "1 (1,1,1) CAR 1 0"), (TextMatch{1, 1, 17}));
    EXPECT_EQ(FindFirstNoCase(lines, "NO"), (TextMatch{0, 0, 2}));
}

TEST(TextSearch, emptyOrAbsentTextFindsNothing) {
    const std::vector<std::string> lines = {"abc"};
    EXPECT_EQ(FindFirstNoCase(lines, ""), std::nullopt);
    EXPECT_EQ(FindFirstNoCase(lines, "abd"), std::nullopt);
    EXPECT_EQ(FindFirstNoCase({}, "a"), std::nullopt);
}
} // namespace
