/*
 * Checks the lines of one script section against the command templates as they come in, then the
 * references between them once the section is complete. startSection names the section to fill;
 * objectLine, actionLine and unreadableLine then judge one line apiece, put their findings in that
 * section, and record what the line declares and which other lines it names. finish resolves those
 * names, since a line may name one further down, and adds what the section's flow shows. Between
 * these calls the object keeps the number tables, the flows and the references not found; finish
 * empties them, so it has to run before the next startSection.
 */
#include "check/SectionChecker.h"

#include "city/CityMap.h"

#include <algorithm>
#include <array>
#include <string>
#include <tuple>

namespace {
constexpr std::int64_t kLastBlock = 255;
// Where the last block begins in pixels: 255 * 64 = 16320, with the 64 pixels to a block that
// checkStanding divides by.
constexpr std::int64_t kLastPixel = 16320;

LineKind KindOf(bool object) {
    return object ? LineKind::Object : LineKind::Action;
}

// A line whose position is glued to the number before it, "1(76,172,4)": the same line with the
// two apart; nothing for any other line.
std::optional<LineFields> TripleSetApart(const LineFields& fields) {
    // Only the first two fields are tried: the position may be glued to the line number,
    // "1(76,172,4) CAR", or to the flag after it, "5 1(76,172,4) CAR".
    for (std::size_t i = 0; i < std::min<std::size_t>(fields.count, 2); ++i) {
        const Field& glued = fields[i];
        const std::size_t open = glued.text.find('(');
        // A '(' at 0 is a position that already stands apart, and what comes before it has to be a
        // whole number. A line that fills all kKept places has no room for one more field, so it
        // is not split.
        if (open == std::string_view::npos || open == 0 ||
            !ParseWholeNumber(glued.text.substr(0, open)) || fields.count >= LineFields::kKept)
            continue;
        LineFields apart = fields;
        // The fields after the glued one move up one place. With i = 1 and 5 fields, places 2 to 4
        // go to 3 to 5. The copy reads from the untouched `fields`, so source and target do not
        // overlap.
        std::copy(fields.fields.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                  fields.fields.begin() + static_cast<std::ptrdiff_t>(fields.count),
                  apart.fields.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        // Both halves keep their places in the line as written: "1(76,172,4)" from 2 to 13 becomes
        // 2 to 3 and 3 to 13, so later findings still mark the right text.
        apart.fields[i] = {glued.text.substr(0, open), glued.begin, glued.begin + open, true};
        apart.fields[i + 1] = {glued.text.substr(open), glued.begin + open, glued.end, false};
        ++apart.count;
        apart.last = apart.fields[apart.count - 1];
        return apart;
    }
    return std::nullopt;
}

// "12, 20 and 31": the lines of the text, counted from 1, a few of them.
std::string LineList(const std::vector<std::size_t>& lines) {
    constexpr std::size_t kMostNamed = 5;
    std::string text;
    const std::size_t named = std::min(lines.size(), kMostNamed);
    for (std::size_t i = 0; i < named; ++i) {
        // " and " goes before the last line only when the list is complete; otherwise it is kept
        // for the count of the rest. Seven lines give five joined by commas, then " and 2 more".
        if (i > 0)
            text += i + 1 == named && named == lines.size() ? " and " : ", ";
        text += std::to_string(lines[i] + 1);
    }
    if (named < lines.size())
        text += " and " + std::to_string(lines.size() - named) + " more";
    return text;
}

// The noun follows the larger count: 1 and 1 give "1 field", 0 and 1 give "0 or 1 field", 2 and 3
// give "2 or 3 fields".
std::string FieldCountText(const LineTemplate& form) {
    std::string count = std::to_string(form.minFields);
    if (form.maxFields != form.minFields)
        count += " or " + std::to_string(form.maxFields);
    return count + (form.maxFields == 1 ? " field" : " fields");
}
} // namespace

// One table for each kind of line, indexed by line number, holds the line's place in
// declaredLines, or -1 while the number is free. The tables are filled whole only here; finish
// puts back just the entries a section used.
SectionChecker::SectionChecker() {
    for (auto& at : declarationAt_)
        at.assign(kLastLineNumber + 1, -1);
}

// Keeps the address, not a copy: the section has to stay where it is until finish has run.
void SectionChecker::startSection(ScriptSection& section) {
    section_ = &section;
}

// Appends in the order things are noticed, which is no longer line order once finish looks back at
// references, so finish sorts at the end. `line` counts from 0; messages that name a line add 1.
void SectionChecker::report(Severity severity, std::size_t line, Span span, std::string_view rule,
                            std::string message) {
    section_->findings.push_back({severity, line, span.begin, span.end, rule, std::move(message)});
}

// Gives a number only when it can index the declaration tables. When it gives nothing it has
// already reported why, so the caller just stops.
std::optional<std::int32_t> SectionChecker::lineNumber(std::size_t line, const Field& field) {
    const std::optional<std::int64_t> number = NumberOf(field);
    if (!number) {
        report(Severity::Error, line, {field.begin, field.end}, "not-a-number",
               Quoted(field.text) + " is not a line number");
        return std::nullopt;
    }
    if (*number < 0 || *number > kLastLineNumber) {
        report(Severity::Error, line, {field.begin, field.end}, "line-number-range",
               "line number " + std::to_string(*number) + " is outside 0 to 32767");
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*number);
}

// The first declaration of a number wins. A repeat is reported and left out of the section's list,
// so references go on meaning the first. A null `command` still declares the line, as
// kUnknownWord, so that a bad word does not turn the references to the line into missing ones.
void SectionChecker::declare(std::size_t line, const Field& number, const CommandTemplate* command,
                             bool object) {
    const std::optional<std::int32_t> value = lineNumber(line, number);
    if (!value)
        return;
    const LineKind kind = KindOf(object);
    auto& lines = section_->declaredLines(kind);
    std::int16_t& at = declarationAt_[static_cast<std::size_t>(kind)][*value];
    if (at >= 0) {
        report(Severity::Warning, line, {number.begin, number.end}, "duplicate-number",
               std::string(object ? "object" : "action") + " line " + std::to_string(*value) +
                   " is already declared on line " + std::to_string(lines[at].line + 1));
        return;
    }
    // The size before the push is the index the new entry gets. Repeats are not pushed, so a list
    // holds at most one entry for each number from 0 to 32767, and its largest index still fits 16
    // bits.
    at = static_cast<std::int16_t>(lines.size());
    lines.push_back({static_cast<TextPlace>(line), static_cast<TextPlace>(number.begin),
                     static_cast<TextPlace>(number.end), static_cast<std::int16_t>(*value), kind,
                     command ? command->id : DeclaredLine::kUnknownWord});
}

// `exact` is what the caller's lookup by exact spelling found. A word that differs only in case
// earns a warning but still gives its command, so the rest of the line is checked as if it were
// spelled right. Null means that neither lookup knows the word.
const CommandTemplate* SectionChecker::knownWord(std::size_t line, const Field& word,
                                                 const CommandTemplate* exact) {
    if (exact)
        return exact;
    const CommandTemplate* command = FindCommandTemplateNoCase(word.text);
    if (command)
        report(Severity::Warning, line, {word.begin, word.end}, "word-case",
               Quoted(word.text) + " is written " + std::string(command->word) +
                   " in the game's scripts");
    else
        report(Severity::Error, line, {word.begin, word.end}, "unknown-word",
               Quoted(word.text) + " is not a command word");
    return command;
}

// `first` is the place of the first field after the word, so fields[first - 1] is the word. It may
// not exceed fields.count, or the unsigned subtraction would wrap; callers make sure of the word's
// place before they call.
bool SectionChecker::fieldsFit(std::size_t line, const LineFields& fields, std::size_t first,
                               const LineTemplate& form) {
    const std::size_t count = fields.count - first;
    if (count >= form.minFields && count <= form.maxFields)
        return true;
    const Field& word = fields[first - 1];
    // Too many fields: the surplus is marked, from the first field over the limit to the last.
    // With first = 2 and maxFields = 3 it begins at fields[5]. A surplus that begins beyond the
    // kKept stored fields marks the last field alone. Too few: the mark runs from the word to the
    // last field.
    const Span span = count > form.maxFields ? Span{first + form.maxFields < LineFields::kKept
                                                        ? fields[first + form.maxFields].begin
                                                        : fields.last.begin,
                                                    fields.last.end}
                                             : Span{word.begin, fields.last.end};
    report(Severity::Error, line, span, "field-count",
           std::string(word.text) + " takes " + FieldCountText(form) +
               " after the word; this line has " + std::to_string(count));
    return false;
}

// Only the values of fields that name lines are kept; the others need only be numbers.
bool SectionChecker::readValues(std::size_t line, const LineFields& fields, std::size_t first,
                                const LineTemplate& form, Values& values) {
    // The loop goes on after a bad field, so that one pass reports each of them.
    bool numeric = true;
    for (std::size_t i = 0; i + first < fields.count; ++i) {
        const Field& field = fields[first + i];
        // Such a field is already known to be a number, so it is not parsed. Its place in `values`
        // stays 0: code that needs the value, as checkTableValues does, has to read the field
        // again.
        if (field.wholeNumber && !NamesALine(form.fields[i].kind))
            continue;
        const std::optional<std::int64_t> value = NumberOf(field);
        if (!value) {
            report(Severity::Error, line, {field.begin, field.end}, "not-a-number",
                   Quoted(field.text) + " is not a number");
            numeric = false;
            continue;
        }
        values[i] = *value;
    }
    return numeric;
}

// Called once fieldsFit and readValues have passed the line, so each field has a place in the
// template and each naming field has its value. namesLine may still turn a value down; such a
// number is not kept as a reference.
void SectionChecker::keepReferences(std::size_t line, const LineFields& fields, std::size_t first,
                                    const CommandTemplate& command, LineKind form,
                                    const Values& values) {
    const LineTemplate& fieldsOf = form == LineKind::Object ? command.object : command.action;
    for (std::size_t i = 0; i + first < fields.count; ++i) {
        const FieldTemplate& field = fieldsOf.fields[i];
        if (NamesALine(field.kind) && field.namesLine(values[i]))
            keepReference(line, fields[first + i], command, form, i, values[i]);
    }
}

// A line with too many or too few fields still names lines by the places of its fields in the
// word's template: a renumber follows them, and the flow takes their jumps. Fields that are no
// numbers are left out, as the line's count is its error already.
void SectionChecker::keepReferencesOfUnfitLine(std::size_t line, const LineFields& fields,
                                               std::size_t first, const CommandTemplate& command,
                                               LineKind form) {
    const LineTemplate& fieldsOf = form == LineKind::Object ? command.object : command.action;
    // Two limits are needed: surplus fields have no place in the template, and a short line runs
    // out of fields before the template does.
    for (std::size_t i = 0; i < fieldsOf.maxFields && i + first < fields.count; ++i) {
        const FieldTemplate& field = fieldsOf.fields[i];
        if (!NamesALine(field.kind))
            continue;
        const std::optional<std::int64_t> value = NumberOf(fields[first + i]);
        if (!value)
            ++section_->unreadNamingFields;
        else if (field.namesLine(*value))
            keepReference(line, fields[first + i], command, form, i, *value);
    }
}

// Notes one reference for finish to resolve. Two kinds go into it: `form` is the kind of the line
// the field stands on, while the one taken from the field's template tells in which list `number`
// is to be looked up.
void SectionChecker::keepReference(std::size_t line, const Field& written,
                                   const CommandTemplate& command, LineKind form, std::size_t place,
                                   std::int64_t number) {
    const FieldTemplate& field =
        (form == LineKind::Object ? command.object : command.action).fields[place];
    section_->naming.push_back(
        {static_cast<TextPlace>(line), static_cast<TextPlace>(written.begin),
         static_cast<TextPlace>(written.end), command.id, form, static_cast<std::uint8_t>(place),
         field.kind == FieldKind::ObjectLine ? LineKind::Object : LineKind::Action, number});
}

// Reports one axis at most; z has to parse but has no range check. The unit depends on the
// command: x 300 is on the map in pixels and off it in blocks. Only a position within the range
// goes on to the city check.
void SectionChecker::checkPosition(std::size_t line, const Field& triple,
                                   const CommandTemplate& command) {
    const std::optional<Triple> position = ParseTriple(triple.text);
    if (!position) {
        report(Severity::Error, line, {triple.begin, triple.end}, "malformed-triple",
               Quoted(triple.text) + " is not a position: write (x,y,z) with three whole numbers");
        return;
    }
    const bool pixels = command.coordinates == CoordinateKind::Pixels;
    const std::int64_t last = pixels ? kLastPixel : kLastBlock;
    for (const auto& [name, value] : {std::pair{"x", position->x}, std::pair{"y", position->y}}) {
        if (value < 0 || value > last) {
            report(Severity::Warning, line, {triple.begin, triple.end}, "coordinates-range",
                   std::string(name) + " " + std::to_string(value) +
                       " is off the map: " + std::string(command.word) + " is placed in " +
                       (pixels ? "pixels, 0 to 16320" : "blocks, 0 to 255"));
            return;
        }
    }
    if (city_)
        checkStanding(line, triple, command, *position);
}

// A car or a telephone on water, or a car inside a building that holds no ground at any level,
// as the section's city has them. Cars in garages and under bridges stand on ground of their
// column, and are left alone.
void SectionChecker::checkStanding(std::size_t line, const Field& triple,
                                   const CommandTemplate& command, const Triple& position) {
    const bool car = command.family == ObjectFamily::Car;
    if (!car && command.word != "TELEPHONE")
        return;
    // Pixel 4900 gives 4900 / 64 = 76, the remainder dropped, and pixels 0 to 63 all fall in block
    // 0. Positions in blocks are divided by 1 and stay as they are.
    const std::int64_t perBlock = command.coordinates == CoordinateKind::Pixels ? 64 : 1;
    const auto x = static_cast<int>(position.x / perBlock);
    const auto y = static_cast<int>(position.y / perBlock);
    if (x < 0 || y < 0 || x >= kCitySize || y >= kCitySize)
        return;
    // (0,0) is where a script puts what it places later: it says nothing of the city.
    if (x == 0 && y == 0)
        return;
    const CityColumn& column = city_->column(x, y);
    const std::string where = " at block (" + std::to_string(x) + "," + std::to_string(y) + ")";
    if (column.top == BlockType::Water)
        report(Severity::Warning, line, {triple.begin, triple.end}, "off-street",
               std::string(command.word) + where + " stands on water in the section's city");
    else if (car && column.top == BlockType::Building && !column.ground)
        report(Severity::Warning, line, {triple.begin, triple.end}, "off-street",
               std::string(command.word) + where +
                   " stands inside a building in the section's city: its column holds no road, "
                   "pavement or field");
}

// `triple` is the place of the field that is a position, if the line has one. Without it, the
// position may be glued to a number: that slip is reported once and the split copy is read
// instead, so the word and the fields after it are still checked.
void SectionChecker::objectLine(std::size_t line, const LineFields& fields,
                                std::optional<std::size_t> triple) {
    if (triple) {
        readObjectLine(line, fields, triple);
        return;
    }
    const std::optional<LineFields> apart = TripleSetApart(fields);
    if (!apart) {
        readObjectLine(line, fields, triple);
        return;
    }
    // In the split copy, a '(' at place 1 means that the line number was the glued field, place 0;
    // otherwise it was the flag, place 1. The finding quotes the field as written, so it looks in
    // `fields`, not in the copy.
    const std::size_t glued = (*apart)[1].startsWith('(') ? 0 : 1;
    report(Severity::Error, line, {fields[glued].begin, fields[glued].end}, "missing-space",
           "a space is missing before '(': the game reads " + Quoted(fields[glued].text) +
               " as one field");
    readObjectLine(line, *apart, TriplePlace(*apart));
}

// The word is looked for right after the position, or right after the line number when there is
// none. The line is declared as soon as its word is settled, before the position and the fields
// are judged, so a fault in those does not hide it from the lines that name it.
void SectionChecker::readObjectLine(std::size_t line, const LineFields& fields,
                                    std::optional<std::size_t> triple) {
    const bool positioned = triple.has_value();
    std::size_t wordAt = positioned ? *triple + 1 : 1;
    // The flag is there and the position is not: "12 1 CAR 5 0".
    if (!positioned && fields.count > 2 && ParseWholeNumber(fields[1].text) &&
        FindCommandTemplateNoCase(fields[2].text))
        wordAt = 2;
    // Met by a line that holds only its number, and by one that ends with its position.
    if (wordAt >= fields.count) {
        report(Severity::Error, line, {fields[0].begin, fields.last.end}, "incomplete-line",
               "nothing follows the line number: the game looks here for a position in vain");
        declare(line, fields[0], nullptr, true);
        return;
    }
    const Field& wordField = fields[wordAt];
    const CommandTemplate* command =
        knownWord(line, wordField, FindCommandTemplate(wordField.text));
    if (command && !command->object.allowed) {
        report(Severity::Error, line, {wordField.begin, wordField.end}, "wrong-kind",
               std::string(command->word) + " is an action; it cannot stand in the object list");
        // Dropping the command declares the line without a known word and ends the reading below:
        // there is no object template to hold its fields against.
        command = nullptr;
    }
    declare(line, fields[0], command, true);
    if (!command)
        return;
    if (!positioned) {
        report(Severity::Error, line, {wordField.begin, wordField.end}, "missing-triple",
               std::string(command->word) + " needs its position (x,y,z) before the word");
        return;
    }
    checkPosition(line, fields[*triple], *command);
    if (!fieldsFit(line, fields, wordAt + 1, command->object)) {
        keepReferencesOfUnfitLine(line, fields, wordAt + 1, *command, LineKind::Object);
        return;
    }
    Values values{};
    if (readValues(line, fields, wordAt + 1, command->object, values)) {
        checkTableValues(line, fields, wordAt + 1, command->object);
        keepReferences(line, fields, wordAt + 1, *command, LineKind::Object, values);
    } else { // a field that is no number: the others still name their lines
        keepReferencesOfUnfitLine(line, fields, wordAt + 1, *command, LineKind::Object);
    }
}

// The word stands at place 1 and its fields begin at place 2. A flow is kept only for a line whose
// word, field count and numbers all pass.
void SectionChecker::actionLine(std::size_t line, const LineFields& fields) {
    // A position marks an object line. It is not declared here, as its number would then stand
    // among the actions and jumps could resolve to it.
    if (TriplePlace(fields)) {
        report(Severity::Error, line, {fields[0].begin, fields.last.end}, "wrong-kind",
               "an object line after the object list's -1");
        return;
    }
    if (fields.count < 2) {
        report(Severity::Error, line, {fields[0].begin, fields[0].end}, "incomplete-line",
               "this action line has no command word");
        declare(line, fields[0], nullptr, false);
        return;
    }
    const CommandTemplate* command =
        knownWord(line, fields[1], FindCommandTemplate(fields[1].text));
    if (command && !command->action.allowed) {
        report(Severity::Error, line, {fields[1].begin, fields[1].end}, "wrong-kind",
               std::string(command->word) +
                   " is an object; it belongs in the object list, with its position");
        command = nullptr;
    }
    declare(line, fields[0], command, false);
    if (!command)
        return;
    if (!fieldsFit(line, fields, 2, command->action)) {
        keepReferencesOfUnfitLine(line, fields, 2, *command, LineKind::Action);
        return; // with no flow of its own, the line may go on to the next
    }
    Values values{};
    if (readValues(line, fields, 2, command->action, values)) {
        checkActionValues(line, fields, *command);
        checkTableValues(line, fields, 2, command->action);
        keepReferences(line, fields, 2, *command, LineKind::Action, values);
        flows_.push_back(FlowOf(line, fields, *command, values));
    } else { // a field that is no number: the others still name their lines
        keepReferencesOfUnfitLine(line, fields, 2, *command, LineKind::Action);
    }
}

// The caller has to have seen an unclosed brace, as its place is read here without a test.
void SectionChecker::unreadableLine(std::size_t line, const LineFields& fields, bool object) {
    report(Severity::Error, line, {*fields.unclosedBrace, fields.width}, "unclosed-brace",
           "'{' starts a comment that does not close on this line ('{' typed for '('?)");
    // The fields read before the brace may still give the line's number, and declaring it keeps
    // references to the line from being reported as missing. Testing the field first spares a line
    // without a number a second finding from lineNumber.
    if (fields.count > 0 && ParseWholeNumber(fields[0].text))
        declare(line, fields[0], nullptr, object);
}

// A model or remap of 0 in the field where -1 means "any" waits for that one only.
void SectionChecker::checkActionValues(std::size_t line, const LineFields& fields,
                                       const CommandTemplate& command) {
    // Places count from the line number: 2 steps over the number and the word, 3 more reach the
    // fourth field, so this is fields[5].
    constexpr std::size_t kFourthField = 2 + 3;
    const bool pedInCar = command.word == "IS_PED_IN_CAR";
    if (!pedInCar && command.word != "CHECK_CAR")
        return;
    const Field& value = fields[kFourthField];
    // An empty optional also differs from 0, so a field that ParseWholeNumber cannot read leaves
    // here too.
    if (ParseWholeNumber(value.text) != 0)
        return;
    if (pedInCar)
        report(Severity::Warning, line, {value.begin, value.end}, "ped-in-car-model",
               "model 0 waits for a car of model 0 only; -1 accepts any car");
    else
        report(Severity::Warning, line, {value.begin, value.end}, "check-car-remap",
               "remap 0 waits for the car in remap 0 only; -1 accepts it in any colour");
}

// The fields whose value comes from one of the game's tables.
void SectionChecker::checkTableValues(std::size_t line, const LineFields& fields, std::size_t first,
                                      const LineTemplate& form) {
    if (!form.tables)
        return;
    for (std::size_t i = 0; i + first < fields.count && i < kMaxTemplateFields; ++i) {
        const FieldTemplate& meant = form.fields[i];
        if (meant.table == ValueTable::None)
            continue;
        const Field& field = fields[first + i];
        const std::optional<std::int64_t> value = NumberOf(field);
        if (value && !InTable(meant.table, *value))
            report(Severity::Warning, line, {field.begin, field.end}, "value-range",
                   std::string(meant.name) + " " + std::to_string(*value) + " is " +
                       std::string(TableText(meant.table)));
    }
}

// Turns the table's index into a pointer into the section's list, good only while no line is added
// to it, which holds throughout finish. Objects and actions are numbered apart: the same number
// may be declared once in each.
const DeclaredLine* SectionChecker::declared(LineKind kind, std::int64_t number) const {
    const int at = DeclarationIndex{declarationAt_}(kind, number);
    return at < 0 ? nullptr : &section_->declaredLines(kind)[static_cast<std::size_t>(at)];
}

// A missing line is held in missing_ with its number, not reported at once: reportDeadCode may
// take it into a wider finding, and reportMissing joins the rest by number.
void SectionChecker::checkJump(const NamingField& reference) {
    if (!declared(LineKind::Action, reference.number))
        missing_.push_back(
            {reference.number,
             {Severity::Warning, reference.line, reference.begin, reference.end, "missing-jump",
              std::string(reference.field().name) + " names line " +
                  std::to_string(reference.number) + ", which is no action line of this section"}});
}

// Gives one finding at most, for the first case that applies: not declared, declared further down,
// or of another family. A missing object waits in missing_ as an error when the field's template
// says it must exist, otherwise as a warning.
void SectionChecker::checkObjectReference(const NamingField& reference) {
    const FieldTemplate& meant = reference.field();
    const Span span{reference.begin, reference.end};
    const auto named = [&meant, &reference] {
        return std::string(meant.name) + " names line " + std::to_string(reference.number);
    };
    const DeclaredLine* declaration = declared(LineKind::Object, reference.number);
    if (!declaration) {
        missing_.push_back(
            {reference.number,
             {meant.mustExist ? Severity::Error : Severity::Warning, reference.line, span.begin,
              span.end, "missing-object", named() + ", which is no object line of this section"}});
    } else if (declaration->line > reference.line) {
        report(Severity::Warning, reference.line, span, "object-declared-later",
               named() + ", which is declared further down (line " +
                   std::to_string(declaration->line + 1) + ")");
    } else if (const CommandTemplate* command = declaration->command();
               command && meant.names != ObjectFamily::Any &&
               command->family != ObjectFamily::Any && command->family != meant.names &&
               !(meant.names == ObjectFamily::Car && command->family == ObjectFamily::Target &&
                 carTargets_.contains(reference.number))) {
        // Reached only when both families are definite and differ, as Any on either side fits. A
        // Target also passes for a car when carTargets_ holds its number, so that set has to be
        // filled before this runs.
        report(Severity::Warning, reference.line, span, "object-family",
               named() + ", which is " + std::string(FamilyName(command->family)) + " (" +
                   std::string(command->word) + "), not " + std::string(FamilyName(meant.names)));
    }
}

// A line that is not there is one slip however often it is named: said where it is first named,
// with the other lines that name it.
void SectionChecker::reportMissing() {
    // Rule and severity are part of the key, so a number missing both as a jump and as an object
    // gives two findings, as does one that is an error in one field and a warning in another.
    const auto key = [](const std::pair<std::int64_t, Diagnostic>& entry) {
        return std::tuple(entry.second.rule, entry.second.severity, entry.first);
    };
    // The sort has to be stable: within a group the references stay in the order they were read,
    // and the first of them becomes the finding.
    std::stable_sort(missing_.begin(), missing_.end(),
                     [&key](const auto& a, const auto& b) { return key(a) < key(b); });
    for (auto group = missing_.begin(); group != missing_.end();) {
        const auto end = std::find_if(group, missing_.end(),
                                      [&](const auto& entry) { return key(entry) != key(*group); });
        std::vector<std::size_t> others;
        for (auto entry = group + 1; entry != end; ++entry) {
            if (entry->second.line != group->second.line &&
                (others.empty() || others.back() != entry->second.line))
                others.push_back(entry->second.line);
        }
        // Moved out only now, as finding the group's end and its other lines both read the first
        // entry.
        Diagnostic finding = std::move(group->second);
        if (!others.empty())
            finding.message += " (named again on line" +
                               std::string(others.size() > 1 ? "s " : " ") + LineList(others) + ")";
        section_->findings.push_back(std::move(finding));
        group = end;
    }
    missing_.clear();
}

// Runs of action lines that nothing reaches are said once each, and the jumps to lines that are
// not there within them with it; then the triggers that start nothing.
void SectionChecker::reportDeadCode() {
    // Reads the declaration tables, so it has to run before finish resets them, and after the
    // reference checks, which fill missing_.
    const SectionFlowFindings flow = ReadSectionFlow(*section_, flows_, {declarationAt_});
    flows_.clear();
    const auto& actions = section_->declaredLines(LineKind::Action);
    // `unreachable` holds indices into `actions`, and neighbouring ones join into one stretch.
    // Indices 4, 5, 6 and 9 give a stretch of 3 lines and then, from at = 3, a single line.
    for (std::size_t at = 0; at < flow.unreachable.size();) {
        std::size_t last = at;
        while (last + 1 < flow.unreachable.size() &&
               flow.unreachable[last + 1] == flow.unreachable[last] + 1)
            ++last;
        const DeclaredLine& first = actions[flow.unreachable[at]];
        const DeclaredLine& lastLine = actions[flow.unreachable[last]];
        const auto inStretch = [&first, &lastLine](const auto& missing) {
            return missing.second.rule == "missing-jump" && missing.second.line >= first.line &&
                   missing.second.line <= lastLine.line;
        };
        // Taking these jumps out of missing_ keeps reportMissing from telling them a second time.
        // They are matched by their line in the text; missing objects named in the stretch stay
        // for reportMissing.
        const auto jumps = std::erase_if(missing_, inStretch);
        std::string message = last == at ? "no trigger, jump or next line reaches action line " +
                                               std::to_string(first.number)
                                         : "no trigger, jump or next line reaches action lines " +
                                               std::to_string(first.number) + " to " +
                                               std::to_string(lastLine.number) + " (" +
                                               std::to_string(last - at + 1) + " lines)";
        const std::string their = last == at ? "its" : "their";
        if (jumps > 0)
            message += jumps == 1 ? "; one of " + their + " jumps names a line that is not there"
                                  : "; " + std::to_string(jumps) + " of " + their +
                                        " jumps name lines that are not there";
        report(Severity::Note, first.line, {first.begin, first.end}, "unreachable",
               std::move(message));
        at = last + 1;
    }
    // A trigger's own missing jump, matched by the trigger's line, likewise moves from missing_
    // into its note.
    for (const DeclaredLine* trigger : flow.deadTriggers) {
        std::string message =
            "the start-up lines disable this trigger and no ENABLE names it: it never fires";
        // Nobody can act on where a trigger that never fires would lead.
        if (std::erase_if(missing_, [trigger](const auto& missing) {
                return missing.second.rule == "missing-jump" &&
                       missing.second.line == trigger->line;
            }) > 0)
            message += "; the line it names is not there";
        report(Severity::Note, trigger->line, {trigger->begin, trigger->end}, "disabled-trigger",
               std::move(message));
    }
}

// A pixel TARGET holds a car's model and angle for the words that make a car of it: the line is
// that car from then on, as the reference page's own example has it.
void SectionChecker::findCarTargets() {
    // Looked up once, at the first call. The search below compares addresses, so it relies on
    // CommandTemplateById and FindCommandTemplate giving the same object for the same word.
    static const std::array<const CommandTemplate*, 3> kCarMakers = {
        FindCommandTemplate("PIXEL_CAR_ON"), FindCommandTemplate("PARKED_PIXELS_ON"),
        FindCommandTemplate("PARKED_ON")};
    carTargets_.clear();
    for (const NamingField& reference : section_->naming) {
        const CommandTemplate& command = CommandTemplateById(reference.commandId);
        // Only the first field of an action line with one of these words counts. The number is
        // kept whether or not such an object is declared.
        if (reference.form == LineKind::Action && reference.fieldIndex == 0 &&
            std::find(kCarMakers.begin(), kCarMakers.end(), &command) != kCarMakers.end())
            carTargets_.insert(reference.number);
    }
}

// The steps build on each other: the reference checks fill missing_, reportDeadCode takes out what
// belongs to its notes, and reportMissing tells the rest. With the last two swapped, a jump within
// dead code would get a finding of its own and the note would not mention it.
void SectionChecker::finish() {
    findCarTargets();
    for (const NamingField& reference : section_->naming) {
        if (reference.names() == LineKind::Object)
            checkObjectReference(reference);
        else
            checkJump(reference);
    }
    reportDeadCode();
    reportMissing();
    // declare sets a table entry and adds a line to the list together, so walking the lists frees
    // each number that was used. An entry left behind would make the next section's first use of
    // that number look like a duplicate.
    for (std::size_t kind = 0; kind < declarationAt_.size(); ++kind) {
        for (const DeclaredLine& declaration : section_->declared[kind])
            declarationAt_[kind][declaration.number] = -1;
    }
    // Comes last because the steps above append findings for lines all over the section. Findings
    // that ComesBefore ranks as equal keep the order in which they were added.
    std::stable_sort(section_->findings.begin(), section_->findings.end(), ComesBefore);
}
