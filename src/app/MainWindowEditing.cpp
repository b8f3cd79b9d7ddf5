// The editing and search commands: they act on the script editor whatever page is in front,
// but for undo and redo on the game text page.
#include "app/MainWindow.h"
#include "editor/ScriptEditor.h"
#include "editor/SearchDialog.h"
#include "fxt/GameTextPage.h"
#include "reference/HtmlView.h"
#include "text/SearchReplace.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QUndoStack>

namespace {
// A command on a text control by its own rules: a read-only control only copies and selects.
template <typename Control> void RunOn(Control* control, EditCommand command) {
    const bool changesText = command != EditCommand::Copy && command != EditCommand::SelectAll;
    if (changesText && control->isReadOnly())
        return;
    switch (command) {
    case EditCommand::Undo:
        return control->undo();
    case EditCommand::Redo:
        return control->redo();
    case EditCommand::Cut:
        return control->cut();
    case EditCommand::Copy:
        return control->copy();
    case EditCommand::Paste:
        return control->paste();
    case EditCommand::SelectAll:
        return control->selectAll();
    }
}

// Runs the command on widget when it is a text control; false when it is none.
bool RunOnTextControl(QWidget* widget, EditCommand command) {
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        RunOn(line, command);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        RunOn(plain, command);
    else if (auto* rich = qobject_cast<QTextEdit*>(widget))
        RunOn(rich, command);
    else if (auto* editor = qobject_cast<QsciScintilla*>(widget))
        RunOn(editor, command);
    else
        return false;
    return true;
}
} // namespace

// The edit commands act on the window's text control that has the keyboard focus, and on the
// script when the focus is anywhere else (a button, a list, a page tab, or nowhere); undo and
// redo on the game text page act on its changes.
void MainWindow::runEditCommand(EditCommand command) {
    QWidget* focused = QApplication::focusWidget();
    if (focused && isAncestorOf(focused) && RunOnTextControl(focused, command))
        return;
    if (currentPage() == Page::GameText &&
        (command == EditCommand::Undo || command == EditCommand::Redo)) {
        command == EditCommand::Undo ? gameTextPage_->undoStack()->undo()
                                     : gameTextPage_->undoStack()->redo();
        return;
    }
    RunOn(static_cast<QsciScintilla*>(text_), command);
}

void MainWindow::undoEdit() {
    runEditCommand(EditCommand::Undo);
}
void MainWindow::redoEdit() {
    runEditCommand(EditCommand::Redo);
}
void MainWindow::cutSelection() {
    runEditCommand(EditCommand::Cut);
}
void MainWindow::copySelection() {
    runEditCommand(EditCommand::Copy);
}
void MainWindow::pasteClipboard() {
    runEditCommand(EditCommand::Paste);
}
void MainWindow::selectAllText() {
    runEditCommand(EditCommand::SelectAll);
}

void MainWindow::showFind() {
    // The two reference pages search themselves; every other page searches the script.
    if (HtmlView* reference = referenceInFront()) {
        reference->showFindDialog();
        return;
    }
    showPage(Page::Script);
    findDialog_->showInFront();
}

// The page in front is searched, as Find chose it: a reference page its own text, every other
// page the script.
void MainWindow::findNext() {
    if (HtmlView* reference = referenceInFront()) {
        reference->findNext();
        return;
    }
    findInScript(findDialog_);
}

void MainWindow::showReplace() {
    replaceDialog_->showInFront();
}

void MainWindow::findInScript(SearchDialog* dialog) {
    text_->findNext(dialog->findText(), dialog->options());
}

void MainWindow::replaceInScript(bool all) {
    const SearchDialog* dialog = replaceDialog_;
    if (all)
        replaceDialog_->showReplacedCount(
            text_->replaceAll(dialog->findText(), dialog->replacementText(), dialog->options()));
    else
        text_->replaceNext(dialog->findText(), dialog->replacementText(), dialog->options());
}

void MainWindow::showCompletionList() {
    text_->showCompletionAt(pos() + QPoint(50, 100));
}
