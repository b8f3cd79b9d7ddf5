// Fuzz target for the city map reader: any bytes must be read or refused with the program's
// error, never read outside the input; a map read must answer for every block.
#include "city/CityMap.h"
#include "errors/Exceptions.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const CityMap map =
            CityMap::Read(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.cmp");
        for (int y = 0; y < kCitySize; ++y) {
            for (int x = 0; x < kCitySize; ++x) {
                if (map.column(x, y).level >= kCityLevels)
                    std::abort();
            }
        }
    } catch (const ETessaryError&) {
    }
    return 0;
}
