/*
 * Paints the error picture and makes a see-through copy of it. The shapes go from back to front,
 * and none may reach the bottom-left corner, whose colour the copy takes as the backdrop.
 */
#include "app/ExceptionGlyph.h"

#include <QPainter>

QImage ExceptionGlyph() {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(128, 128, 128));
    p.drawEllipse(QRect(3, 3, 12, 12)); // shadow
    p.setPen(QColor(128, 0, 0));
    p.setBrush(QColor(255, 0, 0));
    p.drawEllipse(QRect(1, 1, 12, 12)); // disc with its rim
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(4, 4, 10, 10);
    p.drawLine(10, 4, 4, 10);
    return image;
}

QImage TransparentExceptionGlyph() {
    // RGB32 keeps no alpha, so the zeros written below would show as black without this
    // conversion.
    QImage image = ExceptionGlyph().convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == transparent)
                image.setPixel(x, y, 0);
        }
    }
    return image;
}
