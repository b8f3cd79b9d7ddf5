/*
 * Saves, opens and merges scripts in a test folder and compares the resulting bytes. A script is a
 * pair of files: the mission text without its comments, and a ".comments" file beside it with one
 * comment line for each mission line. Saving splits the editor's LF text into that pair, and
 * opening merges the two back through MergeComments, so most expectations can be read in either
 * direction. The failure tests check the exact message and that the folder is as it was before the
 * save.
 */
#include "document/ScriptFiles.h"

#include "support/FolderTest.h"
#include "support/PosixFixtures.h"

#include "errors/Exceptions.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace fs = std::filesystem;

namespace {
// The text of lines, each ended by LF, as the editor hands it to saving.
std::string Text(const Lines& lines) {
    return JoinFileLines(lines, LineBreak::Lf);
}

class ScriptFilesTest : public FolderTest {
protected:
    std::vector<std::string> folderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_))
            names.push_back(entry.path().filename().string());
        // directory_iterator gives names in no fixed order; sorted, two listings can be compared
        // with ==.
        std::sort(names.begin(), names.end());
        return names;
    }

    // One object serves a whole test and remembers the line break last read, so the order of Open
    // and Save calls within a test matters. GoogleTest builds a new fixture for each test, which
    // starts that memory afresh.
    ScriptFiles files_;
};

TEST_F(ScriptFilesTest, save_writesCommentFreeTextAndCommentsLineForLine) {
    files_.Save(path("m.ini"), Text({"CAR 1 2 // fast car", "// header", "PED 3 4"}));
    EXPECT_EQ(read("m.ini"), "CAR 1 2 \r\n\r\nPED 3 4\r\n");
    EXPECT_EQ(read("m.comments"), "// fast car\r\n// header\r\n\r\n");
}

TEST_F(ScriptFilesTest, save_ofEmptyDocumentWritesTwoEmptyFiles) {
    files_.Save(path("m.ini"), "");
    EXPECT_EQ(read("m.ini"), "");
    EXPECT_EQ(read("m.comments"), "");
}

TEST_F(ScriptFilesTest, save_thenOpen_givesSameLines) {
    // Every byte but the two that end a line, 254 in all, among them zero and those above 127. The
    // bytes ascend, so '/' occurs once and the line holds no comment.
    std::string everyByte;
    for (int b = 0; b < 256; ++b) {
        if (b != '\n' && b != '\r')
            everyByte += static_cast<char>(b);
    }
    const Lines lines = {"[1]", "1 (1,2,3) CAR 1 0   // car", "", "  // only", everyByte, "x "};
    files_.Save(path("m.ini"), Text(lines));
    // A new ScriptFiles does the reading, so the text has to come from the two files and not from
    // anything files_ remembers.
    EXPECT_EQ(ScriptFiles().Open(path("m.ini")).text, Text(lines));
}

TEST_F(ScriptFilesTest, open_withoutCommentsFile_givesMissionLines) {
    write("m.ini", "a\r\nb");
    const OpenedScript opened = files_.Open(path("m.ini"));
    EXPECT_EQ(opened.text, "a\nb\n");
    EXPECT_FALSE(opened.commentsError);
}

struct MergeCase {
    const char* name;
    Lines mission;
    Lines comments;
    Lines merged;
};

class MergeCommentsTest : public testing::TestWithParam<MergeCase> {};

TEST_P(MergeCommentsTest, appendsTheCommentPartOfEachCommentsLine) {
    const MergeCase& c = GetParam();
    // The mission text ends its lines with CRLF and the comments with LF, so the merge has to
    // accept both at once; the result has LF only.
    EXPECT_EQ(MergeComments(JoinFileLines(c.mission, LineBreak::CrLf), Text(c.comments)),
              Text(c.merged));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MergeCommentsTest,
    testing::Values(
        MergeCase{"fewerCommentLines", {"a", "b", "c"}, {"// 1"}, {"a// 1", "b", "c"}},
        MergeCase{
            "textBeforeSlashesDropped", {"a", "b"}, {"x // note", "no slashes"}, {"a// note", "b"}},
        MergeCase{"extraCommentLinesBecomeLines",
                  {"a"},
                  {"", "", "// late", "", ""},
                  {"a", "", "// late"}},
        MergeCase{"extraLinesWithoutCommentAddNothing", {"a"}, {"// 1", "", "x"}, {"a// 1"}},
        MergeCase{"emptyMission", {}, {"// only"}, {"// only"}}),
    [](const auto& info) { return info.param.name; });

TEST(MergeCommentsInPieces, givesTheSameTextAsTheWholeMerge) {
    Lines mission, comments;
    for (int i = 0; i < 20000; ++i) {
        mission.push_back(std::to_string(i) + " (1,2,3) CAR 1 0");
        comments.push_back(i % 3 ? "" : "// car " + std::to_string(i));
    }
    // Four comment lines past the mission's end make the pieces cover the tail as well, with its
    // inner blank line and its dropped trailing blanks.
    comments.insert(comments.end(), {"", "// after the end", "", ""});
    const std::string missionText = JoinFileLines(mission, LineBreak::CrLf);
    const std::string commentsText = JoinFileLines(comments, LineBreak::CrLf);
    std::string pieces;
    int pieceCount = 0;
    MergeComments(missionText, commentsText, [&](std::string_view piece) {
        pieces += piece;
        ++pieceCount;
    });
    // With a single piece the comparison below would say nothing about the joins between pieces.
    EXPECT_GT(pieceCount, 1);
    EXPECT_EQ(pieces, MergeComments(missionText, commentsText));
}

TEST_F(ScriptFilesTest, lineBreakFollowsTheLastCommentsFileRead) {
    write("lf.ini", "a\n");
    write("lf.comments", "// x\n");
    write("crlf.ini", "a\n");
    // This mission file ends its line with LF and its comments file with CRLF. The later save
    // writes CRLF, which shows that the comments file decides.
    write("crlf.comments", "\r\n");
    write("none.ini", "a\n");

    files_.Open(path("lf.ini"));
    files_.Save(path("out1.ini"), "b // y");
    EXPECT_EQ(read("out1.ini"), "b \n");
    EXPECT_EQ(read("out1.comments"), "// y\n");

    files_.Open(path("none.ini")); // no comments file: the line break stays LF
    files_.Save(path("out2.ini"), "c");
    EXPECT_EQ(read("out2.ini"), "c\n");

    files_.Open(path("crlf.ini"));
    files_.Save(path("out3.ini"), "d\n");
    EXPECT_EQ(read("out3.ini"), "d\r\n");
}

// "m.comments" opened as a mission file, or a mission linked to its comments file: the file is
// read once, as the mission, and never saved over itself.
TEST_F(ScriptFilesTest, aMissionFileThatIsItsOwnCommentsFile_isReadOnceAndNeverSaved) {
    SKIP_WITHOUT_POSIX_FIXTURES("symbolic links need rights a test does not have");
    write("m.comments", "A // first\r\n");
    fs::create_symlink(path("m.comments"), path("linked.ini"));
    fs::create_symlink(path("m.comments"), path("linked.comments"));
    // The first name is its own comments name; the second reaches the same file through two links,
    // so comparing names would not reveal it. Read twice, the line would come back as "A //
    // first// first".
    for (const char* mission : {"m.comments", "linked.ini"}) {
        EXPECT_EQ(files_.Open(path(mission)).text, "A // first\n") << mission;
        EXPECT_THROW(files_.Save(path(mission), "B // second\n"), EFCreateError) << mission;
        EXPECT_EQ(read("m.comments"), "A // first\r\n") << mission;
    }
}

// A named pipe beside the mission file is passed over as a missing comments file: reading it
// would never end.
TEST_F(ScriptFilesTest, aCommentsFileThatIsNoRegularFile_isPassedOver) {
    SKIP_WITHOUT_POSIX_FIXTURES("no named pipes in a folder");
    write("m.ini", "A\r\n");
    ASSERT_TRUE(MakeNamedPipe(path("m.comments")));
    std::promise<OpenedScript> opened;
    auto result = opened.get_future();
    // Opening runs on a detached thread so that a read that never ends fails the test after ten
    // seconds. The future from std::async would wait in its destructor and hang the whole run.
    std::thread([&opened, mission = path("m.ini"), this] {
        opened.set_value(files_.Open(mission));
    }).detach();
    ASSERT_EQ(result.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    const OpenedScript script = result.get();
    EXPECT_EQ(script.text, "A\n");
    EXPECT_EQ(script.commentsError, std::nullopt);
}

TEST_F(ScriptFilesTest, open_missingMissionFileFails) {
    EXPECT_THROW(files_.Open(path("missing.ini")), EFOpenError);
    EXPECT_THROW(files_.Open(dir_.string()), EFOpenError);
}

TEST_F(ScriptFilesTest, open_unreadableCommentsFile_keepsMissionLinesAndReportsIt) {
    SKIP_WITHOUT_POSIX_FIXTURES("no /proc to give a file that exists and cannot be read");
    write("m.ini", "a\nb\n");
    fs::create_symlink("/proc/self/mem", path("m.comments")); // exists, but reading fails
    const OpenedScript opened = files_.Open(path("m.ini"));
    EXPECT_EQ(opened.text, "a\nb\n");
    // The failure comes back inside the result and not as an exception, so the caller still has
    // the mission's lines to show.
    EXPECT_EQ(opened.commentsError,
              "Cannot open file " + path("m.comments") + ": the disk could not be read or written");
}

struct FailedSaveCase {
    const char* name;
    std::string missionPath; // relative to the test folder unless absolute
    std::string failingFile;
    std::string reason = ""; // after the file's name in the message
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one from FolderTest.
class FailedSave : public ScriptFilesTest, public testing::WithParamInterface<FailedSaveCase> {};

TEST_P(FailedSave, namesTheFileAndLeavesTheOldPairUntouched) {
    write("m.ini", "old\r\n");
    write("m.comments", "// old\r\n");
    fs::create_directory(path("folder.ini"));
    fs::create_directory(path("taken.comments"));
    const FailedSaveCase& c = GetParam();
    if (c.name == std::string("missionIsAPipe"))
        SKIP_WITHOUT_POSIX_FIXTURES("no named pipes in a folder");
    // Without POSIX fixtures the pipe must fail to be made, which this comparison accepts, so the
    // cases that need no pipe still run there.
    ASSERT_EQ(MakeNamedPipe(path("pipe.ini")), kPosixFixtures);
    write("locked.ini", "old\r\n");
    fs::permissions(path("locked.ini"), fs::perms::owner_read | fs::perms::group_read);
    write("m2.comments", "// old\r\n");
    fs::permissions(path("m2.comments"), fs::perms::owner_read);
    // Listed after the setup and before the save, so a temporary file or half a pair left behind
    // shows up as a difference.
    const auto before = folderEntries();

    const std::string mission =
        c.missionPath.starts_with('/') ? c.missionPath : path(c.missionPath);
    const std::string failing =
        c.failingFile.starts_with('/') ? c.failingFile : path(c.failingFile);
    try {
        files_.Save(mission, "new // new\n");
        FAIL() << "saved";
    } catch (const EFCreateError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot create file " + failing + c.reason);
    }
    EXPECT_EQ(folderEntries(), before);
    EXPECT_EQ(read("m.ini"), "old\r\n");
    EXPECT_EQ(read("m.comments"), "// old\r\n");
}

// What a save keeps of the files it replaces: their mode, from the first byte written, and a
// name of any length the file system takes.
TEST_F(ScriptFilesTest, save_keepsTheModeAndTakesLongNames) {
    SKIP_WITHOUT_POSIX_FIXTURES("no modes; README: what a save keeps on Windows");
    write("private.ini", "old\r\n");
    fs::permissions(path("private.ini"), fs::perms::owner_read | fs::perms::owner_write);
    files_.Save(path("private.ini"), "new\n");
    EXPECT_EQ(read("private.ini"), "new\r\n");
    // 0600 is narrower than what a newly created file usually gets, so the mode must have been
    // carried over from the old file.
    EXPECT_EQ(fs::status(path("private.ini")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    // 246 + 4 bytes for the mission and 246 + 9 = 255 for the comments, the longest name common
    // file systems take. A temporary name made by lengthening this one would not fit.
    const std::string longName = std::string(246, 'x') + ".ini"; // its comments file: 255 bytes
    files_.Save(path(longName), "A // b\n");
    EXPECT_EQ(read(longName), "A \r\n");
    EXPECT_EQ(read(std::string(246, 'x') + ".comments"), "// b\r\n");
    for (const std::string& name : folderEntries())
        EXPECT_FALSE(name.starts_with(".tessary-")) << name; // no temporary file left
}

// For "taken.ini" and "m2.ini" only the comments file is in the way. Neither mission file exists
// beforehand, so the folder listing also proves that none was created before the save gave up.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailedSave,
    testing::Values(
        FailedSaveCase{"missingFolder", "no/such/m.ini", "no/such/m.comments",
                       ": its folder does not exist"},
        FailedSaveCase{"missionIsAFolder", "folder.ini", "folder.ini", ": not a regular file"},
        FailedSaveCase{"commentsIsAFolder", "taken.ini", "taken.comments", ": not a regular file"},
        FailedSaveCase{"missionIsAPipe", "pipe.ini", "pipe.ini", ": not a regular file"},
        FailedSaveCase{"missionIsReadOnly", "locked.ini", "locked.ini", ": it is read-only"},
        FailedSaveCase{"commentsIsReadOnly", "m2.ini", "m2.comments", ": it is read-only"}),
    [](const auto& info) { return info.param.name; });
} // namespace
