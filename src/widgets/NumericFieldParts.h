#pragma once

#include "widgets/MarlettButton.h"
#include "widgets/SetAndRepaint.h"

#include <QLineEdit>
#include <QPointer>
#include <QSlider>
#include <QTimer>
#include <QWidget>

// A speed button that repeats while held: after 400 ms, then every 100 ms, it clicks; releasing
// it over the button gives the ordinary click.
class RepeatingButton : public MarlettButton {
    Q_OBJECT
public:
    static constexpr int kFirstDelay = 400;
    static constexpr int kRepeatDelay = 100;

    explicit RepeatingButton(QChar symbol, QWidget* parent = nullptr);

    QTimer* repeatTimer() { return &repeat_; }
    // One expiry of the repeat timer (public so that tests can drive the clock).
    void repeatTimerFired();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QTimer repeat_;
};

// A thin bar showing a value within its range, filled from the left in barcolor; a press or a
// drag sets the value where the mouse is.
class PositionBar : public QWidget {
    Q_OBJECT
public:
    explicit PositionBar(QWidget* parent = nullptr);

    int position() const { return position_; }
    void setPosition(int value);
    void setMax(int value) { SetAndRepaint(this, max_, value); }
    void setMin(int value) { SetAndRepaint(this, min_, value); }
    void setAssociatedEdit(QLineEdit* edit) { edit_ = edit; }
    int max() const { return max_; }
    int min() const { return min_; }

signals:
    void positionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void setFromMouse(int x);

    int position_ = 0, max_ = 100, min_ = 0;
    const QColor colour_{Qt::white};
    const QColor barColour_{Qt::blue};
    QPointer<QLineEdit> edit_;
};

// A separator: filled with its colour when `colored`, otherwise invisible.
class FieldSeparator : public QWidget {
    Q_OBJECT
public:
    enum class Type { Colored, Lowered, Raised };
    explicit FieldSeparator(QWidget* parent = nullptr, Type type = Type::Colored);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Type type_;
};

// The spin pair: an increment and a decrement button that step its own position within its
// bounds and write it into the associated edit.
class SpinButtonPair : public QWidget {
    Q_OBJECT
public:
    enum class Orientation { Vertical, Horizontal };

    explicit SpinButtonPair(QWidget* parent = nullptr);

    int position() const { return position_; }
    void setPosition(int value);
    void setMax(int value) { SetAndRepaint(this, max_, value); }
    void setMin(int value) { SetAndRepaint(this, min_, value); }
    void setOrientation(Orientation orientation);
    void setAssociatedEdit(QLineEdit* edit) { edit_ = edit; }
    RepeatingButton* incrementButton() const { return up_; }
    RepeatingButton* decrementButton() const { return down_; }
    // Where a press on a button sends the keyboard focus; without one, the pair itself takes
    // it when TabStop is on.
    void setFocusControl(QWidget* control) { focusControl_ = control; }
    void setTabStop(bool on) { setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus); }

signals:
    void positionChanged();
    void upClicked();
    void downClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutButtons();

    RepeatingButton* up_ = nullptr;
    RepeatingButton* down_ = nullptr;
    Orientation orientation_ = Orientation::Vertical;
    int position_ = 0, max_ = 0, min_ = 0;
    QPointer<QLineEdit> edit_;
    QPointer<QWidget> focusControl_;
    RepeatingButton* lastPressed_ = nullptr; // the button that Space clicks
};

// The slider of the numeric field, in the platform's own look (the Normal draw style).
class FieldSlider : public QSlider {
    Q_OBJECT
public:
    enum class Drawstyle { Normal, Special, Flat, Unknown };
    explicit FieldSlider(QWidget* parent = nullptr);
};
