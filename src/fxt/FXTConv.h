#pragma once

#include "fxt/ByteStream.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The format's constants, shared by the block codec and the whole-file reader (GameTextFile).
namespace fxt {
inline constexpr std::uint8_t kEscapeDecoded = 0xC3; // the escape byte minus the offset
inline constexpr std::uint8_t kEscapeShift = 0x40;   // added to the byte after an escape
inline constexpr std::uint8_t kOpenBracket = 91;
inline constexpr std::uint8_t kCloseBracket = 93;
inline constexpr std::size_t kHeaderSize = 8; // the stored bytes that carry the header addends

// What the header adds to the stored byte at a position (below kHeaderSize).
inline std::uint8_t HeaderAddend(std::uint8_t base, std::uint64_t position) {
    return static_cast<std::uint8_t>(base << position);
}
} // namespace fxt

// A conversion between a stream's bytes and plain text, one block at a time: the base passes
// the bytes through unchanged.
class TextConversion {
public:
    virtual ~TextConversion() = default;
    // Reads up to bufSize bytes from the stream into buffer, converts them in place and returns
    // how many converted bytes now start the buffer.
    virtual int ConvertReadStream(ByteStream& stream, char* buffer, int bufSize);
    // Converts the bufSize bytes of buffer, writes the result to the stream, returns bufSize.
    virtual int ConvertWriteStream(ByteStream& stream, char* buffer, int bufSize);
};

// The game's text file format (FXT). Entries "[name]text" end with a zero byte; every stored
// byte is the plain byte plus an offset O (1 in files this codec writes); a plain byte of
// 0xC0-0xFF is stored as the escape 0xC4 and the byte minus 0x40; the first eight stored bytes
// carry the addends (H << j) mod 256. Reading detects O and H from the file and turns each
// entry end into a line feed, so the text holds one entry a line.
class FxtConversion : public TextConversion {
public:
    int ConvertReadStream(ByteStream& stream, char* buffer, int bufSize) override;
    int ConvertWriteStream(ByteStream& stream, char* buffer, int bufSize) override;

    // Sets FOffset from the first bytes of a file (positions 8 and on take part).
    void DetectOffset(const std::uint8_t* data, int count);

    bool FEscapePending = false; // reading: the next block starts with an escaped byte
    bool FZeroWritten = false;   // writing: the last byte written encoded an entry end
    std::uint8_t FOffset = 0;
    std::uint8_t FHeaderBase = 0;

private:
    void startReading(ByteStream& stream, const std::uint8_t* block, std::size_t count);
    void putHeaderOnWrittenFile(ByteStream& stream, std::uint64_t blockStart,
                                const std::string& stored);

    bool readHeader_ = false;            // the file being read has eight bytes for the header
    std::vector<std::uint8_t> stored_;   // reading: a block as the file stores it
    std::array<std::uint8_t, 8> head_{}; // writing: the first stored bytes, before the header
    bool headerWritten_ = false;
};

inline constexpr std::size_t kFxtBlockSize = 0x8000;

// The decoded text of a whole game text file, read from position 0 to the end.
std::string DecodeFXTStream(ByteStream& source, std::size_t blockSize = kFxtBlockSize);

// The same text handed to write block by block.
void DecodeFXTStream(ByteStream& source, const std::function<void(std::string_view)>& write,
                     std::size_t blockSize = kFxtBlockSize);

// Why a decoded text is no game text file's text ("holds no entries", "entry 1 is not
// [name]text"); nothing when it starts with an entry "[name]text" and at most one line in ten is
// none, as in the game's own files.
std::optional<std::string> GameTextFault(std::string_view decoded);

// The game text file that encodes text (written block by block like a file).
std::string EncodeFXT(std::string_view text, std::size_t blockSize = kFxtBlockSize);
