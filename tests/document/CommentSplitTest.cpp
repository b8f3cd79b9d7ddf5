/*
 * Checks how a line is cut in two at its first "//": the text before it, and the comment from the
 * slashes on. Each case runs through one parameterised body, which also joins the parts again.
 */
#include "document/CommentSplit.h"

#include <gtest/gtest.h>

namespace {
struct SplitCase {
    const char* line;
    const char* commentFree;
    const char* comment;
};

class CommentSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(CommentSplit, cutsAtFirstDoubleSlash_andPartsJoinBackToLine) {
    const SplitCase& c = GetParam();
    EXPECT_EQ(CommentFreeText(c.line), c.commentFree);
    EXPECT_EQ(CommentPart(c.line), c.comment);
    EXPECT_EQ(std::string(CommentFreeText(c.line)) + std::string(CommentPart(c.line)), c.line);
}

// Braces do not shield a "//": "{a//b} CAR 1" is cut at index 2, inside them.
INSTANTIATE_TEST_SUITE_P(
    Lines, CommentSplit,
    testing::Values(SplitCase{"CAR 1 2 // fast car", "CAR 1 2 ", "// fast car"},
                    SplitCase{"// header", "", "// header"}, SplitCase{"PED 3 4", "PED 3 4", ""},
                    SplitCase{"{a//b} CAR 1", "{a", "//b} CAR 1"}, SplitCase{"a///b", "a", "///b"},
                    SplitCase{"/", "/", ""}, SplitCase{"", "", ""}, SplitCase{"a/ /b", "a/ /b", ""},
                    SplitCase{"x //", "x ", "//"}));
} // namespace
