#pragma once

#include <QFrame>

class TAlignSpeedButton;
class TTrackbar_32;
class TVKO_edit;
class TVKO_spacer;
class TVKO_spinbtnpack;
class Tpositionbar;

// The whole-number entry field: a numbers-only text field, a spin pair, a button that opens a
// slider, and a thin bar along the bottom that shows the value within its range and can be
// clicked or dragged. Every way in ends in the value rule: clamp to min..max, and on a change
// store, fire OnChange and show the value everywhere.
class TVKO_NumericEditControl : public QFrame {
    Q_OBJECT
public:
    explicit TVKO_NumericEditControl(QWidget* parent = nullptr);

    int position() const { return position_; }
    void setPosition(int value);
    int max() const { return max_; }
    void setMax(int value);
    int min() const { return min_; }
    void setMin(int value);

    TVKO_edit* textField() const { return edit_; }
    TVKO_spinbtnpack* spinPair() const { return spin_; }
    Tpositionbar* valueBar() const { return bar_; }
    QWidget* sliderWindow() const { return sliderWindow_; }
    TTrackbar_32* slider() const { return slider_; }

    // Opens the slider window under the field.
    void openSlider();

signals:
    void OnChange();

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
    TVKO_edit* edit_ = nullptr;
    TVKO_spinbtnpack* spin_ = nullptr;
    TAlignSpeedButton* dropDown_ = nullptr;
    TVKO_spacer* rightSeparator_ = nullptr;
    TVKO_spacer* bottomSeparator_ = nullptr;
    Tpositionbar* bar_ = nullptr;
    QWidget* sliderWindow_ = nullptr;
    TTrackbar_32* slider_ = nullptr;
};
