// What saves leave behind and what they keep: copies of interrupted saves, stray temporary
// files, links in shared folders and extended attributes.
#include "platform/SaveLeftovers.h"

#include "support/FolderTest.h"

#include "document/ScriptFiles.h"
#include "errors/Exceptions.h"
#include "platform/Files.h"
#include "platform/ReplaceFiles.h"
#include "text/LineFile.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

#ifndef _WIN32
#include <sys/stat.h>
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
    const auto found = FindInterruptedSave({path("twin.ini")});
    ASSERT_EQ(found, (std::vector<LeftoverCopy>{{path("twin.ini"), copy}}));
    RestoreInterruptedSave(path("m.ini"), copy);
    EXPECT_EQ(read("m.ini"), "the old text");
    EXPECT_EQ(read("twin.ini"), "the old text"); // the same file still
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_TRUE(FindInterruptedSave({path("m.ini")}).empty());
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
    EXPECT_TRUE(FindInterruptedSave({path("m.ini")}).empty());
    EXPECT_FALSE(fs::exists(path(finished)));
    EXPECT_TRUE(fs::exists(path(otherFile)));
    EXPECT_TRUE(fs::exists(path(running)));
}

// A run killed between the rewrites of a hard-linked pair: the comments are whole, the mission
// is not yet touched. Both go back, or the new comments would stand beside the old mission.
TEST_F(SaveLeftoversTest, aPairRewrittenHalfIsOfferedAsAPair) {
    write("m.ini", "the old mission, longer than the new one");
    write("m.comments", "new comments");
    const std::string mission = OldTextCopyName(kEndedRun, inodeOf("m.ini"), 11);
    const std::string comments = OldTextCopyName(kEndedRun, inodeOf("m.comments"), 12);
    write(mission, "the old mission, longer than the new one");
    write(comments, "old comments");
    const auto found = FindInterruptedSave({path("m.ini"), path("m.comments")});
    EXPECT_EQ(found, (std::vector<LeftoverCopy>{{path("m.ini"), path(mission)},
                                                {path("m.comments"), path(comments)}}));
}

// A save killed once it had written everything, then a complete save of another length: the
// first one's copy tells of nothing any more, and the complete save takes it away.
TEST_F(SaveLeftoversTest, aCompleteSaveRemovesTheCopiesItSupersedes) {
    write("m.ini", "the first save's text\r\n");
    fs::create_hard_link(path("m.ini"), path("twin.ini")); // rewritten in place: same inode
    const std::string stale = OldTextCopyName(kEndedRun, inodeOf("m.ini"), 23);
    write(stale, "text from two saves ago");
    ScriptFiles().Save(path("m.ini"), "short\n");
    EXPECT_FALSE(fs::exists(path(stale)));
    EXPECT_TRUE(FindInterruptedSave({path("m.ini")}).empty());
    EXPECT_EQ(read("m.ini"), "short\r\n");
}

// What no save of the script's owner could have left is not a copy, whatever its name: a link
// to a private file or to a device, a named pipe, another user's file. It is left alone.
TEST_F(SaveLeftoversTest, plantedCopiesAreIgnoredAndLeftWhereTheyAre) {
    write("m.ini", "short");
    write("private", "secret");
    const std::uint64_t inode = inodeOf("m.ini");
    const std::string toPrivate = path(OldTextCopyName(kEndedRun, inode, 100));
    const std::string toDevice = path(OldTextCopyName(kEndedRun + 1, inode, 100));
    const std::string pipe = path(OldTextCopyName(kEndedRun + 2, inode, 100));
    fs::create_symlink(path("private"), toPrivate);
    fs::create_symlink("/dev/zero", toDevice);
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::vector<std::string> planted = {toPrivate, toDevice, pipe};
    if (::geteuid() == 0) {
        const std::string others = path(OldTextCopyName(kEndedRun + 3, inode, 100));
        write(fs::path(others).filename(), "another user's text");
        ASSERT_EQ(::chown(others.c_str(), 65534, 65534), 0);
        planted.push_back(others);
    }
    EXPECT_TRUE(FindInterruptedSave({path("m.ini")}).empty());
    for (const std::string& copy : planted) {
        EXPECT_TRUE(fs::exists(fs::symlink_status(copy))) << copy;
        EXPECT_THROW(RestoreInterruptedSave(path("m.ini"), copy), EFCreateError) << copy;
    }
    EXPECT_EQ(read("m.ini"), "short");
}

TEST_F(SaveLeftoversTest, anotherUsersTemporaryFileIsNotRemoved) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    const std::string others = TemporaryFileName(kEndedRun, 0);
    write(others, "theirs");
    ASSERT_EQ(::chown(path(others).c_str(), 65534, 65534), 0);
    ScriptFiles().Save(path("m.ini"), "text\n");
    EXPECT_TRUE(fs::exists(path(others)));
}

// Two saves of one pair at once, a hundred times: the pair on disk is always one save's, with and
// without a second link (which makes each file be rewritten in place).
TEST_F(SaveLeftoversTest, savesOfOnePairAtOnceNeverMix) {
    for (const bool linked : {false, true}) {
        write("m.ini", "[0]\r\n");
        write("m.comments", "\r\n");
        if (linked)
            fs::create_hard_link(path("m.ini"), path("twin.ini"));
        int mixed = 0;
        for (int round = 0; round < 100; ++round) {
            std::atomic<int> ready = 0;
            const auto save = [this, &ready](const std::string& who) {
                ++ready;
                while (ready < 2) // both start together
                    std::this_thread::yield();
                ScriptFiles().Save(path("m.ini"), "[" + who + "] // " + who + "\n");
            };
            std::thread first(save, "1"), second(save, "22222222");
            first.join();
            second.join();
            const std::string mission = read("m.ini"), comments = read("m.comments");
            mixed += !((mission == "[1] \r\n" && comments == "// 1\r\n") ||
                       (mission == "[22222222] \r\n" && comments == "// 22222222\r\n"));
        }
        EXPECT_EQ(mixed, 0) << (linked ? "with a second link" : "alone");
    }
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

// The same rule holds for a link that stands for a folder of the path.
TEST_F(SaveLeftoversTest, folderLinkOfAnotherUserInASharedFolder_isNotFollowed) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a link to another user needs root";
    fs::create_directory(path("shared"));
    fs::create_directory(path("private"));
    fs::permissions(path("shared"), fs::perms::all | fs::perms::sticky_bit);
    fs::create_symlink(path("private"), path("shared/mods"));
    ASSERT_EQ(::lchown(path("shared/mods").c_str(), 65534, 65534), 0);
    EXPECT_THROW(ScriptFiles().Save(path("shared/mods/m.ini"), "text\n"), EFCreateError);
    EXPECT_FALSE(fs::exists(path("private/m.ini")));
    ASSERT_EQ(::lchown(path("shared/mods").c_str(), 0, 0), 0);
    ScriptFiles().Save(path("shared/mods/m.ini"), "text\n");
    EXPECT_EQ(read("private/m.ini"), "text\r\n");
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
