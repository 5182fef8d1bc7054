// "Static VLAN Configuration", worked at the switch console: what ticks each task of its
// checklist.
#include "engine/Simulator.h"
#include "engine/challenges/Lab.h"

namespace brevik {

namespace {
using namespace tasks::vlan;

// The VLAN listing ticks the task of the state it shows (SwitchFlags::VlanState).
bool salesVlanCreated(Simulator& sim) { return sim.switchConsole.flags.VlanState == 1; }
// Same test as tasks::vlan::fa02InSalesVlan: any VlanState but 0 and 1 counts. A listing at state
// 1 credits VerifySalesVlan and not this task.
bool fa02InSalesVlan(Simulator& sim) {
    const int state = sim.switchConsole.flags.VlanState;
    return state != 0 && state != 1;
}
// Nonzero once the access mode is set; until then the configuration view ticks nothing.
bool accessModeSet(Simulator& sim) { return sim.switchConsole.flags.AccessModeSet != 0; }
}  // namespace

// Builds the lab on the first call and hands that same object to every later call. Its tick list
// matches tasks::vlan::ticks entry for entry, yet the two are separate lists, so a change to one
// leaves the other unchanged.
const Lab& staticVlanLab() {
    constexpr int kSwitch = kSwitchDevice;
    // A function-local static is initialized once, on first use, even when several threads call
    // this at the same time.
    static const Lab lab{
        "static-vlan",
        {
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
        }};
    return lab;
}

}  // namespace brevik
