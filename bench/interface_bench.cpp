// Lines per second through the interface configuration interpreter and its address commands,
// each line entered the way the command line delivers it (prompt, text, Return) so that the
// intake, the word splitter, the interpreter and the output steps all run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Simulator.h"

namespace {

using brevik::RouterConsole;

struct Line {
    int device;
    int interfaceCode;
    const char* text;
};

void runLines(benchmark::State& state, const std::vector<Line>& lines) {
    brevik::Simulator sim;
    RouterConsole& c = sim.router;
    std::size_t i = 0;
    for (auto _ : state) {
        const Line& line = lines[i++ % lines.size()];
        c.deviceIndex = line.device;
        c.currentInterface[line.device] = line.interfaceCode;
        c.cliMode = brevik::InterfaceConfig;
        c.commandLine.assign(c.hostname() + "(config-if)# " + line.text + "\r\n");
        benchmark::DoNotOptimize(c.commandLine.text().data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    state.counters["lines/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// A lab session's worth of lines: selection, addresses, enabling, help, tunnel, rejections.
void BM_InterfaceConfigLines(benchmark::State& state) {
    static const std::vector<Line> lines{
        {0, 1, "int fa0/0"},
        {0, 1, "ip address 10.10.20.250 255.255.255.0"},
        {0, 1, "no shut"},
        {0, 2, "int fa0/1"},
        {0, 2, "ip address 10.10.200.1 255.255.255.0"},
        {0, 2, "NO SHUTDOWN"},
        {0, 2, "?"},
        {0, 2, "ip ?"},
        {1, 4, "ip address 10.10.150.1 255.255.255.0"},
        {1, 4, "shutdown"},
        {2, 1, "ip address 192.168.12.5 255.255.255.240"},
        {2, 5, "ip address 1.2.3.4 5.6.7.8"},
        {2, 5, "clock rate 56000"},
        {0, 3, "ip router isis"},
        {0, 1, "tunnel source 192.168.210.5"},
        {0, 1, "description ISP Connection"},
        {0, 1, "int fa 0/9"},
        {0, 1, "some line that nothing takes"},
        {0, 1, ""},
    };
    runLines(state, lines);
}
BENCHMARK(BM_InterfaceConfigLines);

// The worst case: lines that pass every rule and end in the rejection.
void BM_InterfaceConfigRejectedLines(benchmark::State& state) {
    static const std::vector<Line> lines{
        {0, 1, "int serial 0/1"},
        {2, 6, "ip address 10.10.20.250 255.255.0.0"},
        {1, 0, "no shut"},
    };
    runLines(state, lines);
}
BENCHMARK(BM_InterfaceConfigRejectedLines);

}  // namespace
