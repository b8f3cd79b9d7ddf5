#include "fxt/BrokenReferences.h"

#include "fxt/DefaultCommandWords.h"

#include <gtest/gtest.h>
#include <random>

namespace {
using Views = std::vector<std::string_view>;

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
    std::string words = kDefaultWords;
};

class ScanTest : public testing::TestWithParam<ScanCase> {};

TEST_P(ScanTest, listsLinesWhoseTextNumberIsMissing) {
    const ScanCase& c = GetParam();
    const Views lines(c.script.begin(), c.script.end());
    EXPECT_EQ(FindBrokenReferences(lines, c.words, c.fxt), c.broken);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScanTest,
    testing::Values(
        ScanCase{
            "missingEntry", {"100 BRIEF 0 101 0 0 1000"}, "[999]x\n", {"100 BRIEF 0 101 0 0 1000"}},
        ScanCase{"entryPresent", {"100 BRIEF 0 101 0 0 1000"}, "[1000]Go\n", {}},
        ScanCase{"longerNameCounts", {"100 BRIEF 0 101 0 0 1000"}, "[21000]Go\n", {}},
        ScanCase{"entryTextCounts", {"5 BRIEF 0 1001"}, "[7]see 1001] here\n", {}},
        ScanCase{
            "commentCut", {"100 BRIEF 0 101 0 0 1000 // intro"}, "", {"100 BRIEF 0 101 0 0 1000"}},
        ScanCase{"spaceRunsFolded", {"100  BRIEF   0 1000"}, "", {"100 BRIEF 0 1000"}},
        ScanCase{"partOfACommandCounts", {"100 RIEF 0 1000"}, "", {"100 RIEF 0 1000"}},
        ScanCase{"caseOfTheCommandMatters", {"100 brief 0 1000"}, "", {}},
        ScanCase{"noThirdWord", {"100 BRIEF"}, "", {}},
        ScanCase{"headerAndLetteredNumberSkipped", {"[1001]", "L100 BRIEF 0 1000"}, "", {}},
        ScanCase{"hexLineNumberExamined", {"$64 BRIEF 0 1000"}, "", {"$64 BRIEF 0 1000"}},
        ScanCase{"keyCaseIgnored", {"5 BRIEF 0 abc"}, "[ABC]text\n", {}},
        ScanCase{"keyMustBeWithinOneLine", {"5 BRIEF 0 10"}, "[1\n0]x\n", {"5 BRIEF 0 10"}},
        ScanCase{
            "equalLinesTwice", {"1 BRIEF 0 9", "1 BRIEF 0 9"}, "", {"1 BRIEF 0 9", "1 BRIEF 0 9"}},
        ScanCase{"emptyScript", {}, "[1]x\n", {}},
        ScanCase{"emptyCommandList", {"100 BRIEF 0 1000"}, "", {}, ""}),
    [](const auto& info) { return info.param.name; });

TEST(BrokenReferences, progressEveryThirtyLines) {
    const std::vector<std::string> script(75, "x");
    std::vector<std::size_t> seen;
    FindBrokenReferences(Views(script.begin(), script.end()), kDefaultWords, "",
                         [&seen](std::size_t line) { seen.push_back(line); });
    EXPECT_EQ(seen, (std::vector<std::size_t>{0, 30, 60}));
}

// The index must give exactly the plain search's answer: random texts of a few letters,
// brackets and line breaks, random keys, some of them copied out of the text.
TEST(FxtIndex, answersAsThePlainSearch) {
    std::mt19937 random(11);
    const std::string alphabet = "aAb1]][\n\r \xe9\xc9";
    const auto randomText = [&](std::size_t length) {
        std::string text;
        for (std::size_t i = 0; i < length; ++i)
            text += alphabet[random() % alphabet.size()];
        return text;
    };
    int found = 0;
    for (int round = 0; round < 200; ++round) {
        const std::string fxt = randomText(random() % 200);
        std::vector<std::string> keys;
        for (int k = 0; k < 40; ++k) {
            std::string key = randomText(1 + random() % 5) + "]";
            if (k % 2 == 0 && fxt.size() > 4) { // a piece of the text itself
                const std::size_t end = random() % fxt.size();
                const std::size_t length = std::min<std::size_t>(end + 1, 1 + random() % 6);
                key = fxt.substr(end + 1 - length, length);
            }
            keys.push_back(key);
        }
        std::size_t longest = 0;
        for (const std::string& key : keys)
            longest = std::max(longest, key.size());
        const FxtIndex index(fxt, longest - 1); // one key or more takes the plain way
        for (const std::string& key : keys) {
            found += HasFXTEntryByLines(fxt, key);
            ASSERT_EQ(index.HasFXTEntry(key), HasFXTEntryByLines(fxt, key))
                << "key '" << key << "' in '" << fxt << "'";
        }
    }
    EXPECT_GT(found, 1000); // both answers are well represented among the 8000 keys
    EXPECT_LT(found, 7000);
}
} // namespace
