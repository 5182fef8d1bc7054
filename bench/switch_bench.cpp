// Switch console benchmark: typed lines per second through the switch's intake, dispatch and
// interpreters for the whole Static VLAN lab as a student types it, listings and paged answers
// included, round and round.
#include <benchmark/benchmark.h>

#include <iterator>

#include "engine/Simulator.h"
#include "TypedSession.h"

namespace {

using namespace brevik;
using bench::Step;

// From the privileged prompt back to it: the listings, the paged running configuration and
// version banner, a rejected line, the configuration of the lab, and VLAN database mode.
const Step kLab[] = {
    {"show vlan", 0, 0},
    {"sh vlan br", 0, 0},
    {"?", 0, 0},
    {"show ?", 0, 0},
    {"sh flash", 0, 0},
    {"show run", 11, 1},
    {"sh ver", 3, 1},
    {"xyz", 0, 3},
    {"conf t", 0, 0},
    {"hostname switch-A", 0, 0},
    {"int vlan 1", 0, 0},
    {"ip address 10.10.20.250 255.255.255.0", 0, 0},
    {"no shutdown", 0, 0},
    {"exit", 0, 0},
    {"vlan 2", 0, 0},
    {"name Sales", 0, 0},
    {"exit", 0, 0},
    {"int fa0/2", 0, 0},
    {"switchport mode access", 0, 0},
    {"switchport access vlan 2", 0, 0},
    {"?", 0, 0},
    {"exit", 0, 0},
    {"int fa0/1", 0, 0},
    {"switchport mode trunk", 0, 0},
    {"switchport trunk encapsulation dot1q", 0, 0},
    {"switchport trunk allowed vlan 1,2", 0, 0},
    {"end", 0, 0},
    {" sh vlan name Sales", 0, 0},
    {"vlan database", 0, 0},
    {"vlan 2 name Sales", 0, 0},
    {"exit", 0, 0},
};

void BM_SwitchLabLines(benchmark::State& state) {
    Simulator sim;
    sim.click("Form1.Command20");
    sim.choose(0);
    bench::typeSession(sim, std::initializer_list<Step>{{"", 0, 0}, {"en", 0, 0}, {"Tacos", 0, 0}});
    std::int64_t lines = 0;
    for (auto _ : state) {
        bench::typeSession(sim, kLab);
        lines += static_cast<std::int64_t>(std::size(kLab));
    }
    const SwitchConsole& c = sim.switchConsole;
    if (c.commandLine.text() != "switch-A# " || c.cliMode != PrivilegedExec || c.flags.VlanState != 1)
        state.SkipWithError("the lab did not come back to the privileged prompt");
    bench::reportLines(state, lines);
}
BENCHMARK(BM_SwitchLabLines);

}  // namespace
