#pragma once
// The lab "Chapter 2 - Static Routes": its checklist, its set-up and what ticks each task.
#include "engine/challenges/labs/RouterLab.h"

namespace brevik {

namespace tasks::staticRoutes {
inline constexpr const char* kForm = "Form10";
inline constexpr Task RouterASelected{kForm, "Check1", "Router A Selected"};
inline constexpr Task DefaultGateway{kForm, "Check2", "Default Gateway is configured (press RETURN to display check)"};
inline constexpr Task Fa00Configured{kForm, "Check3", "FA 0/0 is Configured"};
inline constexpr Task Fa00Enabled{kForm, "Check10", "FastEthernet Port 0/0 is enabled with no shut"};
inline constexpr Task Fa01Configured{kForm, "Check4", "FA 0/1 is Configured"};
inline constexpr Task Fa01Enabled{kForm, "Check5", "FastEthernet Port 0/1 is enabled with no shut"};
inline constexpr Task ShowIpIntBrief{kForm, "Check6", "Use show ip int brief command"};
inline constexpr Task TwoStaticRoutes{kForm, "Check7",
                                      "Use the ip route command to enter two routes to the 10.10.10.0 subnet (Net)"};
inline constexpr Task ShowIpRoute{kForm, "Check8", "Use show ip route command"};
inline constexpr Task ShowRun{kForm, "Check9(0)", "Use the show run command"};
inline constexpr Task ExitInterface{kForm, "Check9(1)", "Configure FA0/0 as the EXIT interface."};
inline constexpr Task NullRoute{kForm, "Check9(2)",
                                "use the proper command to incorporate null 0 features to prevent network loops to the "
                                "10.10.5.0 network."};
inline constexpr std::array all{&RouterASelected, &DefaultGateway, &Fa00Configured, &Fa00Enabled,
                                &Fa01Configured,  &Fa01Enabled,    &ShowIpIntBrief, &TwoStaticRoutes,
                                &ShowIpRoute,     &ShowRun,        &ExitInterface,  &NullRoute};
// The set-up clears every box but "FastEthernet Port 0/0 is enabled with no shut".
inline constexpr std::array cleared{&RouterASelected, &DefaultGateway, &Fa00Configured, &Fa01Configured,
                                    &Fa01Enabled,     &ShowIpIntBrief, &TwoStaticRoutes, &ShowIpRoute,
                                    &ShowRun,         &ExitInterface,  &NullRoute};

inline bool gatewayConfigured(const LabView& v) { return v.gatewayConfigured(); }
// "no shutdown" on FastEthernet 0/0 counts the enables; the count starts again at the second,
// which credits FastEthernet 0/1 only when that port of the selected router is up.
inline bool secondEnableCounted(const LabView& v) {
    constexpr const char* kStatusUp = "                       up";  // 23 blanks, as "show ip int brief" reads
    return v.router().flags.NoShutCount == 0 && v.router().row(Fa01StatusRow) == kStatusUp;
}
inline bool twoRoutesEntered(const LabView& v) { return v.router().flags.StaticRouteCount == 2; }

inline constexpr TaskTick ticks[] = {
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
    {&ShowIpRoute, {"priv.show-ip-route"}, kAnyDevice, router_lab::staticRipTable},
    {&ShowRun, router_lab::kShowConfiguration},
    {&ExitInterface,
     {"config.ip-route-10-10-10-0-255-255-255-0-fa0-2", "config.ip-route-10-10-10-0-255-255-255-0-fa0-2-help"}},
    {&NullRoute, {"config.ip-route-10-10-5-0-255-255-255-0-null-0"}},
};
}  // namespace tasks::staticRoutes

namespace lab {
inline constexpr Lab staticRoutes{
    .id = "static-routes",
    .entry = "Chapter 2 - Static Routes",
    .checklist = {.form = tasks::staticRoutes::kForm, .caption = "Chapter 2 Static Routes", .x = 7875, .y = 450,
                  .width = 4065, .height = 7125, .closeButton = true, .tasks = tasks::staticRoutes::all},
    .setup = {.windowsShown = {tasks::staticRoutes::kForm},
              .boxesCleared = tasks::staticRoutes::cleared,
              .protocolRowsUp = {Fa00ProtocolRow, Fa01ProtocolRow},
              .resetsCommonRows = true,
              .clearsPingTargets = true,
              .clearsCounters = true,
              .highlight = RouterHighlight::None},
    .ticks = tasks::staticRoutes::ticks,
};
}  // namespace lab

}  // namespace brevik
