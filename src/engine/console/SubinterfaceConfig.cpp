// Sub-interface mode: the Frame Relay sub-interfaces of Router B (serial 0/0.1, DLCI 200) and
// Router C (serial 0/1.1, DLCI 100). The line keeps the case as typed. The DLCI commands write
// the cell of both routers; enabling the sub-interface brings the link up once both routers
// have their DLCI and the other side is enabled. A line that no rule takes gets no answer and
// is offered again.
#include <algorithm>
#include <cctype>

#include "engine/console/Interpreters.h"
#include "engine/console/ModeSteps.h"
#include "engine/console/Rules.h"

namespace brevik {

namespace {

using C = RouterConsole;

constexpr const char* kDlci200 = "frame-relay interface-dlci 200";
constexpr const char* kDlci100 = "frame-relay interface-dlci 100";

// The answers of this mode and of the DLCI mode save the mode as interface configuration.
void printThenStay(C& c, const char* line) {
    c.print(line);
    stay<SubinterfaceConfig, InterfaceConfig>(c);
}

bool routerB(const C& c) { return c.deviceIndex == RouterB; }
bool routerC(const C& c) { return c.deviceIndex == RouterC; }

void linkStepRouterB(C& c) {
    if (c.table.get(RouterB, Dlci100Row) == kDlci100 && c.flags.PvcUpFlags[1] == 1) {
        c.print("5d13: %FR-5-DLCICHANGE: Interfaace Serial 0/0 - DLCI 200 state changed toACTIVE");
        c.print("5d13: %LINEPROTO-5-UPDOWN: Line protocol on Interface Serial 0/0.1, changed state to up");
    } else {
        c.print("5d13: %FR-5-DLCICHANGE: Interface Serial 0/0 - DLCI 200 state changed to ACTIVE");
        c.print("5d13: %FR-5-DLCICHANGE: Interface Serial 0/0 - DLCI 200 state changed to INACTIVE");
        c.print("5d13: %LINEPROTO-5-UPDOWN: Line protocol on Interface Serial 0/0.1, changed state to down");
    }
    c.flags.PvcUpFlags[0] = 1;
}

void linkStepRouterC(C& c) {
    if (c.table.get(RouterC, Dlci200Row) == kDlci200 && c.flags.PvcUpFlags[0] == 1) {
        c.print("5d13: %FR-5-DLCICHANGE: Interface Serial 0/1 - DLCI 100 state changed to ACTIVE");
        c.print("5d13: %LINEPROTO-5-UPDOWN: Line protocol on Interface Serial 0/1.1, changed state to up");
    } else {
        c.print("5d13: %FR-5-DLCICHANGE: Interface Serial 0/1 - DLCI 100 state changed to ACTIVE");
        c.print("5d13: %FR-5-DLCICHANGE: Interface Serial 0/1 - DLCI 100 state changed to INACTIVE");
        c.print("5d13: %LINEPROTO-5-UPDOWN: Line protocol on Interface Serial 0/1.1, changed state to down");
    }
    c.flags.PvcUpFlags[1] = 1;
}

const Rule<C>& endRule() {
    static const Rule<C> rule{.name = "subif.end", .endings = {"end"}, .action = [](C& c) { c.toPrivileged(); }};
    return rule;
}

const RuleTable<C>& rules() {
    static const RuleTable<C> table{
        {.name = "subif.frame-relay-help", .endings = {"frame-relay ?"}, .action = [](C& c) { printThenStay(c, "      interface-dlci"); }},
        {.name = "subif.frame-relay-interface-dlci-help", .endings = {"frame-relay interface-dlci ?"}, .action = [](C& c) { printThenStay(c, "      number"); }},
        {.name = "subif.dlci-200.router-b", .endings = {kDlci200}, .when = routerB,
         .action = [](C& c) {
             c.table.set(RouterB, Dlci200Row, kDlci200);
             c.table.set(RouterC, Dlci200Row, kDlci200);
             stay<FrDlciConfig, InterfaceConfig>(c);
         }},
        {.name = "subif.dlci-100.router-c", .endings = {kDlci100}, .when = routerC,
         .action = [](C& c) {
             c.table.set(RouterC, Dlci100Row, kDlci100);
             c.table.set(RouterB, Dlci100Row, kDlci100);
             stay<FrDlciConfig, InterfaceConfig>(c);
         }},
        {.name = "subif.ip-help", .endings = {"ip ?"}, .action = [](C& c) { printThenStay(c, "      address"); }},
        {.name = "subif.ip-address-help", .endings = {"ip address ?"},
         .action = [](C& c) { printThenStay(c, "      A.B.C.D  IP address  plus a.b.c.d   subnet mask"); }},
        // accepted, not kept
        {.name = "subif.ip-address-10-10-200-11-255-255-255-0", .endings = {"ip address 10.10.200.11 255.255.255.0"},
         .when = [](const C& c) { return c.hostnameIs("RouterB") && routerB(c); },
         .action = stay<SubinterfaceConfig, InterfaceConfig>},
        // accepted, not kept
        {.name = "subif.ip-address-10-10-200-12-255-255-255-0", .endings = {"ip address 10.10.200.12 255.255.255.0"},
         .when = [](const C& c) { return c.hostnameIs("RouterC") && routerC(c); },
         .action = stay<SubinterfaceConfig, InterfaceConfig>},
        {.name = "subif.help", .endings = {"?"},
         .action = [](C& c) {
             c.print("      ip");
             c.print("      frame-relay");
             stay<SubinterfaceConfig, InterfaceConfig>(c);
         }},
        {.name = "subif.no-shut.router-b-pvc", .endings = {"no shut"},
         .when = [](const C& c) {
             return c.hostnameIs("RouterB") && c.table.get(RouterC, Dlci200Row) == kDlci200 && routerB(c);
         },
         .action = [](C& c) {
             linkStepRouterB(c);
             stay<SubinterfaceConfig, InterfaceConfig>(c);
         }},
        {.name = "subif.no-shut.router-c-pvc", .endings = {"no shut"},
         .when = [](const C& c) {
             return c.hostnameIs("RouterC") && c.table.get(RouterB, Dlci100Row) == kDlci100 && routerC(c);
         },
         .action = [](C& c) {
             linkStepRouterC(c);
             stay<SubinterfaceConfig, InterfaceConfig>(c);
         }},
        {.name = "subif.no-shut", .endings = {"no shut"},
         .action = [](C& c) {
             if (c.deviceIndex == RouterC)
                 c.print("5d13: %LINEPROTO-5-UPDOWN: Line protocol on Interface Serial 0/1.1, changed state to down");
             else if (c.deviceIndex == RouterB)
                 c.print("5d13: %LINEPROTO-5-UPDOWN: Line protocol on Interface Serial 0/0.1, changed state to down");
             else if (c.deviceIndex == RouterA)
                 c.print(c.commandLine.text());
             stay<SubinterfaceConfig, InterfaceConfig>(c);
         }},
        // back to the interface; the saved mode follows the prompt, so selecting this
        // router again resumes interface configuration
        {.name = "subif.exit", .endings = {"exit"},
         .action = [](C& c) {
             enterMode(c, InterfaceConfig);
         }},
    };
    return table;
}

}  // namespace

const RuleTable<RouterConsole>& subinterfaceConfigRules() { return rules(); }

void subinterfaceConfigInterpreter(RouterConsole& c) {
    const std::string line = c.commandLine.text();
    if (endRule().matches(c, line)) {
        endRule().action(c);
        c.answered(endRule().name);
        return;
    }
    c.historyCursor = 0;
    // nothing answers; the pending line still holds the line, which is offered again.
    runRules(rules(), c, line);
}

}  // namespace brevik
