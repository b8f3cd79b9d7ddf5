#pragma once

#include "app/Application.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The program's per-user data (the recovery files) and settings in a folder of the test's own.
// Windows keeps settings in the registry and data under the user's local application data,
// neither of which a test may change: there the settings are an INI file in the folder, and the
// data is in the toolkit's test folder (under "qttest"), emptied before the tests run.
inline void UseTemporaryDataFolder(const QTemporaryDir& folder) {
#ifdef _WIN32
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.filePath("config"));
    QStandardPaths::setTestModeEnabled(true);
#else
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath("config")));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.filePath("config"));
#endif
}

// Once the program's name is known: the data folder of a test run before is gone.
inline void EmptyTestDataFolder() {
#ifdef _WIN32
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .removeRecursively();
#endif
}

// A Qt Test main that runs the tests under the program's own application object, with the
// per-user data and settings in a temporary folder.
#define TESSARY_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char* argv[]) {                                                             \
        QTemporaryDir data;                                                                        \
        UseTemporaryDataFolder(data);                                                              \
        Application app(argc, argv);                                                               \
        EmptyTestDataFolder();                                                                     \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
