/*
 * Passes jobs to one worker thread and lets only the newest result through. submit leaves the job
 * in pending_ and posts runNewest to the worker, which runs it outside the lock and posts finish
 * back to this object's thread. runNewest reads the generation from its request and not from
 * generation_, which therefore stays outside the mutex.
 */
#include "adapters/LatestWork.h"

#include <QThread>

LatestWork::LatestWork(QObject* parent)
    : QObject(parent), thread_(std::make_unique<QThread>()), worker_(new QObject) {
    worker_->moveToThread(thread_.get());
    // worker_ has no parent, as moveToThread requires, so the end of its thread is what deletes
    // it.
    connect(thread_.get(), &QThread::finished, worker_, &QObject::deleteLater);
    thread_->start();
}

LatestWork::~LatestWork() {
    // Comes before the wait, which would otherwise last until the running job ended by itself.
    cancel();
    thread_->quit();
    thread_->wait();
}

void LatestWork::submit(Job job) {
    auto request = std::make_unique<Request>(
        Request{std::move(job), ++generation_, std::make_shared<std::atomic<bool>>(false)});
    {
        const std::lock_guard lock(mutex_);
        pending_ = std::move(request); // an older one not yet started is dropped here
        if (runningStop_)
            runningStop_->store(true);
    }
    QMetaObject::invokeMethod(
        worker_, [this] { runNewest(); }, Qt::QueuedConnection);
}

void LatestWork::cancel() {
    ++generation_;
    const std::lock_guard lock(mutex_);
    pending_.reset();
    if (runningStop_)
        runningStop_->store(true);
    else
        idle_.notify_all();
}

void LatestWork::waitUntilDone() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !pending_ && !runningStop_; });
}

// On the worker thread. Each request posts one call; a call that finds its request taken by an
// earlier call, or replaced, has nothing left to do.
void LatestWork::runNewest() {
    std::unique_ptr<Request> request;
    {
        const std::lock_guard lock(mutex_);
        request = std::move(pending_);
        if (!request)
            return;
        // Set under the same lock that emptied pending_, so waitUntilDone cannot find both empty
        // between the two steps.
        runningStop_ = request->stop;
    }
    std::function<void()> delivery;
    try {
        delivery = request->job(*request->stop);
    } catch (...) {
        delivery = [error = std::current_exception()] {
            std::rethrow_exception(error);
        };
    }
    {
        const std::lock_guard lock(mutex_);
        runningStop_.reset();
        if (!pending_)
            idle_.notify_all();
    }
    QMetaObject::invokeMethod(
        this, [this, generation = request->generation, delivery] { finish(generation, delivery); },
        Qt::QueuedConnection);
}

void LatestWork::finish(std::uint64_t generation, const std::function<void()>& delivery) {
    // If request 2 is made while result 1 is queued, 1 no longer equals generation_ and the result
    // is dropped.
    if (generation == generation_)
        delivery();
}
