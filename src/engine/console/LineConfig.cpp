// Line configuration mode: the console line's password, its help answers, and the ways back
// to global configuration and privileged EXEC mode.
#include <string>

#include "engine/Scenario.h"
#include "engine/console/Interpreters.h"
#include "engine/console/ModeSteps.h"
#include "engine/console/Rules.h"

namespace brevik {

namespace {

using C = RouterConsole;

const std::string& passwordLine() {
    static const std::string text = std::string("password ") + scenario::kLinePassword;
    return text;
}
const std::string& passwordHelp() {
    static const std::string text = passwordLine() + " ?";
    return text;
}

const RuleTable<C>& rules() {
    static const RuleTable<C> table{
        {.name = "line.password-secret-help", .action =
             [](C& c) {
                 c.print("       <cr>");
                 stay<LineConfig>(c);
             },
         .match = [](const C& c, std::string_view) { return endsWith(c.typedLine, passwordHelp()); }},
        {.name = "line.exit-help", .endings = {"exit ?", "exit?"},
         .action =
             [](C& c) {
                 c.print("      <cr>");
                 stay<LineConfig>(c);
             }},
        // the password is taken only with its own capitals
        {.name = "line.line-prompt", .action = stay<LineConfig>,
         .match = [](const C& c, std::string_view) { return endsWith(c.typedLine, passwordLine()); }},
        {.name = "line.password-help", .endings = {" password ?"},
         .action =
             [](C& c) {
                 c.print("      LINE  The UNENCRYPTED (cleartext) line password");
                 stay<LineConfig>(c);
             }},
        {.name = "line.help", .endings = {"?"},
         .action =
             [](C& c) {
                 c.print("      password");
                 stay<LineConfig>(c);
             }},
        {.name = "line.exit", .endings = {"exit"},
         .action =
             [](C& c) {
                 enterMode(c, GlobalConfig);
             }},
        {.name = "line.blank", .endings = {" "}, .action = stay<LineConfig>},
    };
    return table;
}

}  // namespace

const RuleTable<RouterConsole>& lineConfigRules() { return rules(); }

void lineConfigInterpreter(RouterConsole& c) {
    const std::string line = c.commandLine.text();
    // "end" leaves before anything else, and leaves the saved mode as it was.
    if (endsWith(line, "end")) {
        c.toPrivileged();
        return;
    }
    if (!runRules(rules(), c, line)) c.reject();  // no rule answered: the rejection
}

}  // namespace brevik
