#include "check/TextReferenceWarnings.h"

#include "document/CommentSplit.h"

#include <algorithm>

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

std::vector<Diagnostic> MergedInLineOrder(std::vector<Diagnostic> first,
                                          const std::vector<Diagnostic>& second) {
    first.insert(first.end(), second.begin(), second.end());
    std::stable_sort(first.begin(), first.end(), ComesBefore);
    return first;
}
