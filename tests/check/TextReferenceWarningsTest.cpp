// The text references found line by line, in runs, against the window's scan of a whole text.
#include "check/TextReferenceWarnings.h"

#include "fxt/DefaultCommandWords.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {
// The expected side of the comparison: the window's scan picks the broken lines of the whole text,
// and TextReferenceWarnings turns them into diagnostics. The views in lines borrow the strings of
// owned, which must stay alive during the call.
std::vector<Diagnostic> WholeTextWarnings(const std::vector<std::string>& owned,
                                          std::string_view words, std::string_view fxt) {
    const std::vector<std::string_view> lines(owned.begin(), owned.end());
    return TextReferenceWarnings(lines, FindBrokenReferenceLines(lines, words, fxt));
}

// Lines made of the pieces the scan reads differently: runs of spaces, tabs, comments, numbers
// written in hexadecimal, words of the list and words only part of one.
std::vector<std::string> RandomLines(std::mt19937& random, std::size_t count) {
    const std::vector<std::string> pieces = {"10",    "$1F",    "-3",   "BRIEF", "MESSAGE_BRIEF",
                                             "BRIE",  "_BRIEF", "CAR",  "1001",  "1002",
                                             "1001x", "abc",    "0",    " ",     "  ",
                                             "     ", "\t",     "// c", "{x}",   "1003"};
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < count; ++i) {
        std::string line;
        // Zero pieces is possible, so empty lines are among the input.
        const int words = std::uniform_int_distribution<>(0, 7)(random);
        for (int w = 0; w < words; ++w) {
            line +=
                pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)];
            // One time in four no space follows, so neighbours join into one word: "BRIE" and
            // "1001" give "BRIE1001", "$1F" and "0" give "$1F0".
            if (std::uniform_int_distribution<>(0, 3)(random) > 0)
                line += ' ';
        }
        lines.push_back(line);
    }
    return lines;
}

TEST(TextNumberReferences, findWhatTheWindowsScanFinds_inOneRunOrMany) {
    const std::string fxt = "[1001]Hello\n[X1003]Other\n[a]b]\n[10]see [Q1002] there\n";
    // The names do not all sit at the start of a line: 1003 is the tail of [X1003], 1002 is found
    // inside the text of entry 10, and [a]b] holds two closing brackets.
    const GameTextNames names(fxt);
    const std::string words = DefaultCommandWordText();
    // The fixed seed repeats the same lines on each run, so a failing round can be run again.
    std::mt19937 random(3);
    std::size_t warned = 0;
    for (int round = 0; round < 40; ++round) {
        const std::vector<std::string> lines = RandomLines(random, 200);
        const std::vector<Diagnostic> expected = WholeTextWarnings(lines, words, fxt);
        warned += expected.size();

        TextNumberReferences whole(words, names);
        for (std::size_t i = 0; i < lines.size(); ++i)
            whole.addLine(i, lines[i]);
        EXPECT_EQ(whole.warnings(), expected) << round;

        // Both ends are included: at 0 or 200 one of the two runs is empty, and absorb must cope
        // with that.
        const std::size_t split = std::uniform_int_distribution<std::size_t>(0, 200)(random);
        TextNumberReferences first(words, names), second(words, names);
        for (std::size_t i = 0; i < lines.size(); ++i)
            (i < split ? first.addLine(i, lines[i]) : second.addLine(i - split, lines[i]));
        first.absorb(second, split);
        EXPECT_EQ(first.warnings(), expected) << round;
    }
    EXPECT_GT(warned, 100u); // the lines make many references, not only odd ones
}

TEST(TextNumberReferences, aLineOfTheListWhoseEntryIsMissingIsWarnedAtItsNumber) {
    const GameTextNames names("[1000]Hi\n");
    TextNumberReferences references(DefaultCommandWordText(), names);
    references.addLine(4, "20 BRIEF 0 30 0 0 1001   // greeting");
    references.addLine(5, "21 BRIEF 0 30 0 0 1000");
    references.addLine(6, "22 CHECK_CAR 0 30 0 0 1001");
    const std::vector<Diagnostic>& found = references.warnings();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].line, 4u);
    EXPECT_EQ(found[0].beginColumn, 18u);
    EXPECT_EQ(found[0].endColumn, 22u);
    EXPECT_EQ(found[0].message, "the game text file has no entry [1001]");
}
// A number names an entry when "[number]" stands anywhere in the text, in any letter case: the
// name whole, so [104] is not found in [1104].
TEST(GameTextNames, findAnEntryByItsWholeName) {
    const GameTextNames names("[1000]Hi\n[x20]Caf\xe9\n[ABC]see [99] later\n[1104]no bracket\n");
    for (const char* name : {"1000", "x20", "X20", "99", "abc", "1104"})
        EXPECT_TRUE(names.hasName(name)) << name;
    for (const char* name : {"000", "20", "104", "BC", "1001", "later", "Hi\n[x20", "", "9 9"})
        EXPECT_FALSE(names.hasName(name)) << name;
    EXPECT_FALSE(GameTextNames("").hasName(""));
}
} // namespace
