/*
 * Checks the scan that lists script lines whose text number has no entry in the game text. Line
 * normalising is tested first, since the scan reports lines in that form and its results are
 * compared as exact strings. The scan cases then pair a script, a game text and a command word
 * list with the lines expected, in script order. The last tests cover the progress callback and
 * very large inputs.
 */
#include "fxt/BrokenReferences.h"

#include "fxt/DefaultCommandWords.h"

#include <gtest/gtest.h>

namespace {
struct NormaliseCase {
    const char* line;
    const char* normalised;
};

class Normalise : public testing::TestWithParam<NormaliseCase> {};

// The comment must be cut before trailing spaces are trimmed: in the first case the three spaces
// before the slashes become trailing only once the comment is gone.
TEST_P(Normalise, stripsCommentAndTrailingSpacesAndShortensRuns) {
    EXPECT_EQ(NormaliseLine(GetParam().line), GetParam().normalised);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Normalise,
    testing::Values(NormaliseCase{"5  (1,2,3)   CAR 1 0   // car", "5 (1,2,3) CAR 1 0"},
                    NormaliseCase{"a        b", "a  b"}, // eight spaces become two
                    NormaliseCase{"a     b", "a  b"},    // five spaces become two
                    NormaliseCase{"a    b", "a b"},      // four become one
                    NormaliseCase{"  lead", " lead"},    // leading run shortened, kept
                    NormaliseCase{"tab\t ", "tab\t"},    // only spaces are trimmed
                    NormaliseCase{"// only a comment", ""}, NormaliseCase{"     ", ""},
                    NormaliseCase{"", ""}));

TEST(Normalise, shortensARunOfNSpacesToCeilingOfNOverFour) {
    // Five spaces give (5 + 3) / 4 = 2 and four give 1, so a run leaves at least one space and two
    // words cannot merge.
    for (std::size_t run = 1; run <= 20; ++run) {
        std::string line = "a", expected = "a";
        line.append(run, ' ').append("b");
        expected.append((run + 3) / 4, ' ').append("b");
        EXPECT_EQ(NormaliseLine(line), expected) << run;
    }
}

using Views = std::vector<std::string_view>;

// SPEECH_BRIEF stands twice and counts twice towards the ten; the text has no line break at its
// end, which the exact comparison below depends on.
const std::string kDefaultWords =
    "BRIEF\nKF_BRIEF_GENERAL\nKF_BRIEF_TIMED\nP_BRIEF\nP_BRIEF_TIMED\n"
    "SPEECH_BRIEF\nFRENZY_BRIEF\nMESSAGE_BRIEF\nMOBILE_BRIEF\nSPEECH_BRIEF";

TEST(BrokenReferences, theCommandWordListStartsWithTheTenDefaults) {
    EXPECT_EQ(DefaultCommandWordText(), kDefaultWords);
}

struct ScanCase {
    const char* name;
    std::vector<std::string> script;
    std::string fxt;
    std::vector<std::string> broken;
    // Cases that leave this out scan with the default words; emptyCommandList passes an empty
    // string to override it.
    std::string words = kDefaultWords;
};

class ScanTest : public testing::TestWithParam<ScanCase> {};

TEST_P(ScanTest, listsLinesWhoseTextNumberIsMissing) {
    const ScanCase& c = GetParam();
    // The views point into the strings of the test parameter, which outlives the call.
    const Views lines(c.script.begin(), c.script.end());
    EXPECT_EQ(FindBrokenReferences(lines, c.words, c.fxt), c.broken);
}

// In these cases the text number is the last field outside comments. The command is looked up as a
// piece of the word list, so RIEF counts because BRIEF contains it, while the number must equal a
// whole entry name.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScanTest,
    testing::Values(
        ScanCase{
            "missingEntry", {"100 BRIEF 0 101 0 0 1000"}, "[999]x\n", {"100 BRIEF 0 101 0 0 1000"}},
        ScanCase{"entryPresent", {"100 BRIEF 0 101 0 0 1000"}, "[1000]Go\n", {}},
        // A name is matched whole: [1000] is not [21000], nor the text of an entry.
        ScanCase{"longerNameDoesNotCount",
                 {"100 BRIEF 0 101 0 0 1000"},
                 "[21000]Go\n",
                 {"100 BRIEF 0 101 0 0 1000"}},
        ScanCase{
            "entryTextDoesNotCount", {"5 BRIEF 0 1001"}, "[7]see 1001] here\n", {"5 BRIEF 0 1001"}},
        ScanCase{
            "commentCut", {"100 BRIEF 0 101 0 0 1000 // intro"}, "", {"100 BRIEF 0 101 0 0 1000"}},
        ScanCase{"spaceRunsFolded", {"100  BRIEF   0 1000"}, "", {"100 BRIEF 0 1000"}},
        ScanCase{"partOfACommandCounts", {"100 RIEF 0 1000"}, "", {"100 RIEF 0 1000"}},
        ScanCase{"caseOfTheCommandMatters", {"100 brief 0 1000"}, "", {}},
        ScanCase{"noThirdWord", {"100 BRIEF"}, "", {}},
        ScanCase{"headerAndLetteredNumberSkipped", {"[1001]", "L100 BRIEF 0 1000"}, "", {}},
        // Fields as the script model reads them: decimal line numbers, no brace comments.
        ScanCase{"hexLineNumberSkipped", {"$64 BRIEF 0 1000"}, "", {}},
        ScanCase{"braceCommentIsNoTextNumber", {"5 BRIEF 0 10 {hello}"}, "[10]x\n", {}},
        ScanCase{"keyCaseIgnored", {"5 BRIEF 0 abc"}, "[ABC]text\n", {}},
        ScanCase{"keyMustBeWithinOneLine", {"5 BRIEF 0 10"}, "[1\n0]x\n", {"5 BRIEF 0 10"}},
        ScanCase{
            "equalLinesTwice", {"1 BRIEF 0 9", "1 BRIEF 0 9"}, "", {"1 BRIEF 0 9", "1 BRIEF 0 9"}},
        ScanCase{"emptyScript", {}, "[1]x\n", {}},
        ScanCase{"emptyCommandList", {"100 BRIEF 0 1000"}, "", {}, ""}),
    [](const auto& info) { return info.param.name; });

// Progress counts the script's bytes, told every 30 lines; the texts are asked word by word.
TEST(BrokenReferences, progressFollowsTheBytesOfTheScript) {
    // One byte per line makes bytes and lines the same count, so the 30th line is at 30 / 75 =
    // 0.4; line ends are not part of the total.
    const std::vector<std::string> script(75, "x");
    std::vector<double> seen;
    FindBrokenReferences(Views(script.begin(), script.end()), "w", "f",
                         [&seen](double done) { seen.push_back(done); });
    EXPECT_EQ(seen, (std::vector<double>{0, 30 / 75.0, 60 / 75.0, 1.0}));
}

// A word of thousands of characters, or a command word list far larger than the script, costs
// no more than reading it (this test would take minutes with a search per line).
TEST(BrokenReferences, longWordsAndHugeListsAreFound) {
    const std::string word(20000, 'k');
    std::string fxt = "[" + word + "]x\n";
    for (int line = 0; line < 2000; ++line)
        fxt += std::string(500, 'k') + "]\n";
    // Eight MiB of B come before the one real command. BRIEFS is no piece of this list, so the
    // third script line is passed over.
    std::string words(std::size_t{8} << 20, 'B');
    words += "\nBRIEF";
    const std::vector<std::string> script = {"1 BRIEF " + word, "2 BRIEF k" + word, "3 BRIEFS 0"};
    EXPECT_EQ(FindBrokenReferences(Views(script.begin(), script.end()), words, fxt),
              (std::vector<std::string>{"2 BRIEF k" + word}));
}
} // namespace
