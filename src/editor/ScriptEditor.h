#pragma once

#include "document/LineFile.h"

#include <Qsci/qsciscintilla.h>

struct TextMatch;

// The script editor. It holds the script as bytes, one character per byte, so every byte
// value other than the line breaks comes back out as it went in.
class ScriptEditor : public QsciScintilla {
    Q_OBJECT
public:
    explicit ScriptEditor(QWidget* parent = nullptr);

    // The editor's text as bytes, lines separated by LF (or as they were typed or pasted). The
    // view is valid until the next change.
    std::string_view bytes() const;
    // The editor's lines as bytes.
    Lines lines() const;
    // Replaces the whole text; the undo history is emptied, the caret goes to the start and
    // the text counts as unmodified.
    void setBytes(std::string_view text);
    void setLines(const Lines& lines);

    // Selects a match, puts the caret at its end and scrolls its line into view (centred when
    // it was outside the visible lines).
    void selectMatch(const TextMatch& match);

    int caretLine() const;

signals:
    // Files dropped on the editor, as the file manager lists them.
    void filesDropped(const QStringList& paths);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void setUpLook();
    void setUpEditing();
};
