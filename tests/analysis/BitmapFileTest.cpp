#include "analysis/BitmapFile.h"

#include "analysis/DebugMap.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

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

TEST_F(DebugMapBackgroundTest, noPathAMissingFileOrNoBitmapGiveTheWhiteMap) {
    ExpectWhiteMap(DebugMapBackground(""));
    ExpectWhiteMap(DebugMapBackground((dir_ / "missing.bmp").string()));
    ExpectWhiteMap(DebugMapBackground(file("notes.bmp", "not a picture")));
    ExpectWhiteMap(DebugMapBackground(dir_.string())); // a folder
}
} // namespace
