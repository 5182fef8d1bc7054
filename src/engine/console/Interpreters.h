#pragma once
// One interpreter per command mode of the router console.
#include "console/RouterConsole.h"

namespace brevik {

void userExecInterpreter(RouterConsole& c);
void privilegedExecInterpreter(RouterConsole& c);
void globalConfigInterpreter(RouterConsole& c);
void interfaceConfigInterpreter(RouterConsole& c);
void routerConfigInterpreter(RouterConsole& c);
void lineConfigInterpreter(RouterConsole& c);
void subinterfaceConfigInterpreter(RouterConsole& c);
void frDlciConfigInterpreter(RouterConsole& c);

}  // namespace brevik
