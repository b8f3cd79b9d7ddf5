#include "widgets/FileChooser.h"

#include "adapters/Named.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFileInfo>

QFileDialog* FileChooser::dialog() {
    if (!dialog_) {
        dialog_ =
            Named(new QFileDialog(parent_, QString(), QString(), kind_.filter), kind_.objectName);
        dialog_->setAcceptMode(kind_.acceptMode);
        dialog_->setFileMode(kind_.fileMode);
        // The program asks itself where a save would replace files (it knows the final names).
        dialog_->setOption(QFileDialog::DontConfirmOverwrite);
    }
    return dialog_;
}

std::optional<QString> FileChooser::choose(const QString& preselected, const QString& startFolder) {
    QFileDialog* files = dialog();
    for (const QString& folder : {startFolder, Settings::shared().folder(kind_.folder)}) {
        if (!folder.isEmpty() && QDir(folder).exists()) {
            files->setDirectory(folder);
            break;
        }
    }
    if (!preselected.isEmpty())
        files->selectFile(preselected);
    const int answer = files->exec();
    closeCompletionLists();
    if (answer != QDialog::Accepted || files->selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = files->selectedFiles().constFirst();
    Settings::shared().setFolder(kind_.folder,
                                 QFileInfo(chosen).absolutePath()); // also for a typed path
    return chosen;
}

// The list that completes a typed name is a window of its own: open when the name was typed
// fast and accepted with Return, it would outlive its dialog and take the keys meant for the
// window below.
void FileChooser::closeCompletionLists() {
    for (QCompleter* completer : dialog_->findChildren<QCompleter*>()) {
        if (completer->popup())
            completer->popup()->hide();
    }
}
