// "Chapter 2 -- RIPv2 Challenge": what ticks each task of its checklist.
#include "engine/Simulator.h"
#include "engine/challenges/Lab.h"
#include "engine/console/PrivilegedExecActions.h"

namespace brevik {

namespace {
using namespace tasks::ripv2;

// This is the condition on the show ip route entry. The table kind priv reports for the router
// must be StaticRip.
bool staticRipTable(Simulator& sim) { return priv::routeTableShown(sim.router) == priv::RouteTable::StaticRip; }
// This is the condition on the show ip protocol entry. The display kind must be the RIP one.
bool ripDisplay(Simulator& sim) { return priv::protocolDisplayShown(sim.router) == priv::ProtocolDisplay::Rip; }
}  // namespace

// The Lab is a function-local static, built on the first call and returned by reference
// afterwards.
const Lab& ripv2Lab() {
    // There are seventeen entries and none uses config.hostname. The key priv.show-startup-config
    // ticks both ShowRun and ShowStart. Only CopyRunStart and ShowStart also accept keys from the
    // switch console.
    static const Lab lab{
        "ripv2",
        {
            {&EnterPrivilegedExec, {"user.password.router-a", "user.password.after-upgrade"}},
            {&EnterConfiguration, {"priv.configure-terminal"}},
            {&Fa00Configured, {"address.router-a.fa0-0"}},
            {&Fa00Enabled, {"interface.no-shutdown.fa0-0"}},
            {&Fa01Configured, {"address.router-a.fa0-1"}},
            {&Fa01Enabled, {"interface.no-shutdown.fa0-1"}},
            {&Fa02Configured, {"address.router-a.fa0-2"}},
            {&Fa02Enabled, {"interface.no-shutdown.fa0-2"}},
            {&EnableRip, {"config.router-rip"}},
            {&Version2, {"router.version-2"}},
            {&NetworkCommand, {"router.network-10-0-0-0"}},
            {&ShowIpIntBrief, {"priv.show-ip-interface-brief"}},
            {&ShowIpProtocol, {"priv.show-ip-protocol"}, kAnyDevice, ripDisplay},
            {&ShowIpRoute, {"priv.show-ip-route"}, kAnyDevice, staticRipTable},
            {&ShowRun, {"priv.show-running-configuration", "priv.show-startup-config"}},
            // The switch's answers tick these two as well.
            {&CopyRunStart, {"priv.copy-running-config-startup-config", "switch.priv.copy-running-config-startup-config"}},
            {&ShowStart, {"priv.show-startup-config", "switch.priv.show-startup-config"}},
        }};
    return lab;
}

}  // namespace brevik
