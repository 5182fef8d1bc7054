// The switch's configuration modes: global configuration, interface configuration, VLAN
// configuration and VLAN database mode. Their help answers, their mode changes and prompts,
// the VLAN flags they set and the checklist tasks they tick.
#include <gtest/gtest.h>

#include <string>

#include "SwitchSession.h"

namespace brevik::test {
namespace {

using Lines = std::vector<std::string>;

// One help line and its expected output; an empty printed list means the echo is followed straight
// by the prompt, as for the single blank in interface configuration.
struct Answer {
    const char* typed;
    Lines printed;  // between the echoed line and the prompt
};

// Each help answer of a mode: the echoed line, the printed lines, the mode's prompt; the mode
// stays and no task ticks.
void expectHelpAnswers(int mode, const std::string& prompt, std::initializer_list<Answer> answers) {
    // Each answer gets a fresh session, so no earlier line, mode change or tick can leak into the
    // next case.
    for (const auto& a : answers) {
        SCOPED_TRACE(a.typed);
        SwitchSession s;
        s.toMode(mode);
        // The snapshot is taken after reaching the mode, so ticks made on the way there are not
        // counted; only the answered line must tick nothing.
        const auto ticks = s.sim.checklists.boxes("Form23");
        // The echo is whatever the command line shows before typing plus the typed text, e.g.
        // "Switch(config)# " + "host?" gives "Switch(config)# host?".
        const std::string echo = s.commandLine() + a.typed;
        Lines want{echo};
        want.insert(want.end(), a.printed.begin(), a.printed.end());
        want.push_back(prompt);
        // The whole list is compared, so order and every blank count: " <cr> " with its blanks
        // differs from "      <cr>".
        EXPECT_EQ(s.answer(a.typed), want);
        EXPECT_EQ(s.sw.cliMode, mode);
        EXPECT_EQ(s.sim.checklists.boxes("Form23"), ticks);
    }
}

// Several modes answer "exit ?" and similar lines with this one line, six blanks and "<cr>".
const Lines kCr{"      <cr>"};

TEST(SwitchGlobalConfig, HelpAnswers) {
    // Without a trailing blank, as answered to "int FA0/?"; "int fa?" gets the same text ending in
    // a blank, so the two are spelled out apart.
    const Lines fastEthernet{"    <0-1>  FastEthernet interface number"};
    // Upper- and lower-case "fa" get the same answers here, and "int vlan " without a question
    // mark still gets a printed answer while the mode stays.
    expectHelpAnswers(GlobalConfig, "Switch(config)# ",
                      {
                          {"int fa 0/1 ?", {" <cr> "}},
                          {"interface FastEthernet0/1?", {" <cr> "}},
                          {"int FA0?", {"     /"}},
                          {"int FastEthernet 0?", {"     /"}},
                          {"int fa0/2?", {" <cr> "}},
                          {"int FA0/?", fastEthernet},
                          {"int fa?", {"    <0-1>  FastEthernet interface number "}},
                          {"int FastEthernet ?", {"    <0-1>  FastEthernet interface number "}},
                          {"line vty 0 4 ?", {"         <cr> "}},
                          {"interface ?", {"      vlan", "      FastEthernet   fa"}},
                          {"int vlan ", {"      incomplete command"}},
                          {"interface VLAN", {"      incomplete command"}},
                          {"int VLAN ?", {"      <1-1005>  VLAN interface number"}},
                          {"interface VLAN?", {"      <1-1005>  VLAN interface number"}},
                          {"hostname ?", {"      WORD  The system's network name", "      <cr>"}},
                          {"host?", {"      WORD  The system's network name", "      <cr>"}},
                          {"enable ?", {"      secret"}},
                          {"enable secret ?", {"      LINE   The UNENCRYPTED (cleartext) 'enable' secret"}},
                          {"enable secret Tacos ?", kCr},
                          {"line ?", {"      vty"}},
                          {"line vty ?", {"      <0-4>  First Line number"}},
                          {"line vty 0 ?", {"      <1-4>  Last Line number", "      <cr>"}},
                          {"exit ?", kCr},
                          {"exit?", kCr},
                          {"?",
                           {"      interface -- int", "      enable", "      exit", "      line", "      hostname", "      vlan"}},
                      });
}

// "vlan ?" and "vlan 2" show the line twice; "int vlan ?" ends with "vlan ?" and is answered so.
TEST(SwitchGlobalConfig, VlanLinesAreShownTwice) {
    // Both lines end in "vlan ?", so both get the VLAN ID help with the echo shown twice before
    // it.
    for (const char* typed : {"vlan ?", "int vlan ?"}) {
        SwitchSession s;
        s.toMode(GlobalConfig);
        const std::string echo = std::string("Switch(config)# ") + typed;
        EXPECT_EQ(s.answer(typed), (Lines{echo, echo, "      <1-4094>        ISL VLAN ID's <1-4094>", "Switch(config)# "}));
    }
    // Any line ending in "vlan 2" enters VLAN configuration, the interface command included.
    for (const char* typed : {"vlan 2", "interface vlan 2", "no vlan 2"}) {
        // A fresh session per line keeps the mode change of one case out of the next.
        SwitchSession s;
        s.toMode(GlobalConfig);
        const std::string echo = std::string("Switch(config)# ") + typed;
        // The echo appears twice and is followed by the VLAN configuration prompt, with nothing
        // printed between.
        EXPECT_EQ(s.answer(typed), (Lines{echo, echo, "Switch(config-vlan)# "}));
        EXPECT_EQ(s.sw.cliMode, VlanConfig);
    }
}

// Each line is typed in global configuration with the interface code preset, so a line that leaves
// the code alone is seen to keep it.
TEST(SwitchGlobalConfig, ModeChangesAndTheInterfaceCode) {
    // interfaceCode is the code expected after the line; fa02Task says whether Fa02State and box
    // Check9(1) are expected to be 1.
    struct Case {
        const char* typed;
        const char* prompt;
        int mode;
        int interfaceCode;
        bool fa02Task;
    };
    // "end" and "exit" expect code 0, so leaving global configuration clears the code; the VLAN
    // interface lines expect the preset 5.
    const Case cases[] = {
        {"end", "Switch# ", PrivilegedExec, 0, false},
        {"exit", "Switch# ", PrivilegedExec, 0, false},
        {"int fa 0/1", "Switch(config-if)# ", InterfaceConfig, kSwitchFa01, false},
        {"interface FastEthernet 0/1", "Switch(config-if)# ", InterfaceConfig, kSwitchFa01, false},
        {"int FA0/2", "Switch(config-if)# ", InterfaceConfig, kSwitchFa02, true},
        {"interface FastEthernet 0/2", "Switch(config-if)# ", InterfaceConfig, kSwitchFa02, true},
        {"int fa0/2", "Switch(config-if)# ", InterfaceConfig, kSwitchFa02, true},
        {"int vlan1", "Switch(config-if)# ", InterfaceConfig, 5, false},  // the code stays as it was
        {"interface VLAN 1", "Switch(config-if)# ", InterfaceConfig, 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        SwitchSession s;
        s.toMode(GlobalConfig);
        // 5 is the preset the VLAN interface cases expect back unchanged.
        s.sw.flags.CurrentInterface = 5;
        // One echo then the new prompt; a doubled echo is how an unanswered line shows.
        EXPECT_EQ(s.answer(c.typed), (Lines{std::string("Switch(config)# ") + c.typed, c.prompt}));
        EXPECT_EQ(s.sw.cliMode, c.mode);
        EXPECT_EQ(s.sw.flags.CurrentInterface, c.interfaceCode);
        // Entering FastEthernet 0/2 from global configuration sets Fa02State to 1 and ticks
        // Check9(1) together; every other case leaves both 0.
        EXPECT_EQ(s.sw.flags.Fa02State, c.fa02Task ? 1 : 0);
        EXPECT_EQ(s.box("Check9(1)"), c.fa02Task ? 1 : 0);
    }
}

// Only the lab's name is taken, by the words of the line; once set, other names get no answer.
TEST(SwitchGlobalConfig, HostNameSwitchAOnly) {
    // The abbreviation "host" and trailing extra words are taken alike, since only the words at
    // their positions are checked.
    for (const char* typed : {"hostname switch-A", "host switch-A", "hostname switch-A extra words"}) {
        SCOPED_TRACE(typed);
        SwitchSession s;
        s.toMode(GlobalConfig);
        // The prompt already carries the new name on the line right after the command.
        EXPECT_EQ(s.answer(typed), (Lines{std::string("Switch(config)# ") + typed, "switch-A(config)# "}));
        EXPECT_EQ(s.sw.hostname(), "switch-A");
        EXPECT_EQ(s.box("Check3"), 1);
        // Once the name is set, another name gets the doubled echo and the hostname stays.
        EXPECT_EQ(s.answer("hostname Router"), (Lines{"switch-A(config)# hostname Router", "switch-A(config)# hostname Router"}));
        EXPECT_EQ(s.sw.hostname(), "switch-A");
    }
    // A capital S, no name, a double blank before the name and other leading words are each left
    // unanswered.
    for (const char* typed : {"hostname Switch-A", "hostname", "hostname  switch-A", "name switch-A", "xhostname switch-A"}) {
        SCOPED_TRACE(typed);
        SwitchSession s;
        s.toMode(GlobalConfig);
        // Only the hostname and the box are checked here, not the printed lines.
        s.line(typed);
        EXPECT_EQ(s.sw.hostname(), "Switch");
        EXPECT_EQ(s.box("Check3"), 0);
    }
}

// "enable secret" and "line vty" are offered by the help but get no answer.
TEST(SwitchGlobalConfig, HelpOffersMoreThanItTakes) {
    // "router rip" is neither offered nor taken; all three get the doubled echo and the mode
    // stays.
    for (const char* typed : {"enable secret Tacos", "line vty 0 4", "router rip"}) {
        SCOPED_TRACE(typed);
        SwitchSession s;
        s.toMode(GlobalConfig);
        const std::string echo = std::string("Switch(config)# ") + typed;
        EXPECT_EQ(s.answer(typed), (Lines{echo, echo}));
        EXPECT_EQ(s.sw.cliMode, GlobalConfig);
    }
}

// ---------------------------------------------------------------- interface configuration

TEST(SwitchInterfaceConfig, HelpAnswers) {
    // As in global configuration, the line without a trailing blank answers "FastEthernet fa0/?".
    const Lines fastEthernet{"    <0-1>  FastEthernet interface number"};
    // The "ip" and "ip address" entries print a copy of the echo before the message, the second
    // copy without a blank after "#"; a single blank prints nothing between echo and prompt.
    expectHelpAnswers(InterfaceConfig, "Switch(config-if)# ",
                      {
                          {"exit ?", kCr},
                          {"switchport trunk allowed ?", {"      vlan 1,2 "}},
                          {"switchport trunk encapsulation ?", {"      dot1q"}},
                          {"switchport trunk ?", {"      encapsulation", "      allowed"}},
                          {"switchport access vlan 2?", {"    <cr>"}},
                          {"switchport access vlan", {"% Incomplete Command."}},
                          {"switchport access vlan ", {"% Incomplete Command."}},
                          {"switchport mode access ?", {"     <cr>"}},
                          {"switchport mode?", {"    access", "    trunk"}},
                          {"switchport access vlan ?", {"    <1-1005>  VLAN ID of the VLAN when this port is in access mode"}},
                          {"switchport access ?", {"    vlan  Set VLAN when interface is in access mode"}},
                          {"switchport?", {"    access", "    mode", "    trunk"}},
                          {"int fa0?", {"     /"}},
                          {"FastEthernet fa0/?", fastEthernet},
                          {"int fa ?", {"    <0-1>  FastEthernet interface number "}},
                          {"int ?", {"    vlan ", "    FastEthernet   fa"}},
                          {"shutdown ?", kCr},
                          {"ip?", {"      address"}},
                          {"ip address ?", {"      A.B.C.D  IP address"}},
                          {"ip address 10.10.20.250?", {"     A.B.C.D.   IP Subnet Mask  "}},
                          {"no ?", {"      shutdown -- shut"}},
                          {"no shutdown ?", kCr},
                          {"?",
                           {"      shutdown  -- shut", "      switchport", "      ip", "      Interface   --  if", "      no",
                            "      exit                                   "}},
                          {"ip", {"Switch(config-if)# ip", "% Incomplete Command."}},
                          {"ip address", {"Switch(config-if)#ip address", "% Incomplete Command."}},
                          {" ", {}},
                      });
}

// "exit" keeps the interface code while going back to global configuration.
TEST(SwitchInterfaceConfig, EndAndExit) {
    SwitchSession s;
    s.toMode(InterfaceConfig);
    s.sw.flags.CurrentInterface = kSwitchFa01;
    EXPECT_EQ(s.answer("exit"), (Lines{"Switch(config-if)# exit", "Switch(config)# "}));
    EXPECT_EQ(s.sw.cliMode, GlobalConfig);
    EXPECT_EQ(s.sw.flags.CurrentInterface, kSwitchFa01);
    // A line typed in interface configuration before "end" does not keep "end" from leaving.
    s.line("int vlan 1");
    // This prompt is "Switch#" with no trailing blank, unlike the "Switch# " after leaving VLAN
    // database mode.
    EXPECT_EQ(s.answer("end"), (Lines{"Switch(config-if)# end", "Switch#"}));
    EXPECT_EQ(s.sw.cliMode, PrivilegedExec);
}

// The trunk commands are taken on FastEthernet 0/1 only, entered from global configuration or
// from interface configuration; anywhere else they get no answer.
TEST(SwitchInterfaceConfig, TrunkOnFastEthernet01Only) {
    // Each trunk line is paired with the box it ticks when taken.
    const std::pair<const char*, const char*> trunk[] = {
        {"switchport mode trunk", "Check10(4)"},
        {"switchport trunk encapsulation dot1q", "Check10(5)"},
        {"switchport trunk allowed vlan 1,2", "Check10(6)"},
    };
    // Apart from "from global", each way first enters interface VLAN 1 and then types the way
    // inside interface configuration; even the help line "int fa 0/1 ?" selects FastEthernet 0/1
    // there.
    for (const char* way : {"from global", "int fa0/1", "int fa 0/1 ?", "int fa0/2", "int vlan 1"}) {
        SCOPED_TRACE(way);
        SwitchSession s;
        s.toMode(GlobalConfig);
        if (std::string(way) == "from global") s.line("int fa0/1");
        else s.lines({"int vlan 1", way});
        // The flag decides which answer is expected, and the next check ties it to the way: true
        // only for ways naming "0/1" or for entering from global configuration.
        const bool onFa01 = s.sw.flags.CurrentInterface == kSwitchFa01;
        EXPECT_EQ(onFa01, std::string(way).find("0/1") != std::string::npos || std::string(way) == "from global");
        for (const auto& [typed, box] : trunk) {
            const std::string echo = s.commandLine() + typed;
            // On Fa0/1 a trunk line gets one echo and the prompt; elsewhere it is left on the
            // line, giving the doubled echo.
            const Lines want = onFa01 ? Lines{echo, "Switch(config-if)# "} : Lines{echo, echo};
            EXPECT_EQ(s.answer(typed), want);
            // An unanswered line stays on the command line, so it is erased before the next one is
            // typed onto it.
            if (!onFa01) s.erase(typed);
            EXPECT_EQ(s.box(box), onFa01 ? 1 : 0) << typed;
        }
    }
}

// Port Fa0/2 joins VLAN 2 once access mode was given, on any interface.
TEST(SwitchInterfaceConfig, AccessVlanNeedsAccessModeFirst) {
    // Access mode has not been given yet, so the VLAN assignment goes unanswered and sets nothing.
    SwitchSession s;
    s.toMode(InterfaceConfig);  // interface VLAN 1
    EXPECT_EQ(s.answer("switchport access vlan 2"),
              (Lines{"Switch(config-if)# switchport access vlan 2", "Switch(config-if)# switchport access vlan 2"}));
    EXPECT_EQ(s.sw.flags.VlanState, 0);
    EXPECT_EQ(s.box("Check10(0)"), 0);
    // The unanswered line is erased before access mode is given.
    s.erase("switchport access vlan 2");
    s.line("switchport mode access");
    EXPECT_EQ(s.sw.flags.AccessModeSet, 1);
    EXPECT_EQ(s.answer("switchport access vlan 2"), (Lines{"Switch(config-if)# switchport access vlan 2", "Switch(config-if)# "}));
    // Both VlanState and Fa02State become 2 although the current interface is VLAN 1, not Fa0/2.
    EXPECT_EQ(s.sw.flags.VlanState, 2);
    EXPECT_EQ(s.sw.flags.Fa02State, 2);
    EXPECT_EQ(s.box("Check10(0)"), 1);
}

// The address line ticks Check4 whether interface VLAN 1 or FastEthernet 0/1 is being configured.
TEST(SwitchInterfaceConfig, AddressTicksOnAnyInterface) {
    for (const char* way : {"int vlan 1", "int fa0/1"}) {
        SwitchSession s;
        s.toMode(GlobalConfig);
        s.line(way);
        EXPECT_EQ(s.answer("ip address 10.10.20.250 255.255.255.0"),
                  (Lines{"Switch(config-if)# ip address 10.10.20.250 255.255.255.0", "Switch(config-if)# "}));
        EXPECT_EQ(s.box("Check4"), 1);
    }
}

// The state messages name Vlan1 until Fa0/2 was entered, then FA0/2; once the port is in
// VLAN 2 they get no answer.
TEST(SwitchInterfaceConfig, StateMessagesFollowFastEthernet02) {
    const std::string vlan1Up = " %LINEPROTO-5-UPDOWN: Line Protocol on Interface Vlan1, changed to up";
    const std::string fa02Up = " %LINEPROTO-5-UPDOWN: Line Protocol on Interface FA0/2, changed to up";
    SwitchSession s;
    s.toMode(InterfaceConfig);
    // Both spellings print the same message and each asks for four pause units; taking the units
    // empties them for the next line.
    for (const char* typed : {"no shut", "no shutdown"}) {
        EXPECT_EQ(s.answer(typed), (Lines{std::string("Switch(config-if)# ") + typed, vlan1Up, "Switch(config-if)# "}));
        EXPECT_EQ(s.sim.takePauseUnits(), 4);
    }
    EXPECT_EQ(s.box("Check5"), 1);
    // For Vlan1 the shut message is split, with "administratively down" on a line of its own; for
    // FA0/2 it is one line ending in a blank.
    for (const char* typed : {"shut", "shutdown"})
        EXPECT_EQ(s.answer(typed), (Lines{std::string("Switch(config-if)# ") + typed,
                                          " %LINK-5-CHANGED: Interface Vlan1, changed state to ", "administratively down",
                                          "Switch(config-if)# "}));

    s.sim.checklists.clear(tasks::vlan::Vlan1Enabled);
    s.line("int fa0/2");  // no task ticks here
    EXPECT_EQ(s.box("Check9(1)"), 0);
    // Entering Fa0/2 from interface configuration still sets Fa02State to 1, though it ticks no
    // box, unlike from global configuration.
    EXPECT_EQ(s.sw.flags.Fa02State, 1);
    s.line("int vlan 1");  // not known in interface configuration: the flags stay
    s.erase("int vlan 1");
    EXPECT_EQ(s.answer("no shutdown"), (Lines{"Switch(config-if)# no shutdown", fa02Up, "Switch(config-if)# "}));
    EXPECT_EQ(s.box("Check5"), 1);
    EXPECT_EQ(s.answer("shut"), (Lines{"Switch(config-if)# shut",
                                       " %LINK-5-CHANGED: Interface FA0/2, changed state to administratively down ",
                                       "Switch(config-if)# "}));

    // The port is put in VLAN 2, and the units its lines may leave are taken so the final count
    // covers only the loop.
    s.lines({"switchport mode access", "switchport access vlan 2"});
    s.sim.takePauseUnits();
    for (const char* typed : {"no shutdown", "shutdown"}) {
        const std::string echo = std::string("Switch(config-if)# ") + typed;
        // After the port joins VLAN 2, "no shutdown" and "shutdown" get the doubled echo and ask
        // for no pause.
        EXPECT_EQ(s.answer(typed), (Lines{echo, echo}));
        s.erase(typed);
    }
    EXPECT_EQ(s.sim.takePauseUnits(), 0);
}

// ---------------------------------------------------------------- VLAN configuration

TEST(SwitchVlanConfig, NameSalesCreatesVlan2) {
    SwitchSession s;
    s.toMode(VlanConfig);
    EXPECT_EQ(s.commandLine(), "Switch(config-vlan)# ");
    // From the help answer on, the prompt reads "Switch (config-vlan)# " with a blank before the
    // parenthesis, and the following echoes use it.
    EXPECT_EQ(s.answer("name ?"), (Lines{"Switch(config-vlan)# name ?", "        WORD         ISL VLAN IDs", "Switch (config-vlan)# "}));
    EXPECT_EQ(s.answer("?"), (Lines{"Switch (config-vlan)# ?", "        name        Internal command", "Switch (config-vlan)# "}));
    // "Sale" is not taken; only the full name sets the VLAN state.
    EXPECT_EQ(s.answer("name Sale"), (Lines{"Switch (config-vlan)# name Sale", "Switch (config-vlan)# name Sale"}));
    s.erase("name Sale");
    EXPECT_EQ(s.sw.flags.VlanState, 0);
    EXPECT_EQ(s.answer("name Sales"), (Lines{"Switch (config-vlan)# name Sales", "Switch (config-vlan)# "}));
    // Naming the VLAN sets VlanState to 1 and ticks Check8.
    EXPECT_EQ(s.sw.flags.VlanState, 1);
    EXPECT_EQ(s.box("Check8"), 1);
    // "exit" goes back to global configuration, whose prompt has no blank before the parenthesis.
    EXPECT_EQ(s.answer("exit"), (Lines{"Switch (config-vlan)# exit", "Switch(config)# "}));
    EXPECT_EQ(s.sw.cliMode, GlobalConfig);
}

// "name Sales" again after the port assignment sets the state back to 1: the listing shows
// VLAN 2 without ports.
TEST(SwitchVlanConfig, NamingAgainTakesThePortOut) {
    SwitchSession s;
    s.toMode(GlobalConfig);
    // After the port joins VLAN 2 (VlanState 2), the VLAN is named a second time before leaving
    // configuration.
    s.lines({"vlan 2", "name Sales", "exit", "int fa0/2", "switchport mode access", "switchport access vlan 2", "exit",
             "vlan 2", "name Sales", "exit", "end"});
    // The second naming brings VlanState from 2 back to 1.
    EXPECT_EQ(s.sw.flags.VlanState, 1);
    const Lines shown = s.answer("show vlan");
    // The line before the last shown one is the VLAN 2 row, and it lists no ports.
    EXPECT_EQ(shown.at(shown.size() - 2), " 2        Sales                            active    ");
}

// ---------------------------------------------------------------- VLAN database mode

TEST(SwitchVlanDatabase, VlanByTheWordsOfTheLine) {
    const Lines modified{"  Vlan 2 modified:", "       Name: Sales"};
    // A trailing " ?" still creates the VLAN, and "set" is taken in place of "vlan", since only
    // the later words are checked.
    for (const char* typed : {"vlan 2 name Sales", "vlan 2 name Sales ?", "set 2 name Sales"}) {
        SCOPED_TRACE(typed);
        SwitchSession s;
        s.toMode(VlanDatabase);
        Lines want{std::string("Switch(vlan)# ") + typed};
        want.insert(want.end(), modified.begin(), modified.end());
        want.push_back("Switch(vlan)# ");
        EXPECT_EQ(s.answer(typed), want);
        EXPECT_EQ(s.sw.cliMode, VlanDatabase);
        EXPECT_EQ(s.sw.flags.VlanState, 1);
        EXPECT_EQ(s.box("Check8"), 1);
    }
    // "vlan 2 name Sales?" with no blank before the question mark is help, while "vlan 2 name
    // Sales ?" above creates the VLAN.
    expectHelpAnswers(VlanDatabase, "Switch(vlan)# ",
                      {
                          {"exit ?", kCr},
                          {"vlan 2 name Sales?", {"     <cr>"}},
                          {"vlan 2 name ?", {"     WORD  The ascii name for the VLAN"}},
                          {"vlan 2?", {"     name       Ascii name of the VLAN"}},
                          {"vlan ?", {"      <1-1005>  ISL VLAN index"}},
                          {"?", {"      vlan", "      end", "      exit"}},
                      });
}

TEST(SwitchVlanDatabase, EndAndExitReturnToPrivilegedExec) {
    // Both words leave VLAN database mode for privileged EXEC with the "Switch# " prompt.
    for (const char* typed : {"end", "exit"}) {
        SwitchSession s;
        s.toMode(VlanDatabase);
        EXPECT_EQ(s.answer(typed), (Lines{std::string("Switch(vlan)# ") + typed, "Switch# "}));
        EXPECT_EQ(s.sw.cliMode, PrivilegedExec);
    }
}

}  // namespace
}  // namespace brevik::test
