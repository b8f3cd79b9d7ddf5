#include "analysis/LineModel.h"

#include "script/LineFields.h"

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

// The position is read as the checker reads it, so that a line the map leaves out is one the
// checker reports.
std::optional<Coordinates> ParseCoordinates(std::string_view line) {
    const std::size_t open = line.find('(');
    const std::size_t close = line.find(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return std::nullopt;
    const std::optional<Triple> triple = ParseTriple(line.substr(open, close - open + 1));
    if (!triple)
        return std::nullopt;
    return Coordinates{static_cast<std::int32_t>(triple->x), static_cast<std::int32_t>(triple->y),
                       static_cast<std::int32_t>(triple->z)};
}
