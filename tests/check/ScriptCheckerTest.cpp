/*
 * Feeds small mission scripts to the checker and compares the rule, line, columns, severity or
 * wording of what it finds. Most tests pass a list of lines through `Check` and read the result
 * through `Describe`, which writes out every detail, or `RulesAndLines`, which keeps rule and
 * line. The rule cases are one-line edits of a section known to have no problem, so a finding can
 * be laid to the edit; the fault, value and flow tests bring whole scripts of their own. Lines and
 * columns count from 0 in the findings, but from 1 where a message names other lines of the file.
 */
#include "check/ScriptChecker.h"

#include "editor/WelcomeText.h"

#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {
using Script = std::vector<std::string>;

// The list handed to CheckScript is one of views into `lines`, made for this call. Callers often
// pass a temporary script and read the findings after it is gone, so a Diagnostic must not point
// into the text of the script.
std::vector<Diagnostic> Check(const Script& lines) {
    return CheckScript({lines.begin(), lines.end()});
}

// Writes one text line for each finding, as "3:12-17 error ... [field-count]", and nothing at all
// for an empty list. Comparing with "" therefore asserts that there is no finding of any severity,
// notes included, and a failure prints what was found.
std::string Describe(const std::vector<Diagnostic>& found) {
    std::ostringstream text;
    for (const Diagnostic& d : found)
        text << d.line << ':' << d.beginColumn << '-' << d.endColumn << ' '
             << SeverityName(d.severity) << ' ' << d.message << " [" << d.rule << "]\n";
    return text.str();
}

// "rule@line" for each finding, lines from 0; the notes on lines nothing reaches only with
// `notes`, as the scripts below are too small to start their actions from a trigger.
std::string RulesAndLines(const std::vector<Diagnostic>& found, bool notes = false) {
    std::string text;
    // The order of the findings is kept, so an expected string such as "missing-jump@5
    // unknown-rule@5" also fixes which of two findings on one line comes first.
    for (const Diagnostic& d : found) {
        if (d.severity != Severity::Note || notes)
            text += (text.empty() ? "" : " ") + std::string(d.rule) + "@" + std::to_string(d.line);
    }
    return text;
}

// One section that uses one line of each kind the rules look at, with no problem at all.
const Script kWellFormed = {
    "[1]",                            // 0
    "Liberty City, 22, nyc.cmp, 0,",  // 1
    "100 1 1 1 1 0",                  // 2
    "0 (10,10,4) CAR 5 0",            // 3
    "1 (640,640,256) PED 2 0 3",      // 4
    "2 (11,10,4) TRIGGER 100 2",      // 5
    "3 (0,0,0) COUNTER 4 0",          // 6
    "4 (20,20,4) TELEPHONE 0 0",      // 7
    "5 (5,5,4) DOOR 1 2 3",           // 8
    "6 1 (12,12,4) POWERUP 3 0",      // 9
    "-1",                             // 10
    "0 DONOWT 0 0 0 0 0",             // 11
    "100 STARTUP 2 0 -1 0 0",         // 12
    "110 CHECK_CAR 0 120 110 -1 0",   // 13
    "120 KILL_PED 1 0 0 0 0",         // 14
    "130 DECCOUNT 3 0 0 0 0",         // 15
    "140 ANSWER 4 150 -1 2 0",        // 16
    "150 OPEN_DOOR 5 0 -1 0 0",       // 17
    "160 POWERUP_ON 6 0 0 0 0",       // 18
    "170 IS_PED_IN_CAR 1 0 0 -1 0",   // 19
    "180 MISSION_END 0 -1 0 0 10000", // 20
    "-1",                             // 21
};

// The well-formed section with line `at` replaced by the lines of `text` (none: removed).
Script Edited(std::size_t at, const std::optional<std::string>& text) {
    Script script = kWellFormed;
    // The old line goes first; `at` then names the line that followed it, and the new lines are
    // put in front of that one. `at` must be a line of the section, as erasing at the end is
    // undefined.
    script.erase(script.begin() + static_cast<std::ptrdiff_t>(at));
    if (!text)
        return script;
    std::istringstream lines(*text);
    auto place = script.begin() + static_cast<std::ptrdiff_t>(at);
    for (std::string line; std::getline(lines, line);)
        place = std::next(script.insert(place, line));
    return script;
}

// One edit of the well-formed section in two forms, and where the finding must stand. The columns
// count from 0 and the end is one past the last character: in "0 (10,10,4) CAR 5" the span 12 to
// 17 covers "CAR 5".
struct RuleCase {
    const char* name;
    std::size_t at;                    // the line of the well-formed section that is edited
    std::optional<std::string> broken; // breaks the rule
    std::optional<std::string> mended; // the nearest text that keeps it
    std::string_view rule;
    Severity severity;
    std::size_t line; // where the finding stands
    std::size_t begin;
    std::size_t end;
};

class RuleTest : public testing::TestWithParam<RuleCase> {};

TEST_P(RuleTest, brokenLineIsFoundWhereItStands_mendedLineIsNot) {
    const RuleCase& c = GetParam();
    const std::vector<Diagnostic> broken = Check(Edited(c.at, c.broken));
    // Looks for the rule and the line together and passes over other findings, since one edit can
    // upset more than one rule. The order of the findings does not matter here.
    const auto found = std::find_if(broken.begin(), broken.end(), [&c](const Diagnostic& d) {
        return d.rule == c.rule && d.line == c.line;
    });
    // Must be an ASSERT: `found` is dereferenced below, which is undefined for the end iterator.
    ASSERT_NE(found, broken.end()) << Describe(broken);
    EXPECT_EQ(found->severity, c.severity);
    EXPECT_EQ(found->beginColumn, c.begin) << found->message;
    EXPECT_EQ(found->endColumn, c.end) << found->message;
    EXPECT_FALSE(found->message.empty());

    // The mended text has to be free of this one rule on every line, not of all rules: some mends
    // put another object in the place of one that an action further down still names.
    for (const Diagnostic& d : Check(Edited(c.at, c.mended)))
        EXPECT_NE(d.rule, c.rule) << Describe({d});
}

constexpr Severity E = Severity::Error;
constexpr Severity W = Severity::Warning;

INSTANTIATE_TEST_SUITE_P(
    Rules, RuleTest,
    testing::Values(
        RuleCase{"fieldMissing", 3, "0 (10,10,4) CAR 5", "0 (10,10,4) CAR 5 0", "field-count", E, 3,
                 12, 17},
        RuleCase{"fieldTooMany", 3, "0 (10,10,4) CAR 5 0 7", "0 (10,10,4) CAR 5 0", "field-count",
                 E, 3, 20, 21},
        RuleCase{"pedTakesThreeOrFour", 4, "1 (640,640,256) PED 2 0 3 4 5",
                 "1 (640,640,256) PED 2 0 3 4", "field-count", E, 4, 28, 29},
        RuleCase{"actionFieldMissing", 15, "130 DECCOUNT 3 0 0 0", "130 DECCOUNT 3 0 0 0 0",
                 "field-count", E, 15, 4, 20},
        RuleCase{"objectListEnd", 10, std::nullopt, "-1", "missing-end", E, 10, 0, 8},
        RuleCase{"actionListEnd", 21, "[2]\nT\n1 1 1 1 1 1\n-1\n-1",
                 "-1\n[2]\nT\n1 1 1 1 1 1\n-1\n-1", "missing-end", E, 21, 0, 3},
        RuleCase{"braceForBracket", 3, "0 {10,10,4) CAR 5 0", "0 (10,10,4) CAR 5 0 {a car}",
                 "unclosed-brace", E, 3, 2, 19},
        RuleCase{"dotForComma", 3, "0 (10.10,4) CAR 5 0", "0 (10, 10, 4) CAR 5 0",
                 "malformed-triple", E, 3, 2, 11},
        // Too long to be read without overflowing, in either reading of a position.
        RuleCase{"twentyDigits", 3, "0 (99999999999999999999,10,4) CAR 5 0", "0 (10,10,4) CAR 5 0",
                 "malformed-triple", E, 3, 2, 29},
        RuleCase{"twentyDigitsSpaced", 3, "0 (10, -99999999999999999999 ,4) CAR 5 0",
                 "0 (10, 10, 4) CAR 5 0", "malformed-triple", E, 3, 2, 32},
        RuleCase{"misspeltWord", 3, "0 (10,10,4) CRA 5 0", "0 (10,10,4) CAR 5 0", "unknown-word", E,
                 3, 12, 15},
        RuleCase{"wordInSmallLetters", 3, "0 (10,10,4) Car 5 0", "0 (10,10,4) CAR 5 0", "word-case",
                 W, 3, 12, 15},
        RuleCase{"wordForANumber", 3, "0 (10,10,4) CAR five 0", "0 (10,10,4) CAR 5 0",
                 "not-a-number", E, 3, 16, 20},
        RuleCase{"lineNumberTooLarge", 11, "32768 DONOWT 0 0 0 0 0", "32767 DONOWT 0 0 0 0 0",
                 "line-number-range", E, 11, 0, 5},
        RuleCase{"pedLineMissing", 14, "120 KILL_PED 9 0 0 0 0", "120 KILL_PED 1 0 0 0 0",
                 "missing-object", E, 14, 13, 14},
        RuleCase{"carOfAnObjectLineMissing", 9, "6 (1,1,4) DRIVER 0 9", "6 (1,1,4) DRIVER 0 0",
                 "missing-object", E, 9, 19, 20},
        RuleCase{"triggerForNoCar", 9, "6 1 (12,12,4) POWERUP 3 0\n7 (1,1,4) CARTRIGGER 100 9",
                 "6 1 (12,12,4) POWERUP 3 0\n7 (1,1,4) CARTRIGGER 100 0", "missing-object", W, 10,
                 25, 26},
        RuleCase{"jumpToNoLine", 13, "110 CHECK_CAR 0 125 110 -1 0", "110 CHECK_CAR 0 120 110 -1 0",
                 "missing-jump", W, 13, 16, 19},
        RuleCase{"triggerToNoLine", 5, "2 (11,10,4) TRIGGER 105 2", "2 (11,10,4) TRIGGER 100 2",
                 "missing-jump", W, 5, 20, 23},
        RuleCase{"actionNumberTwice", 15, "120 DECCOUNT 3 0 0 0 0", "130 DECCOUNT 3 0 0 0 0",
                 "duplicate-number", W, 15, 0, 3},
        RuleCase{"objectNumberTwice", 6, "2 (0,0,0) COUNTER 4 0\n3 (0,0,0) COUNTER 4 0",
                 "3 (0,0,0) COUNTER 4 0", "duplicate-number", W, 6, 0, 1},
        RuleCase{"carDeclaredFurtherDown", 9,
                 "6 1 (12,12,4) POWERUP 3 0\n7 (1,1,4) CARTRIGGER 100 8\n8 (2,2,4) CAR 1 0",
                 "6 1 (12,12,4) POWERUP 3 0\n8 (2,2,4) CAR 1 0\n7 (1,1,4) CARTRIGGER 100 8",
                 "object-declared-later", W, 10, 25, 26},
        RuleCase{"carNamesAPed", 13, "110 CHECK_CAR 1 120 110 -1 0", "110 CHECK_CAR 0 120 110 -1 0",
                 "object-family", W, 13, 14, 15},
        RuleCase{"blockOffTheMap", 3, "0 (256,10,4) CAR 5 0", "0 (255,10,4) CAR 5 0",
                 "coordinates-range", W, 3, 2, 12},
        RuleCase{"pixelOffTheMap", 4, "1 (16321,640,256) PED 2 0 3", "1 (16320,640,256) PED 2 0 3",
                 "coordinates-range", W, 4, 2, 17},
        RuleCase{"pedInCarOfModelZero", 19, "170 IS_PED_IN_CAR 1 0 0 0 0",
                 "170 IS_PED_IN_CAR 1 0 0 -1 0", "ped-in-car-model", W, 19, 24, 25},
        RuleCase{"actionInTheObjectList", 9, "6 (12,12,4) KICKSTART 0 0 -1 -1 -1",
                 "6 1 (12,12,4) POWERUP 3 0", "wrong-kind", E, 9, 12, 21},
        RuleCase{"objectAmongTheActions", 18, "160 CAR 1 0", "160 POWERUP_ON 6 0 0 0 0",
                 "wrong-kind", E, 18, 4, 7},
        RuleCase{"objectWithoutPosition", 3, "0 CAR 5 0", "0 (10,10,4) CAR 5 0", "missing-triple",
                 E, 3, 2, 5},
        RuleCase{"bareLineNumber", 3, "0", "0 (10,10,4) CAR 5 0", "incomplete-line", E, 3, 0, 1},
        RuleCase{"fiveSettings", 2, "100 1 1 1 1", "100 1 1 1 1 0", "settings-line", W, 2, 0, 11}),
    [](const auto& info) { return info.param.name; });

// The rule cases rest on this one: they edit this section, and a finding already in it could pass
// for the result of an edit. Describe leaves notes in, so a mere note fails it as well.
TEST(ScriptChecker, wellFormedSectionHasNoProblem) {
    EXPECT_EQ(Describe(Check(kWellFormed)), "");
}

// Such a text is said to be no script, once, and its lines are not checked.
TEST(ScriptChecker, textWithoutSectionsIsSaidToBeNoScript) {
    const std::string noScript =
        "0:0-0 error no section header found: not a mission script? [no-section]\n";
    EXPECT_EQ(Describe(Check(WelcomeText())), noScript);
    // A bracketed title without a number does not count as a header. The other lines have slips
    // that would be found within a section, so the single finding shows that they were not looked
    // at.
    EXPECT_EQ(Describe(Check({"[Mission pack]", "0 CAR", "-1", "garbage ( {"})), noScript);
    EXPECT_EQ(Describe(Check({})), noScript);
}

// Written from the documentation's examples and what the game's own scripts do, which the game
// loads: none of it is an error.
TEST(ScriptChecker, scriptsAsTheGameShipsThemHaveNoError) {
    // The oddities are deliberate: bracketed titles and a blank line before the first section, a
    // title with spaces and a comma at its end, an object with the extra flag after its number, a
    // comment in braces, and the character 0x1A both on a line of its own between sections and
    // stuck to the last "-1".
    const Script script = {
        "[Mission pack name]",
        "[Updated: 17/11/2002]",
        "",
        "[1]",
        "Easy Liberty City NEW, 22, nyc.cmp, 0,",
        "100 1 1 1 1 0",
        "0 (0,0,0) MISSION_COUNTER 4 0",
        "1 (0,0,0) SECRET_MISSION_COUNTER 7 0",
        "2 (0,0,0) MISSION_TOTAL 11 0",
        "10 (137,61,4) CAR 24 0",
        "11 (137,60,4) PLAYER 10 256",
        "20 1 (12948,8096,256) FUTUREPED 0 0",
        "21 (864,14114,192) CRANE 1 512",
        "22 (54,14,4) TRIGGER 300 1",
        "23 (640,640,256) PED 2 0 3",
        "24 (640,640,256) PED 5 0 3 11   {a follower of the player}",
        "300 (140,60,4) MPHONES 20 3",
        "305 (140,60,4) PHONE_TOGG 300 5",
        "310 (137,60,4) TRIGGER 4000 0",
        "311 (5,5,4) SPECIFIC_DOOR 1 2 3 10",
        "312 (0,0,0) GTA_DEMAND 0 24 -1 3",
        "-1",
        "0 DONOWT 0 -1 0 0 0",
        "20 MPHONE 300 0 1 4 0",
        "100 KICKSTART 4000 0 0 0 0",
        "110 CHECK_CAR 10 0 9999 -1 0",
        "120 KILL_PED 11 0 0 0 0",
        "130 DECCOUNT 1 0 0 0 0",
        "140 DO_GTA 312 0 -1 0 20000",
        "150 KF_PROCESS 0 0 -1 -1 0",
        "160 RESET_KF 0 -1 -1 -1 0",
        "170 CLOCK 1 2 3 4 5",
        "300 CRANE 21 0 -1 22 0",
        "4000 STARTUP 310 0 -1 0 0",
        "4010 MISSION_END 0 0 0 0 10000",
        "4020 DISABLE 22 -1 0 0 0",
        "-1",
        "\x1a",
        "[2]",
        "Easy Liberty City NEW, 22, nyc.cmp, 0,",
        "100 1 1 1 1 0",
        "0 (10,10,4) CAR 1 0",
        "-1",
        "0 CHECK_CAR 0 0 0 -1 0",
        "-1\x1a",
    };
    std::vector<Diagnostic> found = Check(script);
    // Trigger 22, which the start-up lines disable for good, and the lines only it starts.
    EXPECT_EQ(RulesAndLines(found, true), "disabled-trigger@13 missing-jump@25 unreachable@31");
    // Has to come after the comparison above, which needs the notes. One finding is left, so
    // disabled-trigger and unreachable are both notes, while a jump to a line that is not there is
    // a warning.
    std::erase_if(found, [](const Diagnostic& d) { return d.severity == Severity::Note; });
    for (const Diagnostic& d : found)
        EXPECT_EQ(d.severity, Severity::Warning) << Describe({d});
    // The fail field that names no line, as the game's own script has several.
    ASSERT_EQ(found.size(), 1u) << Describe(found);
    EXPECT_EQ(found[0].rule, "missing-jump");
    EXPECT_EQ(found[0].line, 25u);
}

TEST(ScriptChecker, commentsAreNotPartOfTheScript) {
    Script script = kWellFormed;
    // The bracket and the brace are never closed. Were the comment not cut off before the line is
    // read, they would count as part of the script, where an open brace is an error.
    script[3] += " // the car, with a (bracket and a {brace";
    // Stands among the objects, between the car and the ped, where a line that is neither an
    // object nor the end of the list would otherwise be a finding.
    script.insert(script.begin() + 4, "// a line of its own");
    EXPECT_EQ(Describe(Check(script)), "");
}

TEST(ScriptChecker, eachSectionNumbersItsOwnLines) {
    Script script = kWellFormed;
    Script second = kWellFormed;
    // Both sections use the same object and action numbers, which must not count as duplicates.
    // The header has to change all the same, since two sections under one number are a finding of
    // their own.
    second[0] = "[2]";
    second[14] = "120 KILL_PED 7 0 0 0 0"; // line 7 is an object of neither section
    script.insert(script.end(), second.begin(), second.end());
    const std::vector<Diagnostic> found = Check(script);
    ASSERT_EQ(found.size(), 1u) << Describe(found);
    EXPECT_EQ(found[0].rule, "missing-object");
    EXPECT_EQ(found[0].line, kWellFormed.size() + 14);
}

// Goes through ScriptChecker itself instead of CheckScript: the bytes of a whole file are split
// into lines by addFileLines, and the findings are taken from finish once all of them are in.
TEST(ScriptChecker, fileLinesAreTheLinesOfTheirBytes) {
    std::string bytes;
    for (const std::string& line : kWellFormed)
        bytes += line + "\r\n";
    // 19 is the length of the text searched for, so the "\r\n" after it stays. The line loses its
    // last value and becomes a field-count error.
    bytes.replace(bytes.find("0 (10,10,4) CAR 5 0"), 19, "0 (10,10,4) CAR 5");
    ScriptChecker checker;
    checker.addFileLines(bytes);
    const std::vector<Diagnostic> found = checker.finish();
    ASSERT_EQ(found.size(), 1u) << Describe(found);
    EXPECT_EQ(found[0].line, 3u);
    // One past the "5" of "0 (10,10,4) CAR 5". A carriage return taken for part of the line would
    // be the next character, at column 17, and must not widen the span.
    EXPECT_EQ(found[0].endColumn, 17u);
}
} // namespace

// A check nobody waits for any more (its window closed) ends without walking the rest.
TEST(CheckScriptStop, aRaisedStopFlagEndsTheCheckEarly) {
    // Blank lines make the script long, and the misspelt word stands three quarters of the way
    // down, so that a check which is not stopped has a long walk and something to find.
    std::vector<std::string> owned(20000, "");
    owned[0] = "[1]";
    owned[1] = "title";
    owned[2] = "1 1 1 1 1 1";
    owned[15000] = "5 (1,1,1) NOSUCHWORD 1 0";
    // The views are taken after the last change to `owned`. Giving a string a new value later
    // could move its text and leave its view dangling.
    const std::vector<std::string_view> lines(owned.begin(), owned.end());
    std::atomic<bool> stop{false};
    EXPECT_FALSE(CheckScript(lines, &stop).empty());
    // Raised before the second call and on the same thread, so the result does not hang on timing.
    stop = true;
    // A stopped check gives no findings, which is also what a script without problems gives. A
    // caller has to look at its own flag to tell the two apart.
    EXPECT_TRUE(CheckScript(lines, &stop).empty());
}

namespace {
struct FaultCase {
    const char* name;
    Script script;
    // Compared as a whole, so a finding too many fails the case as surely as one too few. Notes
    // are left out of it.
    const char* found; // RulesAndLines of the findings
};

class FaultTest : public testing::TestWithParam<FaultCase> {};

// A whole section, then a second one under the header given, whose misspelt word is on line 8.
Script SecondSectionUnder(const char* header) {
    Script script = {"[1]", "T", "1 1 1 1 1 1", "-1", "-1"};
    const Script second = {header, "T", "1 1 1 1 1 1", "0 (1,1,4) CRA 5 0", "-1", "-1"};
    script.insert(script.end(), second.begin(), second.end());
    return script;
}

// A slip is said once, and the lines after it are still checked: each script below also has
// a misspelt word further down, which must still be found.
TEST_P(FaultTest, isSaidOnceAndTheRestIsChecked) {
    EXPECT_EQ(RulesAndLines(Check(GetParam().script)), GetParam().found)
        << Describe(Check(GetParam().script));
}

// Some cases differ by little. An action among the objects is wrong-kind when both lists still
// have their "-1", but missing-end when only one "-1" is left in the section. A number without a
// proper header is a damaged header if the lines after it look like a section; with nothing like
// that there is just no-section, and no misspelt word is needed. An ignore comment on a header
// covers that section alone: the jump to 90 is silent in [1] and found in [2]. One with a misspelt
// rule silences nothing and is itself a finding.
INSTANTIATE_TEST_SUITE_P(
    Faults, FaultTest,
    testing::Values(
        FaultCase{"noHeaderAtAll", {"# notes", "0 (1,1,4) CAR 5 0"}, "no-section@0"},
        FaultCase{"byteOrderMark",
                  {"\xEF\xBB\xBF[1]", "T", "1 1 1 1 1 1", "0 (1,1,4) CRA 5 0", "-1", "-1"},
                  "byte-order-mark@0 unknown-word@3"},
        FaultCase{"headerWithoutClosingBracket",
                  {"[1", "T", "1 1 1 1 1 1", "0 (1,1,4) CRA 5 0", "-1", "-1"},
                  "damaged-header@0 unknown-word@3"},
        FaultCase{"headerWithoutOpeningBracket",
                  {"1]", "T", "1 1 1 1 1 1", "0 (1,1,4) CRA 5 0", "-1", "-1"},
                  "damaged-header@0 unknown-word@3"},
        FaultCase{"headerOfALetter",
                  {"[l]", "T", "1 1 1 1 1 1", "0 (1,1,4) CRA 5 0", "-1", "-1"},
                  "damaged-header@0 unknown-word@3"},
        FaultCase{"headerSpacedApart",
                  {"[ 1 ]", "T", "1 1 1 1 1 1", "0 (1,1,4) CRA 5 0", "-1", "-1"},
                  "damaged-header@0 unknown-word@3"},
        FaultCase{"headerInRoundBrackets",
                  {"(1)", "T", "1 1 1 1 1 1", "0 (1,1,4) CRA 5 0", "-1", "-1"},
                  "damaged-header@0 unknown-word@3"},
        FaultCase{"secondHeaderDamaged", SecondSectionUnder("[2"),
                  "damaged-header@5 unknown-word@8"},
        // After a section, a header damaged in any of the ways authors damage one, a section
        // whose header is missing, and stray lines, said once for their run.
        FaultCase{"headerInBraces", SecondSectionUnder("{2}"), "damaged-header@5 unknown-word@8"},
        FaultCase{"headerClosedByABrace", SecondSectionUnder("[2}"),
                  "damaged-header@5 unknown-word@8"},
        FaultCase{"headerOpenedTwice", SecondSectionUnder("[[2]"),
                  "damaged-header@5 unknown-word@8"},
        FaultCase{"headerClosedTwice", SecondSectionUnder("[2]]"),
                  "damaged-header@5 unknown-word@8"},
        FaultCase{"headerOfABareNumber", SecondSectionUnder("2"),
                  "damaged-header@5 unknown-word@8"},
        FaultCase{"headerWithAHash", SecondSectionUnder("[#2]"), "damaged-header@5 unknown-word@8"},
        FaultCase{"headerMissing",
                  {"[1]", "T", "1 1 1 1 1 1", "-1", "-1", "Town, 22, nyc.cmp, 0,", "1 1 1 1 1 1",
                   "0 (1,1,4) CRA 5 0", "-1", "-1"},
                  "damaged-header@5 unknown-word@7"},
        FaultCase{"strayLinesThenAHeaderlessSection",
                  {"[1]", "T", "1 1 1 1 1 1", "-1", "-1", "0 (1,1,4) CAR 5 0", "",
                   "10 CHECK_CAR 0 0 0 -1 0", "Town", "1 1 1 1 1 1", "0 (1,1,4) CRA 5 0", "-1",
                   "-1"},
                  "stray-lines@5 damaged-header@8 unknown-word@10"},
        FaultCase{"strayLinesBeforeTheNextHeader",
                  {"[1]", "T", "1 1 1 1 1 1", "-1", "-1", "10 CHECK_CAR 0 0 0 -1 0", "x y", "[2]",
                   "T", "1 1 1 1 1 1", "0 (1,1,4) CRA 5 0", "-1", "-1"},
                  "stray-lines@5 unknown-word@10"},
        FaultCase{"endGluedToTheNextHeader",
                  {"[1]", "T", "1 1 1 1 1 1", "-1", "-1[2]", "T", "1 1 1 1 1 1",
                   "0 (1,1,4) CRA 5 0", "-1", "-1"},
                  "glued-header@4 unknown-word@7"},
        FaultCase{"endAndHeaderOnOneLine",
                  {"[1]", "T", "1 1 1 1 1 1", "-1", "-1 [2]", "T", "1 1 1 1 1 1",
                   "0 (1,1,4) CRA 5 0", "-1", "-1"},
                  "glued-header@4 unknown-word@7"},
        FaultCase{"actionPastedAmongTheObjects",
                  {"[1]", "T", "1 1 1 1 1 1", "0 (1,1,4) CAR 5 0", "10 CHECK_CAR 0 0 0 -1 0",
                   "1 (2,2,4) CAR 5 0", "-1", "10 CHECK_CAR 1 0 0 -1 0", "20 KILL_PEDS 0 0 0 0 0",
                   "-1"},
                  "wrong-kind@4 unknown-word@8"},
        FaultCase{"actionPastedAboveTheObjectsEnd",
                  {"[1]", "T", "1 1 1 1 1 1", "0 (1,1,4) CAR 5 0", "10 CHECK_CAR 0 0 0 -1 0", "-1",
                   "10 CHECK_CAR 0 0 0 -1 0", "20 KILL_PEDS 0 0 0 0 0", "-1"},
                  "wrong-kind@4 unknown-word@7"},
        FaultCase{"objectListWithoutItsEnd",
                  {"[1]", "T", "1 1 1 1 1 1", "0 (1,1,4) CAR 5 0", "10 CHECK_CAR 0 0 0 -1 0",
                   "20 KILL_PEDS 0 0 0 0 0", "-1"},
                  "missing-end@4 unknown-word@5"},
        FaultCase{"sectionWithoutItsSettingsLine",
                  {"[1]", "T", "0 (1,1,4) CAR 5 0", "1 (2,2,4) CAR 5 0", "-1",
                   "10 CHECK_CAR 0 0 0 -1 0", "20 CHECK_CAR 1 0 0 -1 0", "30 CRA 0 0 0 0 0", "-1"},
                  "settings-line@2 unknown-word@7"},
        FaultCase{"positionMissingAfterTheFlag",
                  {"[1]", "T", "1 1 1 1 1 1", "0 1 CAR 5 0", "-1", "10 CHECK_CAR 0 0 0 -1 0",
                   "20 CRA 0 0 0 0 0", "-1"},
                  "missing-triple@3 unknown-word@6"},
        FaultCase{"positionGluedToTheNumber",
                  {"[1]", "T", "1 1 1 1 1 1", "0(76,172,4) CAR 5 0", "-1",
                   "10 CHECK_CAR 0 0 0 -1 0", "20 CRA 0 0 0 0 0", "-1"},
                  "missing-space@3 unknown-word@6"},
        FaultCase{"spaceInsideThePosition",
                  {"[1]", "T", "1 1 1 1 1 1", "0 (20 ,20, 4) CAR 5 0", "-1",
                   "10 CHECK_CAR 0 0 0 -1 0", "20 CRA 0 0 0 0 0", "-1"},
                  "unknown-word@6"},
        FaultCase{"sectionNumberTwice",
                  {"[1]", "T", "1 1 1 1 1 1", "-1", "-1", "[1]", "T", "1 1 1 1 1 1",
                   "0 (1,1,4) CRA 5 0", "-1", "-1"},
                  "duplicate-section@5 unknown-word@8"},
        FaultCase{"lineNamedOftenThatIsNotThere",
                  {"[1]", "T", "1 1 1 1 1 1", "0 (1,1,4) CAR 5 0", "-1", "0 CHECK_CAR 0 90 0 -1 0",
                   "20 CHECK_CAR 0 90 0 -1 0", "30 CRA 0 0 0 0 0", "-1"},
                  "missing-jump@5 unknown-word@7"},
        FaultCase{"silencedOnItsLine",
                  {"[1]", "T", "1 1 1 1 1 1", "0 (1,1,4) CAR 5 0", "-1",
                   "10 CHECK_CAR 0 90 0 -1 0 // tessary: ignore missing-jump,word-case",
                   "20 CRA 0 0 0 0 0", "-1"},
                  "unknown-word@6"},
        FaultCase{"silencedByAMisspeltRule",
                  {"[1]", "T", "1 1 1 1 1 1", "0 (1,1,4) CAR 5 0", "-1",
                   "0 CHECK_CAR 0 90 0 -1 0 // tessary: ignore missing-jmp", "20 CRA 0 0 0 0 0",
                   "-1"},
                  "missing-jump@5 unknown-rule@5 unknown-word@6"},
        FaultCase{"silencedInTheSection",
                  {"[1] // tessary: ignore missing-jump", "T", "1 1 1 1 1 1", "0 (1,1,4) CAR 5 0",
                   "-1", "10 CHECK_CAR 0 90 0 -1 0", "20 CHECK_CAR 0 91 0 -1 0", "30 CRA 0 0 0 0 0",
                   "-1", "[2]", "T", "1 1 1 1 1 1", "-1", "0 CHECK_CAR 0 90 0 -1 0", "-1"},
                  "unknown-word@7 missing-object@13 missing-jump@13"}),
    [](const auto& info) { return info.param.name; });

TEST(ScriptChecker, aLineNamedOftenIsSaidOnceWithTheLinesThatNameIt) {
    const std::vector<Diagnostic> found = Check(
        {"[1]", "T", "1 1 1 1 1 1", "0 (1,1,4) CAR 5 0", "1 (1,1,4) TRIGGER 10 0",
         "2 (1,1,4) TRIGGER 20 0", "3 (1,1,4) TRIGGER 30 0", "-1", "10 CHECK_CAR 0 90 90 -1 0",
         "20 SURVIVE 0 90 0 0 0", "30 SURVIVE 0 90 0 0 0", "-1"});
    ASSERT_EQ(found.size(), 1u) << Describe(found);
    EXPECT_EQ(found[0].message,
              "[succ] names line 90, which is no action line of this section (named again on "
              "lines 10 and 11)");
}

TEST(ScriptChecker, messagesNameTheRealSlip) {
    const auto messageOn = [](const std::string& objectLine) {
        const std::vector<Diagnostic> found =
            Check({"[1]", "T", "1 1 1 1 1 1", objectLine, "-1", "-1"});
        return found.empty() ? std::string() : found[0].message;
    };
    // The 1 after the line number is the optional flag, not a position, so the message asks for
    // the position and does not complain about the 1.
    EXPECT_EQ(messageOn("12 1 CAR 5 0"), "CAR needs its position (x,y,z) before the word");
    // Here the line number is stuck to the position, in the next case the flag is. The message
    // quotes the field the game would read, so both give '1(76,172,4)', and the line number 2 is
    // not part of it.
    EXPECT_EQ(messageOn("1(76,172,4) CAR 5 0"),
              "a space is missing before '(': the game reads '1(76,172,4)' as one field");
    EXPECT_EQ(messageOn("2 1(76,172,4) CAR 5 0"),
              "a space is missing before '(': the game reads '1(76,172,4)' as one field");
}
} // namespace

namespace {
// Every field the reference page says names a line is checked, for existence and family, with the
// values that name no line left alone.
TEST(ScriptChecker, everyPlaceholderThatNamesALineIsChecked) {
    // Which field names a line depends on the word: the first value of most actions names an
    // object, the first value of MPHONES an action, and the fourth of IS_GOAL_DEAD the killer. For
    // that last one 0 means nobody and must not be looked up as object 0, which exists here and is
    // a car.
    const Script script = {
        "[1]",
        "T",
        "1 1 1 1 1 1",
        "0 (1,1,4) CAR 5 0",              // 3
        "1 (5120,3744,256) TARGET 4 768", // 4
        "2 (1,2,4) DOOR 0 4 0",           // 5
        "3 (1,3,4) POWERUP 10 0",         // 6
        "4 (1,4,4) PLAYER 0 0",           // 7
        "5 (1,5,4) MPHONES 90 2",         // 8: names no action line
        "-1",
        "10 DOOR_ON 1 0 0 0 0",         // 10: a target, not a door
        "11 DOOR_ON 2 0 0 0 0",         // fine
        "12 RED_ARROW 25000 0 -1 -1 0", // 12: names nothing
        "13 STOP_FRENZY 0 0 -1 -1 0",   // 13: a car, not a powerup
        "14 STOP_FRENZY 3 0 -1 -1 0",   // fine
        "15 IS_GOAL_DEAD 0 0 0 0 0",    // killer 0: none
        "16 IS_GOAL_DEAD 0 0 0 4 0",    // the player killed it: fine
        "17 IS_GOAL_DEAD 0 0 0 77 0",   // 17: names nothing
        "18 DO_MODEL 10 0 0 -1 0",      // no car to kill: fine
        "19 ENABLE 5 0 0 0 0",          // a trigger of any kind
        "-1",
    };
    // object-family is for a number that is there but of the wrong kind, such as the TARGET given
    // to DOOR_ON; missing-object is for one that is not there, such as 25000 or 77.
    EXPECT_EQ(RulesAndLines(Check(script)),
              "missing-jump@8 object-family@10 missing-object@12 object-family@13 "
              "missing-object@17")
        << Describe(Check(script));
}
} // namespace

namespace {
// `found` is the whole expected text of RulesAndLines, so an empty string says that the value is
// accepted and that nothing else is wrong either.
struct ValueCase {
    const char* line; // an object line, or an action line after "-1"
    const char* found;
};

class ValueTest : public testing::TestWithParam<ValueCase> {};

// A value outside a table the game has is a warning; the table's own values are not.
TEST_P(ValueTest, valuesOutsideTheGamesTablesAreWarned) {
    const std::string line = GetParam().line;
    // The object lines of the cases have a position in brackets and the action lines have none, so
    // a '(' tells which list the line belongs to.
    const bool action = line.find('(') == std::string::npos;
    const Script script = {"[1]",
                           "T",
                           "1 1 1 1 1 1",
                           "0 (1,1,4) CAR 5 0",
                           "1 (640,640,256) PED 0 0 0",
                           action ? "-1" : line,
                           action ? line : "-1",
                           "-1"};
    EXPECT_EQ(RulesAndLines(Check(script)), GetParam().found) << Describe(Check(script));
}

// Limits are tried from both sides: an angle of 1024 passes and 1025 does not, and for POWERUP 15
// passes while 0 and 16 do not. The PED values are no single range, as 46 passes but 3 does not.
// The last two cases belong to another rule, on the fourth value of CHECK_CAR, where 0 is warned
// of and 3 is not.
INSTANTIATE_TEST_SUITE_P(
    Values, ValueTest,
    testing::Values(ValueCase{"2 (640,640,256) PED 46 0 0", ""},
                    ValueCase{"2 (640,640,256) PED 3 0 0", "value-range@5"},
                    ValueCase{"2 (640,640,256) FUTUREPED 47 0", "value-range@5"},
                    ValueCase{"10 CHANGE_PED_TYPE 1 0 -1 30 0", "value-range@6"},
                    ValueCase{"10 CHANGE_PED_TYPE 1 0 -1 21 0", ""},
                    ValueCase{"2 (1,1,4) POWERUP 15 0", ""},
                    ValueCase{"2 (1,1,4) POWERUP 16 0", "value-range@5"},
                    ValueCase{"2 (1,1,4) POWERUP 0 0", "value-range@5"},
                    ValueCase{"2 (640,640,256) OBJECT 101 0", ""},
                    ValueCase{"2 (640,640,256) FUTURE 20 0", "value-range@5"},
                    ValueCase{"2 (1,1,4) CAR 5 1024", ""},
                    ValueCase{"2 (1,1,4) CAR 5 1025", "value-range@5"},
                    ValueCase{"2 (1,1,4) TELEPHONE 0 -1", "value-range@5"},
                    ValueCase{"10 CHECK_CAR 0 0 0 0 0", "check-car-remap@6"},
                    ValueCase{"10 CHECK_CAR 0 0 0 3 0", ""}));
} // namespace

namespace {
// The flow of a section from action line 0 and its triggers: what nothing reaches is said once
// for each run of lines, with the jumps to lines that are not there within it.
TEST(ScriptChecker, linesNothingReachesAreOneNoteForEachRun) {
    const Script script = {
        "[1]",
        "T",
        "1 1 1 1 1 1",
        "1 (1,1,4) TRIGGER 100 0", // 3
        "2 (1,2,4) TRIGGER 300 0", // 4: disabled at start-up for good
        "3 (1,3,4) MPHONES 200 2", // 5
        "4 (1,4,4) TELEPHONE 0 0", // 6
        "5 (1,5,4) TELEPHONE 0 0", // 7
        "-1",
        "0 DONOWT 0 0 0 0 0",     // 9: runs every time, and stays put
        "10 SURVIVE 0 0 0 5 0",   // 10: after DONOWT: reached by nothing
        "11 SURVIVE 0 99 0 5 0",  // 11: in the same run, a jump to no line
        "100 STARTUP 1 0 -1 0 0", // 12
        "110 DISABLE 2 0 0 0 0",  // 13: the next line of the start-up process
        "120 SURVIVE 0 -1 0 5 0", // 14: ends the process
        "130 SURVIVE 0 0 0 5 0",  // 15: after the end
        "200 MPHONE 4 0 2 3 0",   // 16: runs the two lines after it
        "210 SURVIVE 0 -1 0 5 0", // 17
        "220 SURVIVE 0 -1 0 5 0", // 18
        "300 SURVIVE 0 98 0 5 0", // 19: only the disabled trigger starts it
        "-1",
    };
    const std::vector<Diagnostic> found = Check(script);
    // Asks for the notes, which are what is under test. Actions 10 and 11 make one run, reported
    // at its first line, 10. The jumps to 99 and 98 give no missing-jump of their own, as the
    // lines that hold them never run.
    EXPECT_EQ(RulesAndLines(found, true),
              "disabled-trigger@4 unreachable@10 unreachable@15 unreachable@19")
        << Describe(found);
    // The message names lines by their own action numbers, 10 to 11, not by their places in the
    // file, and takes in the jump to 99 that stands in the run.
    EXPECT_EQ(found[1].message, "no trigger, jump or next line reaches action lines 10 to 11 (2 "
                                "lines); one of their jumps names a line that is not there");
    EXPECT_EQ(found[1].severity, Severity::Note);
    // A run of a single line is worded without a range or a count. Action 300 is unreached
    // although trigger 2 names it, because action 110 disables that trigger and no ENABLE brings
    // it back.
    EXPECT_EQ(found.back().message, "no trigger, jump or next line reaches action line 300; one "
                                    "of its jumps names a line that is not there");
}

// Lines that may run are taken to run: what the jumps of a line declaring its number again
// lead to, the [succ] of a line with one field too many, and a trigger that the start-up lines
// switch off only once a step has waited.
TEST(ScriptChecker, whatMayRunIsNoDeadCode) {
    struct Case {
        const char* name;
        std::vector<std::string> actions;
        std::string found;
    };
    // In the first two cases action 300 is reached only by the jump from the second line numbered
    // 100, or from the line with the extra field; a checker that dropped those lines would call it
    // unreachable. In the third, LOCATE comes between the start-up and the DISABLE, so trigger 2
    // may fire first and 200 may run. In the fourth nothing waits, and the trigger is dead from
    // the start.
    const Case cases[] = {
        {"a number declared twice",
         {"0 DONOWT 0 0 0 0 0", "100 SURVIVE 0 -1 0 5 0", "100 SURVIVE 0 300 0 5 0",
          "200 SURVIVE 0 -1 0 5 0", "300 SURVIVE 0 -1 0 5 0"},
         "duplicate-number@8"},
        {"a line with a field too many",
         {"0 DONOWT 0 0 0 0 0", "100 SURVIVE 0 300 0 5 0 7", "200 SURVIVE 0 -1 0 5 0",
          "300 SURVIVE 0 -1 0 5 0"},
         "field-count@7"},
        {"a disable after a wait",
         {"0 DONOWT 0 0 0 0 0", "100 STARTUP 1 0 -1 0 0", "105 LOCATE 1 0 0 20 0",
          "110 DISABLE 2 -1 0 0 0", "200 SURVIVE 0 -1 0 5 0"},
         ""},
        {"a disable at once, its trigger aimed at no line",
         {"0 DONOWT 0 0 0 0 0", "100 STARTUP 1 0 -1 0 0", "110 DISABLE 2 -1 0 0 0"},
         "disabled-trigger@4"},
    };
    for (const Case& c : cases) {
        Script script = {
            "[1]", "T", "1 1 1 1 1 1", "1 (1,1,4) TRIGGER 100 0", "2 (1,2,4) TRIGGER 200 0", "-1"};
        script.insert(script.end(), c.actions.begin(), c.actions.end());
        script.push_back("-1");
        const std::vector<Diagnostic> found = Check(script);
        EXPECT_EQ(RulesAndLines(found, true), c.found) << c.name << "\n" << Describe(found);
    }
    // The last case again without its DONOWT, this time for the wording. Trigger 2 is dead and
    // also names action 200, which is not there; both go into one finding, with no separate
    // missing-jump.
    const std::vector<Diagnostic> folded =
        Check({"[1]", "T", "1 1 1 1 1 1", "1 (1,1,4) TRIGGER 100 0", "2 (1,2,4) TRIGGER 200 0",
               "-1", "100 STARTUP 1 0 -1 0 0", "110 DISABLE 2 -1 0 0 0", "-1"});
    ASSERT_EQ(folded.size(), 1u) << Describe(folded);
    EXPECT_EQ(folded[0].message, "the start-up lines disable this trigger and no ENABLE names it: "
                                 "it never fires; the line it names is not there");
}

// The reference page's idiom: a pixel TARGET holds a car's model and angle, a word makes a car of
// it, and later lines name it as a car. A TARGET no such word touches is still no car.
TEST(ScriptChecker, aTargetMadeACarIsACar) {
    for (const char* maker :
         {"PIXEL_CAR_ON 40 0 0 0 0", "PARKED_PIXELS_ON 40 0 0 0 0", "PARKED_ON 40 0 0 0 0"}) {
        const Script script = {"[1]",
                               "T",
                               "1 1 1 1 1 1",
                               "40 1 (5120,3744,256) TARGET 04 768",
                               "41 1 (5184,3744,256) TARGET 0 0",
                               "-1",
                               std::string("0 ") + maker,
                               "10 LOCK_DOOR 40 0 -1 -1 0",
                               "20 ARROWCAR 40 0 0 0 0",
                               "30 STEAL 40 0 0 0 0",
                               "40 KILL_CAR 41 0 0 0 0",
                               "-1"};
        EXPECT_EQ(RulesAndLines(Check(script), true), "object-family@10")
            << maker << "\n"
            << Describe(Check(script));
    }
}

TEST(ScriptChecker, anEnableAnywhereKeepsATriggerAlive) {
    // The DISABLE alone would make trigger 2 dead and action 300 unreached, as in the tests above.
    // The ENABLE in action 120 is enough to undo both, though it comes after the DISABLE in the
    // same start-up run.
    const Script script = {"[1]",
                           "T",
                           "1 1 1 1 1 1",
                           "1 (1,1,4) TRIGGER 100 0",
                           "2 (1,2,4) TRIGGER 300 0",
                           "-1",
                           "100 STARTUP 1 0 -1 0 0",
                           "110 DISABLE 2 0 0 0 0",
                           "120 ENABLE 2 -1 0 0 0",
                           "300 SURVIVE 0 -1 0 5 0",
                           "-1"};
    EXPECT_EQ(RulesAndLines(Check(script), true), "") << Describe(Check(script));
}
} // namespace
