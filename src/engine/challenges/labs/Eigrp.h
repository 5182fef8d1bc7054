/*
 * Defines the EIGRP lab as compile-time data on window Form14: sixteen tasks, their ticks and the
 * Lab record. The ticks come from router_lab::withOpening, which takes the nine opening tasks in
 * the slot order the other router labs use and combines them with seven EIGRP entries. Three
 * inline predicates check what the router reports as displayed, or its EigrpSet flag, and serve as
 * conditions on the show commands.
 */
#pragma once
// The lab "Chapter 3 - EIGRP": its checklist, its set-up and what ticks each task. Its first
// nine tasks are those of the OSPF lab, on its own window.
#include "engine/challenges/labs/Ospf.h"

namespace brevik {

namespace tasks::eigrp {
inline constexpr const char* kForm = "Form14";
// on(kForm) yields a new Task value placed on Form14, while the OSPF original remains on Form13.
inline constexpr Task EnterPrivilegedExec = ospf::EnterPrivilegedExec.on(kForm);
inline constexpr Task EnterConfiguration = ospf::EnterConfiguration.on(kForm);
inline constexpr Task HostnameRouterA = ospf::HostnameRouterA.on(kForm);
inline constexpr Task Fa00Configured = ospf::Fa00Configured.on(kForm);
inline constexpr Task Fa00Enabled = ospf::Fa00Enabled.on(kForm);
inline constexpr Task Fa01Configured = ospf::Fa01Configured.on(kForm);
inline constexpr Task Fa01Enabled = ospf::Fa01Enabled.on(kForm);
inline constexpr Task Fa02Configured = ospf::Fa02Configured.on(kForm);
inline constexpr Task Fa02Enabled = ospf::Fa02Enabled.on(kForm);
// The EIGRP-specific boxes continue the numbering at Check10, right after the nine copied ones.
inline constexpr Task EnableEigrp{kForm, "Check10", "Enable EIGRP on RouterA, AS = 200"};
inline constexpr Task NetworkCommand{kForm, "Check11", "Use the network command to specify class network address"};
inline constexpr Task ShowIpIntBrief{kForm, "Check12", "Use show ip int brief"};
inline constexpr Task ShowIpProtocol{kForm, "Check13", "Use show ip protocol"};
inline constexpr Task ShowIpRoute{kForm, "Check14", "Use show ip route"};
inline constexpr Task ShowRun{kForm, "Check15", "Use show run"};
inline constexpr Task Ping{kForm, "Check16", "Use the ping command to verify connection"};
inline constexpr std::array all{&EnterPrivilegedExec, &EnterConfiguration, &HostnameRouterA, &Fa00Configured,
                                &Fa00Enabled,         &Fa01Configured,     &Fa01Enabled,     &Fa02Configured,
                                &Fa02Enabled,         &EnableEigrp,        &NetworkCommand,  &ShowIpIntBrief,
                                &ShowIpProtocol,      &ShowIpRoute,        &ShowRun,         &Ping};

// Only a flag value of exactly 1 passes. Any other value, zero or nonzero, fails the condition on
// the ShowRun entry.
inline bool eigrpBlock(const LabView& v) { return v.router().flags.EigrpSet == 1; }
// This is the condition on the show ip route entry. The route table kind must be the EIGRP one.
inline bool eigrpTable(const LabView& v) { return router_lab::routeTableIs(v, priv::RouteTable::Eigrp); }
// This is the condition on the show ip protocol entry. The protocol display kind must be the EIGRP
// one.
inline bool eigrpDisplay(const LabView& v) { return router_lab::protocolDisplayIs(v, priv::ProtocolDisplay::Eigrp); }

// The nine pointers fill the opening slots in order: privileged EXEC, configure, hostname, then
// address and no-shutdown for fa0/0, fa0/1 and fa0/2. Ping ticks only through the address ping
// checked by router_lab::ownAddressAnswered.
inline constexpr router_lab::Ticks ticks = router_lab::withOpening(
    {&EnterPrivilegedExec, &EnterConfiguration, &HostnameRouterA, &Fa00Configured, &Fa00Enabled, &Fa01Configured,
     &Fa01Enabled, &Fa02Configured, &Fa02Enabled},
    {
        {&EnableEigrp, {"config.router-eigrp-200"}},
        {&NetworkCommand, {"router.network-10-0-0-0"}},
        {&ShowIpIntBrief, {"priv.show-ip-interface-brief"}},
        {&ShowIpProtocol, {"priv.show-ip-protocol"}, kAnyDevice, eigrpDisplay},
        {&ShowIpRoute, {"priv.show-ip-route"}, kAnyDevice, eigrpTable},
        {&ShowRun, router_lab::kShowConfiguration, kAnyDevice, eigrpBlock},
        {&Ping, {"priv.address-ping"}, kAnyDevice, router_lab::ownAddressAnswered},
    });
}  // namespace tasks::eigrp

namespace lab {
// The ping targets of an earlier challenge stay.
inline constexpr Lab eigrp{
    .id = "eigrp",
    .entry = "Chapter 3 - EIGRP",
    .checklist = {.form = tasks::eigrp::kForm, .caption = "Chapter 3 EIGRP Challenge", .x = 7995, .y = 450,
                  .width = 3990, .height = 7530, .closeButton = true, .tasks = tasks::eigrp::all},
    .setup = {.windowsShown = {tasks::eigrp::kForm},
              .boxesCleared = tasks::eigrp::all,
              .protocolRowsUp = {Fa00ProtocolRow, Fa01ProtocolRow, Fa02ProtocolRow},
              .resetsCommonRows = true,
              .highlight = RouterHighlight::RouterA},
    .ticks = tasks::eigrp::ticks.all(),
};
}  // namespace lab

}  // namespace brevik
