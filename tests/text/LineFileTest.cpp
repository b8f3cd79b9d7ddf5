/*
 * Pins down how text is cut into lines and put back together, and which input is refused. One
 * table of texts runs through both splitters, and round trips then check that each joiner undoes
 * its splitter. The remaining tests cover the choice of line break, the errors of reading a file
 * under a size limit, and the limits on text for the editor. File lines and editor lines differ in
 * one point: a break ends a line in a file, but separates two lines in the editor.
 */
#include "support/PosixFixtures.h"

#include "document/FileBytes.h"
#include "errors/Exceptions.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {
// For a text that ends with a break, editorLines has one more entry than fileLines, an empty last
// line. The name becomes part of the test's name, so it must be unique and made of letters and
// digits.
struct LineSplitCase {
    const char* name;
    std::string bytes;
    Lines fileLines;
    Lines editorLines;
};

class LineSplit : public testing::TestWithParam<LineSplitCase> {};

TEST_P(LineSplit, endsLinesAtLfCrLfAndLoneCr) {
    const LineSplitCase& c = GetParam();
    EXPECT_EQ(SplitFileLines(c.bytes), c.fileLines);
    EXPECT_EQ(SplitEditorText(c.bytes), c.editorLines);
}

// CR LF counts as one break, but a CR before it is a break of its own: "a\rb\r\r\n" is cut after
// "a\r", "b\r" and "\r\n", giving a, b and an empty line, plus the editor's last empty one.
INSTANTIATE_TEST_SUITE_P(
    Texts, LineSplit,
    testing::Values(LineSplitCase{"empty", "", {}, {}},
                    LineSplitCase{"noBreakAtEnd", "a\nb", {"a", "b"}, {"a", "b"}},
                    LineSplitCase{"breakAtEnd", "a\nb\n", {"a", "b"}, {"a", "b", ""}},
                    LineSplitCase{"crlf", "a\r\nb\r\n", {"a", "b"}, {"a", "b", ""}},
                    LineSplitCase{
                        "loneCrIsABreak", "a\rb\r\r\n", {"a", "b", ""}, {"a", "b", "", ""}},
                    LineSplitCase{"loneCrAtEnd", "a\r", {"a"}, {"a", ""}},
                    LineSplitCase{"loneCrBeforeCrLf", "a\r\r\n", {"a", ""}, {"a", "", ""}},
                    LineSplitCase{"crLfAtStart", "\r\nb", {"", "b"}, {"", "b"}},
                    LineSplitCase{"onlyBreak", "\n", {""}, {"", ""}},
                    LineSplitCase{"emptyLines", "\n\n", {"", ""}, {"", "", ""}}),
    [](const auto& info) { return info.param.name; });

TEST(LineFile, joinsEveryLineWithItsBreak_lastOneIncluded) {
    EXPECT_EQ(JoinFileLines({"a", "", "b"}, LineBreak::CrLf), "a\r\n\r\nb\r\n");
    EXPECT_EQ(JoinFileLines({"a", "b"}, LineBreak::Lf), "a\nb\n");
    EXPECT_EQ(JoinFileLines({}, LineBreak::CrLf), "");
    EXPECT_EQ(JoinEditorText({"a", "b", ""}), "a\nb\n");
    EXPECT_EQ(JoinEditorText({}), "");
}

TEST(LineFile, everyByteButTheBreaksRoundTrips) {
    std::string line;
    for (int b = 0; b < 256; ++b) {
        // Either break byte would cut the line in two; the other 254, the zero byte among them,
        // must come back unchanged.
        if (b != '\n' && b != '\r')
            line += static_cast<char>(b);
    }
    const Lines lines = {line, "", line};
    EXPECT_EQ(SplitFileLines(JoinFileLines(lines, LineBreak::CrLf)), lines);
    EXPECT_EQ(SplitEditorText(JoinEditorText(lines)), lines);
}

TEST(LineFile, lineBreakIsCrLfWhenAnyCrStands) {
    EXPECT_EQ(LineBreakOf("a\nb\r\n"), LineBreak::CrLf);
    // A single CR is enough, even with no LF after it.
    EXPECT_EQ(LineBreakOf("a\rb"), LineBreak::CrLf);
    EXPECT_EQ(LineBreakOf("a\nb\n"), LineBreak::Lf);
    EXPECT_EQ(LineBreakOf(""), LineBreak::Lf);
}

TEST(LineFile, readingAMissingFileOrAFolderFailsWithItsName) {
    const std::string folder = testing::TempDir();
    EXPECT_THROW(ReadFileBytes(folder), EFOpenError);
    try {
        ReadFileBytes(folder + "/no-such-file.ini");
        FAIL();
    } catch (const EFOpenError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot open file " + folder +
                      "/no-such-file.ini: there is no such file or folder");
    }
}
// Inputs are bounded: a regular file over the limit is refused before it is read, and what is
// no regular file (a device without end, a pipe that waits for a writer) at once.
TEST(LineFile, readingStopsAtTheSizeLimit) {
    const std::string path = testing::TempDir() + "/size-limit.ini";
    std::ofstream(path, std::ios::binary) << std::string(2000, 'x');
    // The limit is inclusive: 2000 bytes pass a limit of 2000.
    EXPECT_EQ(ReadFileBytes(path, 2000).size(), 2000u);
    std::vector<std::pair<std::string, std::string>> refused = {{path, "larger than 1000 bytes"}};
    const std::string pipe = testing::TempDir() + "/size-limit.pipe";
    // A failed check below returns before the clean-up at the end, and mkfifo fails on a path that
    // exists: a leftover pipe would silently drop both special-file cases.
    std::filesystem::remove(pipe);
    if (kPosixFixtures && MakeNamedPipe(pipe)) {
        refused.emplace_back("/dev/zero", "not a regular file");
        refused.emplace_back(pipe, "not a regular file");
    }
    for (const auto& [input, reason] : refused) {
        try {
            ReadFileBytes(input, 1000);
            FAIL() << input;
        } catch (const EFOpenError& error) {
            EXPECT_EQ(std::string(error.what()), "Cannot open file " + input + ": " + reason);
        }
    }
    std::filesystem::remove(path);
    std::filesystem::remove(pipe);
}
} // namespace

// The window's editor takes no line over its limit and no text over its size; lines are counted
// from 1 and the last one needs no line break.
TEST(LineFile, editorRefusalNamesTheFirstLineTooLong) {
    // With limits of 10 bytes and 4 a line, the second text fits exactly; the last has only short
    // lines but 12 bytes.
    const struct {
        std::string text;
        std::optional<std::string> refusal;
    } cases[] = {
        {"", std::nullopt},
        {"abcd\nabcd\n", std::nullopt},
        {"ab\nabcde", "line 2 is longer than 4 bytes"},
        {"ab\n\nabcde", "line 3 is longer than 4 bytes"},
        {"ab\nab\nab\nab\n", "larger than 10 bytes with its comments"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EditorRefusal(c.text, 10, 4), c.refusal) << c.text;
}
