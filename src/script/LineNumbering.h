#pragma once

#include "script/ScriptIndex.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct LineFields;

// New numbers for a script's lines: one line renamed, or a whole section renumbered, with every
// field that names a line following it. A change that would alter what the script does is
// refused with the reason: action line 0 is the line the game runs all the time, object line 0
// keeps its number as a field of 0 most often means none, a field naming a number that no line
// declares keeps naming nothing, a jump of 0 or
// -1 names no line, and an MPHONE goes on at the lines numbered from its [succ] on, one for
// each phone.

// A number of the text written anew: columns [begin, end) of a line.
struct NumberEdit {
    std::size_t line = 0;
    std::size_t begin = 0;
    std::size_t end = 0;
    std::int64_t number = 0;

    bool operator==(const NumberEdit&) const = default;
};

struct NumberingPlan {
    std::vector<NumberEdit> edits; // in text order; only the numbers that change
    std::size_t lines = 0;         // declarations given a new number
    std::size_t references = 0;    // fields that follow them
    std::size_t missing = 0;       // fields naming a number no line declares, left as they are
    std::size_t unread = 0;        // fields where a line's number belongs that hold no number
    std::string refusal;           // not empty: nothing is to change, and this is why

    bool refused() const { return !refusal.empty(); }
};

// The declaration renamed to the number written `wanted`, and every field of its section that
// names it. `lines`: the text the index was made of.
NumberingPlan PlanRename(const ScriptIndex& index, const std::vector<std::string_view>& lines,
                         const DeclaredLine& declared, std::string_view wanted);

// Why no new number would do for the declaration (line 0, a line an MPHONE runs by number),
// before one is asked for; nothing when a rename may go ahead.
std::optional<std::string> RenameRefusalOf(const ScriptIndex& index,
                                           const std::vector<std::string_view>& lines,
                                           const DeclaredLine& declared);

struct RenumberSteps {
    std::int64_t start = 10;
    std::int64_t step = 10;
};

// Every object and action line of the section numbered anew in its order, each kind from
// `start` on; object and action line 0 keep their numbers and no other line is given 0.
NumberingPlan PlanRenumber(const std::vector<std::string_view>& lines, const ScriptSection& section,
                           RenumberSteps steps);

// How many lines an MPHONE action line runs by number from its [succ] on: one for each phone.
std::int64_t MphonePhoneCount(const LineFields& fields);

// "412 lines and 980 references renumbered, 3 references to missing lines left".
std::string RenumberReport(const NumberingPlan& plan);

// The text with the plan's edits made, handed to write in pieces; `lines` are views into it.
void WriteWithNumberEdits(std::string_view text, const std::vector<std::string_view>& lines,
                          const std::vector<NumberEdit>& edits,
                          const std::function<void(std::string_view)>& write);

// The numbers after the highest object and action line numbers of the section (0 where it has
// none): new lines numbered from them clash with none of its own.
struct FreeNumbers {
    std::int64_t object = 0;
    std::int64_t action = 0;
};
FreeNumbers NextFreeNumbers(const ScriptSection& section);
