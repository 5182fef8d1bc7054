// The switch's user and privileged EXEC modes: help answers, the password, the history, the
// flash and version listings, the VLAN listings by VLAN state with their ticks, the running
// configuration, saving, and the ways into the configuration modes.
#include <gtest/gtest.h>

#include <string>

#include "engine/Scenario.h"
#include "SwitchSession.h"

namespace brevik::test {
namespace {

using Lines = std::vector<std::string>;

// Builds a run of n blanks; the VLAN rows below are assembled from these runs so that column
// positions can be read off as sums, e.g. "VLAN" plus blanks(6) puts "Name" at column 10.
std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The whole screen is compared with this list after a flash listing, in both EXEC modes, so every
// character counts, including the trailing blank after "info.ver".
const Lines kFlash = {
    "Directory of flash:/",
    "  2 -rwx    110  Mar 1 1993 00:01:46 +00:00 info",
    "  3 -rwx    856  Mar 1 1993 00:38:37 +00:00 vlan.dat",
    "  4 -rwx    1084  Mar 1 1993 00:38:58 +00:00 config.txt",
    "  5 -rwx    269  Mar 1 1993 00:03:24 +00:00 c2950-i6q412-mz.121-20.EA1a.bin",
    "  90 -rwx   110  Mar 1 1993 00:05:15 +00:00 info.ver ",
    "77414 bytes total (1607168 bytes free)",
};

// The echoed line, the printed lines, then the prompt left in the command line.
Lines shape(const std::string& echo, const Lines& printed, const std::string& prompt) {
    // For example, shape("Switch> en ?", {"      <cr>"}, "Switch> ") gives three lines: the echo,
    // the help line and the prompt; an empty printed list gives only the echo and the prompt.
    Lines out{echo};
    out.insert(out.end(), printed.begin(), printed.end());
    out.push_back(prompt);
    return out;
}

// ---------------------------------------------------------------- user EXEC

TEST(SwitchUserExec, HelpAnswers) {
    // The leading blanks are part of each expected help line, so changing the console's
    // indentation breaks these cases.
    const Lines cr{"      <cr>"};
    const Lines help{"      exit", "      enable -- en", "      show   -- sh"};
    // An unknown word followed by "?" ("junk ?") gets the same list as a bare "?", and "exit?"
    // without a blank is answered like "exit ?".
    const std::pair<const char*, Lines> cases[] = {
        {"en ?", cr},           {"enable ?", cr},      {"sh ver ?", cr},      {"show ver ?", cr},
        {"sh version ?", cr},   {"show version ?", cr}, {"sh flash ?", cr},    {"show flash ?", cr},
        {"exit ?", cr},         {"exit?", cr},         {"?", help},           {"junk ?", help},
        {"sh ?", {"      version", "      flash", "      history"}},
        {"show ?", {"      version", "      flash", "      history"}},
        {"show version ", {}},  // a trailing blank: only the prompt
    };
    // Each case gets a new session, so no typed history or mode carries over from the case before;
    // the mode check shows that help never leaves user EXEC.
    for (const auto& [typed, printed] : cases) {
        SCOPED_TRACE(typed);
        SwitchSession s;
        s.toMode(UserExec);
        EXPECT_EQ(s.answer(typed), shape(std::string("Switch> ") + typed, printed, "Switch> "));
        EXPECT_EQ(s.sw.cliMode, UserExec);
    }
}

TEST(SwitchUserExec, PasswordDialogue) {
    SwitchSession s;
    s.toMode(UserExec);
    // While the password is awaited, hostname() returns the dialogue's own word rather than the
    // switch name.
    EXPECT_EQ(s.answer("en"), (Lines{"Switch> en", "Password: "}));
    EXPECT_EQ(s.sw.hostname(), "Password");
    // A wrong password: the host name is back, the message replaces the line, which comes back.
    EXPECT_EQ(s.answer("tacos"), (Lines{kSwitchRejection, "Password: tacos"}));
    EXPECT_EQ(s.sw.hostname(), "Switch");
    // Check1 stays unticked after a wrong password; it changes only once privileged EXEC is
    // reached below.
    EXPECT_EQ(s.box("Check1"), 0);
    // The backspaces clear the wrong word that was offered back, so the next line carries only the
    // password.
    for (int i = 0; i < 7; ++i) s.key(KeyPress::backspace());
    s.line(scenario::kEnablePassword);
    EXPECT_EQ(s.sw.cliMode, PrivilegedExec);
    EXPECT_EQ(s.commandLine(), "Switch# ");
    EXPECT_EQ(s.box("Check1"), 1);

    // The password alone, straight after the user EXEC prompt, does the same.
    SwitchSession t;
    t.toMode(UserExec);
    // "Tacos" is typed with no "en" before it, yet the session still ends in privileged EXEC with
    // Check1 ticked.
    t.line("Tacos");
    EXPECT_EQ(t.sw.cliMode, PrivilegedExec);
    EXPECT_EQ(t.box("Check1"), 1);
}

// The login clears history entries 0 to 50, so the history shows three single blanks.
TEST(SwitchUserExec, HistoryAfterTheLoginShowsBlanks) {
    SwitchSession s;
    s.toPrivileged();
    // Going from privileged EXEC back to user EXEC is what puts the session into the state whose
    // history is checked.
    s.line("exit");
    EXPECT_EQ(s.answer("show history"), (Lines{"Switch> show history", " ", " ", " ", "Switch> "}));
    EXPECT_EQ(s.answer("sh history"), (Lines{"Switch> sh history", " ", " ", " ", "Switch> "}));
}

TEST(SwitchUserExec, FlashListingAfterASecondEcho) {
    SwitchSession s;
    s.toMode(UserExec);
    // The counter is read first, so that only the steps caused by this one command are counted.
    const long long before = s.sw.outputSteps;
    s.line("show flash");
    EXPECT_EQ(s.sw.outputSteps - before, 9);  // the typed line, the echo, the seven lines
    // The screen holds nothing but the listing, so the echo has already scrolled off; the prompt
    // sits in the command line, not on the screen.
    EXPECT_EQ(s.sw.screen, kFlash);
    EXPECT_EQ(s.commandLine(), "Switch> ");
}

TEST(SwitchUserExec, UserExecSetsTheHostNameBackToSwitch) {
    SwitchSession s;
    s.toMode(GlobalConfig);
    // The host name is changed in global configuration before returning to user EXEC, where the
    // new name still shows in the prompt.
    s.lines({"hostname switch-A", "end", "exit"});
    EXPECT_EQ(s.commandLine(), "switch-A> ");
    EXPECT_EQ(s.answer("?").back(), "Switch> ");
    s.lines({"en", "Tacos", "sh run"});
    // Index 9 of the running configuration still reads "hostName Switch", so the reset made by the
    // user EXEC answer reaches the configuration as well as the prompt.
    EXPECT_EQ(s.sw.pagerState.buffer[9], "hostName Switch");
}

// ---------------------------------------------------------------- privileged EXEC

TEST(SwitchPrivilegedExec, HelpAnswers) {
    const Lines cr{"      <cr>"};
    // The indentation differs from command to command (three, four, five or six blanks, and
    // thirteen on the second "copy tftp" line), and each case expects it exactly.
    const std::pair<const char*, Lines> cases[] = {
        {"sh vlan ?", {"    brief", "    name"}},
        {"show vlan ?", {"    brief", "    name"}},
        {"show vlan name ?", {"   WORD  A VTP VLAN name"}},
        {"sh vlan name?", {"   WORD  A VTP VLAN name"}},
        {"vlan?", {"     database"}},
        {"vlan ?", {"     database"}},
        {"vlan database ?", {"     <cr>"}},
        {"show run ?", cr},
        {"sh run ?", cr},
        {"show running-config ?", cr},
        {"sh startup-config ?", cr},
        {"show start ?", cr},
        {"show ip int br ?", {"    VLAN  "}},
        {"sh ip interface brief ?", {"    VLAN  "}},
        {"conf ?", {"      terminal -- t"}},
        {"configure ?", {"      terminal -- t"}},
        {"copy ?", {"      running-config -- run", "      tftp -- tftp", "      flash -- flash"}},
        {"copy run ?", {"      startup-config -- start", "      tftp"}},
        {"copy running-config ?", {"      startup-config -- start", "      tftp"}},
        {"copy tftp ?", {"      running-config -- run", "             flash -- flash"}},
        {"copy run tftp ?", cr},
        {"copy running-config startup-config ?", cr},
        {"sh ?", {"      running-config -- run", "      start", "      vlan", "      int", "      flash", "      end"}},
        {"trace ?", {"    Address A.B.C.D"}},
        {"exit ?", cr},
        {"exit?", cr},
        {"?", {"      configure -- conf", "      show       -- sh", "      copy", "      vlan", "      exit"}},
        {"show flash ", {}},  // a trailing blank: only the prompt
    };
    for (const auto& [typed, printed] : cases) {
        SCOPED_TRACE(typed);
        SwitchSession s;
        s.toPrivileged();
        EXPECT_EQ(s.answer(typed), shape(std::string("Switch# ") + typed, printed, "Switch# "));
        EXPECT_EQ(s.sw.cliMode, PrivilegedExec);
        // No help answer ticks Check2, not even "conf ?" or "configure ?".
        EXPECT_EQ(s.box("Check2"), 0);
    }
}

TEST(SwitchPrivilegedExec, ModeChanges) {
    struct Case {
        const char* typed;
        Lines printed;
        const char* prompt;
        int mode;
    };
    const Lines warning{"% Warning: It is recommended to configure VLAN from config mode,",
                        "as VLAN database mode is being deprecated. Please consult user ",
                        "documentation for configuring VTP/VLAN in config mode."};
    const Lines enter{"Enter configuration commands, one per line.  End with CNTL/Z.    "};
    // "end" leaves the prompt "Switch#" with no trailing blank, unlike every other case, and the
    // robustness test's prompt list accepts both forms.
    const Case cases[] = {
        {"end", {}, "Switch#", PrivilegedExec},
        {"exit", {}, "Switch> ", UserExec},
        {"conf t", enter, "Switch(config)# ", GlobalConfig},
        {"configure terminal", enter, "Switch(config)# ", GlobalConfig},
        {"conf t ?", {"      <cr>"}, "Switch# ", PrivilegedExec},  // ticks, stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        SwitchSession s;
        s.toPrivileged();
        EXPECT_EQ(s.answer(c.typed), shape(std::string("Switch# ") + c.typed, c.printed, c.prompt));
        EXPECT_EQ(s.sw.cliMode, c.mode);
        // Check2 is expected for exactly the lines that begin with "conf", including the help
        // request, which stays in privileged EXEC.
        EXPECT_EQ(s.box("Check2"), std::string(c.typed).starts_with("conf") ? 1 : 0);
    }
    // "vlan database": the line is shown twice, then the warning.
    SwitchSession s;
    s.toPrivileged();
    // The list printed after the echo begins with the echo again, which is how the line comes to
    // appear twice.
    Lines printed{"Switch# vlan database"};
    printed.insert(printed.end(), warning.begin(), warning.end());
    EXPECT_EQ(s.answer("vlan database"), shape("Switch# vlan database", printed, "Switch(vlan)# "));
    EXPECT_EQ(s.sw.cliMode, VlanDatabase);
}

// The VLAN listing for each VLAN state, whichever of its forms is typed. It ticks "Display the
// current VLAN settings for the switch" in every state, and the task of its state besides.
TEST(SwitchPrivilegedExec, VlanListingFollowsTheVlanState) {
    // Column starts: "Name" at 4+6=10, "Status" at 14+24=38 and "Ports" at 44+22=66.
    const std::string header = "VLAN" + blanks(6) + "Name" + blanks(24) + "Status" + blanks(22) + "Ports";
    const std::string rule(120, '-');
    // The ports begin at 1+9+7+26+6+17=66, under "Ports"; the 82 blanks keep "Fa0/9, Fa0/10" on
    // the same string.
    const std::string allPorts = "1" + blanks(9) + "default" + blanks(26) + "active" + blanks(17) +
                                 "Fa0/1, Fa0/2, Fa0/3, Fa0/4, Fa0/5, Fa0/6, Fa0/7, Fa0/8" + blanks(82) + "Fa0/9, Fa0/10";
    const std::string withoutFa02 = "1" + blanks(9) + "default" + blanks(26) + "active" + blanks(17) +
                                    "Fa0/1, Fa0/3, Fa0/4, Fa0/5, Fa0/6, Fa0/7, Fa0/8";
    const std::string continued = blanks(74) + "Fa0/9, Fa0/10";
    const std::string sales = blanks(1) + "2" + blanks(8) + "Sales" + blanks(28) + "active";
    // Indexed by VlanState: in state 0 every port is in VLAN 1; in state 1 Fa0/2 has left VLAN 1
    // and Sales has no ports (four trailing blanks); in state 2 Sales lists "FA0/2" in capitals.
    const Lines listings[] = {
        {header, rule, allPorts, continued},
        {header, rule, withoutFa02, continued, sales + blanks(4)},
        {header, rule, withoutFa02, continued, sales + blanks(17) + "FA0/2"},
    };
    // The task that each state ticks besides Check6, indexed by VlanState.
    const char* stateTask[] = {"Check6", "Check9(0)", "Check10(1)"};
    for (int state = 0; state <= 2; ++state) {
        for (const char* form : {"sh vlan br", "sh vlan brief", "show vlan br", "show vlan brief", "sh vlan", "show vlan"}) {
            SCOPED_TRACE(std::to_string(state) + " " + form);
            SwitchSession s;
            s.toPrivileged();
            // The state is set directly on the flags instead of being reached through
            // configuration commands.
            s.sw.flags.VlanState = state;
            Lines want = listings[state];
            want.push_back("Switch# ");
            const Lines shown = s.answer(form);
            // Only the tail of the answer, as long as the expected listing plus prompt, is
            // compared, so lines printed before the listing are not checked.
            EXPECT_EQ(Lines(shown.end() - static_cast<long>(want.size()), shown.end()), want);
            for (const char* task : {"Check6", "Check9(0)", "Check10(1)"})
                EXPECT_EQ(s.box(task), std::string(task) == "Check6" || task == stateTask[state] ? 1 : 0) << task;
        }
    }
}

TEST(SwitchPrivilegedExec, SalesListingOnlyOnceThePortIsInVlan2) {
    const Lines listing{
        "    VLAN    Name                             Status    Ports",
        "    ---- -------------------------------- --------- -------------------------------",
        "    2       Sales                            active    Fa0/2",
        "    VLAN Type  SAID       MTU   Parent RingNo BridgeNo Stp  BrdgMode Trans1 Trans2",
        "    ---- ----- ---------- ----- ------ ------ -------- ---- -------- ------ ------",
        "    2       enet  100002     1500  -      -      -        -    -        0      0",
    };
    for (int state = 0; state <= 2; ++state) {
        for (const char* form : {"sh vlan name Sales", "show vlan name Sales"}) {
            SCOPED_TRACE(std::to_string(state) + " " + form);
            SwitchSession s;
            s.toPrivileged();
            s.sw.flags.VlanState = state;
            const Lines shown = s.answer(form);
            if (state == 2) {
                EXPECT_EQ(shown, shape(std::string("Switch# ") + form, listing, "Switch# "));
            } else {
                // Before state 2 the name query is refused: the rejection message, then the typed
                // line offered again.
                EXPECT_EQ(shown, (Lines{kSwitchRejection, std::string("Switch# ") + form}));
            }
            // Check10(2) ticks only when the listing is actually shown.
            EXPECT_EQ(s.box("Check10(2)"), state == 2 ? 1 : 0);
        }
    }
}

// The privileged version banner names model C2960 where user EXEC's names C2950.
TEST(SwitchPrivilegedExec, VersionBannerOfTheOtherModel) {
    for (const char* form : {"sh version", "sh ver", "show version"}) {
        SCOPED_TRACE(form);
        SwitchSession s;
        s.toPrivileged();
        s.line(form);
        const auto& b = s.sw.pagerState.buffer;
        EXPECT_EQ(b[1], "BNOS (tm) C2960 Software (C2960-I6Q4L2-M), Version 12.1(20)EA1a, RELEASE SOFTWARE(fc1)");
        EXPECT_EQ(b[5], "ROM: Bootstrap program is C2960 boot loader");
        EXPECT_EQ(b[8], "System image file is flash:/c2960-i6q4l2-mz.121-20.EA1a.bin");
        EXPECT_EQ(b[10], "brevik WS-C2960-24 (RC32300) processor (revision Q0) with 20713K bytes of memory.");
        EXPECT_EQ(b[24], "Model Number: WS -C2960 - 24");
        EXPECT_EQ(b[27], "end");
        // The pager is still active, so the banner waits to be paged, unlike the flash listing,
        // which finishes at once.
        EXPECT_TRUE(s.sw.pagerState.active);
    }
}

// Privileged EXEC shows the same flash listing as user EXEC, after its own echo.
TEST(SwitchPrivilegedExec, FlashListingAsInUserExec) {
    for (const char* form : {"sh flash", "show flash"}) {
        SCOPED_TRACE(form);
        SwitchSession s;
        s.toPrivileged();
        const long long before = s.sw.outputSteps;
        s.line(form);
        EXPECT_EQ(s.sw.outputSteps - before, 9);
        EXPECT_EQ(s.sw.screen, kFlash);
        EXPECT_EQ(s.commandLine(), "Switch# ");
        EXPECT_FALSE(s.sw.pagerState.active);
    }
    // The echo line, which has left the screen by the end: every text the command line held.
    SwitchSession s;
    s.toPrivileged();
    Lines held;
    // The existing handler is kept and called after recording, so the console still takes in each
    // change while the test sees every text the line held.
    auto intake = s.sw.commandLine.onChange;
    s.sw.commandLine.onChange = [&] {
        held.push_back(s.sw.commandLine.text());
        intake();
    };
    s.line("sh flash");
    // Typing "sh flash" is echoed with the word expanded and a trailing blank.
    const auto echo = std::find(held.begin(), held.end(), "Switch# show flash ");
    ASSERT_NE(echo, held.end());
    // The text that follows the echo is the first flash line, so the listing passes through the
    // command line one line at a time.
    EXPECT_EQ(*(echo + 1), kFlash[0]);
}

TEST(SwitchPrivilegedExec, RunningConfigurationVariants) {
    SwitchSession s;
    s.toPrivileged();
    // The form "running-configuration" is accepted here, as "show running-config" is in the help
    // cases.
    s.line("show running-configuration");
    const auto& b = s.sw.pagerState.buffer;
    const Lines head{"Building configuration...", "Current configuration : 1071 bytes", "!", "version 12.1",
                     "no service pad", "service timestamps debug uptime", "service timestamps log uptime",
                     "no service password-encryption", "!", "hostName Switch", "!", "!", "! ", "!", "!",
                     "spanning-tree mode pvst", "no spanning-tree optimize bpdu transmission",
                     "spanning-tree extend system-id", "!", "!", "!", "!"};
    for (std::size_t i = 0; i < head.size(); ++i) EXPECT_EQ(b[i], head[i]) << i;
    // The interfaces fill indices 22 to 69 in pairs: k=1 gives 22 and 23, and k=24 gives 68 and
    // 69, so the plain tail starts at 70.
    for (int k = 1; k <= 24; ++k) {
        EXPECT_EQ(b[20 + 2 * k], "Interface FastEthernet 0/" + std::to_string(k));
        EXPECT_EQ(b[21 + 2 * k], "!");
    }
    const Lines plainTail{"Interface Vlan1", " no ip address", " no ip route-cache", " shutdown", "!", "ip http server",
                          "!", "line con 0", "line vty 5 15", "!", "!", "end"};
    for (std::size_t i = 0; i < plainTail.size(); ++i) EXPECT_EQ(b[70 + i], plainTail[i]) << i;
    // The plain variant does not tick Check10(3).
    EXPECT_EQ(s.box("Check10(3)"), 0);

    // After "switchport mode access", on any interface: the VLAN variant, which ticks.
    for (int i = 0; i < 11; ++i) s.key(KeyPress::space());
    s.key(KeyPress::backspace());
    s.lines({"conf t", "int fa0/1", "switchport mode access", "end", " sh run"});
    EXPECT_EQ(s.box("Check10(3)"), 1);
    const Lines ports{"Interface FastEthernet 0/1", "!", "Interface FastEthernet 0/2", "    switchport access vlan 2",
                      "    switchport mode access", "!"};
    // The access lines appear under Fa0/2 even though fa0/1 was configured. The two extra lines
    // shift every later interface by two, e.g. Fa0/3 moves to 22+2*3=28, and the tail starts at
    // 72.
    for (std::size_t i = 0; i < ports.size(); ++i) EXPECT_EQ(b[22 + i], ports[i]) << i;
    for (int k = 3; k <= 24; ++k) EXPECT_EQ(b[22 + 2 * k], "Interface FastEthernet 0/" + std::to_string(k));
    // The VLAN variant's tail has one "!" fewer before "end" than the plain one.
    const Lines vlanTail{"Interface Vlan1", " no ip address", " no ip route-cache", " shutdown", "!", "ip http server",
                         "!", "line con 0", "line vty 5 15", "!", "end"};
    for (std::size_t i = 0; i < vlanTail.size(); ++i) EXPECT_EQ(b[72 + i], vlanTail[i]) << i;
}

TEST(SwitchPrivilegedExec, StartupConfigurationAndSavingTickTheRipChecklist) {
    for (const char* form : {"sh startup-config", "show startup-config", "sh start", "show start"}) {
        SCOPED_TRACE(form);
        SwitchSession s;
        s.toPrivileged();
        // Nothing is printed; the typed line is offered again.
        EXPECT_EQ(s.answer(form), (Lines{std::string("Switch# ") + form, std::string("Switch# ") + form}));
        EXPECT_EQ(s.sim.checklists.value(tasks::ripv2::ShowStart), 1);
        EXPECT_FALSE(s.sim.windows.isVisible("Form11"));
    }
    for (const char* form : {"wr m", "copy running-config start", "copy run startup-config",
                             "copy running-config startup-config", "copy run start"}) {
        SCOPED_TRACE(form);
        SwitchSession s;
        s.toPrivileged();
        // Each saving form prints nothing but costs two pause units and ticks CopyRunStart.
        EXPECT_EQ(s.answer(form), (Lines{std::string("Switch# ") + form, "Switch# "}));
        EXPECT_EQ(s.sim.takePauseUnits(), 2);
        EXPECT_EQ(s.sim.checklists.value(tasks::ripv2::CopyRunStart), 1);
    }
}

// A line with the prompt deleted: nothing printed, the line shown before comes back.
TEST(SwitchPrivilegedExec, EmptyLineShowsThePromptAgain) {
    SwitchSession s;
    s.toPrivileged();
    // Eight backspaces erase the eight characters of "Switch# ", leaving the line empty before
    // Enter.
    for (int i = 0; i < 8; ++i) s.key(KeyPress::backspace());
    EXPECT_EQ(s.answer(""), (Lines{"", "Switch# "}));
    EXPECT_EQ(s.sw.cliMode, PrivilegedExec);
}

}  // namespace
}  // namespace brevik::test
