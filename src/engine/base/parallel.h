#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace brinehold {

/// Calls `work(0)` to `work(count - 1)` on all the cores, and returns when they are done. For plain arithmetic, such as
/// the rows of a picture: the scene belongs to one thread.
template <class Work>
void in_parallel(int count, const Work& work) {
    constexpr unsigned most_threads = 8;
    std::atomic<int> next = 0;
    const auto take_turns = [&] {
        for (int index = next++; index < count; index = next++) work(index);
    };
    std::vector<std::future<void>> helpers;
    for (unsigned thread = 1; thread < std::min(std::thread::hardware_concurrency(), most_threads); ++thread)
        helpers.push_back(std::async(std::launch::async, take_turns));
    take_turns();
    for (std::future<void>& helper : helpers) helper.get();
}

}  // namespace brinehold
