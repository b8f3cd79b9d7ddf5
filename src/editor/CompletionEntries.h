#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

// The mission script command set as the completion list offers it: one entry per command
// word with its parameters ("(X,Y,Z) " in front of the commands placed on the map), in the
// order of the command words.
inline constexpr std::size_t kCompletionEntryCount = 225;

const std::array<std::string_view, kCompletionEntryCount>& CompletionEntries();

// The command word of an entry: the first word after the optional "(X,Y,Z) ".
std::string_view CommandWordOf(std::string_view entry);

// The distinct command words of the entries, in byte order (the keyword list).
std::vector<std::string_view> CommandWords();

// Positions in the full list of the entries that begin with prefix, letters a to z compared
// without regard to case, in list order. The empty prefix keeps every entry.
std::vector<std::size_t> FilterCompletionEntries(std::string_view prefix);

// The prefix that Ctrl+Space completes: the characters just before the caret, back to a
// space or control character, one of "()[].", or the start of the line.
std::string_view CompletionPrefix(std::string_view lineBeforeCaret);
