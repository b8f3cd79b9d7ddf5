#pragma once

#include <QObject>
#include <QStringList>

class QDropEvent;
class QWidget;

// Lets its owner window take files dropped from the file manager. While active, every drop of
// files on the window (on any part of it that does not take drops itself) raises
// onfilesdropped with the number of items dropped and the paths of those that are existing
// files, in the order the file manager gives them.
class TVKO_dragdrop : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool active READ active WRITE setActive)
public:
    explicit TVKO_dragdrop(QWidget* owner);

    bool active() const { return active_; }
    void setActive(bool active);

signals:
    void onfilesdropped(int numitems, const QStringList& list);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void handleDrop(QDropEvent* event);

    QWidget* owner_;
    bool active_ = false;
};
