#pragma once
// One interpreter per command mode of the switch console.
#include "switch/SwitchConsole.h"

namespace brevik::sw {

void userExecInterpreter(SwitchConsole& c);
void privilegedExecInterpreter(SwitchConsole& c);
void globalConfigInterpreter(SwitchConsole& c);
void interfaceConfigInterpreter(SwitchConsole& c);
void vlanDatabaseInterpreter(SwitchConsole& c);
void vlanConfigInterpreter(SwitchConsole& c);

}  // namespace brevik::sw
