// Renaming one line and renumbering a section: every field that names a line follows it, and
// what would change what the script does is refused with the reason.
#include "script/LineNumbering.h"

#include "analysis/DebugMap.h"
#include "analysis/SectionSummary.h"
#include "bitmap/PixelBuffer.h"
#include "check/ScriptChecker.h"
#include "text/LineFile.h"

#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {
// Ends the last line with a newline too, so expected texts built here can be compared byte for
// byte with an edited script.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

const std::vector<std::string> kSection = {
    "[1]",                           // 0
    "Test, 22, nyc.cmp, 0,",         // 1
    "100 1 1 1 1 0",                 // 2
    "10 (1,2,4) CAR 5 0",            // 3
    "11 (3,4,4) PLAYER 10 0",        // 4: [car] 10
    "13 (5,5,4) PED 1 0 0 0",        // 5
    "14 (6,6,4) TRIGGER 1000 2",     // 6: [line] 1000
    "15 (7,7,4) MPHONES 2000 3",     // 7: [mphone line] 2000
    "-1",                            // 8
    "0 DONOWT 0 0 0 0 0",            // 9: run all the time
    "1000 CHECK_CAR 10 1010 0 -1 0", // 10: [car] 10, [succ] 1010; [fail] 0 is the next line
    "1010 KILL_PED 13 0 1000 0 100", // 11: [ped] 13, [fail] 1000
    "1020 IS_GOAL_DEAD 13 0 0 11 0", // 12: [goal] 13, [killer] 11
    "2000 MPHONE 15 2100 3 4 0",     // 13: [phone] 15, and lines 2100 to 2102 by number
    "2100 DONOWT 0 0 0 0 0",         // 14
    "2101 DONOWT 0 0 0 0 0",         // 15
    "2102 DONOWT 0 0 0 0 0",         // 16
    "3000 CHECK_CAR 99 0 0 -1 0",    // 17: [car] 99, which no line declares
    "-1",                            // 18
};

// A script's text, its lines and its index, as the editor and the command line hold them.
struct Indexed {
    explicit Indexed(const std::vector<std::string>& lines)
        : text(Joined(lines)), views(FileLineViews(text)), index(IndexScript(views)) {}

    // Takes the zero-based index, as in the comments of kSection, and not the number the line
    // declares.
    const DeclaredLine& declarationOn(std::size_t line) const {
        const DeclaredLine* declared = index.declarationOn(line);
        EXPECT_NE(declared, nullptr) << "line " << line;
        return *declared;
    }
    // A text can have sections without a given number, which MeaningOf passes over, so the last
    // one is taken. The texts used with it hold a single [1] header.
    const ScriptSection& section() const { return index.sections().back(); }
    // Collects the pieces that WriteWithNumberEdits hands out, in order, into the whole edited
    // script. A plan without edits gives the text back unchanged.
    std::string after(const NumberingPlan& plan) const {
        std::string edited;
        WriteWithNumberEdits(text, views, plan.edits,
                             [&edited](std::string_view piece) { edited += piece; });
        return edited;
    }

    // The order of these three members matters: views point into text and index is built from
    // views, and members are initialised in order of declaration. A copy of the struct would still
    // have views into the first one's text.
    std::string text;
    std::vector<std::string_view> views;
    ScriptIndex index;
};

// Takes the lines by value, so kSection itself stays as it is. Each change replaces the whole line
// at a zero-based index that must exist.
std::vector<std::string> Changed(std::vector<std::string> lines,
                                 const std::vector<std::pair<std::size_t, std::string>>& changes) {
    for (const auto& [line, text] : changes)
        lines[line] = text;
    return lines;
}

TEST(LineNumbering, aRenamedLineTakesEveryFieldThatNamesItAlong) {
    const Indexed script(kSection);
    struct Case {
        const char* name;
        std::size_t line;
        std::string wanted;
        std::vector<std::pair<std::size_t, std::string>> changes;
        std::size_t references;
    };
    // The references counted are the fields that follow, without the renamed line's own number:
    // object 10 becoming 20 rewrites three lines but counts 2, the PLAYER's and the CHECK_CAR's.
    // Blanks around the wanted number are ignored, and asking for the number a line already has is
    // no error but a plan with no edits.
    const Case cases[] = {
        {"an object line",
         3,
         "20",
         {{3, "20 (1,2,4) CAR 5 0"},
          {4, "11 (3,4,4) PLAYER 20 0"},
          {10, "1000 CHECK_CAR 20 1010 0 -1 0"}},
         2},
        {"an action line, named by a trigger and a jump",
         10,
         " 1500 ",
         {{6, "14 (6,6,4) TRIGGER 1500 2"},
          {10, "1500 CHECK_CAR 10 1010 0 -1 0"},
          {11, "1010 KILL_PED 13 0 1500 0 100"}},
         2},
        {"a [killer]",
         4,
         "12",
         {{4, "12 (3,4,4) PLAYER 10 0"}, {12, "1020 IS_GOAL_DEAD 13 0 0 12 0"}},
         1},
        {"a line nothing names", 17, "3001", {{17, "3001 CHECK_CAR 99 0 0 -1 0"}}, 0},
        {"its own number", 3, "10", {}, 0},
    };
    for (const Case& c : cases) {
        const NumberingPlan plan =
            PlanRename(script.index, script.views, script.declarationOn(c.line), c.wanted);
        EXPECT_EQ(plan.refusal, "") << c.name;
        // The whole text is compared, so a field that merely holds the same digits and got changed
        // would show up as well.
        EXPECT_EQ(script.after(plan), Joined(Changed(kSection, c.changes))) << c.name;
        EXPECT_EQ(plan.references, c.references) << c.name;
    }
}

TEST(LineNumbering, aRenameThatWouldChangeWhatTheScriptDoesIsRefused) {
    const Indexed script(kSection);
    struct Case {
        std::size_t line;
        std::string wanted;
        std::string refusal;
    };
    const Case cases[] = {
        {3, "2O", "'2O' is not a whole number"},
        {3, "", "'' is not a whole number"},
        {3, "32768", "line numbers run from 0 to 32767"},
        {3, "-1", "line numbers run from 0 to 32767"},
        {3, "11", "object line 11 is taken, on line 5"},
        {10, "1010", "action line 1010 is taken, on line 12"},
        {9, "5",
         "action line 0 is the line the game runs all the time: no line moves in or out of it"},
        {11, "0",
         "action line 0 is the line the game runs all the time: no line moves in or out of it"},
        {15, "2200",
         "the MPHONE on line 14 goes on at action lines 2100 to 2102 by their numbers, one for "
         "each phone: renumber the section instead"},
        {4, "0",
         "object line 0 keeps its number, as a field of 0 often means none: no line moves in or "
         "out of it"},
        {3, "99",
         "the [car] on line 18 names object line 99, which no line declares: renamed, this line "
         "would take its place"},
    };
    for (const Case& c : cases) {
        const NumberingPlan plan =
            PlanRename(script.index, script.views, script.declarationOn(c.line), c.wanted);
        EXPECT_EQ(plan.refusal, c.refusal) << c.line << " to " << c.wanted;
        // A refused plan must be empty as well, so that applying it would change nothing.
        EXPECT_TRUE(plan.edits.empty()) << c.line << " to " << c.wanted;
    }
}

// A trigger aimed at a line that is not there fires nothing; a rename must not make it fire.
TEST(LineNumbering, aRenameOntoTheNumberOfAMissingJumpIsRefused) {
    // Entry 6 now aims at action 1500, which nothing declares; entry 17, action 3000, then asks
    // for exactly that number.
    const Indexed script(Changed(kSection, {{6, "14 (6,6,4) TRIGGER 1500 2"}}));
    const NumberingPlan plan =
        PlanRename(script.index, script.views, script.declarationOn(17), "1500");
    EXPECT_EQ(plan.refusal, "the [line] on line 7 names action line 1500, which no line declares: "
                            "renamed, this line would take its place");
    EXPECT_TRUE(plan.edits.empty());
}

// Object line 0 is what a briefing's [target] 0 would name: it keeps its number, and no other
// line is given 0 when the numbers start there.
TEST(LineNumbering, objectLineZeroKeepsItsNumberAndNoOtherLineTakesIt) {
    const Indexed script(Changed(kSection, {{3, "0 (1,2,4) CAR 5 0"},
                                            {4, "11 (3,4,4) PLAYER 0 0"},
                                            {10, "1000 CHECK_CAR 0 1010 0 -1 0"},
                                            {14, "2100 BRIEF 0 0 0 0 0"}}));
    // Numbers are to start at 0, yet object 0 already holds it, so the next object lines get 10
    // and 20: 11 becomes 10 and 13 becomes 20. The action lines go the same way, with DONOWT
    // staying 0 and 1000 becoming 10.
    const NumberingPlan plan = PlanRenumber(script.views, script.section(), {0, 10});
    ASSERT_EQ(plan.refusal, "");
    const std::string after = script.after(plan);
    // The newline at the front of the searched text ties each number to the start of a line, so a
    // field with the same digits cannot match.
    EXPECT_NE(after.find("\n0 (1,2,4) CAR 5 0\n10 (3,4,4) PLAYER 0 0\n20 (5,5,4) PED"),
              std::string::npos)
        << after;
    EXPECT_NE(after.find(" BRIEF 0 0 0 0 0\n"), std::string::npos) << after;
    EXPECT_NE(after.find(" CHECK_CAR 0 "), std::string::npos) << after;
    EXPECT_NE(after.find("\n10 CHECK_CAR"), std::string::npos) << after; // action 0 stays first
}

// The checker finds these lines short of fields, yet each field that names a line by its place
// in the word's template follows its line.
TEST(LineNumbering, linesWithTooFewOrTooManyFieldsFollowTheirLines) {
    // With the default steps object 13 becomes 30, and actions 1010 and 1020 become 20 and 30. The
    // expected lines show those fields following while the rest keep their values, such as the 5
    // and the surplus 7 after SURVIVE.
    const Indexed script(Changed(kSection, {{14, "2100 RED_ARROW 13 0 0 0"},
                                            {15, "2101 DECCOUNT 13 1010 -"},
                                            {16, "2102 SURVIVE 0 1020 0 5 0 7"},
                                            {17, "3000 CHECK_CAR x 1020 0 -1 0"}}));
    const NumberingPlan plan = PlanRenumber(script.views, script.section(), {});
    ASSERT_EQ(plan.refusal, "");
    const std::string after = script.after(plan);
    for (const char* line : {"\n50 RED_ARROW 30 0 0 0\n", "\n51 DECCOUNT 30 20 -\n",
                             "\n52 SURVIVE 0 30 0 5 0 7\n", "\n60 CHECK_CAR x 30 0 -1 0\n"})
        EXPECT_NE(after.find(line), std::string::npos) << line << " in\n" << after;
    // The "-" and the "x" stand where a line's number belongs: the report counts them.
    EXPECT_NE(RenumberReport(plan).find(", 2 fields where a line's number belongs holding none"),
              std::string::npos)
        << RenumberReport(plan);
}

TEST(LineNumbering, aSectionWithANumberDeclaredTwiceIsNotRenumbered) {
    // Entry 5 now declares object 10 as entry 3 does. A field naming 10 could then mean either
    // line, so no renumbering can tell which new number it should get.
    const Indexed script(Changed(kSection, {{5, "10 (5,5,4) PED 1 0 0 0"}}));
    EXPECT_EQ(PlanRenumber(script.views, script.section(), {}).refusal,
              "line 6: object line 10 is already declared on line 4: give it a number of its own "
              "first");
}

TEST(LineNumbering, aRenumberedSectionKeepsItsOrderItsLineZeroAndItsPhoneLines) {
    const Indexed script(kSection);
    const NumberingPlan plan = PlanRenumber(script.views, script.section(), {});
    ASSERT_EQ(plan.refusal, "");
    // Object lines and action lines each start again at 10, so the MPHONE line reads 50 50: object
    // 15 and action 2100 both became 50. The phone lines go up by one whatever the step, 50, 51,
    // 52, as the MPHONE reaches them by counting; the line after them takes the next step from the
    // run's first number, 60.
    EXPECT_EQ(script.after(plan), Joined(Changed(kSection, {
                                                               {3, "10 (1,2,4) CAR 5 0"},
                                                               {4, "20 (3,4,4) PLAYER 10 0"},
                                                               {5, "30 (5,5,4) PED 1 0 0 0"},
                                                               {6, "40 (6,6,4) TRIGGER 10 2"},
                                                               {7, "50 (7,7,4) MPHONES 40 3"},
                                                               {10, "10 CHECK_CAR 10 20 0 -1 0"},
                                                               {11, "20 KILL_PED 30 0 10 0 100"},
                                                               {12, "30 IS_GOAL_DEAD 30 0 0 20 0"},
                                                               {13, "40 MPHONE 50 50 3 4 0"},
                                                               {14, "50 DONOWT 0 0 0 0 0"},
                                                               {15, "51 DONOWT 0 0 0 0 0"},
                                                               {16, "52 DONOWT 0 0 0 0 0"},
                                                               {17, "60 CHECK_CAR 99 0 0 -1 0"},
                                                           })));
    // Only numbers that really change are counted. Object 10 stays 10, so of the 13 lines listed
    // 12 count, and neither the PLAYER's nor the CHECK_CAR's [car] 10 is among the 9 references.
    // The one left over is [car] 99.
    EXPECT_EQ(RenumberReport(plan),
              "12 lines and 9 references renumbered, 1 reference to missing lines left");
    // Renumbering the result with the same steps must find nothing to do. The text goes in as one
    // element holding many lines, to which Joined only adds a final newline.
    const Indexed again(std::vector<std::string>(1, script.after(plan)));
    EXPECT_EQ(RenumberReport(PlanRenumber(again.views, again.section(), {})),
              "0 lines and 0 references renumbered, 1 reference to missing lines left");
}

TEST(LineNumbering, aRenumberThatWouldChangeWhatTheScriptDoesIsRefused) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::size_t, std::string>> changes;
        RenumberSteps steps;
        std::string refusal;
    };
    const Case cases[] = {
        {"past the last number",
         {},
         {32730, 10},
         "the numbers would pass 32767: the object lines from 32730 in steps of 10 would end at "
         "32770"},
        {"no step", {}, {10, 0}, "the step must be 1 to 32767"},
        {"a first number out of range", {}, {-5, 10}, "the first number must be 0 to 32767"},
        {"a renumbered line taking a missing line's number",
         {},
         {3, 24},
         "the [car] on line 18 names object line 99, which no line declares, and a renumbered "
         "line would take that number; a first number of 120 clashes with none"},
        {"renumbered lines taking two missing lines' numbers",
         {{9, "0 CHECK_CAR 27 0 0 -1 0"}},
         {3, 24},
         "the [car] on line 10 names object line 27 and the [car] on line 18 names object line "
         "99, which no line declares, and renumbered lines would take those numbers; a first "
         "number of 120 clashes with none"},
        {"a phone line away from its run",
         {{15, "2102 DONOWT 0 0 0 0 0"},
          {16, "2500 DONOWT 0 0 0 0 0"},
          {17, "2101 DONOWT 0 0 0 0 0"}},
         {},
         "the MPHONE on line 14 goes on at action lines 2100 to 2102 by their numbers, one for "
         "each phone, and line 2101 does not follow line 2100 in the text"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = Changed(kSection, c.changes);
        const Indexed script(lines);
        const NumberingPlan plan = PlanRenumber(script.views, script.section(), c.steps);
        EXPECT_EQ(plan.refusal, c.refusal) << c.name;
        EXPECT_TRUE(plan.edits.empty()) << c.name;
    }
}
} // namespace

namespace {
// Sections with every kind of field that names a line: objects that name objects, triggers and
// phones that start action lines, jumps, a start-up process that switches a trigger off, an
// MPHONE's phone lines, line 0, names of missing lines, comments, and lines nothing reaches.
class ReferenceScript {
public:
    // The seed fixes the script for one build only: the distribution's results and the order in
    // which the operands of + are evaluated are left to the library and the compiler, so a failing
    // seed may give another script elsewhere.
    explicit ReferenceScript(unsigned seed) : random_(seed) {}

    // Builds one to three sections. Lines pile up in lines_, so a second call would append to the
    // first script; the test makes a new object for each seed.
    std::vector<std::string> make() {
        for (int section = 1, count = 1 + below(3); section <= count; ++section)
            addSection(section);
        return lines_;
    }

private:
    // Gives 0 to n - 1, so n must be at least 1.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    // Both coordinates stay within 0 to 255, which is also the size of the picture MeaningOf
    // draws.
    std::string place() {
        return "(" + std::to_string(below(256)) + "," + std::to_string(below(256)) + ",4)";
    }
    // The list must not be empty. It holds because addSection picks at least six action numbers
    // first and addObjects puts a car, a ped and a trigger in their lists before anything names
    // one.
    template <typename Numbers> std::string any(const Numbers& numbers) {
        return std::to_string(
            numbers[static_cast<std::size_t>(below(static_cast<int>(numbers.size())))]);
    }
    // A quarter of the jumps are 0, a quarter -1, and half name an action line of the same
    // section.
    std::string jump() {
        const int kind = below(4);
        return kind == 0 ? "0" : kind == 1 ? "-1" : any(actions_);
    }
    // One line in five gets a comment and one in eight is followed by an empty line, so the edits
    // must cope with both. Section headers and the -1 ends are pushed directly and get neither.
    void add(std::string line) {
        if (below(5) == 0)
            line += "  // " + std::to_string(below(100));
        lines_.push_back(std::move(line));
        if (below(8) == 0)
            lines_.emplace_back();
    }
    // Rises by 1 to 4 each time, so no object number in a section is declared twice and 0 is not
    // given out.
    int object() { return object_ += 1 + below(4); }

    void addSection(int section) {
        lines_.push_back("[" + std::to_string(section) + "]");
        lines_.push_back("Test " + std::to_string(section) + ", 22, nyc.cmp, 0,");
        lines_.push_back("100 1 1 1 1 0");
        object_ = below(20);
        actions_.clear();
        // Six to fifteen action numbers are chosen before the objects are written, as triggers and
        // phones have to name them. They rise strictly from 1000 to 1049 and end at 1469 at most.
        const int count = 6 + below(10);
        for (int i = 0, number = 1000 + below(50); i < count; ++i, number += 1 + below(30))
            actions_.push_back(number);
        // Objects come before actions not only in the text: the action lines draw on the cars,
        // peds, triggers, counter and phones recorded here.
        addObjects();
        lines_.push_back("-1");
        addActions();
        lines_.push_back("-1");
    }

    void addObjects() {
        cars_ = {object()};
        add(std::to_string(cars_[0]) + " " + place() + " CAR " + std::to_string(below(90)) + " 0");
        peds_ = {object()};
        // Half of the PLAYER lines have an extra 1 between the number and the position, which
        // shifts the fields behind it by one place.
        add(std::to_string(peds_[0]) + (below(2) ? " 1 " : " ") + place() + " PLAYER " +
            any(cars_) + " 0");
        for (int i = 0, count = 2 + below(5); i < count; ++i) {
            const int n = object();
            switch (below(4)) {
            case 0:
                cars_.push_back(n);
                add(std::to_string(n) + " " + place() + " CAR 3 0");
                break;
            case 1:
                peds_.push_back(n);
                add(std::to_string(n) + " " + place() + " PED 1 0 0 0");
                break;
            case 2:
                add(std::to_string(n) + " " + place() + " DRIVER 0 " + any(cars_));
                break;
            default:
                add(std::to_string(n) + " " + place() + " DUMMY 0 0");
            }
        }
        counter_ = object();
        add(std::to_string(counter_) + " (0,0,0) COUNTER 4 0");
        triggers_.clear();
        for (int i = 0, count = 1 + below(3); i < count; ++i) {
            triggers_.push_back(object());
            add(std::to_string(triggers_.back()) + " " + place() + " TRIGGER " + any(actions_) +
                " " + std::to_string(1 + below(4)));
        }
        phones_ = object();
        // Names the second action line, the one addActions always writes as the MPHONE.
        add(std::to_string(phones_) + " " + place() + " MPHONES " + std::to_string(actions_[1]) +
            " 3");
        add(std::to_string(object()) + " " + place() + " PHONE_TOGG " + std::to_string(phones_) +
            " 5");
    }

    void addActions() {
        if (below(2))
            add("0 DONOWT 0 0 0 0 0");
        // A gap of 100 past the last action number keeps the three phone lines clear of the
        // others.
        const int firstPhone = actions_.back() + 100;
        for (std::size_t i = 0; i < actions_.size(); ++i) {
            const std::string n = std::to_string(actions_[i]) + " ";
            // below(8) gives 0 to 7, so the default branch is reached only by the second line:
            // each section has exactly one MPHONE, the one its MPHONES object starts.
            switch (i == 1 ? 8 : below(8)) {
            case 0:
                // About one CHECK_CAR in six names 9999, a car no line declares. Objects stay
                // below 100, and the steps used in the test stay far under 9999 too, so the
                // reference remains unresolved and no renumbering is refused for it.
                add(n + "CHECK_CAR " + (below(6) ? any(cars_) : "9999") + " " + jump() + " " +
                    jump() + " -1 0");
                break;
            case 1:
                add(n + "KILL_PED " + any(peds_) + " " + jump() + " " + jump() + " 0 100");
                break;
            case 2:
                add(n + "IS_GOAL_DEAD " + any(peds_) + " " + jump() + " " + jump() + " " +
                    (below(2) ? any(peds_) : "0") + " 0");
                break;
            case 3:
                add(n + "INCCOUNT " + std::to_string(counter_) + " " + jump() + " " + jump() +
                    " 4 0");
                break;
            case 4:
                add(n + "STARTUP " + any(triggers_) + " " + jump() + " -1 0 0");
                break;
            case 5:
                add(n + (below(2) ? "DISABLE " : "ENABLE ") + any(triggers_) + " " + jump() +
                    " 0 0 0");
                break;
            case 6:
                add(n + "KICKSTART " + any(actions_) + " " + jump() + " -1 -1 -1");
                break;
            case 7:
                add(n + "KILL_PROCESS " + any(actions_) + " " + jump() + " 0 0 0");
                break;
            default:
                add(n + "MPHONE " + std::to_string(phones_) + " " + std::to_string(firstPhone) +
                    " 3 4 0");
            }
        }
        // Three lines with consecutive numbers, one after the other, match the 3 in the MPHONES
        // and MPHONE lines. Renumbering refuses phone lines that do not follow each other in the
        // text.
        for (int phone = 0; phone < 3; ++phone)
            add(std::to_string(firstPhone + phone) + " DONOWT 0 0 0 0 0");
    }

    std::mt19937 random_;
    std::vector<std::string> lines_;
    int object_ = 0;
    int counter_ = 0;
    int phones_ = 0;
    std::vector<int> actions_, cars_, peds_, triggers_;
};

// What the script does, as the tools read it: each finding's place and rule, and each section's
// summary and map.
struct Meaning {
    // Places in the text, rules and severities are kept, but not the wording. Renumbering neither
    // adds nor removes lines ahead of a finding, so places can be compared directly.
    std::vector<std::tuple<std::size_t, std::string_view, Severity>> findings;
    std::vector<std::vector<std::string>> summaries;
    std::vector<std::vector<Rgb>> maps;

    bool operator==(const Meaning&) const = default;
};

Meaning MeaningOf(const Indexed& script) {
    Meaning meaning;
    for (const Diagnostic& finding : IndexFindings(script.index))
        meaning.findings.emplace_back(finding.line, finding.rule, finding.severity);
    for (const ScriptSection& section : script.index.sections()) {
        // Sections without a given number are passed over for the summary and the map, while the
        // findings above cover the whole index.
        if (!section.number.given())
            continue;
        meaning.summaries.push_back(SummaryLines("", SummariseSection(section, script.views)));
        PixelBuffer picture(256, 256);
        // All six switches are on, and the picture is copied pixel by pixel, row by row, so a
        // plain vector comparison notices any difference in the map.
        DrawDebugMap(picture, script.views, section, {true, true, true, true, true, true});
        std::vector<Rgb> pixels;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                pixels.push_back(picture.pixel(x, y));
        }
        meaning.maps.push_back(std::move(pixels));
    }
    return meaning;
}

TEST(LineNumbering, renumberingChangesNothingTheScriptDoes) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        const std::vector<std::string> lines = ReferenceScript(seed).make();
        const Indexed original(lines);
        const Meaning before = MeaningOf(original);
        ASSERT_FALSE(before.findings.empty()) << "seed " << seed; // notes at least
        // Three spacings for each script: the usual tens, numbers packed without gaps, and a start
        // at 500 in threes, where the phone lines still have to go up by one.
        for (const RenumberSteps steps :
             {RenumberSteps{10, 10}, RenumberSteps{1, 1}, RenumberSteps{500, 3}}) {
            auto renumbered = std::make_unique<Indexed>(lines);
            std::size_t changed = 0;
            for (std::size_t s = 0; s < renumbered->index.sections().size(); ++s) {
                const NumberingPlan plan =
                    PlanRenumber(renumbered->views, renumbered->index.sections()[s], steps);
                ASSERT_EQ(plan.refusal, "") << "seed " << seed << ", section " << s;
                changed += plan.lines;
                // An edit changes the text, so the script is indexed afresh before the next
                // section is planned; the old views and index describe the old text. The new
                // object is complete before the old one is released, so after() still reads from a
                // living script.
                renumbered =
                    std::make_unique<Indexed>(std::vector<std::string>{renumbered->after(plan)});
            }
            // Without this, a renumbering that did nothing would pass the comparison below.
            EXPECT_GT(changed, 0U) << "seed " << seed;
            EXPECT_EQ(MeaningOf(*renumbered), before)
                << "seed " << seed << ", from " << steps.start << " by " << steps.step;
        }
    }
}
} // namespace
