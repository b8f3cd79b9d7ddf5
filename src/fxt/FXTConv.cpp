#include "fxt/FXTConv.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {
using namespace fxt;
constexpr std::uint8_t kEscape = 0xC4;
constexpr std::uint8_t kWriterHeaderBase = 0x63;

enum class Mark : std::uint8_t { Unseen, Candidate, Rejected };

// A stored byte as plain text: the offset off, an entry end to a line feed.
std::uint8_t DecodedByte(std::uint8_t stored, std::uint8_t offset) {
    const auto d = static_cast<std::uint8_t>(stored - offset);
    return d == 0 ? std::uint8_t('\n') : d;
}

// Stored bytes decoded into plain ones elsewhere, in one pass. Written plainly so that the
// compiler turns it into vector code.
void DecodeRun(const std::uint8_t* __restrict stored, std::size_t count,
               std::uint8_t* __restrict plain, std::uint8_t offset) {
    for (std::size_t j = 0; j < count; ++j)
        plain[j] = DecodedByte(stored[j], offset);
}
} // namespace

int TextConversion::ConvertReadStream(ByteStream& stream, char* buffer, int bufSize) {
    return static_cast<int>(stream.Read(buffer, static_cast<std::size_t>(bufSize)));
}

int TextConversion::ConvertWriteStream(ByteStream& stream, char* buffer, int bufSize) {
    stream.Write(buffer, static_cast<std::size_t>(bufSize));
    return bufSize;
}

void FxtConversion::DetectOffset(const std::uint8_t* data, int count) {
    std::array<Mark, 256> marks{};
    // An entry end (stored as O) is always followed by an opening bracket (stored as O + 91).
    for (int i = 8; i <= count - 2; ++i) {
        const std::uint8_t c = data[i];
        if (marks[c] == Mark::Rejected)
            continue;
        marks[c] = data[i + 1] == static_cast<std::uint8_t>(c + kOpenBracket) ? Mark::Candidate
                                                                              : Mark::Rejected;
    }
    const auto highestCandidate = [&marks]() -> int {
        for (int value = 255; value >= 0; --value) {
            if (marks[value] == Mark::Candidate)
                return value;
        }
        return -1;
    };
    const int first = highestCandidate();
    FOffset = first < 0 ? 1 : static_cast<std::uint8_t>(first);
    if (std::count(marks.begin(), marks.end(), Mark::Candidate) < 2)
        return;
    // With several candidates: a four-character name closes six bytes after an entry end.
    for (int k = 8; k <= count - 7; ++k) {
        const std::uint8_t c = data[k];
        if (marks[c] == Mark::Candidate &&
            data[k + 6] != static_cast<std::uint8_t>(c + kCloseBracket))
            marks[c] = Mark::Rejected;
    }
    if (const int survivor = highestCandidate(); survivor >= 0)
        FOffset = static_cast<std::uint8_t>(survivor);
}

// The offset is detected from the first 32768 bytes of the file whatever the block size, so
// the text does not depend on how the file is cut into blocks.
void FxtConversion::startReading(ByteStream& stream, const std::uint8_t* block, std::size_t count) {
    FEscapePending = false;
    std::vector<std::uint8_t> window(block, block + count);
    if (count < kFxtBlockSize) {
        window.resize(kFxtBlockSize);
        std::size_t more = 0, got = 0;
        while (count + more < kFxtBlockSize &&
               (got = stream.Read(reinterpret_cast<char*>(window.data() + count + more),
                                  kFxtBlockSize - count - more)) > 0)
            more += got;
        window.resize(count + more);
        stream.SetPosition(count);
    }
    DetectOffset(window.data(), static_cast<int>(window.size()));
    FHeaderBase = static_cast<std::uint8_t>(window[0] - (FOffset + kOpenBracket));
    readHeader_ = window.size() >= kHeaderSize;
}

int FxtConversion::ConvertReadStream(ByteStream& stream, char* buffer, int bufSize) {
    const std::uint64_t start = stream.Position();
    stored_.resize(static_cast<std::size_t>(bufSize));
    std::uint8_t* const bytes = stored_.data();
    const std::size_t n = stream.Read(reinterpret_cast<char*>(bytes), stored_.size());
    if (n == 0)
        return 0;
    if (start == 0)
        startReading(stream, bytes, n);
    if (readHeader_) {
        for (std::size_t j = 0; start + j < kHeaderSize && j < n; ++j)
            bytes[j] = static_cast<std::uint8_t>(bytes[j] - HeaderAddend(FHeaderBase, start + j));
    }
    // The walk. The byte after an escape is taken as it is (an escaped byte is never itself an
    // escape, so every plain byte 0x01-0xFF reads back as written); an escape that ends the
    // block carries into the first byte of the next one. The runs between escapes are decoded
    // into the caller's buffer, the escapes left out.
    auto* const plain = reinterpret_cast<std::uint8_t*>(buffer);
    const std::uint8_t offset = FOffset;
    const auto escape = static_cast<std::uint8_t>(kEscapeDecoded + offset);
    std::size_t i = 0, k = 0;
    if (FEscapePending) {
        plain[k++] = DecodedByte(static_cast<std::uint8_t>(bytes[0] + kEscapeShift), offset);
        i = 1;
    }
    FEscapePending = false;
    while (i < n) {
        const auto* found = static_cast<const std::uint8_t*>(std::memchr(bytes + i, escape, n - i));
        const std::size_t runEnd = found ? static_cast<std::size_t>(found - bytes) : n;
        DecodeRun(bytes + i, runEnd - i, plain + k, offset);
        k += runEnd - i;
        i = runEnd;
        if (i == n)
            break;
        if (i + 1 == n) { // the escaped byte is the first of the next block
            FEscapePending = true;
            break;
        }
        plain[k++] = DecodedByte(static_cast<std::uint8_t>(bytes[i + 1] + kEscapeShift), offset);
        i += 2;
    }
    return static_cast<int>(k);
}

int FxtConversion::ConvertWriteStream(ByteStream& stream, char* buffer, int bufSize) {
    const std::uint64_t start = stream.Position();
    if (start == 0) {
        FZeroWritten = false;
        headerWritten_ = false;
    }
    std::string stored;
    stored.reserve(2 * static_cast<std::size_t>(bufSize));
    for (int i = 0; i < bufSize; ++i) {
        auto c = static_cast<std::uint8_t>(buffer[i]);
        if (c == '\n' || c == '\r') {
            c = 0;
        } else if (c >= 0xC0) {
            stored += static_cast<char>(kEscape);
            c = static_cast<std::uint8_t>(c - kEscapeShift);
        }
        if (FZeroWritten && c == 0)
            continue; // a run of entry ends is stored once
        FZeroWritten = c == 0;
        stored += static_cast<char>(c + 1);
    }
    stream.Write(stored.data(), stored.size());
    putHeaderOnWrittenFile(stream, start, stored);
    return bufSize;
}

// Keeps the first eight stored bytes; once the file holds eight, they get the header addends,
// so a file shorter than eight bytes has none, as the reader expects.
void FxtConversion::putHeaderOnWrittenFile(ByteStream& stream, std::uint64_t blockStart,
                                           const std::string& stored) {
    for (std::size_t j = 0; blockStart + j < kHeaderSize && j < stored.size(); ++j)
        head_[blockStart + j] = static_cast<std::uint8_t>(stored[j]);
    const std::uint64_t end = blockStart + stored.size();
    if (headerWritten_ || end < kHeaderSize)
        return;
    std::array<char, kHeaderSize> header{};
    for (std::size_t j = 0; j < kHeaderSize; ++j)
        header[j] = static_cast<char>(head_[j] + HeaderAddend(kWriterHeaderBase, j));
    stream.SetPosition(0);
    stream.Write(header.data(), header.size());
    stream.SetPosition(end);
    headerWritten_ = true;
}

void DecodeFXTStream(ByteStream& source, const std::function<void(std::string_view)>& write,
                     std::size_t blockSize) {
    FxtConversion converter;
    std::vector<char> buffer(blockSize);
    source.SetPosition(0);
    for (;;) {
        const std::uint64_t before = source.Position();
        const int k =
            converter.ConvertReadStream(source, buffer.data(), static_cast<int>(blockSize));
        if (k > 0)
            write(std::string_view(buffer.data(), static_cast<std::size_t>(k)));
        if (source.Position() == before)
            return; // the source is exhausted
    }
}

std::string DecodeFXTStream(ByteStream& source, std::size_t blockSize) {
    std::string text;
    DecodeFXTStream(
        source, [&text](std::string_view block) { text += block; }, blockSize);
    return text;
}

std::string EncodeFXT(std::string_view text, std::size_t blockSize) {
    FxtConversion converter;
    MemoryStream stored;
    std::string block;
    for (std::size_t at = 0; at < text.size(); at += blockSize) {
        block.assign(text.substr(at, blockSize));
        converter.ConvertWriteStream(stored, block.data(), static_cast<int>(block.size()));
    }
    return stored.takeBytes();
}

// The game's own files are not all entries: three end with "[]", an end-of-file byte and "[]"
// without a line break, and one holds a line that is a lone "[". What is no game text at all
// (a mission script, a bitmap) is seldom an entry: it is told apart by its first line and by
// how few of its lines are entries.
std::optional<std::string> GameTextFault(std::string_view decoded) {
    constexpr std::size_t kMostOthersInTen = 1; // of each ten lines, at most one no entry
    std::size_t lines = 0, others = 0, firstOther = 0;
    for (std::size_t at = 0, entry = 1; at < decoded.size(); ++entry) {
        const std::size_t end = std::min(decoded.find('\n', at), decoded.size());
        const std::string_view line = decoded.substr(at, end - at);
        at = end + 1;
        if (line.empty())
            continue;
        ++lines;
        if (line.starts_with('[') && line.find(']') != std::string_view::npos)
            continue;
        if (others++ == 0)
            firstOther = entry;
    }
    if (lines == 0)
        return "no game text file: it holds no entries";
    if (firstOther == 1 || others * 10 > lines * kMostOthersInTen)
        return "no game text file: entry " + std::to_string(firstOther) +
               " is not [name]text (a text file cannot be decoded as game text)";
    return std::nullopt;
}
