#pragma once

#include <optional>
#include <string>
#include <vector>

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
WindowCommandLine ReadWindowCommandLine(const std::vector<std::string>& words);

// The program's command line once the toolkit has taken its own options, as paths are held
// (platform/Paths.h): argv's bytes on POSIX systems, and on Windows, whose argv is in the
// system's code page, the toolkit's reading of the command line as UTF-16, in UTF-8.
std::vector<std::string> CommandLineWords(int argc, char* argv[]);
