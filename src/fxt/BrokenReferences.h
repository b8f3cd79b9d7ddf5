#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Whether key occurs in some line of the decoded game text, letters compared without regard to
// case: the plain search, one pass over the text per key.
bool HasFXTEntryByLines(std::string_view fxtText, std::string_view key);

// The same answers from an index built once: every text that ends at a "]" of a line, walked
// backwards into a trie, so a key that ends with "]" (as every key of the finder does) is
// answered by following its characters, whatever the size of the game text. Keys longer than
// maxKeyLength, or not ending with "]", fall back to the plain search.
class FxtIndex {
public:
    FxtIndex(std::string_view fxtText, std::size_t maxKeyLength);
    bool HasFXTEntry(std::string_view key) const;

private:
    std::uint32_t child(std::uint32_t node, unsigned char c) const;

    std::string_view text_;
    std::size_t maxKeyLength_;
    std::unordered_map<std::uint64_t, std::uint32_t> children_; // (node << 8 | byte) -> node
};

// The broken references of a script: the normalised text of every line whose first word reads
// as an integer, whose second word occurs in the command word list's text, and whose last word
// followed by "]" occurs nowhere in the decoded game text; in script order. progress is told
// the index of every 30th line.
std::vector<std::string>
FindBrokenReferences(const std::vector<std::string_view>& scriptLines,
                     std::string_view commandWords, std::string_view fxtText,
                     const std::function<void(std::size_t line)>& progress = {});
