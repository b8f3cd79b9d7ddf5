#pragma once

#include <QTextBrowser>

class SearchDialog;

// A read-only view of an HTML document held in the program.
class HtmlView : public QTextBrowser {
    Q_OBJECT
public:
    explicit HtmlView(QWidget* parent = nullptr);

    // Shows an 8-bit HTML document, decoded by the character set its head declares.
    void loadPage(const QByteArray& html);

    // Opens the view's find-in-page dialog; does nothing while the view holds no document.
    void showFindDialog();
    SearchDialog* findDialog() const { return findDialog_; }
    // Finds the next match of the find-in-page dialog's text; opens the dialog when nothing has
    // been searched for yet.
    void findNext();

private:
    SearchDialog* findDialog_ = nullptr;
};
