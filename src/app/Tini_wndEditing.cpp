// The editing and search commands: they act on the script editor whatever page is in front.
#include "app/Tini_wnd.h"
#include "editor/ScriptEditor.h"
#include "editor/SearchDialog.h"
#include "editor/SearchReplace.h"
#include "reference/HtmlView.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>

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
// script when the focus is anywhere else (a button, a list, a page tab, or nowhere).
void Tini_wnd::runEditCommand(EditCommand command) {
    QWidget* focused = QApplication::focusWidget();
    if (focused && isAncestorOf(focused) && RunOnTextControl(focused, command))
        return;
    RunOn(static_cast<QsciScintilla*>(text_), command);
}

void Tini_wnd::undobuttonClick() {
    runEditCommand(EditCommand::Undo);
}
void Tini_wnd::redobuttonClick() {
    runEditCommand(EditCommand::Redo);
}
void Tini_wnd::cutClick() {
    runEditCommand(EditCommand::Cut);
}
void Tini_wnd::copy_Click() {
    runEditCommand(EditCommand::Copy);
}
void Tini_wnd::pasteClick() {
    runEditCommand(EditCommand::Paste);
}
void Tini_wnd::selectall1Click() {
    runEditCommand(EditCommand::SelectAll);
}

void Tini_wnd::findbuttonClick() {
    // The two reference pages search themselves; every other page searches the script.
    const int page = PageControl1->currentIndex();
    if (page == 1 || page == 2) {
        loadReferencePages();
        (page == 1 ? EmbeddedWB1 : EmbeddedWB2)->showFindDialog();
        return;
    }
    PageControl1->setCurrentIndex(0);
    FindDialog1->showInFront();
}

// The page in front is searched, as Find chose it: a reference page its own text, every other
// page the script.
void Tini_wnd::Findnext1Click() {
    const int page = PageControl1->currentIndex();
    if (page == 1 || page == 2) {
        loadReferencePages();
        (page == 1 ? EmbeddedWB1 : EmbeddedWB2)->findNext();
        return;
    }
    FindDialog1Find(FindDialog1);
}

void Tini_wnd::replacebuttonClick() {
    ReplaceDialog1->showInFront();
}

void Tini_wnd::FindDialog1Find(SearchDialog* dialog) {
    text_->findNext(dialog->findText(), dialog->options());
}

void Tini_wnd::ReplaceDialog1Replace(bool all) {
    const SearchDialog* dialog = ReplaceDialog1;
    if (all)
        ReplaceDialog1->showReplacedCount(
            text_->replaceAll(dialog->findText(), dialog->replacementText(), dialog->options()));
    else
        text_->replaceNext(dialog->findText(), dialog->replacementText(), dialog->options());
}

void Tini_wnd::ToolbarButton9718Click() {
    text_->showCompletionAt(pos() + QPoint(50, 100));
}
