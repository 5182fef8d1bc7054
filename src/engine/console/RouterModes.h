#pragma once
// The router console's command modes, one line each: the registry that the console, the trace
// and the tests read. A line gives the mode's name in the code, its number (the modes of every
// console keep those of Console.h), its name for the trace and the tests, the prompt behind
// the host name, the recall suffix (null: left as it is) and whether a line ending in "end"
// keeps it, the case rule, and the stem of its file's interpreter and rule table
// (lineConfig: lineConfigInterpreter and lineConfigRules). Adding a mode: its file and its line.
#include "engine/console/Console.h"
#include "engine/console/Modes.h"

// clang-format off
#define BREVIK_ROUTER_MODES(SHARED, OWN)                                                                     \
    SHARED(UserExec, "user EXEC", "> ", ">", Recall::Set, Case::AsTyped, userExec)                           \
    SHARED(PrivilegedExec, "privileged EXEC", "# ", "# ", Recall::Set, Case::Lowered, privilegedExec)        \
    SHARED(GlobalConfig, "global configuration", "(config)# ", "(config)#", Recall::Set, Case::Lowered,      \
           globalConfig)                                                                                     \
    SHARED(InterfaceConfig, "interface configuration", "(config-if)# ", "(config-if)#", Recall::KeptOnEnd,   \
           Case::Lowered, interfaceConfig)                                                                   \
    OWN(RouterConfig, 5, "router configuration", "(config-router)# ", "(config-router)#", Recall::KeptOnEnd,  \
        Case::Lowered, routerConfig)                                                                         \
    OWN(LineConfig, 6, "line configuration", "(config-line)# ", "(config-line)#", Recall::KeptOnEnd,         \
        Case::Lowered, lineConfig)                                                                           \
    OWN(SubinterfaceConfig, 7, "subinterface configuration", "(config-subif)# ", "(config-subif)#",          \
        Recall::KeptOnEnd, Case::AsTyped, subinterfaceConfig)                                                \
    OWN(FrDlciConfig, 8, "DLCI configuration", "(config-fr-dlci)# ", "(config-fr-dlci)#", Recall::KeptOnEnd, \
        Case::AsTyped, frDlciConfig)
// clang-format on

namespace brevik {

class RouterConsole;

// The router's own command modes, behind those of every console.
#define BREVIK_NOTHING(...)
#define BREVIK_MODE_NUMBER(Mode, number, ...) Mode = number,
enum CliMode : int { BREVIK_ROUTER_MODES(BREVIK_NOTHING, BREVIK_MODE_NUMBER) };
#undef BREVIK_MODE_NUMBER

// Each mode's file defines its interpreter and its rule table.
#define BREVIK_MODE_FILE(Mode, ...) BREVIK_MODE_FILE_(__VA_ARGS__)
#define BREVIK_MODE_FILE_(name, prompt, suffix, recall, caseRule, stem) \
    void stem##Interpreter(RouterConsole& c);                            \
    const RuleTable<RouterConsole>& stem##Rules();
#define BREVIK_OWN_MODE_FILE(Mode, number, ...) BREVIK_MODE_FILE_(__VA_ARGS__)
BREVIK_ROUTER_MODES(BREVIK_MODE_FILE, BREVIK_OWN_MODE_FILE)
#undef BREVIK_OWN_MODE_FILE
#undef BREVIK_MODE_FILE_
#undef BREVIK_MODE_FILE

#define BREVIK_MODE(Mode, ...) BREVIK_MODE_(Mode, __VA_ARGS__)
#define BREVIK_MODE_(Mode, name, prompt, suffix, recall, caseRule, stem) \
    {Mode, name, prompt, suffix, recall, caseRule, stem##Interpreter, stem##Rules},
#define BREVIK_OWN_MODE(Mode, number, ...) BREVIK_MODE_(Mode, __VA_ARGS__)
inline constexpr ModeDeclaration<RouterConsole> kRouterModes[] = {
    BREVIK_ROUTER_MODES(BREVIK_MODE, BREVIK_OWN_MODE)};
#undef BREVIK_OWN_MODE
#undef BREVIK_MODE_
#undef BREVIK_MODE
#undef BREVIK_NOTHING

static_assert(modesWellDeclared(kRouterModes, Idle));

}  // namespace brevik
