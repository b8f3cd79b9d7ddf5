/*
 * Builds a small modal form for two numbers and hands them back as RenumberSteps. Ask() runs the
 * form and reads steps() only after it was accepted; a cancelled form gives no value. Nothing is
 * renumbered here: the caller plans and writes the change.
 */
#include "navigation/RenumberDialog.h"

#include "adapters/Named.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
QSpinBox* NumberBox(int lowest, int value, const char* name) {
    auto* box = Named(new QSpinBox, name);
    // The range comes before the value, because a spin box clamps what it is given: under its
    // default range of 0 to 99, a value of 100 would become 99.
    box->setRange(lowest, 32767);
    box->setValue(value);
    return box;
}
} // namespace

RenumberDialog::RenumberDialog(QWidget* parent, std::int64_t section) : QDialog(parent) {
    setObjectName(QStringLiteral("RenumberDialog"));
    setWindowTitle(tr("Renumber section %1").arg(section));
    // The first values come from a default RenumberSteps, so they are not repeated here.
    const RenumberSteps shipped;
    start_ = NumberBox(0, static_cast<int>(shipped.start), "renumberStart");
    // The lowest step is 1, since a step of 0 would not tell one line's number from the next.
    step_ = NumberBox(1, static_cast<int>(shipped.step), "renumberStep");
    auto* form = new QFormLayout;
    form->addRow(tr("&First number:"), start_);
    form->addRow(tr("&Step:"), step_);
    auto* note = new QLabel(tr("The object lines and the action lines are each numbered in their "
                               "order from the first number, and every field that names a line "
                               "follows it. Action line 0 keeps its number."));
    note->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // Only the text changes; the button keeps its accepting role.
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Renumber"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(buttons);
    start_->setFocus();
    start_->selectAll();
}

RenumberSteps RenumberDialog::steps() const {
    return {start_->value(), step_->value()};
}

std::optional<RenumberSteps> RenumberDialog::Ask(QWidget* parent, std::int64_t section) {
    RenumberDialog dialog(parent, section);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.steps();
}
