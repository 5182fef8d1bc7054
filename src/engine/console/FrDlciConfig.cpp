// Frame Relay DLCI mode, entered with the router's DLCI command in the sub-interface mode.
// Only "end" and "exit" are answered; any other line is offered again as typed.
#include "engine/console/Interpreters.h"
#include "engine/console/ModeSteps.h"
#include "engine/console/Rules.h"

namespace brevik {

namespace {

using C = RouterConsole;

const RuleTable<C>& rules() {
    static const RuleTable<C> table{
        {.name = "dlci.end", .endings = {"end"},
         .action = [](C& c) { c.toPrivileged(); }},
        // "exit" leaves for global configuration, not the sub-interface
        {.name = "dlci.exit", .endings = {"exit"},
         .action = [](C& c) {
             enterMode(c, GlobalConfig);
         }},
    };
    return table;
}

}  // namespace

const RuleTable<RouterConsole>& frDlciConfigRules() { return rules(); }

void frDlciConfigInterpreter(RouterConsole& c) {
    const std::string line = c.commandLine.text();
    const auto& table = rules();
    // The first rule comes before the history cursor is reset.
    if (table.front().matches(c, line)) {
        table.front().action(c);
        c.answered(table.front().name);
        return;
    }
    c.historyCursor = 0;
    // nothing answers; the pending line still holds the line, which is offered again.
    runRules(table, c, line);
}

}  // namespace brevik
