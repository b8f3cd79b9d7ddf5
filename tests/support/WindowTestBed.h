#pragma once

#include "support/ModalWatcher.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"

#include "app/MainWindow.h"

#include <QTemporaryDir>

#include <memory>

// What each window test starts from: a folder for its files, a folder for the per-user data
// (the recovery files), and a watcher that answers the modal dialogs.
struct WindowTestBed {
    WindowTestBed() { UseTemporaryDataFolder(data); }

    // A shown window with the script opened from mission.ini in the files' folder.
    std::unique_ptr<MainWindow> openWindow(const QByteArray& script) {
        const QString path = files.filePath(QStringLiteral("mission.ini"));
        WriteAll(path, script);
        auto window = std::make_unique<MainWindow>(QStringList{"tessary", path});
        window->show();
        return window;
    }

    QTemporaryDir files;
    QTemporaryDir data;
    ModalWatcher watcher;
};
