// A stamp for one version of a value's content. A copy keeps its original's stamp and every change
// takes a new one, so two values with the same stamp hold the same content: undo's copy before an
// action and its search for changes after it skip a large member the action did not touch.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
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

// A value with its stamp. Copying it onto one with the same stamp copies nothing; every change
// goes through Change, which takes a new stamp.
template <class T> class Stamped {
public:
    Stamped() = default;
    Stamped(const Stamped&) = default;
    Stamped(Stamped&&) = default;
    Stamped& operator=(Stamped&&) = default;
    Stamped& operator=(const Stamped& o) {
        if (stamp_ != o.stamp_) {
            // A vector copied over and over as it grows (undo's copy of a pane before each
            // action) keeps room to grow: a vector's copy reuses its storage only while the
            // new size fits, and made anew it would allocate every string again.
            if constexpr (requires { value_.reserve(std::size_t{}); })
                if (value_.capacity() < o.value_.size()) value_.reserve(o.value_.size() + o.value_.size() / 2 + 16);
            value_ = o.value_;
            stamp_ = o.stamp_;
        }
        return *this;
    }
    // Takes o's content by `copy(mine, theirs)`, which copies only what is known to differ.
    template <class Copy> void CopyPart(const Stamped& o, Copy&& copy) {
        if (stamp_ == o.stamp_) return;
        copy(value_, o.value_);
        stamp_ = o.stamp_;
    }
    const T& operator*() const { return value_; }
    const T* operator->() const { return &value_; }
    std::uint64_t Stamp() const { return stamp_; }
    T& Change() {
        stamp_ = NewContentStamp();
        return value_;
    }
    // For undo, which knows the value to be the one that had `stamp`.
    void RestoreStamp(std::uint64_t stamp) { stamp_ = stamp; }

private:
    T value_{};
    std::uint64_t stamp_ = NewContentStamp();
};

// The last N changes of a stamped value, each the stamp before it and what it touched (a line, a
// cell), so that a copy of an earlier version can be told what changed since. A stamp names one
// content, so what a change left alone holds for every copy with that stamp.
template <class Touched, int N> class RecentChanges {
public:
    void Record(std::uint64_t before, const Touched& touched) {
        newest_ = (newest_ + 1) % N;
        changes_[static_cast<std::size_t>(newest_)] = {before, touched};
    }
    // Calls visit(touched) for every change since the version with `stamp`, the newest first
    // (none when `stamp` is `now`, the value's stamp). False when the changes kept do not reach
    // back to it, or when visit returns false.
    template <class Visit> bool Since(std::uint64_t stamp, std::uint64_t now, Visit&& visit) const {
        if (stamp == now) return true;
        for (int back = 0; back < N; ++back) {
            const Entry& e = changes_[static_cast<std::size_t>((newest_ - back + N) % N)];
            if (e.before == 0 || !visit(e.touched)) return false; // nothing this far back
            if (e.before == stamp) return true;
        }
        return false;
    }

private:
    struct Entry {
        std::uint64_t before = 0; // never a stamp
        Touched touched{};
    };
    std::array<Entry, N> changes_{};
    int newest_ = 0;
};

} // namespace puzzle
