/*
 * Watches the owner's events through an event filter and turns dropped URLs into a signal with
 * local file paths. While inactive, it lets every event pass on to the owner.
 */
#include "document/TVKO_dragdrop.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

TVKO_dragdrop::TVKO_dragdrop(QWidget* owner) : QObject(owner), owner_(owner) {
    owner_->installEventFilter(this);
}

void TVKO_dragdrop::setActive(bool active) {
    active_ = active;
    owner_->setAcceptDrops(active);
}

bool TVKO_dragdrop::eventFilter(QObject* watched, QEvent* event) {
    if (watched != owner_ || !active_)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!drag->mimeData()->hasUrls())
            return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop:
        handleDrop(static_cast<QDropEvent*>(event));
        return true;
    default:
        return false;
    }
}

void TVKO_dragdrop::handleDrop(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    QStringList files;
    for (const QUrl& url : urls) {
        const QString path = url.toLocalFile();
        if (!path.isEmpty() && QFileInfo(path).isFile())
            files << path;
    }
    event->acceptProposedAction();
    // The count includes folders and remote URLs: two files and a folder give 3 with two paths.
    // Without a file, nothing is emitted.
    if (!files.isEmpty())
        emit onfilesdropped(static_cast<int>(urls.size()), files);
}
