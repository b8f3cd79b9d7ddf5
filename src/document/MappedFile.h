#pragma once

#include "document/LineFile.h"

#include <cstddef>
#include <string>
#include <string_view>

// A file's bytes to read through without copying them: a regular file is mapped into memory,
// anything else (a pipe, a device) is read as ReadFileBytes reads it, with the same errors.
class MappedFile {
public:
    explicit MappedFile(const std::string& path, std::size_t maxBytes = kMaxInputBytes);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view bytes() const { return view_; }

private:
    void* mapping_ = nullptr;
    std::size_t mappedSize_ = 0;
    std::string copy_;
    std::string_view view_;
};
