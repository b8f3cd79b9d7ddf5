/*
 * Stamps a script's two files. A missing file gives an empty stamp, so its appearing or vanishing
 * also makes two states differ, just as a change does.
 */
#include "document/DiskState.h"

#include "document/FileNames.h"
#include "platform/Files.h"

std::optional<FileStamp> StampOf(const std::string& path) {
    const std::optional<FileStatus> status = StatusOf(path);
    if (!status)
        return std::nullopt;
    return FileStamp{status->device, status->inode, static_cast<std::int64_t>(status->size),
                     status->modifiedSeconds, status->modifiedNanoseconds};
}

DiskState DiskStateOf(const std::string& missionPath) {
    return {StampOf(missionPath), StampOf(CommentsFileName(missionPath))};
}
