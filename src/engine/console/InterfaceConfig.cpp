// Interface configuration mode: selecting an interface, enabling and disabling it, its
// address (AddressCommands.cpp), clock rate, description, the tunnel's source and
// destination, the OSPF cost and IS-IS routing, context help, the sub-interface mode, and
// leaving with "exit" or "end". The line is lower-cased first; the rules below are tried in
// order and the first that holds decides.
#include <algorithm>
#include <cctype>

#include "engine/console/AddressCommands.h"
#include "engine/console/Interpreters.h"
#include "engine/console/ModeSteps.h"
#include "engine/console/Rules.h"

namespace brevik {

namespace {

using C = RouterConsole;

// Summary and running-configuration texts of an interface that is enabled or disabled.
constexpr const char* kStatusUp = "                       up";      // 23 blanks
constexpr const char* kProtocolUp = "                         up";  // 25 blanks
constexpr const char* kStatusDown = "          administratively down";  // 10 blanks
constexpr const char* kProtocolUpAfterShut = "         up";             // 9 blanks
// Enabling writes a single blank into the running-configuration row where disabling writes
// "shutdown".
constexpr const char* kShutdownLineUp = " ";
constexpr const char* kShutdownLineDown = "shutdown";

// Prints the interface-configuration prompt with no command after it; some answers use it as their
// echo.
void barePromptLine(C& c) { c.print(c.promptLine(InterfaceConfig)); }


// The selected interface is kept per device, indexed by deviceIndex, so each device has its own
// selection; on<Code> turns this comparison into a rule condition.
int code(const C& c) { return c.currentInterface[c.deviceIndex]; }
template <InterfaceCode Code>
bool on(const C& c) {
    return code(c) == Code;
}

// Records the chosen interface through interfaceNumber(), then shows the interface prompt and
// saves the mode; the enabling and disabling rules later compare the selection with their rows.
void select(C& c, InterfaceCode interfaceCode) {
    c.interfaceNumber() = interfaceCode;
    stay<InterfaceConfig>(c);
}

// ---------------------------------------------------------------- enable and disable

bool isEnable(std::string_view line) { return endsWith(line, "no shut") || endsWith(line, "no shutdown"); }
// "no shut" ends in "shut" and "no shutdown" ends in "shutdown", so the enabling test is ruled out
// first; otherwise every enabling line would also count as a disabling one.
bool isDisable(const C&, std::string_view line) {
    return !isEnable(line) && (endsWith(line, "shut") || endsWith(line, "shutdown"));
}

// The rows of a FastEthernet port that enabling and disabling it write.
struct FastEthernetState {
    // Row indices handed to setRow: the running-configuration shutdown line, the summary's status
    // column and its protocol column.
    int shutdownLine, status, protocol;
};
constexpr FastEthernetState kFa00{Fa00ShutdownLineRow, Fa00StatusRow, Fa00ProtocolRow};
constexpr FastEthernetState kFa01{Fa01ShutdownLineRow, Fa01StatusRow, Fa01ProtocolRow};
constexpr FastEthernetState kFa02{Fa02ShutdownLineRow, Fa02StatusRow, Fa02ProtocolRow};
constexpr FastEthernetState kFa03{Fa03ShutdownLineRow, Fa03StatusRow, Fa03ProtocolRow};

// "no shutdown" on one interface.
struct PortEnable {
    // The rule's name in the table, read through the member pointer &PortEnable::rule when the
    // rules are built.
    const char* rule;
    InterfaceCode interface;
    const char* message;
    bool echoesPrompt;             // the bare prompt line comes first
    bool countsEnables;            // NoShutCount goes up (the Static Routes lab reads it) ...
    bool restartsCountAtTwo;       // ... and starts again once it reaches two
    const FastEthernetState* rows;  // null: no row changes (the serial interfaces)
};
// Only fa0/0 and fa0/1 count enables, and only fa0/0 restarts the count. Enabling fa0/1 and then
// fa0/0 takes NoShutCount from 0 to 1 to 2, and fa0/0 then sets it back to 0. Enabling fa0/1 twice
// leaves it at 2, and a following fa0/0 makes it 3, which is not reset.
constexpr PortEnable kEnables[] = {
    {"interface.no-shutdown.fa0-0", InterfaceFa00, " 4d23h: %LINK-3-UPDOWN: Interface fa0/0, changed to up ", true, true,
     true, &kFa00},
    {"interface.no-shutdown.fa0-1", InterfaceFa01, " 4d23h: %LINK-3-UPDOWN: Interface fa0/1, changed to up", false, true,
     false, &kFa01},
    {"interface.no-shutdown.fa0-2", InterfaceFa02, " 4d23h: %LINK-3-UPDOWN: Interface fa0/2, changed to up", false, false,
     false, &kFa02},
    {"interface.no-shutdown.fa0-3", InterfaceFa03, " 4d23h: %LINK-3-UPDOWN: Interface fa0/3, changed to up", false, false,
     false, &kFa03},
    {"interface.no-shutdown.serial0-0", InterfaceSerial00, " 4d23h: %LINK-3-UPDOWN: Interface s0/0, changed to up ", true,
     false, false, nullptr},
    {"interface.no-shutdown.serial0-1", InterfaceSerial01, " 4d23h: %LINK-3-UPDOWN: Interface s0/1, changed to up ", true,
     false, false, nullptr},
};

// "shutdown" (or "shut") on one FastEthernet port.
struct PortDisable {
    // The rule's name in the table, read through &PortDisable::rule.
    const char* rule;
    InterfaceCode interface;
    const FastEthernetState* rows;
    const char* message;
    bool savesMode;  // FastEthernet 0/0 leaves SavedModeRow as it is
};
// Only the fa0/0 row leaves the saved mode untouched; the others, the login-marker row included,
// save interface configuration.
constexpr PortDisable kDisables[] = {
    {"interface.disable.fa0-0", InterfaceFa00, &kFa00, "4d23h: %LINK-5-CHANGED: Interface fa0/0, changed to", false},
    {"interface.disable.fa0-1", InterfaceFa01, &kFa01, "4d23h: %LINK-5-CHANGED: Interface fa0/1, changed to ", true},
    {"interface.disable.fa0-2", InterfaceFa02, &kFa02, "4d23h: %LINK-5-CHANGED: Interface fa0/2, changed to ", true},
    {"interface.disable.fa0-3", InterfaceFa03, &kFa03, "4d23h: %LINK-5-CHANGED: Interface fa0/3, changed to ", true},
    // Still the login marker (no interface selected since the login): the message names
    // FastEthernet 0/0, and that is the interface the rows follow, so the summary and the
    // running configuration agree with what the student was told.
    {"interface.disable.after-login", InterfaceAfterLogin, &kFa00,
     "4d23h: %LINK-5-CHANGED: Interface FastEthernet 0/0, changed to ", true},
};

// The endings shared by every enabling row; enableOnPort decides which row applies.
const std::vector<std::string_view> kEnableEndings{"no shut", "no shutdown"};
// A row applies only while its interface is the selected one, so an interface that is absent from
// a table has no row there; the login marker, for example, has no enabling row.
bool enableOnPort(const C& c, const PortEnable& e) { return code(c) == e.interface; }
bool disableOnPort(const C& c, const PortDisable& d) { return code(c) == d.interface; }

// The echo, the message, the count and the row texts all come before the prompt; serial rows have
// a null rows pointer, so for them only the message and the prompt appear.
void enablePort(C& c, const PortEnable& e) {
    if (e.echoesPrompt) barePromptLine(c);
    c.print(e.message);
    if (e.countsEnables) ++c.flags.NoShutCount;
    if (e.rows) {
        c.setRow(e.rows->shutdownLine, kShutdownLineUp);
        c.setRow(e.rows->status, kStatusUp);
        c.setRow(e.rows->protocol, kProtocolUp);
    }
    stay<InterfaceConfig>(c);
    // The restart check follows the increment, so the enable that brings the count to two is the
    // same one that clears it.
    if (e.restartsCountAtTwo && c.flags.NoShutCount == 2) c.flags.NoShutCount = 0;
}

// The echo "shut" (also for "shutdown"), the two message lines, the rows.
void disablePort(C& c, const PortDisable& d) {
    c.print(c.promptLine(InterfaceConfig) + "shut");
    c.print(d.message);
    // The message is split over two printed lines, with "administratively down" on the second.
    c.print("administratively down");
    // The disabled texts replace what enablePort wrote in the same three rows.
    c.setRow(d.rows->shutdownLine, kShutdownLineDown);
    c.setRow(d.rows->status, kStatusDown);
    c.setRow(d.rows->protocol, kProtocolUpAfterShut);
    // Without savesMode the prompt and the mode change through stayUnsaved, and SavedModeRow keeps
    // its value.
    if (d.savesMode)
        stay<InterfaceConfig>(c);
    else
        stayUnsaved<InterfaceConfig>(c);
}

// ---------------------------------------------------------------- the rules

// The rules tried before the enabling and disabling ones, and those tried after them.
const RuleTable<C>& rulesBeforeEnabling() {
    // Built once, on the first call. Order matters: every help line ends in "?", so the specific
    // help rules such as "exit ?" and "no ?" come before the catch-all "?" rule. The early fa0/1
    // rule takes "int fa0/1", "int fa 0/1" and "interface fastethernet 0/1". That leaves the later
    // FastEthernet 0/1 rule only "interface fa 0/1" and "int fastethernet 0/1".
    static const RuleTable<C> table{
        {.name = "interface.end", .endings = {"end"},
         .action = [](C& c) { c.toPrivileged(); }},
        {.name = "interface.exit-help", .endings = {"exit ?", "exit?"}, .action = [](C& c) { help<InterfaceConfig>(c, {"      <cr>"}); }},
        // help, first group
        {.name = "interface.interface-s0-0-1-help", .endings = {"int s0/0.1 ?", "interface s0/0.1 ?"}, .action = [](C& c) { help<InterfaceConfig>(c, {"      point-to-point"}); }},
        {.name = "interface.interface-s0-1-1-help", .endings = {"int s0/1.1 ?", "interface s0/1.1 ?"}, .action = [](C& c) { help<InterfaceConfig>(c, {"      point-to-point"}); }},
        // the sub-interface; the interface code stays
        {.name = "interface.interface-s-0-0-1", .endings = {"int s 0/0.1", "interface s 0/0.1", "int s 0/1.1", "interface s 0/1.1"},
         .action = stay<SubinterfaceConfig, InterfaceConfig>},
        {.name = "interface.encapsulation-help", .endings = {"encap ?", "encapsulation ?"}, .action = [](C& c) { help<InterfaceConfig>(c, {"      frame-relay"}); }},
        {.name = "interface.interface-fastethernet-0-1.first", .endings = {"int fa0/1", "int fa 0/1", "interface fastethernet 0/1"}, .action = [](C& c) { select(c, InterfaceFa01); }},
        // help, second group
        {.name = "interface.interface-fastethernet-help", .endings = {"int s ?", "interface s ?", "int serial ?", "interface serial ?",
                     "int s?", "interface s?", "int serial?", "interface serial?",
                     "int fa ?", "interface e ?", "int fastethernet ?", "interface fastethernet ?",
                     "int fa?", "interface e?", "int fastethernet?", "interface fastethernet?"},
         .action = [](C& c) { help<InterfaceConfig>(c, {"      <0-4>  Ethernet interface number"}); }},
        {.name = "interface.shutdown-help", .endings = {"shut ?", "shutdown ?"}, .action = [](C& c) { help<InterfaceConfig>(c, {"      <cr>"}); }},
        {.name = "interface.ip-help", .endings = {"ip ?"}, .action = [](C& c) { help<InterfaceConfig>(c, {"      address", "      ospf ", "    router "}); }},
        {.name = "interface.ip-router-help", .endings = {"ip router ?"}, .action = [](C& c) { help<InterfaceConfig>(c, {"      isis"}); }},
        {.name = "interface.ip-ospf-help", .endings = {"ip ospf ?"}, .action = [](C& c) { help<InterfaceConfig>(c, {"      cost "}); }},
        {.name = "interface.ip-ospf-cost-help", .endings = {"ip ospf cost ?"}, .action = [](C& c) { help<InterfaceConfig>(c, {"      cost "}); }},
        {.name = "interface.ip-address-help", .endings = {"ip address ?"}, .action = [](C& c) { help<InterfaceConfig>(c, {"      A.B.C.D  IP address"}); }},
        // tunnel and OSPF cost
        {.name = "interface.ip-address-10-10-30-1-255-255-255-0", .endings = {"ip address 10.10.30.1 255.255.255.0"},
         .action =
             [](C& c) {
                 // These fixed addresses come before the general address rule, so they set the
                 // tunnel rows on any selected interface. Typing .1 puts .2 into
                 // TunnelFarEndFromARow, and typing .2 puts .1 into TunnelFarEndFromCRow. Each of
                 // them also marks its own TunnelAddressFlags element.
                 c.setRow(TunnelAddressRow, "10.10.30.1");
                 c.setAddressRow(TunnelFarEndFromARow, "10.10.30.2");
                 c.flags.TunnelAddressFlags[2] = 1;
                 stay<InterfaceConfig>(c);
             }},
        {.name = "interface.ip-address-10-10-30-2-255-255-255-0", .endings = {"ip address 10.10.30.2 255.255.255.0"},
         .action =
             [](C& c) {
                 // The C-side counterpart of the rule above, with the two addresses swapped.
                 c.setRow(TunnelAddressRow, "10.10.30.2");
                 c.setAddressRow(TunnelFarEndFromCRow, "10.10.30.1");
                 c.flags.TunnelAddressFlags[3] = 1;
                 stay<InterfaceConfig>(c);
             }},
        {.name = "interface.tunnel-destination-help", .endings = {"tunnel destination ?", "tunnel source ?"}, .action = [](C& c) { help<InterfaceConfig>(c, {"      A.B.C.D"}); }},
        {.name = "interface.tunnel-destination-192-168-100-3", .endings = {"tunnel destination 192.168.100.3"},
         .action =
             [](C& c) {
                 // The destination row holds only the last destination typed; either value
                 // overwrites the other.
                 c.setRow(TunnelDestinationRow, "192.168.100.3");
                 stay<InterfaceConfig>(c);
             }},
        {.name = "interface.tunnel-destination-192-168-210-5", .endings = {"tunnel destination 192.168.210.5"},
         .action =
             [](C& c) {
                 c.setRow(TunnelDestinationRow, "192.168.210.5");
                 stay<InterfaceConfig>(c);
             }},
        {.name = "interface.ip-ospf-cost-5", .endings = {"ip ospf cost 5"},
         .action =
             [](C& c) {
                 // Accepted without writing any row or flag: only the prompt and the saved mode
                 // change.
                 stay<InterfaceConfig>(c);
             }},
        {.name = "interface.tunnel-source-192-168-210-5", .endings = {"tunnel source 192.168.210.5"},
         .action =
             [](C& c) {
                 c.setRow(TunnelSourceRow, "192.168.210.5");
                 c.print("00:13:37: %LINEPROTO-5-UPDOWN: Line protocol on Interface Tunnel0,");
                 c.print("changed state to up");
                 c.flags.TunnelSourceFlags[0] = 1;
                 stay<InterfaceConfig>(c);
             }},
        {.name = "interface.tunnel-source-192-168-100-3", .endings = {"tunnel source 192.168.100.3"},
         .action =
             [](C& c) {
                 c.setRow(TunnelSourceRow, "192.168.100.3");
                 stay<InterfaceConfig>(c);
             }},
        {.name = "interface.int-tunnel-help", .endings = {"int tunnel ?"}, .action = [](C& c) { help<InterfaceConfig>(c, {"# "}); }},
        // The tunnel's own prompt is not shown: the mode and the interface code stay.
        {.name = "interface.int-tunnel-0", .endings = {"int tunnel 0"},
         .when = [](const C& c) { return c.hostnameIs("RouterA") || c.hostnameIs("RouterC"); },
         .action = stay<InterfaceConfig>},
        // help, third group
        {.name = "interface.no-help", .endings = {"no ?"}, .action = [](C& c) { help<InterfaceConfig>(c, {"      shutdown -- shut"}); }},
        {.name = "interface.tunnel-help", .endings = {"tunnel ?"}, .action = [](C& c) { help<InterfaceConfig>(c, {"      destination", "      source"}); }},
        {.name = "interface.description-help", .endings = {"description ?", "descr ?"}, .action = [](C& c) { help<InterfaceConfig>(c, {"      ISP"}); }},
        {.name = "interface.description-isp-help", .endings = {"description isp ?", "descr isp ?"}, .action = [](C& c) { help<InterfaceConfig>(c, {"      Connection"}); }},
        {.name = "interface.description-isp-connection-help", .endings = {"description isp connection ?", "descr isp connection ?"}, .action = [](C& c) { help<InterfaceConfig>(c, {"      <cr>"}); }},
        {.name = "interface.clock-help", .endings = {"clock ?"}, .action = [](C& c) { help<InterfaceConfig>(c, {" rate   Configure serial interface clock speed"}); }},
        {.name = "interface.clock-rate-help", .endings = {"clock rate?", "clock rate ?"}, .action = [](C& c) { help<InterfaceConfig>(c, {"      Rate"}); }},
        {.name = "interface.clock-rate-56000-help", .endings = {"clock rate 56000 ?"}, .action = [](C& c) { help<InterfaceConfig>(c, {"      <cr>"}); }},
        {.name = "interface.interface-help", .endings = {"int ?", "interface ?"},
         .action = [](C& c) {
             // Lists the interface kinds and the two sub-interfaces this mode answers, with their
             // short forms after "--".
             help<InterfaceConfig>(c, {"      fastethernet -- fa", "      serial     -- s", "      s0/0.1 -- sub-interface",
                        "      s0/1.1 -- sub-interface", "      tunnel"});
         }},
        {.name = "interface.help", .endings = {"?"},
         .action = [](C& c) {
             // Catches any line ending in "?" that no earlier help rule took, such as "encap?"
             // typed without a blank.
             help<InterfaceConfig>(c, {"      interface -- int                    encapsulation -- encap", "      shutdown  -- shut",
                        "      exit                                    clockrate", "      ip", "      no",
                        "      descr", "      tunnel"});
         }},
        // the border router's FastEthernet 0/0 address
        {.name = "interface.address.border-router-fa0-0", .action = bgpAddressRule, .match = bgpAddressRuleHolds},
        // interface selection
        {.name = "interface.interface-fastethernet-0-0", .endings = {"int fa 0/0", "interface fa 0/0", "int fa0/0", "interface fastethernet 0/0", "int fastethternet 0/0"},
         .action = [](C& c) { select(c, InterfaceFa00); }},
        {.name = "interface.interface-fastethernet-0-1", .endings = {"interface fa 0/1", "int fa0/1", "interface fastethernet 0/1", "int fa 0/1", "int fastethernet 0/1"},
         .action = [](C& c) { select(c, InterfaceFa01); }},
        {.name = "interface.interface-fastethernet-0-2", .endings = {"int fa 0/2", "interface fa 0/2", "int fa0/2", "interface fastethernet 0/2", "int fastethernet 0/2"},
         .action = [](C& c) { select(c, InterfaceFa02); }},
        {.name = "interface.interface-fastethernet-0-3.missing", .endings = {"int fa 0/3", "interface fa 0/3", "int fa0/3", "int fastethernet 0/3", "interface fastethernet 0/3"},
         .when = [](const C& c) { return c.deviceIndex != RouterB; },
         .action =
             [](C& c) {
                 // Reached on every device except RouterB. The refusal keeps the selected
                 // interface and SavedModeRow unchanged, so the next rule selects FastEthernet 0/3
                 // only on RouterB.
                 c.print("  ");
                 c.print("the interface is not available");
                 stayUnsaved<InterfaceConfig>(c);
             }},
        {.name = "interface.interface-fastethernet-0-3", .endings = {"int fa 0/3", "interface fa 0/3", "int fa0/3", "int fastethernet 0/3", "interface fastethernet 0/3"},
         .action = [](C& c) { select(c, InterfaceFa03); }},
        {.name = "interface.interface-s0-0", .endings = {"int s0/0", "interface s0/0", "int s 0/0"}, .action = [](C& c) { select(c, InterfaceSerial00); }},
        {.name = "interface.interface-s0-1", .endings = {"int s 0/1", "int s0/1", "interface s0/1"}, .action = [](C& c) { select(c, InterfaceSerial01); }},
        // the address commands
        {.name = "interface.ip-address", .action = addressCommand, .match = addressCommandHolds},
        // nothing is stored
        {.name = "interface.description-isp", .action =
             [](C& c) {
                 stay<InterfaceConfig>(c);
             },
         .match =
             [](const C& c, std::string_view) {
                 // Tested on word slots rather than endings, so more words after "connection"
                 // still match. The same line ending in " ?" was already answered by the
                 // description help rules above. The second slot is compared with blanks around
                 // the word, and the third and fourth without.
                 return (c.words[1] == " descr " || c.words[1] == " description ") && c.words[2] == "isp" &&
                        c.words[3] == "connection";
             }},
    };
    return table;
}

const RuleTable<C>& rulesAfterEnabling() {
    static const RuleTable<C> table{
        // an empty command, or a line ending in a blank
        {.name = "interface.blank", .endings = {" "}, .action = stay<InterfaceConfig>},
        {.name = "interface.exit", .endings = {"exit"},
         .action =
             [](C& c) {
                 // Leaves for global configuration and saves that mode; "exit ?" was already
                 // answered by the help rule in the first table.
                 enterMode(c, GlobalConfig);
             }},
        {.name = "interface.ip-router-isis.fa0-0", .endings = {"ip router isis"},
         .when = on<InterfaceFa00>,
         .action =
             [](C& c) {
                 // IS-IS on fa0/0 or fa0/2 echoes the bare prompt without saving the mode; this
                 // table answers the line only on those two interfaces.
                 barePromptLine(c);
                 stayUnsaved<InterfaceConfig>(c);
             }},
        {.name = "interface.ip-router-isis.fa0-2", .endings = {"ip router isis"},
         .when = on<InterfaceFa02>,
         .action =
             [](C& c) {
                 barePromptLine(c);
                 stayUnsaved<InterfaceConfig>(c);
             }},
        {.name = "interface.clock-rate-56000", .endings = {"clock rate 56000"}, .when = on<InterfaceSerial00>, .action = stay<InterfaceConfig>},
    };
    return table;
}

const RuleTable<C>& rules() {
    // Joined once, in this order: the fixed rules first, then the rules built from kEnables, then
    // those built from kDisables, then the rest. The disabling rules get no endings and use
    // isDisable as their line test.
    static const RuleTable<C> table = joined({
        rulesBeforeEnabling(),
        RowRule<C, kEnables, enableOnPort, enablePort>::rules(&PortEnable::rule, kEnableEndings),
        RowRule<C, kDisables, disableOnPort, disablePort>::rules(&PortDisable::rule, {}, isDisable),
        rulesAfterEnabling(),
    });
    return table;
}

}  // namespace

// Exposes the same static table that the interpreter runs.
const RuleTable<RouterConsole>& interfaceConfigRules() { return rules(); }

void interfaceConfigInterpreter(RouterConsole& c) {
    // The rules match this text as a whole, and it is also split into word slots.
    const std::string line = c.commandLine.text();
    // The slots are reset before splitting, so words from the previous command cannot reach the
    // description rule's slot test.
    c.words = WordSlots{};
    c.split(line, c.words);
    if (!runRules(rules(), c, line)) c.reject();  // no rule answered: the rejection
}

}  // namespace brevik
