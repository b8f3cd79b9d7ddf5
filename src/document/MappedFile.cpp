/*
 * Gives a view of a file's bytes, backed either by a memory mapping or by an owned string. The
 * constructor picks one of the two, and the destructor unmaps only if there is a mapping. The view
 * is valid only while the object lives.
 */
#include "document/MappedFile.h"

#include "errors/Exceptions.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
class Descriptor {
public:
    explicit Descriptor(const std::string& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};
} // namespace

MappedFile::MappedFile(const std::string& path, std::size_t maxBytes) {
    const Descriptor file(path);
    struct stat status {};
    // The status comes from the open descriptor, so the file checked is the one mapped below.
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || S_ISDIR(status.st_mode))
        throw EFOpenError(path);
    const auto size = static_cast<std::size_t>(status.st_size);
    // A mapping of length zero fails, and files under /proc report size 0 though they have
    // content, so both are read instead.
    if (!S_ISREG(status.st_mode) || size == 0) {
        copy_ = ReadFileBytes(path, maxBytes);
        view_ = copy_;
        return;
    }
    if (size > maxBytes)
        throw EFOpenError(path + ": larger than " + std::to_string(maxBytes) + " bytes");
    void* mapping = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, file.get(), 0);
    if (mapping == MAP_FAILED)
        throw EFOpenError(path);
    // Set only on success, as MAP_FAILED isn't null. The mapping outlasts the descriptor, which
    // closes on return.
    mapping_ = mapping;
    mappedSize_ = size;
    view_ = std::string_view(static_cast<const char*>(mapping), size);
}

MappedFile::~MappedFile() {
    if (mapping_)
        ::munmap(mapping_, mappedSize_);
}
