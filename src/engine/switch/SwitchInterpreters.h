#pragma once
// One interpreter per command mode of the switch console.
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/switch/SwitchConsole.h"

namespace brevik::sw {

// An answer: its lines printed, then the prompt of the mode the switch is in.
inline void answer(SwitchConsole& c, std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) c.print(std::string(line));
    c.prompt(c.cliMode);
}

void userExecInterpreter(SwitchConsole& c);
void privilegedExecInterpreter(SwitchConsole& c);
void globalConfigInterpreter(SwitchConsole& c);
void interfaceConfigInterpreter(SwitchConsole& c);
void vlanDatabaseInterpreter(SwitchConsole& c);
void vlanConfigInterpreter(SwitchConsole& c);

// The rule tables of the interpreters, for the tests that look at the tables themselves.
const RuleTable<SwitchConsole>& switchUserRules();
const RuleTable<SwitchConsole>& switchPrivilegedRules();
const RuleTable<SwitchConsole>& switchGlobalRules();
const RuleTable<SwitchConsole>& switchInterfaceRules();
const RuleTable<SwitchConsole>& switchVlanConfigRules();
const RuleTable<SwitchConsole>& switchVlanDatabaseRules();

}  // namespace brevik::sw
