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

FileReadStream::FileReadStream(const std::string& path) : path_(path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        throw EFOpenError(path);
    file_.reset(std::fopen(path.c_str(), "rb"));
    if (!file_)
        throw EFOpenError(path);
}

std::size_t FileReadStream::Read(char* buffer, std::size_t count) {
    const std::size_t n = std::fread(buffer, 1, count, file_.get());
    if (n < count && std::ferror(file_.get()))
        throw EFOpenError(path_);
    position_ += n;
    return n;
}

void FileReadStream::Write(const char*, std::size_t) {
    throw EFCreateError(path_);
}

void FileReadStream::SetPosition(std::uint64_t position) {
    if (std::fseek(file_.get(), static_cast<long>(position), SEEK_SET) != 0)
        throw EFOpenError(path_);
    position_ = position;
}
