/*
 * Parses numbers, picks words, changes case and writes UTF-8 for script text held as bytes. The
 * word and trimming functions return views into the caller's text, which must outlive them, while
 * UpperAscii makes a copy. ToInteger strips spaces, sign and prefix in that order and leaves the
 * digits to ReadDigits, which relies on HexDigit for either base.
 */
#include "text/ByteText.h"

#include <algorithm>

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    // Folding first lets one range test serve both cases: 'f' becomes 'F' and gives 5 + 10 = 15.
    const char upper = FoldAsciiCase(c);
    return (upper >= 'A' && upper <= 'F') ? upper - 'A' + 10 : -1;
}

namespace {
// Digits of the given base up to the end of the text; nullopt when there are none, a character
// is not a digit, or the value passes limit.
std::optional<std::uint64_t> ReadDigits(std::string_view digits, int base, std::uint64_t limit) {
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        const int digit = HexDigit(c);
        // The base test refuses A to F in a decimal number.
        if (digit < 0 || digit >= base)
            return std::nullopt;
        // Cannot overflow: value is at most limit before this step, and the largest limit passed,
        // FFFFFFFF, times 16 plus 15 fits easily in 64 bits.
        value = value * base + digit;
        if (value > limit)
            return std::nullopt;
    }
    return value;
}

// Length of the hexadecimal prefix at the start of text, 0 when there is none.
std::size_t HexPrefixLength(std::string_view text) {
    if (text.starts_with("0x") || text.starts_with("0X"))
        return 2;
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X'))
        return 1;
    // A leading 0 alone is no prefix, so "012" is read as decimal 12.
    return 0;
}
} // namespace

bool StartsWithAsciiNoCase(std::string_view text, std::string_view prefix) {
    // The size test must come first: std::equal reads as many characters of text as prefix has. An
    // empty prefix matches any text.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), EqualAsciiNoCase);
}

std::string UpperAscii(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), FoldAsciiCase);
    return upper;
}

std::string_view FirstWord(std::string_view text) {
    const std::size_t space = text.find(' ');
    return space == std::string_view::npos ? std::string_view() : text.substr(0, space);
}

std::string_view SecondWord(std::string_view text) {
    const std::size_t first = text.find(' ');
    if (first == std::string_view::npos)
        return {};
    const std::size_t second = text.find(' ', first + 1);
    // In "a b c" the spaces are at 1 and 3, giving "b". In "a b " the second space is the last
    // character, so the result is empty. Two spaces in a row also give an empty word.
    if (second == std::string_view::npos || second + 1 == text.size())
        return {};
    return text.substr(first + 1, second - first - 1);
}

std::string_view LastWord(std::string_view text) {
    const std::size_t space = text.rfind(' ');
    // A text that ends with a space gives an empty word.
    return space == std::string_view::npos ? text : text.substr(space + 1);
}

std::optional<std::int32_t> ToInteger(std::string_view text) {
    while (text.starts_with(' '))
        text.remove_prefix(1);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);

    // The sign is already gone, so "-$10" is read as -16. A sign or prefix with no digits after it
    // fails in ReadDigits.
    if (const std::size_t prefix = HexPrefixLength(text); prefix > 0) {
        const auto value = ReadDigits(text.substr(prefix), 16, 0xFFFFFFFFu);
        if (!value)
            return std::nullopt;
        // Negating the unsigned pattern wraps instead of overflowing: "$FFFFFFFF" gives -1, "-$1"
        // also gives -1, and "-$FFFFFFFF" gives 1.
        const auto pattern = static_cast<std::uint32_t>(*value);
        return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
    }
    // The negative side reaches one further, so "-2147483648" is accepted and "2147483648" is not.
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    const auto value = ReadDigits(text, 10, limit);
    if (!value)
        return std::nullopt;
    // Negated in 64 bits, because 2147483648 does not fit in 32 signed bits before its sign is
    // applied.
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(*value)
                                              : static_cast<std::int64_t>(*value));
}

void AppendUtf8(std::string& text, char32_t character) {
    if (character < 0x80) {
        text.push_back(static_cast<char>(character));
        return;
    }
    // Only the lead byte depends on the length; the longer forms then share the code for their
    // trailing bytes, six bits each. 0x20AC takes three: E2, 82, AC.
    if (character < 0x800) {
        text.push_back(static_cast<char>(0xC0 | (character >> 6)));
    } else {
        if (character < 0x10000) {
            text.push_back(static_cast<char>(0xE0 | (character >> 12)));
        } else {
            text.push_back(static_cast<char>(0xF0 | (character >> 18)));
            text.push_back(static_cast<char>(0x80 | ((character >> 12) & 0x3F)));
        }
        text.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
    }
    text.push_back(static_cast<char>(0x80 | (character & 0x3F)));
}

std::string_view TrimmedBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    // Some character is not a blank, so the search from the end finds one too.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}
