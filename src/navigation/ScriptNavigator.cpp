/*
 * Carries out the commands that work on the line number or section at the caret: going to a
 * definition and back, listing references, renaming and renumbering. Commands on a number find it
 * through numberAtCaret in the live check's current model, and results go out as signals. jumpTo
 * records the place it leaves, while goBack and goForward move within the history. Renaming and
 * renumbering make a plan first and write it to the editor only if it is not refused.
 */
#include "navigation/ScriptNavigator.h"

#include "script/LineNumbering.h"
#include "script/LineSymbols.h"

#include "adapters/CoreText.h"
#include "check/LiveCheck.h"
#include "editor/ScriptEditor.h"
#include "navigation/RenumberDialog.h"
#include "widgets/MessageBox.h"

#include <QInputDialog>
#include <QMouseEvent>

namespace {
QString Capitalised(const std::string& text) {
    QString capitalised = Latin1(text);
    // An empty text has no first character to change.
    if (!capitalised.isEmpty())
        capitalised[0] = capitalised[0].toUpper();
    return capitalised;
}

QString Counted(std::size_t count, const char* one, const char* many) {
    // Only a count of 1 takes the singular, so 0 gives "0 references".
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}
} // namespace

// The editor is the QObject parent and deletes this object with itself.
ScriptNavigator::ScriptNavigator(ScriptEditor* editor, LiveCheck* live, QWidget* dialogParent)
    : QObject(editor), editor_(editor), live_(live), dialogParent_(dialogParent), history_(editor) {
    // Mouse events of a scroll area arrive at its viewport, so a filter on the editor itself would
    // not see the clicks.
    editor_->viewport()->installEventFilter(this);
    // The places belong to the text that was replaced, and would lead to unrelated lines of the
    // new one.
    connect(editor_, &ScriptEditor::textReplaced, this, [this] { history_.clear(); });
}

PlaceHistory::Place ScriptNavigator::caret() const {
    int line = 0, column = 0;
    editor_->getCursorPosition(&line, &column);
    return {static_cast<std::size_t>(line), static_cast<std::size_t>(column)};
}

std::optional<NamedNumber>
ScriptNavigator::numberAtCaret(std::shared_ptr<const ScriptModel>& model) {
    // The model is handed to the caller along with the number, so that lines and references are
    // read from the same state of the text in which the number was found.
    model = live_->currentModel();
    const PlaceHistory::Place here = caret();
    std::optional<NamedNumber> number = NumberAt(model->index, here.line, here.column);
    if (!number)
        emit status(tr("No line number at the caret"));
    return number;
}

std::optional<NamedNumber>
ScriptNavigator::declaredAtCaret(std::shared_ptr<const ScriptModel>& model,
                                 const QString& missing) {
    std::optional<NamedNumber> number = numberAtCaret(model);
    // A number that no line declares is reported with the caller's message, whose %1 takes the
    // line's name. Each empty result has thus already been reported, and callers just return.
    if (number && !number->declaration) {
        emit status(missing.arg(Latin1(LineName(number->kind, number->number))));
        return std::nullopt;
    }
    return number;
}

void ScriptNavigator::goToDefinition() {
    std::shared_ptr<const ScriptModel> model;
    const std::optional<NamedNumber> number = declaredAtCaret(model, tr("No %1 in this section"));
    if (!number)
        return;
    // Without a field the caret is on the declaration itself: nothing moves and the history gets
    // no entry.
    if (!number->field) {
        emit status(
            tr("%1 is declared here").arg(Capitalised(LineName(number->kind, number->number))));
        return;
    }
    jumpTo(number->declaration->line, 0);
}

void ScriptNavigator::jumpTo(std::size_t line, std::size_t column) {
    // Has to come before the move, after which the caret would already be at the target.
    history_.leave(caret());
    editor_->goToPlace(line, column);
}

void ScriptNavigator::goTo(const std::optional<PlaceHistory::Place>& place) {
    if (place)
        editor_->goToPlace(place->line, place->column);
}

void ScriptNavigator::goBack() {
    // The caret's place is handed over to become the next place forward. At the start of the
    // history nothing comes back, and goTo leaves the caret where it is.
    goTo(history_.back(caret()));
}

void ScriptNavigator::goForward() {
    goTo(history_.forward(caret()));
}

bool ScriptNavigator::findReferences() {
    return listReferences(true);
}

void ScriptNavigator::refreshReferences() {
    const std::shared_ptr<const ScriptModel> model = live_->currentModel();
    const PlaceHistory::Place here = caret();
    // Looked up first because listReferences would report a missing number in the status. A
    // refresh with the caret elsewhere stays silent and sends no new list.
    if (NumberAt(model->index, here.line, here.column))
        listReferences(false);
}

bool ScriptNavigator::listReferences(bool asked) {
    std::shared_ptr<const ScriptModel> model;
    const std::optional<NamedNumber> number = numberAtCaret(model);
    if (!number)
        return false;
    std::vector<ReferenceEntry> entries;
    const auto lineText = [&model](std::size_t line) {
        return Latin1(model->lines[line]);
    };
    // The declaration is listed first but not counted in the title: a declared line named by two
    // fields gives three entries and "2 references".
    if (number->declaration)
        entries.push_back({number->declaration->line, number->declaration->begin,
                           lineText(number->declaration->line), tr("declared")});
    const auto fields = FieldsNaming(*number->section, number->kind, number->number);
    for (const NamingField* field : fields)
        entries.push_back(
            {field->line, field->begin, lineText(field->line), Latin1(field->field().name)});
    const QString name = Latin1(LineName(number->kind, number->number));
    const QString counted = Counted(fields.size(), "reference", "references");
    const QString title = tr("%1 to %2").arg(counted, name);
    // A refresh uses a signal of its own and sends no status, so a receiver can tell it from a
    // list the author asked for.
    if (!asked) {
        emit referencesChanged(title, entries);
        return true;
    }
    emit referencesFound(title, entries);
    emit status(number->declaration ? tr("%1 to %2").arg(counted, name)
                                    : tr("%1 to %2, which no line declares").arg(counted, name));
    return true;
}

void ScriptNavigator::renameAtCaret() {
    std::shared_ptr<const ScriptModel> model;
    const std::optional<NamedNumber> number =
        declaredAtCaret(model, tr("No %1 in this section: there is nothing to rename"));
    if (!number)
        return;
    const QString name = Latin1(LineName(number->kind, number->number));
    // Asked before the dialog opens, so that the author does not type a number for a line that
    // cannot be renamed.
    if (const auto refusal = RenameRefusalOf(model->index, model->lines, *number->declaration)) {
        ShowMessage(dialogParent_, tr("%1 is not renamed: %2")
                                       .arg(Capitalised(LineName(number->kind, number->number)),
                                            Latin1(*refusal)));
        return;
    }
    const std::optional<QString> wanted = askForNumber(name, number->number);
    if (!wanted)
        return;
    // The dialog let the window's events run: the model is read again for the text as it stands.
    model = live_->currentModel();
    const DeclaredLine* declared = model->index.declarationOn(number->declaration->line);
    // The line must still declare the same number of the same kind; otherwise the rename is
    // dropped without a message.
    if (!declared || declared->number != number->number || declared->kind != number->kind)
        return;
    const NumberingPlan plan =
        PlanRename(model->index, model->lines, *declared, CoreBytes(*wanted));
    // A refused plan ends here, before the editor is touched.
    if (plan.refused()) {
        ShowMessage(dialogParent_, tr("%1 is not renamed: %2")
                                       .arg(Capitalised(LineName(number->kind, number->number)),
                                            Latin1(plan.refusal)));
        return;
    }
    editor_->writeNumbers(plan.edits);
    // A plan can be accepted and still hold no edits. Then there is nothing to report, and front()
    // below needs at least one. The first edit's number is reported as the new one.
    if (!plan.edits.empty())
        emit status(tr("%1 renamed to %2, with %3")
                        .arg(Capitalised(LineName(number->kind, number->number)),
                             QString::number(plan.edits.front().number),
                             Counted(plan.references, "reference", "references")));
}

// The new number as the author typed it; nothing when the author cancels. The dialog is wide
// enough for its whole title.
std::optional<QString> ScriptNavigator::askForNumber(const QString& lineName, std::int64_t number) {
    QInputDialog dialog(dialogParent_);
    dialog.setObjectName(QStringLiteral("renameDialog"));
    dialog.setWindowTitle(tr("Rename line number"));
    dialog.setLabelText(tr("New number of %1:").arg(lineName));
    dialog.setTextValue(QString::number(number));
    // The dialog's layout sizes it to its field: the field is made wide enough for the title
    // and the title bar's icon and buttons.
    constexpr int kTitleRoom = 160;
    if (auto* field = dialog.findChild<QLineEdit*>())
        field->setMinimumWidth(dialog.fontMetrics().horizontalAdvance(dialog.windowTitle()) +
                               kTitleRoom);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Not checked here: renameAtCaret passes the text on as typed, and PlanRename may refuse it.
    return dialog.textValue();
}

void ScriptNavigator::renumberSection() {
    const std::shared_ptr<const ScriptModel> model = live_->currentModel();
    const ScriptSection* section = model->index.sectionOf(caret().line);
    // Lines outside a section, and those in one without a given number, have nothing to renumber.
    if (!section || !section->number.given()) {
        emit status(tr("The caret is in no section"));
        return;
    }
    const std::optional<RenumberSteps> steps =
        RenumberDialog::Ask(dialogParent_, section->number.number);
    if (!steps)
        return;
    // The dialog ran the window's events, so the model and the section are fetched again: the
    // edits have to fit the text they are written to.
    const std::shared_ptr<const ScriptModel> now = live_->currentModel();
    const ScriptSection* same = now->index.sectionOf(caret().line);
    if (!same)
        return;
    const NumberingPlan plan = PlanRenumber(now->lines, *same, *steps);
    if (plan.refused()) {
        ShowMessage(dialogParent_, tr("Section %1 is not renumbered: %2")
                                       .arg(same->number.number)
                                       .arg(Latin1(plan.refusal)));
        return;
    }
    editor_->writeNumbers(plan.edits);
    emit status(Latin1(RenumberReport(plan)));
}

// Ctrl+click on a field goes to the line it names, as F12 does.
bool ScriptNavigator::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress)
        return QObject::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // The modifiers must be exactly Ctrl, so Ctrl+Shift+click, like a plain click, goes on to the
    // editor.
    if (mouse->button() != Qt::LeftButton || mouse->modifiers() != Qt::ControlModifier)
        return false;
    const QPoint point = mouse->position().toPoint();
    // The point is relative to the viewport, as Scintilla expects. This message gives -1 when no
    // character is close to the point, so a Ctrl+click on empty space is left to the editor.
    const long place =
        editor_->SendScintilla(QsciScintilla::SCI_POSITIONFROMPOINTCLOSE,
                               static_cast<unsigned long>(point.x()), static_cast<long>(point.y()));
    if (place < 0)
        return false;
    // goToDefinition works from the caret, so the caret is moved first. The history therefore
    // records the clicked field as the place left, not where the caret stood before the click.
    editor_->SendScintilla(QsciScintilla::SCI_GOTOPOS, place);
    goToDefinition();
    // The press is used up even if no line number was found there, so the editor does not handle
    // it as well.
    return true;
}
