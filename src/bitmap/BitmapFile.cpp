/*
 * Turns bitmap bytes into a PixelBuffer and back, with the stb libraries as the codec. Decoding
 * first rewrites what the codec cannot read well: run lengths are expanded, then a short palette
 * is filled up, and only then are the headers checked and the pixels loaded. Saving encodes the
 * whole picture in memory before the disk is touched, then picks the way to write from the kind of
 * target.
 */
#include "bitmap/BitmapFile.h"

#include "bitmap/BitmapPalette.h"
#include "bitmap/BitmapRunLengths.h"
#include "document/FileBytes.h"
#include "document/OutputFiles.h"
#include "errors/Exceptions.h"
#include "platform/Files.h"
#include "platform/ReplaceFiles.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace {
struct StbFree {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

const stbi_uc* Bytes(const std::string& bytes) {
    return reinterpret_cast<const stbi_uc*>(bytes.data());
}

} // namespace

PixelBuffer DecodeBitmap(const std::string& file) {
    // The order matters: a 4-bit run-length file with 16 colours comes out as an 8-bit one with
    // the same 16, which the palette step then fills up to 256.
    const std::optional<std::string> expanded = WithoutRunLengths(file);
    const std::string& plain = expanded ? *expanded : file;
    const std::optional<std::string> filled = WithFullPalette(plain);
    const std::string& bytes = filled ? *filled : plain;
    // The codec takes its length as an int, so a longer file is cut to its first 2147483647 bytes.
    const int size = static_cast<int>(std::min<std::size_t>(bytes.size(), INT32_MAX));
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(Bytes(bytes), size, &width, &height, &channels))
        throw ETessaryError("Bitmap image is not valid");
    // A picture stored from the top has its height negative here.
    const std::int64_t rows = std::abs(static_cast<std::int64_t>(height));
    // Checked from the headers alone, before the pixels are decoded. The height was widened to 64
    // bits before abs because -2147483648 has no positive counterpart in 32 bits.
    if (width > kMaxBitmapSide || rows > kMaxBitmapSide)
        throw EBitmapTooLarge(width, rows);
    const std::unique_ptr<stbi_uc, StbFree> pixels(
        stbi_load_from_memory(Bytes(bytes), size, &width, &height, &channels, 3));
    if (!pixels)
        throw ETessaryError("Bitmap image is not valid");
    // The load has set width and height again, the height now positive, so the product is the size
    // of the decoded block.
    const std::size_t count =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
    return PixelBuffer::OfBytes(width, height,
                                std::vector<std::uint8_t>(pixels.get(), pixels.get() + count));
}

std::string EncodeBitmapFile(const PixelBuffer& picture, const std::string& path) {
    std::string bitmap;
    // Called by the codec with one piece of the file at a time; `to` is the string being built.
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data),
                                              static_cast<std::size_t>(size));
    };
    if (!stbi_write_bmp_to_func(append, &bitmap, picture.width(), picture.height(), 3,
                                picture.bytes().data()))
        throw EFCreateError(path);
    return bitmap;
}

EBitmapTooLarge::EBitmapTooLarge(std::int64_t width, std::int64_t height)
    : ETessaryError("Bitmap image is too large: " + std::to_string(width) + " x " +
                    std::to_string(height) + " pixels, at most " + std::to_string(kMaxBitmapSide) +
                    " x " + std::to_string(kMaxBitmapSide)) {}

PixelBuffer LoadBitmapFile(const std::string& path) {
    return DecodeBitmap(ReadFileBytes(path));
}

void SaveBitmapFile(const PixelBuffer& picture, const std::string& path) {
    std::string bitmap = EncodeBitmapFile(picture, path);
    const std::string target = SaveTargetOf(path);
    if (const std::optional<FileStatus> status = StatusOf(target)) {
        if (status->kind == FileStatus::Kind::Folder)
            throw EFCreateError(path + ": not a regular file");
        if (status->kind == FileStatus::Kind::Other) {
            WriteIntoSpecialFile(target, bitmap);
            return;
        }
    }
    // The bytes are moved away here, so nothing after this may use bitmap.
    const std::array<FileContent, 1> file{FileContent{path, std::move(bitmap)}};
    ReplaceFiles(file);
}
