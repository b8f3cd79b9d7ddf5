/*
 * Turns the system's error numbers into words for the user and builds the messages the file
 * exceptions carry. WithReason joins a path to its reason, and the exceptions' constructors put
 * their own words before that, so a full disk ends as "Cannot create file a.ini: the disk is
 * full".
 */
#include "platform/FileErrors.h"

#include <cerrno>
#include <cstring>

EFOpenError::EFOpenError(const std::string& path) : ETessaryError("Cannot open file " + path) {}

EFCreateError::EFCreateError(const std::string& path)
    : ETessaryError("Cannot create file " + path) {}

std::string FileErrorReason(int error) {
    switch (error) {
    case ENOSPC:
        return "the disk is full";
#ifdef EDQUOT
    // Guarded because not every system defines this number.
    case EDQUOT:
        return "the disk quota is used up";
#endif
    case EFBIG:
        return "the file is too large for its file system";
    case EACCES:
    case EPERM:
        return "permission denied";
    case EROFS:
        return "the file system is read-only";
    case ENOENT:
        return "there is no such file or folder";
    case ENOTDIR:
        return "a part of the path is not a folder";
    case EISDIR:
        return "it is a folder";
    case ENAMETOOLONG:
        return "the name is too long";
    case ELOOP:
        return "too many levels of symbolic links";
    case EIO:
        return "the disk could not be read or written";
    case ETXTBSY:
    case EBUSY:
        return "the file is in use";
    default:
        // The returned string copies the C library's text, whose buffer a later strerror call may
        // overwrite.
        return std::strerror(error);
    }
}

std::string WithReason(const std::string& path, int error) {
    return path + ": " + FileErrorReason(error);
}
