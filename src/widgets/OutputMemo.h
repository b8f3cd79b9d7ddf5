#pragma once

#include <Qsci/qsciscintilla.h>

#include <string_view>

// A read-only box of generated text. Built on the editor control, which takes hundreds of
// thousands of lines at once without laying each one out.
class OutputMemo : public QsciScintilla {
    Q_OBJECT
public:
    explicit OutputMemo(QWidget* parent = nullptr);

    // Replaces the whole text (bytes, one character a byte).
    void setBytes(std::string_view text);
    QString plainText() const { return text(); }
    void setFont(const QFont& font);
};
