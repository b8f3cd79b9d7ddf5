/*
 * Feeds each returned list of recent names into the next call, to check its order, its cap and
 * removal from it.
 */
#include "document/RecentFiles.h"

#include <gtest/gtest.h>

namespace {
using List = std::vector<std::string>;

TEST(RecentFiles, newestFirst_anEarlierEntryMovesUp_tenAtMost) {
    List recent;
    // Twelve names against a cap of ten: /m1 and /m2 drop off the end and /m3 is left last.
    for (int i = 1; i <= 12; ++i)
        recent = WithRecentFile(recent, "/m" + std::to_string(i) + ".ini");
    EXPECT_EQ(recent.size(), kMaxRecentFiles);
    EXPECT_EQ(recent.front(), "/m12.ini");
    EXPECT_EQ(recent.back(), "/m3.ini");

    recent = WithRecentFile(recent, "/m5.ini");
    EXPECT_EQ(recent.size(), kMaxRecentFiles);
    EXPECT_EQ((List{recent[0], recent[1], recent[8]}), (List{"/m5.ini", "/m12.ini", "/m4.ini"}));

    recent = WithoutRecentFile(recent, "/m12.ini");
    EXPECT_EQ((List{recent[0], recent[1]}), (List{"/m5.ini", "/m11.ini"}));
    EXPECT_EQ(recent.size(), kMaxRecentFiles - 1);
}
} // namespace
