#pragma once

#include <cstdint>
#include <random>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// Hands the fuzz target `rounds` copies of a well-formed sample, each with one to four of its
// bytes changed at random, at the places place(round, random) picks (mostly where the format's
// structure is), and every tenth one cut short; how many ran.
template <typename Place>
int ReplayMutated(const std::string& sample, int rounds, std::mt19937& random, const Place& place) {
    int runs = 0;
    for (int round = 0; round < rounds; ++round, ++runs) {
        std::string bytes = sample;
        for (int change = 0, count = 1 + round % 4; change < count; ++change) {
            const std::size_t at = place(round, bytes.size());
            bytes[at] = static_cast<char>(random());
        }
        if (round % 10 == 9)
            bytes.resize(random() % bytes.size());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    return runs;
}
