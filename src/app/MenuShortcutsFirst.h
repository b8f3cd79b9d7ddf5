#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

class QWidget;

// Makes the window's menu shortcuts act before the control with the keyboard focus sees the
// key: Ctrl+V in a memo pastes where the menu says, not into the memo. Installed on the
// application, it keeps the focus control from claiming those keys.
class MenuShortcutsFirst : public QObject {
    Q_OBJECT
public:
    MenuShortcutsFirst(QWidget* window, QList<QKeySequence> shortcuts);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    QList<QKeySequence> shortcuts_;
};
