#pragma once

#include "city/CityMap.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// A small city map file laid out as the game's are, for the tests: a few kinds of block, a few
// columns (every block not placed stands on the first), and zones.
struct CityFile {
    struct Column {
        std::uint16_t height = 0; // empty levels above the first stored block
        std::vector<std::uint16_t> blocks;
    };
    struct Zone {
        int x = 0, y = 0, width = 0, height = 0;
        std::string name;
    };

    // A block's lid tile (0: none), its quarter turns and its remap.
    struct Lid {
        std::uint8_t tile = 0, turn = 0, remap = 0;
    };

    std::vector<BlockType> blocks;
    std::vector<Lid> lids; // of the first blocks; the others have none
    std::vector<Column> columns;
    std::map<std::pair<int, int>, std::size_t> placed; // block (x, y) to a column
    std::vector<Zone> zones;

    std::string bytes() const {
        std::string columnData;
        std::vector<std::uint32_t> offsets;
        for (const Column& column : columns) {
            offsets.push_back(static_cast<std::uint32_t>(columnData.size()));
            Put(columnData, column.height, 2);
            for (const std::uint16_t block : column.blocks)
                Put(columnData, block, 2);
        }
        std::string blockData;
        for (std::size_t k = 0; k < blocks.size(); ++k) {
            const Lid lid = k < lids.size() ? lids[k] : Lid{};
            Put(blockData,
                static_cast<std::uint32_t>(blocks[k]) << 4 | std::uint32_t{lid.turn} << 14, 2);
            blockData.push_back(static_cast<char>(lid.remap << 3));
            blockData.append(4, '\0'); // no sides
            blockData.push_back(static_cast<char>(lid.tile));
        }
        std::string zoneData;
        for (const Zone& zone : zones) {
            for (const int value : {zone.x, zone.y, zone.width, zone.height, 0})
                zoneData.push_back(static_cast<char>(value));
            std::string name = zone.name;
            name.resize(30, '\0');
            zoneData += name;
        }
        const std::string objects(5, 'o'), routes(3, 'r'), locations(108, 'l');
        std::string file;
        Put(file, 331, 4);
        file.append(4, '\0'); // style, sample, reserved
        for (const std::size_t size :
             {routes.size(), objects.size(), columnData.size(), blockData.size(), zoneData.size()})
            Put(file, static_cast<std::uint32_t>(size), 4);
        for (int y = 0; y < kCitySize; ++y) {
            for (int x = 0; x < kCitySize; ++x) {
                const auto found = placed.find({x, y});
                Put(file, offsets[found == placed.end() ? 0 : found->second], 4);
            }
        }
        return file + columnData + blockData + objects + routes + locations + zoneData;
    }

    static void Put(std::string& out, std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
};

// A city of every kind of block along its top row: a field everywhere else, water at (1,0), a
// road at (2,0), a bridge (road above water) at (3,0), a building over a road at (4,0), a solid
// building at (5,0), a column all air at (6,0); the zone "Nixon Island" over the first three, and
// a zone without a width.
inline CityFile SampleCity() {
    using B = BlockType;
    CityFile city;
    city.blocks = {B::Air, B::Water, B::Road, B::Pavement, B::Field, B::Building};
    city.columns = {
        {5, {4}},                // field at level 5
        {5, {1}},                // water
        {4, {2, 1}},             // road at level 4
        {3, {2, 0, 1}},          // a bridge: road at level 3 over water
        {1, {5, 5, 5, 2, 1}},    // a building over a road
        {0, {5, 5, 5, 5, 5, 5}}, // a solid building
        {5, {0}},                // air
    };
    for (int x = 1; x <= 6; ++x)
        city.placed[{x, 0}] = static_cast<std::size_t>(x);
    city.zones = {{0, 0, 3, 2, "Nixon Island"}, {4, 4, 0, 3, "no width"}};
    return city;
}
