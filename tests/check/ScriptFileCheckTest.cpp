// A script file read in runs of whole sections finds what one reading of its lines finds.
#include "check/ScriptFileCheck.h"

#include "check/ScriptChecker.h"
#include "document/ScriptFiles.h"
#include "fxt/DefaultCommandWords.h"
#include "platform/Files.h"
#include "text/LineFile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {
// Sections of every size, some with slips at their ends and starts where runs may meet, with
// text references, and a text before the first header.
std::string ScriptWithSlips(std::mt19937& random, std::string_view lineBreak) {
    // Draws from 0 to n - 1, so n must be at least 1.
    const auto below = [&random](int n) {
        return std::uniform_int_distribution<>(0, n - 1)(random);
    };
    std::string text = "[Mission pack]" + std::string(lineBreak);
    for (int section = 1; section <= 60; ++section) {
        std::vector<std::string> lines = {"[" + std::to_string(section) + "]", "T", "1 1 1 1 1 1",
                                          "0 (1,1,4) CAR 5 0"};
        for (int i = 0, count = below(30); i < count; ++i)
            lines.push_back(std::to_string(i + 1) + " (1,1,4) CAR 5 0");
        lines.push_back("-1");
        // Text numbers run from 1000 to 1003, while the test's game text holds only 1000 and 1001,
        // so about half of these references name a text that isn't there.
        for (int i = 0, count = below(30); i < count; ++i)
            lines.push_back(std::to_string(100 + i) + " BRIEF 0 0 0 0 " +
                            std::to_string(1000 + below(4)));
        // Action lines here reach 128 at most, but the jump may name up to 139, so some jumps miss
        // even in sections without a slip below.
        lines.push_back("200 CHECK_CAR 0 0 " + std::to_string(100 + below(40)) + " -1 0");
        lines.push_back("-1");
        // Four of the six values break the section; the other two leave it as built.
        switch (below(6)) {
        case 0:
            lines.pop_back();
            break; // the action list's end missing
        case 1:
            lines[3] = "0 (1,1,4) CRA 5 0";
            break; // a misspelt word
        case 2:
            lines[0] = "[" + std::to_string(section);
            break; // a damaged header
        case 3:
            // Section 7 itself comes out unchanged here; any other section now shares its number,
            // perhaps from a different run.
            lines[0] = "[7]";
            break; // a number that another section has
        default:
            break;
        }
        for (const std::string& line : lines)
            text += line + std::string(lineBreak);
    }
    return text;
}

// What a checker that has read every line finds, sections numbered twice included.
std::vector<Diagnostic> WholeReadingFindings(ScriptChecker& checker) {
    std::vector<Diagnostic> findings = checker.finish(); // which numbers the last section
    return MergedInLineOrder(std::move(findings),
                             DuplicateSectionFindings(checker.sectionNumbers()));
}

std::string WrittenFile(const std::string& text, const std::string& suffix = "") {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("tessary-runs-" + std::to_string(CurrentProcessId()) + suffix))
                                 .string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

TEST(ScriptFileCheck, runsOfSectionsFindWhatOneReadingFinds) {
    const std::string words = DefaultCommandWordText();
    const std::string gameText = "[1000]a\n[1001]b\n";
    const GameTextNames names(gameText);
    const TextNumberReferences none(words, names);
    std::mt19937 random(17);
    for (const std::string_view lineBreak : {"\n", "\r\n"}) {
        const std::string text = ScriptWithSlips(random, lineBreak);
        const std::string path = WrittenFile(text);
        const std::vector<std::string_view> lines = FileLineViews(text);
        ScriptChecker whole;
        TextNumberReferences references = none;
        whole.observeLines([&references](std::size_t line, std::string_view lineText) {
            references.addLine(line, lineText);
        });
        whole.addFileLines(text);
        const std::vector<Diagnostic> expected = WholeReadingFindings(whole);
        ASSERT_TRUE(std::any_of(expected.begin(), expected.end(), [](const Diagnostic& finding) {
            return finding.rule == "duplicate-section";
        }));
        const std::vector<Diagnostic> expectedText = references.warnings();
        ASSERT_GT(expected.size(), 10u);
        ASSERT_GT(expectedText.size(), 10u);
        for (const std::size_t runs : {1, 2, 3, 7}) {
            const ScriptFileCheck check = CheckScriptFilesInRuns({path, std::nullopt}, none, runs);
            EXPECT_EQ(check.findings, expected) << runs << " runs";
            EXPECT_EQ(check.textNumbers->warnings(), expectedText) << runs << " runs";
            EXPECT_EQ(IndexFindings(IndexScriptInRuns(lines, runs)), expected) << runs << " runs";
        }
        std::filesystem::remove(path);
    }
}

// A comments file for the lines of a mission: blank lines, plain comments and ones that silence
// a misspelt word, with every kind of line break, up to `lines` lines and then some beyond.
std::string CommentsWithEveryBreak(std::mt19937& random, std::size_t lines) {
    const auto below = [&random](int n) {
        return std::uniform_int_distribution<>(0, n - 1)(random);
    };
    static const std::string_view kComments[] = {"", "", "", "// a note",
                                                 "// tessary: ignore unknown-word"};
    static const std::string_view kBreaks[] = {"\r\n", "\n", "\r"};
    std::string comments;
    for (std::size_t line = 0; line < lines; ++line)
        comments += std::string(kComments[below(5)]) + std::string(kBreaks[below(3)]);
    return comments;
}

// With a comments file beside it, each run reads the comments lines beside its own lines: the
// findings are those of the merged text, read as a whole, whether the comments file is shorter
// than the mission, as long, or longer.
TEST(ScriptFileCheck, runsMergeTheCommentsBesideTheirOwnLines) {
    std::mt19937 random(29);
    const std::optional<TextNumberReferences> none;
    for (const double share : {0.5, 1.0, 1.2}) {
        const std::string mission = ScriptWithSlips(random, "\r\n");
        const std::size_t lines = FileLineViews(mission).size();
        const std::string comments =
            CommentsWithEveryBreak(random, static_cast<std::size_t>(lines * share));
        const std::string merged = MergeComments(mission, comments);
        ScriptChecker whole;
        whole.addFileLines(merged);
        const std::vector<Diagnostic> expected = WholeReadingFindings(whole);
        ASSERT_NE(expected, CheckScriptFilesInRuns({WrittenFile(mission), std::nullopt}, none, 1)
                                .findings); // the comments silence some findings
        const ScriptPaths paths{WrittenFile(mission), WrittenFile(comments, ".comments")};
        for (const std::size_t runs : {1, 2, 3, 7}) {
            const ScriptFileCheck check = CheckScriptFilesInRuns(paths, none, runs);
            EXPECT_EQ(check.findings, expected) << share << " of the lines, " << runs << " runs";
        }
        std::filesystem::remove(paths.mission);
        std::filesystem::remove(*paths.comments);
    }
}
} // namespace
