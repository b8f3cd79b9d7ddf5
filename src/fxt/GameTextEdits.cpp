/*
 * Finds, replaces, inserts and removes the entries of a game text file in memory, and works out
 * the number a new entry can take. Lookups build a fresh GameTextEntries from the file, so an
 * index from one holds only until the entry list changes. HighestTextNumber gives the starting
 * point that NextFreeTextNumber counts up from.
 */
#include "fxt/GameTextEdits.h"

#include "script/LineFields.h"

#include "fxt/TextNumbers.h"

#include <algorithm>

bool SetEntryText(GameTextFile& file, std::string_view name, std::string_view text) {
    const std::optional<std::size_t> k = GameTextEntries(file).find(name);
    if (!k)
        return false;
    std::string& entry = file.entries[*k];
    // find returns only indexes of entries that split into parts, so the optional holds a value.
    // The parts are views into the entry, so the new string is built in full before it replaces
    // the old.
    const EntryParts parts = *EntryPartsOf(entry);
    entry = std::string(parts.before) + "[" + std::string(parts.name) + "]" + std::string(text);
    return true;
}

std::size_t InsertEntry(GameTextFile& file, std::string_view name, std::string_view text) {
    const std::optional<std::int64_t> number = ParseWholeNumber(name);
    // The last lower number decides, not the first higher one: adding 2500 to 3000, 1000, 2000
    // gives index 3, after 2000.
    std::size_t at = 0;
    for (std::size_t k = 0; k < file.entries.size(); ++k) {
        const std::optional<EntryParts> parts = EntryPartsOf(file.entries[k]);
        const std::optional<std::int64_t> other =
            parts ? ParseWholeNumber(parts->name) : std::nullopt;
        if (other && (!number || *other < *number))
            at = k + 1;
    }
    const std::string entry = "[" + std::string(name) + "]" + std::string(text);
    file.entries.insert(file.entries.begin() + static_cast<std::ptrdiff_t>(at), entry);
    return at;
}

bool RemoveEntry(GameTextFile& file, std::string_view name) {
    const std::optional<std::size_t> k = GameTextEntries(file).find(name);
    if (!k)
        return false;
    file.entries.erase(file.entries.begin() + static_cast<std::ptrdiff_t>(*k));
    return true;
}

std::int64_t NextFreeTextNumber(const GameTextEntries& entries, std::int64_t after) {
    std::int64_t number = after + 1;
    while (entries.find(std::to_string(number)))
        ++number;
    return number;
}

std::int64_t HighestTextNumber(const std::vector<std::string_view>& lines,
                               std::string_view commandWords) {
    std::int64_t highest = 0;
    for (const std::string_view line : lines) {
        for (const Field& field : TextNumberFields(line, commandWords)) {
            if (const std::optional<std::int64_t> value = NumberOf(field))
                highest = std::max(highest, *value);
        }
    }
    return highest;
}
