/*
 * Defines the RIPv2 lab on window Form11: seventeen tasks, their ticks and the Lab record. The
 * checklist has no hostname task. The ticks come from router_lab::withOpening, which gets nullptr
 * in the hostname slot and is followed by nine RIP entries. The route-table and protocol checks
 * use router_lab's shared predicates, since no predicate is defined here.
 */
#pragma once
// The lab "Chapter 2 - RIPv2": its checklist, its set-up and what ticks each task.
#include "engine/challenges/labs/RouterLab.h"

namespace brevik {

namespace tasks::ripv2 {
inline constexpr const char* kForm = "Form11";
inline constexpr Task EnterPrivilegedExec{kForm, "Check1", "Enter privileged EXEC Mode"};
inline constexpr Task EnterConfiguration{kForm, "Check2", "Enter router configuration mode"};
inline constexpr Task Fa00Configured{kForm, "Check3", "Configure FastEthernet fa 0/0"};
inline constexpr Task Fa00Enabled{kForm, "Check4", "Enable fa 0/0"};
inline constexpr Task Fa01Configured{kForm, "Check5", "Configure FastEthernet fa 0/1"};
inline constexpr Task Fa01Enabled{kForm, "Check6", "Enable fa 0/1"};
inline constexpr Task Fa02Configured{kForm, "Check7", "Configure FastEthernet fa 0/2"};
inline constexpr Task Fa02Enabled{kForm, "Check8", "Enable fa 0/2"};
inline constexpr Task EnableRip{kForm, "Check9", "Enable RIP"};
// This task uses box Check17, the highest number, while all lists it tenth, right after EnableRip
// (Check9).
inline constexpr Task Version2{kForm, "Check17", "Enable version 2"};
inline constexpr Task NetworkCommand{kForm, "Check10", "Use the network command"};
inline constexpr Task ShowIpIntBrief{kForm, "Check11", "Use show ip int brief command"};
inline constexpr Task ShowIpProtocol{kForm, "Check12", "Use show ip protocol"};
inline constexpr Task ShowIpRoute{kForm, "Check13", "Use show ip route"};
inline constexpr Task ShowRun{kForm, "Check14", "Use show run"};
inline constexpr Task CopyRunStart{kForm, "Check15", "Copy run-config to startup-config"};
inline constexpr Task ShowStart{kForm, "Check16", "Use show start"};
// This array feeds the checklist and boxesCleared, so all seventeen boxes are cleared by the
// set-up.
inline constexpr std::array all{&EnterPrivilegedExec, &EnterConfiguration, &Fa00Configured, &Fa00Enabled,
                                &Fa01Configured,      &Fa01Enabled,        &Fa02Configured, &Fa02Enabled,
                                &EnableRip,           &Version2,           &NetworkCommand, &ShowIpIntBrief,
                                &ShowIpProtocol,      &ShowIpRoute,        &ShowRun,        &CopyRunStart,
                                &ShowStart};

// nullptr fills the hostname slot because this checklist has no hostname task. The other eight
// slots keep their positions. The show ip route entry requires the StaticRip table kind through
// router_lab::staticRipTable.
inline constexpr router_lab::Ticks ticks = router_lab::withOpening(
    {&EnterPrivilegedExec, &EnterConfiguration, nullptr, &Fa00Configured, &Fa00Enabled, &Fa01Configured, &Fa01Enabled,
     &Fa02Configured, &Fa02Enabled},
    {
        {&EnableRip, {"config.router-rip"}},
        {&Version2, {"router.version-2"}},
        {&NetworkCommand, {"router.network-10-0-0-0"}},
        {&ShowIpIntBrief, {"priv.show-ip-interface-brief"}},
        {&ShowIpProtocol, {"priv.show-ip-protocol"}, kAnyDevice, router_lab::ripDisplay},
        {&ShowIpRoute, {"priv.show-ip-route"}, kAnyDevice, router_lab::staticRipTable},
        {&ShowRun, router_lab::kShowConfiguration},
        // The switch's answers tick these two as well.
        {&CopyRunStart, {"priv.copy-running-config-startup-config", "switch.priv.copy-running-config-startup-config"}},
        {&ShowStart, {"priv.show-startup-config", "switch.priv.show-startup-config"}},
    });
}  // namespace tasks::ripv2

namespace lab {
// The set-up raises the three FastEthernet protocol rows, one for each port the tasks configure,
// and clears ping targets.
inline constexpr Lab ripv2{
    .id = "ripv2",
    .entry = "Chapter 2 - RIPv2",
    .checklist = {.form = tasks::ripv2::kForm, .caption = "Chapter 2 -- RIPv2 Challenge", .x = 7905, .y = 525,
                  .width = 3990, .height = 7515, .closeButton = true, .tasks = tasks::ripv2::all},
    .setup = {.windowsShown = {tasks::ripv2::kForm},
              .boxesCleared = tasks::ripv2::all,
              .protocolRowsUp = {Fa00ProtocolRow, Fa01ProtocolRow, Fa02ProtocolRow},
              .resetsCommonRows = true,
              .clearsPingTargets = true,
              .highlight = RouterHighlight::RouterA},
    .ticks = tasks::ripv2::ticks.all(),
};
}  // namespace lab

}  // namespace brevik
