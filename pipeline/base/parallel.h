#pragma once

#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace pipeline {

/// Calls `work` with every item, on all cores, and passes on an exception that it throws.
template <class Items, class Work>
void ForEachInParallel(Items& items, Work work)
{
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        for (std::size_t index; (index = next++) < items.size();)
            work(items[index]);
    };
    std::vector<std::future<void>> others;
    for (unsigned core = 1; core < std::thread::hardware_concurrency(); ++core)
        others.push_back(std::async(std::launch::async, drain));
    drain();
    for (std::future<void>& other : others)
        other.get();
}

} // namespace pipeline
