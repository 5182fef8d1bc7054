#pragma once
// What the interpreters of the router console's modes share: the console, the rule tables and
// the registry of the modes (console/RouterModes.h declares each mode's interpreter and rule
// table).
#include <utility>
#include <vector>

#include "engine/console/RouterConsole.h"
#include "engine/console/Rules.h"

namespace brevik {

// The address commands' tables, tried in this order (AddressCommands.cpp).
std::vector<std::pair<const char*, const RuleTable<RouterConsole>*>> addressRuleTables();

}  // namespace brevik
