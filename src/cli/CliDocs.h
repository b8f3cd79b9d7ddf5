#pragma once

#include <string>
#include <string_view>

// The manual page of tessary-cli (man's roff source) and its bash completion script, both made
// from the command table so that every command and option appears in them as the tool knows it.
std::string CliManPage(std::string_view version, std::string_view date);
std::string CliBashCompletion();

// The manual page of the checker's rules, tessary-rules(7), made from the rule table: each
// rule's severity, what it finds and its example.
std::string RulesManPage(std::string_view version, std::string_view date);
