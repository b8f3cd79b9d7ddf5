/*
 * Hands blocks from the maker to one thread through a single slot, filled_ with its flag
 * hasFilled_, guarded by mutex_. The callback runs outside the lock, so the maker can fill the
 * slot meanwhile.
 */
#include "document/BackgroundWriter.h"

#include <utility>

BackgroundWriter::BackgroundWriter(std::function<void(std::string_view)> write)
    : write_(std::move(write)), thread_([this] { writeInTurn(); }) {}

BackgroundWriter::~BackgroundWriter() {
    close();
}

void BackgroundWriter::write(std::string_view block) {
    std::unique_lock lock(mutex_);
    // A failure ends the thread, perhaps with a block left in the slot, so waiting for an empty
    // slot alone could last forever.
    changed_.wait(lock, [this] { return !hasFilled_ || failure_; });
    throwFailure();
    filled_.assign(block);
    hasFilled_ = true;
    lock.unlock();
    changed_.notify_all();
}

void BackgroundWriter::finish() {
    close();
    const std::lock_guard lock(mutex_);
    throwFailure();
}

void BackgroundWriter::writeInTurn() {
    std::string writing;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return hasFilled_ || closing_; });
            // Closing alone does not end the loop: a block still in the slot is written first.
            if (!hasFilled_)
                return;
            writing.swap(filled_);
            hasFilled_ = false;
        }
        changed_.notify_all();
        try {
            write_(writing);
        } catch (...) {
            {
                const std::lock_guard lock(mutex_);
                failure_ = std::current_exception();
            }
            changed_.notify_all();
            return;
        }
    }
}

void BackgroundWriter::close() {
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    // finish and the destructor both come here, and a thread can be joined only once.
    if (thread_.joinable())
        thread_.join();
}

void BackgroundWriter::throwFailure() {
    if (failure_)
        std::rethrow_exception(std::exchange(failure_, nullptr));
}
