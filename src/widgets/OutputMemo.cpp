#include "widgets/OutputMemo.h"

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

void OutputMemo::setBytes(std::string_view text) {
    setReadOnly(false);
    SendScintilla(SCI_SETUNDOCOLLECTION, 0);
    SendScintilla(SCI_CLEARALL);
    SendScintilla(SCI_APPENDTEXT, text.size(), text.data());
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    SendScintilla(SCI_GOTOPOS, 0);
    setReadOnly(true);
}
