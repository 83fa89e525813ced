// SPDX-License-Identifier: GPL-3.0-or-later
// Independent jobs spread over threads.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace zorbalo::coach {

// job(i) for i in 0..count-1, each once, on threads threads (0: one per core); jobs must not
// depend on each other, so the results do not depend on the threads.
template <typename Job> void ForEachIndex(std::size_t count, int threads, const Job& job) {
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < count;)
            job(i);
    };
    if (threads <= 0) threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    std::vector<std::jthread> helpers;
    for (int t = 1; t < threads; ++t)
        helpers.emplace_back(work);
    work();
}

} // namespace zorbalo::coach
