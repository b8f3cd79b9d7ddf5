#pragma once

#include "script/ScriptModel.h"

#include "analysis/DebugMap.h"
#include "city/CityMap.h"
#include "city/StyleFile.h"

#include <QAbstractScrollArea>

#include <array>
#include <memory>
#include <optional>

// The debug map over the city as the game draws it: the style's tiles, the section's cars as the
// style's sprites and its other objects as marks, drawn for the part in view only. The wheel
// zooms from the whole city to 64 pixels a block, keeping the place under the pointer; the
// middle button drags the view.
class TileMapView : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr std::array<int, 7> kScales = {1, 2, 4, 8, 16, 32, 64};

    struct Content {
        std::shared_ptr<const CityMap> map;
        std::shared_ptr<const StyleFile> style;
        std::shared_ptr<const ScriptModel> model; // keeps the section alive
        const ScriptSection* section = nullptr;
        MapCategorySet ticked{};
    };

    explicit TileMapView(QWidget* parent = nullptr);

    void setContent(Content content);
    const Content& content() const { return content_; }
    int scale() const { return scale_; }
    // Zooms to `scale` pixels a block, the city's point under the viewport's `anchor` staying.
    void setScale(int scale, QPoint anchor);
    // The block under a point of the viewport; (-1, -1) off the city.
    QPoint blockAt(QPoint viewportPoint) const;
    // Scrolls so that the block's middle is in the middle of the view.
    void centreOnBlock(int x, int y);
    // The city's point under a point of the viewport, in game pixels (64 to a block).
    QPoint gamePixelAt(QPoint viewportPoint) const;

signals:
    void squareRested(QPoint block, QPoint globalPos);
    void squareDoubleClicked(QPoint block, QPoint globalPos);
    void squareClicked(QPoint block);
    void squareMenuAsked(QPoint block, QPoint globalPos); // a right click
    // The left button dragged from one point of the viewport to another.
    void dragged(QPoint from, QPoint to);

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateScrollBars();

    Content content_;
    int scale_ = 1;
    bool dragging_ = false; // the view, with the middle button
    QPoint dragFrom_;
    std::optional<QPoint> pressedAt_; // the left button's press, till it is up again
    QPoint zoomAnchor_;               // where the pointer stood for the last zoom
    std::optional<QPointF> zoomAim_;  // the city's point, in blocks, that zooming keeps there
};
