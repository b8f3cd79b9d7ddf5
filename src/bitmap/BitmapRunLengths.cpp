/*
 * Expands a run-length encoded bitmap into an uncompressed one of 8 bits a pixel. RunDecoder walks
 * the codes with a cursor (x_, y_) and fills an array with one palette index a pixel;
 * WithoutRunLengths checks the headers first, then puts those indexes behind the file's own
 * headers and palette. Damaged runs do not fail: decoding stops at the cut and keeps the pixels
 * placed so far.
 */
#include "bitmap/BitmapRunLengths.h"

#include "bitmap/BitmapFile.h"
#include "bitmap/LittleEndian.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {
constexpr std::size_t kInfoHeader = 14; // the file header's size: the info header follows
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;

// The palette indexes of a run-length encoded picture, its rows from the bottom.
class RunDecoder {
public:
    RunDecoder(int width, int height, bool fourBits)
        : width_(width), height_(height), fourBits_(fourBits),
          indexes_(static_cast<std::size_t>(width) * height, 0) {}

    // Works once for each decoder, since the indexes are moved out at the end.
    std::vector<std::uint8_t> decode(const std::string& bytes, std::size_t at) {
        const auto next = [&] {
            return static_cast<std::uint8_t>(bytes[at++]);
        };
        // Codes come in pairs of bytes, so a single byte left over is ignored.
        while (at + 1 < bytes.size()) {
            const int count = next();
            const std::uint8_t value = next();
            if (count > 0) {
                // With four bits the two halves of the byte take turns: count 5 and value 0x12
                // give 1, 2, 1, 2, 1.
                for (int i = 0; i < count; ++i)
                    put(fourBits_ ? (i % 2 == 0 ? value >> 4 : value & 0xF) : value);
            } else if (value == 0) { // the end of a row
                x_ = 0;
                y_ = std::min(y_ + 1, height_);
            } else if (value == 1) { // the end of the picture
                break;
            } else if (value == 2) { // a move right and up
                if (at + 1 >= bytes.size())
                    break;
                // Held at the picture's edge, so repeated moves cannot overflow the cursor; from
                // there put ignores pixels until a new row begins.
                x_ = std::min(x_ + next(), width_);
                y_ = std::min(y_ + next(), height_);
            } else { // `value` pixels as they are, in a whole number of 16-bit words
                // Five 4-bit pixels take 3 bytes, and the odd count adds one byte of padding, so
                // the cursor moves on by 4.
                const std::size_t stored = fourBits_ ? (value + 1) / 2 : value;
                if (at + stored > bytes.size())
                    break;
                for (int i = 0; i < value; ++i) {
                    const std::uint8_t byte =
                        static_cast<std::uint8_t>(bytes[at + (fourBits_ ? i / 2 : i)]);
                    put(fourBits_ ? (i % 2 == 0 ? byte >> 4 : byte & 0xF) : byte);
                }
                at += stored + stored % 2;
            }
        }
        return std::move(indexes_);
    }

private:
    // Pixels past the end of a row are dropped, not carried over to the next one: only an
    // end-of-row code or a move changes y_.
    void put(std::uint8_t index) {
        if (x_ < width_ && y_ < height_)
            indexes_[static_cast<std::size_t>(y_) * width_ + x_++] = index;
    }

    int width_, height_;
    bool fourBits_;
    int x_ = 0, y_ = 0;
    std::vector<std::uint8_t> indexes_;
};
} // namespace

std::optional<std::string> WithoutRunLengths(const std::string& bitmap) {
    if (bitmap.size() < kInfoHeader + 40 || !bitmap.starts_with("BM") ||
        ReadLittleEndian(bitmap, kInfoHeader, 4) < 40)
        return std::nullopt;
    const std::uint32_t compression = ReadLittleEndian(bitmap, 30, 4);
    if (compression != kRle8 && compression != kRle4)
        return std::nullopt;
    const int width = static_cast<std::int32_t>(ReadLittleEndian(bitmap, 18, 4));
    const int height = static_cast<std::int32_t>(ReadLittleEndian(bitmap, 22, 4));
    // Must come before the decoder is made, which allocates width * height bytes: at most 67108864
    // with this limit.
    if (width > kMaxBitmapSide || height > kMaxBitmapSide)
        throw EBitmapTooLarge(width, height);
    const std::size_t pixelsAt = ReadLittleEndian(bitmap, 10, 4);
    // A run-length encoded picture is stored from the bottom, its pixels after its headers.
    if (width <= 0 || height <= 0 || pixelsAt < kInfoHeader + 40 || pixelsAt > bitmap.size())
        return std::nullopt;
    const std::vector<std::uint8_t> indexes =
        RunDecoder(width, height, compression == kRle4).decode(bitmap, pixelsAt);

    // Bitmap rows are padded to a multiple of 4 bytes: a width of 5 gives 8, so 3 zero bytes
    // follow each row.
    const std::size_t rowBytes = (static_cast<std::size_t>(width) + 3) / 4 * 4;
    // Everything before the pixels is kept, so the pixel offset in the header stays right.
    std::string plain = bitmap.substr(0, pixelsAt);
    // Now 8 bits a pixel, no compression and a new image size. Indexes from a 4-bit picture are at
    // most 15 and still name the same colours.
    WriteLittleEndian(plain, 28, 8, 2);
    WriteLittleEndian(plain, 30, 0, 4);
    WriteLittleEndian(plain, 34, static_cast<std::uint32_t>(rowBytes * height), 4);
    for (int y = 0; y < height; ++y) {
        const auto row = indexes.begin() + static_cast<std::ptrdiff_t>(y) * width;
        plain.append(row, row + width);
        plain.append(rowBytes - width, '\0');
    }
    // The file size can be written only once the rows are in place.
    WriteLittleEndian(plain, 2, static_cast<std::uint32_t>(plain.size()), 4);
    return plain;
}
