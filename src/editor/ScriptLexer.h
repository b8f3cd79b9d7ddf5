#pragma once

#include "editor/Tokenizer.h"

#include <Qsci/qscilexercustom.h>

#include <string>
#include <vector>

// Colours the script editor's text from the core tokenizer: comments bold italic teal on aqua,
// command words bold, numbers navy, everything else plain. Each line keeps, as its line state,
// whether a "{" comment is still open at its end, so styling can start at any line.
class ScriptLexer : public QsciLexerCustom {
    Q_OBJECT
public:
    enum Style { Plain = 0, Comment = 1, CommandWord = 2, Number = 3 };

    explicit ScriptLexer(QObject* parent = nullptr);

    const char* language() const override { return "mission.ini"; }
    QString description(int style) const override;
    const char* wordCharacters() const override;
    QColor defaultColor(int style) const override;
    QColor defaultPaper(int style) const override;
    QFont defaultFont(int style) const override;

    void styleText(int start, int end) override;

    // How many lines the lexer has styled since it was made; for measuring restyles.
    long long linesStyled() const { return linesStyled_; }

private:
    long long linesStyled_ = 0;
    std::vector<Token> tokens_; // the line's, kept for their room
    std::string styles_;        // one for each byte styled
};
