#pragma once

#include "script/CommandTemplates.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// What stands at a column of an object or action line, as the word's template names it: the
// line's number, the flag that keeps an object, its position, the command word, or one of the
// fields after the word. An object line is known by its position, an action line by the word
// right after its number.

enum class LinePart : std::uint8_t { Number, Flag, Position, Word, Field };

struct PartAt {
    LinePart part = LinePart::Number;
    std::size_t begin = 0; // its columns
    std::size_t end = 0;
    const CommandTemplate* command = nullptr; // nullptr: a word the templates do not know
    bool objectLine = false;
    std::size_t field = 0; // Field: its place among the template's fields
};

// The part of the line at the column (within it or just after it); nothing in the spaces
// between, in a comment, or on a line that is no object or action line.
std::optional<PartAt> LinePartAt(std::string_view line, std::size_t column);

// The field of a known word that the caret is typing, or about to type after a space; nothing
// before the word or past the template's last field.
std::optional<PartAt> FieldBeingTyped(std::string_view line, std::size_t column);

// The command word of an object or action line as it is written; empty for other lines.
std::string_view CommandWordOfLine(std::string_view line);

// The template's name of the field there, "[car]"; "" past its fields.
std::string_view FieldName(const PartAt& at);

// What a field is, for a hover: its placeholder ("[car]"), or why the game reads nothing from it
// (a fixed field of the template, a field past the ones the word takes).
std::string FieldHelp(const PartAt& at);

// The completion entry of the word: "CHECK_CAR [car] [succ] [fail] [remap] [score]".
std::string_view EntryOf(const CommandTemplate& command);

// The columns of the entry's field at that place after its word ("[car one]" is one field).
std::optional<std::pair<std::size_t, std::size_t>> EntryFieldSpan(std::string_view entry,
                                                                  std::size_t field);
