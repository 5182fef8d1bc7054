#pragma once
// A session typed at the router console as a student types it, for the lines-per-second
// benchmarks: each step is a line, then the spaces that turn its pages and the backspaces that
// erase what the line left behind the prompt (a rejected line, or the blank that turned a page).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <span>

#include "engine/Simulator.h"

namespace brevik::bench {

struct Step {
    const char* text;
    int spaces;
    int backspaces;
};

inline void typeSession(Simulator& sim, std::span<const Step> steps) {
    for (const Step& step : steps) {
        sim.type(step.text);
        sim.press(KeyPress::returnKey());
        for (int i = 0; i < step.spaces; ++i) sim.press(KeyPress::space());
        for (int i = 0; i < step.backspaces; ++i) sim.press(KeyPress::backspace());
    }
}

inline void reportLines(benchmark::State& state, std::int64_t lines) {
    state.SetItemsProcessed(lines);
    state.counters["lines_per_second"] = benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
}

}  // namespace brevik::bench
