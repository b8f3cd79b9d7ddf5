/*
 * Tests game text as a list of entries: reading and writing files, splitting an entry into its
 * parts, searching, editing, and describing a number in several languages. The stored samples are
 * built here byte by byte, so reading is checked against something other than the writer under
 * test. Other tests take script lines and find the fields that hold text numbers, by command
 * template or by a list of command words. Edits and searches work on the same entry order the file
 * is written in, so many results are positions in that list.
 */
#include "fxt/GameTextFile.h"

#include "fxt/FXTConv.h"
#include "fxt/GameTextEdits.h"
#include "fxt/GameTextEntries.h"
#include "fxt/GameTextSet.h"
#include "fxt/TextNumbers.h"

#include <gtest/gtest.h>

namespace {
// Entries stored as a game text file is, byte by byte: a zero between entries, plain bytes from
// escapedFrom up as escape pairs, the offset on every byte and the header on the first eight.
std::string StoreEntries(const std::vector<std::string>& entries, std::uint8_t offset,
                         std::uint8_t headerBase, std::uint8_t escapedFrom) {
    std::string stored;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        // Zeros stand only between entries, so a final entry end has to be given as an empty last
        // entry. Zero plus the offset is the offset itself.
        if (k > 0)
            stored += static_cast<char>(offset);
        for (const char ch : entries[k]) {
            auto c = static_cast<std::uint8_t>(ch);
            // The limit tells the two kinds of file apart: from 0xC3 up, 0xC2 stays a single byte,
            // while from 0xC0 up it would become 0xC3, 0x82. The escape byte 0xC3 is itself
            // escaped with both limits.
            if (c >= escapedFrom) {
                stored += static_cast<char>(0xC3 + offset);
                c = static_cast<std::uint8_t>(c - 0x40);
            }
            stored += static_cast<char>(c + offset);
        }
    }
    if (stored.size() >= 8) {
        // Same header rule as the codec's: the base shifted left by the position and cut to eight
        // bits.
        for (int j = 0; j < 8; ++j)
            stored[j] = static_cast<char>(stored[j] + static_cast<std::uint8_t>(headerBase << j));
    }
    return stored;
}

// Runs the stream decoder, whose result the entry reader is compared with.
std::string Decoded(const std::string& stored) {
    MemoryStream source(stored);
    return DecodeFXTStream(source);
}

// A file shaped as the game's own: numbered entries with accents (0xE9 escaped, 0xC2 not), one
// entry with line breaks before its name, named entries, and the closing "[]" entries with the
// end-of-file byte between them and no entry end after the last.
const std::vector<std::string> kGameLikeEntries = {"[1001]Answer the phones.",
                                                   "[1002]Caf\xE9 ma s\xC2\x9Cur",
                                                   "[1003]GOURANGA!",
                                                   "[\r\n\r\n[4000]GENIAL!",
                                                   "[cd-message]Network Only",
                                                   "[]\x1A",
                                                   "[]"};
} // namespace

TEST(GameTextFileTest, FilesOfBothVariantsComeBackByteForByte) {
    const std::string game = StoreEntries(kGameLikeEntries, 0xE4, 0x67, 0xC3);
    const std::string codec = EncodeFXT("[1001]Hi\n[1002]\xC1\xE9t\xE9\n[1003]Up\n");
    for (const std::string& stored : {game, codec}) {
        const GameTextFile file = GameTextFile::Read(stored);
        EXPECT_EQ(file.write(), stored);
        // From its decoded text, made like itself, too.
        EXPECT_EQ(GameTextFile::FromText(Decoded(stored), file.variant, &file).write(), stored);
    }
    const GameTextFile read = GameTextFile::Read(game);
    EXPECT_EQ(read.variant, kGameFxt);
    EXPECT_EQ(read.entries, kGameLikeEntries);
    // The variant is not stored anywhere by name; it has to be told from the bytes, here from an
    // escape pair for a byte below 0xC3.
    EXPECT_EQ(GameTextFile::Read(codec).variant, kCodecFxt) << "0xC1 was escaped";
}

// Entries are what stands between entry ends, so a text that closes with a line break has an empty
// last entry, and an empty text has one empty entry. A run of line breaks makes a single cut. The
// length 9 keeps the zero inside the literal, which would otherwise end the string there.
TEST(GameTextFileTest, TextIsCutIntoEntriesAsTheCodecWritesIt) {
    const struct {
        std::string text;
        std::vector<std::string> entries;
    } cases[] = {
        {"", {""}},
        {"[1]a", {"[1]a"}},
        {"[1]a\r\n\r\n[2]b\n", {"[1]a", "[2]b", ""}},
        {"\n\n[1]a", {"", "[1]a"}},
        {std::string("[1]a\0[2]b", 9), {"[1]a", "[2]b"}},
    };
    for (const auto& c : cases) {
        const GameTextFile file = GameTextFile::FromText(c.text, kCodecFxt);
        EXPECT_EQ(file.entries, c.entries) << c.text;
        // Joining the entries again must give the very bytes the codec writes, including the empty
        // entries at either end.
        EXPECT_EQ(file.write(), EncodeFXT(c.text)) << c.text;
    }
    // Without the file it came from, the line breaks within an entry end it.
    EXPECT_EQ(GameTextFile::FromText("[\r\n[4000]x", kGameFxt).entries,
              (std::vector<std::string>{"[", "[4000]x"}));
}

TEST(GameTextFileTest, ShortFilesAndAFinalEscapeAreReadAsTheDecoderReadsThem) {
    // Under eight bytes there is no header, written or read.
    const std::string tiny = GameTextFile{kCodecFxt, {"[1]a"}}.write();
    // Only offset 1 is added: '[' (0x5B) is 0x5C and 'a' (0x61) is 0x62.
    EXPECT_EQ(tiny, std::string("\x5C\x32\x5E\x62"));
    EXPECT_EQ(GameTextFile::Read(tiny).entries, std::vector<std::string>{"[1]a"});
    std::string cut = StoreEntries({"[1001]Caf\xE9"}, 1, 0x63, 0xC0);
    // What remains ends in 0xC4, an escape with nothing to apply to; both readers drop it and keep
    // the text before it.
    cut.pop_back(); // the escaped byte lost: the escape ends the file
    EXPECT_EQ(GameTextFile::Read(cut).entries, std::vector<std::string>{"[1001]Caf"});
    EXPECT_EQ(Decoded(cut), "[1001]Caf");
}

// The name lies between the first ']' and the last '[' before it. That is why the second case
// skips its opening bracket and puts it in the part before the name, and why "]x[" has no name at
// all. Brackets after the name belong to the text.
TEST(GameTextFileTest, EntryPartsFindTheNameBeforeTheFirstClosingBracket) {
    const struct {
        std::string entry;
        bool named;
        std::string before, name, text;
    } cases[] = {
        {"[1001]Hi [there]", true, "", "1001", "Hi [there]"},
        {"[\r\n\r\n[4000]GENIAL!", true, "[\r\n\r\n", "4000", "GENIAL!"},
        {"[]\x1A", true, "", "", "\x1A"},
        {"no name", false, "", "", ""},
        {"]x[", false, "", "", ""},
    };
    for (const auto& c : cases) {
        const std::optional<EntryParts> parts = EntryPartsOf(c.entry);
        // An assertion, so that a wrong result ends the test before the parts are compared.
        ASSERT_EQ(parts.has_value(), c.named) << c.entry;
        if (parts) {
            EXPECT_EQ(parts->before, c.before);
            EXPECT_EQ(parts->name, c.name);
            EXPECT_EQ(parts->text, c.text);
        }
    }
}

TEST(GameTextEntriesTest, NamesAreFoundWithoutCaseAndTheFirstOfANameIsShown) {
    GameTextFile file{kGameFxt, kGameLikeEntries};
    // Becomes entry 7, a second 1001: textOf() must still give entry 0, while the filters below
    // show both.
    file.entries.push_back("[1001]a later one");
    const GameTextEntries entries(file);
    EXPECT_EQ(entries.textOf("1001"), "Answer the phones.");
    EXPECT_EQ(entries.textOf("CD-MESSAGE"), "Network Only");
    EXPECT_EQ(entries.textOf("4000"), "GENIAL!");
    // A name has to match in full: 100 is only the start of 1001.
    EXPECT_FALSE(entries.textOf("100"));
    // The two "[]" entries have an empty name, yet an empty name finds nothing.
    EXPECT_FALSE(entries.find(""));

    // A filter is split into words, and an entry must hold all of them, in its name or text and in
    // any order: "gouranga 1003" takes one from each. The piece 100 fits 1001, 1002 and 1003 but
    // not 4000.
    const struct {
        std::string filter;
        std::vector<std::size_t> kept;
    } filters[] = {
        {"", {0, 1, 2, 3, 4, 7}}, // the "[]" entries are no entries to show
        {"100", {0, 1, 2, 7}},    {"phones answer", {0}},
        {"  caf\xC9  ", {1}}, // accented letters without case too
        {"gouranga 1003", {2}},   {"nothing", {}},
    };
    for (const auto& f : filters)
        EXPECT_EQ(entries.matching(f.filter), f.kept) << f.filter;
}

// A field counts if the command's template marks it or if the command is in the list. FRENZY_BRIEF
// is missing from this list and is known by its template; BRIEF needs the list and yields nothing
// without it. The 7 in the brace comment is not a field.
TEST(TextNumbersTest, TemplatesAndTheCommandListNameTheTextNumberFields) {
    const std::string list = "BRIEF\nKF_BRIEF_GENERAL\nMOBILE_BRIEF";
    const struct {
        std::string line;
        std::string commands;
        std::vector<std::string> numbers;
    } cases[] = {
        {"523 BRIEF 252 494 90 7485", list, {"7485"}},
        {"11 MOBILE_BRIEF 0 0 0 0 1001", list, {"1001"}}, // template and list name it once
        {"11 MOBILE_BRIEF 0 0 0 0 1001", "", {"1001"}},   // the template alone
        {"12 FRENZY_BRIEF 0 0 0 0 1001 {old 7}", list, {"1001"}},
        {"523 BRIEF 252 494 90 7485", "", {}},
        {"100 BRIEF", list, {}},
        {"10 (1,2,3) CAR 5 0", list, {}},
        {"[1]", list, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> numbers;
        for (const Field& field : TextNumberFields(c.line, c.commands))
            numbers.emplace_back(field.text);
        EXPECT_EQ(numbers, c.numbers) << c.line << " / " << c.commands;
    }
    // Position 25 is just past the last digit and still belongs to the field, which starts at 21;
    // position 12 is within 252, a field that is no text number.
    const std::optional<Field> at = TextNumberFieldAt("523 BRIEF 252 494 90 7485", 25, list);
    ASSERT_TRUE(at);
    EXPECT_EQ(at->begin, 21U);
    EXPECT_FALSE(TextNumberFieldAt("523 BRIEF 252 494 90 7485", 12, list));
}

// For MOBILE_BRIEF the text number is the fifth value, so four values and a space make the next
// field one and three do not. A field not yet begun counts like one half typed.
TEST(TextNumbersTest, TheFieldBeingTypedIsATextNumberWhereOneMayStand) {
    const std::string list = "BRIEF";
    const struct {
        std::string beforeCaret;
        bool textNumber;
    } cases[] = {
        {"523 BRIEF 252 494 90 ", true}, // past the template's line fields
        {"523 BRIEF 252 494 90 74", true},
        {"523 BRIEF ", false},     // [target], an object line
        {"523 BRIEF 252 ", false}, // [succ]
        {"523 BRIEF", false},      // still the word
        {"11 MOBILE_BRIEF 0 0 0 0 ", true},
        {"11 MOBILE_BRIEF 0 0 0 ", false},
        {"11 CHECK_CAR 1 2 3 ", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TypingTextNumber(c.beforeCaret, c.beforeCaret.size(), list), c.textNumber)
            << c.beforeCaret;
}

TEST(TextNumbersTest, UsesAreTheFieldsThatNameTheEntry) {
    const std::vector<std::string_view> lines = {
        "[1]", "523 BRIEF 252 494 90 7485", "524 BRIEF 0 0 0 0 74850",
        "525 MOBILE_BRIEF 0 0 0 0 7485 // again", "526 CHECK_CAR 7485 0 0 0 0"};
    // Lines are counted from 0 with the section header included. 74850 only begins with the
    // number, and CHECK_CAR has the same digits in a field that is no text number, so neither is a
    // use.
    const std::vector<TextNumberUse> uses = TextNumberUses(lines, "7485", "BRIEF");
    ASSERT_EQ(uses.size(), 2U);
    EXPECT_EQ(uses[0].line, 1U);
    EXPECT_EQ(uses[1].line, 3U);
    // Columns count from the start of the line: 4 for "525 ", 13 for the command and its space, 8
    // for the four zeros.
    EXPECT_EQ(uses[1].field.begin, 25U);
}

TEST(GameTextEditsTest, EditsKeepEveryOtherByteAndTheNumbersInOrder) {
    GameTextFile file{kGameFxt, kGameLikeEntries};
    EXPECT_TRUE(SetEntryText(file, "4000", "SUPER!"));
    // Only the part after the name is replaced; the line breaks before the name remain.
    EXPECT_EQ(file.entries[3], "[\r\n\r\n[4000]SUPER!");
    EXPECT_FALSE(SetEntryText(file, "4001", "x"));
    // Goes between 1003 and 4000. The positions that follow count the entries inserted before
    // them: after 999 is put first, 4000 is at 5 and 7485 lands at 6.
    EXPECT_EQ(InsertEntry(file, "1500", "new"), 3U);
    EXPECT_EQ(InsertEntry(file, "999", "first"), 0U);
    EXPECT_EQ(InsertEntry(file, "7485", "Get to the phone"), 6U) << "before the named entries";
    // A name that is no number goes right after the numbered entries, ahead of cd-message, so the
    // closing "[]" stays last.
    EXPECT_EQ(InsertEntry(file, "note", "x"), 7U);
    EXPECT_EQ(file.entries.back(), "[]");
    EXPECT_TRUE(RemoveEntry(file, "1500"));
    // With 1500 gone, 4000 moves from 5 to 4, its text still the edited one.
    EXPECT_EQ(file.entries[4], "[\r\n\r\n[4000]SUPER!");
    EXPECT_FALSE(RemoveEntry(file, "1"));
    EXPECT_EQ(GameTextFile::Read(file.write()).entries, file.entries);
}

TEST(GameTextEditsTest, ANewEntryTakesTheFirstFreeNumberAfterTheSections) {
    const GameTextFile file{kGameFxt, {"[1001]a", "[1002]b", "[1004]c"}};
    const GameTextEntries entries(file);
    // The search begins above the number given and passes 1001 and 1002, which are taken; the gap
    // at 1003 is used before anything past 1004.
    EXPECT_EQ(NextFreeTextNumber(entries, 1000), 1003);
    EXPECT_EQ(NextFreeTextNumber(entries, 1004), 1005);
    const std::vector<std::string_view> section = {"[1]", "10 BRIEF 0 0 0 0 1002",
                                                   "11 MOBILE_BRIEF 0 0 0 0 1004 {was 9000}",
                                                   "12 CHECK_CAR 9999 0 0 0 0"};
    // Neither 9000 in a comment nor 9999 in a command without a text number may raise the result.
    // With no text number in the section it is 0.
    EXPECT_EQ(HighestTextNumber(section, "BRIEF"), 1004);
    EXPECT_EQ(HighestTextNumber({"[1]"}, "BRIEF"), 0);
}

// The first language added is the one shown until show() picks another, and show() ignores case.
// The shown text follows the number itself, the others follow their language's name, and a
// language without the entry says so with its file's name.
TEST(GameTextSetTest, ANumberIsDescribedInTheShownLanguageFirstThenTheOthers) {
    GameTextSet set;
    set.add({"English", "/game/ENGLISH.FXT", {kGameFxt, {"[7485]Get to the\nphone", "[1]x"}}});
    set.add({"French", "/game/FRENCH.FXT", {kGameFxt, {"[7485]Va au t\xe9l\xe9phone"}}});
    EXPECT_EQ(set.describe("7485"),
              "7485: \"Get to the phone\"\nFrench: \"Va au t\xe9l\xe9phone\"");
    EXPECT_EQ(set.describe("1"), "1: \"x\"\nFrench: no entry in FRENCH.FXT");
    set.show("FRENCH");
    EXPECT_EQ(set.shownText("7485"), "Va au t\xe9l\xe9phone");
    EXPECT_EQ(set.describe("2"), "2: no entry in FRENCH.FXT\nEnglish: no entry in ENGLISH.FXT");
    EXPECT_EQ(GameTextSet().describe("7485"), "");
    // Control characters turn into one space each, so a carriage return and line feed leave two.
    EXPECT_EQ(OneLineText("ab\r\ncd\x1a", 80), "ab  cd ");
    // The limit counts the characters kept; the three dots come on top of it.
    EXPECT_EQ(OneLineText("abcdef", 4), "abcd...");
}
