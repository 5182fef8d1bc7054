#pragma once
// One interpreter per command mode of the router console.
#include <utility>
#include <vector>

#include "engine/console/RouterConsole.h"
#include "engine/console/Rules.h"

namespace brevik {

void userExecInterpreter(RouterConsole& c);
void privilegedExecInterpreter(RouterConsole& c);
void globalConfigInterpreter(RouterConsole& c);
void interfaceConfigInterpreter(RouterConsole& c);
void routerConfigInterpreter(RouterConsole& c);
void lineConfigInterpreter(RouterConsole& c);
void subinterfaceConfigInterpreter(RouterConsole& c);
void frDlciConfigInterpreter(RouterConsole& c);

// The rule tables of the interpreters, for the tests that look at the tables themselves.
const RuleTable<RouterConsole>& userExecRules();
const RuleTable<RouterConsole>& privilegedExecRules();
const RuleTable<RouterConsole>& globalConfigRules();
const RuleTable<RouterConsole>& interfaceConfigRules();
const RuleTable<RouterConsole>& routerConfigRules();
const RuleTable<RouterConsole>& lineConfigRules();
const RuleTable<RouterConsole>& subinterfaceConfigRules();
const RuleTable<RouterConsole>& frDlciConfigRules();
// The address commands' tables, tried in this order (AddressCommands.cpp).
std::vector<std::pair<const char*, const RuleTable<RouterConsole>*>> addressRuleTables();

}  // namespace brevik
