// "Chapter 3 EIGRP Challenge": what ticks each task of its checklist.
#include "engine/Simulator.h"
#include "engine/challenges/Lab.h"
#include "engine/console/PrivilegedExecActions.h"

namespace brevik {

namespace {
using namespace tasks::eigrp;

// The name is given in lowercase. This is the condition on the config.hostname entry for
// HostnameRouterA.
bool namedRouterA(Simulator& sim) { return sim.router.hostnameIs("routera"); }
// Only EigrpSet equal to 1 passes. This check is paired with both of ShowRun's keys below.
bool eigrpBlock(Simulator& sim) { return sim.router.flags.EigrpSet == 1; }
// This is the condition on the show ip route entry. It compares the table kind priv reports for
// the router with the EIGRP kind.
bool eigrpTable(Simulator& sim) { return priv::routeTableShown(sim.router) == priv::RouteTable::Eigrp; }
// This is the condition on the show ip protocol entry. It compares the display kind priv reports
// for the router with the EIGRP kind.
bool eigrpDisplay(Simulator& sim) { return priv::protocolDisplayShown(sim.router) == priv::ProtocolDisplay::Eigrp; }
// This is the only condition on Ping, whose single entry uses the priv.address-ping key.
bool ownAddressAnswered(Simulator& sim) { return priv::pingsOwnAddress(sim.router); }
}  // namespace

// The Lab is a function-local static, built on the first call and returned by reference on every
// later call.
const Lab& eigrpLab() {
    // There is one entry per task, in the order of tasks::eigrp::all. The address keys name
    // router-a's three FastEthernet ports, and four entries carry a condition.
    static const Lab lab{
        "eigrp",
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
            {&EnableEigrp, {"config.router-eigrp-200"}},
            {&NetworkCommand, {"router.network-10-0-0-0"}},
            {&ShowIpIntBrief, {"priv.show-ip-interface-brief"}},
            {&ShowIpProtocol, {"priv.show-ip-protocol"}, kAnyDevice, eigrpDisplay},
            {&ShowIpRoute, {"priv.show-ip-route"}, kAnyDevice, eigrpTable},
            {&ShowRun, {"priv.show-running-configuration", "priv.show-startup-config"}, kAnyDevice, eigrpBlock},
            {&Ping, {"priv.address-ping"}, kAnyDevice, ownAddressAnswered},
        }};
    return lab;
}

}  // namespace brevik
