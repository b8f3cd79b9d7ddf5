#pragma once

#include <cstddef>
#include <future>
#include <vector>

// Runs run(0) to run(count - 1) side by side, run(0) on this thread and each other one on a thread
// of its own, and gives their results in order: the one way the core works on several threads.
// A run that throws passes its exception on once every run has ended.
template <typename Result, typename Run>
std::vector<Result> RunSideBySide(std::size_t count, const Run& run) {
    std::vector<std::future<Result>> later;
    for (std::size_t i = 1; i < count; ++i)
        later.push_back(std::async(std::launch::async, [&run, i] { return run(i); }));
    std::vector<Result> results;
    results.reserve(count);
    if (count > 0)
        results.push_back(run(0));
    for (std::future<Result>& result : later)
        results.push_back(result.get());
    return results;
}
