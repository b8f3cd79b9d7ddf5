/*
 * Reads and replaces the control's whole text through direct Scintilla messages, which carry a
 * length and so do not stop at a NUL.
 */
#include "adapters/EditorBytes.h"

#include <Qsci/qsciscintilla.h>

std::string_view EditorBytes(const QsciScintilla& editor) {
    const auto length =
        static_cast<std::size_t>(editor.SendScintilla(QsciScintilla::SCI_GETLENGTH));
    const auto* text =
        reinterpret_cast<const char*>(editor.SendScintilla(QsciScintilla::SCI_GETCHARACTERPOINTER));
    return std::string_view(text, length);
}

void SetEditorBytes(QsciScintilla& editor, std::string_view text) {
    const bool readOnly = editor.isReadOnly();
    // Scintilla ignores changes to a read-only document, so the flag is lifted here and restored
    // last.
    editor.setReadOnly(false);
    editor.SendScintilla(QsciScintilla::SCI_SETUNDOCOLLECTION, 0);
    editor.SendScintilla(QsciScintilla::SCI_CLEARALL);
    editor.SendScintilla(QsciScintilla::SCI_APPENDTEXT, text.size(), text.data());
    editor.SendScintilla(QsciScintilla::SCI_SETUNDOCOLLECTION, 1);
    // Older undo steps refer to the text just removed and must go too.
    editor.SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
    editor.SendScintilla(QsciScintilla::SCI_GOTOPOS, 0);
    editor.setModified(false);
    editor.setReadOnly(readOnly);
}
