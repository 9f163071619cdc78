/*
 * Draws whole numbers from a generator that keeps its fixed starting seed until Randomize reseeds
 * it from the local time; numbers queued in a script are used up first.
 */
#include "forms/Random.h"

#include <chrono>
#include <ctime>

namespace puzzle {

void RandomSource::Randomize() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto hundredths =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000 / 10;
    // The seed counts hundredths of a second since midnight: 00:01:02.34 gives 6234.
    engine_.seed(static_cast<std::uint32_t>(((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 100 + hundredths));
}

int RandomSource::Random(int n) {
    if (script_ && !script_->numbers.empty()) {
        const int value = script_->numbers.front();
        script_->numbers.pop_front();
        // For n = 5 the numbers 0 to 4 fit; a 5 is used up all the same and a drawn number
        // replaces it.
        const bool fits = n <= 0 ? value == 0 : value >= 0 && value < n;
        if (fits) return value;
        if (script_->fault.empty())
            script_->fault = "random number " + std::to_string(value) + " does not fit a draw below " + std::to_string(n);
    }
    if (n <= 0) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

} // namespace puzzle
