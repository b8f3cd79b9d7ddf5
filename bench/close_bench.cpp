// Times closing the main window after a key in a 1,000,000-line script of one section, which the
// live check reads again whole: once while that reading is under way (the pause after the key has
// passed), whose end the close waits for, and once after it has ended. The difference is how long
// a stale reading takes to stop. The median of five rounds each; run it with
// QT_QPA_PLATFORM=offscreen.
#include "WindowBench.h"

#include "app/Application.h"
#include "app/MainWindow.h"
#include "editor/ScriptEditor.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
// One section of cars: a key in it makes the checker read the whole section again.
QByteArray OneLongSection(int lineCount) {
    QByteArray text = "[1]\r\nBenchmark City, 22, nyc.cmp, 0,\r\n100 1 1 1 1 0\r\n";
    for (int i = 0; i < lineCount; ++i)
        text += QByteArray::number(i % 30000) + " (12,34,4) CAR 5 0\r\n";
    return text + "-1\r\n-1\r\n";
}

// Milliseconds from the close to the window's end, `wait` milliseconds after the key.
double CloseAfterKey(const QString& mission, int wait) {
    auto window = std::make_unique<MainWindow>(QStringList{QStringLiteral("tessary"), mission});
    window->show();
    QTest::qWait(2500); // the script's first reading has ended
    auto* editor = window->findChild<ScriptEditor*>(QStringLiteral("text_"));
    editor->setCursorPosition(3, 0);
    QTest::keyClick(editor, Qt::Key_1);
    QTest::qWait(wait);
    editor->setModified(false);
    QElapsedTimer timer;
    timer.start();
    window.reset();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}
} // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir dir;
    UseDataFolder(dir);
    Application app(argc, argv);
    const QString mission = WriteMission(dir, OneLongSection(1'000'000));
    if (mission.isEmpty())
        return 1;
    const auto median = [&mission](int wait) {
        std::vector<double> times;
        for (int round = 0; round < 5; ++round)
            times.push_back(CloseAfterKey(mission, wait));
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    };
    const double reading = median(400); // the live check's pause has passed: it reads
    const double idle = median(3000);   // it has read the section
    std::printf("closing a 1,000,000-line script: %.1f ms while the live check reads it, %.1f ms "
                "after: the reading stops in %.1f ms\n",
                reading, idle, reading - idle);
    return 0;
}
