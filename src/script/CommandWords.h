#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

// The mission script's command set: one entry per command word with its fields ("(X,Y,Z) " in
// front of the words placed on the map), in the order of the command words. The completion list
// offers the entries as they stand; the checker's templates are read from them.
inline constexpr std::size_t kCommandEntryCount = 225;

// What stands before the word of an entry placed on the map.
inline constexpr std::string_view kPositionedPrefix = "(X,Y,Z) ";

const std::array<std::string_view, kCommandEntryCount>& CommandEntries();

// The command word of an entry: the first word after the optional "(X,Y,Z) ".
std::string_view CommandWordOf(std::string_view entry);

// The distinct command words of the entries, in byte order (the keyword list).
std::vector<std::string_view> CommandWords();
