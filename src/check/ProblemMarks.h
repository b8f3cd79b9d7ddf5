#pragma once

#include "script/Diagnostic.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QsciScintilla;

// The checker's findings drawn in a script editor: a squiggle under the offending text (red for
// errors, amber for warnings), a mark in the margin of the line, and the messages as a tooltip
// while the mouse rests on the text or on the mark, above what the help says of the text there.
class ProblemMarks : public QObject {
    Q_OBJECT
public:
    static constexpr int kErrorIndicator = 8; // the first indicator lexers leave free
    static constexpr int kWarningIndicator = 9;
    static constexpr int kErrorMarker = 10; // markers 0 to 9 are the bookmarks
    static constexpr int kWarningMarker = 11;

    explicit ProblemMarks(QsciScintilla* editor);

    void show(const std::vector<Diagnostic>& problems);
    // What the tooltip tells of the text at a line and column besides its problems.
    void setHelp(std::function<QString(std::size_t line, std::size_t column)> help) {
        help_ = std::move(help);
    }

private:
    void clear();
    void mark(const Diagnostic& problem);
    void showToolTip(int position, int x, int y);

    QsciScintilla* editor_;
    std::vector<Diagnostic> problems_;
    std::function<QString(std::size_t, std::size_t)> help_;
};
