/*
 * Draws a push button entirely by hand and turns mouse and key events into clicks. The handlers
 * change the pressed and focus flags and ask for a repaint; paintEvent reads those flags to choose
 * colours and offsets. Mouse and keyboard have separate paths to the clicked signal, and both end
 * in openPopup. With input refused, the handlers leave the pressed state alone, though the mouse
 * signals still go out.
 */
#include "widgets/FlatButton.h"

#include "widgets/GreyLevel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace {
// The picture as it is drawn: the colour of its top-left pixel transparent, every pixel grey
// first when the button is disabled.
QImage PreparedGlyph(const QImage& glyph, bool disabled) {
    QImage image = glyph.convertToFormat(QImage::Format_ARGB32);
    if (disabled) {
        for (int y = 0; y < image.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int grey = GreyLevel(qRed(row[x]), qGreen(row[x]), qBlue(row[x]));
                row[x] = qRgb(grey, grey, grey);
            }
        }
    }
    // Read after the greying, so that the corner's colour and the pixels compared with it are in
    // the same form. The picture must not be null here; paintContent checks that first.
    const QRgb transparent = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] == transparent)
                row[x] = 0;
        }
    }
    return image;
}

bool IsEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}
} // namespace

FlatButton::FlatButton(const QString& caption, QWidget* parent)
    : QWidget(parent), caption_(caption), color_(palette().color(QPalette::Button)) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    setFont(font);
    setFocusPolicy(Qt::StrongFocus);
    // Promises the toolkit that paintEvent covers the whole widget, so no background is erased
    // first; the fillRect there must stay.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(sizeHint());
}

void FlatButton::setColor(const QColor& colour) {
    color_ = colour;
    // Setting the same picture again repaints and, if there is one, puts the spacer back to 2, so
    // another spacer has to be set after the colour.
    setGlyph(glyph_);
}
void FlatButton::setLightColor(const QColor& colour) {
    colorLight_ = colour;
    setGlyph(glyph_);
}
void FlatButton::setClickPopup(QMenu* menu) {
    SetAndRepaint(this, clickPopup_, menu);
}
void FlatButton::setGlyph(const QImage& glyph) {
    glyph_ = glyph.copy();
    if (!glyph_.isNull())
        spacer_ = 2;
    update();
}

void FlatButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), color_);
    paintContent(painter);
    if (flat_)
        paintFlatBorder(painter);
    else
        paintRaisedBorder(painter);
    if (roundedEdges_)
        paintRoundedEdges(painter);
    if (enabled_ && focused_ && drawFocusrect_)
        paintFocusRect(painter);
}

int FlatButton::contentWidth() const {
    return QFontMetrics(font()).horizontalAdvance(caption_) + glyph_.width() + 2 * spacer_;
}

void FlatButton::paintContent(QPainter& painter) {
    const int w = width(), h = height();
    const QFontMetrics metrics(font());
    const int tw = metrics.horizontalAdvance(caption_), th = metrics.height();
    const int gw = glyph_.width(), gh = glyph_.height();
    const int offset = down_ ? 1 : 0;

    // Picture and caption are centred as one block with twice the spacer between them. With w 83,
    // tw 30, gw 16 and spacer 2 the picture starts at 41 - 23 - 2 = 16 and ends before 32; the
    // caption starts at -7 + 41 + 2 = 36 and ends before 66. That is 50 pixels, as contentWidth
    // says.
    const int textX = (glyph_.isNull() ? w / 2 - tw / 2 : (gw - tw) / 2 + w / 2) + spacer_;
    const QPoint textAt(textX + offset, h / 2 - th / 2 + offset + metrics.ascent());
    if (enabled_) {
        painter.setPen(fontColor_);
        painter.drawText(textAt, caption_);
    } else {
        painter.setPen(palette().color(QPalette::Disabled, QPalette::Dark));
        painter.drawText(textAt, caption_);
        painter.setPen(palette().color(QPalette::Disabled, QPalette::Light));
        painter.drawText(textAt + QPoint(1, 1), caption_);
    }
    if (!glyph_.isNull()) {
        const QPoint glyphAt(w / 2 - (tw + gw) / 2 - spacer_ + offset, h / 2 - gh / 2 + offset);
        painter.drawImage(glyphAt, PreparedGlyph(glyph_, !enabled_));
    }
}

void FlatButton::paintRaisedBorder(QPainter& painter) {
    const int right = width() - 1, bottom = height() - 1;
    painter.setPen(borderColor_);
    painter.drawRect(0, 0, right, bottom);
    painter.setPen(down_ ? colorShadow_ : colorLight_);
    painter.drawLine(1, 1, right - 1, 1);
    painter.drawLine(1, 1, 1, bottom - 1);
    if (down_ && noBottomDownBorder_)
        return;
    painter.setPen(down_ ? colorLight_ : colorShadow_);
    painter.drawLine(right - 1, 1, right - 1, bottom - 1);
    painter.drawLine(1, bottom - 1, right - 1, bottom - 1);
}

void FlatButton::paintFlatBorder(QPainter& painter) {
    const int right = width() - 1, bottom = height() - 1;
    painter.setPen(down_ ? colorShadow_ : colorLight_);
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(0, 0, 0, bottom);
    painter.setPen(down_ ? colorLight_ : colorShadow_);
    painter.drawLine(right, 0, right, bottom);
    painter.drawLine(0, bottom, right, bottom);
}

void FlatButton::paintRoundedEdges(QPainter& painter) {
    const int right = width() - 1, bottom = height() - 1;
    painter.setPen(color_);
    painter.drawPoints(QPolygon({{0, 0}, {0, bottom}, {right, 0}, {right, bottom}}));
}

// Every other pixel of the rectangle's outline, starting at its top-left corner.
void FlatButton::paintFocusRect(QPainter& painter) {
    // The outline lies 3 pixels inside the edge, less the inflation: without any, a face of 83 by
    // 23 gives columns 3 to 79 and rows 3 to 19. Dots fall where the steps from the top-left
    // corner add up to an even number, so (3, 3) and (5, 3) are set and (4, 3) is not.
    const int grow = inflateFocusRect_;
    const QRect area = rect().adjusted(3 - grow, 3 - grow, grow - 3, grow - 3);
    QPolygon dots;
    const auto dot = [&](int x, int y) {
        if ((x - area.left() + y - area.top()) % 2 == 0)
            dots << QPoint(x, y);
    };
    for (int x = area.left(); x <= area.right(); ++x) {
        dot(x, area.top());
        dot(x, area.bottom());
    }
    for (int y = area.top(); y <= area.bottom(); ++y) {
        dot(area.left(), y);
        dot(area.right(), y);
    }
    painter.setPen(fontColor_);
    painter.drawPoints(dots);
}

void FlatButton::mousePressEvent(QMouseEvent* event) {
    if (enabled_ && event->button() == Qt::LeftButton) {
        setFocus(Qt::MouseFocusReason);
        focused_ = true;
        const bool over = rect().contains(event->position().toPoint());
        // A checkbox flips when pressed and keeps that state on release; a plain button stays down
        // only until the release.
        if (checkbox_)
            down_ = over ? !down_ : down_;
        else
            down_ = over;
        update();
    }
    emit mousePressed(event->button(), event->position().toPoint());
}

void FlatButton::mouseReleaseEvent(QMouseEvent* event) {
    if (enabled_) {
        if (event->button() == Qt::LeftButton) {
            const bool over = rect().contains(event->position().toPoint());
            if (!checkbox_) {
                down_ = false;
                update();
            }
            // The press holds the mouse, so the release may come from outside the button: that
            // cancels a plain click, but a checkbox has its state from the press and still reports
            // it.
            if (checkbox_ || over)
                emit clicked();
        }
        openPopup();
    }
    emit mouseReleased(event->button(), event->position().toPoint());
}

void FlatButton::keyPressEvent(QKeyEvent* event) {
    if (!enabled_)
        return QWidget::keyPressEvent(event);
    // Space presses now and clicks on release, Enter clicks at once. Repeats of a held Space are
    // kept out, or a checkbox would flip back and forth.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        down_ = checkbox_ ? !down_ : true;
        update();
    } else if (IsEnter(event->key())) {
        clickThenPopup();
    } else {
        QWidget::keyPressEvent(event);
    }
}

void FlatButton::keyReleaseEvent(QKeyEvent* event) {
    if (!enabled_ || event->key() != Qt::Key_Space || event->isAutoRepeat())
        return QWidget::keyReleaseEvent(event);
    if (!checkbox_) {
        down_ = false;
        update();
    }
    clickThenPopup();
}

void FlatButton::clickThenPopup() {
    emit clicked();
    // Lets pending events, such as repaints caused by the click's listeners, run before the menu
    // opens.
    QApplication::processEvents();
    openPopup();
}

void FlatButton::openPopup() {
    // The pointer turns null when the menu is deleted elsewhere. bottomLeft is still inside the
    // button, hence one more row down.
    if (clickPopup_)
        clickPopup_->popup(mapToGlobal(rect().bottomLeft() + QPoint(0, 1)));
}

void FlatButton::focusInEvent(QFocusEvent* event) {
    focused_ = true;
    QWidget::focusInEvent(event);
    update();
}

void FlatButton::focusOutEvent(QFocusEvent* event) {
    focused_ = false;
    QWidget::focusOutEvent(event);
    update();
}
