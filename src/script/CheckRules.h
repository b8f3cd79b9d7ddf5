#pragma once

#include <string_view>
#include <vector>

// Every rule of the script checker: the name its findings carry, how severe they are and what it
// finds, for --list-rules, SARIF output and the README's tables.
struct CheckRule {
    std::string_view name;
    std::string_view severity; // "error", "warning", "note", or "error or warning" by the field
    std::string_view summary;  // one line
};

// In the order the README lists them: the errors, the warnings, then the notes.
const std::vector<CheckRule>& CheckRules();

// nullptr for a name that is no rule.
const CheckRule* FindCheckRule(std::string_view name);
