#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

// What the program asks of the system about files and processes, written once for POSIX
// systems (FilesPosix.cpp) and once for Windows (FilesWindows.cpp). Paths as in Paths.h.

// The most bytes any input file is read with, and the largest copy of an old text that a save's
// leftovers are taken for: a script never comes near it, and the editor control cannot hold much
// more.
inline constexpr std::size_t kMaxInputBytes = std::size_t{1} << 30; // 1 GiB

struct FileStatus {
    enum class Kind { Regular, Folder, Other }; // Other: a device, a pipe, a socket
    Kind kind = Kind::Other;
    std::uint64_t device = 0; // on Windows, the volume's serial number
    std::uint64_t inode = 0;  // on Windows, the file's index on its volume
    std::uint64_t size = 0;
    std::uint64_t links = 1;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    bool readOnly = false; // nobody may write to it, whoever runs the program
};

// The status of what the path leads to, links followed; none when there is nothing there. errno
// tells why.
std::optional<FileStatus> StatusOf(const std::string& path);

// The standard input's name on the systems that have one; Windows, which has none, takes it as
// the standard input too.
inline constexpr const char* kStandardInputPath = "/dev/stdin";

// Opens a file as std::fopen does, always in binary mode: mode is "r", "w" or "a", with "+"
// optionally.
std::FILE* OpenFile(const std::string& path, const char* mode);

// Moves to a position of the file, which may be beyond 4 GiB.
bool SeekFile(std::FILE* file, std::uint64_t position);

// Removes the file; false when it cannot.
bool RemoveFile(const std::string& path);

// A write to a pipe whose reader has gone, or past the file size limit, fails as a write error
// instead of ending the program (POSIX systems end it by a signal; Windows has none to ignore).
void KeepRunningWhenWritesFail();

std::uint64_t CurrentProcessId();
// The path of the running program's own file; empty when the system does not say.
std::string ProgramFile();
bool IsProcessRunning(std::uint64_t processId);
// The processors this process may run on (its affinity, which a container or `taskset` limits),
// at least 1.
std::size_t UsableProcessors();

// A folder's entry as it is itself, a link not followed: whether it is a regular file (not a
// link, a folder, a device or a pipe), its size, and on POSIX systems its owner (0 on Windows,
// whose files are guarded by their access lists instead).
struct EntryStatus {
    bool regularFile = false;
    std::uint64_t size = 0;
    std::uint64_t owner = 0;
};
std::optional<EntryStatus> EntryStatusOf(const std::string& path);

// The user the program runs as, as EntryStatus::owner names users.
std::uint64_t CurrentUserId();
