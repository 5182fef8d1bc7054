// "Chapter 8 Router - BGP Challenge": what ticks each task of its checklist.
#include "engine/Simulator.h"
#include "engine/challenges/Lab.h"
#include "engine/console/PrivilegedExecActions.h"

namespace brevik {

namespace {
using namespace tasks::bgp;

// This is the same test as the header's namedBorderRouter but reads the Simulator's router
// directly. The name is given in lowercase.
bool namedBorderRouter(Simulator& sim) { return sim.router.hostnameIs("border-router"); }
bool bgpTable(Simulator& sim) { return priv::routeTableShown(sim.router) == priv::RouteTable::Bgp; }
// This is the condition on the priv.address-ping entry, the second of the two ways Ping can tick.
bool ownAddressAnswered(Simulator& sim) { return priv::pingsOwnAddress(sim.router); }
}  // namespace

// The Lab is a function-local static, built on the first call and returned by reference
// afterwards. C++ makes that first initialization thread-safe.
const Lab& bgpLab() {
    // The entries match tasks::bgp::ticks entry for entry. Here ShowRun lists its two keys
    // directly, and the checks take a Simulator. Task names resolve through the using-directive in
    // the unnamed namespace.
    static const Lab lab{
        "bgp",
        {
            {&EnterPrivilegedExec, {"user.password.router-a", "user.password.after-upgrade"}},
            {&EnterConfiguration, {"priv.configure-terminal"}},
            {&HostnameBorderRouter, {"config.hostname"}, kAnyDevice, namedBorderRouter},
            {&Fa00Configured, {"interface.address.border-router-fa0-0"}},
            {&Fa00Enabled, {"interface.no-shutdown.fa0-0"}},
            {&Serial00Configured, {"address.border-router.serial0-0"}},
            {&Serial00Enabled, {"interface.no-shutdown.serial0-0"}},
            {&IspDescription, {"interface.description-isp"}},
            {&EnableBgp, {"config.router-bgp-65002"}},
            {&Neighbor, {"router.neighbor-remote-as-65001"}},
            {&NetworkRoute, {"router.network-10-0-0-0"}},
            {&ShowIpRoute, {"priv.show-ip-route"}, kAnyDevice, bgpTable},
            {&Ping, {"priv.ping-192-168-1-1.bgp"}},
            {&Ping, {"priv.address-ping"}, kAnyDevice, ownAddressAnswered},
            {&ShowRun, {"priv.show-running-configuration", "priv.show-startup-config"}},
            {&ShowIpIntBrief, {"priv.show-ip-interface-brief"}},
        }};
    return lab;
}

}  // namespace brevik
