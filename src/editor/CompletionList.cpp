/*
 * Offers completions in a popup that takes the keyboard focus while the author goes on typing.
 * Opening stores the prefix and fills the list; key presses then move the highlight, insert an
 * entry, close the list, or edit the editor's text and prefix_ together, after which the list is
 * filled again. prefix_ has to match the text just before the caret, because its length tells the
 * editor how much an insertion replaces.
 */
#include "editor/CompletionList.h"

#include "adapters/CoreText.h"
#include "editor/CompletionEntries.h"
#include "editor/ScriptEditor.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>

namespace {
constexpr int kRows = 20;
constexpr int kDesignedWidth = 262;
constexpr std::string_view kEndOfTokenCharacters = "()[].";

QString EntryText(std::size_t position) {
    return Latin1(CommandEntries()[position]);
}
} // namespace

CompletionList::CompletionList(ScriptEditor* editor) : QListWidget(editor), editor_(editor) {
    setObjectName(QStringLiteral("SynCompletionProposal1"));
    setWindowFlags(Qt::Popup);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
    const int rowHeight = fontMetrics().height();
    setFixedSize(kDesignedWidth, kRows * rowHeight + 2 * frameWidth());
}

void CompletionList::open(const QPoint& topLeft, const QByteArray& prefix) {
    // The empty choices replace those of an earlier openChoices(), so that refill() goes back to
    // the command entries.
    openChoices(topLeft, prefix, {});
}

void CompletionList::openChoices(const QPoint& topLeft, const QByteArray& prefix,
                                 CompletionChoices choices) {
    prefix_ = prefix;
    choose_ = std::move(choices);
    refill();
    move(topLeft);
    show();
    setFocus();
}

void CompletionList::refill() {
    const std::string_view prefix(prefix_.constData(), static_cast<std::size_t>(prefix_.size()));
    clear();
    QStringList texts;
    // Row n of the list stands for choices_[n] or shown_[n], whichever is filled here;
    // insertHighlighted() relies on the same order.
    if (choose_) {
        choices_ = choose_(prefix);
        for (const CompletionChoice& choice : choices_)
            texts << Latin1(choice.shown);
    } else {
        shown_ = FilterCompletionEntries(prefix);
        for (std::size_t position : shown_)
            texts << EntryText(position);
    }
    for (const QString& text : texts) {
        addItem(text);
        item(count() - 1)->setToolTip(text); // for a window too narrow
    }
    if (count() > 0)
        setCurrentRow(0);
    fitWidthToEntries();
}

// As wide as the longest entry shown, so each reads in full; at least the designed width, at
// most the width of the editor's window.
void CompletionList::fitWidthToEntries() {
    int widest = 0;
    for (int row = 0; row < count(); ++row)
        widest = std::max(widest, fontMetrics().horizontalAdvance(item(row)->text()));
    const int chrome = 2 * frameWidth() + verticalScrollBar()->sizeHint().width() +
                       2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8;
    // The upper bound is raised to the designed width because std::clamp needs its bounds in
    // order: in a window 200 wide both are 262, and so is the list. In a window 800 wide, 330 for
    // text and chrome stays 330.
    setFixedWidth(std::clamp(widest + chrome, kDesignedWidth,
                             std::max(kDesignedWidth, editor_->window()->width())));
}

void CompletionList::moveHighlight(int row) {
    if (count() > 0)
        setCurrentRow(std::clamp(row, 0, count() - 1));
}

void CompletionList::insertHighlighted() {
    const int row = currentRow();
    // A prefix that matches nothing leaves the list empty and the current row at -1; there is then
    // nothing to insert.
    if (row < 0 || row >= count())
        return;
    if (choose_)
        editor_->replaceBeforeCaret(prefix_.size(),
                                    choices_[static_cast<std::size_t>(row)].inserted);
    else
        editor_->insertEntryBeforeCaret(prefix_.size(), CommandEntries()[shown_[row]]);
}

void CompletionList::typeIntoEditor(const QByteArray& text) {
    editor_->typeOverSelection(std::string_view(text.constData(), text.size()));
}

void CompletionList::keyPressEvent(QKeyEvent* event) {
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Up:
        return moveHighlight(ctrl ? 0 : currentRow() - 1);
    case Qt::Key_Down:
        return moveHighlight(ctrl ? count() - 1 : currentRow() + 1);
    case Qt::Key_PageUp:
        // moveHighlight() clamps the row, so Page Up from row 5 asks for -15 and lands on 0.
        return moveHighlight(currentRow() - kRows);
    case Qt::Key_PageDown:
        return moveHighlight(currentRow() + kRows);
    case Qt::Key_Home:
        return moveHighlight(0);
    case Qt::Key_End:
        return moveHighlight(count() - 1);
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        insertHighlighted();
        close();
        return;
    case Qt::Key_Backspace:
        editor_->deleteBeforeCaret();
        // Shortened along with the editor's text, so that the refill matches what is left and a
        // later insertion does not replace one character too many.
        prefix_.chop(1);
        return refill();
    case Qt::Key_Escape:
        close();
        return;
    default:
        break;
    }
    const QByteArray typed = event->text().toLatin1();
    if (typed.size() != 1 || typed[0] < '!' || typed[0] > 'z') {
        close();
        if (!typed.isEmpty() && typed[0] >= ' ')
            typeIntoEditor(typed); // the list closes; the character still goes to the editor
        return;
    }
    if (kEndOfTokenCharacters.find(typed[0]) != std::string_view::npos) {
        // The entry goes in before the character: with the prefix "ab" and "(" typed, those two
        // letters become the highlighted entry and "(" follows it.
        insertHighlighted();
        close();
        return typeIntoEditor(typed);
    }
    typeIntoEditor(typed);
    prefix_ += typed;
    refill();
}

void CompletionList::mouseDoubleClickEvent(QMouseEvent* event) {
    QListWidget::mouseDoubleClickEvent(event);
    insertHighlighted();
    close();
}
