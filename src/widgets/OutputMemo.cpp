#include "widgets/OutputMemo.h"

#include "adapters/EditorBytes.h"

OutputMemo::OutputMemo(QWidget* parent) : QsciScintilla(parent) {
    setUtf8(false);
    setReadOnly(true);
    setMarginWidth(0, 0);
    setMarginWidth(1, 0);
    setWrapMode(WrapNone);
    setCaretLineVisible(false);
    SendScintilla(SCI_SETSCROLLWIDTH, 1);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

// The editor control sizes fonts in points: a font given in pixels is turned into points.
void OutputMemo::setFont(const QFont& font) {
    QFont sized = font;
    if (font.pointSize() <= 0 && font.pixelSize() > 0)
        sized.setPointSizeF(font.pixelSize() * 72.0 / 96.0);
    QsciScintilla::setFont(sized);
}

void OutputMemo::setBytes(std::string_view text) {
    SetEditorBytes(*this, text);
}
