#pragma once

#include "widgets/SetAndRepaint.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

class QMenu;

// The program's flat push button. It paints itself completely: a face in one colour, a caption
// and an optional picture centred on it, and a raised or flat two-tone border that changes
// while the button is held down. It can act as a toggle (a checkbox) and open a popup menu under
// itself after a click. Whether it accepts input is apart from the widget's enabled state: a
// button that accepts none can still hold the focus but ignores mouse and keys and paints itself
// disabled.
class FlatButton : public QWidget {
    Q_OBJECT
public:
    explicit FlatButton(const QString& caption = {}, QWidget* parent = nullptr);

    bool noBottomDownBorder() const { return noBottomDownBorder_; }
    int spacer() const { return spacer_; }
    bool isDown() const { return down_; }
    bool isCheckbox() const { return checkbox_; }
    QString caption() const { return caption_; }
    QColor lightColor() const { return colorLight_; }
    QColor shadowColor() const { return colorShadow_; }
    QColor borderColor() const { return borderColor_; }
    bool acceptsInput() const { return enabled_; }
    bool roundedEdges() const { return roundedEdges_; }
    bool isFlat() const { return flat_; }

    void setInflateFocusRect(int pixels) { SetAndRepaint(this, inflateFocusRect_, pixels); }
    void setNoBottomDownBorder(bool on) { SetAndRepaint(this, noBottomDownBorder_, on); }
    void setSpacer(int pixels) { SetAndRepaint(this, spacer_, pixels); }
    void setDrawFocusRect(bool on) { SetAndRepaint(this, drawFocusrect_, on); }
    void setDown(bool down) { SetAndRepaint(this, down_, down); }
    void setCheckbox(bool on) { SetAndRepaint(this, checkbox_, on); }
    void setCaption(const QString& caption) { SetAndRepaint(this, caption_, caption); }
    void setColor(const QColor& colour);
    void setLightColor(const QColor& colour);
    void setClickPopup(QMenu* menu);
    void setAcceptsInput(bool enabled) { SetAndRepaint(this, enabled_, enabled); }
    void setRoundedEdges(bool on) { SetAndRepaint(this, roundedEdges_, on); }
    void setFlat(bool on) { SetAndRepaint(this, flat_, on); }
    // Copies the picture; a picture that is not empty sets Spacer to 2.
    void setGlyph(const QImage& glyph);

    QSize sizeHint() const override { return {83, 23}; }
    // The width the caption and the picture take, centred on the face.
    int contentWidth() const;

signals:
    void clicked();
    void mousePressed(Qt::MouseButton button, const QPoint& position);
    void mouseReleased(Qt::MouseButton button, const QPoint& position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void paintContent(QPainter& painter);
    void paintRaisedBorder(QPainter& painter);
    void paintFlatBorder(QPainter& painter);
    void paintRoundedEdges(QPainter& painter);
    void paintFocusRect(QPainter& painter);
    void clickThenPopup();
    void openPopup();

    int inflateFocusRect_ = 0;
    bool noBottomDownBorder_ = true;
    int spacer_ = 0;
    bool drawFocusrect_ = false;
    bool down_ = false;
    bool checkbox_ = false;
    QString caption_;
    QColor color_;
    QColor colorLight_{0xE8, 0xE8, 0xE8};
    QColor colorShadow_{0x8C, 0x8C, 0x8C};
    QColor borderColor_{Qt::black};
    QColor fontColor_{Qt::black};
    QPointer<QMenu> clickPopup_;
    bool enabled_ = true;
    bool roundedEdges_ = false;
    bool flat_ = false;
    QImage glyph_;

    bool focused_ = false;
};
