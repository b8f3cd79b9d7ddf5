/*
 * Builds the script editor's starting text by copying the fixed introduction and then adding one
 * line for each entry of CommandEntries.
 */
#include "editor/WelcomeText.h"

#include "editor/CompletionEntries.h"

#include <array>
#include <string_view>

namespace {
// The array size must follow the number of lines: one line too many does not compile, while one
// too few leaves an empty view at the end, which shows as an extra blank line. The heading stays
// last because the entries follow it directly.
constexpr std::array<std::string_view, 23> kIntroduction = {
    "welcome to the newest Tessary!",
    "this is an ultimate mission.ini coding tool",
    "it enables you to use //double slash comments that are ",
    "saved in separate file from mission script!",
    "and it has a useful code generator that can generate you unlimited amounts",
    "of respawning powerups with one click! ",
    "all you have to do is modify their coordinates to your needs!",
    "",
    "comments can be used // like this",
    "all text except these comments is saved into mission script ",
    "comments are in same file name with '.comments' extension",
    "",
    "gta already supports comments in mission.ini ",
    "use them {like this} those comments are not saved in separate file but ",
    "in the real mission.ini itself because gta supports them!",
    "(strange that nobody else figured it out in 5 years except me...)",
    "",
    "numbers are highlighted in dark blue like this: [0,1,2,3,4,5,6,7,8,9] ",
    "comments are highlighted // like this",
    "valid commands are bold like: STARTUP, but this doesn't check the letters case",
    "",
    "all gta mission.ini commands by alphabetical order: ",
    " ",
};
} // namespace

std::vector<std::string> WelcomeText() {
    std::vector<std::string> lines(kIntroduction.begin(), kIntroduction.end());
    // emplace_back is needed here, since a std::string is made from a string_view by explicit
    // construction only.
    for (std::string_view entry : CommandEntries())
        lines.emplace_back(entry);
    return lines;
}
