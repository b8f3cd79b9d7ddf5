/*
 * Keeps the script checker's rules in one constant table and words the help for each of them.
 * FindCheckRule looks a name up in the table that CheckRules returns, so both hand out the same
 * objects. The two help functions join a rule's description, a heading made from its example's
 * place, and the example's slip and mend. These last pass through ExampleLines and ShownLines,
 * which put words where a byte order mark or an empty example would show nothing. Markdown help
 * keeps the description's backticks and fences the example; plain help drops the backticks and
 * indents it.
 */
#include "script/CheckRules.h"

#include <algorithm>

namespace {
using P = ExamplePlace;
} // namespace

const std::vector<CheckRule>& CheckRules() {
    // A row follows the order of CheckRule's fields. The first four are all string views, so two
    // of them swapped would still compile. The views must point at text that lasts as long as the
    // table, as string literals do, and not at a temporary string. A description ends without a
    // full stop, since both help functions add one. Some rows name other rules in their text, such
    // as missing-jump and coordinates-range, and the mend of unknown-rule needs word-case to
    // exist, so renaming a rule means changing those rows too.
    static const std::vector<CheckRule> rules = {
        {"no-section",
         "error",
         "a file with no section header: not a mission script",
         "a file with no section header (a README, a game text file, an empty file): not a "
         "mission script. The window says so in its status bar, not in the Problems list, once a "
         "text has been opened or typed",
         {P::Header, "Bank job notes", "[1]"}},
        {"byte-order-mark",
         "error",
         "a UTF-8 byte order mark before the first line, which the game reads as text",
         "a UTF-8 byte order mark before the first line: the game reads the file as bytes, so its "
         "first header does not start its line (the rest is checked as if the mark were not "
         "there)",
         {P::Header, "\xEF\xBB\xBF[1]", "[1]"}},
        {"damaged-header",
         "error",
         "a line where a section should start that is a damaged header: [1 or 1] or [ 1 ] or "
         "(1) or [l]",
         "a line where a section should start that can only be a damaged header: `[1`, `1]`, "
         "`[ 1 ]`, `(1)`, `[l]` (a number of up to six digits, or `l`, `I`, `o`, `O` typed for "
         "one), and after a section also `{1}`, `[1}`, `[[1]`, `[1]]`, `[#1]` and a bare `1`; or "
         "a title and six numbers after a section's end with no header at all; the section it "
         "starts is checked",
         {P::Header, "[1", "[1]"}},
        {"glued-header",
         "error",
         "a -1 that ends a list and the next header on one line",
         "a `-1` and the next header on one line (`-1[2]`, `-1 [2]`): the game misses that "
         "section; both sections are checked",
         {P::End, "-1[2]\nTwo, 22, nyc.cmp, 0,\n100 1 1 1 1 0\n-1\n-1",
          "-1\n[2]\nTwo, 22, nyc.cmp, 0,\n100 1 1 1 1 0\n-1\n-1"}},
        {"stray-lines",
         "error",
         "lines after a section's closing -1 that no header starts: the game reads none of them",
         "lines after a section's closing `-1` that are no header, blank line or comment: one "
         "finding for each run of them, as the game reads none of them",
         {P::End, "-1\n4 (10,10,4) CAR 5 0", "-1"}},
        {"missing-end",
         "error",
         "an object or action list without its closing -1",
         "an object or action list without its closing `-1` (said at the first action line, or "
         "at the next header or the end of the file)",
         {P::End, "", "-1"}},
        {"unclosed-brace",
         "error",
         "a { that does not close on its line, most often typed for (",
         "a `{` that does not close on its line, most often typed for `(`",
         {P::Objects, "4 {10,10,4) CAR 5 0", "4 (10,10,4) CAR 5 0"}},
        {"malformed-triple",
         "error",
         "a position that is not (x,y,z) with three whole numbers",
         "a position that is not `(x,y,z)` with three whole numbers (a `.` for a `,`, a `}` for a "
         "`)`, a number beyond 32 bits)",
         {P::Objects, "4 (10.10,4) CAR 5 0", "4 (10,10,4) CAR 5 0"}},
        {"missing-triple",
         "error",
         "an object line without its position",
         "an object line without its position, with or without the flag before it",
         {P::Objects, "4 CAR 5 0", "4 (10,10,4) CAR 5 0"}},
        {"missing-space",
         "error",
         "a position glued to the number before it: 1(76,172,4)",
         "a position glued to the number before it, `1(76,172,4)`: the game reads one field",
         {P::Objects, "4(10,10,4) CAR 5 0", "4 (10,10,4) CAR 5 0"}},
        {"incomplete-line",
         "error",
         "a line number with nothing after it",
         "a line number with nothing after it",
         {P::Actions, "1002", "1002 MESSAGE_BRIEF 0 0 0 0 1000"}},
        {"unknown-word",
         "error",
         "a word that is no command word",
         "a word that is no command word",
         {P::Objects, "4 (10,10,4) CRA 5 0", "4 (10,10,4) CAR 5 0"}},
        {"wrong-kind",
         "error",
         "an action line in the object list, an object word or a positioned line among the "
         "actions",
         "an action line among the objects (said once; the lists go on), an object word or a "
         "positioned line among the actions",
         {P::Actions, "1002 (10,10,4) CAR 5 0", "1002 MESSAGE_BRIEF 0 0 0 0 1000"}},
        {"field-count",
         "error",
         "more or fewer fields than the word takes",
         "more or fewer fields than the word takes (objects: two, or the three to five of the "
         "words that take more; PED three or four, SPECIFIC_DOOR four or five, the undocumented "
         "CARSTUCK_TRIG and ALT_DAMAGE_TRIG two or three; actions: five)",
         {P::Objects, "4 (10,10,4) CAR 5", "4 (10,10,4) CAR 5 0"}},
        {"not-a-number",
         "error",
         "a field where a whole number belongs that is not one",
         "a field where a whole number belongs that is not one",
         {P::Objects, "4 (10,10,4) CAR five 0", "4 (10,10,4) CAR 5 0"}},
        {"line-number-range",
         "error",
         "a line number outside 0 to 32767",
         "a line number outside 0 to 32767",
         {P::Objects, "40000 (10,10,4) CAR 5 0", "4 (10,10,4) CAR 5 0"}},
        {"missing-object",
         "error or warning",
         "an object placeholder naming no object line of the section: an error where the game "
         "needs the line, a warning where it is only likely wrong",
         "an object placeholder naming no object line of the section: an error for an action's "
         "placeholder (the table of families below) and for the car of a DRIVER, as the game "
         "refuses such a script; a warning for any other object line's (a trigger's car, a "
         "PLAYER's car, ...)",
         {P::Actions, "1002 CHECK_CAR 9 1001 1001 -1 0", "1002 CHECK_CAR 1 1001 1001 -1 0"}},
        {"missing-jump",
         "warning",
         "a [succ], [fail], [line], [kickstart] or [briefing] naming no action line of the "
         "section",
         "a `[succ]` or `[fail]` (but 0, the next line, and -1, the end) or another field that "
         "names an action line (below) naming no action line of the section",
         {P::Actions, "1002 CHECK_CAR 1 1099 1001 -1 0", "1002 CHECK_CAR 1 1001 1001 -1 0"}},
        {"duplicate-number",
         "warning",
         "a line number declared twice among the same kind of lines of a section",
         "a line number declared twice among the same kind of lines of a section (said at the "
         "second)",
         {P::Objects, "1 (20,20,4) CAR 6 0", "4 (20,20,4) CAR 6 0"}},
        {"object-declared-later",
         "warning",
         "an object placeholder naming an object line that stands further down",
         "an object placeholder naming an object line that stands further down",
         {P::Objects, "4 1 (20,20,256) PLAYER 5 0\n5 (10,10,4) CAR 5 0",
          "4 (10,10,4) CAR 5 0\n5 1 (20,20,256) PLAYER 4 0"}},
        {"object-family",
         "warning",
         "an object placeholder naming a line of another family: a car placeholder a ped, ...",
         "an object placeholder naming a line of another family: a car placeholder a ped, a door "
         "placeholder a TARGET, and so on (table below)",
         {P::Actions, "1002 CHECK_CAR 2 1001 1001 -1 0", "1002 CHECK_CAR 1 1001 1001 -1 0"}},
        {"coordinates-range",
         "warning",
         "x or y outside the map",
         "x or y outside the map: 0 to 255 for words placed in blocks, 0 to 16320 for OBJECT, "
         "PED, TARGET, PARKED_PIXELS, CHOPPER_ENDPOINT, FUTURE, FUTUREPED, CRANE and DUMMY (which "
         "also holds pixel data); z is not checked",
         {P::Objects, "4 (300,10,4) CAR 5 0", "4 (30,10,4) CAR 5 0"}},
        {"ped-in-car-model",
         "warning",
         "IS_PED_IN_CAR with model 0, which waits for model 0 only (-1 takes any car)",
         "IS_PED_IN_CAR with model 0, which waits for model 0 only (-1 takes any car)",
         {P::Actions, "1002 IS_PED_IN_CAR 2 1001 1001 0 0", "1002 IS_PED_IN_CAR 2 1001 1001 -1 0"}},
        {"check-car-remap",
         "warning",
         "CHECK_CAR with remap 0, which waits for the car in remap 0 only (-1 takes any)",
         "CHECK_CAR with remap 0, which waits for the car in remap 0 only (-1 takes any colour)",
         {P::Actions, "1002 CHECK_CAR 1 1001 1001 0 0", "1002 CHECK_CAR 1 1001 1001 -1 0"}},
        {"value-range",
         "warning",
         "a ped, powerup or object type or an angle outside the game's table of them",
         "a value outside a table the reference page gives whole: a ped type (PED, FUTUREPED, "
         "CHANGE_PED_TYPE: 0 to 13 but 3, 21 to 26, 41 to 46), a powerup type (POWERUP: 1 to 15), "
         "an object type (OBJECT, FUTURE: the page's list), an angle (every `[angle]`: 0 to 1024, "
         "a full turn)",
         {P::Objects, "4 1 (100,100,256) PED 3 0 3", "4 1 (100,100,256) PED 2 0 3"}},
        {"word-case",
         "warning",
         "a command word in small letters",
         "a command word in small letters",
         {P::Objects, "4 (10,10,4) car 5 0", "4 (10,10,4) CAR 5 0"}},
        {"settings-line",
         "warning",
         "a section whose line after the title is not six numbers, or that has none",
         "a section whose line after the title is not six numbers, or that has no settings line "
         "at all (its first object line stands there)",
         {P::Settings, "100 1 1 1 1", "100 1 1 1 1 0"}},
        {"missing-text",
         "warning",
         "a line whose text number the game text file lacks",
         "a line whose text number the loaded game text file lacks (the window's \"Find && fix\" "
         "scan, or `check --fxt`); the example's game text holds [1000] only",
         {P::Actions, "1002 MESSAGE_BRIEF 0 0 0 0 1999", "1002 MESSAGE_BRIEF 0 0 0 0 1000"}},
        {"unknown-rule",
         "warning",
         "a \"// tessary: ignore\" comment that names a rule the checker has not",
         "a `// tessary: ignore RULE` comment whose RULE the checker has not: it silences nothing",
         {P::Objects, "4 (10,10,4) CAR 5 0 // tessary: ignore word-kase",
          "4 (10,10,4) CAR 5 0 // tessary: ignore word-case"}},
        {"off-street",
         "warning",
         "a car or telephone on water, or a car inside a solid building, in the section's city "
         "(with check --city, or the game folder in the window)",
         "when the section's city is known (`check --city CMP`, or the game folder in the window "
         "and the map file the section's title names): a car word (the car family: CAR, PARKED, "
         "FUTURECAR, ...) or a TELEPHONE whose block, as seen from above, is water; a car word on "
         "a solid building, a column with no road, pavement or field block at any level, so that "
         "cars in garages and under bridges stay quiet. Pixel positions count 64 to a block; a "
         "place off the map is left to `coordinates-range`, and block (0,0), where scripts put "
         "what they place later, is left alone. In the example's city, block (1,0) is water and "
         "(2,0) a road",
         {P::Objects, "4 (1,0,4) CAR 5 0", "4 (2,0,4) CAR 5 0"}},
        {"duplicate-section",
         "warning",
         "a section header whose number an earlier header gives already",
         "a section header whose number an earlier header gives already (said at the second, "
         "naming the first's line): the game plays the first",
         {P::End, "-1\n[1]\nAgain, 22, nyc.cmp, 0,\n100 1 1 1 1 0\n-1\n-1",
          "-1\n[2]\nAgain, 22, nyc.cmp, 0,\n100 1 1 1 1 0\n-1\n-1"}},
        {"unreachable",
         "note",
         "action lines that no trigger, jump or next line reaches, said once for each run of them",
         "action lines that nothing reaches, once for each run of them; a `missing-jump` among "
         "them is folded into the note, as nobody can act on a jump that never runs",
         {P::Actions, "1002 CHECK_CAR 1 1001 1001 -1 0\n1003 MESSAGE_BRIEF 0 0 0 0 1000",
          "1002 CHECK_CAR 1 1003 1001 -1 0\n1003 MESSAGE_BRIEF 0 0 0 0 1000"}},
        {"disabled-trigger",
         "note",
         "a trigger that the start-up lines disable and no ENABLE names again",
         "a trigger that the start-up lines disable before any step that may wait and that no "
         "ENABLE of the section names: it never fires; a `missing-jump` of its `[line]` is folded "
         "into the note",
         {P::Actions, "1002 STARTUP 3 1003 -1 0 0\n1003 DISABLE 3 0 0 0 0",
          "1002 STARTUP 3 1003 -1 0 0\n1003 DISABLE 3 0 0 0 0\n1004 ENABLE 3 0 0 0 0"}},
    };
    // The table is built at the first call, once even if several threads make it together. Being
    // constant, it never moves its rows, so callers may keep references and pointers to them.
    return rules;
}

// Goes through the table from the top and compares whole names byte for byte, so capitals count
// and "word-kase" finds nothing. The caller must test for null and does not own the rule.
const CheckRule* FindCheckRule(std::string_view name) {
    const std::vector<CheckRule>& rules = CheckRules();
    const auto found = std::find_if(rules.begin(), rules.end(),
                                    [name](const CheckRule& rule) { return rule.name == name; });
    // The end iterator points at no rule, so it is ruled out before the iterator is turned into a
    // plain pointer.
    return found == rules.end() ? nullptr : &*found;
}

// Each phrase begins with a small letter and has no full stop, because ExampleHeading sets it in
// the middle of a sentence.
std::string_view ExamplePlaceName(ExamplePlace place) {
    // Without a default label, a compiler that warns about unhandled enumerators can point here
    // when a place is added.
    switch (place) {
    case ExamplePlace::Header:
        return "as the section's header line";
    case ExamplePlace::Settings:
        return "as the section's settings line";
    case ExamplePlace::Objects:
        return "at the end of the object list";
    case ExamplePlace::Actions:
        return "at the end of the action list";
    case ExamplePlace::End:
        return "in place of the section's closing -1";
    }
    // Reached only by a value that is none of the enumerators, such as one cast from a number.
    return {};
}

// Works on a copy, as a view cannot be edited. Every backtick goes, paired or not, so "`-1[2]`"
// becomes "-1[2]" and a description cannot show a backtick in plain help.
std::string UnmarkedText(std::string_view marked) {
    std::string text(marked);
    std::erase(text, '`');
    return text;
}

// The returned lines are views into the text passed in, so that text must outlive them; the rules'
// literals do. A blank line between others is kept as an empty entry, while an LF at the very end
// adds no further line.
std::vector<ExampleLine> ExampleLines(std::string_view lines) {
    // The same three bytes begin the slip of the byte-order-mark rule.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::vector<ExampleLine> shown;
    for (std::string_view rest = lines; !rest.empty();) {
        // With no LF left, find gives npos and substr takes all that remains.
        std::string_view line = rest.substr(0, rest.find('\n'));
        // The 1 is for the LF. From "-1\n[2]", six bytes, the first round removes three and leaves
        // "[2]". The last line has no LF, so min holds the count at 3 instead of 4, as removing
        // more than the view holds is undefined.
        rest.remove_prefix(std::min(rest.size(), line.size() + 1));
        const bool mark = line.starts_with(kByteOrderMark);
        // The mark is cut off and kept as a flag, so "\xEF\xBB\xBF[1]" gives true and "[1]", and
        // whoever shows the line decides how to word the mark.
        if (mark)
            line.remove_prefix(kByteOrderMark.size());
        shown.push_back({mark, line});
    }
    return shown;
}

namespace {
// An example's lines as a help shows them, one a line; nothing said as such.
std::string ShownLines(std::string_view lines) {
    // The missing-end slip is such an empty text: its fault is that a line is absent, and an empty
    // block would not tell the reader so.
    if (lines.empty())
        return "(no line)";
    std::string shown;
    for (const ExampleLine& line : ExampleLines(lines)) {
        // The LF goes before a line and not after it, as the help functions write their own after
        // the example.
        if (!shown.empty())
            shown += '\n';
        // The byte-order-mark slip thus reads "(a UTF-8 byte order mark) [1]", which sets it apart
        // from its mend, "[1]".
        if (line.byteOrderMark)
            shown += std::string(kByteOrderMarkName) + " ";
        shown += line.text;
    }
    return shown;
}

// For a rule placed at Objects this gives "For example, at the end of the object list of a
// section". The colon is left to the callers, so both kinds of help share the wording.
std::string ExampleHeading(const CheckRule& rule) {
    return "For example, " + std::string(ExamplePlaceName(rule.example.place)) + " of a section";
}
} // namespace

// The description goes in as it is, since its backticks are already Markdown. The example stands
// between code fences, where brackets, braces and line breaks are shown as typed; a slip or mend
// must therefore hold no line of three backticks.
std::string RuleHelpMarkdown(const CheckRule& rule) {
    // The view is made a string first, because a string view and a literal cannot be joined with
    // +.
    return std::string(rule.description) + ".\n\n" + ExampleHeading(rule) + ":\n\n```\n" +
           ShownLines(rule.example.slip) + "\n```\n\nmended:\n\n```\n" +
           ShownLines(rule.example.mend) + "\n```\n";
}

// Follows the same order as the Markdown help, so a change to one usually belongs in the other.
// Only the description loses its backticks; the example is script text and is not filtered.
std::string RuleHelpText(const CheckRule& rule) {
    const auto indented = [](std::string_view lines) {
        // The first line has no LF before it, so its four spaces are put in here and the loop sees
        // to the later lines.
        std::string text = "    ";
        // Each LF is followed by four spaces, so "-1\n[2]" becomes two lines that are both
        // indented. The string from ShownLines is a temporary, which the range-based loop keeps
        // alive until it ends. Both arms of the choice are strings, as its result needs one type.
        for (const char c : ShownLines(lines))
            text += c == '\n' ? std::string("\n    ") : std::string(1, c);
        return text;
    };
    // The indented text ends without an LF, so the blank line before "mended:" and the final line
    // break are written here.
    return UnmarkedText(rule.description) + ".\n\n" + ExampleHeading(rule) + ":\n\n" +
           indented(rule.example.slip) + "\n\nmended:\n\n" + indented(rule.example.mend) + "\n";
}
