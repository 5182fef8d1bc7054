/*
 * Defines the IS-IS lab on window Form40: twenty-one tasks, the tick table and a Lab record whose
 * set-up clears only part of the checklist. The first task is a click on the RouterA button, which
 * no other lab here has. For that reason the ticks are built by a constexpr lambda that pushes
 * that entry first and then every entry from router_lab::withOpening. All the boxes are elements
 * of one control array, indexed 0 to 20. The checklist has closeButton and placed set to false,
 * and the set-up turns no protocol rows up.
 */
#pragma once
// The lab "Chapter 3 - ISIS": its checklist, its set-up and what ticks each task. Every box of
// its window is an element of the array Check1.
#include "engine/challenges/labs/RouterLab.h"

namespace brevik {

namespace tasks::isis {
inline constexpr const char* kForm = "Form40";
// Element 0 of Check1 ticks on answer::kRouterSelected for device RouterA. It is the only entry
// pushed here with a named device rather than kAnyDevice.
inline constexpr Task RouterAClicked{kForm, "Check1(0)", "Click the RouterA button"};
inline constexpr Task EnterPrivilegedExec{kForm, "Check1(1)", "Enter privileged EXEC Mode"};
inline constexpr Task EnterConfiguration{kForm, "Check1(2)", "Enter the router configuration mode"};
inline constexpr Task HostnameRouterA{kForm, "Check1(3)", "Set the hostname to RouterA"};
inline constexpr Task Fa00Configured{kForm, "Check1(4)", "Configure the FastEthernet0/0 interface "};
inline constexpr Task Fa00Enabled{kForm, "Check1(5)", "Enable the FA0/0 interface"};
inline constexpr Task Fa01Configured{kForm, "Check1(6)", "Configure the FastEthernet0/1 interface"};
inline constexpr Task Fa01Enabled{kForm, "Check1(7)", "Enable the FA0/1 interface"};
inline constexpr Task Fa02Configured{kForm, "Check1(8)", "Configure the FastEthernet0/2 interface "};
inline constexpr Task Fa02Enabled{kForm, "Check1(9)", "Enable the FA0/2 interface"};
// This is the last task without the fourth argument. The eleven tasks from RouterAClicked to here
// leave it out.
inline constexpr Task CnlsRouting{kForm, "Check1(10)", "Enable CNLS routing"};
// From here to ShowStart every task carries a fourth argument of 1.
inline constexpr Task EnableIsis{kForm, "Check1(11)", "Enable IS-IS on RouterA", 1};
inline constexpr Task NetAddress{kForm, "Check1(12)",
                                 "Use the net command to specify the NET address to be used by IS-IS", 1};
// This task uses element 20, the highest index, although all lists it between NetAddress and
// IsisOnFa02 (elements 12 and 13). The index picks the box, not the position in all.
inline constexpr Task IsisOnFa00{kForm, "Check1(20)", "Enable IS-IS on FA0/0", 1};
inline constexpr Task IsisOnFa02{kForm, "Check1(13)", "Enable IS-IS on FA0/2", 1};
inline constexpr Task ShowIpIntBrief{kForm, "Check1(14)",
                                     "Use the sh ip int brief command to check the interface status.", 1};
inline constexpr Task ShowIpProtocol{kForm, "Check1(15)", "Use the sh ip protocol to see whether IS-IS is running", 1};
inline constexpr Task ShowIpRoute{
    kForm, "Check1(16)",
    "Use the sh ip route command to verify that the four FastEthernet ports are connected to the router.", 1};
inline constexpr Task ShowRun{kForm, "Check1(17)", "Use the sh run command to view the running-configuration file", 1};
inline constexpr Task CopyRunStart{kForm, "Check1(18)", "Copy the running-configuration to the startup-configuration",
                                   1};
inline constexpr Task ShowStart{kForm, "Check1(19)", "Display the contents of the startup configuration", 1};
// This array sets the checklist's order. It follows the box indices except at IsisOnFa00.
inline constexpr std::array all{&RouterAClicked, &EnterPrivilegedExec, &EnterConfiguration, &HostnameRouterA,
                                &Fa00Configured, &Fa00Enabled,         &Fa01Configured,     &Fa01Enabled,
                                &Fa02Configured, &Fa02Enabled,         &CnlsRouting,        &EnableIsis,
                                &NetAddress,     &IsisOnFa00,          &IsisOnFa02,         &ShowIpIntBrief,
                                &ShowIpProtocol, &ShowIpRoute,         &ShowRun,            &CopyRunStart,
                                &ShowStart};
// The set-up clears only the first three tasks: later ticks of an earlier attempt stay.
inline constexpr std::array cleared{&RouterAClicked, &EnterPrivilegedExec, &EnterConfiguration};

// An immediately invoked constexpr lambda keeps the table a compile-time constant while it joins a
// single push with the withOpening result. ShowIpProtocol has two entries: the isis-routing answer
// ticks it outright, and the plain show ip protocol answer ticks it only with
// router_lab::ripDisplay. ShowRun and ShowStart are ticked by separate answers, the configuration
// keys and priv.show-startup-config.
inline constexpr router_lab::Ticks ticks = [] {
    // The table starts empty, and each push appends. The order of the calls below is therefore the
    // order of the table.
    router_lab::Ticks out;
    // This entry is pushed first, so the table opens with the RouterA click just as all does.
    out.push({&RouterAClicked, {answer::kRouterSelected}, RouterA});
    // Not the login after the flash upgrade, unlike the other router labs.
    for (const TaskTick& tick : router_lab::withOpening({&EnterPrivilegedExec, &EnterConfiguration, &HostnameRouterA,
                                                         &Fa00Configured, &Fa00Enabled, &Fa01Configured, &Fa01Enabled,
                                                         &Fa02Configured, &Fa02Enabled, false},
                                                        {
                                                            {&CnlsRouting, {"config.cnls-routing"}},
                                                            {&EnableIsis, {"config.router-isis"}},
                                                            {&NetAddress, {"router.net-49-0001-c202-00e8-0000-00"}},
                                                            {&IsisOnFa00, {"interface.ip-router-isis.fa0-0"}},
                                                            {&IsisOnFa02, {"interface.ip-router-isis.fa0-2"}},
                                                            {&ShowIpIntBrief, {"priv.show-ip-interface-brief"}},
                                                            {&ShowIpProtocol, {"priv.show-ip-protocol.isis-routing"}},
                                                            {&ShowIpProtocol, {"priv.show-ip-protocol"}, kAnyDevice,
                                                             router_lab::ripDisplay},
                                                            {&ShowIpRoute, {"priv.sh-ip-route.isis-routing"}},
                                                            {&ShowRun, router_lab::kShowConfiguration},
                                                            {&CopyRunStart, {"priv.copy-running-config-startup-config"}},
                                                            {&ShowStart, {"priv.show-startup-config"}},
                                                        }))
        out.push(tick);
    // The table is returned by value into the constexpr ticks, and lab::isis reads it through
    // ticks.all().
    return out;
}();
}  // namespace tasks::isis

namespace lab {
// Its set-up clears ping targets and uses highlight None. The other four labs here use RouterA
// instead.
inline constexpr Lab isis{
    .id = "isis",
    .entry = "Chapter 3 - ISIS",
    .checklist = {.form = tasks::isis::kForm, .caption = "Chapter 3 ISIS Challenge", .x = 120, .y = 420,
                  .width = 9690, .height = 5505, .closeButton = false, .tasks = tasks::isis::all, .placed = false},
    .setup = {.windowsShown = {tasks::isis::kForm},
              .boxesCleared = tasks::isis::cleared,
              .resetsCommonRows = true,
              .clearsPingTargets = true,
              .highlight = RouterHighlight::None},
    .ticks = tasks::isis::ticks.all(),
};
}  // namespace lab

}  // namespace brevik
