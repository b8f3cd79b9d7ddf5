#pragma once

#include <QLineEdit>

// The program's single-line entry field: a text alignment, an optional flat border and a
// numbers-only mode in which typing takes only digits, the minus sign and backspace (pasted text
// still comes in as it is) and an emptied field becomes a selected "0" when the key is released.
class EntryField : public QLineEdit {
    Q_OBJECT
public:
    explicit EntryField(QWidget* parent = nullptr);

    bool isFlat() const { return flat_; }
    void setFlat(bool flat);
    void setNumbersOnly(bool on) { numbersOnly_ = on; }

signals:
    void keyPressed(QKeyEvent* event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    bool flat_ = false;
    bool numbersOnly_ = false;
};
