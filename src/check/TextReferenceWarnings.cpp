/*
 * Turns text references whose number the game text file lacks into "missing-text" warnings, by two
 * routes that share one wording. One route takes a ready list of broken references; the other
 * tests each line as the script is read. Runs read separately are joined with absorb, and the
 * result can then be merged with other diagnostics into one sorted list.
 */
#include "check/TextReferenceWarnings.h"

#include "script/LineFields.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace {
Diagnostic WarningOnLastField(std::size_t line, const LineFields& fields) {
    return {Severity::Warning,
            line,
            fields.last.begin,
            fields.last.end,
            "missing-text",
            "the game text file has no entry [" + std::string(fields.last.text) + "]"};
}
} // namespace

std::vector<Diagnostic> TextReferenceWarnings(const std::vector<std::string_view>& scriptLines,
                                              const std::vector<BrokenReference>& broken) {
    std::vector<Diagnostic> warnings;
    for (const BrokenReference& reference : broken) {
        // An index past the end of the script lines is skipped, as there would be no line to
        // split.
        if (reference.lineIndex < scriptLines.size())
            warnings.push_back(WarningOnLastField(
                reference.lineIndex, SplitLineFields(scriptLines[reference.lineIndex])));
    }
    return warnings;
}

// The word list is copied, but the names are held by pointer, so they must outlive this object.
// The remembered answers also rely on neither of them changing.
TextNumberReferences::TextNumberReferences(std::string_view commandWords,
                                           const GameTextNames& names)
    : commandWords_(commandWords), names_(&names) {}

// A line takes part when it has a text reference's shape and its second field occurs anywhere in
// the command word list's text, as the window's scan has it.
void TextNumberReferences::addLine(std::size_t line, std::string_view text) {
    const LineFields fields = SplitLineFields(text);
    // The shape test comes first, before the second field is read. The lambda searches the list
    // only when the word's slot holds another word or none.
    if (!HasTextReferenceShape(fields) || !commands_(fields[1].text, [this](std::string_view word) {
            return commandWords_.find(word) != std::string::npos;
        }))
        return;
    const bool named =
        numbers_(fields.last.text, [this](std::string_view word) { return names_->hasName(word); });
    if (!named)
        warnings_.push_back(WarningOnLastField(line, fields));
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
    // The sort has to be stable: where neither diagnostic comes before the other, those of the
    // first list stay ahead.
    std::stable_sort(first.begin(), first.end(), ComesBefore);
    return first;
}
