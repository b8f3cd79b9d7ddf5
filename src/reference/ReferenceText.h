#pragma once

#include <string>
#include <string_view>

// The reference page of the mission script as the program holds it: an 8-bit HTML document in
// windows-1250, its bytes built into the program.
std::string_view MissionTemplatePage();

// The page's own description of an entry, for the word's object line ("(X,Y,Z) CAR ...") or its
// action line, as UTF-8 plain text; empty when the page has none.
std::string EntryDescription(std::string_view word, bool objectLine);

// Text in windows-1250 as UTF-8.
std::string Utf8OfWindows1250(std::string_view text);
