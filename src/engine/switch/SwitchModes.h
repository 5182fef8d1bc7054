#pragma once
// The switch console's command modes, one line each: the registry that the console, the trace
// and the tests read. A line gives the mode's name in the code, its number (the modes of every
// console keep those of Console.h; the switch has no mode 6), its name for the trace and the
// tests, the prompt behind the host name, the recall suffix (null: left as it is) and whether a
// line ending in "end" keeps it, the case rule, and the stem of its interpreter and rule table
// in namespace sw (vlanConfig: sw::vlanConfigInterpreter and sw::vlanConfigRules). Adding a
// mode: its file and its line.
#include "engine/console/Console.h"
#include "engine/console/Modes.h"

// clang-format off
#define BREVIK_SWITCH_MODES(SHARED, OWN)                                                                       \
    SHARED(UserExec, "user EXEC", "> ", nullptr, Recall::Set, Case::AsTyped, userExec)                         \
    SHARED(PrivilegedExec, "privileged EXEC", "# ", "#", Recall::Set, Case::AsTyped, privilegedExec)           \
    SHARED(GlobalConfig, "global configuration", "(config)# ", "(config)#", Recall::Set, Case::AsTyped,        \
           globalConfig)                                                                                       \
    SHARED(InterfaceConfig, "interface configuration", "(config-if)# ", "(config-if)#", Recall::KeptOnEnd,     \
           Case::AsTyped, interfaceConfig)                                                                     \
    OWN(VlanDatabase, 5, "VLAN database", "(vlan)# ", "(vlan)", Recall::KeptOnEnd, Case::AsTyped, vlanDatabase) \
    OWN(VlanConfig, 7, "VLAN configuration", "(config-vlan)# ", "(config-vlan)#", Recall::Set, Case::AsTyped,   \
        vlanConfig)
// clang-format on

namespace brevik {

class SwitchConsole;

// The switch's own command modes, behind those of every console.
#define BREVIK_NOTHING(...)
#define BREVIK_MODE_NUMBER(Mode, number, ...) Mode = number,
enum SwitchMode : int { BREVIK_SWITCH_MODES(BREVIK_NOTHING, BREVIK_MODE_NUMBER) };
#undef BREVIK_MODE_NUMBER

// Each mode's file defines its interpreter and its rule table.
namespace sw {
#define BREVIK_MODE_FILE(Mode, ...) BREVIK_MODE_FILE_(__VA_ARGS__)
#define BREVIK_MODE_FILE_(name, prompt, suffix, recall, caseRule, stem) \
    void stem##Interpreter(SwitchConsole& c);                            \
    const RuleTable<SwitchConsole>& stem##Rules();
#define BREVIK_OWN_MODE_FILE(Mode, number, ...) BREVIK_MODE_FILE_(__VA_ARGS__)
BREVIK_SWITCH_MODES(BREVIK_MODE_FILE, BREVIK_OWN_MODE_FILE)
#undef BREVIK_OWN_MODE_FILE
#undef BREVIK_MODE_FILE_
#undef BREVIK_MODE_FILE
}  // namespace sw

#define BREVIK_MODE(Mode, ...) BREVIK_MODE_(Mode, __VA_ARGS__)
#define BREVIK_MODE_(Mode, name, prompt, suffix, recall, caseRule, stem) \
    {Mode, name, prompt, suffix, recall, caseRule, sw::stem##Interpreter, sw::stem##Rules},
#define BREVIK_OWN_MODE(Mode, number, ...) BREVIK_MODE_(Mode, __VA_ARGS__)
inline constexpr ModeDeclaration<SwitchConsole> kSwitchModes[] = {
    BREVIK_SWITCH_MODES(BREVIK_MODE, BREVIK_OWN_MODE)};
#undef BREVIK_OWN_MODE
#undef BREVIK_MODE_
#undef BREVIK_MODE
#undef BREVIK_NOTHING

static_assert(modesWellDeclared(kSwitchModes, Idle));

}  // namespace brevik
