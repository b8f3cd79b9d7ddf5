#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

// Writes blocks on a thread of its own, so that the next block is made while the last one is
// written: room for two, the one being written and the one being filled. What writing throws is
// thrown again to the maker, by the next write or by finish.
class BackgroundWriter {
public:
    explicit BackgroundWriter(std::function<void(std::string_view)> write);
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;
    // Writes what is still to be written; finish says whether that worked.
    ~BackgroundWriter();

    // Takes a copy of the block, once the one before it is being written.
    void write(std::string_view block);
    // Returns once every block is written.
    void finish();

private:
    void writeInTurn();
    void close();
    void throwFailure();

    std::function<void(std::string_view)> write_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string filled_; // the next block to write
    bool hasFilled_ = false;
    bool closing_ = false;
    std::exception_ptr failure_;
    std::thread thread_; // last: it starts once the rest is made
};
