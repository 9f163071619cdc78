// A stamp for one version of a value's content. A copy keeps its original's stamp and every change
// takes a new one, so two values with the same stamp hold the same content: undo's copy before an
// action and its search for changes after it skip a large member the action did not touch.
#pragma once

#include <atomic>
#include <cstdint>

namespace puzzle {

inline std::uint64_t NewContentStamp() {
    // The generator's threads write grids too: each thread takes its stamps from a block of its
    // own, so that they share no counter on every write.
    constexpr std::uint64_t kBlock = 1u << 16;
    static std::atomic<std::uint64_t> nextBlock{1};
    thread_local std::uint64_t next = 0, end = 0;
    if (next == end) {
        next = nextBlock.fetch_add(1, std::memory_order_relaxed) * kBlock;
        end = next + kBlock;
    }
    return next++;
}

} // namespace puzzle
