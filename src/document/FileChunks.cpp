#include "document/FileChunks.h"

#include "document/InputFile.h"
#include "errors/Exceptions.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace {
// Small enough that the buffer's first touch costs little (a page fault is dear on some machines),
// large enough that a read returns many lines.
constexpr std::size_t kChunkBytes = std::size_t{1} << 18;
} // namespace

std::size_t CompleteLinesEnd(std::string_view bytes) {
    const std::size_t lf = bytes.rfind('\n');
    if (lf != std::string_view::npos)
        return lf + 1;
    const std::size_t cr = bytes.rfind('\r');
    return cr != std::string_view::npos && cr + 1 < bytes.size() ? cr + 1 : 0;
}

void ForEachLineChunk(const std::string& path, const std::function<void(std::string_view)>& take,
                      std::size_t maxBytes, ByteRange range) {
    InputFile file(path, maxBytes);
    if (range.begin > 0 && !file.seek(range.begin))
        throw ETessaryError(path + ": cannot read from byte " + std::to_string(range.begin));
    std::uint64_t left = range.end - range.begin;
    // Bytes read and not yet handed on (the start of an unfinished line) stay at the front; the
    // buffer grows only for a line longer than a piece, and is never cleared for nothing.
    std::size_t capacity = 2 * kChunkBytes;
    auto buffer = std::make_unique_for_overwrite<char[]>(capacity);
    std::size_t pending = 0;
    for (;;) {
        if (capacity - pending < kChunkBytes) {
            auto larger = std::make_unique_for_overwrite<char[]>(2 * capacity);
            std::memcpy(larger.get(), buffer.get(), pending);
            buffer = std::move(larger);
            capacity *= 2;
        }
        const std::size_t got =
            file.read(buffer.get() + pending,
                      static_cast<std::size_t>(std::min<std::uint64_t>(kChunkBytes, left)));
        if (got == 0)
            break;
        left -= got;
        // The pending bytes hold no line break but perhaps a CR at their very end: only the new
        // bytes and that CR are searched, so a line of any length is walked once.
        const std::size_t searchFrom = pending > 0 ? pending - 1 : 0;
        const std::string_view bytes(buffer.get(), pending + got);
        const std::size_t newEnd = CompleteLinesEnd(bytes.substr(searchFrom));
        const std::size_t end = newEnd > 0 ? searchFrom + newEnd : 0;
        take(bytes.substr(0, end));
        pending = bytes.size() - end;
        if (end > 0)
            std::memmove(buffer.get(), buffer.get() + end, pending);
    }
    if (pending > 0)
        take(std::string_view(buffer.get(), pending));
}
