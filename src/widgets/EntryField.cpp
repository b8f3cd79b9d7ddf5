/*
 * Extends QLineEdit with a flat border, a caret width and a numbers-only mode. That mode works in
 * two steps: a key press filters typed characters, and a key release refills an emptied field.
 */
#include "widgets/EntryField.h"

#include <QKeyEvent>
#include <QProxyStyle>

namespace {
// Gives the text caret the width of the field's caret bitmap.
class CaretStyle : public QProxyStyle {
public:
    explicit CaretStyle(int width) : width_(width) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_TextCursorWidth)
            return width_;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    int width_;
};

bool IsNumberCharacter(QChar c) {
    return c.isDigit() || c == QLatin1Char('-') || c == QChar(8);
}
} // namespace

EntryField::EntryField(QWidget* parent) : QLineEdit(parent) {}

void EntryField::setFlat(bool flat) {
    flat_ = flat;
    // The built-in frame goes off while the style sheet draws the border.
    setFrame(!flat);
    setStyleSheet(flat ? QStringLiteral("EntryField { border: 1px solid palette(mid); }")
                       : QString());
}

void EntryField::setCaretImage(const QImage& caret) {
    caret_ = caret.copy();
    if (!caret_.isNull()) {
        auto* style = new CaretStyle(caret_.width());
        // setStyle does not take ownership, so the field becomes the style's parent and deletes
        // it.
        style->setParent(this);
        setStyle(style);
    }
    update();
}

void EntryField::keyPressEvent(QKeyEvent* event) {
    // Emitted before the filter, so listeners also hear of keys that are then dropped.
    emit keyPressed(event);
    const QString typed = event->text();
    // Only a single printable character without Ctrl or Alt is filtered, so arrows and shortcuts
    // such as Ctrl+V pass.
    const bool character = typed.size() == 1 && typed[0].isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (numbersOnly_ && character && !IsNumberCharacter(typed[0]))
        return; // dropped
    QLineEdit::keyPressEvent(event);
}

void EntryField::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
    if (numbersOnly_ && text().isEmpty()) {
        setText(QStringLiteral("0"));
        // Selected, the 0 is replaced by the next digit: typing 5 gives "5", not "05".
        selectAll();
    }
}
