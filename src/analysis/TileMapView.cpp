/*
 * Shows the city's tiles with a section's debug map over them, scrolled and scaled. scale_ and the
 * two scroll bars hold the position, in screen pixels from the city's top left corner; painting
 * and the conversions to blocks and game pixels all work from them, so that what is drawn and what
 * is hit agree. A change of scale or size has to renew the scroll ranges. Each paint draws just
 * the visible part into a fresh picture. Pointer events become signals, except that a middle drag
 * scrolls.
 */
#include "analysis/TileMapView.h"

#include "city/CityTiles.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

TileMapView::TileMapView(QWidget* parent) : QAbstractScrollArea(parent) {
    viewport()->setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    updateScrollBars();
}

void TileMapView::setContent(Content content) {
    content_ = std::move(content);
    // The scroll ranges depend on scale and view size alone, so new content keeps the position.
    viewport()->update();
}

void TileMapView::updateScrollBars() {
    const int city = kCitySize * scale_;
    // A city smaller than the view gets the range 0 to 0 and stays at the top left.
    horizontalScrollBar()->setRange(0, std::max(0, city - viewport()->width()));
    verticalScrollBar()->setRange(0, std::max(0, city - viewport()->height()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setPageStep(viewport()->height());
    horizontalScrollBar()->setSingleStep(std::max(1, scale_));
    verticalScrollBar()->setSingleStep(std::max(1, scale_));
}

void TileMapView::setScale(int scale, QPoint anchor) {
    scale = std::clamp(scale, kScales.front(), kScales.back());
    // The city's point under the anchor, in blocks, stays under it. While the city is smaller
    // than the view it cannot be scrolled there: the point wanted at the same anchor is kept
    // for the next step, so that zooming in from the whole city ends where it was aimed.
    if (anchor != zoomAnchor_ || !zoomAim_) {
        zoomAim_ = QPointF((horizontalScrollBar()->value() + anchor.x()) / double(scale_),
                           (verticalScrollBar()->value() + anchor.y()) / double(scale_));
        zoomAnchor_ = anchor;
    }
    const double x = zoomAim_->x(), y = zoomAim_->y();
    scale_ = scale;
    // Must follow the new scale_ and come before setValue, which clamps to the range: with the old
    // range, zooming in would stop short. An aim of 50.5 blocks at scale 8 under anchor 100
    // scrolls to 404 - 100 = 304.
    updateScrollBars();
    horizontalScrollBar()->setValue(static_cast<int>(x * scale_) - anchor.x());
    verticalScrollBar()->setValue(static_cast<int>(y * scale_) - anchor.y());
    viewport()->update();
}

QPoint TileMapView::blockAt(QPoint viewportPoint) const {
    const int x = (horizontalScrollBar()->value() + viewportPoint.x()) / scale_;
    const int y = (verticalScrollBar()->value() + viewportPoint.y()) / scale_;
    // The view may reach past the city's right and lower edges. Callers test x alone for the
    // answer "no block".
    if (x < 0 || y < 0 || x >= kCitySize || y >= kCitySize)
        return {-1, -1};
    return {x, y};
}

void TileMapView::centreOnBlock(int x, int y) {
    // The middle of the block goes to the middle of the view, as far as the range allows: block 10
    // at scale 16 in a view 400 wide asks for 160 + 8 - 200 = -32 and gets 0.
    horizontalScrollBar()->setValue(x * scale_ + scale_ / 2 - viewport()->width() / 2);
    verticalScrollBar()->setValue(y * scale_ + scale_ / 2 - viewport()->height() / 2);
}

void TileMapView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().color(QPalette::Window));
    if (!content_.map || !content_.style)
        return;
    // The picture ends where the city does; beyond it the window colour filled above remains.
    const int width = std::min(viewport()->width(), kCitySize * scale_);
    const int height = std::min(viewport()->height(), kCitySize * scale_);
    if (width <= 0 || height <= 0)
        return;
    const int left = horizontalScrollBar()->value(), top = verticalScrollBar()->value();
    PixelBuffer picture(width, height);
    DrawCityTiles(picture, *content_.map, *content_.style, scale_, left, top);
    // A section set here needs its model set too, as the lines are read from there.
    if (content_.section)
        DrawDebugMapOnTiles(picture, content_.model->lines, *content_.section, content_.ticked,
                            *content_.style, scale_, left, top);
    // QImage uses the buffer without copying it, so picture must outlive the drawing. The row
    // length is given because QImage would otherwise expect rows padded to 4 bytes: 5 pixels take
    // 15 bytes here, not 16.
    const QImage image(picture.bytes().data(), width, height, width * 3, QImage::Format_RGB888);
    painter.drawImage(0, 0, image);
}

// The wheel steps through the scales, the place under the pointer staying where it is.
void TileMapView::wheelEvent(QWheelEvent* event) {
    // One wheel notch is 120; a smaller delta gives no step, and 240 gives two.
    const int steps = event->angleDelta().y() / 120;
    if (steps == 0)
        return;
    const auto at = std::find(kScales.begin(), kScales.end(), scale_);
    const auto index = std::clamp<std::ptrdiff_t>((at - kScales.begin()) + steps, 0,
                                                  static_cast<std::ptrdiff_t>(kScales.size()) - 1);
    setScale(kScales[static_cast<std::size_t>(index)], event->position().toPoint());
    event->accept();
}

QPoint TileMapView::gamePixelAt(QPoint viewportPoint) const {
    // Multiplying before dividing keeps the place within the block. Unlike blockAt, this does not
    // check that the point lies in the city.
    return {(horizontalScrollBar()->value() + viewportPoint.x()) * kTileSize / scale_,
            (verticalScrollBar()->value() + viewportPoint.y()) * kTileSize / scale_};
}

void TileMapView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressedAt_ = event->position().toPoint();
        return;
    }
    if (event->button() != Qt::MiddleButton)
        return QAbstractScrollArea::mousePressEvent(event);
    dragging_ = true;
    dragFrom_ = event->position().toPoint();
    viewport()->setCursor(Qt::ClosedHandCursor);
}

void TileMapView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // After a move the next wheel step must aim at what is under the pointer then, not at the
    // point kept from earlier steps.
    zoomAim_.reset();
    if (dragging_) {
        const QPoint moved = at - dragFrom_;
        // Moved along each time, so that the next event scrolls by its own distance only.
        dragFrom_ = at;
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - moved.x());
        verticalScrollBar()->setValue(verticalScrollBar()->value() - moved.y());
        return;
    }
    if (const QPoint block = blockAt(at); block.x() >= 0)
        emit squareRested(block, event->globalPosition().toPoint());
}

void TileMapView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && pressedAt_) {
        // With a start distance of 10, a move by (3,4) counts as 7 and is still a click, on the
        // block where the button went down. A longer one is sent as two viewport points, not
        // blocks.
        const QPoint from = *pressedAt_, to = event->position().toPoint();
        pressedAt_.reset();
        if ((to - from).manhattanLength() < QApplication::startDragDistance()) {
            if (const QPoint block = blockAt(from); block.x() >= 0)
                emit squareClicked(block);
        } else {
            emit dragged(from, to);
        }
        return;
    }
    if (event->button() == Qt::MiddleButton && dragging_) {
        dragging_ = false;
        viewport()->unsetCursor();
        return;
    }
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void TileMapView::mouseDoubleClickEvent(QMouseEvent* event) {
    // pressedAt_ is left unset here, so the release that follows sends no second squareClicked;
    // the first click has already sent one.
    if (event->button() != Qt::LeftButton)
        return;
    if (const QPoint block = blockAt(event->position().toPoint()); block.x() >= 0)
        emit squareDoubleClicked(block, event->globalPosition().toPoint());
}

void TileMapView::contextMenuEvent(QContextMenuEvent* event) {
    if (const QPoint block = blockAt(event->pos()); block.x() >= 0)
        emit squareMenuAsked(block, event->globalPos());
}

void TileMapView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The ranges and page steps are worked out from the viewport's size.
    updateScrollBars();
}
