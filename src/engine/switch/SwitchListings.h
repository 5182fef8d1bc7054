#pragma once
// The switch's longer answers: the flash listing, the version banner, the running
// configuration, and the VLAN listings that follow the lab's progress.
#include <string_view>

#include "engine/switch/SwitchConsole.h"

namespace brevik::sw {

// The flash directory, after an echo line of the current mode's prompt and "show flash ".
void printFlashListing(SwitchConsole& c);
// The version banner of switch model `model` ("2950", "2960") into the page buffer, lines 0 to
// 27, and the pager started.
void showVersion(SwitchConsole& c, std::string_view model);
// The running configuration into the page buffer and the pager started: the VLAN variant
// once "switchport mode access" was given, the plain one before.
void showRunningConfig(SwitchConsole& c);
// The VLAN listing of the current VLAN state.
void printVlanListing(SwitchConsole& c);
// The listing of the Sales VLAN and its port.
void printSalesListing(SwitchConsole& c);

}  // namespace brevik::sw
