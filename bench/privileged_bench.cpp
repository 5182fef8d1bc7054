// Privileged EXEC benchmark: typed lines per second through intake, dispatch and the
// privileged EXEC interpreter for a session as a student types it on Router A.
#include <benchmark/benchmark.h>

#include <iterator>
#include <string>

#include "engine/Simulator.h"
#include "TypedSession.h"

namespace {

using namespace brevik;
using bench::Step;

// Listings printed and paged, the interface summary, routing displays, pings that fail, time
// out and answer, traces, help answers, write memory, a rejected line and an empty one.
const Step kSession[] = {
    {"sh ip int brief", 0, 0}, {"show ip route", 0, 0},   {"sh run", 1, 1},           {"sh ip protocol", 0, 0},
    {"ping 10.10.30.1", 0, 0}, {"ping 192.168.5.5", 0, 0}, {"ping 10.10.5.250", 0, 0}, {"?", 0, 0},
    {"sh ?", 0, 0},            {"show ip ?", 0, 0},        {"sh flash", 0, 0},         {"sh ver", 1, 1},
    {"trace 10.10.30.2", 0, 0}, {"xyz", 0, 3},             {"", 0, 0},                 {"wr m", 0, 0},
    {"show frame-relay pvc", 0, 0}, {"sh int tunnel 0", 0, 0}, {"copy ?", 0, 0},       {"end", 0, 0},
};

void BM_PrivilegedExecLines(benchmark::State& state) {
    Simulator sim;
    sim.click("Form1.Command10");
    for (const char* text : {"", "en", "Tacos"}) {
        sim.type(text);
        sim.press(KeyPress::returnKey());
    }
    sim.router.setAddressRow(25, "10.10.5.250");  // an address the router answers for
    std::int64_t lines = 0;
    for (auto _ : state) {
        bench::typeSession(sim, kSession);
        lines += static_cast<std::int64_t>(std::size(kSession));
    }
    if (sim.router.commandLine.text() != "Router# " || sim.router.cliMode != PrivilegedExec)
        state.SkipWithError("the session did not come back to the privileged prompt");
    bench::reportLines(state, lines);
}
BENCHMARK(BM_PrivilegedExecLines);

}  // namespace
