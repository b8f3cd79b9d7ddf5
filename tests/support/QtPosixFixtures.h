#pragma once

// The window tests' side of PosixFixtures.h: a test that needs what only POSIX systems give
// (named pipes, inodes, owners and modes) skips itself on Windows, naming what covers the same
// ground there.
#include "support/PosixFiles.h"

#include <QTest>

#ifdef _WIN32
#define QSKIP_WITHOUT_POSIX_FIXTURES(windowsCounterpart)                                           \
    QSKIP("needs POSIX fixtures; on Windows: " windowsCounterpart)
#else
#define QSKIP_WITHOUT_POSIX_FIXTURES(windowsCounterpart)
#endif
