/*
 * Checks how the section list is built from a text and how an entry leads back to its place. A
 * table of small texts fixes which line SectionLabels picks for each known header; SectionAnchor
 * then finds a label again, and SectionEntries pairs each header with a caption and a label. The
 * header is what keeps sections with equal labels apart: given to SectionAnchor, it makes the
 * search begin at that section instead of at the top.
 */
#include "analysis/SectionIndex.h"

#include <gtest/gtest.h>

namespace {
using Lines = std::vector<std::string>;

struct LabelCase {
    // Becomes part of the test's name, so it must be unique and hold just letters, digits and
    // underscores, as GoogleTest demands.
    const char* name;
    Lines text;
    Lines labels;
};

class SectionLabelsTest : public testing::TestWithParam<LabelCase> {};

TEST_P(SectionLabelsTest, picksTheLabelLineOfEachKnownHeader) {
    const Lines& text = GetParam().text;
    EXPECT_EQ(SectionLabels(std::vector<std::string_view>(text.begin(), text.end())),
              GetParam().labels);
}

// The limits differ by one: a header line of 10 characters is its own label, but a later line
// needs 11, so "1234567890" is passed over and "12345678901" taken.
INSTANTIATE_TEST_SUITE_P(
    Texts, SectionLabelsTest,
    testing::Values(
        LabelCase{"shortHeaderTakesNextLongLine",
                  {"[1]", "1 (118,129,4) PLAYER 0 256"},
                  {"1 (118,129,4) PLAYER 0 256"}},
        LabelCase{"headerWithCommentIsItsOwnLabel", {"[1] // bank job", "x"}, {"[1] // bank job"}},
        LabelCase{"tenCharacterHeaderLineQualifies",
                  {"[1]       ", "1234567890", "12345678901"},
                  {"[1]       "}},
        LabelCase{"tenCharacterLaterLineIsPassedOver",
                  {"[1]", "1234567890", "12345678901"},
                  {"12345678901"}},
        LabelCase{"tableOrderNotTextOrder",
                  {"[1001]", "10 (1,1,1) CAR 1 0", "[2]", "20 (2,2,2) CAR 1 0"},
                  {"20 (2,2,2) CAR 1 0", "10 (1,1,1) CAR 1 0"}},
        LabelCase{"unknownHeaderNeverListed", {"[5]", "5 (1,1,1) CAR 1 0"}, {}},
        LabelCase{"earlierOccurrenceInCommentCounts",
                  {"// see [1] below", "[1]", "1 (1,1,1) PLAYER 0 0"},
                  {"// see [1] below"}},
        LabelCase{"equalLabelsBothListed",
                  {"[1]", "[2]", "1 (1,1,1) CAR 1 0"},
                  {"1 (1,1,1) CAR 1 0", "1 (1,1,1) CAR 1 0"}},
        LabelCase{"noLongLineLeftListsTheHeaderLine", {"x", "[1]", "short"}, {"[1]"}},
        LabelCase{"noHeaderNoLabels", {"welcome", "text"}, {}}, LabelCase{"emptyText", {}, {}}),
    [](const auto& info) { return info.param.name; });

TEST(SectionAnchorTest, findsTheFirstPlaceTheLabelStandsWithoutRegardToCase) {
    const std::vector<std::string_view> text = {"[1]", "11 (1,1,1) CAR 1 0", "1 (1,1,1) car 1 0"};
    // The match may lie inside a longer line: in "11 (1,1,1) CAR 1 0" the label begins at column 1
    // and is 17 characters long. That line comes before the one that differs just in case.
    EXPECT_EQ(SectionAnchor(text, "1 (1,1,1) CAR 1 0"), (TextMatch{1, 1, 17}));
    EXPECT_EQ(SectionAnchor(text, "[2]"), std::nullopt);
    EXPECT_EQ(SectionAnchor(text, ""), std::nullopt);
}

// Sections that share a title: the list tells them apart by their headers, and each leads to
// its own section, not to the first with that title.
TEST(SectionEntriesTest, sectionsSharingATitle_areToldApartAndFoundEach) {
    const std::vector<std::string_view> text = {"[1]",
                                                "Not much here",
                                                "1 (1,1,1) PLAYER 0 0",
                                                "-1",
                                                "[2]",
                                                "Not much here",
                                                "-1",
                                                "[1001] a long header line"};
    const auto entries = SectionEntries(text, {"[1]", "[2]", "[1001]"});
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].caption, "[1] Not much here");
    EXPECT_EQ(entries[1].caption, "[2] Not much here");
    EXPECT_EQ(entries[2].caption, "[1001] a long header line"); // the header's own line
    EXPECT_EQ(entries[1].label, "Not much here");
    EXPECT_EQ(SectionAnchor(text, entries[0].header, entries[0].label)->line, 1u);
    EXPECT_EQ(SectionAnchor(text, entries[1].header, entries[1].label)->line, 5u);
    EXPECT_EQ(SectionAnchor(text, "[7]", "Not much here")->line, 1u); // header gone: from the top
}
} // namespace
