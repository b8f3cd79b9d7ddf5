#include "analysis/LineModel.h"

#include "document/CommentSplit.h"

#include <algorithm>
#include <cstdint>

namespace {
char FoldAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::size_t FindNoCase(std::string_view text, std::string_view pattern, std::size_t from) {
    const auto equal = [](char a, char b) {
        return FoldAscii(a) == FoldAscii(b);
    };
    const auto hit =
        std::search(text.begin() + from, text.end(), pattern.begin(), pattern.end(), equal);
    return hit == text.end() ? std::string_view::npos : hit - text.begin();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    const char upper = FoldAscii(c);
    return (upper >= 'A' && upper <= 'F') ? upper - 'A' + 10 : -1;
}

// Digits of the given base up to the end of the text; nullopt when there are none, a character
// is not a digit, or the value passes limit.
std::optional<std::uint64_t> ReadDigits(std::string_view digits, int base, std::uint64_t limit) {
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        const int digit = HexDigit(c);
        if (digit < 0 || digit >= base)
            return std::nullopt;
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
    return 0;
}
} // namespace

bool IsEndMarker(std::string_view line) {
    return line.starts_with("-1");
}

// Two passes that each replace every pair of spaces by one turn a run of n spaces into
// ceil(n / 4) spaces; done here in one pass over the line.
std::string NormaliseLine(std::string_view line) {
    std::string_view text = CommentFreeText(line);
    while (text.ends_with(' '))
        text.remove_suffix(1);
    std::string normalised;
    normalised.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != ' ') {
            normalised += text[i++];
            continue;
        }
        std::size_t run = 0;
        while (i < text.size() && text[i] == ' ') {
            ++run;
            ++i;
        }
        normalised.append((run + 3) / 4, ' ');
    }
    return normalised;
}

std::string ReplaceAllNoCase(std::string_view text, std::string_view pattern,
                             std::string_view replacement) {
    if (pattern.empty())
        return std::string(text);
    std::string result;
    result.reserve(text.size());
    std::size_t done = 0;
    for (std::size_t hit; (hit = FindNoCase(text, pattern, done)) != std::string_view::npos;
         done = hit + pattern.size()) {
        result.append(text.substr(done, hit - done));
        result.append(replacement);
    }
    result.append(text.substr(done));
    return result;
}

int FindOffset(std::string_view text, std::string_view word) {
    if (word.empty())
        return -1;
    const std::size_t offset = text.find(word);
    return offset == std::string_view::npos ? -1 : static_cast<int>(offset);
}

std::string_view LastWord(std::string_view text) {
    const std::size_t space = text.rfind(' ');
    return space == std::string_view::npos ? text : text.substr(space + 1);
}

std::optional<std::int32_t> ToInteger(std::string_view text) {
    while (text.starts_with(' '))
        text.remove_prefix(1);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);

    if (const std::size_t prefix = HexPrefixLength(text); prefix > 0) {
        const auto value = ReadDigits(text.substr(prefix), 16, 0xFFFFFFFFu);
        if (!value)
            return std::nullopt;
        const auto pattern = static_cast<std::uint32_t>(*value);
        return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
    }
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    const auto value = ReadDigits(text, 10, limit);
    if (!value)
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(*value)
                                              : static_cast<std::int64_t>(*value));
}

std::optional<Coordinates> ParseCoordinates(std::string_view line) {
    const int open = FindOffset(line, "(");
    const int close = FindOffset(line, ")");
    if (open < 0 || close < 0 || close < open)
        return std::nullopt;
    const std::string_view triple = line.substr(open, close - open + 1);

    const std::string_view inner = triple.substr(0, triple.size() - 1);
    const std::size_t zComma = inner.rfind(',');
    const std::string_view zText =
        zComma == std::string_view::npos ? inner : inner.substr(zComma + 1);
    const std::string_view beforeZ =
        zComma == std::string_view::npos ? inner : inner.substr(0, zComma);
    const std::size_t yComma = beforeZ.rfind(',');
    const std::string_view yText =
        yComma == std::string_view::npos ? beforeZ : beforeZ.substr(yComma + 1);
    const std::string_view xText =
        yComma == std::string_view::npos ? std::string_view{} : beforeZ.substr(1, yComma - 1);

    const auto x = ToInteger(xText);
    const auto y = ToInteger(yText);
    const auto z = ToInteger(zText);
    if (!x || !y || !z)
        return std::nullopt;
    return Coordinates{*x, *y, *z};
}
