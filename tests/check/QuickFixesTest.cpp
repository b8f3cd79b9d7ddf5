// The slips with one right mend: the mend is made where it belongs, and the script checked again
// no longer has the finding.
#include "check/QuickFixes.h"

#include "check/ScriptChecker.h"
#include "text/LineFile.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
// Applies the fix in memory: the text is split into lines, one line is edited, and the lines are
// joined again. A mend that adds a whole line, such as a missing -1, must therefore carry its own
// line break in fix.text.
std::string Mended(const std::string& text, const QuickFix& fix) {
    std::vector<std::string> lines = SplitEditorText(text);
    // The end is exclusive while replace takes a length: 10 to 13 covers "car" in "1 (1,1,4) car 1
    // 0", a length of 3. Equal begin and end insert without removing. The line index counts from
    // zero and must exist, as the subscript is unchecked.
    lines[fix.line].replace(fix.begin, fix.end - fix.begin, fix.text);
    return JoinEditorText(lines);
}

bool HasRule(const std::string& text, std::string_view rule) {
    const auto findings = CheckScript(EditorLineViews(text));
    return std::any_of(findings.begin(), findings.end(),
                       [rule](const Diagnostic& finding) { return finding.rule == rule; });
}

TEST(QuickFixes, eachSlipWithOneMendIsMendedWhereItBelongs) {
    // These three lines come before each case's own text, whose first line thus has index 3.
    const std::string head = "[1]\nT\n100 1 1 1 1 0\n";
    struct Case {
        const char* name;
        std::string text;
        std::string rule;
        std::string mended;
    };
    // The last text has no final line break, so its mended form ends in "-1" without one too.
    const Case cases[] = {
        {"a word in small letters", head + "1 (1,1,4) car 1 0\n-1\n10 DONOWT 0 0 0 0 0\n-1\n",
         "word-case", head + "1 (1,1,4) CAR 1 0\n-1\n10 DONOWT 0 0 0 0 0\n-1\n"},
        {"a full stop for a comma", head + "1 (1.1,4) CAR 1 0\n-1\n10 DONOWT 0 0 0 0 0\n-1\n",
         "malformed-triple", head + "1 (1,1,4) CAR 1 0\n-1\n10 DONOWT 0 0 0 0 0\n-1\n"},
        {"no space before the position", head + "1(1,1,4) CAR 1 0\n-1\n10 DONOWT 0 0 0 0 0\n-1\n",
         "missing-space", head + "1 (1,1,4) CAR 1 0\n-1\n10 DONOWT 0 0 0 0 0\n-1\n"},
        {"the object list's -1",
         head + "1 (1,1,4) CAR 1 0\n10 DONOWT 0 0 0 0 0\n20 DONOWT 0 0 0 0 0\n-1\n", "missing-end",
         head + "1 (1,1,4) CAR 1 0\n-1\n10 DONOWT 0 0 0 0 0\n20 DONOWT 0 0 0 0 0\n-1\n"},
        {"the action list's -1 before the next header",
         head + "1 (1,1,4) CAR 1 0\n-1\n10 DONOWT 0 0 0 0 0\n\n[2]\nT\n100 1 1 1 1 0\n-1\n-1\n",
         "missing-end",
         head +
             "1 (1,1,4) CAR 1 0\n-1\n10 DONOWT 0 0 0 0 0\n\n-1\n[2]\nT\n100 1 1 1 1 0\n-1\n-1\n"},
        {"the action list's -1 at the end", head + "1 (1,1,4) CAR 1 0\n-1\n10 DONOWT 0 0 0 0 0",
         "missing-end", head + "1 (1,1,4) CAR 1 0\n-1\n10 DONOWT 0 0 0 0 0\n-1"},
    };
    for (const Case& c : cases) {
        const auto findings = CheckScript(EditorLineViews(c.text));
        // Only the first finding of the case's rule is mended; findings of other rules may stand
        // beside it.
        const auto finding = std::find_if(findings.begin(), findings.end(),
                                          [&c](const Diagnostic& f) { return f.rule == c.rule; });
        // An assertion, because the iterator is dereferenced next; a failure also ends the
        // remaining cases.
        ASSERT_NE(finding, findings.end()) << c.name;
        const std::optional<QuickFix> fix = QuickFixFor(*finding, EditorLineViews(c.text), "\n");
        ASSERT_TRUE(fix) << c.name;
        EXPECT_EQ(Mended(c.text, *fix), c.mended) << c.name;
        EXPECT_FALSE(HasRule(Mended(c.text, *fix), c.rule)) << c.name;
    }
}

TEST(QuickFixes, slipsWithoutOneRightMendHaveNone) {
    // Nothing in the line tells which number belongs in place of x, whereas "(1.1,4)" above still
    // holds all its digits.
    const std::string text =
        "[1]\nT\n100 1 1 1 1 0\n1 (1,x,4) CAR 1 0\n1 (2,2,4) FROB 1 0\n-1\n-1\n";
    for (const Diagnostic& finding : CheckScript(EditorLineViews(text)))
        EXPECT_FALSE(QuickFixFor(finding, EditorLineViews(text), "\n")) << finding.rule;
}
} // namespace
