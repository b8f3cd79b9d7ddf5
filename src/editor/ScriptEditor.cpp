#include "editor/ScriptEditor.h"

#include "adapters/EditorBytes.h"
#include "document/FileDropTarget.h"
#include "editor/CallTips.h"
#include "editor/CompletionEntries.h"
#include "editor/CompletionList.h"
#include "editor/EditorAccessibility.h"
#include "editor/FieldFilling.h"
#include "editor/ScriptLexer.h"
#include "text/SearchReplace.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QUrl>
#include <Qsci/qscicommandset.h>

#include <algorithm>
#include <cstdint>

namespace {
constexpr int kLineNumberMargin = 1; // margin 0 holds the bookmarks

QStringList LocalPaths(const QMimeData* mime) {
    QStringList paths;
    for (const QUrl& url : mime->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    return paths;
}

QPixmap BookmarkGlyph(int number) {
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QColor(0, 0, 128));
    p.setBrush(QColor(255, 255, 160));
    p.drawRect(0, 0, 11, 11);
    QFont font = p.font();
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(0, 0, 12, 12), Qt::AlignCenter, QString::number(number));
    return pixmap;
}

struct KeyBinding {
    QsciCommand::Command command;
    int key;
    int alternate = 0;
};

// The editor's keys. Every other key combination is unbound; keys that are also menu
// shortcuts reach the menu first.
const std::vector<KeyBinding>& KeyBindings() {
    constexpr int S = Qt::SHIFT, C = Qt::CTRL, A = Qt::ALT;
    using Q = QsciCommand;
    static const std::vector<KeyBinding> bindings = {
        {Q::LineDown, Qt::Key_Down},
        {Q::LineDownExtend, S | Qt::Key_Down},
        {Q::LineUp, Qt::Key_Up},
        {Q::LineUpExtend, S | Qt::Key_Up},
        {Q::LineScrollDown, C | Qt::Key_Down},
        {Q::LineScrollUp, C | Qt::Key_Up},
        {Q::CharLeft, Qt::Key_Left},
        {Q::CharLeftExtend, S | Qt::Key_Left},
        {Q::CharRight, Qt::Key_Right},
        {Q::CharRightExtend, S | Qt::Key_Right},
        {Q::WordLeft, C | Qt::Key_Left},
        {Q::WordLeftExtend, C | S | Qt::Key_Left},
        {Q::WordRight, C | Qt::Key_Right},
        {Q::WordRightExtend, C | S | Qt::Key_Right},
        {Q::PageUp, Qt::Key_PageUp},
        {Q::PageUpExtend, S | Qt::Key_PageUp},
        {Q::PageDown, Qt::Key_PageDown},
        {Q::PageDownExtend, S | Qt::Key_PageDown},
        {Q::Home, Qt::Key_Home},
        {Q::HomeExtend, S | Qt::Key_Home},
        {Q::LineEnd, Qt::Key_End},
        {Q::LineEndExtend, S | Qt::Key_End},
        {Q::DocumentStart, C | Qt::Key_Home},
        {Q::DocumentStartExtend, C | S | Qt::Key_Home},
        {Q::DocumentEnd, C | Qt::Key_End},
        {Q::DocumentEndExtend, C | S | Qt::Key_End},
        {Q::EditToggleOvertype, Qt::Key_Insert},
        {Q::Delete, Qt::Key_Delete},
        {Q::DeleteBack, Qt::Key_Backspace},
        {Q::DeleteWordLeft, C | Qt::Key_Backspace},
        {Q::DeleteWordRightEnd, C | Qt::Key_T},
        {Q::LineDelete, C | Qt::Key_Y},
        {Q::DeleteLineRight, C | S | Qt::Key_Y},
        {Q::Newline, Qt::Key_Return, C | Qt::Key_M},
        {Q::SelectionCopy, C | Qt::Key_C, C | Qt::Key_Insert},
        {Q::Paste, C | Qt::Key_V, S | Qt::Key_Insert},
        {Q::SelectionCut, C | Qt::Key_X, S | Qt::Key_Delete},
        {Q::SelectAll, C | Qt::Key_A},
        {Q::Undo, C | Qt::Key_Z, A | Qt::Key_Backspace},
        {Q::Redo, C | S | Qt::Key_Z, S | A | Qt::Key_Backspace},
    };
    return bindings;
}
} // namespace

ScriptEditor::ScriptEditor(QWidget* parent) : QsciScintilla(parent) {
    KeepEditorAccessibilityForAssistiveTechnology();
    setUtf8(false); // bytes, shown as Latin-1 characters
    setEolMode(EolUnix);
    setProperty(FileDropTarget::kTakesFileDrops, true);
    lexer_ = new ScriptLexer(this);
    setLexer(lexer_);
    setUpLook();
    setUpEditing();
    setUpKeys();
    setUpBookmarks();
    setUpScrollHint();
    setUpChangeSignals();
    completion_ = new CompletionList(this);
    filling_ = new FieldFilling(this);
    new CallTips(this);
}

// The editor component tells accessibility where each insertion and deletion stands by counting
// every character before it: a key on line 150,000 cost 20 ms, one near the end of a long script
// more. It does so only for the notifications that follow a change, so the editor asks for the
// ones that come before each change instead, and announces the change (textChanged, and
// linesChanged when the line count moved) once the event that made it has been handled.
void ScriptEditor::setUpChangeSignals() {
    SendScintilla(SCI_SETMODEVENTMASK,
                  SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE | SC_MOD_CHANGEMARKER);
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type) { noteModification(position, type); });
}

void ScriptEditor::noteModification(int position, int type) {
    if ((type & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE)) == 0)
        return;
    if (type & (SC_PERFORMED_UNDO | SC_PERFORMED_REDO)) {
        const int line = static_cast<int>(SendScintilla(SCI_LINEFROMPOSITION, position));
        if (!undoRun_) {
            int caretLine = 0, caretColumn = 0;
            getCursorPosition(&caretLine, &caretColumn);
            undoRun_ = UndoRun{line, line, caretLine, caretColumn, firstVisibleLine()};
        }
        undoRun_->firstLine = std::min(undoRun_->firstLine, line);
        undoRun_->lastLine = std::max(undoRun_->lastLine, line);
    }
    ++changeCount_;
    if (!changeAnnounced_)
        return;
    changeAnnounced_ = false;
    QMetaObject::invokeMethod(this, &ScriptEditor::announceChange, Qt::QueuedConnection);
}

// An Undo or Redo that changed many lines (Replace All, a renumber) leaves the caret and the
// view where the author was, not at the far end of the change; one of a line puts the caret there.
void ScriptEditor::announceChange() {
    changeAnnounced_ = true;
    const std::optional<UndoRun> undone = std::exchange(undoRun_, std::nullopt);
    if (undone && undone->lastLine > undone->firstLine) {
        setCursorPosition(std::min(undone->caretLine, lines() - 1), undone->caretColumn);
        setFirstVisibleLine(undone->firstShown);
    }
    changeWasUndoOrRedo_ = undone.has_value();
    emit textChanged();
    changeWasUndoOrRedo_ = false;
    if (lines() != lineCount_) {
        lineCount_ = lines();
        emit linesChanged();
    }
}

void ScriptEditor::setUpLook() {
    // One margin, 18 pixels, in the button-face colour, for the bookmark marks.
    setMarginLineNumbers(0, false);
    setMarginWidth(0, 18);
    setMarginsBackgroundColor(palette().color(QPalette::Button));
    for (int margin = 1; margin < margins(); ++margin)
        setMarginWidth(margin, 0);
    setMarginType(kLineNumberMargin, NumberMargin);
    connect(this, &QsciScintilla::linesChanged, this, &ScriptEditor::fitLineNumberMargin);
    connect(this, &QsciScintilla::SCN_ZOOM, this, &ScriptEditor::fitLineNumberMargin);
    setEdgeMode(EdgeLine);
    setEdgeColumn(100);
    // The horizontal scroll bar follows the longest line shown instead of a fixed width.
    SendScintilla(SCI_SETSCROLLWIDTH, 1);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1);
    // A jump far into a long script shows its page at once: the lines before it are coloured a
    // few thousand at a time while the window is idle, and the page as they reach it.
    SendScintilla(SCI_SETIDLESTYLING, SC_IDLESTYLING_TOVISIBLE);
}

void ScriptEditor::setUpEditing() {
    setTabWidth(8);
    setIndentationsUseTabs(true);
    setAutoIndent(true);
    setBackspaceUnindents(false);
    SendScintilla(SCI_SETUNDOCOLLECTION, 1);
    setContextMenuPolicy(Qt::NoContextMenu);
    // Word operations (double click, Ctrl+Left/Right, Ctrl+T, Ctrl+Backspace) treat every
    // character from "!" to 255 as part of a word.
    SendScintilla(SCI_SETWORDCHARS, std::uintptr_t{0}, lexer_->wordCharacters());
}

void ScriptEditor::setUpKeys() {
    QsciCommandSet* commands = standardCommands();
    commands->clearKeys();
    commands->clearAlternateKeys();
    for (const KeyBinding& binding : KeyBindings()) {
        QsciCommand* command = commands->find(binding.command);
        command->setKey(binding.key);
        command->setAlternateKey(binding.alternate);
    }
}

void ScriptEditor::setUpBookmarks() {
    for (int number = 0; number < 10; ++number)
        markerDefine(BookmarkGlyph(number), number);
    setMarginMarkerMask(0, 0x3FF);
}

// While the vertical scroll bar is dragged, a hint names the line that will be at the top.
void ScriptEditor::setUpScrollHint() {
    connect(verticalScrollBar(), &QScrollBar::sliderMoved, this, [this](int value) {
        QToolTip::showText(QCursor::pos(), tr("Top line: %1").arg(value + 1), this);
    });
}

std::string_view ScriptEditor::bytes() const {
    return EditorBytes(*this);
}

Lines ScriptEditor::scriptLines() const {
    return SplitEditorText(bytes());
}

// The editor component takes the text around the caret from its paragraph, which runs to the
// nearest blank lines: in a script that has none, every key copied the whole text for the input
// method. A line is all the context an input method needs here.
QVariant ScriptEditor::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query != Qt::ImSurroundingText && query != Qt::ImCursorPosition &&
        query != Qt::ImAnchorPosition)
        return QsciScintilla::inputMethodQuery(query);
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    const long line = SendScintilla(SCI_LINEFROMPOSITION, caret);
    const long start = SendScintilla(SCI_POSITIONFROMLINE, line);
    const long end = SendScintilla(SCI_GETLINEENDPOSITION, line);
    if (query == Qt::ImSurroundingText) {
        QByteArray bytes(static_cast<qsizetype>(end - start) + 1, '\0');
        SendScintilla(SCI_GETTEXTRANGE, start, end, bytes.data());
        bytes.chop(1);
        return QString::fromLatin1(bytes);
    }
    const long place = query == Qt::ImCursorPosition ? caret : SendScintilla(SCI_GETANCHOR);
    return static_cast<int>(std::clamp(place, start, end) - start);
}

void ScriptEditor::setLines(const Lines& lines) {
    setBytes(JoinEditorText(lines));
}

void ScriptEditor::setBytes(std::string_view text) {
    SetEditorBytes(*this, text);
    emit textReplaced();
}

long ScriptEditor::positionOf(std::size_t line, std::size_t column) const {
    return SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)) +
           static_cast<long>(column);
}

// A line outside the visible ones comes to the middle of the view.
void ScriptEditor::scrollIntoView(std::size_t line) {
    const auto number = static_cast<int>(line);
    const int firstVisible = firstVisibleLine();
    const int visibleCount = static_cast<int>(SendScintilla(SCI_LINESONSCREEN));
    if (number < firstVisible || number >= firstVisible + visibleCount)
        setFirstVisibleLine(std::max(0, number - visibleCount / 2));
}

void ScriptEditor::selectMatch(const TextMatch& match) {
    scrollIntoView(match.line);
    const long start = positionOf(match.line, match.column);
    SendScintilla(SCI_SETSEL, start, start + static_cast<long>(match.length));
}

void ScriptEditor::goToLineStart(std::size_t line) {
    goToPlace(line, 0);
}

void ScriptEditor::goToPlace(std::size_t line, std::size_t column) {
    scrollIntoView(line);
    const long lineEnd = SendScintilla(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
    const long place = std::min(positionOf(line, column), lineEnd);
    SendScintilla(SCI_SETSEL, place, place);
}

void ScriptEditor::setLineNumbersShown(bool shown) {
    lineNumbersShown_ = shown;
    fitLineNumberMargin();
}

void ScriptEditor::fitLineNumberMargin() {
    const int digits = static_cast<int>(QString::number(std::max(1, lines())).size());
    setMarginWidth(kLineNumberMargin, lineNumbersShown_ ? QString(digits + 1, u'9') : QString());
}

int ScriptEditor::caretLine() const {
    int line = 0, index = 0;
    getCursorPosition(&line, &index);
    return line;
}

void ScriptEditor::dragEnterEvent(QDragEnterEvent* event) {
    if (!LocalPaths(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        QsciScintilla::dragEnterEvent(event);
}

void ScriptEditor::dragMoveEvent(QDragMoveEvent* event) {
    if (!LocalPaths(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        QsciScintilla::dragMoveEvent(event);
}

void ScriptEditor::dropEvent(QDropEvent* event) {
    const QStringList paths = LocalPaths(event->mimeData());
    if (paths.isEmpty()) {
        QsciScintilla::dropEvent(event);
        return;
    }
    event->acceptProposedAction();
    emit filesDropped(paths);
}
