// Times what an author feels while typing into a 200,000-line script in the main window, with
// live checking and the recovery file on: for each key, from the key press to the end of the
// editor's repaint. Words are typed at an author's pace (a key every 120 ms, a pause of 600 ms
// after each word, so that checks and recovery writes run while typing goes on), into a section
// in the middle of the script and on a new line at its end.
// Run it with QT_QPA_PLATFORM=offscreen; it prints the median and the longest time, and the
// window's memory after opening and after the keys; before them, the jumps to the script's end.
#include "WindowBench.h"

#include "app/Application.h"
#include "app/MainWindow.h"
#include "editor/ScriptEditor.h"

#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// Sections of 4,000 lines of objects and the actions that name them.
QByteArray GeneratedMission(int lineCount) {
    QByteArray text;
    for (int section = 1, written = 0; written < lineCount; ++section) {
        text += "[" + QByteArray::number(section) + "]\r\nBenchmark City\r\n100 1 1 1 1 0\r\n";
        for (int i = 0; i < 2000; ++i)
            text += QByteArray::number(i) + " (12,34,4) CAR 5 0\r\n";
        text += "-1\r\n";
        for (int i = 0; i < 2000; ++i)
            text += QByteArray::number(1000 + i) + " CHECK_CAR " + QByteArray::number(i) + " " +
                    QByteArray::number(1001 + i) + " 0 -1 0\r\n";
        text += "-1\r\n";
        written += 4005;
    }
    return text;
}

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// One key, from its press until the editor has painted it; in milliseconds.
double TimeKey(ScriptEditor& editor, PaintCounter& counter, int key,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QElapsedTimer timer;
    timer.start();
    const int paintsBefore = counter.paints;
    QTest::keyClick(&editor, static_cast<Qt::Key>(key), modifiers);
    while (counter.paints == paintsBefore && timer.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void TypeWords(ScriptEditor& editor, PaintCounter& counter, std::vector<double>& times) {
    const QString words[] = {QStringLiteral("check"), QStringLiteral("the"), QStringLiteral("car"),
                             QStringLiteral("again")};
    for (int round = 0; round < 13; ++round) {
        for (const QString& word : words) {
            for (const QChar c : word) {
                times.push_back(TimeKey(editor, counter, Qt::Key_A + (c.unicode() - 'a')));
                QTest::qWait(120);
            }
            times.push_back(TimeKey(editor, counter, Qt::Key_Space));
            QTest::qWait(600);
        }
    }
}

void Report(const char* where, std::vector<double> times) {
    const auto slowest = std::max_element(times.begin(), times.end());
    const long slowestKey = slowest - times.begin() + 1;
    std::sort(times.begin(), times.end());
    std::printf("%s: %zu keys, median %.1f ms, 90th %.1f ms, longest %.1f ms (key %ld)\n", where,
                times.size(), times[times.size() / 2], times[times.size() * 9 / 10], times.back(),
                slowestKey);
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
    QTest::qWait(500);
    auto* editor = window.findChild<ScriptEditor*>(QStringLiteral("text_"));
    editor->setFocus();
    PaintCounter counter;
    editor->viewport()->installEventFilter(&counter);

    const double firstEnd = TimeKey(*editor, counter, Qt::Key_End, Qt::ControlModifier);
    QTest::qWait(500);
    TimeKey(*editor, counter, Qt::Key_Home, Qt::ControlModifier);
    QTest::qWait(500);
    const double nextEnd = TimeKey(*editor, counter, Qt::Key_End, Qt::ControlModifier);
    std::printf(
        "Ctrl+End to the script's last page, painted: the first %.1f ms, the next %.1f ms\n",
        firstEnd, nextEnd);

    std::vector<double> middle;
    editor->setCursorPosition(editor->lines() / 2, 0);
    QTest::qWait(500); // the author sees the place before typing there: it is styled and painted
    const double opened = ResidentMiB();
    TypeWords(*editor, counter, middle);
    Report("typing in the middle of the script", middle);
    QTest::qWait(1000); // the last key's check and model are read
    const double afterMiddle = ResidentMiB();

    std::vector<double> end;
    editor->setCursorPosition(editor->lines() - 1, 0);
    TimeKey(*editor, counter, Qt::Key_Return);
    TypeWords(*editor, counter, end);
    Report("typing on a new last line", end);
    QTest::qWait(1000);
    std::printf("memory: %.0f MiB after opening, %.0f MiB after %zu keys in the middle (%.2f "
                "times), %.0f MiB after %zu more at the end (%.2f times)\n",
                opened, afterMiddle, middle.size(), afterMiddle / opened, ResidentMiB(), end.size(),
                ResidentMiB() / opened);
    editor->setModified(false);
    return 0;
}
