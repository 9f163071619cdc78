// Memory of a long solver session: releases on the solver's grid until long after its log pane
// is full. Prints one table row: the resident memory once the pane is full and at the end, which
// must stay flat.
#include "soak_session.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// Resident memory of this process in MB (VmRSS).
double ResidentMB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
        std::getline(status, key);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const int total = argc > 1 ? std::stoi(argv[1]) : 100000;
    const int chunk = 10000;
    puzzle::Program program;
    soak::PrepareSoak(program);
    double atFull = -1, peak = 0;
    int fullAfter = -1, done = 0;
    while (done < total) {
        const soak::SoakResult r = soak::RunSoakSession(chunk, program);
        if (fullAfter < 0 && r.firstFull >= 0) fullAfter = done + r.firstFull;
        done += chunk;
        const double now = ResidentMB();
        if (fullAfter >= 0 && atFull < 0) atFull = now;
        if (atFull >= 0 && now > peak) peak = now;
    }
    const double end = ResidentMB();
    const double growth = peak - atFull;
    std::printf("| solver soak: %d releases, pane full after %d; resident memory once full / at the end | %.1f MB | "
                "%.1f MB | flat (grows < 1 MB once full) | %s |\n",
                total, fullAfter, atFull, end, growth < 1.0 && atFull >= 0 ? "met" : "missed");
    return 0;
}
