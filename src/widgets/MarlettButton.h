#pragma once

#include "widgets/SetAndRepaint.h"

#include <QToolButton>

// A small speed button showing one character of the Marlett symbol font; where that font is
// missing it draws an arrow of the same role instead.
class MarlettButton : public QToolButton {
    Q_OBJECT
public:
    MarlettButton(QChar symbol, QWidget* parent = nullptr);

    QChar symbol() const { return symbol_; }
    void setSymbol(QChar symbol) { SetAndRepaint(this, symbol_, symbol); }
    void setSymbolBold(bool bold) { SetAndRepaint(this, bold_, bold); }
    void setSymbolPixelSize(int pixels) { SetAndRepaint(this, pixelSize_, pixels); }

    static bool marlettAvailable();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawArrow(QPainter& painter, const QRect& area) const;

    QChar symbol_;
    bool bold_ = false;
    int pixelSize_ = 9;
};

// The platform's speed button with its alignment exposed: a MarlettButton by another name.
class DropDownButton : public MarlettButton {
    Q_OBJECT
public:
    using MarlettButton::MarlettButton;
};
