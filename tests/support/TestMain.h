#pragma once

#include "app/Application.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// The program's per-user data (the recovery files) and settings in a folder of the test's own.
inline void UseTemporaryDataFolder(const QTemporaryDir& folder) {
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath("config")));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.filePath("config"));
}

// A Qt Test main that runs the tests under the program's own application object, with the
// per-user data and settings in a temporary folder.
#define TESSARY_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char* argv[]) {                                                             \
        QTemporaryDir data;                                                                        \
        UseTemporaryDataFolder(data);                                                              \
        Application app(argc, argv);                                                               \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
