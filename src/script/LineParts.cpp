/*
 * The functions that read a line split it into fields and ask WordOf which field is the command
 * word, as that place gives the other fields their meaning. LinePartAt and FieldBeingTyped put the
 * answer into a PartAt, which FieldName and FieldHelp look up in the word's template. EntryOf and
 * EntryFieldSpan work on completion entries instead of script lines. Nothing is kept between
 * calls: each works from its arguments.
 */
#include "script/LineParts.h"

#include "script/CommandWords.h"
#include "script/LineFields.h"

namespace {
struct WordPlace {
    std::size_t word = 0; // among the line's fields
    bool objectLine = false;
};

// Where the word of an object or action line stands; nothing for other lines.
std::optional<WordPlace> WordOf(const LineFields& fields) {
    // A number and a word take at least two fields, and a line that does not start with a whole
    // number is neither kind.
    if (fields.count < 2 || !ParseWholeNumber(fields[0].text))
        return std::nullopt;
    // With the position at field 1 the word is field 2, with a flag before the position it is
    // field 3. The position may be the last field, so callers must check the word's place before
    // they read it.
    if (const std::optional<std::size_t> triple = TriplePlace(fields))
        return WordPlace{*triple + 1, true};
    return WordPlace{1, false};
}

// The command must not be null here: callers test it first.
const LineTemplate& FormOf(const PartAt& at) {
    return at.objectLine ? at.command->object : at.command->action;
}
} // namespace

std::optional<PartAt> LinePartAt(std::string_view line, std::size_t column) {
    const LineFields fields = SplitLineFields(line);
    const std::optional<WordPlace> place = WordOf(fields);
    if (!place)
        return std::nullopt;
    // Only the first kKept fields can be read, so a column on a later one gives nothing.
    const std::size_t kept = std::min(fields.count, LineFields::kKept);
    for (std::size_t i = 0; i < kept; ++i) {
        const Field& field = fields[i];
        // Both ends count: a field at columns 3 to 6 is also found by a caret at 6, just after its
        // last character.
        if (column < field.begin || column > field.end)
            continue;
        PartAt at;
        at.begin = field.begin;
        at.end = field.end;
        at.objectLine = place->objectLine;
        // A word that is absent or beyond the kept fields leaves the command null, and the part is
        // still returned.
        at.command =
            place->word < kept ? FindCommandTemplateNoCase(fields[place->word].text) : nullptr;
        if (i == 0)
            at.part = LinePart::Number;
        else if (i < place->word)
            at.part = field.startsWith('(') ? LinePart::Position : LinePart::Flag;
        else if (i == place->word)
            at.part = LinePart::Word;
        else {
            at.part = LinePart::Field;
            // Counted from 0 after the word: with the word at field 2, field 4 of the line is
            // field 1 of the template.
            at.field = i - place->word - 1;
        }
        return at;
    }
    return std::nullopt;
}

std::optional<PartAt> FieldBeingTyped(std::string_view line, std::size_t column) {
    // Cut at the caret, the line's last field is the one being typed. The column may be at most
    // the line's length, as substr throws past it.
    const LineFields fields = SplitLineFields(line.substr(0, column));
    const std::optional<WordPlace> place = WordOf(fields);
    if (!place || place->word >= std::min(fields.count, LineFields::kKept))
        return std::nullopt;
    // The columns of the part stay 0 here, unlike in LinePartAt.
    PartAt at;
    at.part = LinePart::Field;
    at.objectLine = place->objectLine;
    at.command = FindCommandTemplateNoCase(fields[place->word].text);
    if (!at.command)
        return std::nullopt;
    const bool afterSpace = column > fields.last.end;
    // This also keeps the subtraction below from going under zero.
    if (fields.count == place->word + 1 && !afterSpace)
        return std::nullopt; // still typing the word
    // With the word at field 1 and four fields in all, a caret touching the last one is in field
    // 1; after a space it is about to start field 2.
    at.field = fields.count - place->word - 1 - (afterSpace ? 0 : 1);
    if (at.field >= FormOf(at).maxFields)
        return std::nullopt;
    return at;
}

std::string_view CommandWordOfLine(std::string_view line) {
    const LineFields fields = SplitLineFields(line);
    const std::optional<WordPlace> place = WordOf(fields);
    if (!place || place->word >= std::min(fields.count, LineFields::kKept))
        return {};
    return fields[place->word].text;
}

std::string_view FieldName(const PartAt& at) {
    if (!at.command || at.part != LinePart::Field || at.field >= FormOf(at).maxFields)
        return {};
    return FormOf(at).fields[at.field].name;
}

std::string FieldHelp(const PartAt& at) {
    if (!at.command || at.part != LinePart::Field)
        return {};
    const std::string word(at.command->word);
    const LineTemplate& form = FormOf(at);
    if (at.field >= form.maxFields)
        return "a field more than " + word + " takes (" + std::to_string(form.maxFields) +
               "): the game does not read it";
    const std::string_view name = form.fields[at.field].name;
    if (!name.starts_with('['))
        return word + "'s template writes " + std::string(name) +
               " here: a field the game does not read";
    return std::string(name);
}

std::string_view EntryOf(const CommandTemplate& command) {
    for (const std::string_view entry : CommandEntries()) {
        if (CommandWordOf(entry) == command.word)
            return entry;
    }
    // A word without an entry stands for itself, with no fields to show after it.
    return command.word;
}

std::optional<std::pair<std::size_t, std::size_t>> EntryFieldSpan(std::string_view entry,
                                                                  std::size_t field) {
    const std::string_view word = CommandWordOf(entry);
    // The pointer difference holds only because the word is a view into the entry itself.
    std::size_t at = static_cast<std::size_t>(word.data() - entry.data()) + word.size();
    for (std::size_t i = 0;; ++i) {
        at = entry.find_first_not_of(' ', at);
        if (at == std::string_view::npos)
            return std::nullopt;
        // In "CHECK_CAR [car] [succ]" field 0 is columns 10 to 15. A bracket never closed runs to
        // the entry's end: the minimum is taken before the 1 is added, so that npos cannot wrap to
        // 0.
        const std::size_t end = entry[at] == '['
                                    ? std::min(entry.find(']', at), entry.size() - 1) + 1
                                    : std::min(entry.find(' ', at), entry.size());
        if (i == field)
            return std::pair{at, end};
        at = end;
    }
}
