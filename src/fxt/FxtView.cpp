/*
 * Sets up an unwrapped, fixed-pitch text view on the button colour, and accepts drags and drops
 * without reading their data.
 */
#include "fxt/FxtView.h"

#include "document/FileDropTarget.h"

#include <QDropEvent>

FxtView::FxtView(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setAcceptDrops(true);
    // In a scroll area the drop lands on the viewport, a widget of its own, so it has to accept
    // drops too.
    viewport()->setAcceptDrops(true);
    setProperty(FileDropTarget::kTakesFileDrops, true);
    setLineWrapMode(NoWrap);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(12);
    setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::Button));
    setPalette(colours);
}

void FxtView::dragEnterEvent(QDragEnterEvent* event) {
    event->acceptProposedAction();
}
void FxtView::dragMoveEvent(QDragMoveEvent* event) {
    event->acceptProposedAction();
}
void FxtView::dropEvent(QDropEvent* event) {
    event->acceptProposedAction();
}
