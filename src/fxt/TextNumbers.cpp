/*
 * Finds the fields of a script line that hold a game text number, by two rules: the command's
 * template says so, or the command word is in a given word list and the line has the shape of a
 * text reference. TextNumberFields() applies both to a whole line, and the lookups by column and
 * by name are built on it. TypingTextNumber() judges an unfinished line, so it works on the part
 * before the caret and is less strict about shape.
 */
#include "fxt/TextNumbers.h"

#include "script/CommandTemplates.h"
#include "script/LineParts.h"

#include "fxt/BrokenReferences.h"
#include "text/ByteText.h"

#include <algorithm>

namespace {
// This is a search in the list's text, not a comparison of whole words: "BRIEF" is found in
// "BRIEF_ONSCREEN" too. Letter case counts. The empty word is refused because find() would report
// it in any text.
bool InCommandList(std::string_view word, std::string_view commandWords) {
    return !word.empty() && commandWords.find(word) != std::string_view::npos;
}

// An object line and an action line of the same command have different templates. A field past the
// end of the template has no kind, hence null.
const FieldTemplate* TemplateFieldOf(const PartAt& at) {
    if (at.part != LinePart::Field || !at.command)
        return nullptr;
    const LineTemplate& form = at.objectLine ? at.command->object : at.command->action;
    return at.field < form.maxFields ? &form.fields[at.field] : nullptr;
}
} // namespace

std::vector<Field> TextNumberFields(std::string_view line, std::string_view commandWords) {
    const LineFields fields = SplitLineFields(line);
    std::vector<Field> found;
    const std::size_t kept = std::min(fields.count, LineFields::kKept);
    for (std::size_t i = 1; i < kept; ++i) {
        const std::optional<PartAt> at = LinePartAt(line, fields[i].begin);
        const FieldTemplate* field = at ? TemplateFieldOf(*at) : nullptr;
        if (field && field->kind == FieldKind::TextNumber)
            found.push_back(fields[i]);
    }
    const bool listed =
        HasTextReferenceShape(fields) && InCommandList(fields[1].text, commandWords);
    // The last field may already have been found by its template. The loop goes from left to
    // right, so comparing with the last one found is enough to keep it from being listed twice.
    if (listed && (found.empty() || found.back().begin != fields.last.begin))
        found.push_back(fields.last);
    std::sort(found.begin(), found.end(),
              [](const Field& a, const Field& b) { return a.begin < b.begin; });
    return found;
}

std::optional<Field> TextNumberFieldAt(std::string_view line, std::size_t column,
                                       std::string_view commandWords) {
    for (const Field& field : TextNumberFields(line, commandWords)) {
        if (column >= field.begin && column <= field.end)
            return field;
    }
    return std::nullopt;
}

bool TypingTextNumber(std::string_view line, std::size_t column, std::string_view commandWords) {
    const LineFields before = SplitLineFields(line.substr(0, std::min(column, line.size())));
    if (before.count < 2 || !NumberOf(before[0]))
        return false;
    if (const std::optional<PartAt> at = FieldBeingTyped(line, column)) {
        const FieldTemplate* field = TemplateFieldOf(*at);
        if (field && field->kind == FieldKind::TextNumber)
            return true;
        if (field && NamesALine(field->kind))
            return false;
    }
    // The caret must have left the command word: if the word ends at column 8, column 9 counts and
    // column 8 does not, unless a further field has begun.
    const bool pastWord = before.count > 2 || column > before[1].end;
    return pastWord && InCommandList(before[1].text, commandWords);
}

std::vector<TextNumberUse> TextNumberUses(const std::vector<std::string_view>& lines,
                                          std::string_view name, std::string_view commandWords) {
    std::vector<TextNumberUse> uses;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // Most lines name no such number: only those that hold its text are read further.
        if (lines[k].find(name) == std::string_view::npos &&
            !std::any_of(name.begin(), name.end(), [](char c) { return c >= 'A'; }))
            continue;
        for (const Field& field : TextNumberFields(lines[k], commandWords)) {
            // Equal length and a matching start together make the whole names equal, so 748 does
            // not match 7485.
            if (field.text.size() == name.size() && StartsWithAsciiNoCase(field.text, name))
                uses.push_back({k, field});
        }
    }
    return uses;
}
