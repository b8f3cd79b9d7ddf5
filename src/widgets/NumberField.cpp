/*
 * Combines a text field, a spin pair, a slider popup and a value bar around one whole number.
 * Typing, the arrow keys and the slider lead to setPosition, which clamps the number, reports it
 * and passes it to the text, the bar and the spin pair. Since the text reports its own change
 * back, the number is stored before it is passed on.
 */
#include "widgets/NumberField.h"

#include "adapters/CoreText.h"
#include "text/ByteText.h"
#include "widgets/EntryField.h"
#include "widgets/NumericFieldParts.h"
#include "widgets/ValueRule.h"

#include <QKeyEvent>
#include <QVBoxLayout>

NumberField::NumberField(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(true);
    // The parts must exist before the text is set below and before the first resize event, which
    // places them.
    createParts();
    createSliderWindow();
    resize(70, 27);
    edit_->setText(QString::number(position_));
}

void NumberField::createParts() {
    edit_ = new EntryField(this);
    edit_->setObjectName(QStringLiteral("text"));
    edit_->setAccessibleName(tr("number"));
    edit_->setNumbersOnly(true);
    edit_->setFrame(false);
    edit_->installEventFilter(this);
    connect(edit_, &QLineEdit::textChanged, this, &NumberField::textEdited);
    spin_ = new SpinButtonPair(this);
    spin_->setAssociatedEdit(edit_);
    spin_->setFocusControl(edit_); // inside the field the pair never takes the focus
    dropDown_ = new DropDownButton(QLatin1Char('7'), this);
    dropDown_->setObjectName(QStringLiteral("dropDown"));
    dropDown_->setAccessibleName(tr("choose with a slider"));
    dropDown_->setSymbolBold(true);
    dropDown_->setSymbolPixelSize(11);
    connect(dropDown_, &QToolButton::clicked, this, &NumberField::openSlider);
    rightSeparator_ = new FieldSeparator(this);
    bottomSeparator_ = new FieldSeparator(this);
    bar_ = new PositionBar(this);
    bar_->setAssociatedEdit(edit_);
    bar_->setMax(0);
}

// The slider lives in a borderless popup window that hides when the user clicks elsewhere.
void NumberField::createSliderWindow() {
    sliderWindow_ = new QWidget(this, Qt::Popup | Qt::FramelessWindowHint);
    sliderWindow_->setObjectName(QStringLiteral("sliderWindow"));
    slider_ = new FieldSlider(sliderWindow_);
    auto* layout = new QVBoxLayout(sliderWindow_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(slider_);
    connect(slider_, &QSlider::valueChanged, this, &NumberField::setPosition);
}

void NumberField::setPosition(int value) {
    value = ClampToRange(value, min_, max_);
    // Ends the loop: with 7 stored, setText reports "7" through textEdited, which calls back with
    // 7 and returns here.
    if (value == position_)
        return;
    position_ = value;
    // Listeners run before the bar and the spin pair are given the new value.
    emit valueChanged();
    edit_->setText(QString::number(value));
    bar_->setPosition(value);
    spin_->setPosition(value);
    if (position_ < min_ || position_ > max_)
        setPosition(position_ < min_ ? min_ : max_);
    update();
}

void NumberField::setMax(int value) {
    max_ = value;
    applyBounds();
}

void NumberField::setMin(int value) {
    min_ = value;
    applyBounds();
}

// The bounds go to the value bar and the spin pair, and the value is clamped into them.
void NumberField::applyBounds() {
    bar_->setMax(max_);
    bar_->setMin(min_);
    spin_->setMax(max_);
    spin_->setMin(min_);
    setPosition(position_);
    update();
}

// A text that reads as a whole number sets the value; anything else (a lone minus sign) leaves
// the value as it was.
void NumberField::textEdited(const QString& text) {
    if (const auto value = ToInteger(CoreBytes(text)))
        setPosition(*value);
}

bool NumberField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Taken before the edit sees them, so it sends no keyPressed for these two keys.
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            setPosition(position_ + (key == Qt::Key_Up ? 1 : -1));
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void NumberField::openSlider() {
    // Changing the bounds can move the slider, and its signal would overwrite the value before it
    // is read: with the slider at 80, a new maximum of 50 and a value of 20, the field would
    // become 50.
    slider_->blockSignals(true);
    slider_->setMaximum(max_);
    slider_->setMinimum(min_);
    slider_->setValue(position_);
    slider_->blockSignals(false);
    sliderWindow_->resize(width() + width() / 2, height() - height() / 3);
    sliderWindow_->move(mapToGlobal(QPoint(0, height())) - QPoint(2, 2));
    sliderWindow_->show();
}

void NumberField::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    layoutParts();
}

void NumberField::layoutParts() {
    // right() and bottom() name the last pixel inside, hence the + 1. At 70 by 27 with a one-pixel
    // frame, inner has columns 1 to 68 and rows 1 to 25: the bar takes rows 23 to 25, its
    // separator row 22, the upper parts rows 1 to 21. Across, the spin pair starts at 57, the
    // slider button at 43, the separator is column 42 and the text has columns 1 to 41.
    const QRect inner = contentsRect();
    const int barTop = inner.bottom() + 1 - 3;
    bar_->setGeometry(inner.left(), barTop, inner.width(), 3);
    bottomSeparator_->setGeometry(inner.left(), barTop - 1, inner.width(), 1);
    const int upperHeight = barTop - 1 - inner.top();
    const int spinLeft = inner.right() + 1 - 12;
    spin_->setGeometry(spinLeft, inner.top(), 12, upperHeight);
    dropDown_->setGeometry(spinLeft - 14, inner.top(), 14, upperHeight);
    rightSeparator_->setGeometry(spinLeft - 15, inner.top(), 1, upperHeight);
    edit_->setGeometry(inner.left(), inner.top(), spinLeft - 15 - inner.left(), upperHeight);
}
