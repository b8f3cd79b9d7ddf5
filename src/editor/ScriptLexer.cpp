#include "editor/ScriptLexer.h"

#include "editor/Tokenizer.h"

#include <QFontDatabase>
#include <Qsci/qsciscintilla.h>

namespace {
int StyleOf(TokenClass kind) {
    switch (kind) {
    case TokenClass::Comment:
        return ScriptLexer::Comment;
    case TokenClass::CommandWord:
        return ScriptLexer::CommandWord;
    case TokenClass::Number:
        return ScriptLexer::Number;
    default:
        return ScriptLexer::Plain;
    }
}

// Every character from "!" (33) to 255: a word is a run of non-blank characters.
const char* WordCharacters() {
    // Built once and kept for the life of the program, because callers get a bare pointer into it.
    static const std::string chars = [] {
        std::string all;
        // The counter is an int because a char could never pass 255 to end the loop.
        for (int c = 33; c <= 255; ++c)
            all += static_cast<char>(c);
        return all;
    }();
    return chars.c_str();
}
} // namespace

ScriptLexer::ScriptLexer(QObject* parent) : QsciLexerCustom(parent) {}

QString ScriptLexer::description(int style) const {
    switch (style) {
    case Plain:
        return tr("Plain");
    case Comment:
        return tr("Comment");
    case CommandWord:
        return tr("Command word");
    case Number:
        return tr("Number");
    default:
        return {};
    }
}

const char* ScriptLexer::wordCharacters() const {
    return WordCharacters();
}

QColor ScriptLexer::defaultColor(int style) const {
    switch (style) {
    case Comment:
        return QColor(0x00, 0x80, 0x80);
    case Number:
        return QColor(0x00, 0x00, 0x80);
    default:
        return QColor(Qt::black);
    }
}

QColor ScriptLexer::defaultPaper(int style) const {
    return style == Comment ? QColor(0x00, 0xFF, 0xFF) : QColor(Qt::white);
}

QFont ScriptLexer::defaultFont(int style) const {
    // Courier New, or Liberation Mono with its measures on a system without it. The editor is
    // given one family by name, so the choice is made here.
    static const QString family = QFontDatabase::hasFamily(QStringLiteral("Courier New"))
                                      ? QStringLiteral("Courier New")
                                      : QStringLiteral("Liberation Mono");
    QFont font(family);
    font.setStyleHint(QFont::Monospace);
    font.setPointSize(9);
    font.setBold(style == Comment || style == CommandWord);
    font.setItalic(style == Comment);
    return font;
}

// The lines that hold start and end and those between are styled in one message, from a style for
// each byte: a message for each token cost more than reading the tokens does.
void ScriptLexer::styleText(int start, int end) {
    QsciScintilla* ed = editor();
    if (!ed)
        return;
    const long firstLine = ed->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, start);
    const long lastLine = ed->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, end);
    const long length = ed->SendScintilla(QsciScintilla::SCI_GETLENGTH);
    const auto* text =
        reinterpret_cast<const char*>(ed->SendScintilla(QsciScintilla::SCI_GETCHARACTERPOINTER));
    bool open =
        firstLine > 0 && ed->SendScintilla(QsciScintilla::SCI_GETLINESTATE, firstLine - 1) != 0;
    const long rangeStart = ed->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, firstLine);
    styles_.clear();
    long from = rangeStart;
    for (long line = firstLine; line <= lastLine; ++line) {
        long to = ed->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, line + 1);
        if (to < from)
            to = length;
        const std::string_view lineText(text + from, static_cast<std::size_t>(to - from));
        TokenizeLine(lineText, open, tokens_);
        for (const Token& token : tokens_)
            styles_.append(token.length, static_cast<char>(StyleOf(token.kind)));
        ed->SendScintilla(QsciScintilla::SCI_SETLINESTATE, line, open ? 1 : 0);
        from = to;
        ++linesStyled_;
    }
    startStyling(static_cast<int>(rangeStart));
    ed->SendScintilla(QsciScintilla::SCI_SETSTYLINGEX, styles_.size(), styles_.data());
    constexpr std::size_t kKeptRoom = std::size_t{1} << 16; // what a few pages need
    if (styles_.capacity() > kKeptRoom)
        std::string().swap(styles_);
}
