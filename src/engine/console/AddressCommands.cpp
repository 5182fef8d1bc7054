// The "ip address" commands of interface configuration mode. The rules are keyed on the lab
// plan's literal addresses: a planned address on its interface marks the router's address
// card and ticks the challenge tasks; any other address with the mask 255.255.255.0 on a
// FastEthernet interface, and any address on a serial interface, is still stored so that the
// show commands display it.
//
// Words are those of the word splitter on the lower-cased line: word 1 keeps its blanks
// (" ip "), word 3 is the address and word 4 the mask. A standard address command is a line
// whose word 1 is " ip " and word 2 "address". Addresses and masks are stored as typed.
#include "engine/console/AddressCommands.h"
#include "engine/console/ModeSteps.h"

#include <cassert>

#include "engine/challenges/AddressCards.h"
#include "engine/console/Rules.h"

namespace brevik {

namespace {

using C = RouterConsole;
using namespace address_text;

constexpr const char* kMask24 = "255.255.255.0";

const std::string& word(const C& c, int n) { return c.words[n]; }
bool onInterface(const C& c, InterfaceCode code) { return c.currentInterface[c.deviceIndex] == code; }
bool isRouterC(const C& c) { return c.deviceIndex == RouterC; }
bool standardCommand(const C& c) { return word(c, 1) == " ip " && word(c, 2) == "address"; }
bool standardWithMask24(const C& c) { return standardCommand(c) && word(c, 4) == kMask24; }

// ---------------------------------------------------------------- the data

// A FastEthernet port: the rows that the address commands write for it, the router's "OK?"
// cell after its address, and the flag that an address on it sets (null: none).
struct FastEthernetPort {
    const char* anyAddressRule;  // the rule of any other address on it
    InterfaceCode interface;
    int line, address, mask, method, status, protocol;
    const char* ok;
    int ConsoleFlags::*connected;
};
constexpr FastEthernetPort kPorts[] = {
    {"address.any.fa0-0", InterfaceFa00, Fa00AddressLineRow, Fa00AddressRow, Fa00MaskRow, Fa00MethodRow,
     Fa00StatusRow, Fa00ProtocolRow, kOkFa00, &ConsoleFlags::Fa00ConnectedFlag},
    {"address.any.fa0-1", InterfaceFa01, Fa01AddressLineRow, Fa01AddressRow, Fa01MaskRow, Fa01MethodRow,
     Fa01StatusRow, Fa01ProtocolRow, kOk, &ConsoleFlags::Fa01ConnectedFlag},
    {"address.any.fa0-2", InterfaceFa02, Fa02AddressLineRow, Fa02AddressRow, Fa02MaskRow, Fa02MethodRow,
     Fa02StatusRow, Fa02ProtocolRow, kOk, &ConsoleFlags::Fa02ConnectedFlag},
    {"address.any.fa0-3", InterfaceFa03, Fa03AddressLineRow, Fa03AddressRow, Fa03MaskRow, Fa03MethodRow,
     Fa03StatusRow, Fa03ProtocolRow, kOk, nullptr},
};
constexpr const FastEthernetPort& port(InterfaceCode code) {
    for (const FastEthernetPort& p : kPorts)
        if (p.interface == code) return p;
    return kPorts[0];
}

// A router's address card: its window and the box of the mask.
struct Card {
    const char* form;
    const char* maskBox;
};
constexpr Card kRouterACard{"Form2", "Text3(2)"};
constexpr Card kRouterBCard{"Form4", "Text1(3)"};
constexpr Card kRouterCCard{"Form5", "Text1(3)"};

// An address of the lab plan: typed with the mask 255.255.255.0 on its FastEthernet port, it
// fills the box of the card and the port's rows, its status down until the port is enabled.
struct PlannedAddress {
    const char* rule;
    InterfaceCode interface;
    const char* address;
    Card card;
    const char* box;
    const char* status = kStatusDownPlanned;
    // Router A's FastEthernet 0/2 also sets the address that the ping through it answers with.
    const char* pingTarget = nullptr;
};
constexpr PlannedAddress kRouterAPlan[] = {
    {"address.router-a.fa0-0", InterfaceFa00, "10.10.20.250", kRouterACard, "Text1"},
    {"address.router-a.fa0-1", InterfaceFa01, "10.10.200.1", kRouterACard, "Text2", kStatusDownRouterAFa01},
    {"address.router-a.fa0-2", InterfaceFa02, "10.10.100.1", kRouterACard, "Text3(0)", kStatusDownPlanned,
     "10.10.100.2"},
};
constexpr PlannedAddress kRouterBPlan[] = {
    {"address.router-b.fa0-0", InterfaceFa00, "10.10.10.250", kRouterBCard, "Text1(0)"},
    {"address.router-b.fa0-1", InterfaceFa01, "10.10.1.250", kRouterBCard, "Text2"},
    {"address.router-b.fa0-2", InterfaceFa02, "10.10.200.2", kRouterBCard, "Text1(1)"},
    {"address.router-b.fa0-3", InterfaceFa03, "10.10.150.1", kRouterBCard, "Text1(2)"},
};
constexpr PlannedAddress kRouterCPlan[] = {
    {"address.router-c.fa0-0", InterfaceFa00, "10.10.5.250", kRouterCCard, "Text1(0)"},
    {"address.router-c.fa0-1", InterfaceFa01, "10.10.150.2", kRouterCCard, "Text1(1)"},
    {"address.router-c.fa0-2", InterfaceFa02, "10.10.100.2", kRouterCCard, "Text1(2)"},
};

// ---------------------------------------------------------------- the steps

// Address line, address, mask and the "manual" method; the "OK?" cell of the router.
void storeAddress(C& c, const FastEthernetPort& p) {
    c.setRow(p.line, "ip address ");
    c.setRow(p.address, word(c, 3));
    c.setRow(p.mask, word(c, 4));
    c.setRow(p.method, kManual);
    c.setRow(BriefOkRow, p.ok);
}
void connect(C& c, const FastEthernetPort& p) {
    if (p.connected) c.flags.*p.connected = 1;
}

void markCard(C& c, const Card& card, std::string_view box) {
    c.host.cards().markConfigured(card.form, box, word(c, 3));
    c.host.cards().markMaskConfigured(card.form, card.maskBox);
}

// Serial 0/0 with any address (address.any.serial0-0); the serial mask is not stored.
void storeSerial00(C& c) {
    c.setRow(Serial00AddressRow, word(c, 3));
    c.setRow(Serial00MethodRow, kManualSerial);
    c.setRow(Serial00StatusRow, kStatusUpSerial00);
    c.setRow(BriefOkRow, kOk);
}

// ---------------------------------------------------------------- the rules over the data

// A planned address: the standard command with the mask 255.255.255.0 and the plan's address,
// typed on the plan's port. The card's box, the port's rows, the summary's status and protocol.
bool plannedHolds(const C& c, const PlannedAddress& a) {
    return onInterface(c, a.interface) && standardWithMask24(c) && word(c, 3) == a.address;
}
void storePlanned(C& c, const PlannedAddress& a) {
    const FastEthernetPort& p = port(a.interface);
    markCard(c, a.card, a.box);
    storeAddress(c, p);
    c.setRow(p.status, a.status);
    c.setRow(p.protocol, kProtocolUpPlanned);
    if (a.pingTarget) c.setAddressRow(RouterCFa02AddressRow, a.pingTarget);
    stay<InterfaceConfig>(c);
    connect(c, p);
}

// Any other address with the standard mask on a FastEthernet port: the protocol column only.
bool anyAddressHolds(const C& c, const FastEthernetPort& p) { return onInterface(c, p.interface) && standardWithMask24(c); }
void storeAnyAddress(C& c, const FastEthernetPort& p) {
    storeAddress(c, p);
    c.setRow(p.protocol, kProtocolUp);
    stay<InterfaceConfig>(c);
    connect(c, p);
}

// ---------------------------------------------------------------- group 1: Router A's card

const RuleTable<C>& routerACard() {
    static const RuleTable<C> rules = RowRule<C, kRouterAPlan, plannedHolds, storePlanned>::rules(&PlannedAddress::rule);
    return rules;
}

// ---------------------------------------------------------------- group 2: Router B's card

const RuleTable<C>& routerBCard() {
    static const RuleTable<C> rules = [] {
        RuleTable<C> table = RowRule<C, kRouterBPlan, plannedHolds, storePlanned>::rules(&PlannedAddress::rule);
        // Router B's FastEthernet 0/3 address typed on Serial 0/0. The card follows the
        // address; the address itself goes to the interface being configured, as any other
        // Serial 0/0 address does (address.any.serial0-0).
        table.push_back({.name = "address.router-b.fa0-3-on-serial0-0", .action =
             [](C& c) {
                 markCard(c, kRouterBCard, "Text1(2)");
                 storeSerial00(c);
                 stay<InterfaceConfig>(c);
             },
         .match = [](const C& c, std::string_view) {
             return onInterface(c, InterfaceSerial00) && standardWithMask24(c) && word(c, 3) == "10.10.150.1";
         }});
        return table;
    }();
    return rules;
}

// ---------------------------------------------------------------- group 3: Router C only

const RuleTable<C>& routerCCard() {
    static const RuleTable<C> rules = [] {
        RuleTable<C> table = RowRule<C, kRouterCPlan, plannedHolds, storePlanned>::rules(&PlannedAddress::rule);
        // the interface facing the file server; the address line keeps its text
        table.push_back({.name = "address.router-c.server-lan", .action =
             [](C& c) {
                 c.setAddressRow(TunnelFarEndFromCRow, word(c, 3));
                 c.flags.TftpLanFlags[0] = 1;
                 c.setRow(Fa00AddressRow, word(c, 3));
                 c.setRow(Fa00MaskRow, word(c, 4));
                 c.setRow(BriefOkRow, kOk);
                 c.setRow(Fa00MethodRow, kManualServerLan);
                 c.setRow(Fa00StatusRow, kStatusUpServerLan);
                 c.setRow(Fa00ProtocolRow, kProtocolUpServerLan);
                 stay<InterfaceConfig>(c);
             },
         .match = [](const C& c, std::string_view) {
             return onInterface(c, InterfaceFa00) && word(c, 3) == "192.168.12.5" && word(c, 4) == "255.255.255.240";
         }});
        return table;
    }();
    return rules;
}

// ---------------------------------------------------------------- group 4: every router

const RuleTable<C>& everyRouter() {
    static const RuleTable<C> rules = [] {
        RuleTable<C> table = RowRule<C, kPorts, anyAddressHolds, storeAnyAddress>::rules(&FastEthernetPort::anyAddressRule);
        const RuleTable<C> rest{
        // "ip" alone. The echo carries the router's own name.
        {.name = "address.ip-alone", .action =
             [](C& c) {
                 c.print(c.promptLine(InterfaceConfig) + "ip");
                 c.print("% Incomplete Command.");
                 stay<InterfaceConfig>(c);
             },
         .match = [](const C& c, std::string_view) { return word(c, 1) == "ip" && word(c, 2).empty(); }},
        // "ip address" alone. The next prompt carries the router's own name.
        {.name = "address.ip-address", .endings = {"ip address"},
         .action =
             [](C& c) {
                 c.print(c.hostname() + "(config-if)#ip address");
                 c.print("% Incomplete Command.");
                 stayUnsaved<InterfaceConfig>(c);
             }},
        // the border router's link to the provider
        {.name = "address.border-router.serial0-0", .action =
             [](C& c) {
                 c.setRow(Serial00AddressRow, word(c, 3));
                 c.setRow(Serial00MethodRow, kManual);
                 c.setRow(Serial00StatusRow, kStatusUpSerial01);
                 c.setRow(BriefOkRow, kOkFa00);
                 stay<InterfaceConfig>(c);
             },
         .match = [](const C& c, std::string_view) {
             return onInterface(c, InterfaceSerial00) && word(c, 3) == "192.168.1.2" && word(c, 4) == kMask24;
         }},
        // any address, any mask (also none)
        {.name = "address.any.serial0-0", .action =
             [](C& c) {
                 storeSerial00(c);
                 stay<InterfaceConfig>(c);
             },
         .match = [](const C& c, std::string_view) { return onInterface(c, InterfaceSerial00) && standardCommand(c); }},
        {.name = "address.any.serial0-1", .action =
             [](C& c) {
                 c.setRow(Serial01AddressRow, word(c, 3));
                 c.setRow(Serial01MethodRow, kManualSerial);
                 c.setRow(Serial01StatusRow, kStatusUpSerial01);
                 c.setRow(BriefOkRow, kOkSerial01);
                 stay<InterfaceConfig>(c);
             },
         .match = [](const C& c, std::string_view) { return onInterface(c, InterfaceSerial01) && standardCommand(c); }},
        };
        table.insert(table.end(), rest.begin(), rest.end());
        return table;
    }();
    return rules;
}

bool anyHolds(const RuleTable<C>& rules, const C& c, std::string_view line) {
    for (const auto& rule : rules)
        if (rule.matches(c, line)) return true;
    return false;
}

}  // namespace

std::vector<std::pair<const char*, const RuleTable<RouterConsole>*>> addressRuleTables() {
    return {{"address (Router A's card)", &routerACard()},
            {"address (Router B's card)", &routerBCard()},
            {"address (Router C's card)", &routerCCard()},
            {"address (every router)", &everyRouter()}};
}

bool bgpAddressRuleHolds(const RouterConsole& c, std::string_view) {
    return onInterface(c, InterfaceFa00) && word(c, 3) == "10.10.1.2" && word(c, 4) == kMask24;
}

void bgpAddressRule(RouterConsole& c) {
    c.setRow(Fa00AddressRow, word(c, 3));
    c.setRow(Fa00MethodRow, kManual);
    c.setRow(BriefOkRow, kOk);
    stay<InterfaceConfig>(c);
}

// Router A's card hands on to the later groups; they stop at the first rule that holds.
// Every rule of Router A's card is followed by the rule of the same interface in the last
// group (same interface, standard command, mask 255.255.255.0), so it never runs alone.
bool addressCommandHolds(const RouterConsole& c, std::string_view line) {
    return anyHolds(routerBCard(), c, line) || (isRouterC(c) && anyHolds(routerCCard(), c, line)) ||
           anyHolds(everyRouter(), c, line);
}

void addressCommand(RouterConsole& c) {
    const std::string line = c.commandLine.text();
    runRules(routerACard(), c, line);
    if (runRules(routerBCard(), c, line)) return;
    if (isRouterC(c) && runRules(routerCCard(), c, line)) return;
    const bool handled = runRules(everyRouter(), c, line);
    assert(handled && "the address rules ran for a line that none of them takes");
    (void)handled;
}

}  // namespace brevik
