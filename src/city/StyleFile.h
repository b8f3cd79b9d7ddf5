#pragma once

#include "bitmap/PixelBuffer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The game's 24-bit style files (STYLE00n.G24): the 64 x 64 tiles the city is drawn with, their
// palettes through the palette index, the animations, the cars and the sprites. A file is read
// whole and checked part by part; what a view needs is then looked up in its bytes.

inline constexpr int kTileSize = 64; // pixels along each side of a tile

// The sprite groups, in the order the file counts them.
enum class SpriteGroup : std::uint8_t {
    Arrows,
    Digits,
    Boats,
    Boxes,
    Buses,
    Cars,
    Objects,
    People,
    Speedometers,
    Tanks,
    TrafficLights,
    Trains,
    TrainDoors,
    Bikes,
    Trams,
    WreckedBuses,
    WreckedCars,
    Explosions,
    TumblingCars,
    TumblingTrucks,
    Ferries,
};
inline constexpr std::size_t kSpriteGroups = 21;

struct StyleAnimation {
    int tile = 0; // within its kind
    bool lid = false;
    int speed = 0;
    std::vector<int> frames; // auxiliary tiles
};

struct StyleCar {
    int width = 0, height = 0, depth = 0;
    int sprite = 0;         // within the sprite group of its vehicle type
    std::uint8_t type = 0;  // 0 bus, 3 motorbike, 4 car, 8 train, 13 boat, 14 tank, ...
    std::uint8_t model = 0; // the car number a mission script uses
    int doors = 0;
};

struct StyleSprite {
    int width = 0, height = 0;
    int palette = 0; // among the sprite palettes
    int x = 0, y = 0, page = 0;
    int deltas = 0;
};

class StyleFile {
public:
    // Reads a style file's bytes; throws ETessaryError "NAME is not a style file: ..." for a
    // damaged or foreign file, having read nothing outside it.
    static StyleFile Read(std::string bytes, std::string_view name);

    int sideTiles() const { return sideTiles_; }
    int lidTiles() const { return lidTiles_; }
    int auxTiles() const { return auxTiles_; }
    int physicalPalettes() const { return physicalPalettes_; }

    // The colour index of a pixel of tile t (all kinds in one run: sides, lids, auxiliary).
    std::uint8_t tilePixel(int tile, int x, int y) const {
        return static_cast<std::uint8_t>(
            bytes_[kTilesStart + static_cast<std::size_t>(tile / 4) * kTileBand +
                   static_cast<std::size_t>(y) * kTileRow +
                   static_cast<std::size_t>(tile % 4) * kTileSize + static_cast<std::size_t>(x)]);
    }
    // Colour c of a physical palette.
    Rgb colour(int palette, std::uint8_t c) const;
    // The physical palettes of tile t in remap r (0 to 3), of a sprite's palette number, and of
    // car record i in remap r (0 to 11).
    int tilePalette(int tile, int remap) const { return index(4 * tile + remap); }
    int spritePalette(int palette) const { return index(tilePalettes_ + palette); }
    int carRemapPalette(int record, int remap) const {
        return index(tilePalettes_ + spritePalettes_ + 12 * record + remap);
    }

    const std::vector<StyleAnimation>& animations() const { return animations_; }
    int objectRecords() const { return objectRecords_; }
    const std::vector<StyleCar>& cars() const { return cars_; }
    // The car record of a model; nullptr when the style has none.
    const StyleCar* carOfModel(int model) const;
    const std::vector<StyleSprite>& sprites() const { return sprites_; }
    // The sprite of a group's n-th member; nullptr past its count.
    const StyleSprite* spriteOf(SpriteGroup group, int number) const;
    int groupCount(SpriteGroup group) const {
        return groupCounts_[static_cast<std::size_t>(group)];
    }
    // The group a vehicle type draws from; none for a type of no known group.
    static std::optional<SpriteGroup> GroupOfVehicleType(std::uint8_t type);
    // The colour index of a pixel of a sprite.
    std::uint8_t spritePixel(const StyleSprite& sprite, int x, int y) const {
        return static_cast<std::uint8_t>(
            bytes_[spriteGraphicsStart_ + static_cast<std::size_t>(sprite.page) * kSpritePage +
                   static_cast<std::size_t>(sprite.y + y) * 256 +
                   static_cast<std::size_t>(sprite.x + x)]);
    }

private:
    static constexpr std::size_t kHeaderBytes = 64;
    static constexpr std::size_t kTilesStart = kHeaderBytes;
    static constexpr std::size_t kTileRow = 256;
    static constexpr std::size_t kTileBand = kTileRow * kTileSize;
    static constexpr std::size_t kSpritePage = 65536;

    int index(int virtualPalette) const;

    std::string bytes_;
    int sideTiles_ = 0, lidTiles_ = 0, auxTiles_ = 0;
    int physicalPalettes_ = 0;
    int tilePalettes_ = 0, spritePalettes_ = 0;
    std::size_t palettesStart_ = 0, indexStart_ = 0, spriteGraphicsStart_ = 0;
    std::vector<StyleAnimation> animations_;
    int objectRecords_ = 0;
    std::vector<StyleCar> cars_;
    std::vector<StyleSprite> sprites_;
    std::array<int, kSpriteGroups> groupCounts_{};
    std::array<int, kSpriteGroups> groupStarts_{};
};

// "STYLE001.G24" for style number 1, the name a map's style number gives its style file.
std::string StyleFileName(int styleNumber);
