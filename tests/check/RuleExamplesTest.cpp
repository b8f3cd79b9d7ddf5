// Each rule's example, as --list-rules, the README and the rules' manual page show it: its slip,
// put in a small well-formed section, is found by that rule, and its mend is not.
#include "support/CityFile.h"

#include "script/CheckRules.h"

#include "check/ScriptChecker.h"
#include "check/TextReferenceWarnings.h"
#include "fxt/DefaultCommandWords.h"

#include <gtest/gtest.h>
#include <string>

namespace {
// A section of every kind of line that the checker finds nothing in, with `snippet` at `place`.
std::string ExampleSection(ExamplePlace place, std::string_view snippet) {
    const auto at = [&](ExamplePlace here, std::string_view usual) {
        if (place != here)
            return std::string(usual) + "\n";
        return snippet.empty() ? std::string() : std::string(snippet) + "\n";
    };
    return at(ExamplePlace::Header, "[1]") + "Liberty City, 22, nyc.cmp, 0,\n" +
           at(ExamplePlace::Settings, "100 1 1 1 1 0") +
           "1 (10,10,4) CAR 5 0\n2 1 (100,100,256) PED 2 0 3\n3 (12,12,4) TRIGGER 1001 2\n" +
           (place == ExamplePlace::Objects ? std::string(snippet) + "\n" : "") +
           "-1\n0 CHECK_CAR 1 1000 0 -1 0\n1000 KILL_PED 2 0 1001 0 100\n"
           "1001 MESSAGE_BRIEF 0 0 0 0 1000\n" +
           (place == ExamplePlace::Actions ? std::string(snippet) + "\n" : "") +
           at(ExamplePlace::End, "-1");
}

// The rules that the checker's findings of the text carry, as check --fxt and --city find them:
// the game text holds [1000], and the city is the sample one.
std::vector<std::string> RulesFound(const std::string& text) {
    const std::string words = DefaultCommandWordText();
    const GameTextNames names("[1000]Meet the contact at the docks.\n");
    TextNumberReferences references(words, names);
    const CityMap city = CityMap::Read(SampleCity().bytes(), "nyc.cmp");
    ScriptChecker checker;
    checker.observeLines([&references](std::size_t line, std::string_view lineText) {
        references.addLine(line, lineText);
    });
    checker.useCities([&city](std::string_view) { return &city; });
    checker.addFileLines(text);
    std::vector<Diagnostic> found = checker.finish();
    found = MergedInLineOrder(std::move(found), DuplicateSectionFindings(checker.sectionNumbers()));
    found = MergedInLineOrder(std::move(found), references.warnings());
    std::vector<std::string> rules;
    for (const Diagnostic& finding : found)
        rules.emplace_back(finding.rule);
    return rules;
}

TEST(RuleExamples, theSectionTheyStandInIsWellFormed) {
    EXPECT_EQ(RulesFound(ExampleSection(ExamplePlace::Objects, "")), std::vector<std::string>{});
}

TEST(RuleExamples, eachSlipIsFoundByItsRuleAndItsMendIsNot) {
    for (const CheckRule& rule : CheckRules()) {
        const std::vector<std::string> slip =
            RulesFound(ExampleSection(rule.example.place, rule.example.slip));
        EXPECT_EQ(slip, std::vector<std::string>{std::string(rule.name)}) << rule.name << "'s slip";
        EXPECT_EQ(RulesFound(ExampleSection(rule.example.place, rule.example.mend)),
                  std::vector<std::string>{})
            << rule.name << "'s mend";
    }
}
} // namespace
