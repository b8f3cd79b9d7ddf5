/*
 * Lays a caption and an options button over the two ends of a line edit as child widgets. The
 * setters and resizeEvent all lead to layoutParts, which places the parts and sets the text
 * margins so that typed text stays clear of them. The options menu is built anew at each opening,
 * so it shows the list as it is then.
 */
#include "widgets/CaptionedField.h"

#include "widgets/MarlettButton.h"

#include <QFrame>
#include <QLabel>
#include <QMenu>

CaptionedField::CaptionedField(QWidget* parent) : EntryField(parent) {
    captionFrame_ = new QFrame(this);
    captionFrame_->setObjectName(QStringLiteral("captionFrame"));
    captionFrame_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    captionFrame_->setAutoFillBackground(true);
    captionLabel_ = new QLabel(captionFrame_);
    captionLabel_->setObjectName(QStringLiteral("caption"));
    captionLabel_->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    captionLabel_->setBuddy(this); // an accelerator in the caption focuses the field
    optionsFrame_ = new QFrame(this);
    optionsFrame_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Created after the frame, the button lies above it where the two overlap.
    optionsButton_ = new MarlettButton(QLatin1Char('8'), this);
    optionsButton_->setObjectName(QStringLiteral("optionsButton"));
    optionsButton_->setSymbolPixelSize(9);
    connect(optionsButton_, &QToolButton::clicked, this, &CaptionedField::showOptions);
    // Child widgets would otherwise inherit the line edit's text cursor.
    for (QWidget* part :
         {static_cast<QWidget*>(captionFrame_), static_cast<QWidget*>(optionsFrame_),
          static_cast<QWidget*>(optionsButton_)})
        part->setCursor(Qt::ArrowCursor);
    layoutParts();
}

void CaptionedField::setOptions(bool on) {
    options_ = on;
    layoutParts();
}

void CaptionedField::setCaption(const QString& caption) {
    caption_ = caption;
    layoutParts();
}

void CaptionedField::resizeEvent(QResizeEvent* event) {
    EntryField::resizeEvent(event);
    layoutParts();
}

void CaptionedField::layoutParts() {
    const QRect client = rect();
    // The width below is measured with the field's font, so the label must draw with the same one.
    captionLabel_->setFont(font());
    captionLabel_->setText(caption_);
    if (caption_.isEmpty()) {
        captionFrame_->setGeometry(1, 1, 0, 0);
        captionLabel_->setGeometry(0, 0, 0, 0);
    } else {
        const int labelWidth = fontMetrics().horizontalAdvance(caption_) + 3;
        const int labelHeight = client.height() - 2;
        captionFrame_->setGeometry(1, 1, labelWidth + 1, labelHeight);
        captionLabel_->setGeometry(0, 0, labelWidth, labelHeight);
    }
    const int optionsWidth = options_ ? 13 : 0;
    // With a width of 100 the frame covers 88 to 100 and sticks out by a pixel above, below and at
    // the right. Those edges are clipped, leaving its left line as a divider; the button fills 90
    // to 99.
    optionsFrame_->setGeometry(client.width() - 12, -1, optionsWidth, client.height() + 2);
    optionsButton_->setGeometry(client.width() - 12 + 2, 0, 10, client.height());
    optionsFrame_->setVisible(options_);
    optionsButton_->setVisible(options_);
    const int captionWidth = caption_.isEmpty() ? 0 : captionFrame_->width();
    // A caption 40 pixels wide gives a label of 43, a frame of 44 and a left margin of 46.
    setTextMargins(captionWidth + 2, 0, optionsWidth, 0);
}

void CaptionedField::showOptions() {
    // popup() returns at once, so the menu must outlive this call; it deletes itself on closing.
    // The lambda holds its own copy of the value.
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("optionsMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const QString& value : optionsList_)
        connect(menu->addAction(value), &QAction::triggered, this,
                [this, value] { setText(value); });
    menu->popup(optionsButton_->mapToGlobal(QPoint(optionsButton_->width(), 0)));
}
