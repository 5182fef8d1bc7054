// The switch's configuration modes: global configuration, interface configuration, VLAN
// configuration and VLAN database mode. Together they carry the VLAN lab: the host name,
// interface VLAN 1's address and its "no shutdown", VLAN 2 "Sales" (from global configuration
// or in VLAN database mode), port Fa0/2 into access mode and into VLAN 2, and port Fa0/1 as a
// trunk for VLANs 1 and 2. Every line is taken as typed; the first rule whose test passes
// decides. In global, interface and VLAN configuration a line that no rule takes gets no
// answer: the typed line is offered again.
#include "engine/Scenario.h"
#include "engine/switch/SwitchInterpreters.h"

namespace brevik::sw {

namespace {

using C = SwitchConsole;

// Answers a handled line with the prompt of the mode the console is already in, so the mode does
// not change. The rules that accept a command without printing anything use it.
void stay(C& c) { c.prompt(c.cliMode); }

// Prints the prompt of the target mode first, then records that mode in cliMode as the current
// one.
void enter(C& c, int mode) {
    c.prompt(mode);
    c.cliMode = mode;
}

// The prompt of VLAN configuration after a line was answered there: a blank before the
// parenthesis.
constexpr std::string_view kVlanConfigAfterAnswer = " (config-vlan)# ";

// Joins the lab's enable password and " ?" into one help line on the first call and hands out the
// same string afterwards. The rule below tests every global line against it with endsWith, so the
// text is built only once.
const std::string& enableSecretHelp() {
    static const std::string text = std::string("enable secret ") + scenario::kEnablePassword + " ?";
    return text;
}

// ---------------------------------------------------------------- global configuration

const RuleTable<C>& globalRules() {
    // A function-local static, built on the first call; each later call returns the same rules.
    // Their order is the matching order. The hostname rule is tested by words instead of endings
    // and sits last, so every ending rule is tried before it.
    static const RuleTable<C> table{
        {.name = "switch.config.exit", .endings = {"end", "exit"},
         .action = [](C& c) {
             c.prompt(PrivilegedExec);
             // Leaving configuration clears the selected interface, so a trunk command fails
             // onFa01 until Fa0/1 is selected again.
             c.flags.CurrentInterface = 0;
             c.cliMode = PrivilegedExec;
         }},
        // the line is shown twice
        {.name = "switch.config.vlan-help", .endings = {"vlan ?"},
         .action = [](C& c) {
             // The typed line is echoed a second time before the VLAN range is shown.
             c.repeatLine();
             answer(c, {"      <1-4094>        ISL VLAN ID's <1-4094>"});
         }},
        {.name = "switch.config.vlan-2", .endings = {"vlan 2"},
         .action = [](C& c) {
             // Echoes the line, then moves to VLAN configuration, where "name Sales" sets
             // VlanState to 1.
             c.repeatLine();
             enter(c, VlanConfig);
         }},
        {.name = "switch.config.interface-fast-ethernet-0-1", .endings = {"int fa 0/1", "int FA0/1", "interface FastEthernet 0/1", "int fa0/1"},
         .action = [](C& c) {
             enter(c, InterfaceConfig);
             // Recording Fa0/1 lets the trunk rules of interface configuration pass their onFa01
             // test.
             c.flags.CurrentInterface = kSwitchFa01;
         }},
        {.name = "switch.config.interface-fast-ethernet-0-1-help", .endings = {"int fa 0/1 ?", "int fa 0/1?", "int fa0/1 ?", "interface FastEthernet0/1?",
                     "interface FastEthernet 0/1?", "int fa0/1?"},
         .action = [](C& c) { answer(c, {" <cr> "}); }},
        {.name = "switch.config.int-fastethernet-0-help", .endings = {"int FA0?", "int FastEthernet0?", "int FastEthernet 0?", "int fa0?"},
         .action = [](C& c) { answer(c, {"     /"}); }},
        {.name = "switch.config.interface-fast-ethernet-0-2-help", .endings = {"int fa 0/2?", "int fa0/2?", "interface FastEthernet0/2?", "interface FastEthernet 0/2?"},
         .action = [](C& c) { answer(c, {" <cr> "}); }},
        {.name = "switch.config.interface-fast-ethernet-0-2", .endings = {"int fa 0/2", "int FA0/2", "interface FastEthernet 0/2", "int fa0/2"},
         .action = [](C& c) {
             enter(c, InterfaceConfig);
             c.flags.CurrentInterface = kSwitchFa02;
             // Fa02State 1 makes "shut" and "no shut" name FA0/2 instead of Vlan1. Entering the
             // port again after it joined VLAN 2 sets the state from 2 back to 1, so those
             // messages are answered once more.
             c.flags.Fa02State = 1;
         }},
        {.name = "switch.config.int-fastethernet-0-slash-help", .endings = {"int FA0/?", "int FastEthernet0/?", "int FastEthernet 0/?", "int fa0/?"},
         .action = [](C& c) { answer(c, {"    <0-1>  FastEthernet interface number"}); }},
        {.name = "switch.config.int-fast-ethernet-help", .endings = {"int FastEthernet?", "int FastEthernet ?", "int fa ?", "int fa?"},
         .action = [](C& c) { answer(c, {"    <0-1>  FastEthernet interface number "}); }},
        {.name = "switch.config.line-vty-0-4-help", .endings = {"line vty 0 4 ?"}, .action = [](C& c) { answer(c, {"         <cr> "}); }},
        {.name = "switch.config.interface-help", .endings = {"int?", "int ?", "interface?", "interface ?"},
         .action = [](C& c) { answer(c, {"      vlan", "      FastEthernet   fa"}); }},
        {.name = "switch.config.interface-vlan", .endings = {"int vlan ", "int vlan", "int VLAN", "interface vlan", "interface VLAN"},
         .action = [](C& c) { answer(c, {"      incomplete command"}); }},
        {.name = "switch.config.interface-vlan-help", .endings = {"int vlan ?", "int vlan?", "int VLAN ?", "int VLAN?", "interface VLAN ?", "interface VLAN?"},
         .action = [](C& c) { answer(c, {"      <1-1005>  VLAN interface number"}); }},
        // interface VLAN 1; the interface code stays as it was
        {.name = "switch.config.interface-vlan-1", .endings = {"int vlan 1", "int vlan1", "int VLAN 1", "int VLAN1", "interface VLAN 1", "interface VLAN1"},
         .action = [](C& c) { enter(c, InterfaceConfig); }},
        {.name = "switch.config.hostname-help", .endings = {"host?", "host ?", "hostname?", "hostname ?"},
         .action = [](C& c) { answer(c, {"      WORD  The system's network name", "      <cr>"}); }},
        {.name = "switch.config.enable-help", .endings = {"enable ?"}, .action = [](C& c) { answer(c, {"      secret"}); }},
        {.name = "switch.config.enable-secret-help", .endings = {"enable secret ?"},
         .action = [](C& c) { answer(c, {"      LINE   The UNENCRYPTED (cleartext) 'enable' secret"}); }},
        {.name = "switch.config.enable-secret-password-help", .action = [](C& c) { answer(c, {"      <cr>"}); },
         .match = [](const C&, std::string_view line) { return endsWith(line, enableSecretHelp()); }},
        {.name = "switch.config.line-help", .endings = {"line ?"}, .action = [](C& c) { answer(c, {"      vty"}); }},
        {.name = "switch.config.line-vty-help", .endings = {"line vty ?"}, .action = [](C& c) { answer(c, {"      <0-4>  First Line number"}); }},
        {.name = "switch.config.line-vty-0-help", .endings = {"line vty 0 ?"}, .action = [](C& c) { answer(c, {"      <1-4>  Last Line number", "      <cr>"}); }},
        {.name = "switch.config.exit-help", .endings = {"exit ?", "exit?"}, .action = [](C& c) { answer(c, {"      <cr>"}); }},
        {.name = "switch.config.help", .endings = {"?"},
         .action = [](C& c) {
             // Lists the commands this table takes, with "int" given as the short form of
             // interface.
             answer(c, {"      interface -- int", "      enable", "      exit", "      line", "      hostname", "      vlan"});
         }},
        // the lab's host name only, by the words of the line
        {.name = "switch.config.hostname", .action =
             [](C& c) {
                 // Only the lab's name can reach this point, so that constant is stored instead of
                 // anything read from the line.
                 c.hostnameRow = scenario::kSwitchHostname;
                 stay(c);
             },
         .match = [](const C& c, std::string_view) {
             // words[1] is compared with the blanks written around it. For example, "hostname X"
             // passes only when X equals scenario::kSwitchHostname. Any other name matches no rule
             // and gets no answer.
             return (c.words[1] == " hostname " || c.words[1] == " host ") && c.words[2] == scenario::kSwitchHostname;
         }},
    };
    return table;
}

// ---------------------------------------------------------------- interface configuration

bool onFa01(const C& c) { return c.flags.CurrentInterface == kSwitchFa01; }
// A template, so each shutdown rule can pass a plain function as its when test. fa02State<0> holds
// before Fa0/2 was entered and fa02State<1> after it. No rule tests 2, the value set once the port
// joined VLAN 2.
template <int State>
bool fa02State(const C& c) {
    return c.flags.Fa02State == State;
}

// The interface state messages come after a pause of four units.
void afterPause(C& c, std::initializer_list<std::string_view> lines) {
    // Four calls to pause come before the message lines.
    for (int i = 0; i < 4; ++i) c.pause();
    answer(c, lines);
}

const RuleTable<C>& interfaceRules() {
    // Built once like the global table, and matched top-down in this order. Rules that share an
    // ending must keep the longer one first, as with "no shut" before "shut".
    static const RuleTable<C> table{
        // "#" without a blank
        {.name = "switch.interface.end", .endings = {"end"},
         .action = [](C& c) {
             // Unlike the exit from global configuration, "end" sets the bare prompt directly and
             // leaves CurrentInterface and Fa02State as they were.
             c.setPrompt("#");
             c.cliMode = PrivilegedExec;
         }},
        {.name = "switch.interface.exit-help", .endings = {"exit ?", "exit?"}, .action = [](C& c) { answer(c, {"      <cr>"}); }},
        {.name = "switch.interface.interface-fast-ethernet-0-1", .endings = {"int fa 0/1", "int FA0/1", "interface FastEthernet 0/1", "int fa0/1"},
         .action = [](C& c) {
             // Selecting Fa0/1 from inside interface configuration keeps the mode and only changes
             // which port the trunk rules see.
             c.flags.CurrentInterface = kSwitchFa01;
             stay(c);
         }},
        {.name = "switch.interface.interface-fast-ethernet-0-1-help", .endings = {"int fa 0/1 ?", "int FA0/1 ?", "interface FastEthernet 0/1 ?", "int fa0/1 ?"},
         .action = [](C& c) {
             answer(c, {"      <cr>"});
             // Even the help line selects Fa0/1, so a trunk command typed next passes onFa01.
             c.flags.CurrentInterface = kSwitchFa01;
         }},
        // the trunk on Fa0/1 only
        {.name = "switch.interface.switchport-trunk-allowed-vlan-1-2", .endings = {"switchport trunk allowed vlan 1,2"}, .when = onFa01,
         .action = [](C& c) {
             // The trunk commands change no flag and are only acknowledged with the prompt. On any
             // other interface the test fails and matching goes on down the table.
             stay(c);
         }},
        {.name = "switch.interface.switchport-trunk-encapsulation-dot1q", .endings = {"switchport trunk encapsulation dot1q"}, .when = onFa01,
         .action = [](C& c) {
             stay(c);
         }},
        {.name = "switch.interface.switchport-trunk-allowed-help", .endings = {"switchport trunk allowed ?"}, .action = [](C& c) { answer(c, {"      vlan 1,2 "}); }},
        {.name = "switch.interface.switchport-trunk-encapsulation-help", .endings = {"switchport trunk encapsulation ?"}, .action = [](C& c) { answer(c, {"      dot1q"}); }},
        {.name = "switch.interface.switchport-trunk-help", .endings = {"switchport trunk ?"}, .action = [](C& c) { answer(c, {"      encapsulation", "      allowed"}); }},
        {.name = "switch.interface.switchport-mode-trunk", .endings = {"switchport mode trunk"}, .when = onFa01,
         .action = [](C& c) {
             stay(c);
         }},
        // the port joins VLAN 2 once access mode was given, on whichever interface
        {.name = "switch.interface.switchport-access-vlan-2", .endings = {"switchport access vlan 2"}, .when = [](const C& c) { return c.flags.AccessModeSet != 0; },
         .action = [](C& c) {
             // With Fa02State 2, neither shutdown pair has a passing test. VlanState 2 records the
             // port's membership. Without access mode, no later rule ends the way this line does,
             // so it gets no answer.
             c.flags.Fa02State = 2;
             c.flags.VlanState = 2;
             stay(c);
         }},
        {.name = "switch.interface.switchport-access-vlan-2-help", .endings = {"switchport access vlan 2 ?", "switchport access vlan 2?"}, .action = [](C& c) { answer(c, {"    <cr>"}); }},
        {.name = "switch.interface.switchport-access-vlan", .endings = {"switchport access vlan ", "switchport access vlan"},
         .action = [](C& c) { answer(c, {"% Incomplete Command."}); }},
        {.name = "switch.interface.switchport-mode-access-help", .endings = {"switchport mode access ?", "switchport mode access?"}, .action = [](C& c) { answer(c, {"     <cr>"}); }},
        {.name = "switch.interface.switchport-mode-access", .endings = {"switchport mode access"},
         .action = [](C& c) {
             // Sets the flag that the "switchport access vlan 2" rule tests. Nothing in this file
             // clears it.
             c.flags.AccessModeSet = 1;
             stay(c);
         }},
        {.name = "switch.interface.switchport-mode-help", .endings = {"switchport mode ?", "switchport mode?"}, .action = [](C& c) { answer(c, {"    access", "    trunk"}); }},
        {.name = "switch.interface.switchport-access-vlan-help", .endings = {"switchport access vlan ?", "switchport access vlan?"},
         .action = [](C& c) { answer(c, {"    <1-1005>  VLAN ID of the VLAN when this port is in access mode"}); }},
        {.name = "switch.interface.switchport-access-help", .endings = {"switchport access ?", "switchport access?"},
         .action = [](C& c) { answer(c, {"    vlan  Set VLAN when interface is in access mode"}); }},
        {.name = "switch.interface.switchport-help", .endings = {"switchport ?", "switchport?"},
         .action = [](C& c) { answer(c, {"    access", "    mode", "    trunk"}); }},
        // no task ticks here
        {.name = "switch.interface.fast-ethernet-fa0-2", .endings = {"int fa 0/2", "int FA0/2", "FastEthernet fa0/2", "int fa0/2"},
         .action = [](C& c) {
             // Like entering Fa0/2 from global configuration, this sets Fa02State back to 1 even
             // after the port had reached 2.
             c.flags.CurrentInterface = kSwitchFa02;
             c.flags.Fa02State = 1;
             stay(c);
         }},
        {.name = "switch.interface.int-fastethernet-0-help", .endings = {"int FA0?", "FastEthernet fa0?", "int fa0?"}, .action = [](C& c) { answer(c, {"     /"}); }},
        {.name = "switch.interface.int-fastethernet-0-slash-help", .endings = {"int FA0/?", "FastEthernet fa0/?", "int fa0/?"},
         .action = [](C& c) { answer(c, {"    <0-1>  FastEthernet interface number"}); }},
        {.name = "switch.interface.int-fa-help", .endings = {"int fa ?", "int fa?"}, .action = [](C& c) { answer(c, {"    <0-1>  FastEthernet interface number "}); }},
        {.name = "switch.interface.int-help", .endings = {"int ?", "int?"}, .action = [](C& c) { answer(c, {"    vlan ", "    FastEthernet   fa"}); }},
        {.name = "switch.interface.shutdown-help", .endings = {"shut ?", "shutdown ?"}, .action = [](C& c) { answer(c, {"      <cr>"}); }},
        {.name = "switch.interface.ip-help", .endings = {"ip?", "ip ?"}, .action = [](C& c) { answer(c, {"      address"}); }},
        {.name = "switch.interface.ip-address-help", .endings = {"ip address?", "ip address ?"}, .action = [](C& c) { answer(c, {"      A.B.C.D  IP address"}); }},
        {.name = "switch.interface.ip-address-10-10-20-250-help", .endings = {"ip address 10.10.20.250 ?", "ip address 10.10.20.250?"},
         .action = [](C& c) { answer(c, {"     A.B.C.D.   IP Subnet Mask  "}); }},
        {.name = "switch.interface.ip-address-10-10-20-250-255-255-255-0", .endings = {"ip address 10.10.20.250 255.255.255.0"},
         .action = [](C& c) {
             // Only this exact address and mask match. The address is acknowledged with the prompt
             // and not stored.
             stay(c);
         }},
        {.name = "switch.interface.no-help", .endings = {"no ?"}, .action = [](C& c) { answer(c, {"      shutdown -- shut"}); }},
        {.name = "switch.interface.no-shutdown-help", .endings = {"no shut ?", "no shutdown ?"}, .action = [](C& c) { answer(c, {"      <cr>"}); }},
        {.name = "switch.interface.help", .endings = {"?"},
         .action = [](C& c) {
             // Lists the commands of interface configuration.
             answer(c, {"      shutdown  -- shut", "      switchport", "      ip", "      Interface   --  if", "      no",
                        "      exit                                   "});
         }},
        // the line is echoed with the command, then the error
        {.name = "switch.interface.ip-words", .action =
             [](C& c) {
                 c.prompt(InterfaceConfig);
                 // Appending "ip" to the pending line makes the echo show the command before the
                 // error.
                 c.pendingLine += "ip";
                 // The echoed line is output before the error text.
                 c.outputStep();
                 answer(c, {"% Incomplete Command."});
             },
         .match = [](const C& c, std::string_view) { return c.words[1] == "ip"; }},
        {.name = "switch.interface.ip-address", .endings = {"ip address"},
         .action = [](C& c) {
             // The prompt carries the command itself, so the echo and the error appear as two
             // separate steps.
             c.setPrompt("(config-if)#ip address");
             c.outputStep();
             answer(c, {"% Incomplete Command."});
         }},
        // the messages name Vlan1 until Fa0/2 was entered, then FA0/2; once the port
        // is in VLAN 2 they get no answer. "no shut" is tried before "shut".
        {.name = "switch.interface.no-shutdown.vlan1", .endings = {"no shut", "no shutdown"}, .when = fa02State<0>,
         .action = [](C& c) {
             // Fa0/2 was never entered, so the message names Vlan1.
             afterPause(c, {" %LINEPROTO-5-UPDOWN: Line Protocol on Interface Vlan1, changed to up"});
         }},
        {.name = "switch.interface.no-shutdown.fa0-2", .endings = {"no shut", "no shutdown"}, .when = fa02State<1>,
         .action = [](C& c) {
             // Fa0/2 was entered and has not yet joined VLAN 2, so the message names FA0/2.
             afterPause(c, {" %LINEPROTO-5-UPDOWN: Line Protocol on Interface FA0/2, changed to up"});
         }},
        {.name = "switch.interface.shutdown.vlan1", .endings = {"shutdown", "shut"}, .when = fa02State<0>,
         .action = [](C& c) { afterPause(c, {" %LINK-5-CHANGED: Interface Vlan1, changed state to ", "administratively down"}); }},
        {.name = "switch.interface.shutdown.fa0-2", .endings = {"shutdown", "shut"}, .when = fa02State<1>,
         .action = [](C& c) { afterPause(c, {" %LINK-5-CHANGED: Interface FA0/2, changed state to administratively down "}); }},
        {.name = "switch.interface.blank", .endings = {" "}, .action = stay},
        {.name = "switch.interface.exit", .endings = {"exit"}, .action = [](C& c) { enter(c, GlobalConfig); }},
    };
    return table;
}

// ---------------------------------------------------------------- VLAN configuration

const RuleTable<C>& vlanConfigRules() {
    // Built once; every rule returns to the prompt with the blank, except exit, which goes back to
    // global configuration.
    static const RuleTable<C> table{
        {.name = "switch.vlan.exit", .endings = {"exit"}, .action = [](C& c) { enter(c, GlobalConfig); }},
        {.name = "switch.vlan.name-help", .endings = {"name ?"},
         .action = [](C& c) {
             // The help text is printed, then the VLAN prompt with its leading blank.
             c.print("        WORD         ISL VLAN IDs");
             c.setPrompt(kVlanConfigAfterAnswer);
         }},
        {.name = "switch.vlan.name-sales", .endings = {"name Sales"},
         .action = [](C& c) {
             c.setPrompt(kVlanConfigAfterAnswer);
             // Records the VLAN's name with the same VlanState value that the VLAN database
             // command sets.
             c.flags.VlanState = 1;
         }},
        // any other line gets no answer
        {.name = "switch.vlan.help", .endings = {"?"},
         .action = [](C& c) {
             // Lists the single command this mode takes.
             c.print("        name        Internal command");
             c.setPrompt(kVlanConfigAfterAnswer);
         }},
    };
    return table;
}

// ---------------------------------------------------------------- VLAN database mode

const RuleTable<C>& vlanDatabaseRules() {
    // Built once. Both "end" and "exit" return to privileged EXEC, and only "exit" has a help
    // rule.
    static const RuleTable<C> table{
        {.name = "switch.vlan-database.end", .endings = {"end"}, .action = [](C& c) { enter(c, PrivilegedExec); }},
        {.name = "switch.vlan-database.exit-help", .endings = {"exit ?", "exit?"}, .action = [](C& c) { answer(c, {"      <cr>"}); }},
        // by the words of the line, so "vlan 2 name Sales ?" is the command itself
        {.name = "switch.vlan-database.vlan-name-words", .action =
             [](C& c) {
                 // The VLAN number and name are read from the line's words. For "vlan 2 name
                 // Sales" this prints "  Vlan 2 modified:" and "       Name: Sales". The match
                 // allows only those words, so the text never varies.
                 const std::string vlan = c.words[2], name = c.words[4];
                 answer(c, {"  Vlan " + vlan + " modified:", "       Name: " + name});
                 // Sets the same VlanState value as "name Sales" in VLAN configuration.
                 c.flags.VlanState = 1;
             },
         .match = [](const C& c, std::string_view) {
             // words[1] is not tested, so any first word followed by "2 name Sales" passes.
             return c.words[2] == "2" && c.words[3] == "name" && c.words[4] == "Sales";
         }},
        {.name = "switch.vlan-database.vlan-2-name-sales-help", .endings = {"vlan 2 name Sales?", "vlan 2 name Sales ?"}, .action = [](C& c) { answer(c, {"     <cr>"}); }},
        {.name = "switch.vlan-database.vlan-2-name-help", .endings = {"vlan 2 name?", "vlan 2 name ?"},
         .action = [](C& c) { answer(c, {"     WORD  The ascii name for the VLAN"}); }},
        {.name = "switch.vlan-database.vlan-2-help", .endings = {"vlan 2?", "vlan 2 ?"}, .action = [](C& c) { answer(c, {"     name       Ascii name of the VLAN"}); }},
        {.name = "switch.vlan-database.vlan-help", .endings = {"vlan?", "vlan ?"}, .action = [](C& c) { answer(c, {"      <1-1005>  ISL VLAN index"}); }},
        {.name = "switch.vlan-database.help", .endings = {"?"}, .action = [](C& c) { answer(c, {"      vlan", "      end", "      exit"}); }},
        {.name = "switch.vlan-database.exit", .endings = {"exit"}, .action = [](C& c) { enter(c, PrivilegedExec); }},
    };
    return table;
}

}  // namespace

// Gives other code the file-local tables. The qualified names reach the builders inside the
// unnamed namespace.
const RuleTable<SwitchConsole>& switchGlobalRules() { return ::brevik::sw::globalRules(); }
const RuleTable<SwitchConsole>& switchInterfaceRules() { return ::brevik::sw::interfaceRules(); }
const RuleTable<SwitchConsole>& switchVlanConfigRules() { return ::brevik::sw::vlanConfigRules(); }
const RuleTable<SwitchConsole>& switchVlanDatabaseRules() { return ::brevik::sw::vlanDatabaseRules(); }

void globalConfigInterpreter(SwitchConsole& c) {
    // The command line text is taken as a string and handed to the global table.
    const std::string line = c.commandLine.text();
    runRules(globalRules(), c, line);  // no rule: no answer, the line is offered again
}

void interfaceConfigInterpreter(SwitchConsole& c) {
    const std::string line = c.commandLine.text();
    // Same as the global interpreter, but with the interface table.
    runRules(interfaceRules(), c, line);  // no rule: no answer, the line is offered again
}

void vlanConfigInterpreter(SwitchConsole& c) {
    const std::string line = c.commandLine.text();
    // As in global and interface configuration, a line no rule takes is left without a rejection.
    runRules(vlanConfigRules(), c, line);
}

void vlanDatabaseInterpreter(SwitchConsole& c) {
    const std::string line = c.commandLine.text();
    // runRules reports whether a rule answered. Only VLAN database mode turns an unmatched line
    // into a rejection.
    if (!runRules(vlanDatabaseRules(), c, line)) c.reject();  // no rule answered: the rejection
}

}  // namespace brevik::sw
