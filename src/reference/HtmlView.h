#pragma once

#include <QTextBrowser>

#include <string>
#include <vector>

class SearchDialog;

// A read-only view of an HTML document held in the program as lines of text.
class HtmlView : public QTextBrowser {
    Q_OBJECT
public:
    explicit HtmlView(QWidget* parent = nullptr);

    // Shows the lines as one HTML document (8-bit text, one character per byte).
    void loadPageFromLines(const std::vector<std::string>& lines);

    // Opens the view's find-in-page dialog; does nothing while the view holds no document.
    void showFindDialog();
    SearchDialog* findDialog() const { return findDialog_; }

private:
    void findNext();

    SearchDialog* findDialog_ = nullptr;
};
