#include "document/FileChunks.h"

#include "errors/Exceptions.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace {
// Small enough that the buffer's first touch costs little (a page fault is dear on some machines),
// large enough that a read returns many lines.
constexpr std::size_t kChunkBytes = std::size_t{1} << 18;

InputFile OpenAt(const std::string& path, std::uint64_t position,
                 std::size_t maxBytes = kMaxInputBytes) {
    InputFile file(path, maxBytes);
    if (position > 0 && !file.seek(position))
        throw ETessaryError(path + ": cannot read from byte " + std::to_string(position));
    return file;
}

// The line breaks that end within bytes[0, size - 1): the last byte is left to the caller, as a
// CR there counts by the byte after it.
std::uint64_t BreaksBeforeLastByte(const char* bytes, std::size_t size) {
    std::uint64_t breaks = 0;
    for (std::size_t i = 0; i + 1 < size; ++i)
        breaks += (bytes[i] == '\n') | ((bytes[i] == '\r') & (bytes[i + 1] != '\n'));
    return breaks;
}
} // namespace

std::size_t CompleteLinesEnd(std::string_view bytes) {
    const std::size_t lf = bytes.rfind('\n');
    if (lf != std::string_view::npos)
        return lf + 1;
    const std::size_t cr = bytes.rfind('\r');
    return cr != std::string_view::npos && cr + 1 < bytes.size() ? cr + 1 : 0;
}

LineChunkReader::LineChunkReader(const std::string& path, std::size_t maxBytes, ByteRange range)
    : file_(OpenAt(path, range.begin, maxBytes)), left_(range.end - range.begin),
      capacity_(2 * kChunkBytes), buffer_(std::make_unique_for_overwrite<char[]>(capacity_)) {}

// The buffer grows only for a line longer than a piece.
void LineChunkReader::growForAnotherRead() {
    if (capacity_ - pending_ >= kChunkBytes)
        return;
    auto larger = std::make_unique_for_overwrite<char[]>(2 * capacity_);
    std::memcpy(larger.get(), buffer_.get(), pending_);
    buffer_ = std::move(larger);
    capacity_ *= 2;
}

bool LineChunkReader::next(std::string_view& piece) {
    if (handedOut_ > 0)
        std::memmove(buffer_.get(), buffer_.get() + handedOut_, pending_);
    handedOut_ = 0;
    while (!ended_) {
        growForAnotherRead();
        const std::size_t got =
            file_.read(buffer_.get() + pending_,
                       static_cast<std::size_t>(std::min<std::uint64_t>(kChunkBytes, left_)));
        if (got == 0) {
            ended_ = true;
            break;
        }
        left_ -= got;
        // The pending bytes hold no line break but perhaps a CR at their very end: only the new
        // bytes and that CR are searched, so a line of any length is walked once.
        const std::size_t searchFrom = pending_ > 0 ? pending_ - 1 : 0;
        const std::string_view bytes(buffer_.get(), pending_ + got);
        const std::size_t newEnd = CompleteLinesEnd(bytes.substr(searchFrom));
        pending_ = bytes.size();
        if (newEnd == 0)
            continue;
        handedOut_ = searchFrom + newEnd;
        pending_ -= handedOut_;
        piece = bytes.substr(0, handedOut_);
        return true;
    }
    if (pending_ == 0)
        return false;
    piece = std::string_view(buffer_.get(), pending_);
    handedOut_ = pending_;
    pending_ = 0;
    return true;
}

void ForEachLineChunk(const std::string& path, const std::function<void(std::string_view)>& take,
                      std::size_t maxBytes, ByteRange range) {
    LineChunkReader chunks(path, maxBytes, range);
    for (std::string_view piece; chunks.next(piece);)
        take(piece);
}

bool FileLineReader::next(std::string_view& line) {
    while (!lines_.next(line)) {
        std::string_view piece;
        if (!chunks_.next(piece))
            return false;
        lines_ = FileLineCursor(piece);
    }
    return true;
}

std::uint64_t CountLineBreaks(const std::string& path, ByteRange range) {
    InputFile file = OpenAt(path, range.begin);
    auto buffer = std::make_unique_for_overwrite<char[]>(kChunkBytes + 1);
    // Each read starts with the last byte of the one before, whose break is counted with it.
    std::size_t kept = 0;
    std::uint64_t breaks = 0;
    for (std::uint64_t left = range.end - range.begin; left > 0;) {
        const std::size_t got =
            file.read(buffer.get() + kept,
                      static_cast<std::size_t>(std::min<std::uint64_t>(kChunkBytes, left)));
        if (got == 0)
            break;
        left -= got;
        breaks += BreaksBeforeLastByte(buffer.get(), kept + got);
        buffer[0] = buffer[kept + got - 1];
        kept = 1;
    }
    if (kept == 0)
        return breaks;
    char after = '\0';
    const bool lfFollows = file.read(&after, 1) == 1 && after == '\n';
    return breaks + (buffer[0] == '\n' || (buffer[0] == '\r' && !lfFollows));
}

std::uint64_t OffsetAfterLineBreaks(const std::string& path, std::uint64_t from,
                                    std::uint64_t breaks) {
    InputFile file = OpenAt(path, from);
    auto buffer = std::make_unique_for_overwrite<char[]>(kChunkBytes);
    std::uint64_t position = from; // of buffer[0]
    bool afterCr = false;
    for (std::size_t got; breaks > 0 && (got = file.read(buffer.get(), kChunkBytes)) > 0;
         position += got) {
        for (std::size_t i = 0; i < got; ++i) {
            const char byte = buffer[i];
            if (afterCr && byte != '\n' && --breaks == 0)
                return position + i; // a lone CR ended the line
            afterCr = byte == '\r';
            if (byte == '\n' && --breaks == 0)
                return position + i + 1;
        }
    }
    return position;
}
