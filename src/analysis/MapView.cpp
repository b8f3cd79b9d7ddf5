/*
 * Keeps the unscaled picture and, on each layout, sets a label to a copy enlarged by factor_.
 * zoom_ is what was asked for and may be kFit; factor_ is the whole number in use, by which
 * pointer positions are divided to get back to picture pixels. A new picture or zoom goes through
 * layOut, as does a resize that changes the fitting factor. Pointer events are caught by an event
 * filter on the label and the viewport and leave as signals.
 */
#include "analysis/MapView.h"

#include "adapters/Named.h"
#include "bitmap/PictureImage.h"

#include <QEvent>
#include <QFrame>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

namespace {
constexpr int kEdge = 1; // the grey line round the map

void PaintWhite(QWidget* widget) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    // A plain QFrame draws its line in WindowText; edge_ inherits this grey from holder_.
    palette.setColor(QPalette::WindowText, QColor(128, 128, 128));
    widget->setPalette(palette);
}
} // namespace

MapView::MapView(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PaintWhite(this);
    PaintWhite(viewport());
    holder_ = new QWidget;
    PaintWhite(holder_);
    // A plain grey line round the map, so its edge shows on all four sides on the white panel.
    edge_ = Named(new QFrame(holder_), "reportEdge");
    edge_->setFrameStyle(QFrame::Box | QFrame::Plain);
    edge_->setLineWidth(kEdge);
    // Created after edge_, so it lies above the frame; layOut insets it by kEdge to leave the line
    // visible.
    report_ = Named(new QLabel(holder_), "report");
    report_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    report_->setMouseTracking(true);
    report_->installEventFilter(this);
    viewport()->installEventFilter(this);
    setWidget(holder_);
}

void MapView::showPicture(const PixelBuffer& picture) {
    image_ = ToImage(picture);
    layOut();
}

void MapView::setZoom(int zoom) {
    // kFit is 0, the low end of the range, so a negative zoom also means fit.
    zoom_ = std::clamp(zoom, kFit, kLargestFactor);
    layOut();
}

// The largest factor at which the picture and its edge fit the panel; 1 when none does.
int MapView::fittingFactor() const {
    // The size without scroll bars, so that bars now showing do not lower the result. A picture
    // 200 wide needs 602 at factor 3; a panel 601 wide gets at most 2.
    const QSize room = maximumViewportSize();
    for (int factor = kLargestFactor; factor > 1; --factor) {
        if (image_.width() * factor + 2 * kEdge <= room.width() &&
            image_.height() * factor + 2 * kEdge <= room.height())
            return factor;
    }
    return 1;
}

void MapView::layOut() {
    factor_ = zoom_ == kFit ? fittingFactor() : zoom_;
    const QSize shown = image_.size() * factor_;
    report_->setGeometry(kEdge, kEdge, shown.width(), shown.height());
    edge_->setGeometry(0, 0, shown.width() + 2 * kEdge, shown.height() + 2 * kEdge);
    holder_->resize(edge_->size());
    // Scaling always starts from image_, and without smoothing each pixel becomes a square of
    // factor_ by factor_, which pixelAt and showTip count on.
    report_->setPixmap(QPixmap::fromImage(
        factor_ == 1 ? image_
                     : image_.scaled(shown, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
}

void MapView::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    // Scaling again is needed only when the fitting factor changes; a fixed zoom does not depend
    // on the panel's size.
    if (zoom_ == kFit && fittingFactor() != factor_)
        layOut();
}

void MapView::showTip(QPoint pixel, QPoint globalPos, const QString& text) {
    // The rectangle is in the label's coordinates: at factor 3, pixel (10,5) covers 3 by 3 from
    // (30,15).
    QToolTip::showText(globalPos, text, report_, QRect(pixel * factor_, QSize(factor_, factor_)));
}

QPoint MapView::pixelAt(QPoint labelPos) const {
    // Not clamped to the picture: a button released outside the label gives a pixel outside it,
    // which receivers must expect.
    return {labelPos.x() / factor_, labelPos.y() / factor_};
}

bool MapView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == viewport() && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (!(wheel->modifiers() & Qt::ControlModifier) || wheel->angleDelta().y() == 0)
            return QScrollArea::eventFilter(watched, event);
        const int step = wheel->angleDelta().y() > 0 ? 1 : -1;
        // Steps from the factor in use, so one notch up from a fit at 2 sets a fixed 3. The lower
        // bound of 1 keeps the wheel from reaching kFit.
        setZoom(std::clamp(factor_ + step, 1, kLargestFactor));
        emit zoomChosen(zoom_);
        return true;
    }
    if (watched != report_)
        return QScrollArea::eventFilter(watched, event); // it follows the picture's size
    switch (event->type()) {
    case QEvent::ToolTip: {
        auto* help = static_cast<QHelpEvent*>(event);
        emit pointRested(pixelAt(help->pos()), help->globalPos());
        return true;
    }
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            emit pointClicked(pixelAt(mouse->position().toPoint()));
        return false;
    }
    // Told once the button is up again: a tip shown at the double click itself would go with
    // the release that follows.
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            doubleClicked_ = true;
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // exchange clears the flag, so only the release after a double click reports one. The
        // first press has already sent pointClicked by then.
        if (mouse->button() == Qt::LeftButton && std::exchange(doubleClicked_, false))
            emit pointDoubleClicked(pixelAt(mouse->position().toPoint()),
                                    mouse->globalPosition().toPoint());
        return false;
    }
    default:
        return false;
    }
}
