/*
 * Indexes a file's entries by upper-cased name and answers lookups and filter searches with
 * positions in the file's own list. The constructor fills the map once, while texts are read from
 * the file at each call. Adding or removing entries therefore makes the stored positions stale,
 * and a new object is needed.
 */
#include "fxt/GameTextEntries.h"

#include "text/ByteText.h"

#include <algorithm>

namespace {
bool HoldsNoCase(std::string_view text, std::string_view word) {
    return std::search(text.begin(), text.end(), word.begin(), word.end(), EqualLatin1NoCase) !=
           text.end();
}

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string_view> WordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const std::size_t start = text.find_first_not_of(" \t");
        if (start == std::string_view::npos)
            break;
        text.remove_prefix(start);
        // With no blank after the word, find_first_of gives npos, which min cuts to the length
        // left.
        const std::size_t end = std::min(text.find_first_of(" \t"), text.size());
        words.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return words;
}
} // namespace

GameTextEntries::GameTextEntries(const GameTextFile& file) : file_(&file) {
    for (std::size_t k = 0; k < file.entries.size(); ++k) {
        const std::optional<EntryParts> parts = EntryPartsOf(file.entries[k]);
        // try_emplace leaves an existing key alone, which is what makes the first of two equal
        // names win. Entries without a name never enter the map.
        if (parts && !parts->name.empty())
            byName_.try_emplace(UpperAscii(parts->name), k);
    }
}

std::optional<std::size_t> GameTextEntries::find(std::string_view name) const {
    const auto found = byName_.find(UpperAscii(name));
    if (found == byName_.end())
        return std::nullopt;
    return found->second;
}

std::optional<std::string_view> GameTextEntries::textOf(std::string_view name) const {
    const std::optional<std::size_t> k = find(name);
    if (!k)
        return std::nullopt;
    return EntryPartsOf(file_->entries[*k])->text;
}

std::vector<std::size_t> GameTextEntries::matching(std::string_view filter) const {
    const std::vector<std::string_view> words = WordsOf(filter);
    // A single word of digits must start the name or occur in the text: 10 keeps 1000, but 2101
    // only when its text holds 10. With two words, digits may stand anywhere in either. An empty
    // filter has no words, so all_of is true for each named entry.
    const bool number = words.size() == 1 && AllDigits(words.front());
    std::vector<std::size_t> kept;
    for (std::size_t k = 0; k < file_->entries.size(); ++k) {
        const std::optional<EntryParts> parts = EntryPartsOf(file_->entries[k]);
        if (!parts || parts->name.empty())
            continue;
        const bool matches =
            number
                ? parts->name.starts_with(words.front()) || HoldsNoCase(parts->text, words.front())
                : std::all_of(words.begin(), words.end(), [&parts](std::string_view word) {
                      return HoldsNoCase(parts->name, word) || HoldsNoCase(parts->text, word);
                  });
        if (matches)
            kept.push_back(k);
    }
    return kept;
}
