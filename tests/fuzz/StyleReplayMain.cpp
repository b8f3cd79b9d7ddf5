// Runs the style file fuzz target over generated inputs, so it is built and exercised by every
// test run: small well-formed styles with bytes of their header and records changed at random,
// and cut short. With --write-sample FILE it writes the well-formed style.
#include "MutatedReplay.h"
#include "support/StyleFileBuilder.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <string>

namespace {
// A style with every part: tiles (one padded), an animation, an object, a car, a sprite with
// a delta, and its sprite numbers.
std::string SampleStyle() {
    StyleFileBuilder style = StyleFileBuilder::Plain(1);
    style.aux.push_back(StyleFileBuilder::Filled(4));
    style.tileIndex.resize(4 * 3, 1);
    style.animations = std::string("\x01\x00\x01\x07\x01\x00", 6);
    style.objects = std::string(19, '\0') + std::string(1, '\x01') + "ab";
    style.spriteIndex = {2, 3};
    style.remapIndex.assign(12, 0);
    style.cars.push_back({30, 62, 20, 0, 4, 7, 1});
    style.spriteGraphics.assign(65536 + 8, '\x05');
    style.sprites.push_back({4, 4, 1, 250, 250, 0, {{8, 65536}}});
    style.groupCounts[5] = 1;
    return style.bytes();
}
} // namespace

int main(int argc, char* argv[]) {
    std::mt19937 random(1);
    const std::string style = SampleStyle();
    if (argc == 3 && std::string(argv[1]) == "--write-sample")
        return std::ofstream(argv[2], std::ios::binary).write(style.data(), style.size()) ? 0 : 1;
    // The header, four tiles (three and the padding), the animation and one page of palettes.
    const std::size_t recordsStart = 64 + 4 * 4096 + 6 + 65536;
    const int runs = ReplayMutated(style, 400, random, [&](int round, std::size_t size) {
        // The header's sizes, and the records after the palettes.
        return round % 2 == 0 ? random() % 64 : recordsStart + random() % (size - recordsStart);
    });
    std::printf("%d passed, 0 failed\n", runs);
    return 0;
}
