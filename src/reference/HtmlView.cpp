/*
 * Shows a decoded HTML page and searches it with a find dialog that is made on first use; the
 * dialog's button and outside callers share findNext.
 */
#include "reference/HtmlView.h"

#include "editor/SearchDialog.h"
#include "reference/Documents.h"
#include "text/SearchReplace.h"

HtmlView::HtmlView(QWidget* parent) : QTextBrowser(parent) {
    // A clicked link must not make the browser load its target over the page.
    setOpenLinks(false);
    setFrameShape(QFrame::NoFrame);
}

void HtmlView::loadPage(const QByteArray& html) {
    setHtml(DecodedDocument(html));
}

void HtmlView::showFindDialog() {
    if (document()->isEmpty())
        return;
    // Made and connected once: a second connection would search twice for one click.
    if (!findDialog_) {
        findDialog_ = new SearchDialog(SearchDialog::Mode::Find, this);
        findDialog_->setObjectName(QStringLiteral("findInPage"));
        connect(findDialog_, &SearchDialog::findNextClicked, this, &HtmlView::findNext);
    }
    findDialog_->showInFront();
}

void HtmlView::findNext() {
    if (!findDialog_) {
        showFindDialog();
        return;
    }
    const SearchOptions options = findDialog_->options();
    QTextDocument::FindFlags flags;
    if (options.matchCase)
        flags |= QTextDocument::FindCaseSensitively;
    if (options.wholeWord)
        flags |= QTextDocument::FindWholeWords;
    if (options.backwards)
        flags |= QTextDocument::FindBackward;
    // The dialog gives bytes, while the document is searched as Unicode text.
    const QString text = QString::fromLatin1(findDialog_->findText());
    if (!text.isEmpty())
        find(text, flags);
}
