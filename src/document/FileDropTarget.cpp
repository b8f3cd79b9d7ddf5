/*
 * Lets a window take dropped files wherever on it they land. The filter sits on the application,
 * so it sees drag events before the child controls do, claims those meant for the owner and
 * reports the files by signal.
 */
#include "document/FileDropTarget.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

FileDropTarget::FileDropTarget(QWidget* owner) : QObject(owner), owner_(owner) {
    QCoreApplication::instance()->installEventFilter(this);
}

void FileDropTarget::setActive(bool active) {
    active_ = active;
    owner_->setAcceptDrops(active);
}

// Drops on the owner window or on one of its controls that does not take files itself.
bool FileDropTarget::isForOwner(QObject* watched) const {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != owner_)
        return false;
    // One marked widget between the target and the owner is enough to leave the drop to that
    // control.
    for (QWidget* w = widget; w && w != owner_; w = w->parentWidget()) {
        if (w->property(kTakesFileDrops).toBool())
            return false;
    }
    return true;
}

bool FileDropTarget::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (!active_ || (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop))
        return false;
    // Qt's drag enter and move events derive from QDropEvent, so the cast fits all three types.
    auto* drop = static_cast<QDropEvent*>(event);
    if (!drop->mimeData()->hasUrls() || !isForOwner(watched))
        return false;
    if (type == QEvent::Drop)
        handleDrop(drop);
    else
        drop->acceptProposedAction();
    return true;
}

void FileDropTarget::handleDrop(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    QStringList files;
    for (const QUrl& url : urls) {
        const QString path = url.toLocalFile();
        if (!path.isEmpty() && QFileInfo(path).isFile())
            files << path;
    }
    event->acceptProposedAction();
    // The count covers every dropped URL: two files and a folder give 3 with two paths, so a
    // receiver can tell that something was left out.
    if (!files.isEmpty())
        emit filesDropped(static_cast<int>(urls.size()), files);
}
