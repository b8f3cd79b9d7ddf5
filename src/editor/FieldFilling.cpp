/*
 * Steps the user through the bracketed parts of text that was just inserted. start scans the
 * inserted range, paints an indicator over each placeholder, remembers the line and moves the
 * selection to a placeholder; from then on the event filter turns Tab and Shift+Tab into searches
 * along that line for a painted run. The indicators in the document are the only record of where
 * the fields stand, and line_ tells whether a filling runs, with -1 for none. A caret on another
 * line, Escape or Enter clears both.
 */
#include "editor/FieldFilling.h"

#include "editor/ScriptEditor.h"

#include <QKeyEvent>

namespace {
const QColor kPlaceholderColour(0x80, 0x80, 0x80);

// Where the placeholders of entry text stand: bracketed names and the position "(X,Y,Z)".
std::vector<std::pair<long, long>> Placeholders(const QByteArray& text) {
    std::vector<std::pair<long, long>> found;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char open = text[at];
        if (open != '[' && open != '(')
            continue;
        // The first closer of the same kind ends the placeholder, with no nesting. In "GO (X,Y,Z)
        // [car]" the ranges are 3 to 10 and 11 to 16, each end being one past the closer.
        const qsizetype close = text.indexOf(open == '[' ? ']' : ')', at);
        // An opener without a closer ends the whole scan, so "(a [b]" gives no placeholder.
        if (close < 0)
            break;
        found.emplace_back(static_cast<long>(at), static_cast<long>(close + 1));
        at = close;
    }
    return found;
}
} // namespace

FieldFilling::FieldFilling(ScriptEditor* editor) : QObject(editor), editor_(editor) {
    editor_->indicatorDefine(QsciScintilla::DotBoxIndicator, kIndicator);
    editor_->setIndicatorForegroundColor(kPlaceholderColour, kIndicator);
    editor_->installEventFilter(this);
    connect(editor_, &QsciScintilla::cursorPositionChanged, this, &FieldFilling::caretMoved);
}

void FieldFilling::start(long from, long to) {
    // Marks left by an earlier entry have to go first, or Tab would stop at them too.
    stop();
    // One byte more than the range, for the terminating NUL that Scintilla writes; chop drops it
    // again.
    QByteArray text(static_cast<qsizetype>(to - from) + 1, '\0');
    editor_->SendScintilla(QsciScintilla::SCI_GETTEXTRANGE, from, to, text.data());
    text.chop(1);
    const auto placeholders = Placeholders(text);
    if (placeholders.empty())
        return;
    editor_->SendScintilla(QsciScintilla::SCI_SETINDICATORCURRENT, kIndicator);
    for (const auto& [begin, end] : placeholders)
        editor_->SendScintilla(QsciScintilla::SCI_INDICATORFILLRANGE, from + begin, end - begin);
    line_ = static_cast<int>(editor_->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, from));
    editor_->SendScintilla(QsciScintilla::SCI_GOTOPOS, from);
    selectPlaceholder(true);
}

bool FieldFilling::selectPlaceholder(bool forward) {
    const long lineStart = editor_->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, line_);
    const long lineEnd = editor_->SendScintilla(QsciScintilla::SCI_GETLINEENDPOSITION, line_);
    const auto marked = [this](long at) {
        return editor_->SendScintilla(QsciScintilla::SCI_INDICATORVALUEAT, kIndicator, at) != 0;
    };
    const long start = editor_->SendScintilla(QsciScintilla::SCI_GETSELECTIONSTART);
    const long end = editor_->SendScintilla(QsciScintilla::SCI_GETSELECTIONEND);
    // With 3 to 10 selected, the search starts at 10 going forward and at 2 going back, so the
    // selected field itself is not found again.
    long at = forward ? end : start - 1;
    // Past the placeholder the caret stands in, then on to the next one.
    while (at >= lineStart && at < lineEnd && marked(at))
        at += forward ? 1 : -1;
    while (at >= lineStart && at < lineEnd && !marked(at))
        at += forward ? 1 : -1;
    if (at < lineStart || at >= lineEnd)
        return false;
    // Going back, the search arrives at the last character of a run, so both ends are asked for.
    const long first = editor_->SendScintilla(QsciScintilla::SCI_INDICATORSTART, kIndicator, at);
    const long last = editor_->SendScintilla(QsciScintilla::SCI_INDICATOREND, kIndicator, at);
    editor_->SendScintilla(QsciScintilla::SCI_SETSEL, first, last);
    return true;
}

void FieldFilling::stop() {
    if (!isActive())
        return;
    line_ = -1;
    editor_->SendScintilla(QsciScintilla::SCI_SETINDICATORCURRENT, kIndicator);
    editor_->SendScintilla(QsciScintilla::SCI_INDICATORCLEARRANGE, 0,
                           editor_->SendScintilla(QsciScintilla::SCI_GETLENGTH));
}

// With no filling running line_ is -1, which no caret line equals, and stop returns at once.
void FieldFilling::caretMoved() {
    int line = 0, column = 0;
    editor_->getCursorPosition(&line, &column);
    if (line != line_)
        stop();
}

bool FieldFilling::eventFilter(QObject* watched, QEvent* event) {
    if (watched != editor_ || event->type() != QEvent::KeyPress || !isActive())
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (!plain)
            break;
        {
            const bool forward =
                key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
            // Past the last field the filling ends; before the first there is nowhere to go.
            if (!selectPlaceholder(forward) && forward)
                stop();
            // The key is consumed even when no field was found, so the Tab that ends the filling
            // does not also move the focus.
            return true;
        }
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Only the filling ends here: the filter returns false and the key still goes on to the
        // editor.
        stop();
        break;
    default:
        break;
    }
    return false;
}
