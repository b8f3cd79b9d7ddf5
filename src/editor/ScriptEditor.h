#pragma once

#include "document/DocumentText.h"
#include "editor/CompletionList.h"
#include "text/LineFile.h"

#include <Qsci/qsciscintilla.h>

#include <array>
#include <functional>
#include <optional>
#include <vector>

struct NumberEdit;
class CompletionList;
class FieldFilling;
class ScriptLexer;
struct SearchOptions;
struct TextMatch;

// The script editor. It holds the script as bytes, one character per byte, so every byte
// value other than the line breaks comes back out as it went in. It highlights with the
// script lexer, offers the command completion list, keeps ten bookmarks, and runs the find
// and replace commands from its caret. It is the text of the open document.
class ScriptEditor : public QsciScintilla, public DocumentText {
    Q_OBJECT
public:
    explicit ScriptEditor(QWidget* parent = nullptr);

    // The editor's text as bytes. The view is valid until the next change.
    std::string_view bytes() const override;
    std::uint64_t changeCount() const override { return changeCount_; }
    Lines scriptLines() const;
    // Replaces the whole text; the undo history is emptied, the caret goes to the start and
    // the text counts as unmodified.
    void setBytes(std::string_view text) override;
    bool isModified() const override { return QsciScintilla::isModified(); }
    void setModified(bool modified) override { QsciScintilla::setModified(modified); }
    void setLines(const Lines& lines);

    // Selects a match, puts the caret at its end and scrolls its line into view (centred when
    // it was outside the visible lines).
    void selectMatch(const TextMatch& match);
    // The jumps of the program: the caret at the start of the line, nothing selected, the line
    // scrolled into view as selectMatch does, so that typing inserts.
    void goToLineStart(std::size_t line);
    // The same with the caret at a column of the line (one character a byte).
    void goToPlace(std::size_t line, std::size_t column);
    // Line numbers in a margin of their own beside the bookmarks, as wide as the numbers need.
    void setLineNumbersShown(bool shown);
    bool lineNumbersShown() const { return lineNumbersShown_; }
    int caretLine() const;
    // While textChanged is emitted: whether the change was an Undo or a Redo, not typing.
    bool changeWasUndoOrRedo() const { return changeWasUndoOrRedo_; }

    // Find and replace from the caret; false when nothing (more) was found.
    bool findNext(const QByteArray& text, const SearchOptions& options);
    bool replaceNext(const QByteArray& text, const QByteArray& replacement,
                     const SearchOptions& options);
    int replaceAll(const QByteArray& text, const QByteArray& replacement,
                   const SearchOptions& options);

    // The completion list: with the prefix before the caret, just below the caret, or with an
    // empty prefix at a screen point.
    void showCompletion();
    void showCompletionAt(const QPoint& screenPoint);
    // Where the field at the caret takes other choices than the command entries (a text
    // number's), what gives them for a line and the caret's column; nothing elsewhere.
    using FieldChoices =
        std::function<std::optional<CompletionChoices>(std::string_view line, std::size_t column)>;
    void setFieldChoices(FieldChoices choices) { fieldChoices_ = std::move(choices); }
    CompletionList* completionList() const { return completion_; }

    // Replaces the count characters before the caret on its line by text; the caret ends after
    // it. Used by the completion list.
    void replaceBeforeCaret(qsizetype count, std::string_view text);
    // The same with a command entry, whose placeholders become fields to fill: the first is
    // selected and Tab goes on to the next.
    void insertEntryBeforeCaret(qsizetype count, std::string_view entry);
    void deleteBeforeCaret();
    // Text typed at the caret, in place of the selection.
    void typeOverSelection(std::string_view text);

    // Writes the new numbers in place of the old as one undo step. Each change stays within its
    // line, so bookmarks and every mark on a line stay with it.
    void writeNumbers(const std::vector<NumberEdit>& edits);
    // Replaces the columns [begin, end) of a line by text, as one undo step.
    void replaceInLine(std::size_t line, std::size_t begin, std::size_t end, std::string_view text);
    // Puts a line of text in before the line, as one undo step.
    void insertLineBefore(std::size_t line, std::string_view text);

    ScriptLexer* scriptLexer() const { return lexer_; }

    // What an input method asks of the text around the caret, answered from the caret's line.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    // Files dropped on the editor, as the file manager lists them.
    void filesDropped(const QStringList& paths);
    // setBytes or setLines gave the editor a whole new text.
    void textReplaced();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void setUpLook();
    void setUpEditing();
    void setUpKeys();
    void setUpBookmarks();
    void setUpScrollHint();
    void setUpChangeSignals();
    void noteModification(int position, int type);
    void announceChange();
    bool handleOwnKey(QKeyEvent* event);
    void setBookmark(int number);
    void goToBookmark(int number);
    void moveToVisibleEdge(bool bottom, bool extend);
    void goToMatchingBracket();
    void indentSelectedLines(bool in);
    long positionOf(std::size_t line, std::size_t column) const;
    void fitLineNumberMargin();
    void scrollIntoView(std::size_t line);

    ScriptLexer* lexer_ = nullptr;
    CompletionList* completion_ = nullptr;
    FieldChoices fieldChoices_;
    FieldFilling* filling_ = nullptr;
    std::array<int, 10> bookmarkColumns_{};
    bool lineNumbersShown_ = false;
    std::uint64_t changeCount_ = 0;
    bool changeAnnounced_ = true; // false while a change waits to be announced
    int lineCount_ = 1;           // as last announced
    // The lines an Undo or Redo changes, and where the author was before it.
    struct UndoRun {
        int firstLine = 0;
        int lastLine = 0;
        int caretLine = 0;
        int caretColumn = 0;
        int firstShown = 0;
    };
    std::optional<UndoRun> undoRun_;
    bool changeWasUndoOrRedo_ = false;
};
