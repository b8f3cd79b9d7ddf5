// The document's files changed by someone else: another window, another program. A save never
// replaces such a change unasked, and a window that comes to the front catches up with it.
#include "adapters/CoreText.h"
#include "app/MainWindow.h"
#include "editor/ScriptEditor.h"
#include "errors/RunReportingErrors.h"
#include "widgets/MessageBox.h"

#include <algorithm>

// What the document's files are like now that the text and the disk agree.
void MainWindow::rememberDiskState() {
    diskState_ = currentFileName_ == kUnsavedText
                     ? std::nullopt
                     : std::optional(DiskStateOf(CorePath(currentFileName_)));
    declinedDiskState_.reset();
}

// The document's files as they are now, when path is the document's own file and they changed
// since they were opened or last saved; nothing otherwise.
std::optional<DiskState> MainWindow::changeOnDisk(const QString& path) const {
    if (!diskState_ || currentFileName_ == kUnsavedText || !IsSameFilePath(path, currentFileName_))
        return std::nullopt;
    DiskState now = DiskStateOf(CorePath(currentFileName_));
    return now != *diskState_ ? std::optional(std::move(now)) : std::nullopt;
}

bool MainWindow::mayOverwriteChangesOnDisk(const QString& path) {
    const std::optional<DiskState> now = changeOnDisk(path);
    if (!now)
        return true;
    declinedDiskState_ = now; // seen: not asked again
    return AskToProceed(
        this,
        tr("%1 changed on disk since it was opened. Overwrite it, or cancel?").arg(documentName()),
        tr("&Overwrite"));
}

// An unmodified text follows its file without asking, as code editors do; a modified one is
// reloaded only when the author says so, and a change the author chose to keep is not asked
// about again.
void MainWindow::catchUpWithDisk() {
    const std::optional<DiskState> now = changeOnDisk(currentFileName_);
    if (!now || !now->mission || now == declinedDiskState_)
        return; // a file that is gone comes back with the next save
    if (documentModified()) {
        declinedDiskState_ = now;
        if (!AskToProceed(
                this,
                tr("%1 changed on disk. Reload it and lose your changes?").arg(documentName()),
                tr("&Reload")))
            return;
    }
    RunReportingErrors([this] { reloadDocument(); });
}

// The file read again, the caret kept on its line.
void MainWindow::reloadDocument() {
    int line = 0, column = 0;
    text_->getCursorPosition(&line, &column);
    OpenDocument(currentFileName_);
    text_->setCursorPosition(std::min(line, text_->lines() - 1), 0);
    showStatus(tr("reloaded %1: it changed on disk").arg(documentName()));
}
