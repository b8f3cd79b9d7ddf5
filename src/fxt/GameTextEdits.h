#pragma once

#include "fxt/GameTextEntries.h"
#include "fxt/GameTextFile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Changes to a game text file's entries that keep every other byte as it stands.

// Gives the first entry of that name this text, keeping its name's bytes and what stands before
// it; false when the file has no such entry.
bool SetEntryText(GameTextFile& file, std::string_view name, std::string_view text);

// Adds the entry "[name]text" where the numbered entries keep their order: after the last entry
// whose name is a lower number (a name that is no number: after the last numbered entry), or
// first when there is none; its index.
std::size_t InsertEntry(GameTextFile& file, std::string_view name, std::string_view text);

// Removes the first entry of that name; false when there is none.
bool RemoveEntry(GameTextFile& file, std::string_view name);

// The number a new entry gets: the first one after `after` that no entry of the file is named,
// and `after` is the highest text number the script's section names (0 when it names none).
std::int64_t NextFreeTextNumber(const GameTextEntries& entries, std::int64_t after);

// The highest text number that the lines name (their text number fields), 0 when none does.
std::int64_t HighestTextNumber(const std::vector<std::string_view>& lines,
                               std::string_view commandWords);
