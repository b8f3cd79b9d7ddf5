#pragma once

#include "script/ScriptIndex.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

struct LineFields;

// Where a section's action lines can lead, and so which of them nothing leads to.
//
// The flow starts at action line 0, which the game runs every time, and at the lines that the
// object lines start: a trigger's [line], and MPHONES's MPHONE action. From an action line it
// goes on over every field that names an action line ([succ], [fail], [line], [kickstart],
// [briefing], ...), to the next action line where a [succ] or [fail] is 0 or where the word has
// neither, and from MPHONE to one line for each of its phones (the lines from its [succ] on, or
// the lines after it when [succ] is 0); DONOWT stays put. A trigger that the start-up process
// (the lines a STARTUP leads to) disables before any step that waits, and that no ENABLE of the
// section names, starts nothing. The jumps of a line that declares a number again may run too.
// The flow is taken wide on purpose: a line that might be reached is reached.

// How a checked action line goes on to the lines after it.
struct ActionFlow {
    std::size_t line = 0;
    std::uint8_t goesOn = 1;       // how many of the action lines after it it may run next
    std::int64_t numberedFrom = 0; // MPHONE: the first of the numbered lines it may run next
    std::uint8_t numbered = 0;     // and how many
};

// Where a number is declared among a section's lines of a kind: the index into them, or -1.
struct DeclarationIndex {
    const std::array<std::vector<std::int16_t>, 2>& at; // by kind, then number

    int operator()(LineKind kind, std::int64_t number) const {
        if (number < 0 || number > kLastLineNumber)
            return -1;
        return at[static_cast<std::size_t>(kind)][static_cast<std::size_t>(number)];
    }
};

struct SectionFlowFindings {
    std::vector<std::size_t> unreachable;          // indices into the section's action lines
    std::vector<const DeclaredLine*> deadTriggers; // object lines that start nothing
};

// `flows` are in line order, and an action line without one goes on to the next.
SectionFlowFindings ReadSectionFlow(const ScriptSection& section,
                                    const std::vector<ActionFlow>& flows,
                                    const DeclarationIndex& indexOf);

// How one action line may lead to another.
enum class FlowStep : std::uint8_t {
    Named, // a field names it
    Next,  // the k-th line after it, in the order of the text
    Phone, // an MPHONE's [succ] plus k, by number
};

struct FlowEdge {
    std::size_t from = 0; // indices into the section's action lines
    int to = -1;          // -1: no line declares the number
    std::int64_t number = 0;
    FlowStep step = FlowStep::Named;
    std::string_view field; // Named: the field's name
    std::int64_t k = 0;     // Next and Phone
};

// Every step of the section's flow, by the line it starts from.
std::vector<FlowEdge> SectionFlowEdges(const ScriptSection& section,
                                       const std::vector<ActionFlow>& flows,
                                       const DeclarationIndex& indexOf);

// How an action line goes on: DONOWT stays put; MPHONE runs one line for each phone, from its
// [succ] on or, when that is 0, the lines after it; a word with a [succ] or [fail] of 0, or with
// neither, runs the next line. `values`: the line's fields after the word.
ActionFlow FlowOf(std::size_t line, const LineFields& fields, const CommandTemplate& command,
                  const std::array<std::int64_t, kMaxTemplateFields>& values);

// The flows of a section's action lines read again from the text it was indexed from, as the
// checker reads them.
std::vector<ActionFlow> ReadActionFlows(const ScriptSection& section,
                                        const std::vector<std::string_view>& lines);

// The object line that declares its number on the line; nullptr when none does.
const DeclaredLine* ObjectLineOn(const ScriptSection& section, std::size_t line);
const DeclaredLine* ActionLineOn(const ScriptSection& section, std::size_t line);

// The section's declarations by number, for a DeclarationIndex.
class SectionDeclarations {
public:
    explicit SectionDeclarations(const ScriptSection& section);
    DeclarationIndex index() const { return {at_}; }

private:
    std::array<std::vector<std::int16_t>, 2> at_;
};
