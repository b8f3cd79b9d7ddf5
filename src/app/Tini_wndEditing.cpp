// The editing and search commands: they act on the script editor whatever page is in front.
#include "app/Tini_wnd.h"
#include "editor/ScriptEditor.h"
#include "editor/SearchDialog.h"
#include "editor/SearchReplace.h"
#include "reference/HtmlView.h"

#include <QTabWidget>

void Tini_wnd::undobuttonClick() {
    text_->undo();
}
void Tini_wnd::redobuttonClick() {
    text_->redo();
}
void Tini_wnd::cutClick() {
    text_->cut();
}
void Tini_wnd::copy_Click() {
    text_->copy();
}
void Tini_wnd::pasteClick() {
    text_->paste();
}
void Tini_wnd::selectall1Click() {
    text_->selectAll();
}

void Tini_wnd::findbuttonClick() {
    if (PageControl1->currentIndex() == 0)
        FindDialog1->showInFront();
    else
        EmbeddedWB1->showFindDialog();
}

void Tini_wnd::Findnext1Click() {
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
