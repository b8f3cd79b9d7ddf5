/*
 * Counts the lines in a section's object list and action list and picks out its settings line as
 * the heading. Each SummaryCase holds a script text with the expected results; the parametrised
 * test indexes the text, summarises its first section and compares. A separate test fixes the
 * wording and order of the message built from such a summary.
 */
#include "analysis/SectionSummary.h"

#include "support/IndexedScript.h"

#include <gtest/gtest.h>
#include <string>

namespace {
// The name becomes part of the test's name, so it must be unique and hold letters and digits only.
struct SummaryCase {
    const char* name;
    std::vector<std::string> text;
    // The settings line as written, not the title; empty when the section has none.
    std::string heading;
    std::size_t objects, actions;
};

class SummaryTest : public testing::TestWithParam<SummaryCase> {};

// The summary of the first section of the text.
TEST_P(SummaryTest, countsTheLinesOfEachList) {
    const SummaryCase& c = GetParam();
    const IndexedScript script(c.text);
    const SectionSummary summary = SummariseSection(script.section(), script.lines);
    EXPECT_EQ(summary.heading, c.heading);
    EXPECT_EQ(summary.objectLines, c.objects);
    EXPECT_EQ(summary.actionLines, c.actions);
}

// Objects 1, 2 and 3 and actions 10 and 11 give 3 and 2. Section 2 has an object line of its own,
// which would make the count 4 if reading ran on.
const std::vector<std::string> kBankJob = {"[1]",
                                           "Bank job, 22, nyc.cmp, 0, // the first",
                                           "100 1 1 1 1 0",
                                           "1 (10,10,3) PLAYER 0 0",
                                           "",
                                           "2 (11,10,3) CAR 5 0",
                                           "// the second car",
                                           "3 (12,10,3) CAR 5 0",
                                           "-1",
                                           "10 DUMMY",
                                           "",
                                           "11 DUMMY",
                                           "-1",
                                           "[2]",
                                           "Next, 22, nyc.cmp, 0,",
                                           "100 1 1 1 1 0",
                                           "1 (1,1,3) PLAYER 0 0",
                                           "-1",
                                           "-1"};

// An indented -1 still ends its list, so "3 DUMMY" behind the second one is left out. With both
// ends missing, the next header stops the count, and the ADD_A_LIFE lines go to the actions
// although no -1 parts them from the CAR; the -1 fields inside them end nothing. Without a
// settings line the third line is already an object: the heading stays empty and the count is
// still 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, SummaryTest,
    testing::Values(
        // Blank lines and comments between list lines are not counted, nor the next section.
        SummaryCase{"listLinesOnly", kBankJob, "100 1 1 1 1 0", 3, 2},
        SummaryCase{
            "endMarkerAfterABlank",
            {"[1]", "T", "1 1 1 1 1 0", "1 (1,1,1) CAR 1 0", "  -1", "2 DUMMY", " -1", "3 DUMMY"},
            "1 1 1 1 1 0",
            1,
            1},
        SummaryCase{"missingEndsRunToTheSectionsEnd",
                    {"[1]", "T", "1 1 1 1 1 0", "1 (1,1,1) CAR 1 0", "2 ADD_A_LIFE 0 3 -1 -1 0",
                     "3 ADD_A_LIFE 0 4 -1 -1 0", "[2]", "T", "1 1 1 1 1 0", "-1", "-1"},
                    "1 1 1 1 1 0",
                    1,
                    2},
        SummaryCase{"noSettingsLine", {"[1]", "T", "1 (1,1,1) CAR 1 0", "-1", "-1"}, "", 1, 0},
        SummaryCase{"headerAndTitleOnly", {"[1]", "T"}, "", 0, 0}),
    [](const auto& info) { return info.param.name; });

// The heading appears twice by design: the caller's title first, then the summary's own settings
// line.
TEST(SectionSummary, messageLines) {
    EXPECT_EQ(SummaryLines("[1] Bank job", {"100 1 1 1 1 0", 2, 4}),
              (std::vector<std::string>{"[1] Bank job", "100 1 1 1 1 0", "------------------",
                                        "object lines: 2", "action lines: 4"}));
}
} // namespace
