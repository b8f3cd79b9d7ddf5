#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What tells one version of a file on disk from another: which file the name leads to, its size
// and when it was last written. Another program's save changes at least one of them.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file the path leads to; none when there is no file there.
std::optional<FileStamp> StampOf(const std::string& path);

// A mission file and its comments file as they are on disk.
struct DiskState {
    std::optional<FileStamp> mission;
    std::optional<FileStamp> comments;
    bool operator==(const DiskState&) const = default;
};

DiskState DiskStateOf(const std::string& missionPath);
