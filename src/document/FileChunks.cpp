#include "document/FileChunks.h"

#include "errors/Exceptions.h"

#include <cstdio>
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
    std::string pending; // bytes read and not yet handed on: the start of an unfinished line
    std::size_t total = 0;
    for (;;) {
        const std::size_t kept = pending.size();
        pending.resize(kept + kChunkBytes);
        const std::size_t got = std::fread(pending.data() + kept, 1, kChunkBytes, file.get());
        pending.resize(kept + got);
        total += got;
        if (total > maxBytes)
            throw EFOpenError(path + ": larger than " + std::to_string(maxBytes) + " bytes");
        if (got == 0)
            break;
        const std::size_t end = CompleteLinesEnd(pending);
        take(std::string_view(pending).substr(0, end));
        pending.erase(0, end);
    }
    if (std::ferror(file.get()))
        throw EFOpenError(path);
    if (!pending.empty())
        take(pending);
}
