#pragma once

#include <cstddef>

// A place found in a text of lines.
struct TextMatch {
    std::size_t line = 0;   // from 0
    std::size_t column = 0; // byte offset in the line
    std::size_t length = 0;
    bool operator==(const TextMatch&) const = default;
};
