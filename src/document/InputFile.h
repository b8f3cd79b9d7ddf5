#pragma once

#include "text/LineFile.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

// A file opened for reading under the one rule every reader of an input follows, the commands
// and the window alike: a folder, a device and a named pipe are refused, a regular file larger
// than maxBytes is refused before a byte is read, and the standard input (kStandardInputPath) is
// refused once it passes maxBytes. Throws EFOpenError naming the path.
class InputFile {
public:
    explicit InputFile(const std::string& path, std::size_t maxBytes = kMaxInputBytes);

    // Up to count bytes; 0 at the end.
    std::size_t read(char* buffer, std::size_t count);
    // A regular file's size, known before reading.
    std::optional<std::uint64_t> size() const { return size_; }
    // Moves to a position of a file that can seek; false when it cannot.
    bool seek(std::uint64_t position);

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::string path_;
    std::size_t maxBytes_;
    std::uint64_t read_ = 0; // bytes read from the start
    std::optional<std::uint64_t> size_;
    std::unique_ptr<std::FILE, Closer> file_;
};
