#include "document/InputFile.h"

#include "errors/Exceptions.h"

#include <cerrno>
#include <sys/stat.h>

namespace {
EFOpenError TooLarge(const std::string& path, std::size_t maxBytes) {
    return EFOpenError(path + ": larger than " + std::to_string(maxBytes) + " bytes");
}
} // namespace

InputFile::InputFile(const std::string& path, std::size_t maxBytes)
    : path_(path), maxBytes_(maxBytes) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode))
            throw EFOpenError(path + ": it is a folder");
        if (S_ISREG(status.st_mode)) {
            size_ = static_cast<std::uint64_t>(status.st_size);
            if (*size_ > maxBytes)
                throw TooLarge(path, maxBytes);
        }
    }
    file_.reset(std::fopen(path.c_str(), "rb"));
    if (!file_)
        throw EFOpenError(WithReason(path, errno));
}

std::size_t InputFile::read(char* buffer, std::size_t count) {
    const std::size_t got = std::fread(buffer, 1, count, file_.get());
    if (got < count && std::ferror(file_.get()))
        throw EFOpenError(WithReason(path_, errno));
    read_ += got;
    if (read_ > maxBytes_)
        throw TooLarge(path_, maxBytes_);
    return got;
}

bool InputFile::seek(std::uint64_t position) {
    if (position > maxBytes_ || std::fseek(file_.get(), static_cast<long>(position), SEEK_SET) != 0)
        return false;
    read_ = position;
    return true;
}
