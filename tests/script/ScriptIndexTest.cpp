// The index of a script: what each section declares, which fields name those lines, and the same
// answers after an edit as a fresh reading of the whole text would give.
#include "script/ScriptIndex.h"

#include "script/CommandTemplates.h"
#include "script/CommandWords.h"

#include "check/ScriptChecker.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {
using ScriptLines = std::vector<std::string>;

std::vector<std::string_view> ViewsOf(const ScriptLines& lines) {
    return {lines.begin(), lines.end()};
}

const ScriptLines kTwoSections = {
    "Mission pack",                  // 0: before the first section
    "[1]",                           // 1
    "Liberty City",                  // 2
    "100 1 1 1 1 0",                 // 3
    "10 (1,2,4) CAR 5 0",            // 4
    "11 1 (3,4,256) PED 2 0 3",      // 5
    "-1",                            // 6
    "1000 CHECK_CAR 10 1001 0 -1 0", // 7: [car] 10 and [succ] 1001; [fail] 0 names no line
    "1001 KILL_PED 11 0 1000 0 100", // 8: [ped] 11, [fail] 1000
    "-1",                            // 9
    "[2]",                           // 10
    "Vice City",                     // 11
    "100 1 1 1 1 0",                 // 12
    "10 (5,5,4) CAR 1 0",            // 13: the same number as in [1], its own line
    "-1",                            // 14
    "1000 CHECK_CAR 10 1000 0 -1 0", // 15
    "-1",                            // 16
};

std::string Where(const DeclaredLine* declared) {
    return declared ? std::to_string(declared->line) : "none";
}

TEST(ScriptIndex, sectionsHoldEveryLineOnceFromTheirHeaders) {
    const ScriptIndex index = IndexScript(ViewsOf(kTwoSections));
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    for (const ScriptSection& section : index.sections())
        spans.emplace_back(section.begin, section.end);
    EXPECT_EQ(spans, (std::vector<std::pair<std::size_t, std::size_t>>{{0, 1}, {1, 10}, {10, 17}}));
    EXPECT_EQ(index.lineCount(), kTwoSections.size());
}

TEST(ScriptIndex, fieldsLeadToTheLinesTheyNameInTheirOwnSection) {
    const ScriptIndex index = IndexScript(ViewsOf(kTwoSections));
    struct Case {
        std::size_t line;
        std::size_t column;
        std::string definition; // the line named, "none", or "no field" where none stands
    };
    const Case cases[] = {
        {7, 15, "4"},        // CHECK_CAR's [car] 10, the caret on its first digit
        {7, 17, "4"},        // ... and just after it
        {7, 18, "8"},        // [succ] 1001
        {7, 23, "no field"}, // [fail] 0 goes on with the next line
        {8, 14, "5"},        // KILL_PED's [ped] 11
        {8, 21, "7"},        // [fail] 1000
        {15, 15, "13"},      // section [2]'s own object line 10
        {15, 18, "15"},      // a line that jumps to itself
        {4, 0, "no field"},  // a line's own number names nothing
    };
    for (const Case& c : cases) {
        const NamingField* field = index.namingFieldAt(c.line, c.column);
        EXPECT_EQ(field ? Where(index.definitionOf(*field)) : "no field", c.definition)
            << "line " << c.line << " column " << c.column;
    }
}

TEST(ScriptIndex, aDeclaredLineKnowsEveryFieldThatNamesIt) {
    const ScriptIndex index = IndexScript(ViewsOf(kTwoSections));
    const auto names = [&index](std::size_t line) {
        std::string found;
        const DeclaredLine* declared = index.declarationOn(line);
        if (!declared)
            return std::string("no declaration");
        for (const NamingField* field : index.namesOf(*declared))
            found += std::to_string(field->line) + ":" + std::to_string(field->begin) + " ";
        return found;
    };
    EXPECT_EQ(names(4), "7:15 ");   // object line 10 of [1]; [2]'s line 10 is another
    EXPECT_EQ(names(7), "8:19 ");   // action line 1000 of [1]
    EXPECT_EQ(names(13), "15:15 "); // object line 10 of [2]
    EXPECT_EQ(names(15), "15:18 ");
    EXPECT_EQ(names(6), "no declaration");
    const DeclaredLine* car = index.declarationOn(4);
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->kind, LineKind::Object);
    EXPECT_EQ(car->number, 10);
    EXPECT_EQ(car->command()->word, "CAR");
}

TEST(ScriptIndex, findingsAreTheCheckersInLineOrder) {
    ScriptLines script = kTwoSections;
    script[8] = "1001 KILL_PED 12 0 1000 0 100"; // no object line 12
    script.erase(script.begin() + 16);           // the last action list has no end
    EXPECT_EQ(IndexScript(ViewsOf(script)).findings(), CheckScript(ViewsOf(script)));
    const std::vector<Diagnostic> found = IndexScript(ViewsOf(script)).findings();
    EXPECT_EQ(std::count_if(found.begin(), found.end(),
                            [](const Diagnostic& d) { return d.severity != Severity::Note; }),
              2);
}

// The sections of an index, written out in full, so that two indexes compare as text.
std::string Dump(const ScriptIndex& index) {
    std::ostringstream out;
    for (const ScriptSection& section : index.sections()) {
        const SectionLayout& layout = section.layout;
        out << "section " << section.begin << "-" << section.end << " title " << layout.title
            << " settings " << layout.settings << " objects to " << layout.objectsEnd << ", "
            << layout.objectLines << " and " << layout.actionLines << " lines\n";
        for (const auto& kind : section.declared) {
            for (const DeclaredLine& d : kind)
                out << " declares " << static_cast<int>(d.kind) << " " << d.number << " at "
                    << d.line << ":" << d.begin << "-" << d.end << "\n";
        }
        for (const NamingField& f : section.naming)
            out << " names " << f.number << " at " << f.line << ":" << f.begin << "-" << f.end
                << " " << f.field().name << "\n";
        for (const Diagnostic& d : section.findings)
            out << " finding " << d.line << ":" << d.beginColumn << " " << d.rule << " "
                << d.message << "\n";
    }
    return out.str();
}

// The text after replacing lines [first, first + removed) by the given ones.
ScriptLines Edited(ScriptLines lines, const LineEdit& edit, const ScriptLines& added) {
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(edit.first),
                lines.begin() + static_cast<std::ptrdiff_t>(edit.first + edit.removed));
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(edit.first), added.begin(),
                 added.end());
    return lines;
}

struct EditCase {
    const char* name;
    std::size_t first;
    std::size_t removed;
    ScriptLines added;
};

class IndexUpdate : public testing::TestWithParam<EditCase> {};

TEST_P(IndexUpdate, givesWhatReadingTheWholeTextGives) {
    const EditCase& c = GetParam();
    ScriptIndex index = IndexScript(ViewsOf(kTwoSections));
    const LineEdit edit{c.first, c.removed, c.added.size()};
    const ScriptLines after = Edited(kTwoSections, edit, c.added);
    UpdateIndex(index, ViewsOf(after), edit);
    EXPECT_EQ(Dump(index), Dump(IndexScript(ViewsOf(after))));
}

INSTANTIATE_TEST_SUITE_P(
    Edits, IndexUpdate,
    testing::Values(EditCase{"typingInAnActionLine", 7, 1, {"1000 CHECK_CAR 10 1001 0 -1 01"}},
                    EditCase{"namingAMissingLine", 15, 1, {"1000 CHECK_CAR 12 1000 0 -1 0"}},
                    EditCase{"newLineInTheFirstSection", 5, 0, {"12 (1,1,4) CAR 2 0"}},
                    EditCase{"removingTheObjectListsEnd", 6, 1, {}},
                    EditCase{"removingAHeaderJoinsTwoSections", 10, 1, {}},
                    EditCase{"headerTypedInsideASection", 5, 0, {"[3]"}},
                    EditCase{"headerTypedBeforeTheFirst", 0, 0, {"[7]", "title"}},
                    EditCase{"editingTheFirstLine", 0, 1, {"[1]"}},
                    EditCase{"removingTheLastEnd", 16, 1, {}},
                    EditCase{"blankLinesAtTheEnd", 17, 0, {"", ""}},
                    EditCase{"headerChangedToAnother", 10, 1, {"[20]"}},
                    EditCase{"headerBroken", 10, 1, {"[2"}},
                    EditCase{"twoSectionsReplacedByOneLine", 1, 16, {"x"}},
                    EditCase{"everythingRemoved", 0, 17, {}}),
    [](const auto& info) { return info.param.name; });

// A reading made stale by the next keystroke ends at once, the index left as it was, and is of
// no use then; unstopped, the same update goes through.
TEST(IndexUpdate, aRaisedStopEndsItAndLeavesTheIndexAsItWas) {
    ScriptIndex index = IndexScript(ViewsOf(kTwoSections));
    const std::string before = Dump(index);
    const LineEdit edit{5, 0, 1};
    const ScriptLines after = Edited(kTwoSections, edit, {"12 (1,1,4) CAR 2 0"});
    std::atomic<bool> stop{true};
    EXPECT_FALSE(UpdateIndex(index, ViewsOf(after), edit, {}, &stop));
    EXPECT_EQ(Dump(index), before);
    ScriptIndex empty;
    EXPECT_FALSE(UpdateIndex(empty, ViewsOf(after), {0, 0, after.size()}, {}, &stop));
    EXPECT_TRUE(empty.sections().empty());
    stop = false;
    EXPECT_TRUE(UpdateIndex(index, ViewsOf(after), edit, {}, &stop));
    EXPECT_EQ(Dump(index), Dump(IndexScript(ViewsOf(after))));
}

// Random edits, one after another, on a script of several sections: each update matches a fresh
// reading, the messages too, both with the edit as it was made and with the edit EditBetween finds
// by comparing the texts, as the window's live check does; so does a reading in two to four runs on
// threads. The lines are taken from the script itself, so headers, ends and references move around.
// A third section whose findings name other lines of the text ("named again on line 23",
// "already declared on line 21"): they move with those lines.
ScriptLines WithFindingsNamingLines() {
    ScriptLines lines = kTwoSections;
    for (const char* line :
         {"[3]", "T", "100 1 1 1 1 0", "10 (1,1,4) PLAYER 12 0", "-1", "10 CHECK_CAR 99 0 0 -1 0",
          "10 CHECK_CAR 99 0 0 -1 0", "20 CHECK_CAR 99 0 0 -1 0", "30 KILL_PED 12 0 0 0 0", "-1"})
        lines.push_back(line);
    return lines;
}

TEST(IndexUpdateRandom, manyEditsInARowMatchAFreshReading) {
    std::mt19937 random(2026);
    const auto below = [&random](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    const ScriptLines start = WithFindingsNamingLines();
    ScriptLines text = start;
    ScriptIndex index = IndexScript(ViewsOf(text));
    ScriptIndex compared = index;
    for (int step = 0; step < 400; ++step) {
        const std::size_t first = below(text.size() + 1);
        const std::size_t removed = std::min(below(4), text.size() - first);
        ScriptLines added;
        for (std::size_t i = below(4); i > 0; --i)
            added.push_back(start[below(start.size())]);
        const LineEdit edit{first, removed, added.size()};
        const ScriptLines before = std::exchange(text, Edited(text, edit, added));
        UpdateIndex(index, ViewsOf(text), edit);
        UpdateIndex(compared, ViewsOf(text), EditBetween(ViewsOf(before), ViewsOf(text)));
        const std::string fresh = Dump(IndexScript(ViewsOf(text)));
        ASSERT_EQ(Dump(index), fresh) << "step " << step;
        ASSERT_EQ(Dump(compared), fresh) << "step " << step;
        if (step % 8 == 0) { // threads are slow to start under the sanitizers
            ASSERT_EQ(Dump(IndexScriptInRuns(ViewsOf(text), 2 + step / 8 % 3)), fresh)
                << "step " << step;
        }
    }
}

TEST(EditBetween, takesTheLinesBetweenWhatTheTextsShareAtStartAndEnd) {
    struct Case {
        ScriptLines before, after;
        LineEdit edit;
    };
    const Case cases[] = {
        {{"a", "b", "c"}, {"a", "b", "c"}, {3, 0, 0}},
        {{"a", "b", "c"}, {"a", "x", "c"}, {1, 1, 1}},
        {{"a", "b", "c"}, {"a", "b", "x", "c"}, {2, 0, 1}},
        {{"a", "b", "c"}, {"a", "c"}, {1, 1, 0}},
        {{"a", "b"}, {"x", "y", "z"}, {0, 2, 3}},
        {{"a", "a"}, {"a", "a", "a"}, {2, 0, 1}}, // a line is not shared twice
        {{}, {"a"}, {0, 0, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EditBetween(ViewsOf(c.before), ViewsOf(c.after)), c.edit)
            << c.before.size() << " to " << c.after.size();
}

TEST(CommandTemplates, everyWordTheirRulesNameIsACommandWord) {
    const std::vector<std::string_view> words = CommandWords();
    for (std::string_view word : WordsOfTemplateRules())
        EXPECT_TRUE(std::binary_search(words.begin(), words.end(), word)) << word;
}
} // namespace
