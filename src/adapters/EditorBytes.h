#pragma once

#include <string_view>

class QsciScintilla;

// The editor control's text as bytes (one character a byte in its 8-bit mode); the view is
// valid until the next change.
std::string_view EditorBytes(const QsciScintilla& editor);

// Replaces the whole text without an undo step: the undo history is emptied, the caret goes to
// the start and the text counts as unmodified. Every byte value is taken, NUL included.
void SetEditorBytes(QsciScintilla& editor, std::string_view text);
