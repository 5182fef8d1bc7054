// "Chapter 2 Static Routes": what ticks each task of its checklist.
#include "engine/Simulator.h"
#include "engine/challenges/Lab.h"
#include "engine/console/PrivilegedExecActions.h"

namespace brevik {

namespace {
using namespace tasks::staticRoutes;

bool gatewayConfigured(Simulator& sim) { return sim.gatewayConfigured(); }
// "no shutdown" on FastEthernet 0/0 counts the enables; the count starts again at the second,
// which credits FastEthernet 0/1 only when that port of the selected router is up.
bool secondEnableCounted(Simulator& sim) {
    constexpr const char* kStatusUp = "                       up";  // 23 blanks, as "show ip int brief" reads
    return sim.router.flags.NoShutCount == 0 && sim.router.row(Fa01StatusRow) == kStatusUp;
}
bool twoRoutesEntered(Simulator& sim) { return sim.router.flags.StaticRouteCount == 2; }
bool staticRipTable(Simulator& sim) { return priv::routeTableShown(sim.router) == priv::RouteTable::StaticRip; }
}  // namespace

const Lab& staticRoutesLab() {
    static const Lab lab{
        "static-routes",
        {
            {&RouterASelected, {answer::kRouterSelected}, RouterA},
            // Looked at on every device's greeting and on every line of the router's user EXEC mode
            // (looking loads the first host's dialog).
            {&DefaultGateway, {answer::kRouterGreeting, answer::kSwitchGreeting, answer::kUserExecLine}, kAnyDevice,
             gatewayConfigured},
            {&Fa00Configured, {"address.router-a.fa0-0"}},
            {&Fa00Enabled, {"interface.no-shutdown.fa0-0"}},
            {&Fa01Configured, {"address.router-a.fa0-1"}},
            {&Fa01Enabled, {"interface.no-shutdown.fa0-1"}},
            {&Fa01Enabled, {"interface.no-shutdown.fa0-0"}, kAnyDevice, secondEnableCounted},
            {&ShowIpIntBrief, {"priv.show-ip-interface-brief"}},
            {&TwoStaticRoutes, {"config.ip-route"}, kAnyDevice, twoRoutesEntered},
            {&ShowIpRoute, {"priv.show-ip-route"}, kAnyDevice, staticRipTable},
            {&ShowRun, {"priv.show-running-configuration", "priv.show-startup-config"}},
            {&ExitInterface,
             {"config.ip-route-10-10-10-0-255-255-255-0-fa0-2", "config.ip-route-10-10-10-0-255-255-255-0-fa0-2-help"}},
            {&NullRoute, {"config.ip-route-10-10-5-0-255-255-255-0-null-0"}},
        }};
    return lab;
}

}  // namespace brevik
