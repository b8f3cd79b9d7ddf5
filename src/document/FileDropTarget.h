#pragma once

#include <QObject>
#include <QStringList>

class QDropEvent;
class QWidget;

// Lets its owner window take files dropped from the file manager. While active, every drop of
// files on the window raises filesDropped with the number of items dropped and the paths of
// those that are existing files, in the order the file manager gives them. Controls of the
// window that handle dropped files themselves carry the property kTakesFileDrops; drops on
// every other control (memos and lists included) count as drops on the window.
class FileDropTarget : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kTakesFileDrops = "takesFileDrops";

    explicit FileDropTarget(QWidget* owner);

    void setActive(bool active);

signals:
    void filesDropped(int numitems, const QStringList& list);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isForOwner(QObject* watched) const;
    void handleDrop(QDropEvent* event);

    QWidget* owner_;
    bool active_ = false;
};
