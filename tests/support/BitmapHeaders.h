#pragma once

// The file and info headers of a Windows bitmap (BITMAPINFOHEADER, 54 bytes), for tests,
// benchmarks and fuzz inputs that write bitmaps byte by byte.
#include <cstdint>
#include <string>

struct BitmapLayout {
    int width = 1;
    int height = 1; // negative: rows stored from the top
    int bits = 24;
    int compression = 0;         // BI_RGB 0, BI_RLE8 1, BI_RLE4 2, BI_BITFIELDS 3
    std::uint32_t pixelsAt = 54; // where the pixels start: after the masks and palette
    std::uint32_t pixelBytes = 0;
};

// Appends value as size bytes, little-endian.
inline void PutLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(i < 4 ? value >> (8 * i) : 0);
}

inline std::string BitmapHeaders(const BitmapLayout& layout) {
    std::string bytes = "BM";
    const auto put = [&bytes](auto value, int size) {
        PutLittleEndian(bytes, static_cast<std::uint32_t>(value), size);
    };
    put(layout.pixelsAt + layout.pixelBytes, 4); // the file's size
    put(0, 4);
    put(layout.pixelsAt, 4);
    put(40, 4);
    put(layout.width, 4);
    put(layout.height, 4);
    put(1, 2); // planes
    put(layout.bits, 2);
    put(layout.compression, 4);
    put(layout.pixelBytes, 4);
    put(2835, 4); // 72 pixels an inch, across and down
    put(2835, 4);
    put(0, 4); // colours used: all the bits allow
    put(0, 4); // important colours
    return bytes;
}
