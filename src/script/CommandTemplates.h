#pragma once

#include "script/ValueTables.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// What the checker knows of each command word: which kind of line it may start, how many fields
// follow it there and what each field names. Taken from the completion entries (a bracketed
// placeholder or a fixed value is one field), with the exceptions real scripts show.

// What a field's value is.
enum class FieldKind : std::uint8_t {
    Number,     // fixed values and plain numbers: only a number is asked for
    TextNumber, // [brief]: the number of an entry of the game text file
    Jump,       // [succ] [fail]: an action line; 0 goes on with the next line, -1 ends the process
    ActionLine, // [line] [kickstart] [briefing]: an action line
    ObjectLine, // [car] [ped] [door] ...: an object line
    Position,   // the "(x,y,z)" before the word of an object line; no template field has it
};

// Whether a field of this kind holds the number of a line of its section.
inline bool NamesALine(FieldKind kind) {
    return kind == FieldKind::Jump || kind == FieldKind::ActionLine ||
           kind == FieldKind::ObjectLine;
}

// The kinds of thing an object line makes that a placeholder can clearly not mean otherwise.
// Other object words (DUMMY, triggers, ...) belong to no family and fit every placeholder; a
// TARGET, a mere place, fits the placeholders of any family but none of the others.
enum class ObjectFamily : std::uint8_t { Any, Car, Ped, Door, Phone, Counter, Powerup, Target };

enum class CoordinateKind : std::uint8_t { Blocks, Pixels };

// The values of a field that name no line at all.
enum class NoLine : std::uint8_t {
    Never,       // every value names a line
    MinusOne,    // -1: none ([car_to_kill])
    ZeroOrBelow, // 0 or below: none ([killer])
};

struct FieldTemplate {
    FieldKind kind = FieldKind::Number;
    ObjectFamily names = ObjectFamily::Any; // for ObjectLine: the family the line must be of
    std::string_view name;                  // as the entry spells it, "[car]"; "0" when fixed
    // For ObjectLine: whether naming no object line stops the game loading the script (known
    // of actions and of DRIVER), or is only most likely wrong.
    bool mustExist = true;
    NoLine none = NoLine::Never;
    ValueTable table = ValueTable::None; // the table its value comes from

    // Whether the value names a line: a jump's 0 (the next line) and -1 (the end) do not.
    bool namesLine(std::int64_t value) const {
        if (kind == FieldKind::Jump)
            return value != 0 && value != -1;
        return none == NoLine::Never || (none == NoLine::MinusOne ? value != -1 : value > 0);
    }
};

inline constexpr std::size_t kMaxTemplateFields = 5;

struct LineTemplate {
    bool allowed = false; // whether the word may start this kind of line
    std::size_t minFields = 0;
    std::size_t maxFields = 0;
    std::array<FieldTemplate, kMaxTemplateFields> fields{};
    bool tables = false; // whether a field takes its value from a table (ValueTables.h)
};

struct CommandTemplate {
    std::string_view word;
    std::uint8_t id = 0; // its place among the templates, which CommandTemplateById gives back
    LineTemplate object; // the line "<n> [1] (x,y,z) WORD fields"
    LineTemplate action; // the line "<n> WORD five fields"
    ObjectFamily family = ObjectFamily::Any; // what its object line makes
    CoordinateKind coordinates = CoordinateKind::Blocks;
};

// The template of that id.
const CommandTemplate& CommandTemplateById(std::uint8_t id);

// The template of the word spelled exactly so; nullptr for every other text.
const CommandTemplate* FindCommandTemplate(std::string_view word);

// The same with letters a to z compared without regard to case.
const CommandTemplate* FindCommandTemplateNoCase(std::string_view word);

// Every word that the templates' own rules name (exceptions, families, pixel words), for a test
// that each is a command word.
std::vector<std::string_view> WordsOfTemplateRules();

// The name of a family as an author reads it: "a car", "a ped", ...
std::string_view FamilyName(ObjectFamily family);
