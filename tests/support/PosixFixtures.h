#pragma once

// What only POSIX systems give a test to work on: named pipes, devices such as /dev/zero, /proc,
// symbolic links any user may make, owners, modes and extended attributes. A test that needs one
// skips itself on Windows, naming what covers the same ground there; one that cannot even be
// built there is left out of the Windows build, and a skipped test in its place says so.
#include "support/PosixFiles.h"

#include <gtest/gtest.h>
#include <string>

#define SKIP_WITHOUT_POSIX_FIXTURES(windowsCounterpart)                                            \
    if (!kPosixFixtures)                                                                           \
    GTEST_SKIP() << "needs POSIX fixtures; on Windows: " << (windowsCounterpart)
