// Runs the fuzz target over generated inputs, so the target is built and exercised by every
// test run (the coverage-guided run uses libFuzzer: tests/fuzz/run-fuzz.sh fxt).
#include "fxt/FXTConv.h"

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main() {
    std::mt19937 random(1);
    int runs = 0;
    for (std::size_t size = 0; size < 600; size += 1 + size / 8) {
        for (int round = 0; round < 20; ++round, ++runs) {
            std::vector<std::uint8_t> input(size);
            for (auto& byte : input) // many escapes and entry ends among random bytes
                byte = round % 3 == 0 ? std::uint8_t(0xC4 + random() % 2) : std::uint8_t(random());
            LLVMFuzzerTestOneInput(input.data(), input.size());
        }
    }
    const std::string game = EncodeFXT("[1001]Caf\xE9\n[1002]\xFF\xC3 x\n");
    std::vector<std::uint8_t> seeded = {9};
    seeded.insert(seeded.end(), game.begin(), game.end());
    LLVMFuzzerTestOneInput(seeded.data(), seeded.size());
    std::printf("%d passed, 0 failed\n", runs + 1);
    return 0;
}
