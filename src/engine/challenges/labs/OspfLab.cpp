// "Chapter 3 OSPF Challenge": what ticks each task of its checklist.
#include "engine/Simulator.h"
#include "engine/challenges/Lab.h"
#include "engine/console/PrivilegedExecActions.h"

namespace brevik {

namespace {
using namespace tasks::ospf;

// The name is given in lowercase. This is the condition on the config.hostname entry for
// HostnameRouterA.
bool namedRouterA(Simulator& sim) { return sim.router.hostnameIs("routera"); }
// This is the condition on the show ip route entry. It compares the table kind priv reports for
// the router with the OSPF kind.
bool ospfTable(Simulator& sim) { return priv::routeTableShown(sim.router) == priv::RouteTable::Ospf; }
// This is the condition on the show ip protocol entry. It compares the display kind priv reports
// with the OSPF kind.
bool ospfDisplay(Simulator& sim) { return priv::protocolDisplayShown(sim.router) == priv::ProtocolDisplay::Ospf; }
}  // namespace

// The Lab is a function-local static, built once on the first call and returned by reference
// afterwards.
const Lab& ospfLab() {
    // There are sixteen entries, one per task. Unlike in the EIGRP table, ShowRun here has no
    // condition on the router's state.
    static const Lab lab{
        "ospf",
        {
            {&EnterPrivilegedExec, {"user.password.router-a", "user.password.after-upgrade"}},
            {&EnterConfiguration, {"priv.configure-terminal"}},
            {&HostnameRouterA, {"config.hostname"}, kAnyDevice, namedRouterA},
            {&Fa00Configured, {"address.router-a.fa0-0"}},
            {&Fa00Enabled, {"interface.no-shutdown.fa0-0"}},
            {&Fa01Configured, {"address.router-a.fa0-1"}},
            {&Fa01Enabled, {"interface.no-shutdown.fa0-1"}},
            {&Fa02Configured, {"address.router-a.fa0-2"}},
            {&Fa02Enabled, {"interface.no-shutdown.fa0-2"}},
            {&EnableOspf, {"config.router-ospf-100"}},
            {&NetworkAllInterfaces, {"router.network-ospf-area-100"}},
            {&ShowIpIntBrief, {"priv.show-ip-interface-brief"}},
            {&ShowIpProtocol, {"priv.show-ip-protocol"}, kAnyDevice, ospfDisplay},
            {&ShowIpRoute, {"priv.show-ip-route"}, kAnyDevice, ospfTable},
            {&ShowRun, {"priv.show-running-configuration", "priv.show-startup-config"}},
            {&OspfCost, {"interface.ip-ospf-cost-5"}},
        }};
    return lab;
}

}  // namespace brevik
