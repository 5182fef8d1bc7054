// The "ip address" commands of interface configuration mode. The rules are keyed on the lab
// plan's literal addresses: a planned address on its interface marks the router's address
// card and ticks the challenge tasks; any other address with the mask 255.255.255.0 on a
// FastEthernet interface, and any address on a serial interface, is still stored so that the
// show commands display it.
//
// Words are those of the word splitter on the lower-cased line: word 1 keeps its blanks
// (" ip "), word 3 is the address and word 4 the mask. A standard address command is a line
// whose word 1 is " ip " and word 2 "address". Addresses and masks are stored as typed.
#include "console/AddressCommands.h"

#include <cassert>

#include "challenges/AddressCards.h"
#include "console/Rules.h"

namespace brevik {

namespace {

using C = RouterConsole;
using namespace address_text;

constexpr const char* kMask24 = "255.255.255.0";

const std::string& word(const C& c, int n) { return c.words[n]; }
bool onInterface(const C& c, InterfaceCode code) { return c.currentInterface[c.deviceIndex] == code; }
bool standardCommand(const C& c) { return word(c, 1) == " ip " && word(c, 2) == "address"; }
bool standardWithMask24(const C& c) { return standardCommand(c) && word(c, 4) == kMask24; }
// A standard command with the mask 255.255.255.0 and this address.
bool planned(const C& c, std::string_view address) { return standardWithMask24(c) && word(c, 3) == address; }

void stay(C& c) {
    c.prompt(InterfaceConfig);
    c.saveMode(InterfaceConfig);
}

// The rows of one FastEthernet interface that the address commands write.
struct FastEthernetRows {
    int line, address, mask, method, status, protocol;
};
constexpr FastEthernetRows kFa00{Fa00AddressLineRow, Fa00AddressRow, Fa00MaskRow,
                                 Fa00MethodRow, Fa00StatusRow, Fa00ProtocolRow};
constexpr FastEthernetRows kFa01{Fa01AddressLineRow, Fa01AddressRow, Fa01MaskRow,
                                 Fa01MethodRow, Fa01StatusRow, Fa01ProtocolRow};
constexpr FastEthernetRows kFa02{Fa02AddressLineRow, Fa02AddressRow, Fa02MaskRow,
                                 Fa02MethodRow, Fa02StatusRow, Fa02ProtocolRow};
constexpr FastEthernetRows kFa03{Fa03AddressLineRow, Fa03AddressRow, Fa03MaskRow,
                                 Fa03MethodRow, Fa03StatusRow, Fa03ProtocolRow};

// Address line, address, mask and the "manual" method; the "OK?" cell of the router.
void storeAddress(C& c, const FastEthernetRows& r, const char* ok) {
    c.setRow(r.line, "ip address ");
    c.setRow(r.address, word(c, 3));
    c.setRow(r.mask, word(c, 4));
    c.setRow(r.method, kM7);
    c.setRow(BriefOkRow, ok);
}

// A planned address: the address as above, then the interface summary's status and protocol.
void storePlanned(C& c, const FastEthernetRows& r, const char* ok, const char* status = kAD9) {
    storeAddress(c, r, ok);
    c.setRow(r.status, status);
    c.setRow(r.protocol, kUp9L);
}

// Any other address with the standard mask: the protocol column only.
void storeOther(C& c, const FastEthernetRows& r, const char* ok) {
    storeAddress(c, r, ok);
    c.setRow(r.protocol, kUp11);
}

void markCard(C& c, std::string_view form, std::string_view box, std::string_view maskBox) {
    c.host.cards().markConfigured(form, box, word(c, 3));
    c.host.cards().markMaskConfigured(form, maskBox);
}
void markRouterA(C& c, std::string_view box) { markCard(c, "Form2", box, "Text3(2)"); }
void markRouterB(C& c, std::string_view box) { markCard(c, "Form4", box, "Text1(3)"); }
void markRouterC(C& c, std::string_view box) { markCard(c, "Form5", box, "Text1(3)"); }

// Serial 0/0 with any address (address.any.serial0-0); the serial mask is not stored.
void storeSerial00(C& c) {
    c.setRow(Serial00AddressRow, word(c, 3));
    c.setRow(Serial00MethodRow, kM8);
    c.setRow(Serial00StatusRow, kUp23L);
    c.setRow(BriefOkRow, kY8);
}

template <InterfaceCode Code>
bool on(const C& c) {
    return onInterface(c, Code);
}
bool isRouterC(const C& c) { return c.deviceIndex == RouterC; }

// ---------------------------------------------------------------- group 1: Router A's card

const RuleTable<C>& routerACard() {
    static const RuleTable<C> rules{
        {.name = "address.router-a.fa0-0", .when = on<InterfaceFa00>,
         .action =
             [](C& c) {
                 markRouterA(c, "Text1");
                 storePlanned(c, kFa00, kY5);
                 stay(c);
                 c.flags.Fa00ConnectedFlag = 1;
             },
         .match = [](const C& c, std::string_view) { return planned(c, "10.10.20.250"); }},
        {.name = "address.router-a.fa0-1", .when = on<InterfaceFa01>,
         .action =
             [](C& c) {
                 markRouterA(c, "Text2");
                 storePlanned(c, kFa01, kY8, kAD11);
                 stay(c);
                 c.flags.Fa01ConnectedFlag = 1;
             },
         .match = [](const C& c, std::string_view) { return planned(c, "10.10.200.1"); }},
        {.name = "address.router-a.fa0-2", .when = on<InterfaceFa02>,
         .action =
             [](C& c) {
                 markRouterA(c, "Text3(0)");
                 storePlanned(c, kFa02, kY8);
                 c.setAddressRow(PingTarget28Row, "10.10.100.2");
                 stay(c);
                 c.flags.Fa02ConnectedFlag = 1;
             },
         .match = [](const C& c, std::string_view) { return planned(c, "10.10.100.1"); }},
    };
    return rules;
}

// ---------------------------------------------------------------- group 2: Router B's card

const RuleTable<C>& routerBCard() {
    static const RuleTable<C> rules{
        {.name = "address.router-b.fa0-0", .when = on<InterfaceFa00>,
         .action =
             [](C& c) {
                 markRouterB(c, "Text1(0)");
                 storePlanned(c, kFa00, kY5);
                 stay(c);
                 c.flags.Fa00ConnectedFlag = 1;
             },
         .match = [](const C& c, std::string_view) { return planned(c, "10.10.10.250"); }},
        {.name = "address.router-b.fa0-1", .when = on<InterfaceFa01>,
         .action =
             [](C& c) {
                 markRouterB(c, "Text2");
                 storePlanned(c, kFa01, kY8);
                 stay(c);
                 c.flags.Fa01ConnectedFlag = 1;
             },
         .match = [](const C& c, std::string_view) { return planned(c, "10.10.1.250"); }},
        {.name = "address.router-b.fa0-2", .when = on<InterfaceFa02>,
         .action =
             [](C& c) {
                 markRouterB(c, "Text1(1)");
                 storePlanned(c, kFa02, kY8);
                 stay(c);
                 c.flags.Fa02ConnectedFlag = 1;
             },
         .match = [](const C& c, std::string_view) { return planned(c, "10.10.200.2"); }},
        {.name = "address.router-b.fa0-3", .when = on<InterfaceFa03>,
         .action =
             [](C& c) {
                 markRouterB(c, "Text1(2)");
                 storePlanned(c, kFa03, kY8);
                 stay(c);
             },
         .match = [](const C& c, std::string_view) { return planned(c, "10.10.150.1"); }},
        // Router B's FastEthernet 0/3 address typed on Serial 0/0. The card follows the
        // address; the address itself goes to the interface being configured, as any other
        // Serial 0/0 address does (address.any.serial0-0).
        {.name = "address.router-b.fa0-3-on-serial0-0", .when = on<InterfaceSerial00>,
         .action =
             [](C& c) {
                 markRouterB(c, "Text1(2)");
                 storeSerial00(c);
                 stay(c);
             },
         .match = [](const C& c, std::string_view) { return planned(c, "10.10.150.1"); }},
    };
    return rules;
}

// ---------------------------------------------------------------- group 3: Router C only

const RuleTable<C>& routerCCard() {
    static const RuleTable<C> rules{
        {.name = "address.router-c.fa0-0", .when = on<InterfaceFa00>,
         .action =
             [](C& c) {
                 markRouterC(c, "Text1(0)");
                 storePlanned(c, kFa00, kY5);
                 stay(c);
                 c.flags.Fa00ConnectedFlag = 1;
             },
         .match = [](const C& c, std::string_view) { return planned(c, "10.10.5.250"); }},
        {.name = "address.router-c.fa0-1", .when = on<InterfaceFa01>,
         .action =
             [](C& c) {
                 markRouterC(c, "Text1(1)");
                 storePlanned(c, kFa01, kY8);
                 stay(c);
                 c.flags.Fa01ConnectedFlag = 1;
             },
         .match = [](const C& c, std::string_view) { return planned(c, "10.10.150.2"); }},
        {.name = "address.router-c.fa0-2", .when = on<InterfaceFa02>,
         .action =
             [](C& c) {
                 markRouterC(c, "Text1(2)");
                 storePlanned(c, kFa02, kY8);
                 stay(c);
                 c.flags.Fa02ConnectedFlag = 1;
             },
         .match = [](const C& c, std::string_view) { return planned(c, "10.10.100.2"); }},
        // the interface facing the file server; the address line keeps its text
        {.name = "address.router-c.server-lan", .when = on<InterfaceFa00>,
         .action =
             [](C& c) {
                 c.setAddressRow(PingTarget30Row, word(c, 3));
                 c.flags.TftpLanFlags[0] = 1;
                 c.setRow(Fa00AddressRow, word(c, 3));
                 c.setRow(Fa00MaskRow, word(c, 4));
                 c.setRow(BriefOkRow, kY8);
                 c.setRow(Fa00MethodRow, kM9);
                 c.setRow(Fa00StatusRow, kUp25L);
                 c.setRow(Fa00ProtocolRow, kUp9);
                 stay(c);
             },
         .match = [](const C& c, std::string_view) {
             return word(c, 3) == "192.168.12.5" && word(c, 4) == "255.255.255.240";
         }},
    };
    return rules;
}

// ---------------------------------------------------------------- group 4: every router

const RuleTable<C>& everyRouter() {
    static const RuleTable<C> rules{
        {.name = "address.any.fa0-0", .when = on<InterfaceFa00>,
         .action =
             [](C& c) {
                 storeOther(c, kFa00, kY5);
                 stay(c);
                 c.flags.Fa00ConnectedFlag = 1;
             },
         .match = [](const C& c, std::string_view) { return standardWithMask24(c); }},
        {.name = "address.any.fa0-1", .when = on<InterfaceFa01>,
         .action =
             [](C& c) {
                 storeOther(c, kFa01, kY8);
                 stay(c);
                 c.flags.Fa01ConnectedFlag = 1;
             },
         .match = [](const C& c, std::string_view) { return standardWithMask24(c); }},
        {.name = "address.any.fa0-2", .when = on<InterfaceFa02>,
         .action =
             [](C& c) {
                 storeOther(c, kFa02, kY8);
                 stay(c);
                 c.flags.Fa02ConnectedFlag = 1;
             },
         .match = [](const C& c, std::string_view) { return standardWithMask24(c); }},
        {.name = "address.any.fa0-3", .when = on<InterfaceFa03>,
         .action =
             [](C& c) {
                 storeOther(c, kFa03, kY8);
                 stay(c);
             },
         .match = [](const C& c, std::string_view) { return standardWithMask24(c); }},
        // "ip" alone. The echo carries the router's own name.
        {.name = "address.ip-alone", .action =
             [](C& c) {
                 c.print(c.promptLine(InterfaceConfig) + "ip");
                 c.print("% Incomplete Command.");
                 stay(c);
             },
         .match = [](const C& c, std::string_view) { return word(c, 1) == "ip" && word(c, 2).empty(); }},
        // "ip address" alone. The next prompt carries the router's own name.
        {.name = "address.ip-address", .endings = {"ip address"},
         .action =
             [](C& c) {
                 c.print(c.hostname() + "(config-if)#ip address");
                 c.print("% Incomplete Command.");
                 c.prompt(InterfaceConfig);
                 c.cliMode = InterfaceConfig;
             }},
        // the border router's link to the provider
        {.name = "address.border-router.serial0-0", .when = on<InterfaceSerial00>,
         .action =
             [](C& c) {
                 c.setRow(Serial00AddressRow, word(c, 3));
                 c.setRow(Serial00MethodRow, kM7);
                 c.setRow(Serial00StatusRow, kUp24L);
                 c.setRow(BriefOkRow, kY5);
                 stay(c);
             },
         .match = [](const C& c, std::string_view) {
             return word(c, 3) == "192.168.1.2" && word(c, 4) == kMask24;
         }},
        // any address, any mask (also none)
        {.name = "address.any.serial0-0", .when = on<InterfaceSerial00>,
         .action =
             [](C& c) {
                 storeSerial00(c);
                 stay(c);
             },
         .match = [](const C& c, std::string_view) { return standardCommand(c); }},
        {.name = "address.any.serial0-1", .when = on<InterfaceSerial01>,
         .action =
             [](C& c) {
                 c.setRow(Serial01AddressRow, word(c, 3));
                 c.setRow(Serial01MethodRow, kM8);
                 c.setRow(Serial01StatusRow, kUp24L);
                 c.setRow(BriefOkRow, kY11);
                 stay(c);
             },
         .match = [](const C& c, std::string_view) { return standardCommand(c); }},
    };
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
    c.setRow(Fa00MethodRow, kM7);
    c.setRow(BriefOkRow, kY8);
    stay(c);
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
