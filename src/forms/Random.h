// The main window's pseudo-random generator behind Randomize and Random(n).
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <string>

namespace puzzle {

class RandomSource {
public:
    // Seeds the generator from the time of day (hours, minutes, seconds, hundredths).
    void Randomize();
    // For n >= 1 a whole number from 0 to n-1, each equally likely; 0 for n <= 0.
    // Numbers queued with Queue come first, one a call.
    int Random(int n);

    // Queues results for the next calls (the script driver's `random`). A queued number that does
    // not fit its call is recorded in Fault() and replaced by a drawn one.
    void Queue(int value) { queue_.push_back(value); }
    const std::string& Fault() const { return fault_; }
    void ClearFault() { fault_.clear(); }

private:
    std::mt19937 engine_{12345u};
    std::deque<int> queue_;
    std::string fault_;
};

} // namespace puzzle
