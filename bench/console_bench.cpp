// Console benchmarks: typed lines per second through intake and dispatch for a mixed user
// EXEC session, and the cost of one output step as the scroll-back grows.
#include <benchmark/benchmark.h>

#include <iterator>
#include <string>

#include "engine/Simulator.h"
#include "TypedSession.h"

namespace {

using namespace brevik;
using bench::Step;

// A user EXEC session as a student types it: help, listings, the history, the version listing
// with its page, a rejected line, the password prompt with a wrong password and help, and
// exit, which restarts the console.
const Step kSession[] = {
    {"?", 0, 0},           {"sh ?", 0, 0},   {"show flash", 0, 0}, {"sh history", 0, 0}, {"en ?", 0, 0},
    {"show version", 1, 0}, {"xyz", 0, 3},    {"", 0, 0},           {"en", 0, 0},         {"tacos", 0, 5},
    {"?", 0, 0},           {"exit ?", 0, 0}, {"exit", 0, 0},       {"", 0, 0},
};

void BM_UserExecLines(benchmark::State& state) {
    Simulator sim;
    sim.press(KeyPress::returnKey());
    std::int64_t lines = 0;
    for (auto _ : state) {
        bench::typeSession(sim, kSession);
        lines += static_cast<std::int64_t>(std::size(kSession));
    }
    if (sim.router.commandLine.text() != "Router> " || sim.router.cliMode != UserExec)
        state.SkipWithError("the session did not come back to the user EXEC prompt");
    bench::reportLines(state, lines);
}
BENCHMARK(BM_UserExecLines);

// One line of `length` characters typed key by key at the user EXEC prompt (no Return): a key
// press costs the same however long the line already is.
void BM_TypeLongLine(benchmark::State& state) {
    Simulator sim;
    sim.press(KeyPress::returnKey());
    const auto length = state.range(0);
    const KeyPress key = KeyPress::character("x");
    for (auto _ : state) {
        sim.router.commandLine.assign("Router> ");
        for (std::int64_t i = 0; i < length; ++i) sim.press(key);
    }
    if (sim.router.commandLine.length() != length + 8) state.SkipWithError("the line did not grow key by key");
    state.SetItemsProcessed(state.iterations() * length);
}
BENCHMARK(BM_TypeLongLine)->Arg(20000)->Arg(40000)->Arg(80000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Fills the scroll-back to `entries` entries.
void fillScrollBack(RouterConsole& c, std::int64_t entries) {
    while (static_cast<std::int64_t>(c.scrollBack.size()) < entries)
        c.print("C         10.10.100.0 is directly connected, FastEthernet 0/2");
}

// One output step with the scroll-back at a given size. Below the cap the entry just added
// is taken off again so that the size holds; at the cap the scroll-back holds by itself.
void BM_OutputStep(benchmark::State& state) {
    Simulator sim;
    RouterConsole& c = sim.router;
    const std::int64_t entries = state.range(0);
    fillScrollBack(c, entries);
    c.pendingLine = "Router# ";
    const bool atCap = entries >= static_cast<std::int64_t>(RouterConsole::kScrollBackCap);
    for (auto _ : state) {
        c.outputStep();
        if (!atCap) c.scrollBack.pop_back();
    }
    state.counters["scroll_back"] = static_cast<double>(c.scrollBack.size());
}
// A move of the scroll bar over its whole range and back, with a full scroll-back.
void BM_ScrollFullRange(benchmark::State& state) {
    Simulator sim;
    RouterConsole& c = sim.router;
    fillScrollBack(c, static_cast<std::int64_t>(RouterConsole::kScrollBackCap));
    const int max = c.scrollBar.maximum();
    for (auto _ : state) {
        sim.scroll(0);
        sim.scroll(max);
    }
    state.SetItemsProcessed(state.iterations() * 2);  // moves
}
BENCHMARK(BM_ScrollFullRange)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_OutputStep)->Arg(26)->Arg(1000)->Arg(30000)->Arg(RouterConsole::kScrollBackCap);

// One output step right after the student scrolled to the oldest line: the view first
// returns to the newest lines. The scroll itself is not timed. The scroll-back grows by one
// entry per step (2,000 steps: from 30,000 entries it stays below the cap).
void BM_OutputStepAfterScrollingBack(benchmark::State& state) {
    Simulator sim;
    RouterConsole& c = sim.router;
    fillScrollBack(c, state.range(0));
    c.pendingLine = "Router# ";
    for (auto _ : state) {
        state.PauseTiming();
        sim.scroll(0);
        state.ResumeTiming();
        c.outputStep();
    }
    state.counters["scroll_back"] = static_cast<double>(c.scrollBack.size());
}
BENCHMARK(BM_OutputStepAfterScrollingBack)->Arg(1000)->Arg(30000)->Arg(RouterConsole::kScrollBackCap)->Iterations(2000);

}  // namespace
