#pragma once

#include "fxt/GameTextFile.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The named entries of a game text file, looked up by name (letters compared without regard to
// case, as the broken-reference scan compares them); the first entry of a name is the one shown.
// It keeps a view of the file, which must outlive it.
class GameTextEntries {
public:
    explicit GameTextEntries(const GameTextFile& file);

    // The index in the file's entries of the entry of that name; none when it has none.
    std::optional<std::size_t> find(std::string_view name) const;
    // The text of the entry of that name; none when the file has none.
    std::optional<std::string_view> textOf(std::string_view name) const;

    // The entries whose name starts with the filter's digits, or whose name or text holds every
    // word of it (letters compared without regard to case), in file order: indexes into the
    // file's entries. An empty filter keeps every named entry.
    std::vector<std::size_t> matching(std::string_view filter) const;

    const GameTextFile& file() const { return *file_; }

private:
    const GameTextFile* file_;
    std::unordered_map<std::string, std::size_t> byName_; // names upper-cased
};
