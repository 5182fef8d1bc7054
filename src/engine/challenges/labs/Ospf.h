/*
 * Defines the OSPF lab on window Form13: sixteen tasks, their ticks and the Lab record. The EIGRP
 * lab derives its first nine tasks from the nine opening tasks declared here. The ticks come from
 * router_lab::withOpening with those nine tasks and seven OSPF entries. Two of those entries carry
 * conditions on the route table or protocol display the router reports.
 */
#pragma once
// The lab "Chapter 3 - OSPF": its checklist, its set-up and what ticks each task.
#include "engine/challenges/labs/RouterLab.h"

namespace brevik {

namespace tasks::ospf {
inline constexpr const char* kForm = "Form13";
inline constexpr Task EnterPrivilegedExec{kForm, "Check1", "Enter privileged EXEC Mode"};
inline constexpr Task EnterConfiguration{kForm, "Check2", "Enter Router configuration Mode"};
inline constexpr Task HostnameRouterA{kForm, "Check3", "Set hostname to RouterA"};
inline constexpr Task Fa00Configured{kForm, "Check4", "Configure FastEthernet fa 0/0"};
inline constexpr Task Fa00Enabled{kForm, "Check5", "Enable fa 0/0"};
inline constexpr Task Fa01Configured{kForm, "Check6", "Configure FastEthernet fa 0/1"};
inline constexpr Task Fa01Enabled{kForm, "Check7", "Enable fa 0/1"};
inline constexpr Task Fa02Configured{kForm, "Check8", "Configure FastEthernet fa 0/2"};
inline constexpr Task Fa02Enabled{kForm, "Check9", "Enable fa 0/2"};
inline constexpr Task EnableOspf{kForm, "Check10", "Enable OSPF with network number 100"};
// The network statement entry ticks on one key, router.network-ospf-area-100, with no condition.
inline constexpr Task NetworkAllInterfaces{
    kForm, "Check11",
    "Use a single command line instruction to configure RouterA to run OSPF on all interfaces - area=100"};
inline constexpr Task ShowIpIntBrief{kForm, "Check12", "Use show ip int brief"};
inline constexpr Task ShowIpProtocol{kForm, "Check13", "Use show ip protocol"};
inline constexpr Task ShowIpRoute{kForm, "Check14", "Use show ip route"};
// ShowRun and OspfCost are elements 0 and 1 of the box array Check15, not separate Check boxes.
inline constexpr Task ShowRun{kForm, "Check15(0)", "Use show run"};
inline constexpr Task OspfCost{kForm, "Check15(1)",
                               "increase the OSPF cost of the interface connected to RouterC to 5"};
// This array feeds the checklist and the set-up's boxesCleared alike, so all sixteen boxes are
// cleared.
inline constexpr std::array all{&EnterPrivilegedExec, &EnterConfiguration, &HostnameRouterA, &Fa00Configured,
                                &Fa00Enabled,         &Fa01Configured,     &Fa01Enabled,     &Fa02Configured,
                                &Fa02Enabled,         &EnableOspf,         &NetworkAllInterfaces, &ShowIpIntBrief,
                                &ShowIpProtocol,      &ShowIpRoute,        &ShowRun,         &OspfCost};

// This is the condition on the show ip route entry. The route table kind must be the OSPF one.
inline bool ospfTable(const LabView& v) { return router_lab::routeTableIs(v, priv::RouteTable::Ospf); }
// This is the condition on the show ip protocol entry. The protocol display kind must be the OSPF
// one.
inline bool ospfDisplay(const LabView& v) { return router_lab::protocolDisplayIs(v, priv::ProtocolDisplay::Ospf); }

// The opening slots are filled in the same order as in EIGRP. OspfCost ticks on
// interface.ip-ospf-cost-5 alone.
inline constexpr router_lab::Ticks ticks = router_lab::withOpening(
    {&EnterPrivilegedExec, &EnterConfiguration, &HostnameRouterA, &Fa00Configured, &Fa00Enabled, &Fa01Configured,
     &Fa01Enabled, &Fa02Configured, &Fa02Enabled},
    {
        {&EnableOspf, {"config.router-ospf-100"}},
        {&NetworkAllInterfaces, {"router.network-ospf-area-100"}},
        {&ShowIpIntBrief, {"priv.show-ip-interface-brief"}},
        {&ShowIpProtocol, {"priv.show-ip-protocol"}, kAnyDevice, ospfDisplay},
        {&ShowIpRoute, {"priv.show-ip-route"}, kAnyDevice, ospfTable},
        {&ShowRun, router_lab::kShowConfiguration},
        {&OspfCost, {"interface.ip-ospf-cost-5"}},
    });
}  // namespace tasks::ospf

namespace lab {
// The set-up clears every box and ping targets, raises the three FastEthernet protocol rows and
// highlights RouterA.
inline constexpr Lab ospf{
    .id = "ospf",
    .entry = "Chapter 3 - OSPF",
    .checklist = {.form = tasks::ospf::kForm, .caption = "Chapter 3 OSPF Challenge", .x = 7635, .y = 375,
                  .width = 4335, .height = 7515, .closeButton = true, .tasks = tasks::ospf::all},
    .setup = {.windowsShown = {tasks::ospf::kForm},
              .boxesCleared = tasks::ospf::all,
              .protocolRowsUp = {Fa00ProtocolRow, Fa01ProtocolRow, Fa02ProtocolRow},
              .resetsCommonRows = true,
              .clearsPingTargets = true,
              .highlight = RouterHighlight::RouterA},
    .ticks = tasks::ospf::ticks.all(),
};
}  // namespace lab

}  // namespace brevik
