#pragma once

// Answers "--help" and "--version" (with "-h", "--help-all" and "-v") on standard output and
// ends the program, before anything of the window system is touched, so they work without a
// display. Returns when the command line asks for the window.
void AnswerInformationOptions(int argc, char* argv[]);
