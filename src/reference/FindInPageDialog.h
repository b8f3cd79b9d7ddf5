#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QTextBrowser;

// A modeless find dialog over the document of a text view: the text, Match case, Whole word,
// the direction, Find Next and Cancel.
class FindInPageDialog : public QDialog {
    Q_OBJECT
public:
    explicit FindInPageDialog(QTextBrowser* view);

    // Finds the next occurrence from the view's cursor; false when there is none.
    bool findNext();

private:
    QTextBrowser* view_;
    QLineEdit* text_ = nullptr;
    QCheckBox* matchCase_ = nullptr;
    QCheckBox* wholeWord_ = nullptr;
    QRadioButton* up_ = nullptr;
};
