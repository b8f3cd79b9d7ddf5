/*
 * Checks a style file once as a whole, then answers lookups straight from its bytes. Read takes
 * the part sizes from the header, requires them to add up to the file's length, walks the parts in
 * their stored order and keeps counts, start offsets and records; a broken rule throws before a
 * style is returned. A palette is found in two steps: index turns a virtual number into a physical
 * one, and colour reads that. Both rely on the checks in Read and test no range themselves, so
 * callers must pass numbers within the style's counts.
 */
#include "city/StyleFile.h"

#include "bitmap/LittleEndian.h"
#include "errors/Exceptions.h"

#include <cstdio>
#include <functional>

namespace {
constexpr std::uint32_t kVersion = 336;
constexpr std::size_t kTileBytes = 4096;
constexpr std::size_t kPaletteBytes = 1024;
// A page interleaves 64 palettes: 256 rows, one for each colour index, with four bytes for each
// palette in a row.
constexpr std::size_t kPalettePage = 65536;
// Only the fixed part: a car's doors follow its record, as deltas follow a sprite's, so the full
// length is known once the count is read.
constexpr std::size_t kCarRecord = 174;
constexpr std::size_t kCarDoor = 8;
constexpr std::size_t kSpriteRecord = 12;
constexpr std::size_t kSpriteDelta = 6;
constexpr std::size_t kObjectRecord = 20;
constexpr int kCarRemaps = 12;

// The cast to 16 bits brings the sign back: the bytes FF FF read as 65535 and come out as -1.
std::int32_t Signed16(std::string_view bytes, std::size_t at) {
    return static_cast<std::int16_t>(ReadLittleEndian(bytes, at, 2));
}

// The header's sizes, by their place in it.
struct Sizes {
    // Read fills these by position, so their order must stay the header's. They are 64 bits wide
    // so that sums of the 32-bit fields cannot wrap. The tile, sprite, remap and font palette
    // sizes count virtual palettes and take no room of their own in the file.
    std::uint64_t side, lid, aux, animations, palettes, tilePalettes, spritePalettes, remapPalettes,
        fontPalettes, paletteIndex, objects, cars, sprites, spriteGraphics, spriteNumbers;
};

std::string Number(std::uint64_t value) {
    return std::to_string(value);
}

// Records of a part read one after another: each must lie within the part, and they must fill
// it exactly.
class RecordReader {
public:
    RecordReader(std::string_view part, const char* what) : part_(part), what_(what) {}
    bool more() const { return at_ < part_.size(); }
    // The next record of `size` bytes, whose start it returns; throws when it leaves the part.
    std::size_t take(std::size_t size, const std::function<ETessaryError(std::string)>& refuse) {
        // The position moves only after this test, so a refused record leaves it in place. The sum
        // must not wrap, which is why callers pass only small sizes that are not negative.
        if (at_ + size > part_.size())
            throw refuse(std::string("its ") + what_ + " do not fill their part exactly");
        const std::size_t start = at_;
        at_ += size;
        return start;
    }
    std::string_view part() const { return part_; }

private:
    std::string_view part_;
    const char* what_;
    std::size_t at_ = 0;
};
} // namespace

StyleFile StyleFile::Read(std::string bytes, std::string_view name) {
    // Builds the exception without throwing it, so that RecordReader can raise errors that name
    // the file in the same words as Read.
    const std::function<ETessaryError(std::string)> refuse = [name](const std::string& why) {
        return ETessaryError(std::string(name) + " is not a style file: " + why);
    };
    const std::string_view all = bytes;
    if (all.size() < kHeaderBytes)
        throw refuse("it is " + Number(all.size()) + " bytes long, shorter than a style's header");
    if (ReadLittleEndian(all, 0, 4) != kVersion)
        throw refuse("its version is " + Number(ReadLittleEndian(all, 0, 4)) + ", not 336");
    // Field k lies at byte 4 + 4k, behind the version: field 14 starts at byte 60 and ends the
    // 64-byte header.
    const auto field = [&all](int k) -> std::uint64_t {
        return ReadLittleEndian(all, 4 + 4 * k, 4);
    };
    const Sizes size{field(0),  field(1),  field(2),  field(3),  field(4),
                     field(5),  field(6),  field(7),  field(8),  field(9),
                     field(10), field(11), field(12), field(13), field(14)};
    for (const std::uint64_t tiles : {size.side, size.lid, size.aux}) {
        if (tiles % kTileBytes != 0)
            throw refuse("a tile size, " + Number(tiles) + ", is no whole number of tiles");
    }
    for (const std::uint64_t palettes : {size.palettes, size.tilePalettes, size.spritePalettes,
                                         size.remapPalettes, size.fontPalettes}) {
        if (palettes % kPaletteBytes != 0)
            throw refuse("a palette size, " + Number(palettes) +
                         ", is no whole number of palettes");
    }
    StyleFile style;
    style.sideTiles_ = static_cast<int>(size.side / kTileBytes);
    style.lidTiles_ = static_cast<int>(size.lid / kTileBytes);
    style.auxTiles_ = static_cast<int>(size.aux / kTileBytes);
    const std::uint64_t tiles =
        size.side / kTileBytes + size.lid / kTileBytes + size.aux / kTileBytes;
    // Tiles are stored four abreast, so the last band is always whole: 5 tiles take the room of (5
    // + 3) / 4 * 4 = 8.
    const std::uint64_t storedTiles = (tiles + 3) / 4 * 4;
    const std::uint64_t storedPalettes =
        (size.palettes + kPalettePage - 1) / kPalettePage * kPalettePage;
    const std::uint64_t total = kHeaderBytes + storedTiles * kTileBytes + size.animations +
                                storedPalettes + size.paletteIndex + size.objects + size.cars +
                                size.sprites + size.spriteGraphics + size.spriteNumbers;
    // This equality keeps the views and offsets taken below within the file, so it has to come
    // before them.
    if (total != all.size())
        throw refuse("its parts add up to " + Number(total) + " bytes, but it has " +
                     Number(all.size()));
    // tilePalette asks for 4 * tile + remap, which stays among the tile palettes only if there are
    // four for each tile.
    if (size.tilePalettes / kPaletteBytes != 4 * tiles)
        throw refuse("it has " + Number(size.tilePalettes / kPaletteBytes) + " tile palettes for " +
                     Number(tiles) + " tiles, not four a tile");
    style.physicalPalettes_ = static_cast<int>(size.palettes / kPaletteBytes);
    style.tilePalettes_ = static_cast<int>(size.tilePalettes / kPaletteBytes);
    style.spritePalettes_ = static_cast<int>(size.spritePalettes / kPaletteBytes);
    // Virtual palettes run on in the order tile, sprite, remap, font: behind 8 tile palettes,
    // sprite palette 2 is number 10.
    const std::uint64_t virtualPalettes =
        (size.tilePalettes + size.spritePalettes + size.remapPalettes + size.fontPalettes) /
        kPaletteBytes;
    if (size.paletteIndex != 2 * virtualPalettes)
        throw refuse("its palette index is " + Number(size.paletteIndex) + " bytes for " +
                     Number(virtualPalettes) + " palettes, not two a palette");

    // From here `at` steps over the parts in file order, so no step may be moved or left out. The
    // palettes advance it by their padded size: even a single one fills a page of 65536 bytes.
    std::size_t at = kHeaderBytes + storedTiles * kTileBytes;
    const std::string_view animations = all.substr(at, size.animations);
    at += size.animations;
    style.palettesStart_ = at;
    at += storedPalettes;
    style.indexStart_ = at;
    at += size.paletteIndex;
    const std::string_view objects = all.substr(at, size.objects);
    at += size.objects;
    const std::string_view cars = all.substr(at, size.cars);
    at += size.cars;
    const std::string_view sprites = all.substr(at, size.sprites);
    at += size.sprites;
    style.spriteGraphicsStart_ = at;
    at += size.spriteGraphics;
    const std::string_view numbers = all.substr(at, size.spriteNumbers);

    for (std::uint64_t k = 0; k < virtualPalettes; ++k) {
        // Checking each entry here lets the result of index go to colour without another test.
        const std::uint32_t physical = ReadLittleEndian(all, style.indexStart_ + 2 * k, 2);
        if (physical >= static_cast<std::uint32_t>(style.physicalPalettes_))
            throw refuse("its palette index names palette " + Number(physical) + " of " +
                         Number(style.physicalPalettes_));
    }

    // Animations: a count, then for each its tile, kind, speed, frame count and frames.
    RecordReader animation(animations, "animations");
    // An empty part means no animations; without this case, taking the count byte would refuse the
    // file.
    const int animationCount =
        animations.empty() ? 0 : static_cast<unsigned char>(animations[animation.take(1, refuse)]);
    for (int k = 0; k < animationCount; ++k) {
        const std::size_t start = animation.take(4, refuse);
        StyleAnimation made;
        made.tile = static_cast<unsigned char>(animations[start]);
        const int kind = static_cast<unsigned char>(animations[start + 1]);
        made.speed = static_cast<unsigned char>(animations[start + 2]);
        const int frames = static_cast<unsigned char>(animations[start + 3]);
        // Kind 1 is a lid and kind 0 a side, and the tile number counts within its kind, so each
        // has its own limit.
        if (kind > 1 || made.tile >= (kind == 1 ? style.lidTiles_ : style.sideTiles_))
            throw refuse("animation " + Number(k) + " names a tile outside its kind");
        made.lid = kind == 1;
        const std::size_t frameStart = animation.take(static_cast<std::size_t>(frames), refuse);
        for (int f = 0; f < frames; ++f) {
            const int frame = static_cast<unsigned char>(animations[frameStart + f]);
            if (frame >= style.auxTiles_)
                throw refuse("animation " + Number(k) +
                             " names a frame outside the auxiliary tiles");
            made.frames.push_back(frame);
        }
        style.animations_.push_back(std::move(made));
    }
    // The loop above follows the count and may leave bytes over. The readers below run until
    // more() is false and need no such test.
    if (animation.more())
        throw refuse("its animations do not fill their part exactly");

    RecordReader object(objects, "object records");
    while (object.more()) {
        const std::size_t start = object.take(kObjectRecord, refuse);
        // Byte 19 counts two-byte entries behind the fixed 20 bytes: with 3 of them the record is
        // 26 bytes long. They are stepped over, not kept.
        object.take(2 * static_cast<std::size_t>(static_cast<unsigned char>(objects[start + 19])),
                    refuse);
        ++style.objectRecords_;
    }

    RecordReader car(cars, "car records");
    while (car.more()) {
        const std::size_t start = car.take(kCarRecord, refuse);
        StyleCar made{Signed16(cars, start),
                      Signed16(cars, start + 2),
                      Signed16(cars, start + 4),
                      Signed16(cars, start + 6),
                      static_cast<std::uint8_t>(cars[start + 106]),
                      static_cast<std::uint8_t>(cars[start + 107]),
                      Signed16(cars, start + 172)};
        // As a size_t, -1 doors would become a huge size whose sum in take wraps, moving the
        // reader back 8 bytes instead of being refused.
        if (made.doors < 0)
            throw refuse("car record " + Number(style.cars_.size()) + " has a negative door count");
        car.take(kCarDoor * static_cast<std::size_t>(made.doors), refuse);
        style.cars_.push_back(made);
    }
    // carRemapPalette reckons twelve palettes for each record. A surplus is accepted, a shortage
    // would let it run into the font palettes.
    if (size.remapPalettes / kPaletteBytes < style.cars_.size() * kCarRemaps)
        throw refuse("it has " + Number(size.remapPalettes / kPaletteBytes) +
                     " remap palettes for " + Number(style.cars_.size()) +
                     " cars, fewer than twelve a car");

    RecordReader sprite(sprites, "sprite records");
    while (sprite.more()) {
        const std::size_t start = sprite.take(kSpriteRecord, refuse);
        StyleSprite made;
        made.width = static_cast<unsigned char>(sprites[start]);
        made.height = static_cast<unsigned char>(sprites[start + 1]);
        made.deltas = static_cast<unsigned char>(sprites[start + 2]);
        made.palette = static_cast<int>(ReadLittleEndian(sprites, start + 6, 2));
        made.x = static_cast<unsigned char>(sprites[start + 8]);
        made.y = static_cast<unsigned char>(sprites[start + 9]);
        made.page = static_cast<int>(ReadLittleEndian(sprites, start + 10, 2));
        const std::string which = "sprite " + Number(style.sprites_.size());
        // The end of the sprite's last row, counted in full rows of 256 bytes: page 1, y 10 and
        // height 20 give 65536 + 30 * 256 = 73216. With the limits below, spritePixel stays inside
        // the graphics.
        const std::uint64_t end = static_cast<std::uint64_t>(made.page) * kSpritePage +
                                  static_cast<std::uint64_t>(made.y + made.height) * 256;
        if (made.x + made.width > 256 || made.y + made.height > 256 || end > size.spriteGraphics)
            throw refuse(which + " leaves its page or the sprite graphics");
        // A larger number would still find an entry in the index, but one that belongs to the
        // remap or font palettes.
        if (made.palette >= style.spritePalettes_)
            throw refuse(which + " names palette " + Number(made.palette) + " of " +
                         Number(style.spritePalettes_) + " sprite palettes");
        // The deltas must be taken even though only their number is kept, or the next sprite would
        // be read from the middle of them.
        for (int d = 0; d < made.deltas; ++d) {
            const std::size_t delta = sprite.take(kSpriteDelta, refuse);
            const std::uint64_t deltaSize = ReadLittleEndian(sprites, delta, 2);
            const std::uint64_t offset = ReadLittleEndian(sprites, delta + 2, 4);
            if (offset + deltaSize > size.spriteGraphics)
                throw refuse(which + " has a delta outside the sprite graphics");
        }
        style.sprites_.push_back(made);
    }

    if (numbers.size() != 2 * kSpriteGroups)
        throw refuse("its sprite numbers are " + Number(numbers.size()) + " bytes, not 42");
    int first = 0;
    // Sprites lie group after group, so each start is the sum of the counts before it: counts 3, 5
    // and 2 give starts 0, 3 and 8.
    for (std::size_t g = 0; g < kSpriteGroups; ++g) {
        style.groupStarts_[g] = first;
        style.groupCounts_[g] = static_cast<int>(ReadLittleEndian(numbers, 2 * g, 2));
        first += style.groupCounts_[g];
    }
    // With the counts matching the records, a number below its group's count is a valid place in
    // sprites_, which spriteOf relies on.
    if (first != static_cast<int>(style.sprites_.size()))
        throw refuse("its sprite numbers count " + Number(static_cast<std::uint64_t>(first)) +
                     " sprites, but it has " + Number(style.sprites_.size()));
    // Moved last, because the views above look into these bytes. The style keeps offsets instead
    // of views, and they hold after the move.
    style.bytes_ = std::move(bytes);
    return style;
}

int StyleFile::index(int virtualPalette) const {
    return static_cast<int>(
        ReadLittleEndian(bytes_, indexStart_ + 2 * static_cast<std::size_t>(virtualPalette), 2));
}

Rgb StyleFile::colour(int palette, std::uint8_t c) const {
    // Palette 65, colour 2 lies on page 1 in row 2, second place: 65536 + 512 + 4 = 66052 bytes
    // from the start. The bytes there are blue, green, red.
    const std::size_t at = palettesStart_ + static_cast<std::size_t>(palette / 64) * kPalettePage +
                           static_cast<std::size_t>(c) * 256 +
                           static_cast<std::size_t>(palette % 64) * 4;
    return {static_cast<std::uint8_t>(bytes_[at + 2]), static_cast<std::uint8_t>(bytes_[at + 1]),
            static_cast<std::uint8_t>(bytes_[at])};
}

const StyleCar* StyleFile::carOfModel(int model) const {
    // The first record wins when several share a model. The pointer leads into cars_, so it must
    // not outlive the style.
    for (const StyleCar& car : cars_) {
        if (car.model == model)
            return &car;
    }
    return nullptr;
}

const StyleSprite* StyleFile::spriteOf(SpriteGroup group, int number) const {
    const auto g = static_cast<std::size_t>(group);
    // Without the upper limit, a number past the group's count would silently give a sprite of the
    // next group.
    if (number < 0 || number >= groupCounts_[g])
        return nullptr;
    return &sprites_[static_cast<std::size_t>(groupStarts_[g] + number)];
}

std::optional<SpriteGroup> StyleFile::GroupOfVehicleType(std::uint8_t type) {
    switch (type) {
    case 0:
        return SpriteGroup::Buses;
    case 3:
        return SpriteGroup::Bikes;
    case 4:
        return SpriteGroup::Cars;
    case 8:
        return SpriteGroup::Trains;
    case 13:
        return SpriteGroup::Boats;
    case 14:
        return SpriteGroup::Tanks;
    default:
        return std::nullopt;
    }
}

std::string StyleFileName(int styleNumber) {
    char name[16];
    // Pads to three digits, so 12 gives STYLE012.G24. The buffer holds numbers of up to six digits
    // whole.
    std::snprintf(name, sizeof name, "STYLE%03d.G24", styleNumber);
    return name;
}
