#include "fxt/BrokenReferences.h"

#include "analysis/LineModel.h"
#include "document/LineFile.h"
#include "text/ByteText.h"

#include <algorithm>

namespace {
constexpr std::size_t kProgressEvery = 30;

std::uint64_t EdgeKey(std::uint32_t node, unsigned char c) {
    return (static_cast<std::uint64_t>(node) << 8) | c;
}

unsigned char Folded(char c) {
    return FoldLatin1Case(static_cast<unsigned char>(c));
}

struct Candidate {
    std::string line;
    std::string key;
};
} // namespace

bool HasFXTEntryByLines(std::string_view fxtText, std::string_view key) {
    if (key.empty())
        return false;
    bool found = false;
    FileLineCursor lines(fxtText);
    for (std::string_view line; !found && lines.next(line);)
        found = std::search(line.begin(), line.end(), key.begin(), key.end(), EqualLatin1NoCase) !=
                line.end();
    return found;
}

FxtIndex::FxtIndex(std::string_view fxtText, std::size_t maxKeyLength)
    : text_(fxtText), maxKeyLength_(maxKeyLength) {
    std::uint32_t nodes = 1; // node 0 is the root
    ForEachFileLine(fxtText, [&](std::string_view line) {
        for (std::size_t close = line.find(']'); close != std::string_view::npos;
             close = line.find(']', close + 1)) {
            const std::size_t stop = close + 1 > maxKeyLength_ ? close + 1 - maxKeyLength_ : 0;
            std::uint32_t node = 0;
            for (std::size_t at = close + 1; at-- > stop;) {
                const auto [edge, added] =
                    children_.try_emplace(EdgeKey(node, Folded(line[at])), nodes);
                if (added)
                    ++nodes;
                node = edge->second;
            }
        }
    });
}

std::uint32_t FxtIndex::child(std::uint32_t node, unsigned char c) const {
    const auto edge = children_.find(EdgeKey(node, c));
    return edge == children_.end() ? 0 : edge->second;
}

bool FxtIndex::HasFXTEntry(std::string_view key) const {
    if (key.empty())
        return false;
    if (key.back() != ']' || key.size() > maxKeyLength_)
        return HasFXTEntryByLines(text_, key);
    std::uint32_t node = 0;
    for (std::size_t at = key.size(); at-- > 0;) {
        node = child(node, Folded(key[at]));
        if (node == 0)
            return false;
    }
    return true;
}

std::vector<std::string> FindBrokenReferences(const std::vector<std::string_view>& scriptLines,
                                              std::string_view commandWords,
                                              std::string_view fxtText,
                                              const std::function<void(std::size_t)>& progress) {
    std::vector<Candidate> candidates;
    std::size_t longestKey = 0;
    for (std::size_t i = 0; i < scriptLines.size(); ++i) {
        if (progress && i % kProgressEvery == 0)
            progress(i);
        std::string line = NormaliseLine(scriptLines[i]);
        if (!ToInteger(FirstWord(line)))
            continue;
        const std::string_view command = SecondWord(line);
        if (command.empty() || FindOffset(commandWords, command) < 0)
            continue;
        std::string key = std::string(LastWord(line)) + "]";
        longestKey = std::max(longestKey, key.size());
        candidates.push_back({std::move(line), std::move(key)});
    }
    const FxtIndex index(fxtText, longestKey);
    std::vector<std::string> broken;
    for (Candidate& candidate : candidates) {
        if (!index.HasFXTEntry(candidate.key))
            broken.push_back(std::move(candidate.line));
    }
    return broken;
}
