/*
 * Pins down the byte-string helpers that parse and compare script text: case folding under ASCII
 * and Latin-1 rules, splitting at spaces, and reading 32-bit integers. Bytes above 0x7F are
 * written as hex escapes, so the results do not depend on the encoding of the source. The integer
 * cases form a table run through one parameterised test, where nullopt marks text that must be
 * refused.
 */
#include "text/ByteText.h"

#include <gtest/gtest.h>

namespace {
TEST(ByteText, asciiFoldingTouchesOnlyAToZ) {
    EXPECT_TRUE(EqualAsciiNoCase('a', 'A'));
    EXPECT_TRUE(EqualAsciiNoCase('z', 'Z'));
    EXPECT_FALSE(EqualAsciiNoCase('\xe9', '\xc9')); // e acute, E acute
    EXPECT_FALSE(EqualAsciiNoCase('[', '{'));
    EXPECT_TRUE(StartsWithAsciiNoCase("KILL_CHAR", "kill_"));
    EXPECT_FALSE(StartsWithAsciiNoCase("KILL", "kill_"));
    EXPECT_EQ(UpperAscii("car_\xe9"), "CAR_\xe9");
}

// The signs 0xD7 and 0xF7 differ by 0x20 just as the letter pairs around them do, so a fold that
// only sets that bit would wrongly join them.
TEST(ByteText, latin1FoldingTakesTheAccentedCapitalsToo) {
    EXPECT_TRUE(EqualLatin1NoCase('a', 'A'));
    EXPECT_TRUE(EqualLatin1NoCase('\xe9', '\xc9'));
    EXPECT_FALSE(EqualLatin1NoCase('\xd7', '\xf7')); // multiplication and division signs
    EXPECT_FALSE(EqualLatin1NoCase('@', '`'));
    EXPECT_EQ(FoldLatin1Case(0xDE), 0xFE);
    EXPECT_EQ(FoldLatin1Case(0xDF), 0xDF);
}

// The first word needs a space after it, and the second needs more text after its closing space.
// Two spaces in a row enclose an empty word.
TEST(ByteText, firstAndSecondWordsEndAtSpaces) {
    EXPECT_EQ(FirstWord("100 BRIEF 0"), "100");
    EXPECT_EQ(FirstWord("nospace"), "");
    EXPECT_EQ(SecondWord("100 BRIEF 0"), "BRIEF");
    EXPECT_EQ(SecondWord("100 BRIEF"), "");
    EXPECT_EQ(SecondWord("100 BRIEF "), "");
    EXPECT_EQ(SecondWord("100  0"), "");
}

TEST(ByteText, lastWordIsTheTextAfterTheLastSpace) {
    EXPECT_EQ(LastWord("3 (1,1,1) TRIGGER 100 2"), "2");
    EXPECT_EQ(LastWord("word"), "word");
    EXPECT_EQ(LastWord("ends "), "");
    EXPECT_EQ(LastWord(""), "");
}

struct IntegerCase {
    const char* text;
    std::optional<std::int32_t> value;
};

class ToIntegerTest : public testing::TestWithParam<IntegerCase> {};

TEST_P(ToIntegerTest, readsDecimalAndHexadecimal) {
    EXPECT_EQ(ToInteger(GetParam().text), GetParam().value) << GetParam().text;
}

// Hexadecimal covers the full 32 bits and wraps to negative, so $FFFFFFFF is -1, while decimal
// 2147483648 is refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, ToIntegerTest,
    testing::Values(IntegerCase{" 7", 7}, IntegerCase{"-7", -7}, IntegerCase{"+7", 7},
                    IntegerCase{"$1F", 31}, IntegerCase{"0x1f", 31}, IntegerCase{"X10", 16},
                    IntegerCase{"$FFFFFFFF", -1}, IntegerCase{"2147483647", 2147483647},
                    IntegerCase{"-2147483648", INT32_MIN}, IntegerCase{"007", 7},
                    IntegerCase{"7 ", std::nullopt}, IntegerCase{"", std::nullopt},
                    IntegerCase{"-", std::nullopt}, IntegerCase{"1e3", std::nullopt},
                    IntegerCase{"2147483648", std::nullopt},
                    IntegerCase{"-2147483649", std::nullopt},
                    IntegerCase{"$100000000", std::nullopt}, IntegerCase{"$", std::nullopt},
                    IntegerCase{"99999999999999999999999", std::nullopt},
                    IntegerCase{"1 2", std::nullopt}, IntegerCase{"\t1", std::nullopt}));
} // namespace
