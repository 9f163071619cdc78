// Items 0 .. count-1 made on a pool of threads and handed on in index order on the calling
// thread, so that a stream of generated puzzles is the same whatever the number of threads.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace generator {

// make(i) runs on `jobs` threads (at least one, at most count); emit(item) on the caller's, in
// order, each as soon as it and those before it are done; emit returns false to stop. At most
// 64 x jobs items are begun and not yet handed on, so memory grows with the jobs, not the count.
template <typename Make, typename Emit>
void MakeInOrder(int count, int jobs, const Make& make, const Emit& emit) {
    using Item = decltype(make(0));
    if (count <= 0) return;
    jobs = std::max(1, std::min(jobs, count));
    // With fewer per thread, small items are made more slowly than they are written.
    const int window = 64 * jobs;
    std::mutex mutex;
    std::condition_variable ready, room;
    std::map<int, Item> done;
    int next = 0, emitted = 0, wanted = 0, waiting = 0;
    bool stop = false;
    const auto work = [&] {
        for (;;) {
            int i;
            {
                std::unique_lock<std::mutex> lock(mutex);
                if (!stop && next < count && next - emitted >= window) {
                    // A full window: go on once half of it is free, so that threads are woken in
                    // batches rather than once for every item handed on.
                    ++waiting;
                    room.wait(lock, [&] { return stop || next - emitted <= window / 2; });
                    --waiting;
                }
                if (stop || next >= count) return;
                i = next++;
            }
            Item item = make(i);
            bool awaited;
            {
                std::lock_guard<std::mutex> lock(mutex);
                done.emplace(i, std::move(item));
                awaited = i == wanted;
            }
            if (awaited) ready.notify_one(); // only the calling thread waits for results
        }
    };
    std::vector<std::thread> pool;
    try {
        for (int j = 0; j < jobs; ++j) pool.emplace_back(work);
    } catch (const std::system_error&) {
        // No room for another thread (a memory limit): go on with those there are.
    }
    if (pool.empty()) {
        for (int i = 0; i < count && emit(make(i)); ++i) {
        }
        return;
    }
    for (int i = 0; i < count && !stop; ++i) {
        std::map<int, Item> taken; // the item leaves the map under the lock, is handed on outside it
        {
            std::unique_lock<std::mutex> lock(mutex);
            wanted = i;
            ready.wait(lock, [&] { return done.count(i) != 0; });
            taken.insert(done.extract(i));
        }
        const bool more = emit(taken.begin()->second);
        bool wake;
        {
            std::lock_guard<std::mutex> lock(mutex);
            emitted = i + 1;
            stop = !more;
            wake = waiting > 0 && (stop || next - emitted <= window / 2);
        }
        if (wake) room.notify_all();
    }
    {
        // Threads waiting for room when emit stopped the stream.
        std::lock_guard<std::mutex> lock(mutex);
        stop = true;
    }
    room.notify_all();
    for (std::thread& t : pool) t.join();
}

} // namespace generator
