#include "document/FileNames.h"

#include <gtest/gtest.h>

namespace {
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
} // namespace
