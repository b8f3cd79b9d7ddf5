/*
 * Draws boxes with a Scintilla indicator around the places that name the line number under the
 * caret. Caret moves, scrolling and a new model start one timer, whose timeout runs update(): it
 * removes the old boxes, looks the number up in the live model and fills the indicator over the
 * declaration and the fields in view. An edit removes the boxes at once, and they come back when a
 * model of the new text arrives.
 */
#include "navigation/OccurrenceMarks.h"

#include "script/LineSymbols.h"

#include "check/LiveCheck.h"
#include "editor/ScriptEditor.h"

#include <QScrollBar>
#include <QTimer>

namespace {
const QColor kOccurrenceColour(0x60, 0x90, 0xd0);
constexpr int kOccurrenceAlpha = 60;
} // namespace

OccurrenceMarks::OccurrenceMarks(ScriptEditor* editor, LiveCheck* live)
    : QObject(editor), editor_(editor), live_(live), soon_(new QTimer(this)) {
    editor_->indicatorDefine(QsciScintilla::StraightBoxIndicator, kIndicator);
    editor_->setIndicatorForegroundColor(kOccurrenceColour, kIndicator);
    editor_->SendScintilla(QsciScintilla::SCI_INDICSETALPHA, kIndicator, kOccurrenceAlpha);
    editor_->SendScintilla(QsciScintilla::SCI_INDICSETUNDER, kIndicator, true);
    // Once the caret has come to rest, and the view with it.
    soon_->setSingleShot(true);
    // A zero interval fires once the waiting events are handled. Starting the timer again before
    // then only restarts it, so a key that both moves the caret and scrolls costs one update.
    soon_->setInterval(0);
    connect(soon_, &QTimer::timeout, this, &OccurrenceMarks::update);
    const auto later = [this] {
        soon_->start();
    };
    connect(editor_, &QsciScintilla::cursorPositionChanged, this, later);
    connect(editor_->verticalScrollBar(), &QScrollBar::valueChanged, this, later);
    connect(live_, &LiveCheck::modelChanged, this, later);
    connect(editor_, &QsciScintilla::textChanged, this, &OccurrenceMarks::clear);
}

void OccurrenceMarks::clear() {
    if (marked_ == 0)
        return;
    // The clear and fill messages act on the editor's current indicator, which other code may have
    // set to its own, so it is chosen anew before either.
    editor_->SendScintilla(QsciScintilla::SCI_SETINDICATORCURRENT, kIndicator);
    editor_->SendScintilla(QsciScintilla::SCI_INDICATORCLEARRANGE, 0,
                           editor_->SendScintilla(QsciScintilla::SCI_GETLENGTH));
    marked_ = 0;
}

void OccurrenceMarks::update() {
    clear();
    const auto& model = live_->model();
    if (!model || !live_->isCurrent())
        return;
    int line = 0, column = 0;
    editor_->getCursorPosition(&line, &column);
    const std::optional<NamedNumber> number =
        NumberAt(model->index, static_cast<std::size_t>(line), static_cast<std::size_t>(column));
    if (!number)
        return;
    const auto first = static_cast<std::size_t>(editor_->firstVisibleLine());
    const std::size_t last =
        first + static_cast<std::size_t>(editor_->SendScintilla(QsciScintilla::SCI_LINESONSCREEN));
    const auto mark = [this, first, last](std::size_t at, std::size_t begin, std::size_t end) {
        if (at < first || at > last)
            return;
        const long start = editor_->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE,
                                                  static_cast<unsigned long>(at));
        editor_->SendScintilla(QsciScintilla::SCI_INDICATORFILLRANGE,
                               start + static_cast<long>(begin), static_cast<long>(end - begin));
        ++marked_;
    };
    editor_->SendScintilla(QsciScintilla::SCI_SETINDICATORCURRENT, kIndicator);
    if (number->declaration)
        mark(number->declaration->line, number->declaration->begin, number->declaration->end);
    for (const NamingField* field : FieldsNaming(*number->section, number->kind, number->number))
        mark(field->line, field->begin, field->end);
}
