// The script editor's commands beyond its key map: find and replace, completion, bookmarks,
// the selection modes, the bracket jump, and Tab moving the focus.
#include "script/LineNumbering.h"

#include "editor/CompletionEntries.h"
#include "editor/CompletionList.h"
#include "editor/FieldFilling.h"
#include "editor/ScriptEditor.h"
#include "text/SearchReplace.h"

#include <QKeyEvent>
#include <Qsci/qscicommandset.h>

#include <algorithm>
#include <cstdint>

namespace {
// The view shares the array's bytes, so the array must outlive it.
std::string_view View(const QByteArray& bytes) {
    return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Gives the digit of a number key, or -1. With Shift held the key may arrive as the character it
// types: "!" is found at index 1 and "(" at index 9.
int BookmarkDigit(int key) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return key - Qt::Key_0;
    static const std::string_view kShifted = ")!@#$%^&*("; // Shift+0..9 on a US keyboard
    // Qt's codes for special keys are far above 127 and would lose their high bits in the cast:
    // the code of the Control key, 0x01000021, would turn into "!" and count as digit 1.
    const std::size_t at =
        key < 128 ? kShifted.find(static_cast<char>(key)) : std::string_view::npos;
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}
} // namespace

bool ScriptEditor::findNext(const QByteArray& text, const SearchOptions& options) {
    int line = 0, column = 0;
    getCursorPosition(&line, &column);
    const auto match =
        FindFromCaret(EditorLineViews(bytes()), View(text),
                      {static_cast<std::size_t>(line), static_cast<std::size_t>(column)}, options);
    if (!match)
        return false;
    selectMatch(*match);
    if (options.backwards) { // the caret at the start, so the next search goes on before it
        // SCI_SETSEL takes the anchor first and the caret second. A match at 40 of length 3 gets
        // its anchor at 43 and its caret at 40, the reverse of what selectMatch leaves.
        const long start = positionOf(match->line, match->column);
        SendScintilla(SCI_SETSEL, start + static_cast<long>(match->length), start);
    }
    return true;
}

bool ScriptEditor::replaceNext(const QByteArray& text, const QByteArray& replacement,
                               const SearchOptions& options) {
    if (!findNext(text, options))
        return false;
    // Relies on findNext having left exactly the match selected. Latin-1 keeps one character per
    // byte, as the editor was set up to do.
    replaceSelectedText(QString::fromLatin1(replacement));
    return true;
}

// Every occurrence in the whole text, wherever the caret is, in one step: the span from the
// first match to the end of the last is replaced once, so the document is laid out once and
// Undo takes it all back at once.
int ScriptEditor::replaceAll(const QByteArray& text, const QByteArray& replacement,
                             const SearchOptions& options) {
    // The matches are needed in text order, because the first and last starts below bound the span
    // that is replaced.
    SearchOptions forwards = options;
    forwards.backwards = false;
    // This view into the editor's text ends with the next change, so the positions and the new
    // span are worked out before anything is replaced.
    const std::string_view all = bytes();
    const auto matches = FindAllFromCaret(EditorLineViews(all), View(text), {}, forwards);
    if (matches.empty())
        return 0;
    std::vector<std::size_t> starts;
    starts.reserve(matches.size());
    for (const TextMatch& match : matches)
        starts.push_back(static_cast<std::size_t>(positionOf(match.line, match.column)));
    const std::string span =
        ReplacedSpan(all, starts, static_cast<std::size_t>(text.size()), View(replacement));
    // The view stays where the author was: the caret on its line, the same first line shown.
    int line = 0, column = 0;
    getCursorPosition(&line, &column);
    const int firstShown = firstVisibleLine();
    beginUndoAction();
    // Replacing "-" in "a-b-c" gives the starts 1 and 3 and the target 1 to 4, so the "b" between
    // the matches is rewritten as well and has to be part of the span.
    SendScintilla(SCI_SETTARGETRANGE, static_cast<long>(starts.front()),
                  static_cast<long>(starts.back() + static_cast<std::size_t>(text.size())));
    SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(span.size()), span.data());
    endUndoAction();
    // The text may have fewer lines now, hence the limit. The caret is set before the first
    // visible line because moving it can scroll the view.
    setCursorPosition(std::min(line, lines() - 1), 0);
    setFirstVisibleLine(firstShown);
    return static_cast<int>(starts.size());
}

// The edits have to come in text order, since they are applied in reverse. With edits at columns 4
// to 5 and 8 to 9 of one line, writing 10 over the first one first would shift the second to
// column 9.
void ScriptEditor::writeNumbers(const std::vector<NumberEdit>& edits) {
    if (edits.empty())
        return;
    beginUndoAction();
    // From the last, so that each place is still where the edits were planned.
    for (auto edit = edits.rbegin(); edit != edits.rend(); ++edit) {
        const long start = positionOf(edit->line, edit->begin);
        const std::string number = std::to_string(edit->number);
        SendScintilla(SCI_SETTARGETRANGE, start,
                      start + static_cast<long>(edit->end - edit->begin));
        SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(number.size()), number.data());
    }
    endUndoAction();
}

void ScriptEditor::replaceInLine(std::size_t line, std::size_t begin, std::size_t end,
                                 std::string_view text) {
    // The columns count bytes, and end must not be less than begin. Working through the target
    // leaves the selection out of it, and the explicit length means that text needs no terminating
    // NUL.
    const long start = positionOf(line, begin);
    beginUndoAction();
    SendScintilla(SCI_SETTARGETRANGE, start, start + static_cast<long>(end - begin));
    SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(text.size()), text.data());
    endUndoAction();
}

void ScriptEditor::insertLineBefore(std::size_t line, std::string_view text) {
    // The text is passed without a line break: the one of the editor's current mode is added,
    // which pushes the existing line down.
    const std::string eol = eolMode() == EolWindows ? "\r\n" : eolMode() == EolMac ? "\r" : "\n";
    const std::string inserted = std::string(text) + eol;
    beginUndoAction();
    SendScintilla(SCI_INSERTTEXT, positionOf(line, 0), inserted.c_str());
    endUndoAction();
}

void ScriptEditor::showCompletion() {
    if (isReadOnly())
        return;
    int line = 0, column = 0;
    getCursorPosition(&line, &column);
    // This is a view into the editor's text, as is the prefix cut from it. The list outlives the
    // next keystroke, so it is handed a copy of the prefix instead.
    const std::string_view lineText = EditorLineViews(bytes())[static_cast<std::size_t>(line)];
    const std::string_view prefix =
        CompletionPrefix(lineText.substr(0, static_cast<std::size_t>(column)));
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    // The caret's point within the view, one line height further down, so that the list does not
    // cover the line being typed. It becomes a screen point only when the list is opened.
    const QPoint below(static_cast<int>(SendScintilla(SCI_POINTXFROMPOSITION, 0, caret)),
                       static_cast<int>(SendScintilla(SCI_POINTYFROMPOSITION, 0, caret) +
                                        SendScintilla(SCI_TEXTHEIGHT, line)));
    const QByteArray typed(prefix.data(), static_cast<qsizetype>(prefix.size()));
    // Field choices come before the command entries, which are offered only when the field at the
    // caret has none of its own.
    if (fieldChoices_) {
        if (auto choices = fieldChoices_(lineText, static_cast<std::size_t>(column))) {
            completion_->openChoices(viewport()->mapToGlobal(below), typed, std::move(*choices));
            return;
        }
    }
    completion_->open(viewport()->mapToGlobal(below), typed);
}

void ScriptEditor::showCompletionAt(const QPoint& screenPoint) {
    completion_->open(screenPoint, QByteArray());
}

void ScriptEditor::replaceBeforeCaret(qsizetype count, std::string_view text) {
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    const long lineStart = SendScintilla(SCI_POSITIONFROMLINE, caretLine());
    // The range never reaches into the line before: with the line starting at 100, the caret at
    // 104 and a count of 10, it starts at 100 and not at 94. A count of 0 drops any selection and
    // just inserts.
    const long start = std::max(lineStart, caret - static_cast<long>(count));
    SendScintilla(SCI_SETSEL, start, caret);
    SendScintilla(SCI_REPLACESEL, std::uintptr_t{0}, std::string(text).c_str());
}

void ScriptEditor::insertEntryBeforeCaret(qsizetype count, std::string_view entry) {
    replaceBeforeCaret(count, entry);
    // The caret now stands right after the entry, so its start is found by going back by the
    // entry's length. This holds only because one character is one byte.
    const long end = SendScintilla(SCI_GETCURRENTPOS);
    filling_->start(end - static_cast<long>(entry.size()), end);
}

void ScriptEditor::typeOverSelection(std::string_view text) {
    SendScintilla(SCI_REPLACESEL, std::uintptr_t{0}, std::string(text).c_str());
}

void ScriptEditor::deleteBeforeCaret() {
    // A selection is deleted as a whole; without one, the character before the caret goes.
    SendScintilla(SCI_DELETEBACK);
}

bool ScriptEditor::event(QEvent* event) {
    // Tab and Shift+Tab move the focus; the editor never takes a tab from the keyboard.
    if (event->type() == QEvent::KeyPress) {
        // While fields are being filled, the event filter of FieldFilling has already taken plain
        // Tab keys, so this code sees them only when no filling runs.
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (plain && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab))
            return focusNextPrevChild(key->key() == Qt::Key_Tab);
    }
    return QsciScintilla::event(event);
}

void ScriptEditor::keyPressEvent(QKeyEvent* event) {
    if (!handleOwnKey(event))
        QsciScintilla::keyPressEvent(event);
}

bool ScriptEditor::handleOwnKey(QKeyEvent* event) {
    // Keypad keys carry a modifier of their own, which would spoil the exact comparisons below;
    // without it, Ctrl+5 on the keypad also jumps to bookmark 5.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (mods == Qt::ControlModifier && key == Qt::Key_Space) {
        showCompletion();
        return true;
    }
    if ((key == Qt::Key_PageUp || key == Qt::Key_PageDown) && (mods & Qt::ControlModifier)) {
        moveToVisibleEdge(key == Qt::Key_PageDown, mods & Qt::ShiftModifier);
        return true;
    }
    if (mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        switch (key) {
        case Qt::Key_N:
            // The selection mode stays on after the key: moving the caret then extends the
            // selection until the mode is cancelled.
            SendScintilla(SCI_SETSELECTIONMODE, SC_SEL_STREAM);
            return true;
        case Qt::Key_C:
            SendScintilla(SCI_SETSELECTIONMODE, SC_SEL_RECTANGLE);
            return true;
        case Qt::Key_L:
            SendScintilla(SCI_SETSELECTIONMODE, SC_SEL_LINES);
            return true;
        case Qt::Key_B:
            goToMatchingBracket();
            return true;
        case Qt::Key_I:
            indentSelectedLines(true);
            return true;
        case Qt::Key_U:
            indentSelectedLines(false);
            return true;
        default:
            break;
        }
        if (const int digit = BookmarkDigit(key); digit >= 0) {
            setBookmark(digit);
            return true;
        }
    }
    if (mods == Qt::ControlModifier && key >= Qt::Key_0 && key <= Qt::Key_9) {
        goToBookmark(key - Qt::Key_0);
        return true;
    }
    // Keys without a binding do nothing; plain characters are typed.
    const bool typing = !(mods & (Qt::ControlModifier | Qt::AltModifier)) &&
                        !event->text().isEmpty() && event->text()[0] >= QChar(' ');
    // The key and its modifiers are combined as in the key map. Ctrl+T is bound there and goes on
    // to the component, while Ctrl+D is not and is swallowed here. A new key therefore needs
    // either a row in that map or a case above.
    if (!typing && !standardCommands()->boundTo(key | static_cast<int>(mods))) {
        event->accept();
        return true;
    }
    return false;
}

void ScriptEditor::setBookmark(int number) {
    int line = 0, column = 0;
    getCursorPosition(&line, &column);
    // A number marks one line at most, so its old mark goes first. The marker moves with its line
    // as text is edited, but the stored column stays as it was.
    markerDeleteAll(number);
    markerAdd(line, number);
    bookmarkColumns_[number] = column;
}

void ScriptEditor::goToBookmark(int number) {
    // The mask has one bit per marker, so bookmark 3 is looked for with 8. A negative result means
    // that the bookmark is not set.
    const int line = markerFindNext(0, 1 << number);
    if (line < 0)
        return;
    const int length = static_cast<int>(SendScintilla(SCI_GETLINEENDPOSITION, line) -
                                        SendScintilla(SCI_POSITIONFROMLINE, line));
    // The line may have become shorter since: a stored column of 20 on a line of 12 characters
    // puts the caret at 12.
    setCursorPosition(line, std::min(bookmarkColumns_[number], length));
    ensureLineVisible(line);
}

// Ctrl+PgUp and Ctrl+PgDn: the caret to the top or bottom line of the visible page, in its
// column where that line is long enough.
void ScriptEditor::moveToVisibleEdge(bool bottom, bool extend) {
    const int first = firstVisibleLine();
    const int visible = std::max(1, static_cast<int>(SendScintilla(SCI_LINESONSCREEN)));
    const int last = std::max(0, static_cast<int>(SendScintilla(SCI_GETLINECOUNT)) - 1);
    const int target = bottom ? std::min(first + visible - 1, last) : first;
    int line = 0, column = 0;
    getCursorPosition(&line, &column);
    const long anchor = SendScintilla(SCI_GETANCHOR);
    const long lineEnd = SendScintilla(SCI_GETLINEENDPOSITION, target);
    // positionOf adds the column without checking it, so on a short line the result could lie in a
    // later line; the line end limits it.
    const long position = std::min(
        positionOf(static_cast<std::size_t>(target), static_cast<std::size_t>(column)), lineEnd);
    if (extend)
        SendScintilla(SCI_SETSEL, anchor, position);
    else
        SendScintilla(SCI_GOTOPOS, position);
}

// The bracket at the caret (or just before it) and its partner: the caret goes to the partner.
void ScriptEditor::goToMatchingBracket() {
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    long match = SendScintilla(SCI_BRACEMATCH, caret, 0L);
    // The bracket at the caret wins; the one before it is tried only when that finds no partner.
    // The caret lands right before the partner, so the same key leads back. Without a partner the
    // caret stays.
    if (match < 0 && caret > 0)
        match = SendScintilla(SCI_BRACEMATCH, caret - 1, 0L);
    if (match >= 0)
        SendScintilla(SCI_GOTOPOS, match);
}

// Ctrl+Shift+I and Ctrl+Shift+U: the lines of the selection, or the caret's line, move one
// tab stop in or out, as one undo step.
void ScriptEditor::indentSelectedLines(bool in) {
    int fromLine = 0, fromIndex = 0, toLine = 0, toIndex = 0;
    getSelection(&fromLine, &fromIndex, &toLine, &toIndex);
    // getSelection gives -1 when nothing is selected.
    if (fromLine < 0)
        fromLine = toLine = caretLine();
    beginUndoAction();
    // The last line is included even if the selection ends at its very start.
    for (int line = fromLine; line <= toLine; ++line) {
        if (in)
            indent(line);
        else
            unindent(line);
    }
    endUndoAction();
}
