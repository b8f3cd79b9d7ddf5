#pragma once

#include "app/Application.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Where a test's helper programs keep the program's settings and per-user data (the recovery
// files): the data folder of the test that runs them, and its own settings. Windows keeps
// settings in the registry and data under the user's local application data, neither of which
// a test may change: there the settings are an INI file in settingsFolder, and the data is in the
// toolkit's test folder (under "qttest").
inline void UseTheTestsDataFolder(const QTemporaryDir& settingsFolder) {
#ifdef _WIN32
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       settingsFolder.filePath("config"));
    QStandardPaths::setTestModeEnabled(true);
#else
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       settingsFolder.filePath("config"));
#endif
}

// The program's per-user data and settings in a folder of the test's own, empty (on Windows,
// the toolkit's test folder, emptied).
inline void UseTemporaryDataFolder(const QTemporaryDir& folder) {
#ifndef _WIN32
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath("config")));
#endif
    UseTheTestsDataFolder(folder);
#ifdef _WIN32
    const QString testFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (testFolder.endsWith(QLatin1String("/qttest")))
        QDir(testFolder).removeRecursively();
#endif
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
