/*
 * Measures start-up through a filter on the application, which waits for the first paint event
 * inside the given window, prints the time since launch and then lets the event loop end the
 * program.
 */
#include "app/StartupProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace {
// The steady clock's time in nanoseconds: the program and the benchmark read the same clock.
long long SteadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The first paint of any part of the window.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget* window, long long launched)
        : QObject(window), window_(window), launched_(launched) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && !seen_ && widget && widget->window() == window_) {
            // Further paint events can arrive before the program quits; the flag keeps the output
            // to one line.
            seen_ = true;
            std::fprintf(stderr, "first paint after %.1f ms\n",
                         static_cast<double>(SteadyNanoseconds() - launched_) / 1e6);
            // The zero timer fires once control is back in the event loop, so this paint is still
            // delivered first.
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return false;
    }

private:
    QWidget* window_;
    long long launched_;
    bool seen_ = false;
};
} // namespace

void InstallStartupProbe(QWidget* window) {
    bool valid = false;
    const long long launched = qEnvironmentVariable("TESSARY_STARTUP_PROBE").toLongLong(&valid);
    // An unset variable reads as an empty string, which leaves valid false just as text that is no
    // number does.
    if (valid)
        QCoreApplication::instance()->installEventFilter(new FirstPaint(window, launched));
}
