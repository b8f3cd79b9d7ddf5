// The program reads bitmaps with its own codec; the toolkit's reader is the yardstick: every
// variant of the format both read must give the same pixels.
#include "support/BitmapHeaders.h"

#include "bitmap/BitmapFile.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
struct Variant {
    const char* name;
    int bits;
    bool topDown;
    std::vector<std::uint32_t> masks = {}; // red, green, blue: BI_BITFIELDS when given
    std::vector<int> runs = {};            // the pixels run-length encoded (RLE8, RLE4) when given
};

// A bitmap of 7 x 5 pixels whose every pixel differs from its neighbours: palette indexes or
// bit patterns taken from the pixel's place, or the variant's runs.
std::string VariantBytes(const Variant& v) {
    constexpr int kWidth = 7, kHeight = 5;
    const int paletteSize = v.bits <= 8 ? 1 << v.bits : 0;
    const int rowBytes = (kWidth * v.bits + 31) / 32 * 4;
    const int offset = 14 + 40 + 4 * static_cast<int>(v.masks.size()) + 4 * paletteSize;
    const int pixelBytes = v.runs.empty() ? rowBytes * kHeight : static_cast<int>(v.runs.size());
    const int compression = !v.masks.empty() ? 3 : v.runs.empty() ? 0 : v.bits == 8 ? 1 : 2;
    std::string bytes =
        BitmapHeaders({kWidth, v.topDown ? -kHeight : kHeight, v.bits, compression,
                       static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(pixelBytes)});
    for (const std::uint32_t mask : v.masks)
        PutLittleEndian(bytes, mask, 4);
    for (int i = 0; i < paletteSize; ++i)
        PutLittleEndian(bytes, (i * 37 % 256) << 16 | (i * 91 % 256) << 8 | (255 - i * 13 % 256),
                        4);
    for (const int byte : v.runs)
        bytes += static_cast<char>(byte);
    for (int row = 0; row < kHeight && v.runs.empty(); ++row) {
        std::vector<std::uint8_t> line(static_cast<std::size_t>(rowBytes), 0);
        for (int x = 0; x < kWidth; ++x) {
            const std::uint32_t value = static_cast<std::uint32_t>(x * 2654435761u + row * 40503u);
            const int bit = x * v.bits;
            if (v.bits < 8) {
                const std::uint32_t index = value % (1u << v.bits);
                line[bit / 8] |= static_cast<std::uint8_t>(index << (8 - v.bits - bit % 8));
            } else {
                for (int b = 0; b < v.bits / 8; ++b)
                    line[bit / 8 + b] = static_cast<std::uint8_t>(value >> (8 * b));
            }
        }
        bytes.append(line.begin(), line.end());
    }
    return bytes;
}

class BitmapVariants : public testing::TestWithParam<Variant> {};

TEST_P(BitmapVariants, giveTheToolkitsPixels) {
    const std::string bytes = VariantBytes(GetParam());
    QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "BMP");
    const QImage expected = reader.read().convertToFormat(QImage::Format_RGB888);
    ASSERT_FALSE(expected.isNull()) << reader.errorString().toStdString();

    const std::filesystem::path file =
        std::filesystem::path(testing::TempDir()) / (std::string(GetParam().name) + ".bmp");
    std::ofstream(file, std::ios::binary) << bytes;
    const PixelBuffer picture = LoadBitmapFile(file.string());
    std::filesystem::remove(file);

    ASSERT_EQ(picture.width(), expected.width());
    ASSERT_EQ(picture.height(), expected.height());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb colour = expected.pixel(x, y);
            EXPECT_EQ(picture.pixel(x, y), (Rgb{static_cast<std::uint8_t>(qRed(colour)),
                                                static_cast<std::uint8_t>(qGreen(colour)),
                                                static_cast<std::uint8_t>(qBlue(colour))}))
                << "at " << x << ", " << y;
        }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, BitmapVariants,
    testing::Values(Variant{"mono", 1, false, {}}, Variant{"sixteenColours", 4, false, {}},
                    Variant{"palette", 8, false, {}}, Variant{"trueColour", 24, false, {}},
                    Variant{"topDown", 24, true, {}}, Variant{"rgb32", 32, false, {}},
                    Variant{"bitFields32", 32, false, {0xFF0000, 0xFF00, 0xFF}},
                    Variant{"swappedFields32", 32, true, {0xFF, 0xFF00, 0xFF0000}},
                    // Runs, pixels as they are (padded to 16 bits), row ends and the
                    // picture's end. (Pixels a move skips the toolkit leaves as they were.)
                    Variant{"rle8", 8, false, {}, {3, 5, 0,  4,  1,  2, 3, 4,   0, 0, 7, 9,
                                                   0, 0, 2,  1,  5,  3, 0, 0,   7, 7, 0, 0,
                                                   0, 3, 10, 11, 12, 0, 4, 200, 0, 1}},
                    Variant{"rle4", 4, false, {}, {3, 0x5A, 0, 4,    0x12, 0x34, 0, 0,    7, 0x9C,
                                                   0, 0,    2, 0x11, 5,    0x36, 0, 0,    7, 0x77,
                                                   0, 0,    0, 3,    0xAB, 0xC0, 4, 0xD2, 0, 1}}),
    [](const testing::TestParamInfo<Variant>& info) { return std::string(info.param.name); });

// Of 16-bit pixels the toolkit shifts each field into the high bits (white is 248, 252, 248);
// the codec scales them to the full range, so white stays white.
TEST(BitmapVariants16Bit, scaleEachFieldToTheFullRange) {
    for (const Variant& variant : {Variant{"rgb555", 16, false, {}},
                                   Variant{"rgb565", 16, false, {0xF800, 0x07E0, 0x001F}}}) {
        std::string bytes = VariantBytes(variant);
        const std::size_t topRow = bytes.size() - 16; // rows are stored from the bottom
        bytes[topRow] = bytes[topRow + 1] = '\xFF';
        bytes[topRow + 2] = bytes[topRow + 3] = '\0';
        const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "16.bmp";
        std::ofstream(file, std::ios::binary) << bytes;
        const PixelBuffer picture = LoadBitmapFile(file.string());
        std::filesystem::remove(file);
        EXPECT_EQ(picture.pixel(0, 0), (Rgb{255, 255, 255})) << variant.name;
        EXPECT_EQ(picture.pixel(1, 0), (Rgb{0, 0, 0})) << variant.name;
    }
}
} // namespace
