#pragma once

#include "errors/Exceptions.h"

#include <ostream>
#include <string>
#include <vector>

// A file that check cannot read: its own exit status tells it from a finding.
class UnreadableInput : public ETessaryError {
public:
    using ETessaryError::ETessaryError;
};

// Runs one tessary-cli command (its name first, then its words) and writes its output to out;
// returns the exit status (0, or 1 when check finds an error). Throws UsageError for a command
// line that does not fit, and the program's own errors (ETessaryError) for everything else.
int RunCliCommand(const std::vector<std::string>& words, std::ostream& out);

// The usage text printed with a usage error.
std::string CliUsage();
