// Runs the bitmap fuzz target over generated inputs, so it is built and exercised by every test
// run: small bitmaps of each kind the reader takes (1 to 32 bits a pixel, run-length encoded)
// with bytes of their headers and pixels changed at random, and cut short.
#include "support/BitmapHeaders.h"

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {
// A 9 x 6 bitmap of the given bits a pixel and compression (0, 1: RLE8 or 2: RLE4), its palette
// and pixels random.
std::string SampleBitmap(int bits, int compression, std::mt19937& random) {
    const int palette = bits <= 8 ? 1 << bits : 0;
    const int pixelBytes = 6 * ((9 * bits + 31) / 32 * 4);
    std::string bytes =
        BitmapHeaders({9, 6, bits, compression, static_cast<std::uint32_t>(54 + 4 * palette),
                       static_cast<std::uint32_t>(pixelBytes)});
    for (int i = 0; i < 4 * palette + pixelBytes; ++i)
        bytes += static_cast<char>(compression != 0 && i % 5 == 0 ? random() % 3 : random());
    return bytes;
}
} // namespace

int main() {
    std::mt19937 random(1);
    const std::pair<int, int> kinds[] = {{1, 0},  {4, 0},  {8, 0}, {16, 0},
                                         {24, 0}, {32, 0}, {8, 1}, {4, 2}};
    int runs = 0;
    for (int round = 0; round < 800; ++round, ++runs) {
        const auto [bits, compression] = kinds[round % std::size(kinds)];
        std::string bytes = SampleBitmap(bits, compression, random);
        for (int change = 0, count = round % 4; change < count; ++change)
            bytes[random() % (round % 3 == 0 ? 54 : bytes.size())] = static_cast<char>(random());
        if (round % 10 == 9)
            bytes.resize(random() % bytes.size());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("%d passed, 0 failed\n", runs);
    return 0;
}
