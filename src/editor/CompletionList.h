#pragma once

#include <QListWidget>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class ScriptEditor;

// A choice of a completion list other than the command entries: the text shown, and what
// choosing it writes in place of the prefix.
struct CompletionChoice {
    std::string shown;
    std::string inserted;
};
// The choices for a prefix typed so far.
using CompletionChoices = std::function<std::vector<CompletionChoice>(std::string_view prefix)>;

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
    // The same with other choices than the command entries.
    void openChoices(const QPoint& topLeft, const QByteArray& prefix, CompletionChoices choices);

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
    std::vector<std::size_t> shown_;        // the command entries shown
    CompletionChoices choose_;              // other choices than the command entries, if any
    std::vector<CompletionChoice> choices_; // those shown
};
