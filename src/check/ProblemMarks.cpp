/*
 * Draws findings with Scintilla's indicators and markers and answers a resting mouse with a
 * tooltip. The constructor sets up the styles, the margin and the dwell signals; show() then
 * replaces the marks and keeps a copy of the findings, which showToolTip() searches later. Columns
 * are added to Scintilla's line start positions, so both count bytes of the document.
 */
#include "check/ProblemMarks.h"

#include "adapters/CoreText.h"

#include <QToolTip>
#include <Qsci/qsciscintilla.h>

namespace {
constexpr int kDwellMilliseconds = 400;
constexpr int kMarkMargin = 0; // the margin of the bookmarks
const QColor kErrorColour(0xd0, 0x10, 0x10);
const QColor kWarningColour(0xe0, 0x90, 0x00);

long LineStart(QsciScintilla* editor, std::size_t line) {
    return editor->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE,
                                 static_cast<unsigned long>(line));
}

// An x below this sum lies over a margin and not over the text.
int MarginsWidth(QsciScintilla* editor) {
    int width = 0;
    for (int margin = 0; margin < editor->margins(); ++margin)
        width += editor->marginWidth(margin);
    return width;
}
} // namespace

ProblemMarks::ProblemMarks(QsciScintilla* editor) : QObject(editor), editor_(editor) {
    editor_->indicatorDefine(QsciScintilla::SquiggleIndicator, kErrorIndicator);
    editor_->setIndicatorForegroundColor(kErrorColour, kErrorIndicator);
    editor_->indicatorDefine(QsciScintilla::SquiggleIndicator, kWarningIndicator);
    editor_->setIndicatorForegroundColor(kWarningColour, kWarningIndicator);
    editor_->markerDefine(QsciScintilla::Circle, kErrorMarker);
    editor_->setMarkerBackgroundColor(kErrorColour, kErrorMarker);
    editor_->setMarkerForegroundColor(kErrorColour, kErrorMarker);
    editor_->markerDefine(QsciScintilla::RightTriangle, kWarningMarker);
    editor_->setMarkerBackgroundColor(kWarningColour, kWarningMarker);
    editor_->setMarkerForegroundColor(kWarningColour, kWarningMarker);
    // One bit per marker number: bits 10 and 11 make 3072. The bits are taken from every margin
    // first and then given to the bookmark margin, so the marks show in that one alone.
    const int marks = (1 << kErrorMarker) | (1 << kWarningMarker);
    for (int margin = 0; margin < editor_->margins(); ++margin)
        editor_->setMarginMarkerMask(margin, editor_->marginMarkerMask(margin) & ~marks);
    editor_->setMarginMarkerMask(kMarkMargin, editor_->marginMarkerMask(kMarkMargin) | marks);
    // Scintilla sends no dwell notifications until a dwell time is set.
    editor_->SendScintilla(QsciScintilla::SCI_SETMOUSEDWELLTIME, kDwellMilliseconds);
    connect(editor_, &QsciScintilla::SCN_DWELLSTART, this, &ProblemMarks::showToolTip);
    connect(editor_, &QsciScintilla::SCN_DWELLEND, this, [] { QToolTip::hideText(); });
}

// The old marks go first, as nothing ties a mark to its finding. Notes are kept in problems_ too,
// so the tooltip tells of them although mark() draws nothing.
void ProblemMarks::show(const std::vector<Diagnostic>& problems) {
    clear();
    problems_ = problems;
    for (const Diagnostic& problem : problems_)
        mark(problem);
}

void ProblemMarks::clear() {
    const long length = editor_->SendScintilla(QsciScintilla::SCI_GETLENGTH);
    for (const int indicator : {kErrorIndicator, kWarningIndicator}) {
        // The clear call works on the current indicator, so each one has to be selected before its
        // range is cleared.
        editor_->SendScintilla(QsciScintilla::SCI_SETINDICATORCURRENT, indicator);
        editor_->SendScintilla(QsciScintilla::SCI_INDICATORCLEARRANGE, 0, length);
    }
    editor_->markerDeleteAll(kErrorMarker);
    editor_->markerDeleteAll(kWarningMarker);
}

// A line with an error shows the error's mark only; a note (lines the game never runs) is listed
// and not marked.
void ProblemMarks::mark(const Diagnostic& problem) {
    // A finding can lie on the line after the last one, where there is nothing to mark.
    const auto line = static_cast<int>(problem.line);
    if (line >= editor_->lines() || problem.severity == Severity::Note)
        return;
    const bool error = problem.severity == Severity::Error;
    if (error) {
        // Findings on one line may come in either order: an error removes a warning's marker set
        // before it, and a warning adds none where the error's bit is already set.
        editor_->markerDelete(line, kWarningMarker);
        editor_->markerAdd(line, kErrorMarker);
    } else if (!(editor_->markersAtLine(line) & (1 << kErrorMarker))) {
        editor_->markerAdd(line, kWarningMarker);
    }
    const long start = LineStart(editor_, problem.line);
    const long lineEnd = editor_->SendScintilla(QsciScintilla::SCI_GETLINEENDPOSITION,
                                                static_cast<unsigned long>(line));
    // Both ends are held to the line's end, without its line break. With a line from 100 to 110,
    // columns 5 and 20 give 105 to 110, so five bytes are filled; a finding wholly past the end
    // fills none.
    const long begin = std::min(start + static_cast<long>(problem.beginColumn), lineEnd);
    const long end = std::min(start + static_cast<long>(problem.endColumn), lineEnd);
    editor_->SendScintilla(QsciScintilla::SCI_SETINDICATORCURRENT,
                           error ? kErrorIndicator : kWarningIndicator);
    editor_->SendScintilla(QsciScintilla::SCI_INDICATORFILLRANGE, begin, end - begin);
}

// Over the text, the messages of the problems under the mouse; over the margin, those of the line.
void ProblemMarks::showToolTip(int position, int x, int y) {
    const bool inMargin = x < MarginsWidth(editor_);
    if (!inMargin && position < 0)
        return;
    // In the margin the point is moved to the middle of the editor at the same height, just to
    // learn which line is there; the column it yields does not filter the problems.
    const long place = inMargin ? editor_->SendScintilla(QsciScintilla::SCI_POSITIONFROMPOINT,
                                                         editor_->width() / 2, y)
                                : position;
    const auto line = static_cast<std::size_t>(
        editor_->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, place));
    const auto column = static_cast<std::size_t>(place - LineStart(editor_, line));
    QStringList messages;
    for (const Diagnostic& problem : problems_) {
        // The end column is exclusive: 4 to 7 covers columns 4, 5 and 6. A finding of no width is
        // never under the mouse and shows from the margin only.
        const bool under = column >= problem.beginColumn && column < problem.endColumn;
        if (problem.line == line && (inMargin || under))
            messages << QStringLiteral("%1: %2").arg(Latin1(SeverityName(problem.severity)),
                                                     Latin1(problem.message));
    }
    // Help is asked for over the text only and comes after the problems; an empty answer adds no
    // line.
    if (!inMargin && help_) {
        const QString help = help_(line, column);
        if (!help.isEmpty())
            messages << help;
    }
    // The mouse position is relative to the viewport, while QToolTip wants screen coordinates.
    if (!messages.isEmpty())
        QToolTip::showText(editor_->viewport()->mapToGlobal(QPoint(x, y)),
                           messages.join(QLatin1Char('\n')), editor_->viewport());
}
