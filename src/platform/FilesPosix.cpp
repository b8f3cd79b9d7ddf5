/*
 * Answers questions about files and processes with POSIX calls and, for the program's own path and
 * the processor count, Linux ones. The file functions report failure by their return value and
 * leave the reason in errno, so a caller has to read errno before it makes another system call.
 */
#include "platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <sched.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

std::string ProgramFile() {
    std::string path(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    // readlink cuts a long path without saying so, so a result that fills all 4096 bytes counts as
    // a failure.
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size())
        return {};
    path.resize(static_cast<std::size_t>(length));
    return path;
}

std::optional<FileStatus> StatusOf(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    FileStatus result;
    result.kind = S_ISREG(status.st_mode)   ? FileStatus::Kind::Regular
                  : S_ISDIR(status.st_mode) ? FileStatus::Kind::Folder
                                            : FileStatus::Kind::Other;
    result.device = status.st_dev;
    result.inode = status.st_ino;
    result.size = static_cast<std::uint64_t>(status.st_size);
    result.links = status.st_nlink;
    result.modifiedSeconds = status.st_mtim.tv_sec;
    result.modifiedNanoseconds = status.st_mtim.tv_nsec;
    // Tests the write bits of owner, group and others instead of asking for access, which root
    // would be granted even on a 0444 file.
    result.readOnly = (status.st_mode & 0222) == 0;
    return result;
}

std::FILE* OpenFile(const std::string& path, const char* mode) {
    return std::fopen(path.c_str(), (std::string(mode) + "b").c_str());
}

bool SeekFile(std::FILE* file, std::uint64_t position) {
    return ::fseeko(file, static_cast<off_t>(position), SEEK_SET) == 0;
}

bool RemoveFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

void KeepRunningWhenWritesFail() {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

std::uint64_t CurrentProcessId() {
    return static_cast<std::uint64_t>(::getpid());
}

bool IsProcessRunning(std::uint64_t processId) {
    // kill takes 0 and negative numbers as process groups, and a number above INT32_MAX could turn
    // negative in the cast.
    if (processId == 0 || processId > static_cast<std::uint64_t>(INT32_MAX))
        return false;
    // Signal 0 only checks that the process exists; EPERM means that it does but belongs to
    // another user.
    return ::kill(static_cast<pid_t>(processId), 0) == 0 || errno == EPERM;
}

std::size_t UsableProcessors() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (::sched_getaffinity(0, sizeof(allowed), &allowed) == 0)
        return std::max(1, CPU_COUNT(&allowed));
    // hardware_concurrency may return 0 when the count is unknown.
    return std::max(1U, std::thread::hardware_concurrency());
}

std::optional<EntryStatus> EntryStatusOf(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0)
        return std::nullopt;
    return EntryStatus{S_ISREG(status.st_mode), static_cast<std::uint64_t>(status.st_size),
                       status.st_uid};
}

std::uint64_t CurrentUserId() {
    return ::geteuid();
}
