// Times the "Game text" page with four files of 10,000 entries each: reading them and showing
// the table, and each key typed into its filter until the table is painted again (a number's
// digits, then words). Medians of the keys; run it with QT_QPA_PLATFORM=offscreen.
#include "GameTextSample.h"
#include "WindowBench.h"

#include "fxt/GameTextFile.h"
#include "fxt/GameTextPage.h"
#include "fxt/GameTextSet.h"
#include "fxt/GameTexts.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int kEntries = 10'000;

// Writes one file per language, named by its code in upper case, and gives up at the first that
// can't be opened or is written short; main then exits with 1.
bool WriteGameTexts(const QString& folder) {
    for (const std::string_view language : kGameTextLanguages) {
        const std::string text = SampleLanguageText(language, kEntries);
        // Only the pointer is passed, not the view's length, so each language must end in a null
        // character.
        QFile file(folder + "/" + QString::fromLatin1(language.data()).toUpper() + ".FXT");
        const std::string stored = GameTextFile::FromText(text, kGameFxt).write();
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(stored.data(), static_cast<qint64>(stored.size())) !=
                static_cast<qint64>(stored.size()))
            return false;
    }
    return true;
}

double Milliseconds(const QElapsedTimer& timer) {
    // Nanoseconds keep the fraction that elapsed() would drop: 2,500,000 ns gives 2.5 ms.
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Sorts its own copy, so the caller's times keep their order. The list must not be empty; an even
// count gives the upper middle, as 14 keys give index 7.
double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}
} // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir dir;
    UseDataFolder(dir);
    QApplication app(argc, argv);
    if (!WriteGameTexts(dir.path()))
        return 1;
    QElapsedTimer timer;
    // Started before the texts and the page exist, so the first figure covers reading, building
    // and showing.
    timer.start();
    GameTexts texts;
    Settings::shared().setGameFolder(dir.path()); // reads the four files
    GameTextPage page(&texts, {[] { return std::int64_t{0}; },
                               [](const QString&) {
                                   return true;
                               }});
    page.resize(1200, 800);
    page.show();
    if (!QTest::qWaitForWindowExposed(&page))
        return 1;
    QApplication::processEvents();
    std::printf("read 4 files of %d entries and show the page: %.1f ms\n", kEntries,
                Milliseconds(timer));

    auto* filter = page.findChild<QLineEdit*>("gameTextFilter");
    auto* table = page.findChild<QTableView*>("gameTextTable");
    for (const char* typed : {"10985", "phone docks 99"}) {
        filter->clear();
        // Handles what clearing the filter queued before any key is timed.
        QApplication::processEvents();
        std::vector<double> keys;
        for (const char* c = typed; *c; ++c) {
            timer.restart();
            QTest::keyClick(filter, *c);
            // repaint() paints at once, where update() would only queue it, so the time read next
            // includes the painting.
            table->repaint();
            keys.push_back(Milliseconds(timer));
        }
        std::printf("filter \"%s\": a key to the table painted, median %.2f ms, slowest %.2f ms\n",
                    typed, Median(keys), *std::max_element(keys.begin(), keys.end()));
    }
    // The shared settings let go of the temporary folder before dir deletes it on leaving main.
    Settings::shared().setGameFolder({});
    return 0;
}
