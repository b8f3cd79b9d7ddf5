// What stands at a column of a line, for the hover texts and the call tips.
#include "script/LineParts.h"

#include <gtest/gtest.h>
#include <string>

namespace {
// "Word CHECK_CAR", "Field [succ]", "Number", ... or "nothing".
std::string Described(const std::optional<PartAt>& at) {
    // The optional is tested before anything is read through it, so a column with no part becomes
    // plain text that a failed comparison can print.
    if (!at)
        return "nothing";
    switch (at->part) {
    case LinePart::Number:
        return "Number";
    case LinePart::Flag:
        return "Flag";
    case LinePart::Position:
        return "Position";
    case LinePart::Word:
        // The command pointer may be null, and reading its word then would be undefined, so "?"
        // stands in and the comparison fails with readable text.
        return "Word " + std::string(at->command ? at->command->word : "?");
    case LinePart::Field:
        return "Field " + std::string(FieldName(*at));
    }
    // With no default in the switch, a compiler that warns about unhandled enumerators can point
    // out a new LinePart; until it gets a case, it ends here as "?".
    return "?";
}

// Columns count from 0, and a part also answers for the column just after its last character. In
// "1000 CHECK_CAR  10" the word fills columns 5 to 13, so 14 still belongs to it, while 15 touches
// neither the word nor the 10 at 16.
TEST(LineParts, eachColumnOfALineIsItsNumberWordOrTemplateField) {
    struct Case {
        std::string line;
        std::size_t column;
        std::string part;
    };
    const Case cases[] = {
        {"1000 CHECK_CAR 10 1010 0 -1 0", 0, "Number"},
        {"1000 CHECK_CAR 10 1010 0 -1 0", 4, "Number"}, // just after it
        {"1000 CHECK_CAR 10 1010 0 -1 0", 7, "Word CHECK_CAR"},
        {"1000 check_car 10 1010 0 -1 0", 7, "Word CHECK_CAR"},
        {"1000 CHECK_CAR 10 1010 0 -1 0", 16, "Field [car]"},
        {"1000 CHECK_CAR 10 1010 0 -1 0", 20, "Field [succ]"},
        {"1000 CHECK_CAR  10", 15, "nothing"},
        {"10 1 (1,2,4) CAR 5 0", 3, "Flag"},
        {"10 1 (1,2,4) CAR 5 0", 7, "Position"},
        {"10 1 (1,2,4) CAR 5 0", 14, "Word CAR"},
        {"10 1 (1,2,4) CAR 5 0", 17, "Field [model]"},
        {"10 (1,2,4) CAR 5 0 9 9", 21, "Field "}, // past the template
        {"1000 CHECK_CAR 10 // 1010", 22, "nothing"},
        {"[1]", 1, "nothing"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Described(LinePartAt(c.line, c.column)), c.part) << c.line << " at " << c.column;
}

// A hover tells what a field is, and why the game reads nothing from a fixed one or one past
// the fields the word takes.
TEST(LineParts, aFieldsHelpSaysWhyTheGameDoesNotReadIt) {
    // CHECK_CAR takes five fields, here 5, 20, 0, -1 and 0 from column 13 on; the 7 at column 25
    // is the sixth.
    const std::string line = "10 CHECK_CAR 5 20 0 -1 0 7";
    const auto helpAt = [&line](std::size_t column) {
        const std::optional<PartAt> at = LinePartAt(line, column);
        return at ? FieldHelp(*at) : std::string("none");
    };
    EXPECT_EQ(helpAt(13), "[car]");
    const std::string fixed = "10 DONOWT 0 0 0 0 0";
    const std::optional<PartAt> donowt = LinePartAt(fixed, 10);
    // The assertion leaves the test on an empty result, since the next check dereferences it.
    ASSERT_TRUE(donowt);
    EXPECT_EQ(FieldHelp(*donowt),
              "DONOWT's template writes 0 here: a field the game does not read");
    EXPECT_EQ(helpAt(25), "a field more than CHECK_CAR takes (5): the game does not read it");
}

// A space after a value moves on to the next field: "CHECK_CAR 1" is still in [car], "CHECK_CAR 10
// " is already in [succ]. After the fifth value and its space no field is left.
TEST(LineParts, theFieldBeingTypedCountsFromTheWord) {
    struct Case {
        std::string typed; // the line up to the caret
        std::string field;
    };
    const Case cases[] = {
        {"1000 CHECK_CA", "nothing"},
        {"1000 CHECK_CAR ", "Field [car]"},
        {"1000 CHECK_CAR 1", "Field [car]"},
        {"1000 CHECK_CAR 10 ", "Field [succ]"},
        {"1000 CHECK_CAR 10 1010 0 -1 0", "Field [score]"},
        {"1000 CHECK_CAR 10 1010 0 -1 0 ", "nothing"},
        {"10 (1,2,4) PLAYER ", "Field [car]"},
        {"1000 FROBNICATE ", "nothing"},
    };
    // The caret is put at the end of the typed text, so trailing spaces count.
    for (const Case& c : cases)
        EXPECT_EQ(Described(FieldBeingTyped(c.typed, c.typed.size())), c.field) << c.typed;
}

TEST(LineParts, anEntrysFieldsKeepTheirBracketsTogether) {
    const std::string_view entry = "(X,Y,Z) GTA_DEMAND [crane num] [model type] [remap] 0";
    // Fields count from 0 after the word, leaving out the position before it. The span is
    // half-open, so its length is second minus first. Splitting at spaces alone would cut "[crane
    // num]" in two and shift every later field.
    const auto span = [entry](std::size_t field) {
        const auto at = EntryFieldSpan(entry, field);
        return at ? std::string(entry.substr(at->first, at->second - at->first)) : "none";
    };
    EXPECT_EQ(span(0), "[crane num]");
    EXPECT_EQ(span(1), "[model type]");
    EXPECT_EQ(span(3), "0");
    EXPECT_EQ(span(4), "none");
    EXPECT_EQ(EntryOf(*FindCommandTemplate("CHECK_CAR")),
              "CHECK_CAR [car] [succ] [fail] [remap] [score]");
}
} // namespace
