#pragma once

#include <QWidget>

class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class TTavikbtn;

// The "Find && fix" page: the result list along the bottom, the " Find " group at the left,
// and at the right the loaded game text and the list of commands whose last parameter is a
// text number.
class FixerPage : public QWidget {
    Q_OBJECT
public:
    explicit FixerPage(QWidget* parent = nullptr);

    // Puts the ten default words back into the command word list.
    void resetCommandWords();

private:
    QWidget* createFindGroup();
    QWidget* createFxtPanel();

    QListWidget* output_ = nullptr;
    TTavikbtn* btn_findfxt_ = nullptr;
    QProgressBar* progress_ = nullptr;
    TTavikbtn* btn_findfixloadfxt_ = nullptr;
    QPlainTextEdit* fxtloaded_ = nullptr;
    QPlainTextEdit* fxtmatchtest_ = nullptr;
};
