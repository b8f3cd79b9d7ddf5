#pragma once

#include "settings/Settings.h"

#include <QFileDialog>
#include <QPointer>
#include <QString>

#include <optional>

// A file dialog of the program: made when it is first used (each one reads its folder when made),
// opened in the folder its kind of file was last chosen from, and remembering the folder it ends
// in.
class FileChooser {
public:
    struct Kind {
        const char* objectName;
        QString filter;
        QFileDialog::AcceptMode acceptMode;
        QFileDialog::FileMode fileMode;
        Settings::Folder folder;
    };

    FileChooser(QWidget* parent, Kind kind) : parent_(parent), kind_(std::move(kind)) {}

    // The chosen path, or nothing when the author cancels. preselected: a file to start on;
    // startFolder: the folder to start in (the open script's), else the one last chosen from.
    std::optional<QString> choose(const QString& preselected = QString(),
                                  const QString& startFolder = QString());

private:
    QFileDialog* dialog();
    void closeCompletionLists();

    QWidget* parent_;
    Kind kind_;
    QPointer<QFileDialog> dialog_;
};
