/*
 * Pins down the game text codec in both directions, first against stored bytes written out by
 * hand, then by round trips over many block sizes. Store() builds files with an offset and header
 * base of the test's choice, so the decoder also meets files unlike those EncodeFXT writes here,
 * which have offset 1. Offset detection and the check that tells game text from other text are
 * tested on their own.
 */
#include "fxt/FXTConv.h"

#include <gtest/gtest.h>
#include <random>

namespace {
// Takes int because byte values above 0x7F in braces would be a narrowing error where char is
// signed.
std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int v : values)
        bytes += static_cast<char>(v);
    return bytes;
}

std::string Decode(const std::string& stored, std::size_t blockSize = kFxtBlockSize) {
    MemoryStream source(stored);
    return DecodeFXTStream(source, blockSize);
}

// A game text file stored with any offset O and header base H: entry ends become zero bytes,
// plain bytes 0xC0-0xFF are escaped, then every byte gets O and the first eight the header.
std::string Store(std::string_view plain, std::uint8_t offset, std::uint8_t headerBase) {
    std::string stored;
    for (char ch : plain) {
        // Without this cast a signed char such as 0xE9 would be negative and would miss the
        // comparison with 0xC0 below.
        auto c = static_cast<std::uint8_t>(ch);
        if (c == '\n')
            c = 0;
        if (c >= 0xC0) {
            // An escaped byte takes two: 0xE9 becomes 0xC3 and 0xA9, which offset 1 stores as 0xC4
            // and 0xAA.
            stored += static_cast<char>(0xC3 + offset);
            c = static_cast<std::uint8_t>(c - 0x40);
        }
        stored += static_cast<char>(c + offset);
    }
    if (stored.size() >= 8) {
        // The shifted base is cut to eight bits: 0x63 gives 0x63, 0xC6, 0x8C, 0x18 and so on. The
        // condition is on the stored size, after escapes have added their bytes.
        for (int j = 0; j < 8; ++j)
            stored[j] = static_cast<char>(stored[j] + static_cast<std::uint8_t>(headerBase << j));
    }
    return stored;
}

// A text of many entries with accented letters, so escapes fall everywhere.
std::string GameText() {
    std::string text;
    // The fixed seed gives the same text on each run, so a failing block size can be reproduced.
    std::mt19937 random(7);
    for (int entry = 0; entry < 60; ++entry) {
        text.append("[").append(std::to_string(1000 + entry)).append("]");
        for (int i = 0; i < 5 + entry % 13; ++i) {
            const int pick = random() % 4;
            text += static_cast<char>(pick == 0 ? 0xC0 + random() % 64 : 'a' + random() % 26);
        }
        text += '\n';
    }
    return text;
}

// The first byte is '[' (0x5B) plus offset 1 plus header base 0x63, which makes 0xBF. From the
// ninth byte on only the offset is added, so 'f' (0x66) is 0x67.
TEST(FXTConv, workedExample_accentedLetter) {
    const std::string stored =
        Bytes({0xBF, 0xF8, 0xBD, 0x49, 0x62, 0xBE, 0x04, 0xE2, 0x67, 0xC4, 0xAA, 0x01});
    EXPECT_EQ(EncodeFXT("[1001]Caf\xE9\n"), stored);
    EXPECT_EQ(Decode(stored), "[1001]Caf\xE9\n");
}

// An entry end followed by '[' shows up as a byte followed by that byte plus 91. Here a space
// before '{' does so too: 0x21 and 0x7C differ by 91 just as 0x01 and 0x5C do, so the pair alone
// cannot tell offset 1 from 33.
TEST(FXTConv, workedExample_secondTestDecidesTheOffset) {
    const std::string stored =
        Bytes({0xBF, 0xF8, 0xBD, 0x49, 0x62, 0xBE, 0x09, 0xEA, 0x01, 0x5C, 0x32, 0x31, 0x31, 0x33,
               0x5E, 0x42, 0x21, 0x7C, 0x01, 0x5C, 0x32, 0x31, 0x31, 0x34, 0x5E, 0x56, 0x71, 0x01});
    const std::string text = "[1001]Hi\n[1002]A {\n[1003]Up\n";
    EXPECT_EQ(EncodeFXT(text), stored);
    EXPECT_EQ(Decode(stored), text);
}

TEST(FXTConv, workedExample_lineEndRunsCollapse) {
    EXPECT_EQ(EncodeFXT("[1001]Hi\r\n\r\n[1002]Go\n"),
              Bytes({0xBF, 0xF8, 0xBD, 0x49, 0x62, 0xBE, 0x09, 0xEA, 0x01, 0x5C, 0x32, 0x31, 0x31,
                     0x33, 0x5E, 0x48, 0x70, 0x01}));
    EXPECT_EQ(EncodeFXT("[1]\n\r\0\n"), EncodeFXT("[1]\n"));
    // The escape pair 0xC3, 0xBF plus offset 1; two stored bytes are too few for a header.
    EXPECT_EQ(EncodeFXT("\xFF"), Bytes({0xC4, 0xC0}));
}

TEST(FXTConv, workedExample_offsetFive) {
    // The first entry is exactly eight bytes long, so its end is the first byte past the header:
    // stored as 5 and followed by 0x60, which is 91 more.
    const std::string text = "[1001]Hi\n[1002]Go\n[1003]Up\n";
    EXPECT_EQ(Decode(Store(text, 5, 0x63)), text);
    EXPECT_EQ(Decode(Store(text, 5, 0x17)), text); // H comes from the first byte
}

TEST(FXTConv, gameOffset_givesTheSameTextForEveryBlockSize) {
    const std::string text = GameText();
    // With offset 0xE4 the escape byte wraps round to 0xA7, so the sums have to be taken modulo
    // 256.
    const std::string stored = Store(text, 0xE4, 0x63);
    for (std::size_t block = 9; block <= 64; ++block)
        ASSERT_EQ(Decode(stored, block), text) << "block size " << block;
    EXPECT_EQ(Decode(stored), text);
    // One byte cannot reveal the offset, so the right text comes out only if the decoder looks
    // beyond its first block.
    EXPECT_EQ(Decode(stored, 1), text); // every escape at a seam
}

TEST(FXTConv, everyByteValueRoundTrips) {
    std::string text = "[1]";
    for (int b = 1; b <= 0xFF; ++b) {
        // Both line end characters are stored as an entry end and would not come back as
        // themselves. The loop starts at 1 because zero is the entry end.
        if (b != '\n' && b != '\r')
            text += static_cast<char>(b);
    }
    text += '\n';
    for (std::size_t block : {std::size_t{3}, std::size_t{16}, kFxtBlockSize}) {
        EXPECT_EQ(Decode(EncodeFXT(text, block)), text) << "written in blocks of " << block;
        EXPECT_EQ(Decode(EncodeFXT(text, block), 5), text);
    }
}

TEST(FXTConv, writer_zeroRunsFoldAcrossSeams_andShortFilesGetNoHeader) {
    const std::string text = "[1]a\n\n\n\r\n[2]b\n";
    // The first block of five ends just after the first line break, so the run of line ends goes
    // on in the second and must still be stored as one entry end.
    EXPECT_EQ(EncodeFXT(text, 5), EncodeFXT(text));
    // Eight plain bytes, but the five line breaks fold into one and four bytes are stored, hence
    // no header.
    const std::string shortText = "[1]\n\n\n\n\n";
    const std::string stored = EncodeFXT(shortText);
    EXPECT_EQ(stored, Bytes({0x5C, 0x32, 0x5E, 0x01}));
    EXPECT_EQ(Decode(stored), "[1]\n");
    EXPECT_EQ(Decode(EncodeFXT("[1]ab\n", 2)), "[1]ab\n"); // 7 stored bytes in blocks
    // Eleven stored bytes in blocks of two spread the header over four blocks.
    EXPECT_EQ(Decode(EncodeFXT("[12]abcdef\n", 2)), "[12]abcdef\n");
}

struct DetectCase {
    const char* name;
    std::string data;
    int offset;
};

class DetectOffsetTest : public testing::TestWithParam<DetectCase> {};

TEST_P(DetectOffsetTest, findsTheEntryEnd) {
    // A new converter for each case, so no offset found earlier can remain in FOffset.
    FxtConversion converter;
    const std::string& data = GetParam().data;
    converter.DetectOffset(reinterpret_cast<const std::uint8_t*>(data.data()),
                           static_cast<int>(data.size()));
    EXPECT_EQ(converter.FOffset, GetParam().offset);
}

// The search starts at the ninth byte and needs a pair there; with no candidate left the offset is
// 1. In candidateRejectedLater the 9 is first followed by 100 but later by 3, which rules it out.
// In noneSurvivesTheSecondTest both 2 and 3 have a pair, and the later one is expected.
INSTANTIATE_TEST_SUITE_P(
    Blocks, DetectOffsetTest,
    testing::Values(
        DetectCase{"noCandidate", Bytes({0, 0, 0, 0, 0, 0, 0, 0, 7, 7, 7, 9}), 1},
        DetectCase{"oneCandidate", Bytes({0, 0, 0, 0, 0, 0, 0, 0, 9, 9 + 91, 3, 4}), 9},
        DetectCase{"headerBytesIgnored", Bytes({5, 96, 5, 96, 0, 0, 0, 0, 7, 7, 7}), 1},
        DetectCase{"tenBytesAreEnough", Bytes({0, 0, 0, 0, 0, 0, 0, 0, 9, 100}), 9},
        DetectCase{"shorterThanTen", Bytes({9, 100, 9, 100, 9, 100, 9, 100, 9}), 1},
        DetectCase{"candidateRejectedLater", Bytes({0, 0, 0, 0, 0, 0, 0, 0, 9, 100, 9, 3}), 1},
        DetectCase{"secondTestDecides", Store("[1001]Hi\n[1002]A {\n[1003]Up\n", 1, 0x63), 1},
        DetectCase{"noneSurvivesTheSecondTest",
                   Bytes({0, 0, 0, 0, 0, 0, 0, 0, 2, 93, 3, 94, 0, 0, 0, 0, 0, 0, 0}), 3}),
    [](const auto& info) { return info.param.name; });

TEST(FXTConv, emptyAndTinySources) {
    EXPECT_EQ(Decode(""), "");
    EXPECT_EQ(Decode(Bytes({0x5C, 0x32, 0x5E})), "[1]");       // shorter than 8: no header step
    EXPECT_EQ(Decode(Store("[12]ab\n", 1, 0x63)), "[12]ab\n"); // exactly 8 bytes
}

// The last entry has no entry end after it, and its text must neither be dropped nor gain a line
// break.
TEST(FXTConv, trailingBytesAreKept) {
    const std::string text = GameText();
    EXPECT_EQ(Decode(Store(text + "[9999]end", 0xE4, 0x63)), text + "[9999]end");
}

// What check --fxt takes for a game text: entries "[name]text", with the odd lines the game's own
// files hold: "[]", an end-of-file byte and "[]" at the end, a lone "[".
TEST(FXTConv, aTextThatIsNoGameTextIsToldApart) {
    std::string entries;
    // Twenty well-formed entries surround the odd lines in the longer samples, so those are a
    // small share of the text.
    for (int i = 1000; i < 1020; ++i)
        entries += "[" + std::to_string(i) + "]Text " + std::to_string(i) + "\n";
    for (const std::string& text :
         {Decode(Store(GameText(), 1, 0x63)), std::string("[1000]Hi\n\n[1001]there\n"),
          std::string("[1000]Hi\n[1001]the"), entries + "[]\x1a\n[]",
          entries + "[\r\n\r\n" + entries})
        EXPECT_EQ(GameTextFault(text), std::nullopt) << text;
    for (const std::string_view text :
         {"", "\n\n", "[1000]Hi\n1 BRIEF\n", "[12\n[13]x\n", "[1]\nTown\n100 1 1 1 1 0\n"})
        EXPECT_NE(GameTextFault(text), std::nullopt) << text;
    // Entries are counted from 1 and the first bad one is named: "Town" is the second, before the
    // line of numbers.
    EXPECT_EQ(GameTextFault("[1]\nTown\n100 1 1 1 1 0\n").value(),
              "no game text file: entry 2 is not [name]text (a text file cannot be decoded as "
              "game text)");
}
} // namespace
