// Fuzz target for the style file reader: any bytes must be read or refused with the program's
// error, never read outside the input; a style read must answer for every tile, colour and
// sprite it says it has.
#include "city/StyleFile.h"
#include "errors/Exceptions.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const StyleFile style =
            StyleFile::Read(std::string(reinterpret_cast<const char*>(data), size), "fuzz.g24");
        const int tiles = style.sideTiles() + style.lidTiles() + style.auxTiles();
        unsigned sum = 0;
        for (int tile = 0; tile < tiles; ++tile) {
            const int palette = style.tilePalette(tile, tile % 4);
            sum += style.colour(palette, style.tilePixel(tile, tile % 64, 63 - tile % 64)).red;
        }
        for (const StyleSprite& sprite : style.sprites()) {
            if (sprite.width > 0 && sprite.height > 0)
                sum += style.spritePixel(sprite, sprite.width - 1, sprite.height - 1);
            sum += style.colour(style.spritePalette(sprite.palette), 0).green;
        }
        for (std::size_t car = 0; car < style.cars().size(); ++car)
            sum += style.colour(style.carRemapPalette(static_cast<int>(car), 11), 255).blue;
        if (sum == 0xFFFFFFFFU) // read, not optimised away
            std::abort();
    } catch (const ETessaryError&) {
    }
    return 0;
}
