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
    const bool named = numbers_(words.substr(words.rfind(' ') + 1),
                                [this](std::string_view word) { return names_->hasName(word); });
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
