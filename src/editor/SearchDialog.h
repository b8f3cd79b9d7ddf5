#pragma once

#include <QDialog>

struct SearchOptions;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// A modeless find or replace dialog: the text (and the replacement), Match case, Whole word,
// the direction, and the buttons Find Next (Replace, Replace All) and Cancel. Closing it only
// hides it, so it keeps its texts and options for the next showing.
class SearchDialog : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Find, Replace };

    SearchDialog(Mode mode, QWidget* parent);

    // Shows the dialog, or brings it to the front when it is open.
    void showInFront();

    QByteArray findText() const;
    QByteArray replacementText() const;
    SearchOptions options() const;

    // A line under the fields saying what the last command did; editing the text clears it.
    void showStatus(const QString& text);
    // What Replace All did: the number of occurrences replaced.
    void showReplacedCount(int count);

signals:
    void findNextClicked();
    void replaceClicked();
    void replaceAllClicked();

private:
    void setTabOrderTopToBottom(QRadioButton* down);

    QLineEdit* findText_ = nullptr;
    QLineEdit* replacementText_ = nullptr;
    QCheckBox* matchCase_ = nullptr;
    QCheckBox* wholeWord_ = nullptr;
    QRadioButton* up_ = nullptr;
    QLabel* status_ = nullptr;
};
