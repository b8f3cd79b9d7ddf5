// Times what keeping unsaved work for recovery costs the GUI thread while the author types into
// a 200,000-line script: the copy that each recovery write takes on the GUI thread, and the
// longest pause of the event loop while typing goes on for a while with the recovery timers
// running. Run it with QT_QPA_PLATFORM=offscreen; it prints the figures.
#include "WindowBench.h"

#include "app/Application.h"
#include "app/MainWindow.h"
#include "editor/ScriptEditor.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {
QByteArray GeneratedMission(int lineCount) {
    QByteArray text = "[1] // the opening of the mission\r\n"; // a section: no message on open
    for (int i = 1; i < lineCount; ++i)
        text.append(QByteArray::number(i) + " (12,34,4) CAR 5 0   // car " + QByteArray::number(i) +
                    "\r\n");
    return text;
}

double Milliseconds(qint64 nanoseconds) {
    return static_cast<double>(nanoseconds) / 1e6;
}

// The GUI thread's part of a recovery write, asked for directly, many times.
void TimeTheCopies(MainWindow& window) {
    std::vector<qint64> times;
    QElapsedTimer timer;
    for (int i = 0; i < 20; ++i) {
        timer.start();
        window.document()->recovery()->writeNow();
        times.push_back(timer.nsecsElapsed());
        window.document()->recovery()->waitForWrites();
    }
    std::sort(times.begin(), times.end());
    std::printf("recovery write, GUI thread part (copy and hand-off), 20 writes: median %.2f ms, "
                "longest %.2f ms\n",
                Milliseconds(times[times.size() / 2]), Milliseconds(times.back()));
    timer.start();
    window.document()->recovery()->writeNow();
    window.document()->recovery()->waitForWrites();
    std::printf(
        "recovery write including the worker's write to disk: %.1f ms (%lld bytes)\n",
        Milliseconds(timer.nsecsElapsed()),
        static_cast<long long>(QFileInfo(window.document()->recovery()->filePath()).size()));
}

// Types a character every 10 ms for the given time while a 1 ms heartbeat measures the gaps of
// the event loop; the recovery timers write as they would for an author.
void TypeAndWatchTheLoop(MainWindow& window, int milliseconds) {
    auto* text = window.findChild<ScriptEditor*>(QStringLiteral("text_"));
    QTimer typing;
    QObject::connect(&typing, &QTimer::timeout, text, [text] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(text, &key);
    });
    QElapsedTimer sinceBeat;
    qint64 longestGap = 0;
    int writes = 0;
    QDateTime lastWrite = QFileInfo(window.document()->recovery()->filePath()).lastModified();
    QTimer heartbeat;
    heartbeat.setTimerType(Qt::PreciseTimer);
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, sinceBeat.nsecsElapsed());
        sinceBeat.start();
        const QDateTime written =
            QFileInfo(window.document()->recovery()->filePath()).lastModified();
        if (written != lastWrite) {
            ++writes;
            lastWrite = written;
        }
    });
    typing.start(10);
    heartbeat.start(1);
    sinceBeat.start();
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    std::printf("typing %d s with the recovery timers: %d recovery writes, longest event-loop "
                "gap %.2f ms (typing and painting included)\n",
                milliseconds / 1000, writes, Milliseconds(longestGap));
}
} // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir dir;
    UseDataFolder(dir);
    Application app(argc, argv);
    const QString mission = WriteMission(dir, GeneratedMission(200'000));
    if (mission.isEmpty())
        return 1;

    MainWindow window({QStringLiteral("tessary"), mission});
    window.show();
    QApplication::processEvents();
    auto* text = window.findChild<ScriptEditor*>(QStringLiteral("text_"));
    text->setFocus();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(text, &key); // modified: the recovery file is kept from now on
    TimeTheCopies(window);
    TypeAndWatchTheLoop(window, 22'000);
    text->setModified(false);
    return 0;
}
