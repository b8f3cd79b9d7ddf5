#pragma once

#include <QFrame>

class DropDownButton;
class FieldSlider;
class EntryField;
class FieldSeparator;
class SpinButtonPair;
class PositionBar;

// The whole-number entry field: a numbers-only text field, a spin pair, a button that opens a
// slider, and a thin bar along the bottom that shows the value within its range and can be
// clicked or dragged. Every way in ends in the value rule: clamp to min..max, and on a change
// store, fire valueChanged and show the value everywhere.
class NumberField : public QFrame {
    Q_OBJECT
public:
    explicit NumberField(QWidget* parent = nullptr);

    int position() const { return position_; }
    void setPosition(int value);
    int max() const { return max_; }
    void setMax(int value);
    int min() const { return min_; }
    void setMin(int value);

    EntryField* textField() const { return edit_; }
    SpinButtonPair* spinPair() const { return spin_; }
    PositionBar* valueBar() const { return bar_; }
    QWidget* sliderWindow() const { return sliderWindow_; }
    FieldSlider* slider() const { return slider_; }

    // Opens the slider window under the field.
    void openSlider();

signals:
    void valueChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createParts();
    void createSliderWindow();
    void applyBounds();
    void layoutParts();
    void textEdited(const QString& text);

    int position_ = 0, max_ = 0, min_ = 0;
    EntryField* edit_ = nullptr;
    SpinButtonPair* spin_ = nullptr;
    DropDownButton* dropDown_ = nullptr;
    FieldSeparator* rightSeparator_ = nullptr;
    FieldSeparator* bottomSeparator_ = nullptr;
    PositionBar* bar_ = nullptr;
    QWidget* sliderWindow_ = nullptr;
    FieldSlider* slider_ = nullptr;
};
