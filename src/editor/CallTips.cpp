/*
 * Keeps a call tip in step with the caret. Text changes and caret moves both lead to follow(),
 * which reads the caret's line up to the caret, finds the command and field there, and shows or
 * updates the tip. Escape, seen through an event filter on the editor, marks the line as
 * dismissed, and follow() shows no tip on that line until the caret has been on another.
 */
#include "editor/CallTips.h"

#include "script/LineParts.h"

#include "adapters/CoreText.h"
#include "editor/ScriptEditor.h"

#include <QKeyEvent>

namespace {
const QColor kHighlight(0x00, 0x40, 0xc0);
} // namespace

CallTips::CallTips(ScriptEditor* editor) : QObject(editor), editor_(editor) {
    editor_->SendScintilla(QsciScintilla::SCI_CALLTIPSETFOREHLT, kHighlight);
    connect(editor_, &QsciScintilla::textChanged, this, &CallTips::typed);
    connect(editor_, &QsciScintilla::cursorPositionChanged, this, &CallTips::caretMoved);
    editor_->installEventFilter(this);
}

bool CallTips::isShown() const {
    return editor_->SendScintilla(QsciScintilla::SCI_CALLTIPACTIVE) != 0;
}

bool CallTips::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && isShown()) {
        // hide() sets line_ to -1, so the dismissed line is recorded first. The key is not
        // consumed: the base filter returns false and the editor handles Escape too.
        dismissed_ = line_;
        hide();
    }
    return QObject::eventFilter(watched, event);
}

// A tip comes with typing, not with Undo; moving the caret only keeps one that is shown up to
// date.
void CallTips::typed() {
    if (editor_->hasFocus() && !editor_->changeWasUndoOrRedo())
        follow();
}

void CallTips::caretMoved() {
    int line = 0, column = 0;
    editor_->getCursorPosition(&line, &column);
    if (line != dismissed_)
        dismissed_ = -1;
    if (isShown())
        follow();
}

void CallTips::follow() {
    int line = 0, column = 0;
    editor_->getCursorPosition(&line, &column);
    if (line == dismissed_) {
        hide();
        return;
    }
    const long lineStart = editor_->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, line);
    const long caret = editor_->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
    // SCI_GETTEXTRANGE ends its output with a NUL, hence the spare byte that chop() drops: with
    // the caret 5 bytes into the line, 6 are allocated and 5 remain.
    QByteArray typed(static_cast<qsizetype>(caret - lineStart) + 1, '\0');
    editor_->SendScintilla(QsciScintilla::SCI_GETTEXTRANGE, lineStart, caret, typed.data());
    typed.chop(1);
    const std::optional<PartAt> field =
        FieldBeingTyped(std::string_view(typed.constData(), static_cast<std::size_t>(typed.size())),
                        static_cast<std::size_t>(typed.size()));
    if (!field) {
        hide();
        return;
    }
    tip_ = std::string(EntryOf(*field->command));
    if (!isShown() || line != line_)
        editor_->SendScintilla(QsciScintilla::SCI_CALLTIPSHOW, lineStart, tip_.c_str());
    line_ = line;
    // Without a span for the field the pair is 0, 0, an empty range that highlights nothing.
    highlighted_ =
        EntryFieldSpan(tip_, field->field).value_or(std::pair<std::size_t, std::size_t>{});
    editor_->SendScintilla(QsciScintilla::SCI_CALLTIPSETHLT, highlighted_.first,
                           highlighted_.second);
}

void CallTips::hide() {
    if (isShown())
        editor_->SendScintilla(QsciScintilla::SCI_CALLTIPCANCEL);
    line_ = -1;
}
