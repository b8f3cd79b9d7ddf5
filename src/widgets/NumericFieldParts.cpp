/*
 * Steps and shows a whole number through two controls that each keep their own copy of it: a bar
 * set with the mouse, and a pair of buttons set by clicks and keys. Both pass a new value through
 * one shared function, which clamps it, signals a change and copies it into a line edit if one is
 * attached. Timer repeats and key presses reach the buttons' clicked signal like mouse clicks do,
 * so stepping has a single path through setPosition. The bar and the pair do not know each other;
 * an owner can link them through positionChanged.
 */
#include "widgets/NumericFieldParts.h"

#include "widgets/ValueRule.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {
// The value rule of the bar and the spin pair: clamp, ignore an unchanged value, store it, fire
// the part's change event, write the value into the associated edit, repaint.
template <typename Part>
void ApplyValueRule(Part* part, void (Part::*changed)(), int& position, int value, int min, int max,
                    QLineEdit* edit) {
    value = ClampToRange(value, min, max);
    // Also ends a loop of signals: the new value is stored before the signal goes out, so a slot
    // that sets the same value again stops here.
    if (value == position)
        return;
    position = value;
    emit(part->*changed)();
    // setText emits textChanged but not textEdited, so a slot that listens for typing is not
    // called back by this write.
    if (edit)
        edit->setText(QString::number(value));
    part->update();
}
} // namespace

RepeatingButton::RepeatingButton(QChar symbol, QWidget* parent) : MarlettButton(symbol, parent) {
    connect(&repeat_, &QTimer::timeout, this, &RepeatingButton::repeatTimerFired);
}

void RepeatingButton::mousePressEvent(QMouseEvent* event) {
    MarlettButton::mousePressEvent(event);
    // start also sets the interval back to the first delay, since an earlier hold may have left it
    // at the shorter one.
    if (event->button() == Qt::LeftButton)
        repeat_.start(kFirstDelay);
}

void RepeatingButton::mouseReleaseEvent(QMouseEvent* event) {
    // Stopped before the base class handles the release and may emit clicked, so no repeat can
    // fire if a slot of that click runs an event loop.
    repeat_.stop();
    MarlettButton::mouseReleaseEvent(event);
}

void RepeatingButton::repeatTimerFired() {
    repeat_.setInterval(kRepeatDelay);
    // Qt clears the down state while the held mouse is off the button. The timer keeps running, so
    // the clicks pause there and resume when the mouse comes back.
    if (!isDown())
        return;
    try {
        emit clicked();
    } catch (...) {
        // A slot that throws ends the repeating; otherwise the same error could come back at every
        // expiry while the button is held.
        repeat_.stop();
        throw;
    }
}

PositionBar::PositionBar(QWidget* parent) : QWidget(parent) {
    resize(80, 23);
}

void PositionBar::setPosition(int value) {
    ApplyValueRule(this, &PositionBar::positionChanged, position_, value, min_, max_, edit_);
}

void PositionBar::paintEvent(QPaintEvent*) {
    const long long range = static_cast<long long>(max_) - min_;
    // Whole percent, rounded down, and 0 for an empty range so that nothing is divided by zero.
    // With bounds 0 to 200, position 50 gives 25, and a bar 80 wide is filled for 20 pixels. The
    // 64-bit range holds the distance between any two int bounds.
    const long long percent =
        range == 0 ? 0 : (static_cast<long long>(position_) - min_) * 100 / range;
    const int split = static_cast<int>(std::trunc(width() * percent * 0.01));
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, split, height()), barColour_);
    painter.fillRect(QRect(split, 0, width() - split, height()), colour_);
}

void PositionBar::setFromMouse(int x) {
    if (width() <= 0)
        return setPosition(0);
    // On a bar 80 wide with bounds 0 to 200, x = 20 gives 50. A drag can leave the bar: x = -8
    // gives -20, which setPosition clamps to 0.
    const double value =
        static_cast<double>(x) / width() * (static_cast<double>(max_) - min_) + min_;
    setPosition(static_cast<int>(std::trunc(value)));
}

void PositionBar::mousePressEvent(QMouseEvent* event) {
    setFromMouse(event->position().toPoint().x());
}

void PositionBar::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() != Qt::NoButton)
        setFromMouse(event->position().toPoint().x());
}

FieldSeparator::FieldSeparator(QWidget* parent, Type type) : QWidget(parent), type_(type) {}

void FieldSeparator::paintEvent(QPaintEvent*) {
    if (type_ == Type::Colored)
        QPainter(this).fillRect(rect(), palette().color(QPalette::Button));
}

SpinButtonPair::SpinButtonPair(QWidget* parent) : QWidget(parent) {
    up_ = new RepeatingButton(QLatin1Char('t'), this);
    up_->setObjectName(QStringLiteral("increment"));
    up_->setAccessibleName(tr("increase"));
    down_ = new RepeatingButton(QLatin1Char('u'), this);
    down_->setObjectName(QStringLiteral("decrement"));
    down_->setAccessibleName(tr("decrease"));
    // setPosition comes first, so a slot of upClicked reads the stepped value. At the upper bound
    // positionChanged stays silent, but upClicked still fires.
    connect(up_, &QToolButton::clicked, this, [this] {
        setPosition(position_ + 1);
        emit upClicked();
    });
    connect(down_, &QToolButton::clicked, this, [this] {
        setPosition(position_ - 1);
        emit downClicked();
    });
    setFocusPolicy(Qt::NoFocus);
    // Gives Space a button to click before either has been pressed.
    lastPressed_ = up_;
    for (RepeatingButton* button : {up_, down_})
        button->installEventFilter(this);
    resize(20, 25);
    // A hidden widget gets its resize event only when it is about to be shown, so the buttons are
    // placed here without waiting for it.
    layoutButtons();
}

// A left press on a button sends the focus to the focus control, or takes it for the pair.
bool SpinButtonPair::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        lastPressed_ = watched == up_ ? up_ : down_;
        if (focusControl_ && focusControl_->isEnabled() &&
            focusControl_->focusPolicy() != Qt::NoFocus)
            focusControl_->setFocus(Qt::MouseFocusReason);
        else if (focusPolicy() != Qt::NoFocus)
            setFocus(Qt::MouseFocusReason);
    }
    // The press is not consumed, so the button still goes down and starts its repeat timer.
    return QWidget::eventFilter(watched, event);
}

// With the focus: the arrow keys click the buttons, Space the one pressed last.
void SpinButtonPair::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
        up_->click();
        break;
    case Qt::Key_Down:
        down_->click();
        break;
    case Qt::Key_Space:
        lastPressed_->click();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

// Both bounds start at 0, so until one is widened each value is clamped to 0 and a click steps
// nowhere.
void SpinButtonPair::setPosition(int value) {
    ApplyValueRule(this, &SpinButtonPair::positionChanged, position_, value, min_, max_, edit_);
}

void SpinButtonPair::setOrientation(Orientation orientation) {
    orientation_ = orientation;
    layoutButtons();
}

void SpinButtonPair::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutButtons();
}

void SpinButtonPair::layoutButtons() {
    const int w = width(), h = height();
    if (orientation_ == Orientation::Vertical) {
        up_->setSymbol(QLatin1Char('t'));
        down_->setSymbol(QLatin1Char('u'));
        up_->setGeometry(0, 0, w, h / 2);
        // The second button takes the remainder, so an odd size leaves no gap: a height of 25
        // splits into 12 and 13.
        down_->setGeometry(0, h / 2, w, h - h / 2);
        up_->setSymbolBold(true);
        down_->setSymbolBold(true);
    } else {
        down_->setSymbol(QLatin1Char('3'));
        up_->setSymbol(QLatin1Char('4'));
        down_->setGeometry(0, 0, w / 2, h);
        up_->setGeometry(w / 2, 0, w - w / 2, h);
        up_->setSymbolBold(false);
        down_->setSymbolBold(false);
    }
}

FieldSlider::FieldSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    setTickPosition(QSlider::NoTicks);
}
