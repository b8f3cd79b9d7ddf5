#include "document/DiskState.h"

#include "document/FileNames.h"

#include <sys/stat.h>

std::optional<FileStamp> StampOf(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return FileStamp{status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec,
                     status.st_mtim.tv_nsec};
}

DiskState DiskStateOf(const std::string& missionPath) {
    return {StampOf(missionPath), StampOf(CommentsFileName(missionPath))};
}
