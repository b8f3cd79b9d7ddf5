#include "reference/HtmlView.h"

#include "editor/SearchDialog.h"
#include "editor/SearchReplace.h"

#include <QStringDecoder>

#include <cctype>

HtmlView::HtmlView(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setFrameShape(QFrame::NoFrame);
}

namespace {
// The text of an 8-bit HTML document in the character set its head declares ("charset=..."),
// or one character a byte when it declares none the program knows.
QString DecodeHtml(const QByteArray& bytes) {
    const qsizetype at = bytes.indexOf("charset=");
    if (at >= 0) {
        qsizetype end = at + 8;
        while (end < bytes.size() && (std::isalnum(static_cast<unsigned char>(bytes[end])) ||
                                      bytes[end] == '-' || bytes[end] == '_'))
            ++end;
        QStringDecoder decoder(bytes.mid(at + 8, end - at - 8).constData());
        if (decoder.isValid())
            return decoder.decode(bytes);
    }
    return QString::fromLatin1(bytes);
}
} // namespace

void HtmlView::loadPage(const QByteArray& html) {
    setHtml(DecodeHtml(html));
}

void HtmlView::showFindDialog() {
    if (document()->isEmpty())
        return;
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
    const QString text = QString::fromLatin1(findDialog_->findText());
    if (!text.isEmpty())
        find(text, flags);
}
