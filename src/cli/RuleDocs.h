#pragma once

#include <string>

// The README's tables of the checker's rules, made from the rule table: the errors, the
// warnings and the notes, each rule with what it finds and its example's slip and mend.
std::string ReadmeRuleTables();

// The marks around those tables in the README.
inline constexpr const char* kRuleTablesStart =
    "<!-- the rule tables: tessary-cli-docs readme-rules -->";
inline constexpr const char* kRuleTablesEnd = "<!-- end of the rule tables -->";
