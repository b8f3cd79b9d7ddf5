#include "analysis/LineModel.h"

#include "document/CommentSplit.h"
#include "text/ByteText.h"

#include <algorithm>

namespace {
std::size_t FindNoCase(std::string_view text, std::string_view pattern, std::size_t from) {
    const auto hit = std::search(text.begin() + from, text.end(), pattern.begin(), pattern.end(),
                                 EqualAsciiNoCase);
    return hit == text.end() ? std::string_view::npos : hit - text.begin();
}
} // namespace

// The debug map and the section summary read lines by these older, more tolerant rules, and
// their pictures and counts have always followed them: a line that merely starts with "-1"
// ("-10 ...") ends a list, and a number may be written in hexadecimal ("$10"). The script model
// (script/, which the checker and the jumps between lines read) takes a list's end only from a
// first field of exactly "-1" and decimal numbers only, as the game does. The two are kept
// apart on purpose, and LineModelTest pins the difference: mending one to match the other would
// change what authors see.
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
