#include "adapters/LatestWork.h"

#include "support/TestMain.h"

#include "errors/ErrorReport.h"

#include <QThread>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <vector>

// Work on the worker thread for a window that wants only the newest answer.
class LatestWorkTest : public QObject {
    Q_OBJECT

    // Work that waits until it is let go or told to stop, then marks that it ran and gives its
    // number.
    static std::function<int(const std::atomic<bool>&)> Held(int number, std::atomic<bool>& go,
                                                             std::atomic<int>& ran) {
        return [number, &go, &ran](const std::atomic<bool>& stop) {
            while (!go && !stop)
                QThread::msleep(1);
            ran |= 1 << number;
            return number;
        };
    }

private slots:
    void requestsReplacedBeforeTheyStart_neverRun_andOnlyTheNewestAnswers() {
        LatestWork work;
        std::atomic<bool> go = false;
        std::atomic<int> ran = 0;
        std::vector<int> delivered;
        const auto deliver = [&delivered](int number) {
            delivered.push_back(number);
        };
        work.request<int>(Held(1, go, ran), deliver);
        QThread::msleep(20); // the first is running
        work.request<int>(Held(2, go, ran), deliver);
        work.request<int>(Held(3, go, ran), deliver);
        go = true;
        QTRY_COMPARE(delivered, std::vector<int>{3});
        QCOMPARE(ran.load(), (1 << 1) | (1 << 3)); // the first was told to stop, the second dropped
    }

    void cancel_stopsTheRunningWork_andDropsItsAnswer() {
        LatestWork work;
        std::atomic<bool> go = false;
        std::atomic<int> ran = 0;
        std::vector<int> delivered;
        work.request<int>(Held(1, go, ran), [&delivered](int n) { delivered.push_back(n); });
        QThread::msleep(20);
        work.cancel();
        QTRY_COMPARE(ran.load(), 1 << 1); // ended by its stop flag: go was never raised
        QTest::qWait(50);
        QVERIFY(delivered.empty());
    }

    // A store that must leave the disk as last asked waits for the newest request, without the
    // event loop; with nothing asked it goes on at once.
    void waitUntilDone_returnsOnceTheNewestRequestHasRun() {
        LatestWork work;
        work.waitUntilDone();
        std::atomic<bool> go = false;
        std::atomic<int> ran = 0;
        work.request<int>(Held(1, go, ran), [](int) {});
        work.request<int>(Held(2, go, ran), [](int) {});
        const std::unique_ptr<QThread> letGo(QThread::create([&go] {
            QThread::msleep(30);
            go = true;
        }));
        letGo->start();
        work.waitUntilDone();
        QVERIFY(ran & (1 << 2));
        letGo->wait();
    }

    // On the worker thread nothing can show a dialog: the error is reported on the window's.
    void anErrorOfTheWork_isReportedOnTheAskingThread() {
        QString reported;
        QThread* reportedOn = nullptr;
        InstallErrorHandler(this, [&](const QString& message) {
            reported = message;
            reportedOn = QThread::currentThread();
        });
        LatestWork work;
        work.request<int>([](const std::atomic<bool>&) -> int { throw std::runtime_error("torn"); },
                          [](int) { QFAIL("a failed request has no answer"); });
        QTRY_COMPARE(reported, QStringLiteral("torn"));
        QCOMPARE(reportedOn, QThread::currentThread());
        RemoveErrorHandler(this);
    }
};

TESSARY_TEST_MAIN(LatestWorkTest)
#include "LatestWorkTest.moc"
