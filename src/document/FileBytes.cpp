#include "document/FileBytes.h"

#include "document/InputFile.h"

std::string ReadFileBytes(const std::string& path, std::size_t maxBytes) {
    InputFile file(path, maxBytes);
    std::string bytes;
    bytes.resize(file.size().value_or(0));
    bytes.resize(file.read(bytes.data(), bytes.size()));
    // The file may have grown, or its size was not known (a pipe, a device, a file under /proc).
    char chunk[1 << 16];
    for (std::size_t got; (got = file.read(chunk, sizeof chunk)) > 0;)
        bytes.append(chunk, got);
    return bytes;
}
