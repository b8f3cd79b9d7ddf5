#include "check/TextReferenceWarnings.h"

#include "document/CommentSplit.h"
#include "text/ByteText.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace {
Diagnostic WarningOnLastWord(std::size_t line, std::string_view text) {
    text = CommentFreeText(text);
    const std::size_t end = text.find_last_not_of(" \t");
    const std::size_t width = end == std::string_view::npos ? 0 : end + 1;
    const std::size_t space = text.substr(0, width).find_last_of(" \t");
    const std::size_t begin = space == std::string_view::npos ? 0 : space + 1;
    const std::string_view number = text.substr(begin, width - begin);
    return {Severity::Warning,
            line,
            begin,
            width,
            "missing-text",
            "the game text file has no entry [" + std::string(number) + "]"};
}

// The second word of a line as FindBrokenReferenceLines reads it from its normalised text
// (comment off, trailing spaces off, each run of n spaces shortened to ceil(n / 4)): nothing when
// the line has no second word there. A run of five or more spaces after the first word leaves
// two spaces in the normalised text, and so an empty second word.
std::optional<std::string_view> SecondWordOf(std::string_view text) {
    constexpr std::size_t kLongestSingleSpaceRun = 4;
    const std::size_t firstEnd = text.find(' ');
    if (firstEnd == std::string_view::npos)
        return std::nullopt;
    const std::size_t secondBegin = text.find_first_not_of(' ', firstEnd);
    if (secondBegin == std::string_view::npos || secondBegin - firstEnd > kLongestSingleSpaceRun)
        return std::nullopt;
    const std::size_t secondEnd = text.find(' ', secondBegin);
    if (secondEnd == std::string_view::npos)
        return std::nullopt;
    return text.substr(secondBegin, secondEnd - secondBegin);
}

std::string_view CommentFreeTrimmed(std::string_view line) {
    std::string_view text = CommentFreeText(line);
    while (text.ends_with(' '))
        text.remove_suffix(1);
    return text;
}
} // namespace

std::vector<Diagnostic> TextReferenceWarnings(const std::vector<std::string_view>& scriptLines,
                                              const std::vector<BrokenReference>& broken) {
    std::vector<Diagnostic> warnings;
    for (const BrokenReference& reference : broken) {
        if (reference.lineIndex < scriptLines.size())
            warnings.push_back(
                WarningOnLastWord(reference.lineIndex, scriptLines[reference.lineIndex]));
    }
    return warnings;
}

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

TextNumberReferences::TextNumberReferences(std::string_view commandWords,
                                           const GameTextNames& names)
    : commandWords_(commandWords), names_(&names) {}

// A line takes part when its second word occurs anywhere in the command word list's text, as the
// window's scan has it. The cheap questions come first: almost every line of a script has a
// number and a second word.
void TextNumberReferences::addLine(std::size_t line, std::string_view text) {
    const std::string_view words = CommentFreeTrimmed(text);
    const std::optional<std::string_view> command = SecondWordOf(words);
    if (!command || !commands_(*command, [this](std::string_view word) {
            return commandWords_.find(word) != std::string::npos;
        }))
        return;
    if (!ToInteger(words.substr(0, words.find(' '))))
        return;
    const bool named = numbers_(words.substr(words.rfind(' ') + 1), [this](std::string_view word) {
        return names_->hasNameEndingIn(word);
    });
    if (!named)
        warnings_.push_back(WarningOnLastWord(line, text));
}

void TextNumberReferences::absorb(const TextNumberReferences& later, std::size_t lineShift) {
    for (Diagnostic warning : later.warnings_) {
        warning.line += lineShift;
        warnings_.push_back(std::move(warning));
    }
}

std::vector<Diagnostic> MergedInLineOrder(std::vector<Diagnostic> first,
                                          const std::vector<Diagnostic>& second) {
    first.insert(first.end(), second.begin(), second.end());
    std::stable_sort(first.begin(), first.end(), ComesBefore);
    return first;
}
