// "Chapter 3 ISIS Challenge": what ticks each task of its checklist.
#include "engine/Simulator.h"
#include "engine/challenges/Lab.h"
#include "engine/console/PrivilegedExecActions.h"

namespace brevik {

namespace {
using namespace tasks::isis;

// The name is given in lowercase. This is the condition on the config.hostname entry for
// HostnameRouterA.
bool namedRouterA(Simulator& sim) { return sim.router.hostnameIs("routera"); }
// This is the condition on the second ShowIpProtocol entry. That entry ticks from the plain show
// ip protocol answer when priv reports the RIP display kind for the router.
bool ripDisplay(Simulator& sim) { return priv::protocolDisplayShown(sim.router) == priv::ProtocolDisplay::Rip; }
}  // namespace

// The Lab is a function-local static, built on the first call and returned by reference
// afterwards.
const Lab& isisLab() {
    // There are twenty-two entries for twenty-one tasks, because ShowIpProtocol appears twice.
    // RouterAClicked is the only entry tied to device RouterA. The key priv.show-startup-config
    // ticks both ShowRun and ShowStart.
    static const Lab lab{
        "isis",
        {
            {&RouterAClicked, {answer::kRouterSelected}, RouterA},
            // Not the login after the flash upgrade, unlike the other router labs.
            {&EnterPrivilegedExec, {"user.password.router-a"}},
            {&EnterConfiguration, {"priv.configure-terminal"}},
            {&HostnameRouterA, {"config.hostname"}, kAnyDevice, namedRouterA},
            {&Fa00Configured, {"address.router-a.fa0-0"}},
            {&Fa00Enabled, {"interface.no-shutdown.fa0-0"}},
            {&Fa01Configured, {"address.router-a.fa0-1"}},
            {&Fa01Enabled, {"interface.no-shutdown.fa0-1"}},
            {&Fa02Configured, {"address.router-a.fa0-2"}},
            {&Fa02Enabled, {"interface.no-shutdown.fa0-2"}},
            {&CnlsRouting, {"config.cnls-routing"}},
            {&EnableIsis, {"config.router-isis"}},
            {&NetAddress, {"router.net-49-0001-c202-00e8-0000-00"}},
            {&IsisOnFa00, {"interface.ip-router-isis.fa0-0"}},
            {&IsisOnFa02, {"interface.ip-router-isis.fa0-2"}},
            {&ShowIpIntBrief, {"priv.show-ip-interface-brief"}},
            {&ShowIpProtocol, {"priv.show-ip-protocol.isis-routing"}},
            {&ShowIpProtocol, {"priv.show-ip-protocol"}, kAnyDevice, ripDisplay},
            {&ShowIpRoute, {"priv.sh-ip-route.isis-routing"}},
            {&ShowRun, {"priv.show-running-configuration", "priv.show-startup-config"}},
            {&CopyRunStart, {"priv.copy-running-config-startup-config"}},
            {&ShowStart, {"priv.show-startup-config"}},
        }};
    return lab;
}

}  // namespace brevik
