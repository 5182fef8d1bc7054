// Router configuration mode: the statements of a routing-protocol block (network, RIP
// version, BGP neighbour, IS-IS net) and their context help. A line that no rule takes gets
// no answer: it is offered again in the command line for the student to correct.
#include "engine/console/Interpreters.h"
#include "engine/console/ModeSteps.h"
#include "engine/console/Rules.h"

namespace brevik {

namespace {

using C = RouterConsole;

// Prints one fixed line of help and stays in router configuration mode. Most of the help rules
// below answer this way.
void printThenStay(C& c, const char* line) {
    c.print(line);
    stay<RouterConfig>(c);
}

// The comparison is exact, blanks included. So the slot-1 test " network " with its padding and
// the test "network" in router.network-alone accept different splits of the line.
bool word(const C& c, int slot, std::string_view text) { return c.words[slot] == text; }
bool networkWord(const C& c) { return word(c, 1, " network "); }
bool neighborWord(const C& c) { return word(c, 1, " neighbor "); }

// The addresses the student stores with "network" under RIP; an empty word 2 (a trailing or
// doubled blank) is no address and would leave a bare " network " line in the configuration.
bool networkWithAddress(const C& c, std::string_view) { return networkWord(c) && !c.words[2].empty(); }

// The "end" rule is kept outside the table so that routerConfigInterpreter can try it before any
// other rule. It leaves router configuration for privileged EXEC mode.
const Rule<C>& endRule() {
    static const Rule<C> rule{.name = "router.end", .endings = {"end"}, .action = [](C& c) { c.toPrivileged(); }};
    return rule;
}

const RuleTable<C>& rules() {
    static const RuleTable<C> table{
        {.name = "router.exit-help", .endings = {"exit ?", "exit?"}, .action = [](C& c) { printThenStay(c, "      <cr>"); }},
        {.name = "router.network-help", .endings = {"network ?"}, .action = [](C& c) { printThenStay(c, "      A.B.C.D Network Number"); }},
        {.name = "router.net-help", .endings = {"net ?"},
         .action = [](C& c) {
             c.print("  network address");
             stayUnsaved<RouterConfig>(c);
         }},
        {.name = "router.net-49-0001-c202-00e8-0000-00", .endings = {"net 49.0001.c202.00e8.0000.00"},
         .action = [](C& c) {
             // This rule writes the same row as the network rules below, so whichever of these
             // statements comes last is the one the row keeps.
             c.setRow(RipIsisNetworkRow, " network 49.0001.c202.00e8.0000.00");
             stay<RouterConfig>(c);
         }},
        {.name = "router.version-help", .action = [](C& c) {
             c.print("<1-2>      version");
             stayUnsaved<RouterConfig>(c);
         },
         .match = [](const C& c, std::string_view) { return word(c, 1, " version ") && word(c, 2, "?"); }},
        // the line is shown twice; nothing is stored
        {.name = "router.version-2", .action = [](C& c) {
             // Prints the command line as it stands after the split, so the typed line appears a
             // second time.
             c.print(c.commandLine.text());
             stayUnsaved<RouterConfig>(c);
         },
         .match = [](const C& c, std::string_view) { return word(c, 1, " version ") && word(c, 2, "2"); }},
        {.name = "router.neighbor-remote-as-65001", .action = [](C& c) {
             const std::string neighbor = c.words[2];
             c.setAddressRow(BgpNeighborAddressRow, neighbor);
             c.setRow(BgpNeighborLineRow, neighbor);
             stay<RouterConfig>(c);
         },
         .match = [](const C& c, std::string_view) {
             // Every word is fixed, so a neighbour with any other address or AS number is taken by
             // no rule of this table.
             return neighborWord(c) && word(c, 2, "192.168.1.1") && word(c, 3, "remote-as") && word(c, 4, "65001");
         }},
        {.name = "router.network-word-help", .action = [](C& c) { printThenStay(c, "      <cr>"); },
         .match = [](const C& c, std::string_view) { return networkWord(c) && word(c, 2, "?"); }},
        {.name = "router.neighbor-help", .endings = {"neighbor ?"}, .action = [](C& c) { printThenStay(c, "      A.B.C.D  Neighbor address"); }},
        {.name = "router.neighbor-192-168-1-1-help", .action = [](C& c) { printThenStay(c, "   remote-as     Specify a BGP neighbor  "); },
         .match = [](const C& c, std::string_view) {
             return neighborWord(c) && word(c, 2, "192.168.1.1") && word(c, 3, "?");
         }},
        {.name = "router.neighbor-remote-as-help", .action = [](C& c) { printThenStay(c, "   <1-65535> As of remote neighbor"); },
         .match = [](const C& c, std::string_view) {
             return neighborWord(c) && word(c, 3, "remote-as") && word(c, 4, "?");
         }},
        {.name = "router.neighbor-remote-as-number-help", .action = [](C& c) { printThenStay(c, "      <cr>"); },
         .match = [](const C& c, std::string_view) {
             return neighborWord(c) && word(c, 3, "remote-as") && word(c, 5, "?");
         }},
        // the copy dialogue's destination question stands in the hostname row
        {.name = "router.help.config-file-destination", .endings = {"?"},
         .when = [](const C& c) { return c.flags.StepFlags[step::ConfigFileDestinationAsked] == 1; },
         .action = [](C& c) {
             c.print("      Press ENTER To Load");
             // saveMode writes SavedModeRow and cliMode in place of a stay step, so the mode of
             // the dialogue is recorded in the router's table.
             c.pendingLine = c.hostname();
             c.saveMode(RouterConfig);
         }},
        {.name = "router.help", .endings = {"?"},
         .action = [](C& c) {
             // Lists the five statements this table knows.
             for (const char* line : {"      version", "      network", "      neighbor", "      exit", "      net"})
                 c.print(line);
             stay<RouterConfig>(c);
         }},
        {.name = "router.exit", .endings = {"exit"},
         .action = [](C& c) {
             // "exit" goes back one level, to global configuration mode, whereas "end" goes to
             // privileged EXEC mode.
             enterMode(c, GlobalConfig);
         }},
        // "network" alone
        {.name = "router.network-alone", .action = [](C& c) { c.reject(); },
         .match = [](const C& c, std::string_view) { return word(c, 1, "network") && c.words[2].empty(); }},
        // one statement for all interfaces of the OSPF block
        {.name = "router.network-ospf-area-100", .when = [](const C& c) { return c.flags.OspfSet == 1; },
         .action =
             [](C& c) {
                 c.setRow(RouteLeadRow, "    network");
                 c.setRow(Route1NetRow, c.row(Fa01AddressRow));
                 c.setRow(Route2NetRow, c.row(Fa00AddressRow));
                 c.setRow(RouteMaskRow, c.words[3]);
                 c.setRow(Route1HopRow, " area");
                 c.setRow(Route2HopRow, " area");
                 c.setRow(RouteTailRow, c.words[5]);
                 stay<RouterConfig>(c);
             },
         .match = [](const C& c, std::string_view) {
             return networkWord(c) && word(c, 2, "10.0.0.0") && word(c, 5, "100");
         }},
        {.name = "router.network-10-0-0-0", .action =
             [](C& c) {
                 // Stored whatever routing protocol is set, since this rule has no when test.
                 c.setRow(RipIsisNetworkRow, " network " + c.words[2]);
                 stayUnsaved<RouterConfig>(c);
             },
         .match = [](const C& c, std::string_view) { return networkWord(c) && word(c, 2, "10.0.0.0"); }},
        // any other network under RIP
        {.name = "router.network-with-address", .when = [](const C& c) { return c.routingProtocol == "rip"; },
         .action =
             [](C& c) {
                 // Only under RIP; networkWithAddress turns away an empty word 2.
                 c.setRow(RipIsisNetworkRow, " network " + c.words[2]);
                 stayUnsaved<RouterConfig>(c);
             },
         .match = networkWithAddress},
    };
    return table;
}

}  // namespace

const RuleTable<RouterConsole>& routerConfigRules() { return rules(); }

void routerConfigInterpreter(RouterConsole& c) {
    // The text is copied first because the split rewrites the pending line. The rules are then
    // given this copy, while the split words are in c.words.
    const std::string line = c.commandLine.text();
    // Clears every slot so that words from the previous line cannot satisfy a test of a later
    // slot, such as word 5 in the remote-as help.
    c.words = WordSlots{};
    c.split(line, c.words);  // the pending line becomes the lower-case line
    // When "end" matches, the answer is reported under the rule's name and the table is not run at
    // all.
    if (endRule().matches(c, line)) {
        endRule().action(c);
        c.answered(endRule().name);
        return;
    }
    // nothing answers; the pending line still holds the line, which is offered again.
    runRules(rules(), c, line);
}

}  // namespace brevik
