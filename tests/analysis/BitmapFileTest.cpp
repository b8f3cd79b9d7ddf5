/*
 * Checks how a debug map's background is loaded from a bitmap file and how a picture is saved as
 * one. Each test works in a temporary folder of its own, with files written by SaveBitmapFile or
 * built byte by byte. Loading is expected to end in one of three ways: the picture at its own
 * size, a plain white map when there is no usable bitmap, or an exception when a side is too long.
 * Saving is tried on a regular file, a named pipe and a folder.
 */
#include "analysis/BitmapFile.h"

#include "support/PosixFixtures.h"

#include "analysis/DebugMap.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <thread>

namespace {
class DebugMapBackgroundTest : public testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::path(testing::TempDir()) /
               ("bitmap-" +
                std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an aborted run may have left, since the folder name depends on the test's
        // name alone and comes out the same each time.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string file(const char* name, const std::string& bytes) const {
        const std::string path = (dir_ / name).string();
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned. Binary mode keeps line-feed bytes from being translated on
        // Windows.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::filesystem::path dir_;
};

void ExpectWhiteMap(const PixelBuffer& picture) {
    // The sizes are asserted first so that the corner reads below stay inside the picture. A
    // failed ASSERT leaves this helper, not the test that called it.
    ASSERT_EQ(picture.width(), kMapSize);
    ASSERT_EQ(picture.height(), kMapSize);
    EXPECT_EQ(picture.pixel(0, 0), (Rgb{255, 255, 255}));
    EXPECT_EQ(picture.pixel(kMapSize - 1, kMapSize - 1), (Rgb{255, 255, 255}));
}

TEST_F(DebugMapBackgroundTest, aBitmapFileIsTakenAsItIs) {
    const std::string path = (dir_ / "city.bmp").string();
    // Three different channel values make a swap of red and blue visible, and a width of 3 needs
    // padding at the end of each bitmap row.
    SaveBitmapFile(PixelBuffer(3, 2, {10, 80, 90}), path);
    const PixelBuffer picture = DebugMapBackground(path);
    EXPECT_EQ(picture.width(), 3);
    EXPECT_EQ(picture.height(), 2);
    EXPECT_EQ(picture.pixel(2, 1), (Rgb{10, 80, 90}));
}

// A 24-bit bitmap file of the given size, every pixel black, written without a picture in memory.
std::string BitmapBytes(int width, int height) {
    // Bitmap rows are padded to a multiple of 4 bytes: width 3 needs 9 and takes 12, width 8193
    // needs 24579 and takes 24580.
    const int row = (width * 3 + 3) / 4 * 4;
    std::string bytes = "BM";
    // Appends the low bytes of the value, lowest first, as the format wants. The calls below
    // follow the header's field order, so none can be moved.
    const auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    put(54 + row * height, 4);
    put(0, 4);
    // The pixels start after the 14-byte file header and the 40-byte info header.
    put(54, 4);
    put(40, 4);
    put(width, 4);
    put(height, 4);
    put(1, 2);
    put(24, 2);
    put(0, 4);
    put(row * height, 4);
    put(2835, 4);
    put(2835, 4);
    put(0, 4); // colours used
    put(0, 4); // important colours
    bytes.append(static_cast<std::size_t>(row) * height, '\0');
    return bytes;
}

// A large background loads (it passes the toolkit's default image limit); one over 8192 pixels
// on a side is an error of its own, never a silent white map.
TEST_F(DebugMapBackgroundTest, largeBitmapsLoad_tooLargeOnesAreAnError) {
    const PixelBuffer large = DebugMapBackground(file("large.bmp", BitmapBytes(6000, 6000)));
    EXPECT_EQ(large.width(), 6000);
    EXPECT_EQ(large.pixel(5999, 5999), (Rgb{0, 0, 0}));
    // One pixel past the limit on one side only, so the file stays tiny and the side length, not
    // the total size, must cause the error.
    const std::string tooLarge = file("wide.bmp", BitmapBytes(8193, 1));
    EXPECT_THROW(DebugMapBackground(tooLarge), EBitmapTooLarge);
    try {
        LoadBitmapFile(tooLarge);
    } catch (const EBitmapTooLarge& error) {
        EXPECT_STREQ(error.what(),
                     "Bitmap image is too large: 8193 x 1 pixels, at most 8192 x 8192");
    }
}

TEST_F(DebugMapBackgroundTest, noPathAMissingFileOrNoBitmapGiveTheWhiteMap) {
    ExpectWhiteMap(DebugMapBackground(""));
    ExpectWhiteMap(DebugMapBackground((dir_ / "missing.bmp").string()));
    // The name ends in .bmp, so the content has to decide.
    ExpectWhiteMap(DebugMapBackground(file("notes.bmp", "not a picture")));
    ExpectWhiteMap(DebugMapBackground(dir_.string())); // a folder
}
// A named pipe as the output gets the bitmap through it and stays a pipe.
TEST_F(DebugMapBackgroundTest, aPipeIsWrittenInto) {
    SKIP_WITHOUT_POSIX_FIXTURES("no named pipes in a folder");
    const std::string pipe = (dir_ / "out.bmp").string();
    ASSERT_TRUE(MakeNamedPipe(pipe));
    std::string received;
    // Opening a pipe for writing normally blocks until someone reads it, so the reader needs its
    // own thread; without it the save would hang.
    std::thread reader([&received, pipe] {
        std::ifstream in(pipe, std::ios::binary);
        received.assign(std::istreambuf_iterator<char>(in), {});
    });
    SaveBitmapFile(PixelBuffer(3, 2, {10, 80, 90}), pipe);
    // Reading ends when the writer closes the pipe. The join must come before received is used, as
    // the thread fills it.
    reader.join();
    // Fails if saving puts a regular file in the pipe's place.
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    const PixelBuffer picture = DebugMapBackground(file("copy.bmp", received));
    EXPECT_EQ(picture.width(), 3);
    EXPECT_EQ(picture.pixel(2, 1), (Rgb{10, 80, 90}));
}

TEST_F(DebugMapBackgroundTest, aFolderIsRefused) {
    try {
        SaveBitmapFile(PixelBuffer(3, 2), dir_.string());
        FAIL();
    } catch (const EFCreateError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot create file " + dir_.string() + ": not a regular file");
    }
}
} // namespace
