// Fuzz target for the game text reader: any bytes, cut into blocks of a size the input picks,
// must decode without reading or writing outside the buffers, to at most as many bytes as went
// in, and to the same text as a decode in whole 32768-byte blocks.
#include "fxt/FXTConv.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::size_t blockSize = 9 + data[0] % 120;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    MemoryStream small(bytes);
    MemoryStream whole(bytes);
    const std::string text = DecodeFXTStream(small, blockSize);
    if (text.size() > bytes.size() || text != DecodeFXTStream(whole))
        std::abort();
    return 0;
}
