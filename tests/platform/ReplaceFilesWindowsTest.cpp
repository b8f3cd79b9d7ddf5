// What only a save on Windows does: put a pair's first file back when the second cannot be
// replaced after both were checked (a virus scanner opening the file in between).
#include "errors/Exceptions.h"
#include "platform/Paths.h"
#include "platform/ReplaceFiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <windows.h>

namespace {
namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(ReplaceFilesOnWindows, aPairWhoseSecondFileIsTakenHoldOfIsLeftAsItWas) {
    const fs::path folder = fs::temp_directory_path() / "tessary-pair-test";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path comments = folder / "m.comments";
    const fs::path mission = folder / "m.ini";
    Write(comments, "// old\r\n");
    Write(mission, "[1] \r\n");
    HANDLE holder = INVALID_HANDLE_VALUE;
    const FileContent files[] = {{PathText(comments), "// new\r\n"},
                                 {PathText(mission), "[2] \r\n"}};
    try {
        ReplaceFilesWatched(files, [&](std::size_t at) {
            if (at == 1) // the game, or a scanner, opens the mission for reading only
                holder = CreateFileW(mission.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        });
        ADD_FAILURE() << "the save went through";
    } catch (const EFCreateError& error) {
        EXPECT_NE(std::string(error.what()).find("m.ini is in use by another program"),
                  std::string::npos)
            << error.what();
    }
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    CloseHandle(holder);
    EXPECT_EQ(Read(comments), "// old\r\n"); // put back
    EXPECT_EQ(Read(mission), "[1] \r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
    fs::remove_all(folder);
}
} // namespace
