#pragma once

#include <string_view>

// A script line is cut at its first "//": the text before it goes to the mission file,
// the "//" and the rest to the comments file. Braces and quotes make no difference.

// The text before the first "//"; the whole line when it has none.
std::string_view CommentFreeText(std::string_view line);

// The first "//" and everything after it; empty when the line has no "//".
std::string_view CommentPart(std::string_view line);
