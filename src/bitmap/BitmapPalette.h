#pragma once

#include <optional>
#include <string>

// A bitmap of 1, 4 or 8 bits a pixel may hold fewer colours in its palette than its pixels can
// name, and the codec would read a pixel past them from memory never written: this gives the
// same bitmap with its palette filled up with its last colour, so every pixel reads one colour,
// the same at every run. None for any other file, and for one whose palette is full already.
std::optional<std::string> WithFullPalette(const std::string& bitmap);
