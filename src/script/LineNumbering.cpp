/*
 * Plans new numbers for the action and object lines of a script section, for one line or for all
 * of them, and has the fields that name those lines follow. A plan is either a refusal with its
 * reason or a list of edits sorted by place; no text changes while planning. A rename checks its
 * one number and takes the naming fields from the index. A renumbering first works out new numbers
 * for both kinds, then matches the naming fields against them, and drops what it gathered if a
 * step refuses. WriteWithNumberEdits then copies the text out with the edits put in.
 */
#include "script/LineNumbering.h"

#include "script/LineFields.h"
#include "script/LineSymbols.h"

#include "text/ByteText.h"

#include <algorithm>
#include <map>
#include <optional>

namespace {

std::string TextLine(std::size_t line) {
    return "line " + std::to_string(line + 1);
}

// The action lines an MPHONE goes on at by number: its [succ] and the lines after it, one for
// each phone; the phone taken decides which.
struct PhoneRun {
    std::size_t line = 0; // the MPHONE's
    std::int64_t first = 0;
    // From 1 to 255, as MphonePhoneCount clamps it, so a run holds at least its first number.
    std::int64_t count = 0;

    // The last number is itself in the run: first 20 and count 3 give 22.
    std::int64_t last() const { return first + count - 1; }
    bool holds(std::int64_t number) const { return number >= first && number <= last(); }
};

std::vector<PhoneRun> PhoneRuns(const ScriptSection& section,
                                const std::vector<std::string_view>& lines) {
    // Looked up once, on the first call; the lines are then matched by comparing template
    // pointers, not names.
    static const CommandTemplate* const mphone = FindCommandTemplate("MPHONE");
    std::vector<PhoneRun> runs;
    for (const DeclaredLine& action : section.declaredLines(LineKind::Action)) {
        // The line number indexes `lines` below, so a declaration past their end is skipped.
        if (action.command() != mphone || action.line >= lines.size())
            continue;
        const LineFields fields = SplitLineFields(lines[action.line]);
        // The count is checked first because fields past it are left unset. A [succ] that is
        // absent or no whole number becomes 0, which makes no run.
        const std::int64_t succ = fields.count > 3 ? NumberOf(fields[3]).value_or(0) : 0;
        if (succ > 0)
            runs.push_back({action.line, succ, MphonePhoneCount(fields)});
    }
    return runs;
}

std::string PhoneRunRefusal(const PhoneRun& run) {
    return "the MPHONE on " + TextLine(run.line) + " goes on at action lines " +
           std::to_string(run.first) + " to " + std::to_string(run.last()) +
           " by their numbers, one for each phone";
}

// Line first, then column: the order in which WriteWithNumberEdits has to meet the edits, since it
// copies the text in one forward pass.
bool Before(const NumberEdit& a, const NumberEdit& b) {
    return a.line != b.line ? a.line < b.line : a.begin < b.begin;
}

// The edit covers just the columns of the number, `end` being the column after it, so the rest of
// the line stays as it was.
NumberEdit EditOf(const DeclaredLine& declared, std::int64_t number) {
    return {declared.line, declared.begin, declared.end, number};
}

NumberEdit EditOf(const NamingField& field, std::int64_t number) {
    return {field.line, field.begin, field.end, number};
}

// Line 0 of either kind stays where it is: action line 0 runs all the time, and an object
// field of 0 (a briefing's [target], say) most often means "none".
std::string LineZeroRefusal(LineKind kind) {
    if (kind == LineKind::Action)
        return "action line 0 is the line the game runs all the time: no line moves in or out "
               "of it";
    return "object line 0 keeps its number, as a field of 0 often means none: no line moves in "
           "or out of it";
}

// Why the declaration may take no other number, or nothing.
std::optional<std::string> AnyRenameRefusal(const ScriptSection& section,
                                            const std::vector<std::string_view>& lines,
                                            const DeclaredLine& declared) {
    // These reasons hold whatever the new number is, so RenameRefusalOf can give them before a
    // number has been chosen.
    if (declared.number == 0)
        return LineZeroRefusal(declared.kind);
    if (declared.kind == LineKind::Action) {
        for (const PhoneRun& run : PhoneRuns(section, lines)) {
            if (run.holds(declared.number))
                return PhoneRunRefusal(run) + ": renumber the section instead";
        }
    }
    return std::nullopt;
}

// Why no line of the section may take the number, or nothing.
std::optional<std::string> RenameRefusal(const ScriptSection& section,
                                         const std::vector<std::string_view>& lines,
                                         const DeclaredLine& declared, std::int64_t number) {
    // Comes first because the wanted number is typed in and can have up to 18 digits.
    if (number < 0 || number > kLastLineNumber)
        return "line numbers run from 0 to 32767";
    // Refuses a move to 0; AnyRenameRefusal below refuses a move away from it.
    if (number == 0)
        return LineZeroRefusal(declared.kind);
    if (auto refusal = AnyRenameRefusal(section, lines, declared))
        return refusal;
    // PlanRename has already returned when the number is unchanged, so a line found here is
    // another one.
    if (const DeclaredLine* taken = section.declaration(declared.kind, number))
        return LineName(declared.kind, number) + " is taken, on " + TextLine(taken->line);
    // Such a field names nothing now: renamed, the line would be what it names.
    for (const NamingField& field : section.naming) {
        if (field.names() == declared.kind && field.number == number)
            return "the " + std::string(field.field().name) + " on " + TextLine(field.line) +
                   " names " + LineName(declared.kind, number) +
                   ", which no line declares: renamed, this line would take its place";
    }
    return std::nullopt;
}

// Each line numbered anew, by kind, then by its place among the section's lines of that kind.
using NewNumbers = std::array<std::vector<std::int64_t>, 2>;

// The kind's own value is the index, so it has to be 0 or 1; `taken` and Declarations below rely
// on the same.
std::vector<std::int64_t>& Of(NewNumbers& numbers, LineKind kind) {
    return numbers[static_cast<std::size_t>(kind)];
}

const std::vector<std::int64_t>& Of(const NewNumbers& numbers, LineKind kind) {
    return numbers[static_cast<std::size_t>(kind)];
}

// The checker declares a number once, at its first line: a line that declares it again would
// keep its number and might no longer clash.
std::optional<std::string> DuplicateRefusal(const ScriptSection& section) {
    // Relies on the checker's findings being in the section and on this exact rule name; the first
    // such finding is the one reported.
    for (const Diagnostic& finding : section.findings) {
        if (finding.rule == "duplicate-number")
            return TextLine(finding.line) + ": " + finding.message +
                   ": give it a number of its own first";
    }
    return std::nullopt;
}

// The action lines numbered from `start`: line 0 keeps its number and no other line takes it,
// and the lines an MPHONE runs by number keep their distances from its [succ].
std::optional<std::string> NumberActions(const ScriptSection& section,
                                         const std::vector<std::string_view>& lines,
                                         RenumberSteps steps, std::vector<std::int64_t>& numbers) {
    // `numbers` must already have one place for each action line, as it is written by index;
    // NumberSection sizes it before the call.
    const auto& actions = section.declaredLines(LineKind::Action);
    std::map<std::int64_t, std::int64_t> runLength; // by first number, the longest run from it
    const std::vector<PhoneRun> runs = PhoneRuns(section, lines);
    for (const PhoneRun& run : runs)
        runLength[run.first] = std::max(runLength[run.first], run.count);
    // Marks lines that got their number as part of a run, both to skip them in this loop and to
    // check the runs after it.
    std::vector<bool> numbered(actions.size());
    std::int64_t next = steps.start;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (numbered[i])
            continue;
        if (actions[i].number == 0) {
            numbers[i] = 0;
            continue;
        }
        // Happens just when `start` is 0: in steps of 10, the first line other than 0 then gets
        // 10.
        if (next == 0)
            next += steps.step;
        numbers[i] = next;
        // Runs are looked up by the old number, as the [succ] fields still hold the old ones.
        const auto run = runLength.find(actions[i].number);
        std::int64_t last = next;
        if (run != runLength.end()) {
            const std::int64_t first = actions[i].number;
            for (std::size_t k = i + 1;
                 k < actions.size() && actions[k].number > actions[k - 1].number &&
                 actions[k].number < first + run->second;
                 ++k) {
                numbers[k] = next + (actions[k].number - first);
                numbered[k] = true;
                last = numbers[k];
            }
        }
        // On at the next number of the steps, after a run of phone lines too.
        next = steps.start + ((last - steps.start) / steps.step + 1) * steps.step;
    }
    for (const PhoneRun& run : runs) {
        for (std::size_t i = 0; i < actions.size(); ++i) {
            if (run.holds(actions[i].number) && actions[i].number != run.first && !numbered[i])
                return PhoneRunRefusal(run) + ", and line " + std::to_string(actions[i].number) +
                       " does not follow line " + std::to_string(run.first) + " in the text";
        }
        if (!section.declaration(LineKind::Action, run.first) &&
            std::any_of(actions.begin(), actions.end(),
                        [&run](const DeclaredLine& action) { return run.holds(action.number); }))
            return PhoneRunRefusal(run) + ", and line " + std::to_string(run.first) + " is missing";
    }
    return std::nullopt;
}

// The object lines numbered from `start` in their order: line 0 keeps its number and no other
// line takes it.
void NumberObjects(const ScriptSection& section, RenumberSteps steps,
                   std::vector<std::int64_t>& numbers) {
    const auto& objects = section.declaredLines(LineKind::Object);
    // Sizes its own result, unlike NumberActions.
    numbers.resize(objects.size());
    std::int64_t next = steps.start;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects[i].number == 0) {
            numbers[i] = 0;
            continue;
        }
        if (next == 0)
            next += steps.step;
        numbers[i] = next;
        next += steps.step;
    }
}

std::optional<std::string> NumberSection(const ScriptSection& section,
                                         const std::vector<std::string_view>& lines,
                                         RenumberSteps steps, NewNumbers& numbers) {
    // The limits are checked before anything is numbered, because NumberActions divides by the
    // step.
    if (steps.start < 0 || steps.start > kLastLineNumber)
        return "the first number must be 0 to 32767";
    if (steps.step < 1 || steps.step > kLastLineNumber)
        return "the step must be 1 to 32767";
    // Must precede the numbering: fields are matched to lines by number, which needs each number
    // to stand for one line.
    if (auto refusal = DuplicateRefusal(section))
        return refusal;
    NumberObjects(section, steps, Of(numbers, LineKind::Object));
    // NumberActions writes into these places by index, so they have to exist before it runs.
    Of(numbers, LineKind::Action).resize(section.declaredLines(LineKind::Action).size());
    if (auto refusal = NumberActions(section, lines, steps, Of(numbers, LineKind::Action)))
        return refusal;
    // The numbers are worked out in 64 bits and may pass the limit until here; FollowNames uses
    // them as indexes into tables that end at kLastLineNumber.
    for (const LineKind kind : {LineKind::Object, LineKind::Action}) {
        const auto& wanted = Of(numbers, kind);
        const auto highest = std::max_element(wanted.begin(), wanted.end());
        if (highest != wanted.end() && *highest > kLastLineNumber)
            return "the numbers would pass 32767: the " + KindName(kind) + " lines from " +
                   std::to_string(steps.start) + " in steps of " + std::to_string(steps.step) +
                   " would end at " + std::to_string(*highest);
    }
    return std::nullopt;
}

// The section's declarations found by number at once, for the questions asked once for every field:
// a walk over the section for each would grow with the square of its length. The first of a
// number is the one found, as ScriptSection::declaration finds it.
class Declarations {
public:
    // Filled from the last line to the first, so that an earlier line overwrites a later one with
    // the same number. The numbers are used as indexes, so declared ones must lie between 0 and
    // kLastLineNumber.
    explicit Declarations(const ScriptSection& section) : section_(section) {
        for (const LineKind kind : {LineKind::Object, LineKind::Action}) {
            auto& first = first_[static_cast<std::size_t>(kind)];
            const auto& declared = section.declaredLines(kind);
            for (std::size_t k = declared.size(); k-- > 0;)
                first[static_cast<std::size_t>(declared[k].number)] = static_cast<std::int32_t>(k);
        }
    }

    // Fields may hold numbers outside the tables, so the range is checked before the lookup; such
    // a number names no line.
    const DeclaredLine* find(LineKind kind, std::int64_t number) const {
        if (number < 0 || number > kLastLineNumber)
            return nullptr;
        const std::int32_t k =
            first_[static_cast<std::size_t>(kind)][static_cast<std::size_t>(number)];
        return k < 0 ? nullptr : &section_.declaredLines(kind)[static_cast<std::size_t>(k)];
    }

private:
    // A reference, and `find` returns pointers into it: the section must outlive this object and
    // keep its lines unchanged meanwhile.
    const ScriptSection& section_;
    // One entry for each possible number, holding a line's place in its kind or -1 for none.
    std::array<std::vector<std::int32_t>, 2> first_{
        std::vector<std::int32_t>(kLastLineNumber + 1, -1),
        std::vector<std::int32_t>(kLastLineNumber + 1, -1)};
};

// The place of the declaration among the section's lines of its kind.
std::size_t PlaceOf(const ScriptSection& section, const DeclaredLine& declared) {
    // Works by pointer distance, so `declared` must be the element in the section's own list; a
    // copy of it would give a meaningless place.
    return static_cast<std::size_t>(&declared - section.declaredLines(declared.kind).data());
}

// The renumbered fields, or why one cannot follow its line.
std::optional<std::string> FollowNames(const ScriptSection& section, const NewNumbers& numbers,
                                       NumberingPlan& plan) {
    // The new numbers, by kind: each is 0 to kLastLineNumber, as NumberSection made sure.
    std::array<std::vector<bool>, 2> taken{std::vector<bool>(kLastLineNumber + 1),
                                           std::vector<bool>(kLastLineNumber + 1)};
    for (const LineKind kind : {LineKind::Object, LineKind::Action}) {
        for (const std::int64_t number : Of(numbers, kind))
            taken[static_cast<std::size_t>(kind)][static_cast<std::size_t>(number)] = true;
    }
    // Asked about numbers straight from the fields, so the range check has to come before the
    // index.
    const auto isTaken = [&taken](LineKind kind, std::int64_t number) {
        return number >= 0 && number <= kLastLineNumber &&
               taken[static_cast<std::size_t>(kind)][static_cast<std::size_t>(number)];
    };
    std::vector<std::string> clashes; // every field naming a missing number a line would take
    const Declarations declarations(section);
    for (const NamingField& field : section.naming) {
        const DeclaredLine* named = declarations.find(field.names(), field.number);
        if (!named) {
            if (isTaken(field.names(), field.number))
                clashes.push_back("the " + std::string(field.field().name) + " on " +
                                  TextLine(field.line) + " names " +
                                  LineName(field.names(), field.number));
            // The field keeps its number and is reported as left. Clashing ones are counted too,
            // but a refusal empties the plan.
            ++plan.missing;
            continue;
        }
        // `named` comes from this section's list through `find`, which is what PlaceOf needs; the
        // new numbers stand in the same order as that list.
        const std::int64_t number = Of(numbers, named->kind)[PlaceOf(section, *named)];
        // Some numbers may not count as a line in a given field; writing one there would lose the
        // reference, so the whole plan is refused at once.
        if (!field.field().namesLine(number))
            return "the " + std::string(field.field().name) + " on " + TextLine(field.line) +
                   " would name no line as " + std::to_string(number);
        // A field whose line kept its number needs no edit and is not counted.
        if (number != field.number) {
            plan.edits.push_back(EditOf(field, number));
            ++plan.references;
        }
    }
    if (clashes.empty())
        return std::nullopt;
    std::string refusal;
    // Joins the clashes as a sentence: "a", "a and b", "a, b and c".
    for (std::size_t i = 0; i < clashes.size(); ++i)
        refusal += (i == 0 ? "" : i + 1 == clashes.size() ? " and " : ", ") + clashes[i];
    // PlanRenumber recognises a clash by the words "which no line declares", so a change of
    // wording here has to be made there as well.
    return refusal + (clashes.size() == 1 ? ", which no line declares, and a renumbered line "
                                            "would take that number"
                                          : ", which no line declares, and renumbered lines "
                                            "would take those numbers");
}

// The numbers that fields name and no line of the section declares.
std::int64_t HighestMissingNumber(const ScriptSection& section) {
    // Stays -1 when no field names a missing line.
    std::int64_t highest = -1;
    const Declarations declarations(section);
    for (const NamingField& field : section.naming) {
        if (!declarations.find(field.names(), field.number))
            highest = std::max(highest, field.number);
    }
    return highest;
}
} // namespace

namespace {
// Declared ahead because PlanRenumber calls it before its definition.
NumberingPlan PlanRenumberFrom(const std::vector<std::string_view>& lines,
                               const ScriptSection& section, RenumberSteps steps);
} // namespace

std::int64_t MphonePhoneCount(const LineFields& fields) {
    constexpr std::size_t kPhonesField = 4;
    constexpr std::int64_t kMostPhones = 255;
    // A line without the field counts as one phone, as does a field that is no whole number.
    // Values are clamped: 0 gives 1, and 300 gives 255.
    if (fields.count <= kPhonesField)
        return 1;
    return std::clamp<std::int64_t>(NumberOf(fields[kPhonesField]).value_or(1), 1, kMostPhones);
}

std::optional<std::string> RenameRefusalOf(const ScriptIndex& index,
                                           const std::vector<std::string_view>& lines,
                                           const DeclaredLine& declared) {
    const ScriptSection* section = index.sectionOf(declared.line);
    // A line outside the index's sections gets no refusal, and PlanRename likewise makes an empty
    // plan for it.
    return section ? AnyRenameRefusal(*section, lines, declared) : std::nullopt;
}

NumberingPlan PlanRename(const ScriptIndex& index, const std::vector<std::string_view>& lines,
                         const DeclaredLine& declared, std::string_view wanted) {
    NumberingPlan plan;
    const ScriptSection* section = index.sectionOf(declared.line);
    const std::string_view trimmed = TrimmedBlanks(wanted);
    const std::optional<std::int64_t> number = ParseWholeNumber(trimmed);
    if (!number) {
        plan.refusal = "'" + std::string(trimmed) + "' is not a whole number";
        return plan;
    }
    // Neither refused nor holding edits. This has to come before RenameRefusal, which would find
    // the line's own number taken.
    if (!section || *number == declared.number)
        return plan;
    if (auto refusal = RenameRefusal(*section, lines, declared, *number)) {
        plan.refusal = std::move(*refusal);
        return plan;
    }
    plan.edits.push_back(EditOf(declared, *number));
    plan.lines = 1;
    for (const NamingField* field : index.namesOf(declared)) {
        if (!field->field().namesLine(*number)) {
            // Clears the edits gathered so far, so a refused plan never carries a part of the
            // rename.
            plan = {};
            plan.refusal = "the " + std::string(field->field().name) + " on " +
                           TextLine(field->line) + " would name no line as " +
                           std::to_string(*number);
            return plan;
        }
        plan.edits.push_back(EditOf(*field, *number));
        ++plan.references;
    }
    // The naming fields can stand before or after the line they name, so the edits need sorting.
    std::sort(plan.edits.begin(), plan.edits.end(), Before);
    return plan;
}

NumberingPlan PlanRenumber(const std::vector<std::string_view>& lines, const ScriptSection& section,
                           RenumberSteps steps) {
    NumberingPlan plan = PlanRenumberFrom(lines, section, steps);
    // Just a clash with a missing number can be helped by another start; other refusals go back as
    // they are. A clash also means the step passed its check, so the division below cannot be by
    // zero.
    if (!plan.refused() || plan.refusal.find("which no line declares") == std::string::npos)
        return plan;
    // Numbered above every missing number, the lines clash with none: say where that starts.
    const std::int64_t above = HighestMissingNumber(section) + 1;
    // Rounded up to a multiple of the step: if the highest missing number is 46 and the step 10,
    // `above` is 47 and the start becomes 50.
    const RenumberSteps clear{(above + steps.step - 1) / steps.step * steps.step, steps.step};
    // The start is tried out before it is offered, as numbering from higher up may pass 32767.
    if (!PlanRenumberFrom(lines, section, clear).refused())
        plan.refusal += "; a first number of " + std::to_string(clear.start) + " clashes with none";
    return plan;
}

namespace {
NumberingPlan PlanRenumberFrom(const std::vector<std::string_view>& lines,
                               const ScriptSection& section, RenumberSteps steps) {
    NumberingPlan plan;
    NewNumbers numbers;
    std::optional<std::string> refusal = NumberSection(section, lines, steps, numbers);
    if (!refusal) {
        for (const LineKind kind : {LineKind::Object, LineKind::Action}) {
            const auto& declared = section.declaredLines(kind);
            for (std::size_t i = 0; i < declared.size(); ++i) {
                // Lines that keep their number get no edit, so the count is of lines that really
                // change.
                if (Of(numbers, kind)[i] != declared[i].number) {
                    plan.edits.push_back(EditOf(declared[i], Of(numbers, kind)[i]));
                    ++plan.lines;
                }
            }
        }
        // Runs only once all new numbers are known, since a field can name a line further down.
        refusal = FollowNames(section, numbers, plan);
    }
    if (refusal) {
        // Drops edits and counts alike, leaving just the reason.
        plan = {};
        plan.refusal = std::move(*refusal);
        return plan;
    }
    plan.unread = section.unreadNamingFields;
    // The edits were gathered by kind and then by field, not in the order of the text.
    std::sort(plan.edits.begin(), plan.edits.end(), Before);
    return plan;
}
} // namespace

// Reads, for example, "3 lines and 1 reference renumbered, 2 references to missing lines left";
// the parts about what was left appear only when there is something to tell.
std::string RenumberReport(const NumberingPlan& plan) {
    const auto counted = [](std::size_t count, const char* one, const char* many) {
        return std::to_string(count) + " " + (count == 1 ? one : many);
    };
    std::string report = counted(plan.lines, "line", "lines") + " and " +
                         counted(plan.references, "reference", "references") + " renumbered";
    if (plan.missing > 0)
        report +=
            ", " + counted(plan.missing, "reference", "references") + " to missing lines left";
    if (plan.unread > 0)
        report += ", " + counted(plan.unread, "field", "fields") +
                  " where a line's number belongs holding none left";
    return report;
}

// The edits must be sorted and must not overlap, or the length of the piece between two of them
// would wrap below zero. Line breaks are copied with the text around them.
void WriteWithNumberEdits(std::string_view text, const std::vector<std::string_view>& lines,
                          const std::vector<NumberEdit>& edits,
                          const std::function<void(std::string_view)>& write) {
    std::size_t copied = 0;
    for (const NumberEdit& edit : edits) {
        // The offset comes from the addresses, so `lines` must be views into `text` itself, not
        // into a copy.
        const auto start = static_cast<std::size_t>(lines[edit.line].data() - text.data());
        write(text.substr(copied, start + edit.begin - copied));
        write(std::to_string(edit.number));
        // Goes on after the old number, whatever the length of the new one: with 20 changed to 100
        // in "20 X", the pieces are "", "100" and " X".
        copied = start + edit.end;
    }
    // The rest after the last edit, or the whole text when there are none.
    write(text.substr(copied));
}

FreeNumbers NextFreeNumbers(const ScriptSection& section) {
    const auto after = [&section](LineKind kind) {
        std::int64_t next = 0;
        for (const DeclaredLine& declared : section.declaredLines(kind))
            next = std::max<std::int64_t>(next, declared.number + 1);
        return std::min(next, kLastLineNumber);
    };
    return {after(LineKind::Object), after(LineKind::Action)};
}
