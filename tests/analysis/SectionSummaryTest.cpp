/*
 * Checks the heading and the two counts given for a section. SummariseSection starts from an
 * anchor line: the next line is the heading, the lines after it up to a marker are objects, and
 * those up to the following marker are actions. SummaryLines turns the label and such a summary
 * into the lines of a message.
 */
#include "analysis/SectionSummary.h"

#include <gtest/gtest.h>
#include <string>

namespace {
struct SummaryCase {
    const char* name;
    std::vector<std::string> text;
    std::size_t anchor;
    std::string heading;
    std::size_t objects, actions;
};

class SummaryTest : public testing::TestWithParam<SummaryCase> {};

TEST_P(SummaryTest, countsObjectAndActionLines) {
    const SummaryCase& c = GetParam();
    const std::vector<std::string_view> lines(c.text.begin(), c.text.end());
    const SectionSummary summary = SummariseSection(lines, c.anchor);
    EXPECT_EQ(summary.heading, c.heading);
    EXPECT_EQ(summary.objectLines, c.objects);
    EXPECT_EQ(summary.actionLines, c.actions);
}

const std::vector<std::string> kBankJob = {"[1] // bank job",
                                           "1 (10,10,3) PLAYER 0 0",
                                           "2 (11,10,3) CAR 5 0",
                                           "3 (12,10,3) CAR 5 0",
                                           "-1",
                                           "10 A",
                                           "11 B",
                                           "12 C",
                                           "13 D",
                                           "-1"};

// A block without its marker runs to the end of the text, so "noMarker" counts o, p and q as
// objects and has no actions. An anchor on the last line gives an empty heading.
INSTANTIATE_TEST_SUITE_P(
    Cases, SummaryTest,
    testing::Values(
        SummaryCase{"headerIsItsOwnLabel", kBankJob, 0, "1 (10,10,3) PLAYER 0 0", 2, 4},
        SummaryCase{"shortHeaderAnchorsOnPlayer", kBankJob, 1, "2 (11,10,3) CAR 5 0", 1, 4},
        SummaryCase{"onlyTheHeading", {"[1]", "h", "-1", "a", "-1"}, 0, "h", 0, 1},
        SummaryCase{
            "headingIsNeverTheMarker", {"[1]", "-1", "o", "-1", "a", "b", "-1"}, 0, "-1", 1, 2},
        SummaryCase{"minusTenEndsABlock", {"[1]", "h", "o", "-10", "a", "-12"}, 0, "h", 1, 1},
        SummaryCase{"noMarker", {"[1]", "h", "o", "p", "q"}, 0, "h", 3, 0},
        SummaryCase{"oneMarker", {"[1]", "h", "o", "-1", "a", "b"}, 0, "h", 1, 2},
        SummaryCase{"oneMarkerLast", {"[1]", "h", "o", "-1"}, 0, "h", 1, 0},
        SummaryCase{"caretOnTheLastLine", {"[1]", "h"}, 1, "", 0, 0},
        SummaryCase{"emptyText", {}, 0, "", 0, 0}),
    [](const auto& info) { return info.param.name; });

TEST(SectionSummary, messageLines) {
    EXPECT_EQ(
        SummaryLines("[1] // bank job", {"1 (10,10,3) PLAYER 0 0", 2, 4}),
        (std::vector<std::string>{"[1] // bank job", "1 (10,10,3) PLAYER 0 0", "------------------",
                                  "object lines: 2", "action lines: 4"}));
}
} // namespace
