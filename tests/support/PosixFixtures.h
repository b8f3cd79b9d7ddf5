#pragma once

// What only POSIX systems give a test to work on: named pipes, devices such as /dev/zero, /proc,
// symbolic links any user may make, owners, modes and extended attributes. A test that needs one
// skips itself on Windows, naming what covers the same ground there; one that cannot even be
// built there is left out of the Windows build, and a skipped test in its place says so.
#include <gtest/gtest.h>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#ifdef _WIN32
inline constexpr bool kPosixFixtures = false;
#else
inline constexpr bool kPosixFixtures = true;
#endif

#define SKIP_WITHOUT_POSIX_FIXTURES(windowsCounterpart)                                            \
    if (!kPosixFixtures)                                                                           \
    GTEST_SKIP() << "needs POSIX fixtures; on Windows: " << (windowsCounterpart)

// Makes a named pipe; false where there are none.
inline bool MakeNamedPipe(const std::string& path) {
#ifdef _WIN32
    static_cast<void>(path);
    return false;
#else
    return ::mkfifo(path.c_str(), 0600) == 0;
#endif
}
