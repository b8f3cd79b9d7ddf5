// Runs the city map fuzz target over generated inputs, so it is built and exercised by every
// test run: well-formed small cities with bytes of their header, base, columns and blocks
// changed at random, and cut short. With --write-sample FILE it writes the well-formed city.
#include "MutatedReplay.h"
#include "support/CityFile.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <string>

int main(int argc, char* argv[]) {
    std::mt19937 random(1);
    const std::string city = SampleCity().bytes();
    if (argc == 3 && std::string(argv[1]) == "--write-sample")
        return std::ofstream(argv[2], std::ios::binary).write(city.data(), city.size()) ? 0 : 1;
    const std::size_t columns = 28 + 256 * 256 * 4;
    const int runs = ReplayMutated(city, 300, random, [&](int round, std::size_t size) {
        // The header's sizes, the base, the columns.
        return round % 3 == 0   ? random() % 28
               : round % 3 == 1 ? random() % columns
                                : columns + random() % (size - columns);
    });
    std::printf("%d passed, 0 failed\n", runs);
    return 0;
}
