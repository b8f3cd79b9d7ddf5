// Runs the city map fuzz target over generated inputs, so it is built and exercised by every
// test run: well-formed small cities with bytes of their header, base, columns and blocks
// changed at random, and cut short. With --write-sample FILE it writes the well-formed city.
#include "support/CityFile.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char* argv[]) {
    std::mt19937 random(1);
    const std::string city = SampleCity().bytes();
    if (argc == 3 && std::string(argv[1]) == "--write-sample")
        return std::ofstream(argv[2], std::ios::binary).write(city.data(), city.size()) ? 0 : 1;
    const std::size_t columns = 28 + 256 * 256 * 4;
    int runs = 0;
    for (int round = 0; round < 300; ++round, ++runs) {
        std::string bytes = city;
        for (int change = 0, count = 1 + round % 4; change < count; ++change) {
            // Mostly where the structure is: the header's sizes, the base, the columns.
            const std::size_t place = round % 3 == 0 ? random() % 28
                                      : round % 3 == 1
                                          ? random() % columns
                                          : columns + random() % (bytes.size() - columns);
            bytes[place] = static_cast<char>(random());
        }
        if (round % 10 == 9)
            bytes.resize(random() % bytes.size());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("%d passed, 0 failed\n", runs);
    return 0;
}
