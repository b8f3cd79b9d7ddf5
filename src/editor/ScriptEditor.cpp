#include "editor/ScriptEditor.h"

#include "document/TVKO_dragdrop.h"
#include "editor/TextSearch.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace {
QStringList LocalPaths(const QMimeData* mime) {
    QStringList paths;
    for (const QUrl& url : mime->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    return paths;
}
} // namespace

ScriptEditor::ScriptEditor(QWidget* parent) : QsciScintilla(parent) {
    setUtf8(false); // bytes, shown as Latin-1 characters
    setEolMode(EolUnix);
    setProperty(TVKO_dragdrop::kTakesFileDrops, true);
    setUpLook();
    setUpEditing();
}

void ScriptEditor::setUpLook() {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setPointSize(9); // 12 pixels at 96 dpi; the editor control sizes fonts in points
    setFont(font);
    // One margin, 18 pixels, in the button-face colour, for the bookmark marks.
    setMarginLineNumbers(0, false);
    setMarginWidth(0, 18);
    setMarginsBackgroundColor(palette().color(QPalette::Button));
    for (int margin = 1; margin < margins(); ++margin)
        setMarginWidth(margin, 0);
    setEdgeMode(EdgeLine);
    setEdgeColumn(100);
    // The horizontal scroll bar follows the longest line shown instead of a fixed width.
    SendScintilla(SCI_SETSCROLLWIDTH, 1);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1);
}

void ScriptEditor::setUpEditing() {
    setTabWidth(8);
    setAutoIndent(true);
    SendScintilla(SCI_SETUNDOCOLLECTION, 1);
}

std::string_view ScriptEditor::bytes() const {
    const auto length = static_cast<std::size_t>(SendScintilla(SCI_GETLENGTH));
    const auto* text = reinterpret_cast<const char*>(SendScintilla(SCI_GETCHARACTERPOINTER));
    return std::string_view(text, length);
}

Lines ScriptEditor::lines() const {
    return SplitEditorText(bytes());
}

void ScriptEditor::setLines(const Lines& lines) {
    setBytes(JoinEditorText(lines));
}

void ScriptEditor::setBytes(std::string_view text) {
    SendScintilla(SCI_SETUNDOCOLLECTION, 0);
    SendScintilla(SCI_CLEARALL);
    SendScintilla(SCI_APPENDTEXT, text.size(), text.data());
    SendScintilla(SCI_SETUNDOCOLLECTION, 1);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    SendScintilla(SCI_GOTOPOS, 0);
    setModified(false);
}

void ScriptEditor::selectMatch(const TextMatch& match) {
    const auto line = static_cast<int>(match.line);
    const long start = SendScintilla(SCI_POSITIONFROMLINE, line) + static_cast<long>(match.column);
    const int firstVisible = firstVisibleLine();
    const int visibleCount = static_cast<int>(SendScintilla(SCI_LINESONSCREEN));
    if (line < firstVisible || line >= firstVisible + visibleCount)
        setFirstVisibleLine(std::max(0, line - visibleCount / 2));
    SendScintilla(SCI_SETSEL, start, start + static_cast<long>(match.length));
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
