#include "reference/HtmlView.h"

#include "document/LineFile.h"
#include "reference/FindInPageDialog.h"

HtmlView::HtmlView(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setFrameShape(QFrame::NoFrame);
}

void HtmlView::loadPageFromLines(const std::vector<std::string>& lines) {
    const std::string html = JoinFileLines(lines, LineBreak::CrLf);
    setHtml(QString::fromLatin1(html.data(), static_cast<qsizetype>(html.size())));
}

void HtmlView::showFindDialog() {
    if (document()->isEmpty())
        return;
    if (!findDialog_)
        findDialog_ = new FindInPageDialog(this);
    findDialog_->show();
    findDialog_->raise();
    findDialog_->activateWindow();
}
