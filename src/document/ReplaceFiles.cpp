#include "document/ReplaceFiles.h"

#include "errors/Exceptions.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {
// Flushes what was written to a file or a folder entry to the disk.
bool Sync(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

std::string FolderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

// A file in the target's folder that is removed again unless it was moved over the target. Its
// name is short whatever the target's, so it fits the file system's name limit; it has the
// target's mode before any byte is written.
class TemporaryFile {
public:
    TemporaryFile(const std::string& target, mode_t mode) : target_(target), mode_(mode) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!path_.empty())
            ::unlink(path_.c_str());
    }

    void write(const std::string& bytes) {
        const int fd = createExclusive();
        bool written = ::fchmod(fd, mode_) == 0;
        for (std::size_t done = 0; written && done < bytes.size();) {
            const ssize_t got = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (got < 0 && errno == EINTR)
                continue;
            written = got > 0;
            done += written ? static_cast<std::size_t>(got) : 0;
        }
        written = written && ::fsync(fd) == 0;
        if (::close(fd) != 0 || !written)
            throw EFCreateError(target_);
    }

    void moveOverTarget() {
        if (::rename(path_.c_str(), target_.c_str()) != 0)
            throw EFCreateError(target_);
        path_.clear();
        Sync(FolderOf(target_), O_RDONLY | O_DIRECTORY);
    }

private:
    int createExclusive() {
        const std::string folder = FolderOf(target_);
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string candidate = folder + "/.tessary-" + std::to_string(::getpid()) + "-" +
                                          std::to_string(attempt) + ".tmp";
            const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                                  S_IRUSR | S_IWUSR);
            if (fd >= 0) {
                path_ = candidate;
                return fd;
            }
            if (errno != EEXIST)
                break;
        }
        throw EFCreateError(target_);
    }

    std::string target_;
    mode_t mode_;
    std::string path_;
};

// The mode the new file gets: the target's, or the usual one for a new file. A target that is no
// regular file (a device, a pipe, a folder) is never replaced, and neither is a read-only one,
// whoever runs the program.
mode_t ModeForReplacing(const std::string& target) {
    if (target.empty())
        throw EFCreateError(target);
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return 0666 & ~mask;
    }
    if (!S_ISREG(status.st_mode))
        throw EFCreateError(target + ": not a regular file");
    if ((status.st_mode & 0222) == 0)
        throw EFCreateError(target);
    return status.st_mode & 07777;
}
} // namespace

void ReplaceFiles(std::span<const FileContent> files) {
    std::vector<std::unique_ptr<TemporaryFile>> temporaries;
    for (const FileContent& file : files) {
        temporaries.push_back(
            std::make_unique<TemporaryFile>(file.path, ModeForReplacing(file.path)));
        temporaries.back()->write(file.bytes);
    }
    for (auto& temporary : temporaries)
        temporary->moveOverTarget();
}
