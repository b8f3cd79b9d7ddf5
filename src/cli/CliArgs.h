#pragma once

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

// A command line that does not fit the command's form.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CliArgs {
    std::vector<std::string> positional;
    std::map<std::string, std::string> options; // "--name" -> value ("" for a flag)

    std::optional<std::string> option(const std::string& name) const;
};

// Options may stand anywhere; "--" ends them, so later words are positional even when they
// start with "-". valueOptions take the next word as their value, or what follows "=" in
// "--name=value"; flags take none.
CliArgs ParseCliArgs(const std::vector<std::string>& words,
                     const std::set<std::string>& valueOptions, const std::set<std::string>& flags);
