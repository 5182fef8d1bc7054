/*
 * Declares the sixteen tasks of one checklist window, lists them in checklist order and again as
 * the smaller set the set-up clears, and pairs each task with the switch answers that tick it.
 * Some pairings are guarded by a test on the switch console's flags. The lab record at the end
 * joins these pieces: the checklist takes all, the set-up opens at the switch, shows the window
 * and clears the listed boxes, and the tick table is passed on as it stands. Three entries share
 * the answer "switch.priv.show-vlan" and are told apart by the VLAN state.
 */
#pragma once
// The lab "Chapter 1 - Static VLAN Configuration", worked at the switch console: its
// checklist, its set-up and what ticks each task.
#include "engine/challenges/Lab.h"
#include "engine/challenges/LabView.h"
#include "engine/console/ConsoleHost.h"

namespace brevik {

namespace tasks::vlan {
// Window of the checklist. Every task below names it, and the set-up shows it together with
// "Form31".
inline constexpr const char* kForm = "Form23";
inline constexpr Task EnterPrivilegedExec{kForm, "Check1", "Enter the privileged EXEC mode on the switch"};
inline constexpr Task EnterConfiguration{kForm, "Check2", "Enter the switch configuration mode"};
inline constexpr Task HostnameSwitchA{kForm, "Check3", "Set hostname of the switch to switch-A"};
inline constexpr Task Vlan1Address{
    kForm, "Check4", "Configure the IP address for VLAN 1 to 10.10.20.250 using a subnet mask of 255.255.255.0"};
inline constexpr Task Vlan1Enabled{kForm, "Check5", "Enable the VLAN1 interface"};
inline constexpr Task ShowVlan{kForm, "Check6", "Display the current VLAN settings for the switch"};
inline constexpr Task CreateSalesVlan{kForm, "Check8", "Create a Sales VLAN (VLAN 2)"};
inline constexpr Task VerifySalesVlan{kForm, "Check9(0)", "Verify that the Sales VLAN has been created"};
inline constexpr Task EnterFa02{kForm, "Check9(1)", "Enter the switch configuration mode for fa0/2", 1};
inline constexpr Task AssignFa02{kForm, "Check10(0)", "Assign fa0/2 to the Sales VLAN", 1};
inline constexpr Task ShowVlanPorts{kForm, "Check10(1)", "Display the interfaces assigned to each VLAN", 1};
inline constexpr Task ShowSalesVlanPorts{kForm, "Check10(2)", "Display the interfaces assigned to the Sales VLAN", 1};
inline constexpr Task ShowRun{kForm, "Check10(3)", "View the switch configuration", 1};
inline constexpr Task TrunkOn{kForm, "Check10(4)", "Issue the command to turn trunking on for SwitchA ", 1};
inline constexpr Task TrunkEncapsulation{kForm, "Check10(5)", "Issue the command to set trunk encapsulation to 802.1Q",
                                         1};
inline constexpr Task TrunkAllowedVlans{
    kForm, "Check10(6)", "Issue the command that enables VLAN 1 and VLAN 2 to be carried across the link", 1};
// The order here is the order the checklist receives through .tasks.
inline constexpr std::array all{&EnterPrivilegedExec, &EnterConfiguration, &HostnameSwitchA,   &Vlan1Address,
                                &Vlan1Enabled,        &ShowVlan,           &CreateSalesVlan,   &VerifySalesVlan,
                                &EnterFa02,           &AssignFa02,         &ShowVlanPorts,     &ShowSalesVlanPorts,
                                &ShowRun,             &TrunkOn,            &TrunkEncapsulation, &TrunkAllowedVlans};
// The set-up clears all but the three trunk tasks.
inline constexpr std::array cleared{&EnterPrivilegedExec, &EnterConfiguration, &HostnameSwitchA, &Vlan1Address,
                                    &Vlan1Enabled,        &ShowVlan,           &CreateSalesVlan, &VerifySalesVlan,
                                    &EnterFa02,           &AssignFa02,         &ShowVlanPorts,   &ShowSalesVlanPorts,
                                    &ShowRun};

// The VLAN listing ticks the task of the state it shows (SwitchFlags::VlanState).
inline bool salesVlanCreated(const LabView& v) { return v.switchConsole().flags.VlanState == 1; }
// Any state other than 0 and 1 counts. With VlanState 1 a VLAN listing ticks ShowVlan and
// VerifySalesVlan. With 2 it ticks ShowVlan and ShowVlanPorts. With 0 it ticks ShowVlan alone.
inline bool fa02InSalesVlan(const LabView& v) {
    const int state = v.switchConsole().flags.VlanState;
    return state != 0 && state != 1;
}
// Holds back the configuration view: ShowRun ticks only once AccessModeSet is nonzero, so viewing
// the configuration before that credits nothing.
inline bool accessModeSet(const LabView& v) { return v.switchConsole().flags.AccessModeSet != 0; }

// Device column shared by every entry below, so each tick is tied to the switch.
inline constexpr int kSwitch = kSwitchDevice;
// Some tasks take either of two answers. Vlan1Enabled also takes "no shutdown" on fa0-2, and
// CreateSalesVlan also takes the VLAN-database form of naming.
inline constexpr TaskTick ticks[] = {
    {&EnterPrivilegedExec, {"switch.user.password"}, kSwitch},
    {&EnterConfiguration, {"switch.priv.configure-terminal", "switch.priv.configure-terminal-help"}, kSwitch},
    {&HostnameSwitchA, {"switch.config.hostname"}, kSwitch},
    {&Vlan1Address, {"switch.interface.ip-address-10-10-20-250-255-255-255-0"}, kSwitch},
    {&Vlan1Enabled, {"switch.interface.no-shutdown.vlan1", "switch.interface.no-shutdown.fa0-2"}, kSwitch},
    {&ShowVlan, {"switch.priv.show-vlan"}, kSwitch},
    {&CreateSalesVlan, {"switch.vlan.name-sales", "switch.vlan-database.vlan-name-words"}, kSwitch},
    {&VerifySalesVlan, {"switch.priv.show-vlan"}, kSwitch, salesVlanCreated},
    {&EnterFa02, {"switch.config.interface-fast-ethernet-0-2"}, kSwitch},
    {&AssignFa02, {"switch.interface.switchport-access-vlan-2"}, kSwitch},
    {&ShowVlanPorts, {"switch.priv.show-vlan"}, kSwitch, fa02InSalesVlan},
    {&ShowSalesVlanPorts, {"switch.priv.show-vlan-name-sales"}, kSwitch},
    {&ShowRun, {"switch.priv.show-running-configuration"}, kSwitch, accessModeSet},
    {&TrunkOn, {"switch.interface.switchport-mode-trunk"}, kSwitch},
    {&TrunkEncapsulation, {"switch.interface.switchport-trunk-encapsulation-dot1q"}, kSwitch},
    {&TrunkAllowedVlans, {"switch.interface.switchport-trunk-allowed-vlan-1-2"}, kSwitch},
};
}  // namespace tasks::vlan

namespace lab {
// The set-up names only the window, boxes and switch start; its other members are left to their
// default initializers.
inline constexpr Lab staticVlan{
    .id = "static-vlan",
    .entry = "Chapter 1 - Static VLAN Configuration",
    .checklist = {.form = tasks::vlan::kForm, .caption = "Static VLAN Configuration", .x = 555, .y = 915,
                  .width = 9645, .height = 4500, .closeButton = false, .tasks = tasks::vlan::all},
    .setup = {.atSwitch = true, .windowsShown = {tasks::vlan::kForm, "Form31"}, .boxesCleared = tasks::vlan::cleared},
    .ticks = tasks::vlan::ticks,
};
}  // namespace lab

}  // namespace brevik
