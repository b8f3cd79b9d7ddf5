// The document: open, save, new, drops and the window title.
#include "adapters/CoreText.h"
#include "app/Tini_wnd.h"
#include "document/FileNames.h"
#include "editor/ScriptEditor.h"
#include "errors/Exceptions.h"

#include <QFile>
#include <QFileDialog>

void Tini_wnd::setCurrentFileName(const QString& path) {
    currentFileName_ = path;
    if (path != kUnsavedText)
        setWindowTitle(QStringLiteral("Tessary: ") + FromCorePath(FileNamePart(CorePath(path))));
}

void Tini_wnd::OpenDocument(const QString& path) {
    const OpenedScript opened = files_.Open(CorePath(path));
    text_->setBytes(EditorTextOf(opened.text));
    setCurrentFileName(path);
    if (opened.commentsError)
        throw ETessaryError(*opened.commentsError);
    btn_freshlistClick();
}

void Tini_wnd::SaveDocument(const QString& path) {
    files_.Save(CorePath(path), FileTextOf(text_->bytes()));
    text_->setModified(false);
    setCurrentFileName(path);
}

QString Tini_wnd::chooseSaveName() {
    if (SaveDialog1->exec() != QDialog::Accepted || SaveDialog1->selectedFiles().isEmpty())
        return {};
    return FromCorePath(MissionFileName(CorePath(SaveDialog1->selectedFiles().constFirst())));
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
