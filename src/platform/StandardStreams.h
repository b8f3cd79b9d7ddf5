#pragma once

#include <cstddef>

// The program's standard input, output and error as bytes: no line break is changed on their
// way (Windows would otherwise write CR LF for LF and end its input at a Ctrl+Z).
void UseBinaryStandardStreams();

// Up to size bytes of standard input, waiting for them; 0 at its end.
std::size_t ReadStandardInput(char* buffer, std::size_t size);

// Whether standard input has bytes, or has ended, within the time.
bool StandardInputWithin(int milliseconds);

// Whether standard output is a pipe whose reader has gone ("| head -1"): what more is written is
// not wanted, and that is no fault to tell of.
bool StandardOutputReaderGone();
