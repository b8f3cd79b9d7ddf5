/*
 * Paints the toolbar pictures in code, so no image files are loaded. ToolbarGlyph prepares a
 * transparent square pixmap and an antialiased painter, Draw picks the routine for the requested
 * glyph, and the finished pixmap is wrapped in an icon. The routines share nothing but the painter
 * and set the pens and brushes they need. Shapes are layered in call order, later ones covering
 * earlier ones. Coordinates are written for the 16-unit square, so they do not follow a change of
 * kSize.
 */
#include "app/ToolbarGlyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {
constexpr int kSize = 16;

void DrawFolder(QPainter& p) {
    p.setPen(QColor(128, 96, 0));
    p.setBrush(QColor(255, 214, 80));
    p.drawPolygon(QPolygonF({{1, 4}, {6, 4}, {7, 5.5}, {14, 5.5}, {14, 13}, {1, 13}}));
    p.setBrush(QColor(255, 236, 140));
    p.drawPolygon(QPolygonF({{1, 13}, {3, 7.5}, {15.5, 7.5}, {14, 13}}));
}

void DrawDisc(QPainter& p) {
    p.setPen(QColor(20, 20, 60));
    p.setBrush(QColor(60, 70, 160));
    // Edges on half units put the one-unit pen exactly on a pixel: at 1.5 it covers 1 to 2. On
    // whole units antialiasing would smear the line over two pixels.
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 1.5, 8, 5));
    p.setBrush(QColor(190, 190, 190));
    p.drawRect(QRectF(4, 9.5, 8, 5));
}

void DrawCurvedArrow(QPainter& p, bool left) {
    // The right-hand arrow is the left one mirrored: a point x lands at 16 - x, so the head's
    // corner at (1, 4) is painted at (15, 4). The transform stays on the painter, which is
    // harmless because each icon gets its own.
    if (!left) {
        p.translate(kSize, 0);
        p.scale(-1, 1);
    }
    p.setPen(QPen(QColor(0, 0, 140), 2));
    QPainterPath arc;
    arc.moveTo(4, 7);
    arc.cubicTo(7, 2, 15, 4, 12, 13);
    p.drawPath(arc);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 140));
    p.drawPolygon(QPolygonF({{1, 4}, {7, 4}, {3, 10}}));
}

void DrawScissors(QPainter& p) {
    p.setPen(QPen(QColor(60, 60, 60), 1.2));
    p.drawLine(QPointF(4, 1), QPointF(10, 10));
    p.drawLine(QPointF(12, 1), QPointF(6, 10));
    p.setPen(QPen(QColor(0, 0, 160), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(2, 10, 4, 4.5));
    p.drawEllipse(QRectF(10, 10, 4, 4.5));
}

void DrawPage(QPainter& p, const QRectF& r) {
    p.setPen(QColor(60, 60, 60));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setPen(QColor(0, 0, 140));
    // The text lines keep clear of the frame and follow the height given: a page from 1.5 to 11.5
    // gets lines at 4, 6, 8 and 10, the clipboard's shorter one only three.
    for (double y = r.top() + 2.5; y < r.bottom() - 1; y += 2)
        p.drawLine(QPointF(r.left() + 1.5, y), QPointF(r.right() - 1.5, y));
}

void DrawPages(QPainter& p) {
    // The back page goes first; the white fill of the second hides the part it overlaps.
    DrawPage(p, QRectF(1.5, 1.5, 8, 10));
    DrawPage(p, QRectF(6.5, 4.5, 8, 10));
}

void DrawClipboard(QPainter& p) {
    p.setPen(QColor(90, 60, 0));
    p.setBrush(QColor(190, 140, 60));
    p.drawRect(QRectF(1.5, 2.5, 10, 12));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(4.5, 1.5, 4, 2.5));
    DrawPage(p, QRectF(6.5, 6.5, 8, 8.5));
}

void DrawMagnifierAt(QPainter& p, double x, double y) {
    p.setPen(QPen(QColor(80, 50, 20), 2.5));
    // The handle is drawn before the lens so that the filled circle covers its inner end.
    p.drawLine(QPointF(x + 7.5, y + 7.5), QPointF(x + 11, y + 11));
    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    p.setBrush(QColor(200, 230, 255));
    p.drawEllipse(QRectF(x + 1, y + 1, 7.5, 7.5));
}

void DrawMagnifierArrows(QPainter& p) {
    DrawMagnifierAt(p, 0, 0);
    p.setPen(QPen(QColor(210, 0, 0), 1.5));
    p.drawLine(QPointF(9, 12), QPointF(15, 12));
    p.drawLine(QPointF(13, 10), QPointF(15, 12));
    p.drawLine(QPointF(9, 15), QPointF(15, 15));
    p.drawLine(QPointF(11, 13), QPointF(9, 15));
}

void DrawInsertCommand(QPainter& p) {
    p.setPen(QColor(0, 90, 0));
    p.setBrush(QColor(0, 160, 0));
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({{4, 6}, {8, 6}, {8, 3}, {13, 8}, {8, 13}, {8, 10}, {4, 10}}));
}

void DrawSectionInfo(QPainter& p) {
    p.setPen(QColor(0, 0, 120));
    p.setBrush(QColor(40, 90, 220));
    p.drawPolygon(QPolygonF({{8, 1}, {15, 14.5}, {1, 14.5}}));
    p.setPen(Qt::white);
    QFont font = p.font();
    // A size in pixels keeps the question mark inside the triangle; a size in points would vary
    // with the screen's resolution.
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(1, 4, 14, 11), Qt::AlignCenter, QStringLiteral("?"));
}

void DrawGoArrow(QPainter& p) {
    p.setPen(QColor(0, 0, 100));
    p.setBrush(QColor(40, 90, 220));
    p.drawPolygon(
        QPolygonF({{1.5, 5.5}, {8, 5.5}, {8, 1.5}, {14.5, 8}, {8, 14.5}, {8, 10.5}, {1.5, 10.5}}));
}

void DrawRefresh(QPainter& p) {
    p.setPen(QPen(QColor(0, 130, 0), 2));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The arcs
    // run from 30 to 180 and from 210 to 360 degrees, and the arrowheads sit at the two gaps.
    p.drawArc(QRectF(2.5, 2.5, 11, 11), 30 * 16, 150 * 16);
    p.drawArc(QRectF(2.5, 2.5, 11, 11), 210 * 16, 150 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 130, 0));
    p.drawPolygon(QPolygonF({{10, 1}, {15, 4}, {10, 6.5}}));
    p.drawPolygon(QPolygonF({{6, 9.5}, {1, 12}, {6, 15}}));
}

void Draw(QPainter& p, Glyph glyph) {
    // There is no default: a new Glyph needs its own case here, or its icon stays fully
    // transparent.
    switch (glyph) {
    case Glyph::Folder:
        return DrawFolder(p);
    case Glyph::Disc:
        return DrawDisc(p);
    case Glyph::UndoArrow:
        return DrawCurvedArrow(p, true);
    case Glyph::RedoArrow:
        return DrawCurvedArrow(p, false);
    case Glyph::Scissors:
        return DrawScissors(p);
    case Glyph::Pages:
        return DrawPages(p);
    case Glyph::Clipboard:
        return DrawClipboard(p);
    case Glyph::Magnifier:
        return DrawMagnifierAt(p, 1, 1);
    case Glyph::MagnifierArrows:
        return DrawMagnifierArrows(p);
    case Glyph::InsertCommand:
        return DrawInsertCommand(p);
    case Glyph::SectionInfo:
        return DrawSectionInfo(p);
    case Glyph::GoArrow:
        return DrawGoArrow(p);
    case Glyph::Refresh:
        return DrawRefresh(p);
    }
}
} // namespace

QIcon ToolbarGlyph(Glyph glyph) {
    QPixmap pixmap(kSize, kSize);
    // A new pixmap's content is undefined, so it is cleared before anything is drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    Draw(painter, glyph);
    // Painting has to end before the icon takes its copy of the pixmap.
    painter.end();
    return QIcon(pixmap);
}
