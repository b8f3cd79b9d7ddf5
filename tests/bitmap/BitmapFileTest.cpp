#include "bitmap/BitmapFile.h"

#include "support/BitmapHeaders.h"
#include "support/PosixFixtures.h"

#include "analysis/DebugMap.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <thread>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {
class DebugMapBackgroundTest : public testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::path(testing::TempDir()) /
               ("bitmap-" +
                std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string file(const char* name, const std::string& bytes) const {
        const std::string path = (dir_ / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::filesystem::path dir_;
};

void ExpectWhiteMap(const PixelBuffer& picture) {
    ASSERT_EQ(picture.width(), kMapSize);
    ASSERT_EQ(picture.height(), kMapSize);
    EXPECT_EQ(picture.pixel(0, 0), (Rgb{255, 255, 255}));
    EXPECT_EQ(picture.pixel(kMapSize - 1, kMapSize - 1), (Rgb{255, 255, 255}));
}

TEST_F(DebugMapBackgroundTest, aBitmapFileIsTakenAsItIs) {
    const std::string path = (dir_ / "city.bmp").string();
    SaveBitmapFile(PixelBuffer(3, 2, {10, 80, 90}), path);
    const PixelBuffer picture = DebugMapBackground(path);
    EXPECT_EQ(picture.width(), 3);
    EXPECT_EQ(picture.height(), 2);
    EXPECT_EQ(picture.pixel(2, 1), (Rgb{10, 80, 90}));
}

// A 24-bit bitmap file of the given size, every pixel black, written without a picture in memory.
std::string BitmapBytes(int width, int height) {
    const std::uint32_t pixelBytes = (width * 3 + 3) / 4 * 4 * static_cast<std::uint32_t>(height);
    return BitmapHeaders({width, height, 24, 0, 54, pixelBytes}) + std::string(pixelBytes, '\0');
}

// A large background loads (it passes the toolkit's default image limit); one over 8192 pixels
// on a side is an error of its own, never a silent white map.
TEST_F(DebugMapBackgroundTest, largeBitmapsLoad_tooLargeOnesAreAnError) {
    const PixelBuffer large = DebugMapBackground(file("large.bmp", BitmapBytes(6000, 6000)));
    EXPECT_EQ(large.width(), 6000);
    EXPECT_EQ(large.pixel(5999, 5999), (Rgb{0, 0, 0}));
    std::string tall = BitmapBytes(1, 1);
    tall[25] = '\xff'; // a height of -61681: stored from the top, found by fuzzing
    tall[24] = '\xff';
    tall[23] = '\x0f';
    tall[22] = '\x0f';
    try {
        LoadBitmapFile(file("tall.bmp", tall));
        ADD_FAILURE() << "a tall bitmap loaded";
    } catch (const EBitmapTooLarge& error) {
        EXPECT_STREQ(error.what(),
                     "Bitmap image is too large: 1 x 61681 pixels, at most 8192 x 8192");
    }
    const std::string tooLarge = file("wide.bmp", BitmapBytes(8193, 1));
    EXPECT_THROW(DebugMapBackground(tooLarge), EBitmapTooLarge);
    try {
        LoadBitmapFile(tooLarge);
    } catch (const EBitmapTooLarge& error) {
        EXPECT_STREQ(error.what(),
                     "Bitmap image is too large: 8193 x 1 pixels, at most 8192 x 8192");
    }
}

// A run-length encoded bitmap of 4 x 2 pixels, 8 bits a pixel, with a palette of four colours.
std::string RunLengthBitmap(const std::string& runs) {
    std::string bytes =
        BitmapHeaders({4, 2, 8, 1, 54 + 16, 0}); // RLE8, the pixels after the palette
    bytes += std::string("\x10\x20\x30\0\x40\x50\x60\0\x70\x80\x90\0\xA0\xB0\xC0\0", 16);
    return bytes + runs;
}

// What a move skips takes the palette's first colour; a stream cut short draws the runs it holds
// whole, and one running past the picture no more than the picture.
TEST_F(DebugMapBackgroundTest, runLengthEncodedBitmaps_skippedAndMissingPixelsAreTheFirstColour) {
    const Rgb first{0x30, 0x20, 0x10}, second{0x60, 0x50, 0x40}, fourth{0xC0, 0xB0, 0xA0};
    const struct {
        std::string runs;
        std::vector<Rgb> pixels; // from the top left
    } cases[] = {
        {std::string("\x01\x03\0\x02\x02\x01\x01\x01\0\x01", 10), // a move of (2, 1)
         {first, first, first, second, fourth, first, first, first}},
        {std::string("\x09\x03\0\0\xFF\x01", 6), // a run past the row, a second row
         {second, second, second, second, fourth, fourth, fourth, fourth}},
        {std::string("\0\x05\x03\x03", 4), // five pixels as they are, cut short
         {first, first, first, first, first, first, first, first}},
        {std::string("\0\x02\xFF\xFF\xFF\xFF", 6), // moves far beyond the picture
         {first, first, first, first, first, first, first, first}},
    };
    std::string pixelsInTheHeaders = RunLengthBitmap(std::string("\0\x01", 2));
    pixelsInTheHeaders[10] = 0; // found by fuzzing
    EXPECT_THROW(LoadBitmapFile(file("headers.bmp", pixelsInTheHeaders)), ETessaryError);
    for (const auto& c : cases) {
        const PixelBuffer picture = LoadBitmapFile(file("runs.bmp", RunLengthBitmap(c.runs)));
        ASSERT_EQ(picture.width(), 4);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(picture.pixel(i % 4, i / 4), c.pixels[static_cast<std::size_t>(i)])
                << "pixel " << i;
    }
}

TEST_F(DebugMapBackgroundTest, noPathAMissingFileOrNoBitmapGiveTheWhiteMap) {
    ExpectWhiteMap(DebugMapBackground(""));
    ExpectWhiteMap(DebugMapBackground((dir_ / "missing.bmp").string()));
    ExpectWhiteMap(DebugMapBackground(file("notes.bmp", "not a picture")));
    ExpectWhiteMap(DebugMapBackground(dir_.string())); // a folder
}
// A named pipe as the output gets the bitmap through it and stays a pipe.
TEST_F(DebugMapBackgroundTest, aPipeIsWrittenInto) {
    SKIP_WITHOUT_POSIX_FIXTURES("no named pipes in a folder");
    const std::string pipe = (dir_ / "out.bmp").string();
    ASSERT_TRUE(MakeNamedPipe(pipe));
    std::string received;
    std::thread reader([&received, pipe] {
        std::ifstream in(pipe, std::ios::binary);
        received.assign(std::istreambuf_iterator<char>(in), {});
    });
    SaveBitmapFile(PixelBuffer(3, 2, {10, 80, 90}), pipe);
    reader.join();
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    const PixelBuffer picture = DebugMapBackground(file("copy.bmp", received));
    EXPECT_EQ(picture.width(), 3);
    EXPECT_EQ(picture.pixel(2, 1), (Rgb{10, 80, 90}));
}

#ifndef _WIN32 // owners of links are POSIX's
// Another user's link in a shared folder steers no picture, not even into a device.
TEST_F(DebugMapBackgroundTest, anotherUsersLinkInASharedFolderIsNotFollowed) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a link to another user needs root";
    const std::filesystem::path shared = dir_ / "shared";
    std::filesystem::create_directory(shared);
    std::filesystem::permissions(shared,
                                 std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
    const std::string link = (shared / "out.bmp").string();
    std::filesystem::create_symlink("/dev/null", link);
    ASSERT_EQ(::lchown(link.c_str(), 65534, 65534), 0);
    EXPECT_THROW(SaveBitmapFile(PixelBuffer(3, 2), link), EFCreateError);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
}
#endif

// A palette of two colours under pixels that name 256: a pixel past the palette reads its last
// colour, the same at every reading, whatever the memory held.
TEST(BitmapPalette, pixelsPastThePaletteReadItsLastColour) {
    const int side = 16;
    std::string bitmap = BitmapHeaders({side, side, 8, 0, 54 + 2 * 4, side * side});
    bitmap += std::string("\x10\x20\x30\0\x40\x50\x60\0", 8); // blue, green, red, 0
    for (int i = 0; i < side * side; ++i)
        bitmap += static_cast<char>(i);
    const PixelBuffer first = DecodeBitmap(bitmap);
    EXPECT_EQ(first.bytes(), DecodeBitmap(bitmap).bytes());
    EXPECT_EQ(first.pixel(0, side - 1), (Rgb{0x30, 0x20, 0x10})); // the bottom row comes first
    EXPECT_EQ(first.pixel(1, side - 1), (Rgb{0x60, 0x50, 0x40}));
    EXPECT_EQ(first.pixel(2, side - 1), (Rgb{0x60, 0x50, 0x40}));
    EXPECT_EQ(first.pixel(side - 1, 0), (Rgb{0x60, 0x50, 0x40}));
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
