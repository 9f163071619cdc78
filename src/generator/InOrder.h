// Items 0 .. count-1 made on a pool of threads and handed on in index order on the calling
// thread, so that a stream of generated puzzles is the same whatever the number of threads.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace generator {

// make(i) runs on `jobs` threads (at least one, at most count); emit(item) on the caller's, in order.
template <typename Make, typename Emit>
void MakeInOrder(int count, int jobs, const Make& make, const Emit& emit) {
    using Item = decltype(make(0));
    if (count <= 0) return;
    jobs = std::max(1, std::min(jobs, count));
    std::mutex mutex;
    std::condition_variable ready;
    std::vector<std::optional<Item>> done(static_cast<std::size_t>(count));
    int next = 0;
    const auto work = [&] {
        for (;;) {
            int i;
            {
                std::lock_guard<std::mutex> lock(mutex);
                if (next >= count) return;
                i = next++;
            }
            Item item = make(i);
            {
                std::lock_guard<std::mutex> lock(mutex);
                done[static_cast<std::size_t>(i)] = std::move(item);
            }
            ready.notify_all();
        }
    };
    std::vector<std::thread> pool;
    for (int j = 0; j < jobs; ++j) pool.emplace_back(work);
    for (int i = 0; i < count; ++i) {
        std::optional<Item> item;
        {
            std::unique_lock<std::mutex> lock(mutex);
            ready.wait(lock, [&] { return done[static_cast<std::size_t>(i)].has_value(); });
            item = std::move(done[static_cast<std::size_t>(i)]);
            done[static_cast<std::size_t>(i)].reset();
        }
        emit(*item);
    }
    for (std::thread& t : pool) t.join();
}

} // namespace generator
