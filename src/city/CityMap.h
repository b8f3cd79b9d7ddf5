#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The game's city map files (NYC.CMP and the like): 256 x 256 columns of up to six blocks, each
// block air, water, road, pavement, field or building, and named zones. What a view from above
// sees of each block, and the zones over it.

enum class BlockType : std::uint8_t { Air, Water, Road, Pavement, Field, Building };

inline constexpr int kCitySize = 256; // blocks along each side
inline constexpr int kCityLevels = 6;

// "air", "water", "road", "pavement", "field", "building".
std::string_view BlockTypeName(BlockType type);

struct CityZone {
    int x = 0, y = 0, width = 0, height = 0;
    std::string name; // its bytes, as the file has them

    bool holds(int bx, int by) const {
        return bx >= x && bx < x + width && by >= y && by < y + height;
    }
};

// A block's lid as the style draws it: its lid tile (1 and up; 0 is no lid), turned clockwise
// by quarter turns, coloured by one of four remaps.
struct CityLid {
    std::uint8_t tile = 0;
    std::uint8_t turn = 0;  // 0 to 3 quarter turns clockwise, seen from above
    std::uint8_t remap = 0; // 0 to 3
};

// What stands on block (x, y).
struct CityColumn {
    BlockType top = BlockType::Air; // the first block of the column that is not air
    std::uint8_t level = 0;         // its level, counted from 0 at the top; for Air, none
    bool ground = false;            // some level of it is road, pavement or field
    std::uint8_t lidCount = 0;
    std::array<CityLid, kCityLevels> lids{}; // its blocks' lids from the top down, lidCount of them
    std::uint8_t lidLevel = 0;               // the level of the first lid, which a view sees
};

class CityMap {
public:
    // Reads a map file's bytes; throws ETessaryError "NAME is not a city map file: ..." for a
    // damaged or foreign file, having read nothing outside it.
    static CityMap Read(std::string_view bytes, std::string_view name);

    const CityColumn& column(int x, int y) const {
        return columns_[static_cast<std::size_t>(y) * kCitySize + static_cast<std::size_t>(x)];
    }
    // The style number of the map's header: its graphics are STYLE00n.G24.
    int styleNumber() const { return styleNumber_; }
    // The largest lid and side tile numbers its blocks name, which a style must have.
    int largestLid() const { return largestLid_; }
    int largestSide() const { return largestSide_; }
    // The zones with a width and a height, in file order.
    const std::vector<CityZone>& zones() const { return zones_; }
    std::vector<const CityZone*> zonesAt(int x, int y) const;

private:
    void noteTiles(std::string_view block);

    std::vector<CityColumn> columns_ = std::vector<CityColumn>(kCitySize * kCitySize);
    std::vector<CityZone> zones_;
    int styleNumber_ = 0;
    int largestLid_ = 0;
    int largestSide_ = 0;
};

// The map file a section's title line names: its third comma-separated field, trimmed
// ("Easy Liberty City NEW, 22, nyc.cmp, 0," names "nyc.cmp"); empty when it has none.
std::string CityFileOfTitle(std::string_view titleLine);
