/*
 * Runs tables of script lines and position texts through SplitLineFields and ParseTriple. The
 * first must yield the fields, the width before a // comment and the column of a brace left open;
 * the second yields three numbers or nothing. Each table row becomes a test of its own, named by
 * its index.
 */
#include "script/LineFields.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {
struct SplitCase {
    const char* line;
    std::vector<std::string> fields;
    std::size_t width;                        // columns before the // comment
    std::optional<std::size_t> unclosedBrace; // its column
};

class SplitLineFieldsTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitLineFieldsTest, cutsTheLineAsTheGameReadsIt) {
    const SplitCase& c = GetParam();
    const LineFields split = SplitLineFields(c.line);
    std::vector<std::string> texts;
    // The bound keeps the index within the kKept stored fields when count is larger. Both the
    // texts and the count are compared with the same list, so a case with more than kKept fields
    // cannot pass.
    for (std::size_t i = 0; i < std::min(split.count, LineFields::kKept); ++i)
        texts.emplace_back(split[i].text);
    EXPECT_EQ(texts, c.fields) << c.line;
    EXPECT_EQ(split.count, c.fields.size()) << c.line;
    EXPECT_EQ(split.width, c.width) << c.line;
    EXPECT_EQ(split.unclosedBrace, c.unclosedBrace) << c.line;
    // With no fields, fields.back() would be undefined, so last is compared only when something
    // was read.
    if (split.count > 0) {
        EXPECT_EQ(split.last.text, c.fields.back()) << c.line;
    }
}

// Width takes in blanks and closed brace comments but stops at the //. The second case is 29 wide
// with its two trailing blanks, and the BRIEF line is 21, its last field ending at 20 and one
// blank following. Brace columns count from 0: in "10 (1,2{x,3)" the brace is at 7.
INSTANTIATE_TEST_SUITE_P(
    Lines, SplitLineFieldsTest,
    testing::Values(
        SplitCase{"12 (45,60,4) CAR 5 0", {"12", "(45,60,4)", "CAR", "5", "0"}, 20, {}},
        SplitCase{"  12  (45, 60, 4)   CAR 5 0  ", {"12", "(45, 60, 4)", "CAR", "5", "0"}, 29, {}},
        SplitCase{"1 BRIEF 0 2 0 0 1001 // the first words",
                  {"1", "BRIEF", "0", "2", "0", "0", "1001"},
                  21,
                  {}},
        SplitCase{"10 (5,5,4) PED 1 0 {not a CAR}", {"10", "(5,5,4)", "PED", "1", "0"}, 30, {}},
        SplitCase{"{all a comment}", {}, 15, {}},
        // A brace inside a position opens a comment that does not close: no position is read.
        SplitCase{"10 (1,2{x,3) CAR 1 0", {"10", "(1,2"}, 20, 7}, SplitCase{"-1", {"-1"}, 2, {}},
        SplitCase{"", {}, 0, {}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

struct TripleCase {
    const char* text;
    std::optional<Triple> triple;
};

class ParseTripleTest : public testing::TestWithParam<TripleCase> {};

TEST_P(ParseTripleTest, readsThreeWholeNumbersOfThirtyTwoBits) {
    const TripleCase& c = GetParam();
    const std::optional<Triple> read = ParseTriple(c.text);
    // An assertion, not an expectation, so that c.triple is known to hold a value before it is
    // read below.
    ASSERT_EQ(read.has_value(), c.triple.has_value()) << c.text;
    if (read) {
        EXPECT_EQ(read->x, c.triple->x) << c.text;
        EXPECT_EQ(read->y, c.triple->y) << c.text;
        EXPECT_EQ(read->z, c.triple->z) << c.text;
    }
}

// Blanks around the numbers are accepted, and so are both ends of the signed 32-bit range;
// 2147483648, one past the top, is refused. A missing bracket, a number too few or too many, or a
// non-digit such as $ or a gives no triple at all rather than a partial one.
INSTANTIATE_TEST_SUITE_P(
    Positions, ParseTripleTest,
    testing::Values(TripleCase{"(45,60,4)", Triple{45, 60, 4}},
                    TripleCase{"(45 , 60, 4 )", Triple{45, 60, 4}},
                    TripleCase{"(-1,-1,4)", Triple{-1, -1, 4}}, // negative: kept, not made 0
                    TripleCase{"(4096,2048,4)", Triple{4096, 2048, 4}},
                    TripleCase{"(-2147483648,2147483647,0)", Triple{-2147483648LL, 2147483647, 0}},
                    TripleCase{"(1,2,2147483648)", std::nullopt},
                    TripleCase{"(-1,$10,0)", std::nullopt}, TripleCase{"(a,2,3)", std::nullopt},
                    TripleCase{"(45,60)", std::nullopt}, TripleCase{"(1,2,3,4)", std::nullopt},
                    TripleCase{"()", std::nullopt}, TripleCase{"(1,2,3", std::nullopt},
                    TripleCase{"1,2,3)", std::nullopt}),
    [](const auto& info) { return "case" + std::to_string(info.index); });
} // namespace
