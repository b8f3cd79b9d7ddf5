#pragma once

#include "support/ModalWatcher.h"
#include "support/TestMain.h"

#include <QTemporaryDir>

// What each window test starts from: a folder for its files, a folder for the per-user data
// (the recovery files), and a watcher that answers the modal dialogs.
struct WindowTestBed {
    WindowTestBed() { UseTemporaryDataFolder(data); }

    QTemporaryDir files;
    QTemporaryDir data;
    ModalWatcher watcher;
};
