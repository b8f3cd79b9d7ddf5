#pragma once

// The files only POSIX systems have, made for tests of both kinds (PosixFixtures.h,
// QtPosixFixtures.h).
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#ifdef _WIN32
inline constexpr bool kPosixFixtures = false;
#else
inline constexpr bool kPosixFixtures = true;
#endif

// Makes a named pipe; false where there are none.
inline bool MakeNamedPipe(const std::string& path) {
#ifdef _WIN32
    static_cast<void>(path);
    return false;
#else
    return ::mkfifo(path.c_str(), 0600) == 0;
#endif
}
