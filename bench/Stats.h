// Small helpers for the benchmark tables: medians, worst cases and the way times are written.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

inline double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

inline double Worst(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

inline double Sum(const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x;
    return s;
}

// A time in seconds as milliseconds with three significant figures or so: "0.153 ms", "54.7 ms".
inline std::string Ms(double seconds) {
    const double ms = seconds * 1e3;
    char text[32];
    if (ms < 10)
        std::snprintf(text, sizeof text, "%.3f ms", ms);
    else if (ms < 100)
        std::snprintf(text, sizeof text, "%.1f ms", ms);
    else
        std::snprintf(text, sizeof text, "%.0f ms", ms);
    return text;
}

// One row of the results table: | what | median | worst | goal | verdict |
inline std::string Row(const std::string& what, const std::string& median, const std::string& worst,
                       const std::string& goal, const std::string& verdict) {
    return "| " + what + " | " + median + " | " + worst + " | " + goal + " | " + verdict + " |\n";
}

inline std::string Verdict(bool met) { return met ? "met" : "MISSED"; }

} // namespace bench
