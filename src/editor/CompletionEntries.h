#pragma once

#include "script/CommandWords.h"

#include <cstddef>
#include <string_view>
#include <vector>

// Positions in the full list of the entries that begin with prefix, letters a to z compared
// without regard to case, in list order. The empty prefix keeps every entry.
std::vector<std::size_t> FilterCompletionEntries(std::string_view prefix);

// The prefix that Ctrl+Space completes: the characters just before the caret, back to a
// space or control character, one of "()[].", or the start of the line.
std::string_view CompletionPrefix(std::string_view lineBeforeCaret);
