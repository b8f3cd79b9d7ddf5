#pragma once

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

class QThread;

// Runs work on a thread of its own for a window that wants only the newest answer: a request
// that a newer one replaces before it starts is never run, the one running is told to stop, and
// only the newest request's result comes back, on the thread that asked. An exception the work
// throws comes back in the same way and is thrown there, where the application's handler reports
// it in a dialog; on the worker thread nothing can show one.
class LatestWork : public QObject {
    Q_OBJECT
public:
    explicit LatestWork(QObject* parent = nullptr);
    ~LatestWork() override; // tells the running work to stop and waits for it; nothing comes back

    // `work` runs on the worker thread and may look at `stop` to end early; `deliver` gets its
    // result on this object's thread.
    template <typename Result>
    void request(std::function<Result(const std::atomic<bool>& stop)> work,
                 std::function<void(Result)> deliver) {
        submit([work = std::move(work), deliver = std::move(deliver)](
                   const std::atomic<bool>& stop) -> std::function<void()> {
            auto result = std::make_shared<Result>(work(stop));
            return [deliver, result] {
                deliver(std::move(*result));
            };
        });
    }

    // Results of the requests made so far no longer come back; the running work is told to stop.
    void cancel();
    // Waits until the newest request has run, its result still to come back on this thread.
    void waitUntilDone();

private:
    // Work that returns what to do with its result on the asking thread.
    using Job = std::function<std::function<void()>(const std::atomic<bool>& stop)>;
    struct Request {
        Job job;
        std::uint64_t generation = 0;
        std::shared_ptr<std::atomic<bool>> stop;
    };

    void submit(Job job);
    void runNewest();
    void finish(std::uint64_t generation, const std::function<void()>& delivery);

    std::unique_ptr<QThread> thread_;
    QObject* worker_ = nullptr; // lives on thread_
    std::uint64_t generation_ = 0;
    std::mutex mutex_; // guards the two below, which both threads reach
    std::unique_ptr<Request> pending_;
    std::shared_ptr<std::atomic<bool>> runningStop_; // set while a request runs
    std::condition_variable idle_;                   // nothing pending or running any more
};
