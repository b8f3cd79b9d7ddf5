#include "fxt/GameTextNames.h"

#include "text/ByteText.h"

#include <algorithm>

namespace {
unsigned char Folded(char c) {
    return kLatin1FoldTable[static_cast<unsigned char>(c)];
}

// The bytes before the closing bracket at `closer`, back to its line's start, compared with
// `word` read backwards: below zero when they sort before it, zero when `word` ends them.
int CompareBackwards(std::string_view text, std::uint32_t closer, std::string_view word) {
    std::size_t at = closer;
    for (std::size_t i = word.size(); i > 0; --i) {
        if (at == 0 || text[at - 1] == '\n')
            return -1;
        --at;
        const unsigned char mine = Folded(text[at]);
        const unsigned char theirs = Folded(word[i - 1]);
        if (mine != theirs)
            return mine < theirs ? -1 : 1;
    }
    return 0;
}

// Whether the bytes before closer `a` sort before those before `b`, both read backwards.
bool SortsBefore(std::string_view text, std::uint32_t a, std::uint32_t b) {
    for (std::size_t i = 1;; ++i) {
        const bool aEnds = a < i || text[a - i] == '\n';
        const bool bEnds = b < i || text[b - i] == '\n';
        if (aEnds || bEnds)
            return aEnds && !bEnds;
        const unsigned char x = Folded(text[a - i]);
        const unsigned char y = Folded(text[b - i]);
        if (x != y)
            return x < y;
    }
}
} // namespace

GameTextNames::GameTextNames(std::string_view gameText) : text_(gameText) {
    for (std::size_t at = gameText.find(']'); at != std::string_view::npos;
         at = gameText.find(']', at + 1))
        closers_.push_back(static_cast<std::uint32_t>(at));
    std::sort(closers_.begin(), closers_.end(),
              [this](std::uint32_t a, std::uint32_t b) { return SortsBefore(text_, a, b); });
}

bool GameTextNames::hasNameEndingIn(std::string_view word) const {
    const auto first = std::lower_bound(closers_.begin(), closers_.end(), word,
                                        [this](std::uint32_t closer, std::string_view wanted) {
                                            return CompareBackwards(text_, closer, wanted) < 0;
                                        });
    return first != closers_.end() && CompareBackwards(text_, *first, word) == 0;
}

bool GameTextNames::hasName(std::string_view name) const {
    return hasNameEndingIn("[" + std::string(name));
}
