#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The small string rules by which the analysis tools read mission script lines.

// True when the line's first two characters are "-1" (raw line, no trimming).
bool IsEndMarker(std::string_view line);

// The comment-free text with trailing spaces removed and every run of n spaces shortened to
// ceil(n / 4) spaces (two passes that each halve the runs).
std::string NormaliseLine(std::string_view line);

// Every occurrence of pattern replaced, letters a to z matched without regard to case; the
// replacement is never searched again. An empty pattern leaves the text unchanged.
std::string ReplaceAllNoCase(std::string_view text, std::string_view pattern,
                             std::string_view replacement);

// Offset of the first exact occurrence of word in text, or -1 (also for an empty word).
int FindOffset(std::string_view text, std::string_view word);

struct Coordinates {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    bool operator==(const Coordinates&) const = default;
};

// The triple "(x,y,z)" between the first "(" and the first ")" of a normalised line, read as
// ParseTriple reads a position.
std::optional<Coordinates> ParseCoordinates(std::string_view line);
