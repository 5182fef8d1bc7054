// Lines per second through the router configuration, sub-interface and DLCI interpreters,
// each line entered the way the command line delivers it (prompt, text, Return) so that the
// intake, the word splitter, the interpreter and the output steps all run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Simulator.h"

namespace {

using brevik::RouterConsole;

// One benchmark's inputs: the CLI mode set before each line, the router's device index, the prompt
// text after the hostname, and the lines entered in turn.
struct Mix {
    int mode;
    int device;
    const char* suffix;
    std::vector<std::string> lines;
};

// Builds one simulator per benchmark and enters the lines round robin, so with 11 lines the 12th
// iteration enters the first one again.
void runMix(benchmark::State& state, const Mix& mix) {
    brevik::Simulator sim;
    RouterConsole& c = sim.router;
    // Console settings are fixed once, before timing, so every iteration starts from the same
    // device and protocol state.
    c.deviceIndex = mix.device;
    c.routingProtocol = "rip";
    c.flags.OspfSet = 1;
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& text = mix.lines[i++ % mix.lines.size()];
        // The mode is set again before every line so that a line such as "exit" or "end" cannot
        // carry the rest of the mix into another mode.
        c.cliMode = mix.mode;
        // Prompt, text and CR LF are assigned as one string, the form the command line delivers,
        // so intake and splitting run too.
        c.commandLine.assign(c.hostname() + mix.suffix + text + "\r\n");
        benchmark::DoNotOptimize(c.commandLine.text().data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    // kIsRate divides the iteration count by the elapsed time, which gives lines per second.
    state.counters["lines/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_RouterConfigLines(benchmark::State& state) {
    static const Mix mix{brevik::RouterConfig, 0, "(config-router)# ",
                         {"network 10.0.0.0", "network 10.0.0.0 0.255.255.255 area 100", "version 2", "?",
                          "neighbor 192.168.1.1 remote-as 65001", "network 10.10.0.0", "net ?",
                          "net 49.0001.c202.00e8.0000.00", "no such command here", "network", "neighbor ?"}};
    runMix(state, mix);
}
BENCHMARK(BM_RouterConfigLines);

void BM_SubinterfaceLines(benchmark::State& state) {
    static const Mix mix{brevik::SubinterfaceConfig, 1, "(config-subif)# ",
                         {"frame-relay ?", "ip address 10.10.200.11 255.255.255.0", "no shut", "?", "ip ?",
                          "something else", "frame-relay interface-dlci 100", "exit"}};
    runMix(state, mix);
}
BENCHMARK(BM_SubinterfaceLines);

void BM_FrDlciLines(benchmark::State& state) {
    static const Mix mix{brevik::FrDlciConfig, 2, "(config-fr-dlci)# ", {"anything", "exit", "?", "end"}};
    runMix(state, mix);
}
BENCHMARK(BM_FrDlciLines);

}  // namespace
