// Fuzz target for the bitmap reader: any bytes must be read into a picture of the size the file
// gives, or refused with the program's error, never read outside the input.
#include "bitmap/BitmapFile.h"
#include "errors/Exceptions.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const PixelBuffer picture =
            DecodeBitmap(std::string(reinterpret_cast<const char*>(data), size));
        if (picture.width() > kMaxBitmapSide || picture.height() > kMaxBitmapSide ||
            picture.bytes().size() != std::size_t(picture.width()) * picture.height() * 3)
            std::abort();
    } catch (const ETessaryError&) {
    }
    return 0;
}
