// Lines per second through the global configuration interpreter, each line entered the way the
// command line delivers it (prompt, text, Return) so that the intake, the word splitter, the
// history, the interpreter and the output steps all run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Simulator.h"

namespace {

using brevik::RouterConsole;

struct Line {
    int device;
    const char* text;
};

// A lab session's worth of global configuration lines on the three routers: host names, the
// static routes, the routing blocks, the interface and line entries, help, and mistakes.
const std::vector<Line>& labSession() {
    static const std::vector<Line> lines{
        {0, "hostname RouterA"},
        {0, "ip route 10.10.10.0 255.255.255.0 10.10.200.2"},
        {0, "ip route 10.10.10.0 255.255.255.0 10.10.100.2"},
        {0, "ip route 10.10.10.0 255.255.255.0 fa0/2"},
        {0, "ip route ?"},
        {0, "?"},
        {0, "router ?"},
        {0, "int fa0/0"},
        {0, "interface FastEthernet 0/1"},
        {0, "int fa 0/3"},
        {1, "int fa0/3"},
        {1, "router eigrp 200"},
        {2, "router ospf 100"},
        {2, "router igrp"},
        {0, "router rip"},
        {0, "line vty 0 4"},
        {0, "enable secret Tacos"},
        {0, "cnls routing"},
        {0, "router ospf 1"},
        {0, "show run"},
        {0, ""},
    };
    return lines;
}

void enterLines(benchmark::State& state, const std::vector<Line>& lines, bool keyByKey) {
    brevik::Simulator sim;
    RouterConsole& c = sim.router;
    std::size_t i = 0;
    for (auto _ : state) {
        const Line& line = lines[i++ % lines.size()];
        c.deviceIndex = line.device;
        c.cliMode = brevik::GlobalConfig;
        if (keyByKey) {
            c.commandLine.assign(c.hostname() + "(config)# ");
            sim.type(line.text);
            sim.press(brevik::KeyPress::returnKey());
        } else {
            c.commandLine.assign(c.hostname() + "(config)# " + line.text + "\r\n");
        }
        benchmark::DoNotOptimize(c.commandLine.text().data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    state.counters["lines/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_GlobalConfigLines(benchmark::State& state) { enterLines(state, labSession(), false); }
BENCHMARK(BM_GlobalConfigLines);

// The same session typed one key at a time, as the window delivers it.
void BM_GlobalConfigTypedLines(benchmark::State& state) { enterLines(state, labSession(), true); }
BENCHMARK(BM_GlobalConfigTypedLines);

// The worst case: lines that pass every rule and end in the rejection.
void BM_GlobalConfigRejectedLines(benchmark::State& state) {
    static const std::vector<Line> lines{
        {0, "router bgp 1 and some more words"},
        {1, "interface serial 0/0"},
        {2, "enable secret tacos"},
    };
    enterLines(state, lines, false);
}
BENCHMARK(BM_GlobalConfigRejectedLines);

}  // namespace
