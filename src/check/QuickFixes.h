#pragma once

#include "script/Diagnostic.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The one right mend of a checker's finding, for the slips that have one: a list's missing -1,
// a command word in small letters, "." typed for "," in a position, and the space missing
// before a position's "(". Other findings have none.
struct QuickFix {
    std::string title;
    std::size_t line = 0; // the text [begin, end) of the line is replaced
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string text;
};

// `lines`: the text the finding was made of; `lineBreak`: the one its lines end with.
std::optional<QuickFix> QuickFixFor(const Diagnostic& finding,
                                    const std::vector<std::string_view>& lines,
                                    std::string_view lineBreak);
