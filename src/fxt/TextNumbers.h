#pragma once

#include "script/LineFields.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// Where a script line names an entry of the game text file: every field its command's template
// reads as a text number ([brief]), and the last field of a line that has a text reference's
// shape and whose command word occurs in the command word list's text (the broken-reference
// scan's rule), each field once, in line order.
std::vector<Field> TextNumberFields(std::string_view line, std::string_view commandWords);

// The text number field at the column (within it or just after it); none elsewhere.
std::optional<Field> TextNumberFieldAt(std::string_view line, std::size_t column,
                                       std::string_view commandWords);

// Whether the field being typed at the column may be a text number: a [brief] field of the
// command's template, or on a line whose command word the list names any field after the word
// but those that name a line ([succ], ...): the game's own script gives BRIEF its text number
// in the field the template calls [type], and shorter lines give it earlier.
bool TypingTextNumber(std::string_view line, std::size_t column, std::string_view commandWords);

// A script line that names an entry, and the field that names it.
struct TextNumberUse {
    std::size_t line = 0; // from 0
    Field field{};
};

// Every field of the lines that names the entry (names compared without regard to case), in
// line order.
std::vector<TextNumberUse> TextNumberUses(const std::vector<std::string_view>& lines,
                                          std::string_view name, std::string_view commandWords);
