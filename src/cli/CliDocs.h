#pragma once

#include <string>
#include <string_view>

// The manual page of tessary-cli (man's roff source) and its bash completion script, both made
// from the command table so that every command and option appears in them as the tool knows it.
std::string CliManPage(std::string_view version, std::string_view date);
std::string CliBashCompletion();
