// The document: open, save, new, drops and the window title.
#include "adapters/CoreText.h"
#include "app/Tini_wnd.h"
#include "document/FileNames.h"
#include "editor/ScriptEditor.h"
#include "errors/Exceptions.h"
#include "widgets/MessageBox.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

void Tini_wnd::setCurrentFileName(const QString& path) {
    currentFileName_ = path;
    if (path != kUnsavedText)
        setWindowTitle(QStringLiteral("Tessary: ") + FromCorePath(FileNamePart(CorePath(path))));
}

void Tini_wnd::OpenDocument(const QString& path) {
    const OpenedScript opened = files_.Open(CorePath(path));
    text_->setBytes(EditorTextOf(opened.text));
    setCurrentFileName(path);
    unreadableComments_ =
        opened.commentsError ? FromCorePath(CommentsFileName(CorePath(path))) : QString();
    if (opened.commentsError)
        throw ETessaryError(*opened.commentsError);
    btn_freshlistClick();
}

bool Tini_wnd::SaveDocument(const QString& path) {
    if (!mayReplaceUnreadableComments(path))
        return false;
    files_.Save(CorePath(path), FileTextOf(text_->bytes()));
    unreadableComments_.clear();
    text_->setModified(false);
    setCurrentFileName(path);
    return true;
}

// The comments that Open could not read would be replaced by empty lines: only when the author
// says so.
bool Tini_wnd::mayReplaceUnreadableComments(const QString& mission) {
    const QString comments = FromCorePath(CommentsFileName(CorePath(mission)));
    if (unreadableComments_.isEmpty() || QFileInfo(comments) != QFileInfo(unreadableComments_))
        return true;
    const QString question = tr("The comments file could not be read when %1 was opened; "
                                "replacing it loses its comments.")
                                 .arg(QFileInfo(currentFileName_).fileName());
    return AskQuestion(this, question, QMessageBox::Save | QMessageBox::Cancel,
                       QMessageBox::Cancel) == QMessageBox::Save;
}

// The mission file Save As writes, or nothing when the author cancels the dialog or declines
// to replace files that are there.
QString Tini_wnd::chooseSaveName() {
    if (SaveDialog1->exec() != QDialog::Accepted || SaveDialog1->selectedFiles().isEmpty())
        return {};
    const QString mission =
        FromCorePath(MissionFileName(CorePath(SaveDialog1->selectedFiles().constFirst())));
    return mayReplacePair(mission) ? mission : QString();
}

// The save dialog's own overwrite question cannot know the final names, so the pair is checked
// here: files that exist and are not the document's own pair are replaced only when the author
// agrees.
bool Tini_wnd::mayReplacePair(const QString& mission) {
    if (currentFileName_ != kUnsavedText && QFileInfo(mission) == QFileInfo(currentFileName_))
        return true;
    QStringList existing;
    for (const QString& path : {mission, FromCorePath(CommentsFileName(CorePath(mission)))}) {
        if (QFileInfo::exists(path))
            existing << QFileInfo(path).fileName();
    }
    if (existing.isEmpty())
        return true;
    const QString question =
        existing.size() == 1 ? tr("%1 already exists.\nDo you want to replace it?").arg(existing[0])
                             : tr("%1 and %2 already exist.\nDo you want to replace them?")
                                   .arg(existing[0], existing[1]);
    return AskQuestion(this, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

void Tini_wnd::savebuttonClick() {
    if (currentFileName_ != kUnsavedText) {
        SaveDocument(currentFileName_);
    } else if (const QString name = chooseSaveName(); !name.isEmpty()) {
        SaveDocument(name);
    }
}

void Tini_wnd::FileSaveItemClick() {
    savebuttonClick();
}

void Tini_wnd::FileSaveAsItemClick() {
    if (const QString name = chooseSaveName(); !name.isEmpty())
        SaveDocument(name);
}

void Tini_wnd::FileNewItemClick() {
    setCurrentFileName(kUnsavedText);
    unreadableComments_.clear();
    setWindowTitle(QStringLiteral("Tessary"));
    text_->setLines({});
}

void Tini_wnd::openbuttonClick() {
    if (OpenDialog1->exec() == QDialog::Accepted && !OpenDialog1->selectedFiles().isEmpty())
        OpenDocument(OpenDialog1->selectedFiles().constFirst());
}

void Tini_wnd::text_DropFiles(const QStringList& paths) {
    OpenDocument(paths.constFirst());
}

void Tini_wnd::VKO_dragdrop1filesdropped(int, const QStringList& list) {
    OpenDocument(list.constFirst());
}
