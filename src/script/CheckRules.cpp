#include "script/CheckRules.h"

#include <algorithm>

const std::vector<CheckRule>& CheckRules() {
    static const std::vector<CheckRule> rules = {
        {"no-section", "error", "a file with no section header: not a mission script"},
        {"byte-order-mark", "error",
         "a UTF-8 byte order mark before the first line, which the game reads as text"},
        {"damaged-header", "error",
         "a line where a section should start that is a damaged header: [1 or 1] or [ 1 ] or "
         "(1) or [l]"},
        {"glued-header", "error", "a -1 that ends a list and the next header on one line"},
        {"stray-lines", "error",
         "lines after a section's closing -1 that no header starts: the game reads none of them"},
        {"missing-end", "error", "an object or action list without its closing -1"},
        {"unclosed-brace", "error", "a { that does not close on its line, most often typed for ("},
        {"malformed-triple", "error", "a position that is not (x,y,z) with three whole numbers"},
        {"missing-triple", "error", "an object line without its position"},
        {"missing-space", "error", "a position glued to the number before it: 1(76,172,4)"},
        {"incomplete-line", "error", "a line number with nothing after it"},
        {"unknown-word", "error", "a word that is no command word"},
        {"wrong-kind", "error",
         "an action line in the object list, an object word or a positioned line among the "
         "actions"},
        {"field-count", "error", "more or fewer fields than the word takes"},
        {"not-a-number", "error", "a field where a whole number belongs that is not one"},
        {"line-number-range", "error", "a line number outside 0 to 32767"},
        {"missing-object", "error or warning",
         "an object placeholder naming no object line of the section: an error where the game "
         "needs the line, a warning where it is only likely wrong"},
        {"missing-jump", "warning",
         "a [succ], [fail], [line], [kickstart] or [briefing] naming no action line of the "
         "section"},
        {"duplicate-number", "warning",
         "a line number declared twice among the same kind of lines of a section"},
        {"object-declared-later", "warning",
         "an object placeholder naming an object line that stands further down"},
        {"object-family", "warning",
         "an object placeholder naming a line of another family: a car placeholder a ped, ..."},
        {"coordinates-range", "warning", "x or y outside the map"},
        {"ped-in-car-model", "warning",
         "IS_PED_IN_CAR with model 0, which waits for model 0 only (-1 takes any car)"},
        {"check-car-remap", "warning",
         "CHECK_CAR with remap 0, which waits for the car in remap 0 only (-1 takes any)"},
        {"value-range", "warning",
         "a ped, powerup or object type or an angle outside the game's table of them"},
        {"word-case", "warning", "a command word in small letters"},
        {"settings-line", "warning",
         "a section whose line after the title is not six numbers, or that has none"},
        {"missing-text", "warning", "a line whose text number the game text file lacks"},
        {"unknown-rule", "warning",
         "a \"// tessary: ignore\" comment that names a rule the checker has not"},
        {"off-street", "warning",
         "a car or telephone on water, or a car inside a solid building, in the section's city "
         "(with check --city, or the game folder in the window)"},
        {"duplicate-section", "warning",
         "a section header whose number an earlier header gives already"},
        {"unreachable", "note",
         "action lines that no trigger, jump or next line reaches, said once for each run of them"},
        {"disabled-trigger", "note",
         "a trigger that the start-up lines disable and no ENABLE names again"},
    };
    return rules;
}

const CheckRule* FindCheckRule(std::string_view name) {
    const std::vector<CheckRule>& rules = CheckRules();
    const auto found = std::find_if(rules.begin(), rules.end(),
                                    [name](const CheckRule& rule) { return rule.name == name; });
    return found == rules.end() ? nullptr : &*found;
}
