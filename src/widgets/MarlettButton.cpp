/*
 * Lets the style draw an empty tool button and then puts a symbol on top: the Marlett character if
 * that font is installed, otherwise a triangle. ArrowOf turns the character into a direction for
 * drawArrow, so a newly used symbol needs a case there unless it should point down.
 */
#include "widgets/MarlettButton.h"

#include <QFontDatabase>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace {
enum class Arrow { Up, Down, Left, Right };

// The role of each Marlett character the widgets use.
Arrow ArrowOf(QChar symbol) {
    // toLatin1() gives 0 for a character outside Latin-1, which also ends as Down.
    switch (symbol.toLatin1()) {
    case 't':
    case '5':
        return Arrow::Up;
    case '3':
        return Arrow::Left;
    case '4':
        return Arrow::Right;
    default:
        return Arrow::Down; // '6', 'u', the drop-down "7" and the options "8"
    }
}
} // namespace

MarlettButton::MarlettButton(QChar symbol, QWidget* parent) : QToolButton(parent), symbol_(symbol) {
    // A click leaves the keyboard focus where it was, for instance in a text field beside the
    // button.
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(false);
}

bool MarlettButton::marlettAvailable() {
    return QFontDatabase::families().contains(QStringLiteral("Marlett"));
}

void MarlettButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // Without text and icon the style draws just the button itself.
    option.text.clear();
    option.icon = QIcon();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    const QRect area = rect().translated(isDown() ? 1 : 0, isDown() ? 1 : 0);
    painter.setPen(palette().color(QPalette::WindowText));
    if (marlettAvailable()) {
        QFont font(QStringLiteral("Marlett"));
        font.setPixelSize(pixelSize_);
        font.setBold(bold_);
        painter.setFont(font);
        painter.drawText(area, Qt::AlignCenter, QString(symbol_));
    } else {
        drawArrow(painter, area);
    }
}

void MarlettButton::drawArrow(QPainter& painter, const QRect& area) const {
    const QPointF c = QRectF(area).center();
    // s is half the triangle's base and also its height. A 14 by 20 area gives 14 / 4 = 3.5, so a
    // base of 7; below 8 pixels the minimum of 2 applies.
    const qreal s = std::max(2.0, std::min(area.width(), area.height()) / 4.0);
    QPolygonF triangle;
    switch (ArrowOf(symbol_)) {
    case Arrow::Up:
        triangle << QPointF(c.x() - s, c.y() + s / 2) << QPointF(c.x() + s, c.y() + s / 2)
                 << QPointF(c.x(), c.y() - s / 2);
        break;
    case Arrow::Down:
        triangle << QPointF(c.x() - s, c.y() - s / 2) << QPointF(c.x() + s, c.y() - s / 2)
                 << QPointF(c.x(), c.y() + s / 2);
        break;
    case Arrow::Left:
        triangle << QPointF(c.x() + s / 2, c.y() - s) << QPointF(c.x() + s / 2, c.y() + s)
                 << QPointF(c.x() - s / 2, c.y());
        break;
    case Arrow::Right:
        triangle << QPointF(c.x() - s / 2, c.y() - s) << QPointF(c.x() - s / 2, c.y() + s)
                 << QPointF(c.x() + s / 2, c.y());
        break;
    }
    painter.setBrush(palette().color(QPalette::WindowText));
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(triangle);
}
