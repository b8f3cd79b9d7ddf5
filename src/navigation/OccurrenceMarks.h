#pragma once

#include <QObject>

class LiveCheck;
class QTimer;
class ScriptEditor;

// With the caret on a line number (a declaration's or a field's that names a line), that line's
// declaration and the fields naming it that are in view get a soft box, as code editors mark the
// occurrences of a symbol. Read from the model of the text as it stands; while the model is
// older than the text, nothing is marked.
class OccurrenceMarks : public QObject {
    Q_OBJECT
public:
    static constexpr int kIndicator = 10; // 8 and 9 are the problems'

    OccurrenceMarks(ScriptEditor* editor, LiveCheck* live);

    // How many places are marked.
    int markedCount() const { return marked_; }

private:
    void update();
    void clear();

    ScriptEditor* editor_;
    LiveCheck* live_;
    QTimer* soon_ = nullptr;
    int marked_ = 0;
};
