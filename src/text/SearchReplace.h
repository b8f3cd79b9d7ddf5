#pragma once

#include "text/TextMatch.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The editor's search, as the find and replace commands run it: from the caret, through the
// lines in order (backwards: towards the start), no wrap-around.
struct SearchOptions {
    bool matchCase = false;
    bool wholeWord = false; // no letter or digit just before or after the match
    bool backwards = false;
};

struct TextPosition {
    std::size_t line = 0;
    std::size_t column = 0;
};

// The first match that lies wholly between the caret and the end of the text (backwards:
// between the start of the text and the caret), taking the lines from the caret's line on and,
// within a line, the matches from left to right (backwards: right to left). Letters compare as
// the editor shows them (Latin-1) unless matchCase. An empty text finds nothing.
std::optional<TextMatch> FindFromCaret(const std::vector<std::string_view>& lines,
                                       std::string_view text, TextPosition caret,
                                       const SearchOptions& options);

// Every match of the same search range, in the order the search meets them; matches do not
// overlap.
std::vector<TextMatch> FindAllFromCaret(const std::vector<std::string_view>& lines,
                                        std::string_view text, TextPosition caret,
                                        const SearchOptions& options);

// Replace All's new text for the span of text from the first match to the end of the last:
// every match replaced, what lies between them kept. starts: the matches' offsets in text, in
// ascending order, each match length bytes long and none overlapping.
std::string ReplacedSpan(std::string_view text, const std::vector<std::size_t>& starts,
                         std::size_t length, std::string_view replacement);

// The plain text search of the go-to step and the jumps: the first match from the first line
// on, letters compared without regard to case.
inline std::optional<TextMatch> FindFirstNoCase(const std::vector<std::string_view>& lines,
                                                std::string_view text) {
    return FindFromCaret(lines, text, {}, {});
}
