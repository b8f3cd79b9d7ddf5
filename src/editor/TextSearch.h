#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TextMatch {
    std::size_t line = 0;   // from 0
    std::size_t column = 0; // byte offset in the line
    std::size_t length = 0;
    bool operator==(const TextMatch&) const = default;
};

// The first place, from the first line on, where text occurs inside a line, letters compared
// without regard to case (FoldCase). An empty text finds nothing.
std::optional<TextMatch> FindFirstNoCase(const std::vector<std::string>& lines,
                                         std::string_view text);
