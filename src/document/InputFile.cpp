/*
 * Checks what a path leads to before opening it, then counts the bytes read against the limit,
 * since a size known beforehand covers only regular files.
 */
#include "document/InputFile.h"

#include "errors/Exceptions.h"
#include "platform/Files.h"

#include <cerrno>

namespace {
EFOpenError TooLarge(const std::string& path, std::size_t maxBytes) {
    return EFOpenError(path + ": larger than " + std::to_string(maxBytes) + " bytes");
}
} // namespace

InputFile::InputFile(const std::string& path, std::size_t maxBytes)
    : path_(path), maxBytes_(maxBytes) {
    // A path without a status is not refused here: opening it fails or succeeds, and errno then
    // gives the reason.
    if (const std::optional<FileStatus> status = StatusOf(path)) {
        if (status->kind == FileStatus::Kind::Folder)
            throw EFOpenError(path + ": it is a folder");
        // A device may never end and a pipe waits for a writer: only the standard input is read
        // as a stream, and that to the bound.
        if (status->kind == FileStatus::Kind::Other && path != kStandardInputPath)
            throw EFOpenError(path + ": not a regular file");
        if (status->kind == FileStatus::Kind::Regular) {
            size_ = status->size;
            if (*size_ > maxBytes)
                throw TooLarge(path, maxBytes);
        }
    }
    file_.reset(OpenFile(path, "r"));
    if (!file_)
        throw EFOpenError(WithReason(path, errno));
}

std::size_t InputFile::read(char* buffer, std::size_t count) {
    const std::size_t got = std::fread(buffer, 1, count, file_.get());
    // A short count means either the end or an error; only the error throws.
    if (got < count && std::ferror(file_.get()))
        throw EFOpenError(WithReason(path_, errno));
    read_ += got;
    // Checked after each read: with a limit of 10, reads of 6 and 5 bytes make 11, and the second
    // throws.
    if (read_ > maxBytes_)
        throw TooLarge(path_, maxBytes_);
    return got;
}

bool InputFile::seek(std::uint64_t position) {
    if (position > maxBytes_ || !SeekFile(file_.get(), position))
        return false;
    // The count becomes the position, so skipped bytes also use up the limit.
    read_ = position;
    return true;
}
