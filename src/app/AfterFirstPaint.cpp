/*
 * Waits for a widget's first paint event with an event filter, then queues the action on the event
 * loop and deletes the filter object.
 */
#include "app/AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {
class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(QWidget* widget, std::function<void()> action)
        : QObject(widget), action_(std::move(action)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // Must go before the action is moved away, or a second paint would queue an empty one.
            watched->removeEventFilter(this);
            // After this paint has reached the screen.
            QTimer::singleShot(0, watched, std::move(action_));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> action_;
};
} // namespace

void RunAfterFirstPaint(QWidget* widget, std::function<void()> action) {
    new FirstPaintWatcher(widget, std::move(action));
}
