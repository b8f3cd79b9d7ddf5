#pragma once

#include "cli/CliArgs.h"

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// What a word of a command line holds, for the usage text, the manual page and shell completion.
enum class WordKind {
    Text,   // a number, a prefix, a list
    File,   // a path
    Choice, // one of the texts its name lists, separated by '|'
};

struct CliWord {
    std::string name;
    WordKind kind = WordKind::Text;
};

struct CliOption {
    std::string name;         // "--background"
    CliWord value;            // an empty name for a flag, which takes no value
    std::string effect;       // a sentence for the manual page
    bool standsAlone = false; // given, the command takes none of its arguments

    bool isFlag() const { return value.name.empty(); }
};

struct CliExitStatus {
    int status;
    std::string meaning;
};

// One command of tessary-cli: its form, what it does and how it ends.
struct CliCommand {
    std::string name;
    std::vector<CliWord> arguments;
    std::vector<CliOption> options;
    std::string effect; // what it prints or writes, for the manual page
    std::vector<CliExitStatus> exitStatuses;
    std::function<int(const CliArgs&, std::ostream&)> run;
    bool lastRepeats = false; // the last argument may be given more than once ("MISSION...")

    std::string form() const; // "map MISSION N OUT [--background BMP] [--only LIST]"
};

// Every command, in the order the usage text lists them.
const std::vector<CliCommand>& CliCommands();
// The command of that name; nullptr when there is none.
const CliCommand* FindCliCommand(std::string_view name);
