#pragma once

#include "bitmap/PixelBuffer.h"
#include "errors/Exceptions.h"

#include <cstdint>
#include <string>

// The largest bitmap the program loads, in pixels on a side.
inline constexpr int kMaxBitmapSide = 8192;

// A bitmap larger than kMaxBitmapSide on a side.
class EBitmapTooLarge : public ETessaryError {
public:
    EBitmapTooLarge(std::int64_t width, std::int64_t height);
};

// A Windows bitmap file (1, 4, 8, 16, 24 or 32 bits a pixel, uncompressed, run-length encoded or
// with bit fields) read into a 24-bit picture of its own size. Throws EFOpenError when the file
// cannot be read, EBitmapTooLarge for one too large, and ETessaryError when it is not a bitmap.
PixelBuffer LoadBitmapFile(const std::string& path);

// The same for a bitmap file's bytes.
PixelBuffer DecodeBitmap(const std::string& bytes);

// The picture as a 24-bit Windows bitmap's bytes; EFCreateError naming path when it cannot be
// made.
std::string EncodeBitmapFile(const PixelBuffer& picture, const std::string& path);

// Writes the picture as a 24-bit Windows bitmap, replacing a regular file there; a device or a
// pipe is written into, never replaced, and a folder is refused. Throws EFCreateError.
void SaveBitmapFile(const PixelBuffer& picture, const std::string& path);
