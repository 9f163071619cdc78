// The main window's pseudo-random generator behind Randomize and Random(n).
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <string>

namespace puzzle {

// Numbers for the next draws, given to a RandomSource by the script driver (`random`) and the
// tests. A number that does not fit its draw is recorded in `fault` and replaced by a drawn one.
struct ScriptedDraws {
    std::deque<int> numbers;
    std::string fault;
    void Queue(int value) { numbers.push_back(value); }
};

class RandomSource {
public:
    // Seeds the generator from the time of day (hours, minutes, seconds, hundredths).
    void Randomize();
    // For n >= 1 a whole number from 0 to n-1, each equally likely; 0 for n <= 0.
    // The numbers of the script, while one is set, come first, one a call.
    int Random(int n);

    void UseScript(ScriptedDraws* script) { script_ = script; }
    ScriptedDraws* Script() const { return script_; }

private:
    std::mt19937 engine_{12345u};
    ScriptedDraws* script_ = nullptr;
};

} // namespace puzzle
