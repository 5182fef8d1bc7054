// Privileged EXEC mode: the help answers, the consequences of the test order, the show
// listings and their paging, the interface summary's screen lines, ping and trace, the copy
// dialogue's router side and the exits (random lines: random_lines_test.cpp).
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "PrivilegedSession.h"
#include "engine/console/TextBox.h"

namespace brevik {
namespace {

using test::Lines;
using test::PrivilegedShape;
using test::PrivSession;

// The privileged prompt, with its capital R; the tests that expect it twice use it for the prompt
// left after the pager has finished.
constexpr const char* kPrompt = test::kPrivilegedPrompt;
// kCodes is the codes line shared by the minimal, static/RIP and BGP route tables, and it is slot
// 0 of the IGRP buffer, which is never shown.
constexpr const char* kCodes = "Codes: C - connected, S - static, I - IGRP, R - RIP, D-EIGRP, O - OSPF, B - BGP";

// cat takes a by value, appends b and returns it. The tests use it to add a trailing prompt to
// commands that run one more output step after the pager.
Lines cat(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// ---------------------------------------------------------------- help

struct HelpCase {
    // forms holds every spelling that must get exactly the same answer, so an abbreviation the
    // tables miss shows up here as a failure naming that one form.
    std::vector<const char*> forms;
    // printed holds the help lines expected between the echo and the prompt that PrivilegedShape
    // adds around them.
    Lines printed;
};

TEST(PrivilegedHelp, EveryHelpFormAnswersItsLines) {
    // The single "<cr>" line, the answer for forms that need nothing more typed.
    const Lines cr{"      <cr>"};
    // The last group shows that questions the tables do not list, such as "sh version ?" or a
    // route with an address, fall to the general command list rather than to a rejection.
    const std::vector<HelpCase> cases{
        {{"sh run ?", "show running-config ?", "show run ?"}, cr},                                         // T6
        {{"sh ip ?", "show ip ?"}, {"      interface -- int", "      protocol  -- prot", "      route", "      <cr>"}},  // T7
        {{"sh ip interface ?", "show ip interface ?", "sh ip int ?", "show ip int ?"}, {"      brief -- br", "      <cr>"}},  // T8
        {{"sh ip protocol ?", "show ip protocol ?", "sh ip prot ?", "show ip prot ?"}, cr},               // T9
        {{"sh ip route ?", "show ip route ?"}, cr},                                                         // T10
        {{"sh start ?", "show start ?", "sh startup-config ?", "show startup-config ?"}, cr},              // T11
        {{"sh ip interface brief ?", "show ip interface brief ?", "show ip int br ?", "sh ip int br ?",
          "sh ip interface br ?", "show ip interface br ?", "sh ip int brief ?", "show ip int brief ?"},
         cr},                                                                                               // T12
        {{"conf ?", "configure ?"}, {"      terminal -- t"}},                                                // T13
        {{"conf t ?", "configure terminal ?"}, cr},                                                        // T14
        {{"ping ?"}, {"      A.B.C.D ", "      <cr>"}},                                                    // T15
        {{"copy ?"}, {"      running-config -- run", "      tftp -- tftp", "      flash -- flash"}},         // T28-T29
        {{"copy run ?", "copy running-config ?"}, {"      startup-config -- start", "      tftp"}},        // T30
        {{"copy tftp ?"}, {"      running-config -- run", "             flash -- flash"}},                 // T32-T33
        {{"copy running-config tftp ?", "copy run tftp ?"}, cr},                                           // T34
        {{"copy run start ?", "copy running-config startup-config ?", "copy running-config start ?",
          "copy run startup-config ?"},
         cr},                                                                                               // T35
        {{"sh ?", "show ?"},
         {"      running-config -- run", "      ip", "      start", "      frame-relay", "      int", "      flash"}},  // T36
        {{"show frame-relay ?", "sh frame-relay ?"}, {"     pvc"}},                                         // T37
        {{"sh int ?", "show int ?"}, {"      tunnel"}},                                                     // T38
        {{"sh int tunnel ?", "show int tunnel ?"}, {"      #"}},                                            // T39
        {{"trace ?"}, {"    Address A.B.C.D"}},                                                             // T43
        {{"exit ?", "exit?"}, cr},                                                                          // T48
        {{"?", "what ?", "sh version ?", "show ip route 10.0.0.0 ?"},                                       // T53
         {"      configure -- conf", "      show       -- sh", "      copy", "      ping", "      trace", "      exit"}},
    };
    // One session serves every form. SavedModeRow is set to "7" before each form, so reading "2"
    // afterwards proves that each help answer writes the saved mode itself rather than leaving the
    // previous form's value.
    PrivSession s;
    for (const auto& hc : cases)
        for (const char* form : hc.forms) {
            s.console.setRow(SavedModeRow, "7");
            EXPECT_EQ(s.say(form), PrivilegedShape(form, hc.printed)) << form;
            EXPECT_EQ(s.console.cliMode, PrivilegedExec) << form;
            EXPECT_EQ(s.saved(), "2") << form;
        }
}

// The echo is expected in small letters even though the question was typed as "SH IP ?", and the
// answer is the same as for the lower-case form.
TEST(PrivilegedHelp, TypedInCapitalsIsAnsweredAndEchoedInSmallLetters) {
    PrivSession s;
    EXPECT_EQ(s.say("SH IP ?"), PrivilegedShape("sh ip ?", {"      interface -- int", "      protocol  -- prot",
                                                                "      route", "      <cr>"}));
}

// Without serverAnswered, "copy flash ?" ends in "sh ?" and gets the show help (see
// UnlistedQuestionGetsTheGeneralList). Once the server has answered, the copy list comes first.
TEST(PrivilegedHelp, CopyFlashHelpOnceTheServerHasAnswered) {
    PrivSession s;
    s.serverAnswered();
    EXPECT_EQ(s.say("copy flash ?"),
              PrivilegedShape("copy flash ?", {"      running-config -- run", "      tftp -- tftp", "      flash -- flash"}));
}

// StepFlags[16] is raised by hand as though the enable password were awaited; the help on exit
// must lower it again even though the mode does not change.
TEST(PrivilegedHelp, ExitHelpEndsTheWaitForTheEnablePassword) {
    PrivSession s;
    s.console.flags.StepFlags[16] = 1;
    s.line("exit ?");
    EXPECT_EQ(s.console.flags.StepFlags[16], 0);
}

// ---------------------------------------------------------------- order of the tests

TEST(PrivilegedOrder, AnyLineEndingInEndIsEnd) {
    // Each line ending in "end", even "send" or "append", is taken as end: nothing is printed and
    // the mode stays privileged. The saved row keeps "5", unlike a blank line, which writes "2".
    PrivSession s;
    for (const char* typed : {"end", "send", "show frame-relay pvc end", "sh ip route end", "append"}) {
        s.console.setRow(SavedModeRow, "5");
        EXPECT_EQ(s.say(typed), PrivilegedShape(typed, {})) << typed;
        EXPECT_EQ(s.console.cliMode, PrivilegedExec);
        EXPECT_EQ(s.saved(), "5") << "end does not write the saved mode";
    }
}

// The short form "sh ip route" gives the IS-IS table only while routingProtocol reads "isis". It
// is checked before the flag-chosen tables, so a protocol of "rip" falls through to them.
TEST(PrivilegedOrder, ShortRouteFormGivesTheIsisTableOnlyWhileIsisIsConfigured) {
    PrivSession s;
    s.console.routingProtocol = "isis";
    s.console.setRow(SavedModeRow, "5");
    const Lines isis = s.say("sh ip route");
    // Nineteen lines, with the echo at index 0 and the codes line at 1. The connected
    // FastEthernet0/1 line sits at 17.
    ASSERT_EQ(isis.size(), 19u);
    EXPECT_EQ(isis[1], "Codes: C - connected, S - static, R - RIP, M - mobile, B - BGP");
    EXPECT_EQ(isis[17], "C       10.10.200.0 is directly connected, FastEthernet0/1");
    EXPECT_EQ(s.saved(), "5") << "the IS-IS table leaves the saved mode alone";
    EXPECT_TRUE(s.ticked("Form40",
                         "Use the sh ip route command to verify that the four FastEthernet ports are connected to the router."));

    // The long form goes on to the table chosen by the routing flags (none set: the minimal one).
    EXPECT_EQ(s.say("show ip route"), PrivilegedShape("show ip route", {kCodes, "Gate way of last resort is not set"}));
    // The long form reaches the flag-chosen table, which does write the saved mode, turning the
    // "5" into "2".
    EXPECT_EQ(s.saved(), "2");

    s.console.routingProtocol = "rip";
    EXPECT_EQ(s.say("sh ip route"), PrivilegedShape("sh ip route", {kCodes, "Gate way of last resort is not set"}));
}

// A question mark after a line that no help entry ends with gets the general list, whatever words
// come before it.
TEST(PrivilegedOrder, UnlistedQuestionGetsTheGeneralList) {
    PrivSession s;
    const Lines general{"      configure -- conf", "      show       -- sh", "      copy",
                        "      ping",             "      trace",              "      exit"};
    // Examples include a known command with an extra word ("copy run tftp now ?") and a line
    // without a blank before the mark ("xyz?").
    for (const char* typed : {"show version ?", "ping 10.10.30.1 ?", "xyz?", "copy run tftp now ?"})
        EXPECT_EQ(s.say(typed), PrivilegedShape(typed, general)) << typed;
    // Endings decide, not words: "copy flash ?" and "sh flash ?" end in "sh ?", the show help.
    const Lines showHelp{"      running-config -- run", "      ip", "      start", "      frame-relay", "      int",
                         "      flash"};
    for (const char* typed : {"copy flash ?", "sh flash ?"})
        EXPECT_EQ(s.say(typed), PrivilegedShape(typed, showHelp)) << typed;
}

// With no destination question waiting, a line ending in "y" or "yes" is no answer to one: it
// goes on down the table like any line (here to the rejection step), and the router keeps its name.
TEST(PrivilegedOrder, LineEndingInYWithoutAQuestionIsNoCopyAnswer) {
    // A fresh session for each line, so no flag or hostname left by an earlier line can turn the
    // next one into a dialogue answer.
    for (const char* typed : {"hello y", "y", "yes", "show history", "copy"}) {
        SCOPED_TRACE(typed);
        PrivSession s;
        // The rejection is followed by the typed line offered again after the privileged echo.
        EXPECT_EQ(s.say(typed), (Lines{kRejection, test::kPrivilegedEcho + std::string(typed)}));
        EXPECT_EQ(s.row(0, HostnameRow), "Router");
        // None of the three transfer-done step flags may be raised by a line that merely ends in
        // "y" or "yes".
        for (int f : {step::TransferDone, step::TransferDoneMark, step::TransferDoneReturn})
            EXPECT_EQ(s.console.flags.StepFlags[f], 0) << f;
    }
}

// Leading text does not stop "show flash" being found. The 11 lines are the echo, the directory
// listing and the prompt, with the byte totals at index 9.
TEST(PrivilegedOrder, AWordOfAShowCommandAfterOtherTextStillCounts) {
    PrivSession s;
    const Lines out = s.say("abc show flash");
    ASSERT_EQ(out.size(), 11u);
    EXPECT_EQ(out[1], "System flash directory:");
    EXPECT_EQ(out[6], "    7  -rwx     3036020   Mar 1 1993 00:03:24 +00:00  c2950-i6q4l2-mz.121-20.EA1     A.bin ");
    EXPECT_EQ(out[9], "7741440 bytes total (1609728 bytes free)");
}

// ---------------------------------------------------------------- lines that are no command

TEST(PrivilegedLines, UnknownLineIsRejectedAndOfferedAgainInSmallLetters) {
    // type and enter are used instead of say, to follow the keystrokes. Row 24 of the screen holds
    // the rejection, and the command line offers the line again in small letters after "router# ".
    PrivSession s;
    s.type("Show Nothing");
    s.enter();
    EXPECT_EQ(s.console.screen[24], kRejection);
    EXPECT_EQ(s.commandLine(), "router# show nothing");
    EXPECT_EQ(s.console.cliMode, PrivilegedExec);
}

// On the default router the long "show int tunnel 0" is rejected, while "sh int tunnel 0" is
// accepted (PagesTheTunnelWithItsRows).
TEST(PrivilegedLines, OnlyTheShortTunnelFormIsKnown) {
    PrivSession s;
    s.line("show int tunnel 0");
    EXPECT_EQ(s.console.screen[24], kRejection);
}

// With the command line emptied and "kept" waiting in pendingLine, Enter adds exactly one
// scroll-back line and moves the pending text onto the command line without changing the mode.
TEST(PrivilegedLines, ErasedPromptPrintsNothingAndKeepsThePendingLine) {
    PrivSession s;
    s.console.commandLine.assign("");
    s.console.pendingLine = "kept";
    const std::size_t before = s.scrollBackSize();
    s.enter();
    EXPECT_EQ(s.scrollBackSize(), before + 1);  // only the dispatcher's own output step
    EXPECT_EQ(s.commandLine(), "kept");
    EXPECT_EQ(s.console.cliMode, PrivilegedExec);
}

// A blank line reprints the prompt and writes "2" over the saved "5".
TEST(PrivilegedLines, BlankEndedLineGivesThePromptOrTheOpenQuestion) {
    PrivSession s;
    s.console.setRow(SavedModeRow, "5");
    EXPECT_EQ(s.say(""), PrivilegedShape("", {}));
    EXPECT_EQ(s.saved(), "2");
    // Each of these step flags is raised on its own in a fresh session. With the remote-host
    // question stored as the hostname and the command line holding only that hostname, Enter
    // offers the question again and the saved mode reads "2".
    for (int flag : {31, 15, 11, 10, 9}) {
        PrivSession q;
        q.console.flags.StepFlags[flag] = 1;
        q.console.setRow(HostnameRow, " Address or name of remote host []? ");
        q.console.commandLine.assign(q.console.hostname());
        q.enter();
        EXPECT_EQ(q.commandLine(), " Address or name of remote host []? ") << flag;
        EXPECT_EQ(q.saved(), "2");
    }
}

// ---------------------------------------------------------------- configure, exit, write memory

TEST(PrivilegedModes, ConfigureTerminalEntersGlobalConfiguration) {
    // Both spellings enter global configuration, print the "Enter configuration commands" line,
    // write "3" to the saved mode and tick the configuration-mode tasks of Form11, Form13 to
    // Form15 and Form40.
    for (const char* typed : {"conf t", "configure terminal"}) {
        PrivSession s;
        EXPECT_EQ(s.say(typed), PrivilegedShape(typed, {"Enter configuration commands, one per line.  End with CNTL/Z.    "},
                                                "Router(config)# "));
        EXPECT_EQ(s.console.cliMode, GlobalConfig);
        EXPECT_EQ(s.saved(), "3");
        EXPECT_TRUE(s.ticked("Form11", "Enter router configuration mode"));
        for (const char* form : {"Form13", "Form14", "Form15"})
            EXPECT_TRUE(s.ticked(form, "Enter Router configuration Mode")) << form;
        EXPECT_TRUE(s.ticked("Form40", "Enter the router configuration mode"));
    }
}

TEST(PrivilegedModes, ExitVariants) {
    {  // T57
        PrivSession s;
        // With StepFlags[16] raised, exit returns to user EXEC, writes "1" and lowers both 16 and
        // 24.
        s.console.flags.StepFlags[16] = 1;
        EXPECT_EQ(s.say("exit"), PrivilegedShape("exit", {}, "Router> "));
        EXPECT_EQ(s.console.cliMode, UserExec);
        EXPECT_EQ(s.saved(), "1");
        EXPECT_EQ(s.console.flags.StepFlags[16], 0);
        EXPECT_EQ(s.console.flags.StepFlags[24], 0);
    }
    {  // T54: after the flash upgrade the next login names the router RouterC
        PrivSession s;
        // With StepFlags[23] raised, exit also raises 24. The line typed next in user EXEC then
        // lands on the privileged prompt "RouterC# " instead of "Router# ".
        s.console.flags.StepFlags[23] = 1;
        s.line("exit");
        EXPECT_EQ(s.console.cliMode, UserExec);
        EXPECT_EQ(s.console.flags.StepFlags[24], 1);
        s.line("Tacos");
        EXPECT_EQ(s.commandLine(), "RouterC# ");
    }
    // With flag 18 or 15 raised, exit prints only "Router" as the prompt and stays in privileged
    // EXEC, although the saved row reads "1" and flag 16 is lowered.
    for (int flag : {18, 15}) {  // T56: the bare host-name cell, still privileged
        PrivSession s;
        s.console.flags.StepFlags[flag] = 1;
        s.console.flags.StepFlags[16] = 1;
        EXPECT_EQ(s.say("exit"), PrivilegedShape("exit", {}, "Router"));
        EXPECT_EQ(s.console.cliMode, PrivilegedExec);
        EXPECT_EQ(s.saved(), "1");
        EXPECT_EQ(s.console.flags.StepFlags[16], 0);
    }
}

TEST(PrivilegedModes, WriteMemoryStoresNothingAndTicks) {
    // "wr m" and the four spellings of copying running-config to startup-config print nothing
    // between echo and prompt, yet each one ticks the Form11 and Form40 copy tasks.
    for (const char* typed :
         {"wr m", "copy running-config start", "copy run startup-config", "copy running-config startup-config", "copy run start"}) {
        PrivSession s;
        EXPECT_EQ(s.say(typed), PrivilegedShape(typed, {}));
        EXPECT_TRUE(s.ticked("Form11", "Copy run-config to startup-config"));
        EXPECT_TRUE(s.ticked("Form40", "Copy the running-configuration to the startup-configuration"));
    }
}

// ---------------------------------------------------------------- show version, flash, run, start

TEST(PrivilegedShow, VersionPagesTheUpgradedListing) {
    PrivSession s;
    // Twenty-six lines: the echo, 24 listing slots, then the Spacebar line at index 25. The
    // upgraded image name appears at indexes 2 and 13.
    const Lines first = s.say("sh ver");
    ASSERT_EQ(first.size(), 26u);
    EXPECT_EQ(first[2], "BNOS (tm) 2600 Software (C2600-D-l), Version 12.5(3), RELEASE SOFTWARE (fc1)");
    EXPECT_EQ(first[6], "");
    EXPECT_EQ(first[13], "System image file is flash:c2600-d-l-12.5(3)");
    EXPECT_EQ(first[24], "Configuration register is 0x42");
    EXPECT_EQ(first[25], kSpacebarLine);
    // A space shows the remaining "end" on row 24, leaves "Router#  " with two blanks on the
    // command line and closes the pager.
    s.key(KeyPress::space());
    EXPECT_EQ(s.console.screen[24], "end");
    EXPECT_EQ(s.commandLine(), "Router#  ");
    EXPECT_FALSE(s.console.pagerState.active);
}

TEST(PrivilegedShow, RunningConfigurationSlots) {
    // Each of the three routers is checked, because the FastEthernet 0/3 slots depend on the
    // device.
    for (int device : {0, 1, 2}) {
        PrivSession s(device);
        // These rows are filled before "show run" so that the listing's slots can be seen to copy
        // them. The static-route line is built from the lead, net, mask and hop rows joined by
        // blanks.
        s.console.setRow(RipIsisSecondNetworkRow, "  network 10.0.0.0");
        s.console.setRow(RouteLeadRow, "    ip route ");
        s.console.setRow(Route1NetRow, "10.10.10.0");
        s.console.setRow(RouteMaskRow, "255.255.255.0");
        s.console.setRow(Route1HopRow, "10.10.200.2");
        s.line("show run");
        // The checks read the pager buffer, not the screen, so they see every slot whether or not
        // the first page showed it.
        const auto& b = s.console.pagerState.buffer;
        EXPECT_EQ(b[0], "version 12.0");
        EXPECT_EQ(b[4], "hostname Router");
        EXPECT_EQ(b[9], "    no ip address no ip address ");
        EXPECT_EQ(b[12], "   no ip address no ip address ");
        EXPECT_EQ(b[13], "       shutdown");
        EXPECT_EQ(b[14], "internet FastEthernet 0/2");
        if (device == 1) {  // Router B alone has FastEthernet 0/3
            EXPECT_EQ(b[17], "interface FastEthernet 0/3");
            EXPECT_EQ(b[18], "    no ip address no ip address ");
            EXPECT_EQ(b[19], "        shutdown");
        } else {
            // On Routers A and C the three FastEthernet 0/3 slots hold "!" separators instead.
            for (int i : {17, 18, 19}) EXPECT_EQ(b[i], "!") << i;
        }
        EXPECT_EQ(b[25], "interface Serial 0/0       ");
        EXPECT_EQ(b[32], "  network 10.0.0.0");
        EXPECT_EQ(b[42], "  network 10.0.0.0") << "row 72 is listed a second time";
        EXPECT_EQ(b[45], "    ip route  10.10.10.0 255.255.255.0 10.10.200.2 ");
        EXPECT_EQ(b[52], "!  ");
        EXPECT_EQ(b[53], "end");
    }
}

TEST(PrivilegedShow, RunningConfigurationFirstPageOnRouterB) {
    PrivSession s(1);
    const Lines out = s.say("sh run");
    // Slots 1 to 24 by line position, then the Spacebar line. The blank slot 20 prints as a blank
    // line because the line position reaches it before the read index; the read index has
    // already turned slot 21 into "!".
    const Lines expected = PrivilegedShape(
        "sh run",
        {"service timestamps debug uptime", "service timestamps log uptime", "no service password-encryption",
         "hostname Router", "! ", "ip subnet zero", " !  ", "interface FastEthernet 0/0",
         "    no ip address no ip address ", "        shutdown", "interface FastEthernet 0/1",
         "   no ip address no ip address ", "       shutdown", "internet FastEthernet 0/2",
         "    no ip address no ip address ", "        shutdown", "interface FastEthernet 0/3",
         "    no ip address no ip address ", "        shutdown", "", "!", "no ip directed-broadcast", "ip classless",
         "!"},
        kSpacebarLine);
    EXPECT_EQ(out, expected);
    EXPECT_TRUE(s.console.pagerState.active);
    // The separators moved the read index ahead: the second page goes on with slot 30 (row 70),
    // so the two Serial interface slots are never shown.
    EXPECT_EQ(s.console.pagerState.readIndex, 30);
    // Show run ticks the running-configuration tasks of Form10, 11, 13, 15 and 40. Form14's task
    // needs an EIGRP block, and Form11's show-start task needs the startup form.
    EXPECT_TRUE(s.ticked("Form10", "Use the show run command"));
    EXPECT_TRUE(s.ticked("Form11", "Use show run"));
    EXPECT_TRUE(s.ticked("Form13", "Use show run"));
    EXPECT_TRUE(s.ticked("Form15", "Show the running-configuration"));
    EXPECT_TRUE(s.ticked("Form40", "Use the sh run command to view the running-configuration file"));
    EXPECT_FALSE(s.ticked("Form14", "Use show run")) << "only with an EIGRP block";
    EXPECT_FALSE(s.ticked("Form11", "Use show start"));
}

TEST(PrivilegedShow, StartupConfigurationTicksItsOwnTasksAndTheRunningOnes) {
    for (const char* typed : {"sh startup-config", "show startup-config", "sh start", "show start"}) {
        PrivSession s;
        // EigrpSet is raised so that the Form14 show-run tick can be checked too. Each startup
        // form ticks its own tasks and also every running-configuration task.
        s.console.flags.EigrpSet = 1;
        s.line(typed);
        EXPECT_EQ(s.console.pagerState.buffer[17], "!");
        EXPECT_EQ(s.console.pagerState.buffer[53], "end");
        EXPECT_TRUE(s.ticked("Form11", "Use show start"));
        EXPECT_TRUE(s.ticked("Form40", "Display the contents of the startup configuration"));
        EXPECT_TRUE(s.ticked("Form11", "Use show run"));
        EXPECT_TRUE(s.ticked("Form14", "Use show run"));
    }
}

// ---------------------------------------------------------------- interface summary

const char* kSummaryHeader =
    "Interface                IP-Address           OK?        Method       Status                                 Protocol";

// Builds one expected FastEthernet summary line: the name, four blanks, the address (default "no
// ip address"), then fixed columns for Yes, unset and administratively down/down.
std::string faLine(const char* name, const char* address = "no ip address") {
    return std::string(name) + "    " + address + "       Yes" + "         unset" + "          administratively down" +
           "         down";
}
// Builds a Serial summary line; the address is always "no ip address", with its own fixed spacing.
std::string serialLine(const char* name) {
    return std::string(name) + "               no ip address       Yes         unset          administratively down         down";
}

// The header must hold runs of exactly 16, 11, 8, 7 and 33 blanks between its column names, so any
// change to the spacing of kSummaryHeader fails here first.
TEST(PrivilegedSummary, HeaderHasItsBlankRuns) {
    const std::string h = kSummaryHeader;
    EXPECT_NE(h.find("Interface" + std::string(16, ' ') + "IP-Address" + std::string(11, ' ') + "OK?" +
                     std::string(8, ' ') + "Method" + std::string(7, ' ') + "Status" + std::string(33, ' ') + "Protocol"),
              std::string::npos);
}

TEST(PrivilegedSummary, ScreenLinesOnEachRouter) {
    // On each router, the Fa0/0 address is set on that device's own table column, so the summary
    // must read the column of the session's device.
    for (int device : {0, 1, 2}) {
        PrivSession s(device);
        s.console.table.set(device, Fa00AddressRow, "10.10.20.250");
        const std::size_t before = s.scrollBackSize();
        s.line("sh ip int brief");
        // Nine screen lines: the echo, the header, Fa0/0 with its address, Fa0/1, Fa0/2, Fa0/3
        // only on Router B (empty on A and C), the two Serial lines and a single blank.
        const Lines expected{"router# sh ip int brief",
                             kSummaryHeader,
                             faLine("FastEthernet 0/0", "10.10.20.250"),
                             faLine("FastEthernet 0/1"),
                             faLine("FastEthernet 0/2"),
                             device == 1 ? faLine("FastEthernet 0/3") : "",
                             serialLine("Serial 0/0"),
                             serialLine("Serial 0/1"),
                             " "};
        EXPECT_EQ(s.screenTail(9), expected) << device;
        EXPECT_EQ(s.commandLine(), kPrompt);
        // The table lines never enter the scroll-back.
        EXPECT_EQ(s.scrollBackFrom(before), (Lines{"router# sh ip int brief", "router# sh ip int brief", " "}));
    }
}

TEST(PrivilegedSummary, EveryFormTicks) {
    // The four spellings of the brief summary put the header on row 17 of the screen and each tick
    // the same six tasks.
    for (const char* typed : {"sh ip int br", "sh ip int brief", "show ip interface brief", "show ip int brief"}) {
        PrivSession s;
        s.line(typed);
        EXPECT_EQ(s.console.screen[17], kSummaryHeader) << typed;
        EXPECT_TRUE(s.ticked("Form10", "Use show ip int brief command"));
        EXPECT_TRUE(s.ticked("Form11", "Use show ip int brief command"));
        EXPECT_TRUE(s.ticked("Form13", "Use show ip int brief"));
        EXPECT_TRUE(s.ticked("Form14", "Use show ip int brief"));
        EXPECT_TRUE(s.ticked("Form15", "Show ip interface brief"));
        EXPECT_TRUE(s.ticked("Form40", "Use the sh ip int brief command to check the interface status."));
    }
}

TEST(PrivilegedSummary, WithTheTunnelUpTheFastEthernetLinesKeepWhatTheyShowed) {
    PrivSession s;
    // TunnelSourceFlags[0] is raised, and rows 21 to 23 are seeded with marker text. After the
    // summary the markers appear three rows higher and row 21 is blank, so the FastEthernet rows
    // are not rewritten in this state.
    s.console.flags.TunnelSourceFlags[0] = 1;
    for (int i = 21; i <= 23; ++i) s.console.screen[i] = "kept " + std::to_string(i);
    s.line("sh ip int br");
    EXPECT_EQ(s.console.screen[18], "kept 21");
    EXPECT_EQ(s.console.screen[19], "kept 22");
    EXPECT_EQ(s.console.screen[20], "kept 23");
    EXPECT_EQ(s.console.screen[21], "");
}

TEST(PrivilegedSummary, ShownEvenWhileTheViewIsScrolledBack) {
    PrivSession s;
    // Thirty flash listings fill the scroll-back so that there is room to scroll the view ten
    // lines back from its maximum before the summary runs.
    for (int i = 0; i < 30; ++i) s.line("sh flash");
    s.sim.scroll(s.console.scrollBar.maximum() - 10);
    s.line("sh ip int brief");
    // The summary still lands on rows 16 to 22, just below the last flash line on row 15, and the
    // scroll bar is back at its maximum afterwards.
    EXPECT_EQ(s.console.screen[17], kSummaryHeader);
    EXPECT_EQ(s.console.screen[22], serialLine("Serial 0/0"));
    EXPECT_EQ(s.console.screen[16], "router# sh ip int brief");
    EXPECT_EQ(s.console.screen[15], "    2  -rwx         110   Mar 1 1993 00:01:46 +00:00  info");
    EXPECT_EQ(s.console.scrollBar.value(), s.console.scrollBar.maximum());
}

// ---------------------------------------------------------------- Frame Relay and tunnel

Lines shortPvc(const std::string& host) {
    // The short PVC answer: the echo with the host's name, two interface headers each followed by
    // a blank line, then "end".
    return {host + "# show frame-relay pvc ", "PVC Statistics for interface Serial 0/0 (Frame Relay DTE)", " ",
            "PVC Statistics for interface Serial 0/1 (Frame Relay DTE)", " ", "end"};
}

Lines longPvc(const std::string& host, bool routerC) {
    // The long answer adds the DLCI block. The routerC variant has DLCI 100 on Serial1.1; the
    // other variant has DLCI 200 on Serial0.1. The counters are the same for both.
    return {host + "# show frame-relay pvc ",
            "PVC Statistics for interface Serial 0/0 (Frame Relay DTE)",
            " ",
            "PVC Statistics for interface Serial 0/1 (Frame Relay DTE)",
            " ",
            routerC ? "DLCI =  100, DCLI USAGE = LOCAL, PVC STATUS = ACTIVE, INTERFACE ="
                    : "DLCI =  200, DCLI USAGE = LOCAL, PVC STATUS = ACTIVE, INTERFACE =",
            routerC ? "Serial1.1" : "Serial0.1",
            " ",
            "input pkts 206         output pkts 207     in bytes 16768",
            "out bytes 16642        dropped pkts 0      in FECN pkts 0",
            "in BECN pkts 0         out FECN pkts 0     out BECN pkts 0",
            "in DE pkts 0           out DE pkts 0       ",
            "out bcast pkts 190     out bcast bytes 14994",
            "pvc create time 2d21h, last time pvc status changed 00:13:39",
            " ",
            "end"};
}

// Sets the DLCI 200 statement on device 2's column and the DLCI 100 statement on device 1's column
// through table.set, so a session on any device sees both.
void bothDlcis(RouterConsole& c) {
    c.table.set(2, Dlci200Row, "frame-relay interface-dlci 200");
    c.table.set(1, Dlci100Row, "frame-relay interface-dlci 100");
}

TEST(PrivilegedFrameRelay, LongFormNeedsBothStatements) {
    PrivSession s;
    // T40 runs one more output step after the pager: the prompt appears twice.
    EXPECT_EQ(s.say("show frame-relay pvc"), cat(PrivilegedShape("show frame-relay pvc", shortPvc("Router")), {kPrompt}));
    EXPECT_EQ(s.console.pagerState.buffer[1], "Router# show frame-relay pvc ");
    bothDlcis(s.console);
    // With both statements present, Router A's session gets the routerC variant of the long form,
    // with DLCI 100.
    EXPECT_EQ(s.say("show frame-relay pvc"), cat(PrivilegedShape("show frame-relay pvc", longPvc("Router", true)), {kPrompt}));
    // The short command on Router A is T42: always the short form.
    const Lines t42 = s.say("sh frame-relay pvc");
    EXPECT_EQ(t42, PrivilegedShape("sh frame-relay pvc", shortPvc("Router")));
}

TEST(PrivilegedFrameRelay, HostNameTestsIgnoreCapitals) {
    // Router C with its hostname stored in small letters still gets the DLCI 100 block at index 6.
    PrivSession c(2);
    bothDlcis(c.console);
    c.console.setRow(HostnameRow, "routerc");  // as the hostname command stores it
    const Lines outC = c.say("sh frame-relay pvc");
    ASSERT_GE(outC.size(), 8u);
    EXPECT_EQ(outC[6], "DLCI =  100, DCLI USAGE = LOCAL, PVC STATUS = ACTIVE, INTERFACE =");

    // Router B named "routerb" pages the DLCI 200 block with Serial0.1. The last "end" ends up on
    // row 24 of the screen and the prompt keeps the small letters.
    PrivSession b(1);
    bothDlcis(b.console);
    b.console.setRow(HostnameRow, "routerb");
    b.line("sh frame-relay pvc");
    EXPECT_EQ(b.console.pagerState.buffer[6], "DLCI =  200, DCLI USAGE = LOCAL, PVC STATUS = ACTIVE, INTERFACE =");
    EXPECT_EQ(b.console.pagerState.buffer[7], "Serial0.1");
    EXPECT_EQ(b.console.screen[24], "end");
    EXPECT_EQ(b.commandLine(), "routerb# ");

    // Without both statements, T41 gives the short form and the prompt.
    PrivSession b2(1);
    b2.console.setRow(HostnameRow, "RouterB");
    EXPECT_EQ(b2.say("sh frame-relay pvc"), PrivilegedShape("sh frame-relay pvc", shortPvc("RouterB"), "RouterB# "));
}

TEST(PrivilegedTunnel, PagesTheTunnelWithItsRows) {
    // Router C's tunnel rows are filled with a leading blank each, which the listing keeps as the
    // blank after "is" and "source".
    PrivSession s(2);
    s.console.setRow(TunnelAddressRow, " 10.10.30.1");
    s.console.setRow(TunnelSourceRow, " 10.10.5.250");
    s.console.setRow(TunnelDestinationRow, " 10.10.20.250");
    const Lines out = s.say("sh int tunnel 0");
    // Twenty-two lines: the echo, buffer slots 1 to 19, "end" and the extra prompt. Slot 0 (the
    // "Tunnel0 is up" line) is only in the buffer.
    ASSERT_EQ(out.size(), 22u);
    EXPECT_EQ(out[1], "   Hardware is Tunnel") << "slot 0 is never shown";
    EXPECT_EQ(out[2], "   Internet address is 10.10.30.1/24");
    EXPECT_EQ(out[5], "   Tunnel source 10.10.5.250, destination 10.10.20.250");
    EXPECT_EQ(out[19], "     0 output buffer failures, 0 output buffers swapped out");
    EXPECT_EQ(out[20], "end");
    EXPECT_EQ(out[21], kPrompt);
    EXPECT_EQ(s.console.pagerState.buffer[0], " Tunnel0 is up, line protocol is up");
}

// ---------------------------------------------------------------- ping and trace

Lines success(const std::string& address, const std::string& rate) {
    // The success answer: a blank line, the abort hint, the sending line naming the address, five
    // marks and the rate line passed in.
    return {"", "Type escape sequence to abort.", "Sending 5, 100-bye ICMP Echos to " + address + ", timeout is 2 seconds:",
            "!!!!!", rate};
}
Lines failure(const std::string& address) {
    // The failure answer has the same shape, with five dots and a zero success rate.
    return {"", "Type escape sequence to abort.", "Sending 5, 100-byte ICMP Echos to " + address + ", timeout is 2 seconds:",
            ".....", "Success rate is 0 percent (0/5)"};
}
// The three success rates, each expected by a different kind of ping: Frame Relay, tunnel and
// BGP/server.
const std::string kR68 = "Success rate is 100 percent (5/5), round-trip min/avg/max = 68/68/68 ms";
const std::string kR80 = "Success rate is 100 percent (5/5), round-trip min/avg/max = 80/80/84 ms";
const std::string kR32 = "Success rate is 100 percent (5/5), round-trip min/avg/max = 32/35/36 ms";

TEST(PrivilegedPing, LabAddressesFailUntilTheirConditionsHold) {
    PrivSession s;
    // On a fresh session every lab address fails and the saved row reads "2", so none of them
    // succeeds without its rows or flags.
    for (const char* address : {"10.10.200.12", "192.168.100.3", "192.168.210.5", "10.10.30.2", "10.10.30.1", "10.10.200.11"}) {
        const std::string typed = std::string("ping ") + address;
        EXPECT_EQ(s.say(typed), PrivilegedShape(typed, failure(address))) << typed;
        EXPECT_EQ(s.saved(), "2");
    }
    // Once the two tunnel far-end rows hold each other's addresses, both tunnel pings succeed with
    // the 80 ms rate.
    s.console.setAddressRow(TunnelFarEndFromARow, "10.10.30.2");
    s.console.setAddressRow(TunnelFarEndFromCRow, "10.10.30.1");
    EXPECT_EQ(s.say("ping 10.10.30.2"), PrivilegedShape("ping 10.10.30.2", success("10.10.30.2", kR80)));
    EXPECT_EQ(s.say("ping 10.10.30.1"), PrivilegedShape("ping 10.10.30.1", success("10.10.30.1", kR80)));
}

TEST(PrivilegedPing, FrameRelayPingsNeedTheDlcisTheNameAndThePvc) {
    PrivSession c(2);
    // The Frame Relay address is put in address row 25, yet the ping still fails until the DLCI
    // rows, the "routerc" hostname and PvcUpFlags[1] are all set.
    c.console.setAddressRow(25, "10.10.200.11");
    EXPECT_EQ(c.say("ping 10.10.200.11"), PrivilegedShape("ping 10.10.200.11", failure("10.10.200.11")));
    c.console.setRow(Dlci200Row, "frame-relay interface-dlci 200");
    c.console.setRow(Dlci100Row, "frame-relay interface-dlci 100");
    c.console.setRow(HostnameRow, "routerc");
    c.console.flags.PvcUpFlags[1] = 1;
    EXPECT_EQ(c.say("ping 10.10.200.11"), PrivilegedShape("ping 10.10.200.11", success("10.10.200.11", kR68), "routerc# "));

    // Router B needs PvcUpFlags[0] instead. Its lines run echo, blank, hint, sending line, marks,
    // then the rate at index 5.
    PrivSession b(1);
    b.console.setRow(Dlci200Row, "frame-relay interface-dlci 200");
    b.console.setRow(Dlci100Row, "frame-relay interface-dlci 100");
    b.console.setRow(HostnameRow, "RouterB");
    b.console.flags.PvcUpFlags[0] = 1;
    // An empty address cell leaves nothing between "to " and ",".
    const Lines out = b.say("ping 10.10.200.12");
    EXPECT_EQ(out[3], "Sending 5, 100-bye ICMP Echos to , timeout is 2 seconds:");
    EXPECT_EQ(out[5], kR68);
}

TEST(PrivilegedPing, BgpPingNeedsAHostNameEndingInRouter) {
    // BgpSet, the neighbour address and a hostname ending in "router" give the BGP success answer.
    PrivSession s;
    s.console.flags.BgpSet = 1;
    s.console.setAddressRow(BgpNeighborAddressRow, "192.168.1.1");
    s.console.setRow(HostnameRow, "border-router");
    // reprompt is called so that the echo starts with the new hostname "border-router" rather than
    // the old prompt.
    s.reprompt();
    EXPECT_EQ(s.say("ping 192.168.1.1"),
              (Lines{"border-router# ping 192.168.1.1", "", "Type escape sequence to abort.",
                     "Sending 5, 100-bye ICMP Echos to 192.168.1.1, timeout is 2 seconds:", "!!!!!", kR32, "border-router# "}));
    EXPECT_TRUE(s.ticked("Form15", "Ping 192.168.1.1 to verify the connection"));

    // This session sets no neighbour row and is named RouterC, and the same line gets the
    // Windows-style "Pinging ... with 32 bytes" answer of the address table.
    PrivSession other;  // RouterC: the same line is an address-table ping
    other.console.flags.BgpSet = 1;
    other.console.setRow(HostnameRow, "RouterC");
    other.reprompt();
    EXPECT_EQ(other.say("ping 192.168.1.1")[1], "Pinging 192.168.1.1 with 32 bytes of data:");
}

TEST(PrivilegedPing, AddressTablePing) {
    PrivSession s;
    // Address row 31 holds the address, so the ping gets four replies, the statistics and the
    // ticks on Form14 and Form15, while ServerPingOk stays 0.
    s.console.setAddressRow(31, "192.168.12.1");
    EXPECT_EQ(s.say("ping 192.168.12.1"),
              PrivilegedShape("ping 192.168.12.1",
                              {"Pinging 192.168.12.1 with 32 bytes of data:",
                               "Reply from 192.168.12.1 : bytes 32 time<1ms TTL=128",
                               "Reply from 192.168.12.1 : bytes 32 time<1ms TTL=128",
                               "Reply from 192.168.12.1 : bytes 32 time<1ms TTL=128",
                               "Reply from 192.168.12.1 : bytes 32 time<1ms TTL=128",
                               "Ping statistics for 192.168.12.1 :",
                               "       Packets: Sent = 4, Received = 4, Lost = 0(0% loss),",
                               "Approximate round trip time in milli-seconds:",
                               "       Minimum = 0ms, Maximum = 0ms, Average = 0ms"}));
    EXPECT_TRUE(s.ticked("Form14", "Use the ping command to verify connection"));
    EXPECT_TRUE(s.ticked("Form15", "Ping 192.168.1.1 to verify the connection"));
    EXPECT_EQ(s.console.flags.ServerPingOk, 0);

    PrivSession t;
    // Row 0 holds the address, but the search skips it. With row 31 emptied, the ping gets four
    // timeouts and the 100% loss lines, and Form14 is not ticked.
    t.console.setAddressRow(0, "1.2.3.4");  // row 0 is not searched
    t.console.setAddressRow(32 - 1, "");
    EXPECT_EQ(t.say("ping 1.2.3.4"),
              PrivilegedShape("ping 1.2.3.4", {"Pinging 1.2.3.4 with 32 bytes of data:", "Request timed out.",
                                               "Request timed out.", "Request timed out.", "Request timed out.", " ",
                                               "Ping statistics for 1.2.3.4",
                                               "  Packets: Sent = 4, Received = 0, Lost = 4(100% loss),"}));
    EXPECT_FALSE(t.ticked("Form14", "Use the ping command to verify connection"));
}

TEST(PrivilegedPing, AWordIsNeededBehindPing) {
    PrivSession s;
    // A bare "ping" has no second word and is rejected.
    s.line("ping");
    EXPECT_EQ(s.console.screen[24], kRejection);
    s.reprompt();
    // Two blanks: the second word is empty, which no empty address-table cell may answer.
    s.line("ping  1.2.3.4");
    EXPECT_EQ(s.console.screen[24], kRejection);
    s.reprompt();
    // More words: the second one is the address.
    EXPECT_EQ(s.say("ping 5.6.7.8 repeat")[1], "Pinging 5.6.7.8 with 32 bytes of data:");
}

TEST(PrivilegedPing, ServerPingOpensTheCopyDialogue) {
    PrivSession s;
    s.console.setAddressRow(TunnelFarEndFromARow, "10.10.30.2");
    s.line("trace 192.168.12.1");
    EXPECT_EQ(s.console.screen[24], kRejection) << "the server's LAN has no address yet";
    s.reprompt();
    // TftpLanFlags[0] stands for the server LAN having its address. With it raised the trace
    // succeeds, and ServerPingOk becomes 1.
    s.console.flags.TftpLanFlags[0] = 1;
    EXPECT_EQ(s.say("trace 192.168.12.1"),
              PrivilegedShape("trace 192.168.12.1",
                              {"Type escape sequence to abort.",
                               "Sending 5, 100-bye ICMP Echos to 10.10.30.2, timeout is 2 seconds:", "!!!!!", kR32}));
    EXPECT_EQ(s.console.flags.ServerPingOk, 1);

    PrivSession p;  // "ping 192.168.12.1" is an address-table ping and leaves the flag alone
    // The same LAN flag with "ping" instead of "trace" takes the address-table path, and
    // ServerPingOk stays 0.
    p.console.flags.TftpLanFlags[0] = 1;
    EXPECT_EQ(p.say("ping 192.168.12.1")[1], "Pinging 192.168.12.1 with 32 bytes of data:");
    EXPECT_EQ(p.console.flags.ServerPingOk, 0);
}

TEST(PrivilegedTrace, Answers) {
    PrivSession s;
    const Lines unrecognized{"", "% Unrecognized host or address"};
    // An unknown address and the tunnel address both answer "% Unrecognized host or address" until
    // TunnelAddressFlags 2 and 3 are raised.
    EXPECT_EQ(s.say("trace 192.168.210.5"), PrivilegedShape("trace 192.168.210.5", unrecognized));
    EXPECT_EQ(s.say("trace 10.10.30.2"), PrivilegedShape("trace 10.10.30.2", unrecognized));
    s.console.flags.TunnelAddressFlags[2] = s.console.flags.TunnelAddressFlags[3] = 1;
    EXPECT_EQ(s.say("trace 10.10.30.2"),
              PrivilegedShape("trace 10.10.30.2", {"", "Type escape sequence to abort.", "Tracing the route to 10.10.30.2",
                                                   "", "1 10.10.30.2 48 msec 48 msec *"}));
    // An address that no trace case knows is rejected outright rather than called unrecognised.
    s.line("trace 10.1.1.1");
    EXPECT_EQ(s.console.screen[24], kRejection);

    PrivSession b(1);  // the tunnel trace is Router A's
    // The same flags on Router B still give the unrecognised answer.
    b.console.flags.TunnelAddressFlags[2] = b.console.flags.TunnelAddressFlags[3] = 1;
    EXPECT_EQ(b.say("trace 10.10.30.2"), PrivilegedShape("trace 10.10.30.2", unrecognized));
}

// ---------------------------------------------------------------- the copy dialogue

constexpr const char* kRemoteHost = " Address or name of remote host []? ";

TEST(PrivilegedCopy, BeforeTheServerAnsweredCopiesAreUnknown) {
    PrivSession s;
    // Before serverAnswered, every copy command and every dialogue answer (image name, file name,
    // server address) is rejected, and the hostname row keeps "Router".
    for (const char* typed : {"copy running-config tftp", "copy run tftp", "copy flash tftp", "copy tftp flash",
                              "copy tftp run", "c2600-d-l-12.5(3)", "RC-tftp-12-5-06", "192.168.12.1"}) {
        s.line(typed);
        EXPECT_EQ(s.console.screen[24], kRejection) << typed;
        EXPECT_EQ(s.row(0, HostnameRow), "Router");
    }
}

TEST(PrivilegedCopy, SavingTheRunningConfiguration) {
    PrivSession s;
    s.serverAnswered();
    // The copy prints nothing, raises StepFlags[15] and leaves the remote-host question as the
    // prompt.
    EXPECT_EQ(s.say("copy running-config tftp"), PrivilegedShape("copy running-config tftp", {}, kRemoteHost));
    EXPECT_EQ(s.console.flags.StepFlags[15], 1);
    EXPECT_EQ(s.saved(), "2");
    // A "?" here gets the general list, and the prompt becomes the question followed by "# ",
    // because the hostname row does not yet hold the question.
    EXPECT_EQ(s.say("?"), (Lines{" address or name of remote host []? ?",
                                 "      configure -- conf", "      show       -- sh", "      copy", "      ping",
                                 "      trace", "      exit", std::string(kRemoteHost) + "# "}));
    // The question is put into the hostname row and the command line, as the dialogue's next step
    // expects, before the server address is typed.
    s.console.setRow(HostnameRow, kRemoteHost);
    s.console.commandLine.assign(kRemoteHost);
    s.line("192.168.12.1");
    // The server address leads to the destination-file question with its yes prompt, and raises
    // StepFlags[0].
    EXPECT_EQ(s.commandLine(), " Destination filename [running-config]? [yes(y)]");
    EXPECT_EQ(s.console.flags.StepFlags[0], 1);
    EXPECT_EQ(s.say("?"), (Lines{" destination filename [running-config]? [yes(y)]?", "      network-name",
                                 " Destination filename [running-config]? [yes(y)]"}));
    // "y" ends the dialogue: the hostname row becomes "RouterC", the prompt follows it, and row 24
    // of the screen shows the bytes-copied line.
    s.line("y");
    EXPECT_EQ(s.row(0, HostnameRow), "RouterC");
    EXPECT_EQ(s.commandLine(), "RouterC# ");
    EXPECT_EQ(s.console.screen[24], "4284648 bytes copied in 34.012 secs (125975 bytes/sec)");
}

TEST(PrivilegedCopy, SavingTheFlashImage) {
    PrivSession s;
    s.serverAnswered();
    // Saving the image raises StepFlags[9]. Its help answer is "NETWORK-NAME" in capitals, and an
    // empty Enter offers the same question again.
    s.line("copy flash tftp");
    EXPECT_EQ(s.commandLine(), kRemoteHost);
    EXPECT_EQ(s.console.flags.StepFlags[9], 1);
    EXPECT_EQ(s.say("?")[1], "      NETWORK-NAME");
    EXPECT_EQ(s.commandLine(), kRemoteHost);
    s.line("");  // Enter on the open question offers it again
    EXPECT_EQ(s.commandLine(), kRemoteHost);
    // The image name keeps the remote-host question as the prompt and raises flags 5 and 10. The
    // server address then asks for the destination file with yes/no and raises flag 11.
    s.line("c2600-d-l-12.5(3)");
    EXPECT_EQ(s.commandLine(), kRemoteHost);
    EXPECT_EQ(s.console.flags.StepFlags[5], 1);
    EXPECT_EQ(s.console.flags.StepFlags[10], 1);
    s.line("192.168.12.1");
    EXPECT_EQ(s.commandLine(), " Destination filename [c2600-d-l-12.5(3)][yes/no]? ");
    EXPECT_EQ(s.console.flags.StepFlags[11], 1);
    EXPECT_EQ(s.say("?")[1], "      yes -- y");
    // "yes" leaves the router in privileged EXEC as RouterC, with "2" in the saved row.
    s.line("yes");
    EXPECT_EQ(s.commandLine(), "RouterC# ");
    EXPECT_EQ(s.console.cliMode, PrivilegedExec);
    EXPECT_EQ(s.saved(), "2");
}

TEST(PrivilegedCopy, ImageAndConfigurationLoadsGoOnInGlobalConfiguration) {
    // Both loads from the server switch to global configuration and write "3", while the prompt
    // still shows the remote-host question.
    for (const char* typed : {"copy tftp flash", "copy tftp run"}) {
        PrivSession s;
        s.serverAnswered();
        s.line(typed);
        EXPECT_EQ(s.commandLine(), kRemoteHost) << typed;
        EXPECT_EQ(s.console.cliMode, GlobalConfig);
        EXPECT_EQ(s.saved(), "3");
    }
    PrivSession s;
    s.serverAnswered();
    // Loading the image also raises StepFlags 12 and 5.
    s.line("copy tftp flash");
    EXPECT_EQ(s.console.flags.StepFlags[12], 1);
    EXPECT_EQ(s.console.flags.StepFlags[5], 1);
}

TEST(PrivilegedCopy, ConfigurationFileAndAddressHelp) {
    PrivSession s;
    s.serverAnswered();
    // After the server has answered, the configuration file's name typed alone is echoed in small
    // letters and prints the copy lines. The prompt becomes " RouterC# " with a leading blank, and
    // step flags 1 and 2 are raised.
    EXPECT_EQ(s.say("RC-tftp-12-5-06"),
              PrivilegedShape("rc-tftp-12-5-06", {" !! ", " 872 bytes copied in 5.176 secs (174 bytes/sec)"}, " RouterC# "));
    EXPECT_EQ(s.console.flags.StepFlags[1], 1);
    EXPECT_EQ(s.console.flags.StepFlags[2], 1);
    // With StepFlags[10] raised, "?" answers A.B.C.D, and the prompt is " RouterC" without "# ".
    s.console.flags.StepFlags[10] = 1;
    EXPECT_EQ(s.say("?"), (Lines{" routerc# ?", "      A.B.C.D", " RouterC"}));
}

TEST(PrivilegedCopy, HelpOnTheLoadCommandBecomesTheHostName) {
    PrivSession s;
    // Without serverAnswered, the help on the load command prints nothing and stores " <cr>" as
    // the hostname. The saved row becomes "3" although the mode stays privileged.
    EXPECT_EQ(s.say("copy tftp run ?"), PrivilegedShape("copy tftp run ?", {}, " <cr>"));
    EXPECT_EQ(s.row(0, HostnameRow), " <cr>");
    EXPECT_EQ(s.saved(), "3");
    EXPECT_EQ(s.console.cliMode, PrivilegedExec);
    // The next line is answered under the stored name, leaving " <cr># " on the command line.
    s.line("?");
    EXPECT_EQ(s.commandLine(), " <cr># ");
}

// ---------------------------------------------------------------- routing displays

TEST(PrivilegedRoutes, StaticAndRipTable) {
    PrivSession s;
    // Static routes outrank OSPF. The listing gives both static routes from the route rows, then
    // the three R lines, then the connected line that Fa01ConnectedFlag adds.
    s.console.flags.StaticRoutesSet = s.console.flags.Route1Set = s.console.flags.Route2Set = 1;
    s.console.flags.OspfSet = 1;  // lower priority
    s.console.setRow(Route1NetRow, "10.10.10.0");
    s.console.setRow(Route1HopRow, "10.10.200.2");
    s.console.setRow(Route2NetRow, "10.10.10.0");
    s.console.setRow(Route2HopRow, "10.10.100.2");
    s.console.flags.Fa01ConnectedFlag = 1;
    const Lines rLines{"R         10.10.10.0 [90/2195456] via 10.10.200.2, 00:00:50, FastEthernet 0/1",
                       "R         10.10.1.0 [90/2195456] via 10.10.200.2, 00:00:50, FastEthernet 0/1",
                       "R         10.10.150.0 [90/2681856] via 10.10.200.2, 00:00:50, FastEthernet 0/1"};
    EXPECT_EQ(s.say("show ip route"),
              PrivilegedShape("show ip route",
                              cat(cat({kCodes, "S        10.10.10.0 [1/0] via 10.10.200.2",
                                       "S        10.10.10.0 [1/0] via 10.10.100.2"},
                                      rLines),
                                  {"C        10.10.200.0 is directly connected, FastEthernet 0/1"})));
    EXPECT_TRUE(s.ticked("Form10", "Use show ip route command"));
    EXPECT_TRUE(s.ticked("Form11", "Use show ip route"));

    PrivSession r;
    // RIP alone, with Fa0/0 and Fa0/2 marked connected, gives the gateway and subnet lines, the
    // same R lines and one C line for each connected flag, in the order Fa0/0 then Fa0/2.
    r.console.flags.RipSet = 1;
    r.console.flags.Fa00ConnectedFlag = r.console.flags.Fa02ConnectedFlag = 1;
    EXPECT_EQ(r.say("sh ip route"),
              PrivilegedShape("sh ip route",
                              cat(cat({kCodes, "Gateway of last resort is not set", "      10.0.0.0/24 is subnetted, 7 subnets"},
                                      rLines),
                                  {"C        10.10.20.0 is directly connected, FastEthernet 0/0",
                                   "C        10.10.100.0 is directly connected, FastEthernet 0/2"})));
}

// Slot 0 (the codes line) is never shown; slot 1, a blank, prints as a blank line.
TEST(PrivilegedRoutes, PagedTables) {
    PrivSession i;
    // IGRP is chosen over OSPF and EIGRP, even though both are also set.
    i.console.flags.IgrpSet = 1;
    i.console.flags.OspfSet = i.console.flags.EigrpSet = 1;  // lower priority
    // The IGRP table runs one more output step after the pager: the prompt shows twice.
    EXPECT_EQ(i.say("show ip route"),
              cat(PrivilegedShape("show ip route",
                                  {" ", "Gate way of last resort is not set", "      10.0.0.0/24 is subnetted, 7 subnets",
                                   "I         10.10.1.0 [100/8576] via 10.10.200.2, 00:00:54, Serial 0/0",
                                   "I         10.10.10.0 [100/8576] via 10.10.200.2, 00:00:54, Serial 0/0",
                                   "C         10.10.20.0 is directly connected, FastEthernet 0/0",
                                   "C         10.10.100.0 is directly connected, FastEthernet 0/2",
                                   "I         10.10.150.0 [100/10476] via 10.10.200.2, 00:00:54, FastEthernet 0/1",
                                   "C         10.10.200.0 is directly connected, Serial 0/0", "end"}),
                  {kPrompt}));
    // Slot 0 of the IGRP buffer holds the codes line, which the pager never shows.
    EXPECT_EQ(i.console.pagerState.buffer[0], kCodes);
    EXPECT_EQ(i.saved(), "2");

    PrivSession o;
    // OSPF outranks EIGRP, and its answer ends with "end" but has no extra prompt, unlike the IGRP
    // table.
    o.console.flags.OspfSet = o.console.flags.EigrpSet = 1;
    EXPECT_EQ(o.say("sh ip route"),
              PrivilegedShape("sh ip route",
                              {" ", "      10.0.0.0/24 is subnetted, 7 subnet",
                               "O         10.10.5.0 [110/74] via 10.10.100.2, 00:03:28, FastEthernet 0/2",
                               "O         10.10.10.0 [110/74] via 10.10.200.2, 00:03:28, FastEthernet 0/1",
                               "O         10.10.1.0 [110/74] via 10.10.200.2, 00:03:28, FastEthernet 0/1",
                               "C         10.10.20.0 is directly connected, FastEthernet 0/0",
                               "C         10.10.100.0 is directly connected, FastEthernet 0/2",
                               "O         10.10.150.0 [110/128] via 10.10.200.2, 00:03:28, FastEthernet 0/1",
                               "C         10.10.200.0 is directly connected, FastEthernet 0/1", "end"}));
    EXPECT_TRUE(o.ticked("Form13", "Use show ip route"));

    // The EIGRP table's run of blanks at slots 3 and 4 moves the read index two ahead, so it
    // meets "end" while slot 11 has not been shown: the answer stops after slot 10.
    PrivSession e;
    e.console.flags.EigrpSet = 1;
    EXPECT_EQ(e.say("show ip route"),
              PrivilegedShape("show ip route",
                              {" ", "Gateway of last resort is not set", " ", "!",
                               "       10.0.0.0/24 is subnetted, 7 subnets",
                               "D         10.10.10.0 [90/2195456] via 10.10.200.2, 00:00:50, FastEthernet 0/1",
                               "D         10.10.1.0 [90/2195456] via 10.10.200.2, 00:00:50, FastEthernet 0/1",
                               "C         10.10.20.0  is directly connedcted, FastEthernet 0/0",
                               "C         10.10.100.0 is directly connedcted, FastEthernet 0/2",
                               "D         10.10.150.0 [90/2681856] via 10.10.200.2, 00:00:50, FastEthernet 0/1"}));
    // The answer ends without reaching the last slot, yet the pager is closed and Form14's route
    // task is ticked.
    EXPECT_FALSE(e.console.pagerState.active);
    EXPECT_TRUE(e.ticked("Form14", "Use show ip route"));
}

TEST(PrivilegedRoutes, BgpAndMinimalTables) {
    PrivSession s;
    // With BgpSet, the BGP table lists the codes line, a blank line and the gateway line, then one
    // D, one B and one C line.
    s.console.flags.BgpSet = 1;
    EXPECT_EQ(s.say("show ip route"),
              PrivilegedShape("show ip route", {kCodes, "", "Gateway of last resort is not set",
                                                "D             10.0.0.0 is directly connected, FastEthernet 0/0",
                                                "B             192.168.1.0/24 is connected via 192,168.1.1",
                                                "C             192.168.1.0/24 is directly connected, Serial 0/0"}));
    EXPECT_TRUE(s.ticked("Form15", "Show the ip route"));

    PrivSession m;
    // With no routing flag, the minimal table adds the subnetted line only because
    // Fa00ConnectedFlag is raised; without it, the table stops after the gateway line.
    m.console.flags.Fa00ConnectedFlag = 1;
    EXPECT_EQ(m.say("show ip route"), PrivilegedShape("show ip route", {kCodes, "Gate way of last resort is not set",
                                                                         "      10.0.0.0/24 is subnetted, 7 subnets"}));
}

TEST(PrivilegedProtocols, OspfRipAndEigrpForms) {
    PrivSession o;
    // The OSPF form reads the process number from RipIsisNetworkRow and lists the three
    // FastEthernet addresses as /32 networks in the order Fa0/0, Fa0/2, Fa0/1.
    o.console.flags.OspfSet = o.console.flags.EigrpSet = 1;
    o.console.setRow(Fa00AddressRow, "10.10.20.250");
    o.console.setRow(Fa01AddressRow, "10.10.200.1");
    o.console.setRow(Fa02AddressRow, "10.10.100.1");
    o.console.setRow(RipIsisNetworkRow, " 100");
    EXPECT_EQ(o.say("sh ip prot"),
              PrivilegedShape("sh ip prot", {"Routing Protocol is ospf 100\"", " Sending updates every 0 seconds",
                                             " Routing for Network: ", "  10.10.20.250/32", "  10.10.100.1/32",
                                             "  10.10.200.1/32"}));
    EXPECT_TRUE(o.ticked("Form13", "Use show ip protocol"));

    PrivSession r;  // QuoteRow is "'" once user EXEC has handled a line
    // With IgrpSet, the RIP form quotes the router row's text after "Routing Protocol is", takes
    // its network from RouterIgrpRow and its gateway from the Fa0/1 address.
    r.console.flags.IgrpSet = 1;
    r.console.setRow(RouterRipIsisRow, "router rip");
    r.console.setRow(RouterIgrpRow, "10.0.0.0");
    r.console.setRow(Fa01AddressRow, "10.10.200.1");
    EXPECT_EQ(r.say("show ip protocol"),
              PrivilegedShape("show ip protocol",
                              {"Routing Protocol is 'router rip'", " Sending updates every 30 seconds, next due in 5 seconds",
                               " Default version control: send version 2, receive version 2",
                               " Routing for Network: 10.0.0.0", "Routing Information Sources:",
                               "   Gateway     Distance     Last Update", "10.10.200.1      120            00:00:14",
                               "Distance: (default is 120)"}));
    EXPECT_TRUE(r.ticked("Form11", "Use show ip protocol"));
    EXPECT_TRUE(r.ticked("Form40", "Use the sh ip protocol to see whether IS-IS is running"));

    PrivSession e;
    // The EIGRP form is paged: 18 lines, with RouterIgrpRow shown indented at index 10, then "end"
    // and the extra prompt.
    e.console.flags.EigrpSet = 1;
    e.console.setRow(RouterIgrpRow, "network 10.0.0.0");
    const Lines out = e.say("show ip prot");
    ASSERT_EQ(out.size(), 18u);
    EXPECT_EQ(out[1], "   Outgoing update filter list for all interfaces is") << "slot 0 is never shown";
    EXPECT_EQ(out[10], "      network 10.0.0.0");
    EXPECT_EQ(out[15], "end");
    EXPECT_EQ(out[16], kPrompt);
    EXPECT_TRUE(e.ticked("Form14", "Use show ip protocol"));
}

TEST(PrivilegedProtocols, IsisDisplayRewritesTheNetworkRow) {
    // With the protocol set to "isis", the long form gives the 18-line IS-IS listing, leaves the
    // saved "5" and overwrites RouterIgrpRow with "  network ".
    PrivSession s;
    s.console.routingProtocol = "isis";
    s.console.setRow(SavedModeRow, "5");
    const Lines out = s.say("show ip protocol");
    ASSERT_EQ(out.size(), 18u);
    EXPECT_EQ(out[1], " Routing Protocol Is isis");
    EXPECT_EQ(out[12], " Routing Information Sources: ");
    EXPECT_EQ(out[16], "     Distance: (default is 115)");
    EXPECT_EQ(s.row(0, RouterIgrpRow), "  network ");
    EXPECT_EQ(s.saved(), "5");
    EXPECT_TRUE(s.ticked("Form40", "Use the sh ip protocol to see whether IS-IS is running"));
    // "sh ip protocol" is not among the IS-IS forms: it goes on to the RIP form, which shows the row.
    EXPECT_EQ(s.say("sh ip protocol")[4], " Routing for Network:   network ");
}

}  // namespace
}  // namespace brevik
