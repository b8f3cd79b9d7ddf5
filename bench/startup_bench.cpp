// Start-up time of the window: from launching the program to the first paint of its window,
// the median of several runs. Run it on a display (DISPLAY set, a window manager running) or
// with QT_QPA_PLATFORM=offscreen; the program's settings and data go to a temporary folder.
//   startup_bench PATH-TO-TESSARY [RUNS] [FILE]
#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {
// The steady clock's time in nanoseconds: the program and the benchmark read the same clock.
long long SteadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// One run: the milliseconds the program reports, or a negative number when it reports none.
double FirstPaintMilliseconds(const QString& program, const QStringList& arguments,
                              const QTemporaryDir& home) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.insert("XDG_DATA_HOME", home.filePath("data"));
    QProcess tessary;
    environment.insert("TESSARY_STARTUP_PROBE", QString::number(SteadyNanoseconds()));
    tessary.setProcessEnvironment(environment);
    tessary.start(program, arguments);
    if (!tessary.waitForFinished(60000))
        return -1;
    const auto match = QRegularExpression(QStringLiteral("first paint after ([0-9.]+) ms"))
                           .match(QString::fromLocal8Bit(tessary.readAllStandardError()));
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}
} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: startup_bench PATH-TO-TESSARY [RUNS] [FILE]\n");
        return 2;
    }
    const int runs = args.size() > 2 ? args[2].toInt() : 15;
    const QStringList arguments = args.size() > 3 ? QStringList{args[3]} : QStringList{};
    QTemporaryDir home;
    FirstPaintMilliseconds(args[1], arguments, home); // warms the file cache
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const double milliseconds = FirstPaintMilliseconds(args[1], arguments, home);
        if (milliseconds < 0) {
            std::fprintf(stderr, "startup_bench: run %d reported no first paint\n", run + 1);
            return 1;
        }
        times.push_back(milliseconds);
    }
    std::sort(times.begin(), times.end());
    std::printf("first paint: median %.1f ms, fastest %.1f ms, slowest %.1f ms (%d runs)\n",
                times[times.size() / 2], times.front(), times.back(), runs);
    return 0;
}
