#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Helpers for 8-bit script text (one byte a character) that every subsystem shares.

// Letter case as the script's own rules compare it (the completion filter, the keyword list): a
// to z folded to A to Z, every other byte, accented letters included, as it is.
constexpr char FoldAsciiCase(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

inline bool EqualAsciiNoCase(char a, char b) {
    return FoldAsciiCase(a) == FoldAsciiCase(b);
}

bool StartsWithAsciiNoCase(std::string_view text, std::string_view prefix);

std::string UpperAscii(std::string_view text);

// The text without the spaces and tabs at its ends.
std::string_view TrimmedBlanks(std::string_view text);

// The character's UTF-8 bytes added at the end of the text.
void AppendUtf8(std::string& text, char32_t character);

// Letter case as the editor's search compares it: Latin-1 lower case (A to Z and the accented
// capitals 0xC0 to 0xDE but the multiplication sign), every other byte as it is.
inline constexpr std::array<unsigned char, 256> kLatin1FoldTable = [] {
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 256; ++c) {
        const bool capital = (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
        table[c] = static_cast<unsigned char>(capital ? c + 32 : c);
    }
    return table;
}();

inline unsigned char FoldLatin1Case(unsigned char c) {
    return kLatin1FoldTable[c];
}

inline bool EqualLatin1NoCase(char a, char b) {
    return FoldLatin1Case(static_cast<unsigned char>(a)) ==
           FoldLatin1Case(static_cast<unsigned char>(b));
}

// A quick hash of a short word that is not empty, from its length and the bytes at both ends
// and in its middle, which tell command words and text numbers well apart.
inline std::size_t ShortWordHash(std::string_view word) {
    const auto at = [&word](std::size_t i) {
        return static_cast<std::size_t>(static_cast<unsigned char>(word[i]));
    };
    const std::size_t n = word.size();
    return (n * 131) ^ (at(0) * 31) ^ (at(n / 2) * 7) ^ (at(n - 1) * 257) ^
           (n > 1 ? at(n - 2) * 17 : 0);
}

// The value of a hexadecimal digit, either case; -1 for another character.
int HexDigit(char c);

// The characters before the first space; empty when the text holds no space.
std::string_view FirstWord(std::string_view text);

// The characters between the first and the second space; empty when the text holds fewer than
// two spaces or when its second space is its last character.
std::string_view SecondWord(std::string_view text);

// The characters after the last space; the whole text when it holds none.
std::string_view LastWord(std::string_view text);

// Decimal, or hexadecimal after "$", "x", "X", "0x" or "0X" (up to FFFFFFFF, taken as the
// 32-bit pattern), after leading spaces and an optional sign. Nothing may follow the digits.
std::optional<std::int32_t> ToInteger(std::string_view text);
