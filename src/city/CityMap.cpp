/*
 * Reads a city map file into one summary for each column, as seen from above, plus its named
 * zones. The sizes in the header are checked against the file's length before the parts are cut
 * out. Each column is then followed from its offset in the base to its list of block numbers, and
 * from there to the blocks themselves. Damage found on the way throws, so a caller gets a whole
 * map or none.
 */
#include "city/CityMap.h"

#include "bitmap/LittleEndian.h"
#include "errors/Exceptions.h"
#include "text/ByteText.h"

#include <algorithm>

namespace {
constexpr std::size_t kHeaderSize = 28;
// One 4-byte offset for each of the 256 x 256 columns, 262144 bytes in all.
constexpr std::size_t kBaseSize = std::size_t{kCitySize} * kCitySize * 4;
constexpr std::size_t kBlockSize = 8;
constexpr std::size_t kLocationSize = 108;
constexpr std::size_t kZoneSize = 35;
constexpr std::size_t kZoneNameSize = 30;

std::string Place(int x, int y) {
    return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
}

// The type is in bits 4 to 6: 0x0050 gives 5, a building. The values 6 and 7 have no block type
// and become air, which keeps the result usable as an index into six entries.
BlockType TypeOf(std::uint32_t typeMap) {
    const std::uint32_t type = (typeMap >> 4) & 0x7;
    return type <= 5 ? static_cast<BlockType>(type) : BlockType::Air;
}

// The parts of a file, where each starts, once their sizes are known to add up.
struct Parts {
    std::string_view columns;
    std::string_view blocks;
    std::string_view zones;
};
} // namespace

std::string_view BlockTypeName(BlockType type) {
    // Indexed by the enum's value, so the order must follow BlockType.
    static constexpr std::array<std::string_view, 6> kNames = {"air",      "water", "road",
                                                               "pavement", "field", "building"};
    return kNames[static_cast<std::size_t>(type)];
}

CityMap CityMap::Read(std::string_view bytes, std::string_view name) {
    // Only builds the exception; the callers throw it.
    const auto refuse = [name](const std::string& why) {
        return ETessaryError(std::string(name) + " is not a city map file: " + why);
    };
    // Must come before the header fields are read, since they are taken from fixed places in the
    // first 28 bytes.
    if (bytes.size() < kHeaderSize + kBaseSize)
        throw refuse("it is " + std::to_string(bytes.size()) +
                     " bytes long, shorter than a map's header and base");
    // Held in 64 bits so that the sum of five 4-byte sizes cannot wrap round and match the file's
    // length by chance.
    const std::uint64_t routes = ReadLittleEndian(bytes, 8, 4),
                        objects = ReadLittleEndian(bytes, 12, 4),
                        columns = ReadLittleEndian(bytes, 16, 4),
                        blocks = ReadLittleEndian(bytes, 20, 4),
                        zones = ReadLittleEndian(bytes, 24, 4);
    const std::uint64_t total =
        kHeaderSize + kBaseSize + columns + blocks + objects + routes + kLocationSize + zones;
    // Once the sum is exact, no part can be longer than the file, so the cuts below stay inside
    // it.
    if (total != bytes.size())
        throw refuse("its parts add up to " + std::to_string(total) + " bytes, but it has " +
                     std::to_string(bytes.size()));
    if (blocks % kBlockSize != 0)
        throw refuse("its block data is " + std::to_string(blocks) +
                     " bytes, no whole number of 8-byte blocks");
    if (zones % kZoneSize != 0)
        throw refuse("its zones are " + std::to_string(zones) +
                     " bytes, no whole number of 35-byte zones");
    const std::size_t columnStart = kHeaderSize + kBaseSize;
    // The zones are the last part, so they are cut from the end; the objects, routes and locations
    // before them count towards the total but are not read.
    const Parts parts{bytes.substr(columnStart, columns),
                      bytes.substr(columnStart + columns, blocks),
                      bytes.substr(bytes.size() - zones)};
    const std::size_t blockCount = parts.blocks.size() / kBlockSize;

    CityMap map;
    map.styleNumber_ = static_cast<unsigned char>(bytes[4]);
    for (int y = 0; y < kCitySize; ++y) {
        for (int x = 0; x < kCitySize; ++x) {
            // Rows follow one another in the base: block (1,0) has its offset at byte 32, block
            // (0,1) at byte 1052. The offset counts from the start of the column data, not of the
            // file.
            const std::size_t at = ReadLittleEndian(
                bytes, kHeaderSize + 4 * (static_cast<std::size_t>(y) * kCitySize + x), 4);
            if (at + 2 > parts.columns.size())
                throw refuse("the column of block " + Place(x, y) + " lies outside the file");
            const std::uint32_t height = ReadLittleEndian(parts.columns, at, 2);
            // Checked before the subtraction below, which is unsigned and would wrap round for a
            // height over 6.
            if (height > kCityLevels)
                throw refuse("the column of block " + Place(x, y) +
                             " is taller than the map: " + std::to_string(height) +
                             " empty levels of " + std::to_string(kCityLevels));
            // The column stores only the blocks below its empty levels: a height of 2 leaves 4
            // block numbers, for levels 2 to 5, and the column takes 2 + 8 = 10 bytes.
            const std::size_t stored = kCityLevels - height;
            if (at + 2 + 2 * stored > parts.columns.size())
                throw refuse("the column of block " + Place(x, y) + " lies outside the file");
            CityColumn& column = map.columns_[static_cast<std::size_t>(y) * kCitySize + x];
            bool seen = false;
            for (std::size_t i = 0; i < stored; ++i) {
                const std::uint32_t number = ReadLittleEndian(parts.columns, at + 2 + 2 * i, 2);
                if (number >= blockCount)
                    throw refuse("block " + Place(x, y) + " names block " + std::to_string(number) +
                                 ", beyond the file's " + std::to_string(blockCount) + " blocks");
                const std::string_view block = parts.blocks.substr(number * kBlockSize, kBlockSize);
                const std::uint32_t typeMap = ReadLittleEndian(block, 0, 2);
                const BlockType type = TypeOf(typeMap);
                // Every block of a column is noted, those hidden from above included, so the
                // largest numbers cover all the tiles the columns use.
                map.noteTiles(block);
                // The turn is the top two bits of the type map and the remap bits 3 and 4 of byte
                // 2, so both stay within 0 to 3. At most 6 blocks are stored in a column, so the
                // lids cannot overrun their array.
                if (const auto lid = static_cast<std::uint8_t>(block[7]); lid != 0) {
                    if (column.lidCount == 0)
                        column.lidLevel = static_cast<std::uint8_t>(height + i);
                    column.lids[column.lidCount++] = {
                        lid, static_cast<std::uint8_t>(typeMap >> 14),
                        static_cast<std::uint8_t>((static_cast<unsigned char>(block[2]) >> 3) & 3)};
                }
                // The walk goes from the top down, so the first block that is not air is the top:
                // with a height of 2 and air at i = 0, a road at i = 1 gets level 3. A column of
                // air alone keeps its defaults.
                if (!seen && type != BlockType::Air) {
                    column.top = type;
                    column.level = static_cast<std::uint8_t>(height + i);
                    seen = true;
                }
                // Gathered over all levels, so a road under a building still counts as ground.
                column.ground = column.ground || type == BlockType::Road ||
                                type == BlockType::Pavement || type == BlockType::Field;
            }
        }
    }
    for (std::size_t at = 0; at < parts.zones.size(); at += kZoneSize) {
        const std::string_view entry = parts.zones.substr(at, kZoneSize);
        CityZone zone{static_cast<unsigned char>(entry[0]),
                      static_cast<unsigned char>(entry[1]),
                      static_cast<unsigned char>(entry[2]),
                      static_cast<unsigned char>(entry[3]),
                      {}};
        // A zone without width or height can hold no block, so it is dropped.
        if (zone.width == 0 || zone.height == 0)
            continue;
        const std::string_view name = entry.substr(5, kZoneNameSize);
        // A name that fills all 30 bytes has no zero byte; find then gives npos and the whole
        // field is kept.
        zone.name = std::string(name.substr(0, name.find('\0')));
        map.zones_.push_back(std::move(zone));
    }
    return map;
}

void CityMap::noteTiles(std::string_view block) {
    // Bytes 3 to 6 are the four sides and byte 7 the lid. The cast to unsigned char keeps numbers
    // from 128 up from turning negative.
    for (std::size_t side = 3; side < 7; ++side)
        largestSide_ =
            std::max(largestSide_, static_cast<int>(static_cast<unsigned char>(block[side])));
    largestLid_ = std::max(largestLid_, static_cast<int>(static_cast<unsigned char>(block[7])));
}

// The pointers lead into this map's own zones, so they are good only while the map lives.
// Overlapping zones are all given, in file order.
std::vector<const CityZone*> CityMap::zonesAt(int x, int y) const {
    std::vector<const CityZone*> found;
    for (const CityZone& zone : zones_) {
        if (zone.holds(x, y))
            found.push_back(&zone);
    }
    return found;
}

std::string CityFileOfTitle(std::string_view titleLine) {
    // Drops the first two fields; a title with fewer than two commas has no third field and gives
    // an empty name.
    for (int field = 0; field < 2; ++field) {
        const std::size_t comma = titleLine.find(',');
        if (comma == std::string_view::npos)
            return {};
        titleLine.remove_prefix(comma + 1);
    }
    // The third field may also be the last: with no further comma, find gives npos and the rest of
    // the line is taken.
    return std::string(TrimmedBlanks(titleLine.substr(0, titleLine.find(','))));
}
