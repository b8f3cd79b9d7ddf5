#pragma once

#include <QObject>

class ScriptEditor;

// The fields of a command entry just put into the text, to fill one after the other: each
// placeholder ("(X,Y,Z)", "[car]") is marked, the first is selected, and Tab selects the next,
// Shift+Tab the one before. Escape, Enter or the caret leaving the line ends the filling, and
// Tab moves the focus again.
class FieldFilling : public QObject {
    Q_OBJECT
public:
    static constexpr int kIndicator = 11; // 8 to 10 are the problems' and the occurrences'

    explicit FieldFilling(ScriptEditor* editor);

    // The text at [from, to) was put in: its placeholders are the fields to fill.
    void start(long from, long to);
    bool isActive() const { return line_ >= 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Selects the next placeholder after the caret (or the last before it); false when none.
    bool selectPlaceholder(bool forward);
    void stop();
    void caretMoved();

    ScriptEditor* editor_;
    int line_ = -1; // the line being filled
};
