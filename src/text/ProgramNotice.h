#pragma once

// The copyright and licence notice that --version and the About box show, as an interactive
// program under the GPL shows them.
inline constexpr const char* kProgramNotice =
    "Copyright (C) " TESSARY_RELEASE_YEAR " the Tessary developers\n"
    "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.";
