// Well-formed generated scripts, each broken in one place by one kind of slip: the checker
// reports the slip at the broken line with the rule that describes it, and says little else.
#include "script/SectionList.h"

#include "check/ScriptChecker.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {
// The kind is set when a line is generated and isn't changed by a mutation, so a slip can be aimed
// at a line's role without reading its text again.
enum class GeneratedKind { Header, Title, Settings, Object, Action, End };

// A line's text with what the generator knows of it. The section counts from 0 while the header's
// number counts from 1: the lines under "[2]" have section 1.
struct GeneratedLine {
    std::string text;
    GeneratedKind kind;
    std::size_t section;
    bool checksCar = false; // a CHECK_CAR: fields car, succ, fail
};

using Generated = std::vector<GeneratedLine>;

// Sections of cars, players, counters and triggers, and actions that name them and jump
// between themselves, each started by a trigger; line numbers rise with random gaps.
Generated GenerateScript(std::mt19937& random) {
    // Gives 0 to n - 1, so n must be at least 1. The distribution's algorithm is left to the
    // standard library, so one seed may give other scripts on another platform.
    const auto below = [&random](int n) {
        return std::uniform_int_distribution<int>(0, n - 1)(random);
    };
    Generated script;
    const int sections = 1 + below(3);
    for (int s = 0; s < sections; ++s) {
        const auto section = static_cast<std::size_t>(s);
        script.push_back(
            {std::string("[") + std::to_string(s + 1) + "]", GeneratedKind::Header, section});
        script.push_back({"Liberty City, 22, nyc.cmp, 0,", GeneratedKind::Title, section});
        script.push_back({"100 1 1 1 1 0", GeneratedKind::Settings, section});
        std::vector<int> cars, players, counters, actions;
        // Every gap is 1 to 4, so no number repeats among a section's objects. The largest
        // possible is 2 + 11 * 4 + 13 * 4 = 98, which keeps object numbers clear of the action
        // numbers that start at 1000.
        int number = below(3);
        // At least four objects, so that each section has a car, a player, a counter and a dummy,
        // and the actions below always have a car to name.
        for (int i = 0, count = 4 + below(8); i < count; ++i, number += 1 + below(4)) {
            const std::string place = std::string("(") + std::to_string(below(256)) + "," +
                                      std::to_string(below(256)) + ",4) ";
            // Half of these lines carry the flag "1" before the triple, so the command word isn't
            // at a fixed place; WordIndex finds it.
            std::string text = std::to_string(number) + (below(2) ? " 1 " : " ") + place;
            if (i % 4 == 0 || cars.empty()) {
                text += std::string("CAR ") + std::to_string(below(90)) + " 0";
                cars.push_back(number);
            } else if (i % 4 == 1) {
                text += std::string("PLAYER ") +
                        std::to_string(cars[below(static_cast<int>(cars.size()))]) + " 0";
                players.push_back(number);
            } else if (i % 4 == 2) {
                // Replaces the text begun above: a counter gets the place (0,0,0) and no flag.
                text = std::to_string(number) + " (0,0,0) COUNTER 4 0";
                counters.push_back(number);
            } else {
                text += "DUMMY 0 0";
            }
            script.push_back({text, GeneratedKind::Object, section});
        }
        const int count = 4 + below(10);
        // Actions are numbered 1000, 1010, 1020 and so on, up to 1120 for the most there can be,
        // 13. All numbers are chosen before any line is written, since triggers and jumps name
        // actions that come later.
        for (int i = 0, action = 1000; i < count; ++i, action += 10)
            actions.push_back(action);
        // A trigger for each action line, so that every one of them runs.
        for (const int action : actions) {
            // Goes on from the last object's number, so the triggers stay in rising order within
            // the same list.
            number += 1 + below(4);
            script.push_back({std::to_string(number) + " (" + std::to_string(below(256)) + "," +
                                  std::to_string(below(256)) + ",4) TRIGGER " +
                                  std::to_string(action) + " 0",
                              GeneratedKind::Object, section});
        }
        // Ends the object list; a second "-1" below ends the action list. Each section therefore
        // has two lines of kind End.
        script.push_back({"-1", GeneratedKind::End, section});
        // Picks among the actions of this section only, so every jump has a target. It may be an
        // earlier line, a later one or the jumping line itself.
        const auto anyAction = [&] {
            return std::to_string(actions[below(count)]);
        };
        for (int i = 0; i < count; ++i) {
            const std::string n = std::to_string(actions[i]) + " ";
            if (i % 3 == 0)
                script.push_back({n + "CHECK_CAR " +
                                      std::to_string(cars[below(static_cast<int>(cars.size()))]) +
                                      " " + anyAction() + " " + anyAction() + " -1 0",
                                  GeneratedKind::Action, section, true});
            else if (i % 3 == 1 && !players.empty())
                script.push_back(
                    {n + "KILL_PED " +
                         std::to_string(players[below(static_cast<int>(players.size()))]) + " 0 " +
                         anyAction() + " 0 100",
                     GeneratedKind::Action, section});
            else
                script.push_back({n + "MESSAGE_BRIEF 0 0 0 0 " + std::to_string(1001 + below(50)),
                                  GeneratedKind::Action, section});
        }
        script.push_back({"-1", GeneratedKind::End, section});
    }
    return script;
}

// Keeps order and count, so an index into the script is also the line index that the checker's
// findings give.
std::vector<std::string> Texts(const Generated& script) {
    std::vector<std::string> texts;
    for (const GeneratedLine& line : script)
        texts.push_back(line.text);
    return texts;
}

// Splits at spaces only, and a run of spaces gives no empty word. A generated triple holds no
// spaces, so "(12,30,4)" stays one word.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    // The added space ends the last word, which would otherwise never be stored.
    for (const char c : text + " ") {
        if (c != ' ') {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

// Undoes Words for generated lines, as these have single spaces between their words. The tests
// also use it to show a whole script in a failure message.
std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : " ") + word;
    return text;
}

// Where a mutation broke the script and which rule must say so.
struct Slip {
    // Counted from 0 in the script as it stands after the mutation, so a mutation that removes or
    // inserts lines must give the new position.
    std::size_t line;
    // A view that owns nothing: the mutations give string literals, which last as long as the
    // program.
    std::string_view rule;
};

using Mutation = std::function<Slip(Generated&, std::mt19937&)>;

// Hands the lines over already split, so line breaks play no part here; CheckBytes takes the same
// lines through the splitting of a file's bytes.
std::vector<Diagnostic> CheckLines(const std::vector<std::string>& lines) {
    return CheckScript({lines.begin(), lines.end()});
}

// A random line that passes the filter.
std::size_t Pick(const Generated& script, std::mt19937& random,
                 const std::function<bool(const GeneratedLine&)>& filter) {
    // At least one line must pass the filter, or the upper bound below wraps around and the index
    // falls outside the empty list. The filter gets the script's own element, not a copy, and some
    // mutations use its address to find its neighbours.
    std::vector<std::size_t> lines;
    for (std::size_t i = 0; i < script.size(); ++i) {
        if (filter(script[i]))
            lines.push_back(i);
    }
    return lines[std::uniform_int_distribution<std::size_t>(0, lines.size() - 1)(random)];
}

// The two kinds of line that begin with a number and have a command word, which is what the
// mutations of words and fields need.
bool IsCommand(const GeneratedLine& line) {
    return line.kind == GeneratedKind::Object || line.kind == GeneratedKind::Action;
}

// The word of a command line: after the number, the flag and the triple.
std::size_t WordIndex(const std::vector<std::string>& words) {
    // Starts at 1 because word 0 is the line's number. In "5 1 (3,4,4) CAR 7 0" the triple is word
    // 2, so the result is 3; "1000 CHECK_CAR ..." has no triple and gives 1.
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (words[i].front() == '(')
            return i + 1;
    }
    return 1;
}

Slip ReplaceWords(Generated& script, std::size_t line, std::vector<std::string> words,
                  std::string_view rule) {
    // Only the text changes; kind and section stay, and the line keeps its place, so the slip is
    // at the same index.
    script[line].text = Joined(words);
    return {line, rule};
}

// A script of at least two sections: the first one again, as section 2, when it has one only.
void EnsureTwoSections(Generated& script) {
    // Sections count from 0, so a last line in section 1 or later means there are two already.
    if (script.back().section > 0)
        return;
    // A copy is needed both to renumber the section and because a vector can't insert a range of
    // its own elements into itself.
    Generated again = script;
    again.front().text = "[2]";
    for (GeneratedLine& line : again)
        line.section = 1;
    script.insert(script.end(), again.begin(), again.end());
}

// The new line takes index `at` and the lines from there on move down by one. The line is taken by
// value, so it stays valid while the script's storage moves.
std::size_t InsertLine(Generated& script, std::size_t at, GeneratedLine line) {
    script.insert(script.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
    return at;
}

// Built once, at the first call. Each entry has a name for failure messages and a function that
// breaks the script in place and returns the finding to expect. Each relies on the generator to
// supply the kind of line it picks, so a change in GenerateScript can leave a mutation with
// nothing to pick.
const std::vector<std::pair<const char*, Mutation>>& Mutations() {
    static const std::vector<std::pair<const char*, Mutation>> mutations = {
        {"dropEndMarker",
         [](Generated& script, std::mt19937& random) {
             const std::size_t line =
                 Pick(script, random, [](const auto& l) { return l.kind == GeneratedKind::End; });
             script.erase(script.begin() + static_cast<std::ptrdiff_t>(line));
             // The missing end is noticed at the line that follows, which now has the erased
             // line's index. If the script's last line was erased nothing follows: with 40 lines,
             // erasing index 39 leaves 39, and min(39, 38) gives the new last line.
             return Slip{std::min(line, script.size() - 1), "missing-end"};
         }},
        {"dropField",
         [](Generated& script, std::mt19937& random) {
             const std::size_t line = Pick(script, random, IsCommand);
             std::vector<std::string> words = Words(script[line].text);
             // Every generated command has at least two fields after its word, so this removes a
             // field and never the word itself.
             words.pop_back();
             return ReplaceWords(script, line, words, "field-count");
         }},
        {"addField",
         [](Generated& script, std::mt19937& random) {
             const std::size_t line = Pick(script, random, IsCommand);
             std::vector<std::string> words = Words(script[line].text);
             words.push_back("0");
             return ReplaceWords(script, line, words, "field-count");
         }},
        {"braceForBracket",
         [](Generated& script, std::mt19937& random) {
             const std::size_t line = Pick(
                 script, random, [](const auto& l) { return l.kind == GeneratedKind::Object; });
             // Every object line has a triple, so the bracket is always found. Only the opening
             // one changes: "7 (12,30,4) CAR 5 0" becomes "7 {12,30,4) CAR 5 0", with no closing
             // brace.
             script[line].text[script[line].text.find('(')] = '{';
             return Slip{line, "unclosed-brace"};
         }},
        {"dotForComma",
         [](Generated& script, std::mt19937& random) {
             const std::size_t line = Pick(
                 script, random, [](const auto& l) { return l.kind == GeneratedKind::Object; });
             // The first comma of an object line is inside its triple, so "(12,30,4)" becomes
             // "(12.30,4)".
             script[line].text[script[line].text.find(',')] = '.';
             return Slip{line, "malformed-triple"};
         }},
        {"misspellWord",
         [](Generated& script, std::mt19937& random) {
             const std::size_t line = Pick(script, random, IsCommand);
             std::vector<std::string> words = Words(script[line].text);
             // "CAR" becomes "CARS" and "TRIGGER" becomes "TRIGGERS"; the number, the triple and
             // the fields stay well formed.
             words[WordIndex(words)] += "S";
             return ReplaceWords(script, line, words, "unknown-word");
         }},
        {"duplicateNumber",
         [](Generated& script, std::mt19937& random) {
             const std::size_t line = Pick(script, random, [&script](const GeneratedLine& l) {
                 // The line's index comes from its address, which works only because Pick passes
                 // the script's own element.
                 const std::size_t at = static_cast<std::size_t>(&l - script.data());
                 return IsCommand(l) && script[at - 1].kind == l.kind;
             });
             std::vector<std::string> words = Words(script[line].text);
             // Takes the number of the line above, so the second of the pair is the one to be
             // reported.
             words[0] = Words(script[line - 1].text)[0];
             return ReplaceWords(script, line, words, "duplicate-number");
         }},
        {"carNamesNoLine",
         [](Generated& script, std::mt19937& random) {
             const std::size_t line =
                 Pick(script, random, [](const auto& l) { return l.checksCar; });
             std::vector<std::string> words = Words(script[line].text);
             // Word 2 of a CHECK_CAR line is the car. Generated numbers end at 1120, so 30000
             // can't name a line by chance.
             words[2] = "30000";
             return ReplaceWords(script, line, words, "missing-object");
         }},
        {"succNamesNoLine",
         [](Generated& script, std::mt19937& random) {
             const std::size_t line =
                 Pick(script, random, [](const auto& l) { return l.checksCar; });
             std::vector<std::string> words = Words(script[line].text);
             // Word 3 is the succ field, the jump taken among actions; 30001 is likewise beyond
             // every generated number.
             words[3] = "30001";
             return ReplaceWords(script, line, words, "missing-jump");
         }},
        {"pasteActionAmongObjects",
         [](Generated& script, std::mt19937& random) {
             const std::size_t object = Pick(
                 script, random, [](const auto& l) { return l.kind == GeneratedKind::Object; });
             // An action from the same section names cars and jump targets that exist there, so
             // its place in the wrong list is the slip under test and not a missing name.
             const std::size_t action = Pick(script, random, [&](const GeneratedLine& l) {
                 return l.kind == GeneratedKind::Action && l.section == script[object].section;
             });
             GeneratedLine pasted = script[action];
             // Right after an object line is still before that list's "-1". The original action
             // stays where it was, so its number now stands on two lines of the section.
             return Slip{InsertLine(script, object + 1, pasted), "wrong-kind"};
         }},
        {"dropSettingsLine",
         [](Generated& script, std::mt19937& random) {
             const std::size_t line = Pick(
                 script, random, [](const auto& l) { return l.kind == GeneratedKind::Settings; });
             script.erase(script.begin() + static_cast<std::ptrdiff_t>(line));
             // The first object line has moved up into the erased line's place, and the finding is
             // expected there.
             return Slip{line, "settings-line"};
         }},
        {"damageHeader",
         [](Generated& script, std::mt19937& random) {
             const std::size_t line = Pick(
                 script, random, [](const auto& l) { return l.kind == GeneratedKind::Header; });
             const std::string number = std::to_string(script[line].section + 1);
             // For section 2 these are "[2", "2]", "[ 2 ]" and "(2)".
             const std::string damaged[] = {"[" + number, number + "]", "[ " + number + " ]",
                                            "(" + number + ")"};
             script[line].text = damaged[std::uniform_int_distribution<>(0, 3)(random)];
             return Slip{line, "damaged-header"};
         }},
        {"glueEndToHeader",
         [](Generated& script, std::mt19937& random) {
             EnsureTwoSections(script);
             // The first header has no line above it to be glued to, so it is left out; the call
             // above makes sure that another one exists.
             const std::size_t header = Pick(script, random, [&script](const GeneratedLine& l) {
                 return l.kind == GeneratedKind::Header && &l != &script.front();
             });
             // The line above a later header is the "-1" that ends the action list, so this gives
             // "-1[2]". The text must be joined before the header is erased, and the glued line
             // keeps index header - 1.
             script[header - 1].text += script[header].text;
             script.erase(script.begin() + static_cast<std::ptrdiff_t>(header));
             return Slip{header - 1, "glued-header"};
         }},
        {"dropPosition",
         [](Generated& script, std::mt19937& random) {
             const std::size_t line = Pick(
                 script, random, [](const auto& l) { return l.kind == GeneratedKind::Object; });
             std::vector<std::string> words = Words(script[line].text);
             // The word before the command word is the triple: "5 1 (3,4,4) CAR 7 0" becomes "5 1
             // CAR 7 0", with the flag left in place.
             words.erase(words.begin() + static_cast<std::ptrdiff_t>(WordIndex(words)) - 1);
             return ReplaceWords(script, line, words, "missing-triple");
         }},
        {"glueTripleToNumber",
         [](Generated& script, std::mt19937& random) {
             const std::size_t line = Pick(
                 script, random, [](const auto& l) { return l.kind == GeneratedKind::Object; });
             std::string& text = script[line].text;
             // Removes the one space before the triple, so "5 (3,4,4)" becomes "5(3,4,4)", or "5
             // 1(3,4,4)" when there is a flag.
             text.erase(text.find(" ("), 1);
             return Slip{line, "missing-space"};
         }},
        {"byteOrderMark",
         [](Generated& script, std::mt19937&) {
             script.front().text.insert(0, "\xEF\xBB\xBF");
             return Slip{0, "byte-order-mark"};
         }},
    };
    return mutations;
}

// The ground for the tests below: only if an unbroken script gives no findings can a finding be
// put down to the slip.
TEST(ScriptMutation, generatedScriptsAreWellFormed) {
    std::mt19937 random(7);
    for (int round = 0; round < 50; ++round) {
        const std::vector<std::string> lines = Texts(GenerateScript(random));
        EXPECT_TRUE(CheckLines(lines).empty()) << Joined(lines);
    }
}

// A file's bytes are split by a faster path than single lines; both find the same.
std::vector<Diagnostic> CheckBytes(const std::vector<std::string>& lines,
                                   std::string_view lineBreak) {
    // Every line gets a break, the last one too. The findings are taken from finish(), after all
    // the bytes have been added.
    std::string bytes;
    for (const std::string& line : lines)
        bytes.append(line).append(lineBreak);
    ScriptChecker checker;
    checker.addFileLines(bytes);
    return checker.finish();
}

TEST(ScriptMutation, fileBytesAndLinesGiveTheSameFindings) {
    // Shapes on which two ways of splitting could differ: spaces or brackets inside a triple, text
    // touching it, a bracket or brace left open, tabs, a trailing 0x1A byte, a bracket in a
    // comment and a field after 70 spaces. No findings are written out here, as only the agreement
    // of both readings is tested.
    const std::vector<std::string> oddLines = {"[1]",
                                               "T",
                                               "1 1 1 1 1 1",
                                               "0 (1, 2, 4) CAR 1 0",
                                               "1 (1,2)x CAR 1 0",
                                               "2 (1,2 CAR 1 0",
                                               "3\t(1,2,4)\tCAR 1 0\x1a",
                                               "4 (1,2,4) CAR 1 0 // a (comment",
                                               "5 (1,2,4) CAR {brace} 1 0",
                                               "6 (1,2,4) CAR {open 1 0",
                                               "7 (1,2,4) CAR 1 0" + std::string(70, ' ') + "9",
                                               "8 ((1,2,4) CAR 1 0",
                                               "9 (1,(2),4) CAR 1 0",
                                               "-1",
                                               "10 CHECK_CAR 0 0 0 -1 0",
                                               "-1"};
    for (const std::string_view lineBreak : {"\n", "\r\n", "\r"})
        EXPECT_EQ(CheckBytes(oddLines, lineBreak), CheckLines(oddLines)) << lineBreak.size();
    std::mt19937 random(5);
    for (const auto& [name, mutate] : Mutations()) {
        // The generator runs on from one mutation to the next, so a change in the list's order
        // also changes the scripts that later mutations get.
        Generated script = GenerateScript(random);
        mutate(script, random);
        EXPECT_EQ(CheckBytes(Texts(script), "\r\n"), CheckLines(Texts(script))) << name;
    }
}

TEST(ScriptMutation, eachSlipIsReportedAtItsLine) {
    constexpr int kRounds = 60;
    for (const auto& [name, mutate] : Mutations()) {
        // Seeded anew for each mutation, so adding or moving one in the list leaves the scripts of
        // the others as they were.
        std::mt19937 random(11);
        for (int round = 0; round < kRounds; ++round) {
            Generated script = GenerateScript(random);
            const Slip slip = mutate(script, random);
            const std::vector<Diagnostic> found = CheckLines(Texts(script));
            // Asks only that the expected finding is among those found; the number of further ones
            // is held down by the next test.
            const bool reported = std::any_of(found.begin(), found.end(), [&slip](const auto& d) {
                return d.line == slip.line && d.rule == slip.rule;
            });
            EXPECT_TRUE(reported) << name << " at line " << slip.line << ": "
                                  << script[std::min(slip.line, script.size() - 1)].text;
        }
    }
}

// One slip, one finding: whatever the slip, the checker says little beyond what it says of the
// script without it, and never buries the slip under findings about the lines after it.
TEST(ScriptMutation, eachSlipAddsAtMostThreeFindings) {
    constexpr int kRounds = 60;
    constexpr std::size_t kMostAdded = 3;
    for (const auto& [name, mutate] : Mutations()) {
        std::mt19937 random(13);
        for (int round = 0; round < kRounds; ++round) {
            Generated script = GenerateScript(random);
            // Counted before the mutation, which changes the script in place.
            const std::size_t before = CheckLines(Texts(script)).size();
            mutate(script, random);
            const std::vector<Diagnostic> found = CheckLines(Texts(script));
            EXPECT_LE(found.size(), before + kMostAdded) << name << ":\n" << Joined(Texts(script));
        }
    }
}

// The numbered sections of a script, found without reading them whole, are those its index lists,
// and each is read alone as the whole reading reads it: whatever slip the script holds, and with
// headers in braces, too long to number, glued to a list's end or missing.
TEST(ScriptMutation, numberedSectionsAreFoundAsTheIndexListsThem) {
    // No expected positions are listed, as the whole index serves as the measure. The number in
    // the second script, twenty nines, is larger than 64 bits can hold.
    const std::vector<std::vector<std::string>> oddScripts = {
        {"intro [1]", "[2] Bank job", "[3]", "Three", "1 1 1 1 1 1", "-1", "-1", "{4}", "Four"},
        {"[1]", "One", "1 1 1 1 1 1", "-1", "-1[2]", "Two", "[99999999999999999999]", "Big"},
        {"[1]", "One", "1 1 1 1 1 1", "-1", "-1", "[2] stray", "Two", "1 1 1 1 1 1", "-1", "-1"},
        {"[1]", "One", "1 1 1 1 1 1", "-1", "-1", "x", "[5] Five, 22, nyc.cmp, 0,", "1 1 1 1 1 1"},
        {"\xEF\xBB\xBF[1]", "One", "1 1 1 1 1 1", "-1", "-1", "[2]"}};
    std::vector<std::vector<std::string>> scripts = oddScripts;
    std::mt19937 random(19);
    for (const auto& [name, mutate] : Mutations()) {
        for (int round = 0; round < 10; ++round) {
            Generated script = GenerateScript(random);
            mutate(script, random);
            scripts.push_back(Texts(script));
        }
    }
    for (const std::vector<std::string>& text : scripts) {
        // Views into the strings of `text`, which stays alive and unchanged for the whole round.
        const std::vector<std::string_view> lines(text.begin(), text.end());
        const ScriptIndex whole = IndexScript(lines);
        std::vector<std::size_t> listed;
        for (const ListedSection& section : ListSections(whole, lines))
            listed.push_back(section.section->begin);
        // Compares positions, order and count at once, so a section missed and one found too many
        // both fail.
        ASSERT_EQ(NumberedSectionBegins(lines), listed) << Joined(text);
        for (const ListedSection& section : ListSections(whole, lines)) {
            const ScriptIndex around = IndexSectionsAround(lines, section.section->begin);
            const auto alone = std::find_if(
                around.sections().begin(), around.sections().end(), [&](const ScriptSection& s) {
                    // The reading around a line may give several sections, so the one wanted is
                    // picked by its first line, and it must have been given a number.
                    return s.begin == section.section->begin && s.number.given();
                });
            // Must stop the test on failure, since the comparisons below read through `alone`.
            ASSERT_NE(alone, around.sections().end()) << Joined(text);
            EXPECT_EQ(alone->end, section.section->end) << Joined(text);
            // The findings must match as well as the bounds, so reading a section by itself may
            // neither lose a finding nor add one from its neighbours.
            EXPECT_EQ(alone->findings, section.section->findings) << Joined(text);
            EXPECT_EQ(alone->declared, section.section->declared) << Joined(text);
            EXPECT_EQ(alone->naming, section.section->naming) << Joined(text);
        }
    }
}
} // namespace
