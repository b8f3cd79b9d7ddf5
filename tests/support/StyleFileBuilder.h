#pragma once

#include "bitmap/PixelBuffer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// A small style file laid out as the game's are, for the tests: tiles stored four side by side
// and padded to a multiple of four, physical palettes interleaved in 64 KiB pages, the palette
// index in its four runs, and records of animations, objects, cars and sprites.
struct StyleFileBuilder {
    using Tile = std::array<std::uint8_t, 64 * 64>; // colour indexes, row by row
    using Palette = std::array<Rgb, 256>;
    struct Car {
        int width = 30, height = 60, depth = 20, sprite = 0;
        std::uint8_t type = 4, model = 0;
        int doors = 0;
    };
    struct Sprite {
        int width = 0, height = 0, palette = 0, x = 0, y = 0, page = 0;
        std::vector<std::pair<int, int>> deltas; // size, offset
    };

    std::vector<Tile> sides, lids, aux;
    std::vector<Palette> palettes;
    // Physical palettes of tile t in remap r, at 4t + r; of sprite palettes; of car remaps
    // (twelve a car); of fonts.
    std::vector<std::uint16_t> tileIndex, spriteIndex, remapIndex, fontIndex;
    std::string animations = std::string(1, '\0'); // a count of none
    std::string objects;
    std::vector<Car> cars;
    std::vector<Sprite> sprites;
    std::string spriteGraphics; // whole pages, then the deltas
    std::array<std::uint16_t, 21> groupCounts{};

    // A style of `lidCount` lid tiles and one side tile, each tile one plain colour index k + 1,
    // palette k the colour (10k, 20, 30); every tile's four remaps on palette 4t + r's
    // physical palette, which is t's own with remap r making it darker by r x 10.
    static StyleFileBuilder Plain(int lidCount) {
        StyleFileBuilder style;
        style.sides.push_back(Filled(1));
        for (int k = 0; k < lidCount; ++k)
            style.lids.push_back(Filled(static_cast<std::uint8_t>(k + 1)));
        const int tiles = static_cast<int>(style.sides.size() + style.lids.size());
        for (int r = 0; r < 4; ++r) {
            Palette palette{};
            for (int c = 0; c < 256; ++c)
                palette[static_cast<std::size_t>(c)] = {static_cast<std::uint8_t>(c * 10 % 256),
                                                        static_cast<std::uint8_t>(200 - r * 10),
                                                        static_cast<std::uint8_t>(30 + r)};
            style.palettes.push_back(palette);
        }
        for (int t = 0; t < tiles; ++t) {
            for (std::uint16_t r = 0; r < 4; ++r)
                style.tileIndex.push_back(r);
        }
        return style;
    }

    // Plain(2) with a car of model 5: a sprite 4 wide and 8 long facing north (at 64 pixels a
    // block, 4 x 8 of a picture's pixels), its nose (the first two rows) colour 1 and the rest
    // colour 2, on sprite palette 0, physical palette 1.
    static StyleFileBuilder OneCar() {
        StyleFileBuilder style = Plain(2);
        style.spriteIndex = {1};
        style.remapIndex.assign(12, 0);
        style.cars.push_back({4, 8, 4, 0, 4, 5, 0});
        style.spriteGraphics.assign(65536, '\0');
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 4; ++x)
                style.spriteGraphics[static_cast<std::size_t>(y * 256 + x)] = y < 2 ? 1 : 2;
        }
        style.sprites.push_back({4, 8, 0, 0, 0, 0, {}});
        style.groupCounts[5] = 1; // the cars' group
        return style;
    }

    static Tile Filled(std::uint8_t index) {
        Tile tile;
        tile.fill(index);
        return tile;
    }

    std::string bytes() const {
        std::vector<const Tile*> all;
        for (const auto* kind : {&sides, &lids, &aux}) {
            for (const Tile& tile : *kind)
                all.push_back(&tile);
        }
        const std::size_t storedTiles = (all.size() + 3) / 4 * 4;
        std::string tiles(storedTiles * 4096, '\0');
        for (std::size_t t = 0; t < all.size(); ++t) {
            for (int y = 0; y < 64; ++y) {
                for (int x = 0; x < 64; ++x)
                    tiles[(t / 4) * 16384 + static_cast<std::size_t>(y) * 256 + (t % 4) * 64 +
                          static_cast<std::size_t>(x)] =
                        static_cast<char>((*all[t])[static_cast<std::size_t>(y * 64 + x)]);
            }
        }
        const std::size_t pages = (palettes.size() + 63) / 64;
        std::string palettePages(pages * 65536, '\0');
        for (std::size_t p = 0; p < palettes.size(); ++p) {
            for (std::size_t c = 0; c < 256; ++c) {
                const std::size_t at = (p / 64) * 65536 + c * 256 + (p % 64) * 4;
                palettePages[at] = static_cast<char>(palettes[p][c].blue);
                palettePages[at + 1] = static_cast<char>(palettes[p][c].green);
                palettePages[at + 2] = static_cast<char>(palettes[p][c].red);
            }
        }
        std::string index;
        for (const auto* run : {&tileIndex, &spriteIndex, &remapIndex, &fontIndex}) {
            for (const std::uint16_t physical : *run)
                Put(index, physical, 2);
        }
        std::string carData;
        for (const Car& car : cars) {
            std::string record(174, '\0');
            int at = 0;
            for (const int value : {car.width, car.height, car.depth, car.sprite}) {
                record[static_cast<std::size_t>(at)] = static_cast<char>(value & 0xFF);
                record[static_cast<std::size_t>(at + 1)] = static_cast<char>((value >> 8) & 0xFF);
                at += 2;
            }
            record[106] = static_cast<char>(car.type);
            record[107] = static_cast<char>(car.model);
            record[172] = static_cast<char>(car.doors & 0xFF);
            record[173] = static_cast<char>((car.doors >> 8) & 0xFF);
            carData +=
                record + std::string(8 * static_cast<std::size_t>(std::max(car.doors, 0)), 'd');
        }
        std::string spriteData;
        for (const Sprite& sprite : sprites) {
            for (const int value :
                 {sprite.width, sprite.height, static_cast<int>(sprite.deltas.size()), 0})
                spriteData.push_back(static_cast<char>(value));
            Put(spriteData, static_cast<std::uint32_t>(sprite.width * sprite.height), 2);
            Put(spriteData, static_cast<std::uint32_t>(sprite.palette), 2);
            spriteData.push_back(static_cast<char>(sprite.x));
            spriteData.push_back(static_cast<char>(sprite.y));
            Put(spriteData, static_cast<std::uint32_t>(sprite.page), 2);
            for (const auto& [size, offset] : sprite.deltas) {
                Put(spriteData, static_cast<std::uint32_t>(size), 2);
                Put(spriteData, static_cast<std::uint32_t>(offset), 4);
            }
        }
        std::string numbers;
        for (const std::uint16_t count : groupCounts)
            Put(numbers, count, 2);

        std::string file;
        const std::size_t runs[] = {tileIndex.size(), spriteIndex.size(), remapIndex.size(),
                                    fontIndex.size()};
        Put(file, 336, 4);
        for (const std::size_t size :
             {sides.size() * 4096, lids.size() * 4096, aux.size() * 4096, animations.size(),
              palettes.size() * 1024, runs[0] * 1024, runs[1] * 1024, runs[2] * 1024,
              runs[3] * 1024, index.size(), objects.size(), carData.size(), spriteData.size(),
              spriteGraphics.size(), numbers.size()})
            Put(file, static_cast<std::uint32_t>(size), 4);
        return file + tiles + animations + palettePages + index + objects + carData + spriteData +
               spriteGraphics + numbers;
    }

    static void Put(std::string& out, std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
};
