#include "document/FileChunks.h"

#include "errors/Exceptions.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace {
constexpr std::size_t kChunkBytes = std::size_t{1} << 20;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
} // namespace

std::size_t CompleteLinesEnd(std::string_view bytes) {
    const std::size_t lf = bytes.rfind('\n');
    if (lf != std::string_view::npos)
        return lf + 1;
    const std::size_t cr = bytes.rfind('\r');
    return cr != std::string_view::npos && cr + 1 < bytes.size() ? cr + 1 : 0;
}

void ForEachLineChunk(const std::string& path, const std::function<void(std::string_view)>& take,
                      std::size_t maxBytes) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        throw EFOpenError(path);
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        throw EFOpenError(path);
    // Bytes read and not yet handed on (the start of an unfinished line) stay at the front; the
    // buffer grows only for a line longer than a piece, and is never cleared for nothing.
    std::size_t capacity = 2 * kChunkBytes;
    auto buffer = std::make_unique_for_overwrite<char[]>(capacity);
    std::size_t pending = 0;
    std::size_t total = 0;
    for (;;) {
        if (capacity - pending < kChunkBytes) {
            auto larger = std::make_unique_for_overwrite<char[]>(2 * capacity);
            std::memcpy(larger.get(), buffer.get(), pending);
            buffer = std::move(larger);
            capacity *= 2;
        }
        const std::size_t got = std::fread(buffer.get() + pending, 1, kChunkBytes, file.get());
        total += got;
        if (total > maxBytes)
            throw EFOpenError(path + ": larger than " + std::to_string(maxBytes) + " bytes");
        if (got == 0)
            break;
        const std::string_view bytes(buffer.get(), pending + got);
        const std::size_t end = CompleteLinesEnd(bytes);
        take(bytes.substr(0, end));
        pending = bytes.size() - end;
        std::memmove(buffer.get(), buffer.get() + end, pending);
    }
    if (std::ferror(file.get()))
        throw EFOpenError(path);
    if (pending > 0)
        take(std::string_view(buffer.get(), pending));
}
