/*
 * Defines the BGP lab as compile-time data: fifteen checklist tasks on window Form15, the tick
 * table that links console answers to them, and the Lab record that joins checklist, set-up and
 * ticks. Each Task carries its window, its box control and its caption. The array all feeds both
 * the checklist and the boxes the set-up clears. Two inline predicates read the router through a
 * LabView and act as extra conditions on two ticks. The same answer keys and conditions appear
 * again, entry for entry, in BgpLab.cpp.
 */
#pragma once
// The lab "Chapter 10 - BGP": its checklist, its set-up and what ticks each task.
#include "engine/challenges/labs/RouterLab.h"

namespace brevik {

namespace tasks::bgp {
// Window name shared by every task below and by the lab's checklist and set-up, so all fifteen
// boxes live on Form15.
inline constexpr const char* kForm = "Form15";
inline constexpr Task EnterPrivilegedExec{kForm, "Check1", "Enter privileged EXEC Mode"};
inline constexpr Task EnterConfiguration{kForm, "Check2", "Enter Router configuration Mode"};
inline constexpr Task HostnameBorderRouter{kForm, "Check3", "Set host name to Border-Router"};
inline constexpr Task Fa00Configured{kForm, "Check4", "Configure FastEthernet  0/0"};
inline constexpr Task Fa00Enabled{kForm, "Check5", "Enable FastEthernet 0/0"};
inline constexpr Task Serial00Configured{kForm, "Check6", "Configure Serial 0/0"};
inline constexpr Task Serial00Enabled{kForm, "Check7", "Enable Serial 0/0"};
inline constexpr Task IspDescription{kForm, "Check8", "Indicate that serial 0/0  interface is an \"ISP Connection\""};
inline constexpr Task EnableBgp{kForm, "Check9", "Configure the Border-Router to run BGP AS number 65002"};
inline constexpr Task Neighbor{kForm, "Check10", "Configure  BGP neighbor with a remote-AS of 65001"};
inline constexpr Task NetworkRoute{kForm, "Check11", "Configure a BGP route to the 10.0.0.0 network"};
inline constexpr Task ShowIpRoute{kForm, "Check12", "Show the ip route"};
inline constexpr Task Ping{kForm, "Check13", "Ping 192.168.1.1 to verify the connection"};
inline constexpr Task ShowRun{kForm, "Check14", "Show the running-configuration"};
inline constexpr Task ShowIpIntBrief{kForm, "Check15", "Show ip interface brief"};
// The same array is used for the checklist's tasks and for the set-up's boxesCleared, so every
// listed box is also one the set-up clears.
inline constexpr std::array all{&EnterPrivilegedExec, &EnterConfiguration, &HostnameBorderRouter, &Fa00Configured,
                                &Fa00Enabled,         &Serial00Configured, &Serial00Enabled,      &IspDescription,
                                &EnableBgp,           &Neighbor,           &NetworkRoute,         &ShowIpRoute,
                                &Ping,                &ShowRun,            &ShowIpIntBrief};

// The name is passed in lowercase although the caption asks for Border-Router. This is the
// condition paired with the config.hostname entry for HostnameBorderRouter below.
inline bool namedBorderRouter(const LabView& v) { return v.router().hostnameIs("border-router"); }
// This is the condition on the show ip route entry. It holds only when the route table kind
// reported for the router is the BGP one.
inline bool bgpTable(const LabView& v) { return router_lab::routeTableIs(v, priv::RouteTable::Bgp); }

inline constexpr TaskTick ticks[] = {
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
    {&Ping, {"priv.address-ping"}, kAnyDevice, router_lab::ownAddressAnswered},
    {&ShowRun, router_lab::kShowConfiguration},
    {&ShowIpIntBrief, {"priv.show-ip-interface-brief"}},
};
}  // namespace tasks::bgp

namespace lab {
// Its checklist comes with the network diagram (Form16).
inline constexpr Lab bgp{
    .id = "bgp",
    .entry = "Chapter 10 - BGP",
    .checklist = {.form = tasks::bgp::kForm, .caption = "Chapter 8 Router - BGP Challenge", .x = 7110, .y = 450,
                  .width = 4785, .height = 7215, .closeButton = true, .tasks = tasks::bgp::all},
    .setup = {.windowsShown = {tasks::bgp::kForm, "Form16"},
              .boxesCleared = tasks::bgp::all,
              .protocolRowsUp = {Fa00ProtocolRow, Serial00ProtocolRow},
              .resetsCommonRows = true,
              .clearsPingTargets = true,
              .clearsBgpSet = true,
              .highlight = RouterHighlight::RouterA},
    .ticks = tasks::bgp::ticks,
};
}  // namespace lab

}  // namespace brevik
