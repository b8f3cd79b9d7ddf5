#pragma once

#include <optional>
#include <string>

// Answers "--help" and "--version" (with "-h", "--help-all" and "-v") on standard output and
// ends the program, before anything of the window system is touched, so they work without a
// display. Returns when the command line asks for the window.
void AnswerInformationOptions(int argc, char* argv[]);

// What the command line asks of the window once the toolkit has taken its own options: the
// script its first word names, or the word after "--" (for a name that starts with a dash).
// An unknown option is refused on standard error.
struct WindowCommandLine {
    std::optional<std::string> script;
    bool refused = false;
};
WindowCommandLine ReadWindowCommandLine(int argc, char* argv[]);
