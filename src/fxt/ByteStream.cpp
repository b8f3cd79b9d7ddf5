#include "fxt/ByteStream.h"

#include "errors/Exceptions.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

std::size_t MemoryStream::Read(char* buffer, std::size_t count) {
    if (position_ >= bytes_.size())
        return 0;
    const std::size_t n = std::min<std::uint64_t>(count, bytes_.size() - position_);
    std::memcpy(buffer, bytes_.data() + position_, n);
    position_ += n;
    return n;
}

void MemoryStream::Write(const char* buffer, std::size_t count) {
    if (bytes_.size() < position_ + count)
        bytes_.resize(position_ + count);
    std::memcpy(bytes_.data() + position_, buffer, count);
    position_ += count;
}

FileReadStream::FileReadStream(const std::string& path) : path_(path), file_(path) {}

// Bytes among the first ones are served from the copy kept of them; the rest come from the file.
std::size_t FileReadStream::Read(char* buffer, std::size_t count) {
    std::size_t n = 0;
    if (position_ < start_.size()) {
        n = std::min<std::uint64_t>(count, start_.size() - position_);
        std::memcpy(buffer, start_.data() + position_, n);
        position_ += n;
        if (n == count)
            return n;
    }
    const std::size_t got = file_.read(buffer + n, count - n);
    if (fileAt_ == start_.size() && start_.size() < kKeptStart)
        start_.append(buffer + n, std::min(got, kKeptStart - start_.size()));
    fileAt_ += got;
    position_ += got;
    return n + got;
}

void FileReadStream::Write(const char*, std::size_t) {
    throw EFCreateError(path_);
}

// A pipe cannot go back: a position among the first bytes read is served from their copy.
void FileReadStream::SetPosition(std::uint64_t position) {
    if (position == position_)
        return;
    if (position <= start_.size() && fileAt_ == start_.size()) {
        position_ = position;
        return;
    }
    if (!file_.seek(position))
        throw EFOpenError(path_ + ": it cannot be read out of order");
    position_ = fileAt_ = position;
    start_.clear();
}
