#include "document/FileNames.h"

#include "platform/Paths.h"

#include <gtest/gtest.h>

namespace {
// The two results differ in what they keep: the comments name replaces the last extension,
// whatever it is, while the mission name leaves an existing ".ini" alone in either case of
// letters.
struct NameCase {
    const char* path;
    const char* comments;
    const char* mission; // what Save As writes for the name chosen
};

class FileNames : public testing::TestWithParam<NameCase> {};

TEST_P(FileNames, replaceOrAppendTheFileNamesExtension) {
    const NameCase& c = GetParam();
    EXPECT_EQ(CommentsFileName(c.path), c.comments);
    EXPECT_EQ(MissionFileName(c.path), c.mission);
}

// Only a dot after the last slash starts an extension, so "dir.ini/m" gains one instead of losing
// ".ini/m". A bare final dot counts as an extension too: "dir/m." becomes "dir/m.ini".
INSTANTIATE_TEST_SUITE_P(
    Paths, FileNames,
    testing::Values(
        NameCase{"notes.txt", "notes.comments", "notes.ini"}, NameCase{"m", "m.comments", "m.ini"},
        NameCase{"my.dir/mission", "my.dir/mission.comments", "my.dir/mission.ini"},
        NameCase{"/games/gta/mission.ini", "/games/gta/mission.comments", "/games/gta/mission.ini"},
        NameCase{"x.tar.gz", "x.tar.comments", "x.tar.ini"},
        NameCase{"MISSION.INI", "MISSION.comments", "MISSION.INI"},
        NameCase{"m.Ini", "m.comments", "m.Ini"}, NameCase{"m.inix", "m.comments", "m.ini"},
        NameCase{"dir.ini/m", "dir.ini/m.comments", "dir.ini/m.ini"},
        NameCase{"dir/m.", "dir/m.comments", "dir/m.ini"}));

TEST(FileNamePart, isTheTextAfterTheLastSlash) {
    EXPECT_EQ(FileNamePart("/home/a/mission.ini"), "mission.ini");
    EXPECT_EQ(FileNamePart("mission.ini"), "mission.ini");
    EXPECT_EQ(FileNamePart("dir/"), "");
}

// On Windows a "\" separates folders as "/" does, a name may follow a drive letter, and a file
// address names a drive; elsewhere a "\" and a ":" are part of a file's name.
TEST(SystemPaths, followTheSystemsSeparators) {
#ifdef _WIN32
    EXPECT_EQ(CommentsFileName("mods.v2\\M"), "mods.v2\\M.comments");
    EXPECT_EQ(FolderPart("mods.v2\\M"), "mods.v2");
    EXPECT_EQ(CommentsFileName("C:mission.ini"), "C:mission.comments");
    EXPECT_EQ(FileNamePart("C:\\Games\\GTA/mission.ini"), "mission.ini");
    EXPECT_EQ(PathBeside("C:mission.ini", "x.tmp"), "C:x.tmp");
    EXPECT_EQ(PathOfUriPath("/C:/Games/mission.ini"), "C:/Games/mission.ini");
    // Windows names the file without the dots and spaces that end its name.
    EXPECT_EQ(CommentsFileName("mods\\dot.ini. ."), "mods\\dot.comments");
    EXPECT_EQ(SystemFilePath("C:\\a.b\\dot.ini. "), "C:\\a.b\\dot.ini");
    EXPECT_EQ(SystemFilePath("C:\\games\\..."), "C:\\games\\...");
    EXPECT_EQ(SystemFilePath(R"(\\?\C:\dot.ini.)"), R"(\\?\C:\dot.ini.)");
    // No name holds bytes that are no UTF-8 here: such a path (from old settings) names no file.
    EXPECT_EQ(PathText(NativePath("caf\xe9.ini")), "caf\xef\xbf\xbd.ini");
#else
    EXPECT_EQ(CommentsFileName("mods.v2\\M"), "mods.comments"); // the name is "mods.v2\M"
    EXPECT_EQ(FolderPart("mods.v2\\M"), ".");
    EXPECT_EQ(CommentsFileName("C:mission.ini"), "C:mission.comments");
    EXPECT_EQ(PathBeside("C:mission.ini", "x.tmp"), "x.tmp");
    EXPECT_EQ(PathOfUriPath("/C:/Games/mission.ini"), "/C:/Games/mission.ini");
    EXPECT_EQ(CommentsFileName("mods/dot.ini."), "mods/dot.ini.comments");
#endif
    EXPECT_EQ(PathBeside("/games/mission.ini", "x.tmp"), "/games/x.tmp");
}
} // namespace
