#pragma once

#include "bitmap/PixelBuffer.h"

#include <QScrollArea>

class QFrame;
class QLabel;

// Shows the debug map's picture on a white panel with a grey edge round it, enlarged by a whole
// factor (1 to 4) without smoothing, or by the largest factor the panel holds ("fit"), with
// scroll bars when it is larger than the panel. Ctrl+wheel over it steps the factor. Tells the
// picture's pixel under the pointer when the pointer rests, and on clicks.
class MapView : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int kFit = 0;
    static constexpr int kLargestFactor = 4;

    explicit MapView(QWidget* parent = nullptr);

    void showPicture(const PixelBuffer& picture);
    // A factor from 1 to 4, or kFit.
    void setZoom(int zoom);
    int zoom() const { return zoom_; }
    int factor() const { return factor_; } // the factor in use, also when fitting
    // Shows text beside the pointer until it leaves the pixel's block.
    void showTip(QPoint pixel, QPoint globalPos, const QString& text);

signals:
    void zoomChosen(int zoom); // by Ctrl+wheel
    void pointRested(QPoint pixel, QPoint globalPos);
    void pointClicked(QPoint pixel);
    void pointDoubleClicked(QPoint pixel, QPoint globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int fittingFactor() const;
    void layOut();
    QPoint pixelAt(QPoint labelPos) const;

    QImage image_;
    int zoom_ = 1;
    int factor_ = 1;
    QWidget* holder_ = nullptr;
    QFrame* edge_ = nullptr;
    QLabel* report_ = nullptr;
    bool doubleClicked_ = false; // till the button is up again
};
