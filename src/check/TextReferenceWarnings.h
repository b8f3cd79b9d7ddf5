#pragma once

#include "script/Diagnostic.h"

#include "fxt/BrokenReferences.h"

#include <string_view>
#include <vector>

// The broken text references of a script (lines whose text number the game text file lacks) as
// warnings under the line's last word, the text number.
std::vector<Diagnostic> TextReferenceWarnings(const std::vector<std::string_view>& scriptLines,
                                              const std::vector<BrokenReference>& broken);

// The checker's findings and these warnings as one list in line order (the checker's first at a
// place).
std::vector<Diagnostic> MergedInLineOrder(std::vector<Diagnostic> first,
                                          const std::vector<Diagnostic>& second);
