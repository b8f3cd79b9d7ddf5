/*
 * Checks text search over a list of lines, and replacement within a span of text. A caret is a
 * line and column, and an expected match is line, column and length, all counted from zero. The
 * table drives FindFromCaret for single matches; the later tests cover lists of matches, the
 * case-blind search from the top, and the rebuilt text.
 */
#include "text/SearchReplace.h"

#include <gtest/gtest.h>

namespace {
using Views = std::vector<std::string_view>;

const Views kText = {"CAR 1 // car", "12 CARBOMB 3", "CAR_ON car", "x car"};

struct FindCase {
    const char* name;
    const char* text;
    TextPosition caret;
    SearchOptions options;
    std::optional<TextMatch> match;
};

class FindFromCaretTest : public testing::TestWithParam<FindCase> {};

TEST_P(FindFromCaretTest, findsTheFirstMatchInTheRange) {
    const FindCase& c = GetParam();
    EXPECT_EQ(FindFromCaret(kText, c.text, c.caret, c.options), c.match);
}

// Forwards, a match must start at or after the caret; backwards, it must end at or before it. With
// caret {2, 10} the car in columns 7 to 9 fits; with {2, 9} it does not, and the one at column 0
// is found. An underscore ends a word, so CAR_ON holds a whole-word match.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindFromCaretTest,
    testing::Values(
        FindCase{"ignoringCase", "car", {0, 0}, {}, TextMatch{0, 0, 3}},
        FindCase{"fromTheCaret", "car", {0, 1}, {}, TextMatch{0, 9, 3}},
        FindCase{"matchCase", "car", {0, 0}, {.matchCase = true}, TextMatch{0, 9, 3}},
        FindCase{"wholeWordSkipsCarbomb", "CAR", {1, 0}, {.wholeWord = true}, TextMatch{2, 0, 3}},
        FindCase{"wholeWordInCarOnCountsUnderscore",
                 "CAR",
                 {1, 4},
                 {.wholeWord = true},
                 TextMatch{2, 0, 3}},
        FindCase{"backwardsRightToLeft", "car", {2, 10}, {.backwards = true}, TextMatch{2, 7, 3}},
        FindCase{"backwardsMatchMustEndBeforeCaret",
                 "car",
                 {2, 9},
                 {.backwards = true},
                 TextMatch{2, 0, 3}},
        FindCase{
            "backwardsToEarlierLines", "bomb", {3, 0}, {.backwards = true}, TextMatch{1, 6, 4}},
        FindCase{"nothingAfterTheLastMatch", "car", {3, 5}, {}, std::nullopt},
        FindCase{"noWrapBackwards", "x", {0, 3}, {.backwards = true}, std::nullopt},
        FindCase{"emptyTextFindsNothing", "", {0, 0}, {}, std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST(SearchReplace, latin1LettersFoldAndCountAsLetters) {
    const Views lines = {"CAF\xc9 caf\xe9s"};
    EXPECT_EQ(FindFromCaret(lines, "caf\xe9", {0, 0}, {}), (TextMatch{0, 0, 4}));
    // The caret skips the first word, and the second caf is followed by an accented letter, so it
    // is no whole word.
    EXPECT_EQ(FindFromCaret(lines, "caf", {0, 1}, {.wholeWord = true}), std::nullopt);
}

TEST(SearchReplace, findAllCoversTheRangeInSearchOrder) {
    const auto forwards = FindAllFromCaret(kText, "car", {1, 0}, {});
    EXPECT_EQ(forwards, (std::vector<TextMatch>{{1, 3, 3}, {2, 0, 3}, {2, 7, 3}, {3, 2, 3}}));
    // Up from the middle of line 2: only what lies between the start and the caret.
    const auto up = FindAllFromCaret(kText, "car", {2, 8}, {.backwards = true});
    EXPECT_EQ(up, (std::vector<TextMatch>{{2, 0, 3}, {1, 3, 3}, {0, 9, 3}, {0, 0, 3}}));
    // The search goes on from the end of a match, so column 1 gives no overlapping hit.
    EXPECT_EQ(FindAllFromCaret({"aaaa"}, "aa", {0, 0}, {}),
              (std::vector<TextMatch>{{0, 0, 2}, {0, 2, 2}}));
}
TEST(SearchReplace, findFirstNoCase_fromTheTopIgnoringCase) {
    const Views lines = {"no", "11 (1,1,1) CAR 1 0", "1 (1,1,1) car 1 0"};
    EXPECT_EQ(FindFirstNoCase(lines, "1 (1,1,1) CAR 1 0"), (TextMatch{1, 1, 17}));
    EXPECT_EQ(FindFirstNoCase(lines, "NO"), (TextMatch{0, 0, 2}));
}

TEST(SearchReplace, findFirstNoCase_emptyOrAbsentTextFindsNothing) {
    const Views lines = {"abc"};
    EXPECT_EQ(FindFirstNoCase(lines, ""), std::nullopt);
    EXPECT_EQ(FindFirstNoCase(lines, "abd"), std::nullopt);
    EXPECT_EQ(FindFirstNoCase({}, "a"), std::nullopt);
}
} // namespace

TEST(ReplacedSpan, replacesEachMatchAndKeepsWhatLiesBetween) {
    // The result runs from the first match to the end of the last, columns 1 to 4, so the outer
    // "x" and "-y" are dropped.
    EXPECT_EQ(ReplacedSpan("xa-aa-y", {1, 3, 4}, 1, "BB"), "BB-BBBB");
    EXPECT_EQ(ReplacedSpan("car CAR", {0, 4}, 3, ""), " ");
    EXPECT_EQ(ReplacedSpan("abc", {}, 1, "z"), "");
}
