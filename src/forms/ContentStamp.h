// A stamp for one version of a value's content. A copy keeps its original's stamp and every change
// takes a new one, so two values with the same stamp hold the same content: undo's copy before an
// action and its search for changes after it skip a large member the action did not touch.
#pragma once

#include <atomic>
#include <cstdint>

namespace puzzle {

inline std::uint64_t NewContentStamp() {
    static std::atomic<std::uint64_t> next{1}; // the generator's threads make grids too
    return next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace puzzle
