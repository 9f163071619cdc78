// The numbers a test gives a main window's random source in place of its draws: one queue a
// window, made when the window has none yet, kept while the test runs.
#pragma once

#include "forms/MainUnit.h"

#include <map>
#include <memory>

namespace test_support {

inline puzzle::ScriptedDraws& Draws(puzzle::TMainform& main) {
    static std::map<const puzzle::TMainform*, std::unique_ptr<puzzle::ScriptedDraws>> queues;
    auto& queue = queues[&main];
    if (!queue || main.Random.Script() != queue.get()) { // a window made anew where an old one was
        queue = std::make_unique<puzzle::ScriptedDraws>();
        main.Random.UseScript(queue.get());
    }
    return *queue;
}

} // namespace test_support
