#pragma once

#include <ostream>
#include <string>
#include <vector>

// Runs one tessary-cli command (its name first, then its words) and writes its output to out.
// Throws UsageError for a command line that does not fit, and the program's own errors
// (ETessaryError) for everything else.
void RunCliCommand(const std::vector<std::string>& words, std::ostream& out);

// The usage text printed with a usage error.
std::string CliUsage();
