// What saves leave behind and what they keep: copies of interrupted saves, stray temporary
// files, links in shared folders and extended attributes.
#include "document/SaveLeftovers.h"

#include "support/FolderTest.h"

#include "document/LineFile.h"
#include "document/ReplaceFiles.h"
#include "document/ScriptFiles.h"
#include "errors/Exceptions.h"
#include "platform/Files.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/xattr.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {
constexpr std::uint64_t kEndedRun = 2147483000; // no process has this number

class SaveLeftoversTest : public FolderTest {
protected:
    std::uint64_t inodeOf(const std::string& name) const {
        const std::optional<FileStatus> status = StatusOf(path(name));
        EXPECT_TRUE(status);
        return status ? status->inode : 0;
    }
};

TEST_F(SaveLeftoversTest, save_removesTemporaryFilesOfEndedRunsOnly) {
    const std::string stray = TemporaryFileName(kEndedRun, 0);
    const std::string ours = TemporaryFileName(CurrentProcessId(), 7);
    write(stray, std::string(4096, 'x'));
    write(ours, "being written");
    ScriptFiles().Save(path("m.ini"), "text\n");
    EXPECT_FALSE(fs::exists(path(stray)));
    EXPECT_TRUE(fs::exists(path(ours)));
}

#ifdef _WIN32
TEST_F(SaveLeftoversTest, rewritesInPlaceLinksAndAttributes) {
    GTEST_SKIP() << "needs POSIX fixtures; on Windows a save always replaces its files, and "
                    "scripts/windows-check.sh saves a second time and over a mission held open";
}
#else

// A run killed while it rewrote a file in place left the old text beside it and the file
// shorter than the text it was writing.
TEST_F(SaveLeftoversTest, interruptedSave_isFoundAndItsOldTextRestoredInPlace) {
    write("m.ini", "new te");
    fs::create_hard_link(path("m.ini"), path("twin.ini"));
    const std::string copy = path(OldTextCopyName(kEndedRun, inodeOf("m.ini"), 12));
    write(fs::path(copy).filename(), "the old text");
    const auto found = FindInterruptedSave(path("twin.ini"));
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, copy);
    RestoreInterruptedSave(path("m.ini"), *found);
    EXPECT_EQ(read("m.ini"), "the old text");
    EXPECT_EQ(read("twin.ini"), "the old text"); // the same file still
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_FALSE(FindInterruptedSave(path("m.ini")));
}

// A copy that is no sign of an interrupted save: its save finished (the file is as long as the
// new text), another file's, or one of a run that is still going.
TEST_F(SaveLeftoversTest, copiesOfFinishedSavesGo_othersStay) {
    write("m.ini", "the new text");
    write("other.ini", "x");
    const std::string finished = OldTextCopyName(kEndedRun, inodeOf("m.ini"), 12);
    const std::string otherFile = OldTextCopyName(kEndedRun, inodeOf("other.ini"), 50);
    const std::string running = OldTextCopyName(::getpid(), inodeOf("m.ini"), 50);
    for (const std::string& name : {finished, otherFile, running})
        write(name, "old");
    EXPECT_FALSE(FindInterruptedSave(path("m.ini")));
    EXPECT_FALSE(fs::exists(path(finished)));
    EXPECT_TRUE(fs::exists(path(otherFile)));
    EXPECT_TRUE(fs::exists(path(running)));
}

// A rewrite in place (the file has a second link) leaves no copy once it is done.
TEST_F(SaveLeftoversTest, rewriteInPlace_leavesNothingBesideTheFile) {
    write("m.ini", "a longer old text\r\n");
    fs::create_hard_link(path("m.ini"), path("twin.ini"));
    ScriptFiles().Save(path("m.ini"), "new\n");
    EXPECT_EQ(read("twin.ini"), "new\r\n");
    for (const auto& entry : fs::directory_iterator(dir_))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".tessary-")) << entry.path();
}

// In a folder like /tmp, a link that another user planted is not followed, as the kernel's rule
// for protected links has it; the link's owner being the one who saves, it is.
TEST_F(SaveLeftoversTest, linkOfAnotherUserInASharedFolder_isNotFollowed) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a link to another user needs root";
    fs::create_directory(path("shared"));
    fs::permissions(path("shared"), fs::perms::all | fs::perms::sticky_bit);
    write("victim", "precious");
    fs::create_symlink(path("victim"), path("shared/x.comments"));
    ASSERT_EQ(::lchown(path("shared/x.comments").c_str(), 65534, 65534), 0);
    try {
        ScriptFiles().Save(path("shared/x.ini"), "text // note\n");
        FAIL() << "saved through the link";
    } catch (const EFCreateError& error) {
        EXPECT_NE(std::string(error.what()).find("another user made in a shared folder"),
                  std::string::npos)
            << error.what();
    }
    EXPECT_EQ(read("victim"), "precious");

    ASSERT_EQ(::lchown(path("shared/x.comments").c_str(), 0, 0), 0);
    ScriptFiles().Save(path("shared/x.ini"), "text // note\n");
    EXPECT_EQ(read("victim"), "// note\r\n");
}

TEST_F(SaveLeftoversTest, replacingSave_keepsTheExtendedAttributes) {
    write("m.ini", "old\r\n");
    const std::string value = "kept";
    if (::setxattr(path("m.ini").c_str(), "user.tessary.test", value.data(), value.size(), 0) != 0)
        GTEST_SKIP() << "the file system keeps no user attributes here";
    ScriptFiles().Save(path("m.ini"), "new\n");
    char got[16] = {};
    EXPECT_EQ(::getxattr(path("m.ini").c_str(), "user.tessary.test", got, sizeof got), 4);
    EXPECT_EQ(std::string(got), value);
    EXPECT_EQ(read("m.ini"), "new\r\n");
}
#endif
} // namespace
