/*
 * Fills up the palette of a bitmap of at most 8 bits a pixel by repeating its last colour, then
 * corrects the header fields that the longer palette makes wrong. A file that does not pass the
 * header checks gives none, and the caller goes on with the bytes it has.
 */
#include "bitmap/BitmapPalette.h"

#include "bitmap/LittleEndian.h"

#include <cstdint>

namespace {
constexpr std::size_t kFileHeader = 14;
constexpr std::size_t kCoreHeader = 12; // the oldest info header, with 3-byte colours

} // namespace

std::optional<std::string> WithFullPalette(const std::string& bitmap) {
    if (bitmap.size() < kFileHeader + kCoreHeader || !bitmap.starts_with("BM"))
        return std::nullopt;
    const std::uint32_t offset = ReadLittleEndian(bitmap, 10, 4);
    const std::uint32_t header = ReadLittleEndian(bitmap, kFileHeader, 4);
    const bool core = header == kCoreHeader;
    if (!core && (header < 40 || bitmap.size() < kFileHeader + header))
        return std::nullopt;
    const std::uint32_t bits = ReadLittleEndian(bitmap, kFileHeader + (core ? 10 : 14), 2);
    if (bits != 1 && bits != 4 && bits != 8)
        return std::nullopt;
    // The colours the codec reads: what lies between the headers and the pixels, as it counts.
    const std::size_t entry = core ? 3 : 4;
    const std::size_t before = kFileHeader + (core ? 24 : header);
    if (offset < before || offset > bitmap.size())
        return std::nullopt;
    // With a 40-byte header and pixels at 118, (118 - 54) / 4 gives 16 colours; 8 bits need 256,
    // so 240 entries are added.
    const std::size_t colours = (offset - before) / entry;
    const std::size_t needed = std::size_t{1} << bits;
    // With no colour at all there is no last one to repeat.
    if (colours == 0 || colours >= needed)
        return std::nullopt;
    const std::size_t paletteEnd = before + colours * entry;
    const std::string last = bitmap.substr(paletteEnd - entry, entry);
    std::string full = bitmap.substr(0, paletteEnd);
    for (std::size_t i = colours; i < needed; ++i)
        full += last;
    full += bitmap.substr(paletteEnd);
    const auto added = static_cast<std::uint32_t>((needed - colours) * entry);
    // The file size and the pixel offset both grow by the added bytes: in the example 240 * 4 =
    // 960, which moves the pixels from 118 to 1078.
    WriteLittleEndian(full, 2, ReadLittleEndian(bitmap, 2, 4) + added, 4);
    WriteLittleEndian(full, 10, offset + added, 4);
    if (!core && header >= 40)
        WriteLittleEndian(full, kFileHeader + 32, static_cast<std::uint32_t>(needed),
                          4); // colours used
    return full;
}
