#pragma once

#include <QListWidget>

#include <vector>

class ScriptEditor;

// The command completion list of the script editor: a popup of the completion entries that
// begin with the prefix typed so far. While it is open it has the keyboard: characters go on
// into the editor and narrow the list, Backspace widens it, Enter or Space insert the
// highlighted entry in place of the prefix.
class CompletionList : public QListWidget {
    Q_OBJECT
public:
    explicit CompletionList(ScriptEditor* editor);

    // Opens the list at a screen point with the given prefix (the characters before the caret
    // that the inserted entry will replace).
    void open(const QPoint& topLeft, const QByteArray& prefix);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void refill();
    void fitWidthToEntries();
    void moveHighlight(int row);
    void insertHighlighted();
    void typeIntoEditor(const QByteArray& text);

    ScriptEditor* editor_;
    QByteArray prefix_;
    std::vector<std::size_t> shown_;
};
