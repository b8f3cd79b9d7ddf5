#pragma once

#include "script/LineNumbering.h"

#include <QDialog>

#include <optional>

class QSpinBox;

// Asks for the first number and the step of a section's new numbers: 10 and 10 unless changed.
class RenumberDialog : public QDialog {
    Q_OBJECT
public:
    RenumberDialog(QWidget* parent, std::int64_t section);

    RenumberSteps steps() const;

    // The author's choice, or nothing when cancelled.
    static std::optional<RenumberSteps> Ask(QWidget* parent, std::int64_t section);

private:
    QSpinBox* start_ = nullptr;
    QSpinBox* step_ = nullptr;
};
