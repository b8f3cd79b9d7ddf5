#pragma once

#include "script/ScriptIndex.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The line numbers a script's text names, as symbols to follow: a line's own number where it is
// declared, and every field that names it.

// A line number that stands at a place of the text.
struct NamedNumber {
    const ScriptSection* section = nullptr;
    LineKind kind = LineKind::Object;
    std::int64_t number = 0;
    const DeclaredLine* declaration = nullptr; // nullptr: no line of the section declares it
    const NamingField* field = nullptr;        // nullptr: the place is the declaration's number
};

// The number at the column (within it or just after it) of the line; nothing where none stands.
std::optional<NamedNumber> NumberAt(const ScriptIndex& index, std::size_t line, std::size_t column);

// Every field of the section that names that line, in line order.
std::vector<const NamingField*> FieldsNaming(const ScriptSection& section, LineKind kind,
                                             std::int64_t number);

// "object", "action".
std::string KindName(LineKind kind);

// "object line 12", "action line 2420".
std::string LineName(LineKind kind, std::int64_t number);
