// User EXEC mode: help, listings, the history, the login and exit, in the order of the
// mode's tests.
#include <gtest/gtest.h>

#include <string>

#include "engine/Scenario.h"
#include "Session.h"

namespace brevik::test {
namespace {

using Lines = std::vector<std::string>;

const Lines kFlash = {
    "System flash directory:",
    "File  Length  Name/status",
    "    2  -rwx         110   Mar 1 1993 00:01:46 +00:00  info",
    "    3  -rwx         269   Jan 1 1970 00:01:34 +00:00  env_vars",
    "    4  -rwx         856   Mar 1 1993 00:30:07 +00:00  vlan.dat",
    "    7  -rwx     3036020   Mar 1 1993 00:03:24 +00:00  c2950-i6q4l2-mz.121-20.EA1     A.bin ",
    "    8  drwx        2688   Mar 1 1993 00:05:14 +00:00  html",
    "    90  -rwx         110   Mar 1 1993 00:05:15 +00:00  info.ver",
    "7741440 bytes total (1609728 bytes free)",
};

Lines with(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A session at the user EXEC prompt.
struct UserPrompt : Session {
    UserPrompt() { line(); }
};

// The answers that do not depend on state: help lists and the flash listing, each followed
// by the prompt, and the mode saved as 1. Typed lines keep their case: capitals do not match.
TEST(UserExec, HelpAndFlashAnswers) {
    struct Case {
        const char* typed;
        Lines printed;  // between the echoed line and the prompt
    };
    const Lines cr{"      <cr>"};
    const Case cases[] = {
        {"en ?", cr},
        {"enable ?", cr},
        {"sh version ?", cr},
        {"show version ?", cr},
        {"sh flash ?", cr},
        {"show flash ?", cr},
        {"exit ?", cr},
        {"exit?", cr},
        {"sh ?", {"      version", "      flash", "      history"}},
        {"show ?", {"      version", "      flash", "      history"}},
        {"?", {"      exit", "      enable -- en", "      show   -- sh"}},
        {"xyz ?", {"      exit", "      enable -- en", "      show   -- sh"}},
        {"sh flash", kFlash},
        {"show flash", kFlash},
        {"nonsense show flash", kFlash},  // only the line's end counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        UserPrompt s;
        s.console.setRow(SavedModeRow, "9");
        const std::string echoed = std::string("Router> ") + c.typed;
        EXPECT_EQ(s.answer(c.typed), with(with({echoed}, c.printed), {"Router> "}));
        EXPECT_EQ(s.console.cliMode, UserExec);
        EXPECT_EQ(s.row(0, SavedModeRow), "1");
        EXPECT_EQ(s.row(0, QuoteRow), "'");
    }
    for (const char* typed : {"SH FLASH", "Show Flash", "EN", "Enable", "tacos", "EXIT"}) {
        SCOPED_TRACE(typed);
        UserPrompt s;
        EXPECT_EQ(s.answer(typed), (Lines{kRejection, std::string("Router> ") + typed}));
        EXPECT_EQ(s.console.cliMode, UserExec);
    }
}

TEST(UserExec, BlankLineGivesThePromptAgain) {
    UserPrompt s;
    EXPECT_EQ(s.answer(""), (Lines{"Router> ", "Router> "}));
    // Any line ending with a blank stops at the blank test.
    EXPECT_EQ(s.answer("show flash "), (Lines{"Router> show flash ", "Router> "}));
}

TEST(UserExec, ShowHistoryPrintsEntriesZeroToTwo) {
    UserPrompt s;
    // The first line after the greeting is stored behind the greeting's own entry.
    EXPECT_EQ(s.answer("show history"),
              (Lines{"Router> show history", " RETURN to get started! ", " show history   ", "", "Router> "}));
    // From then on every user EXEC line is entry 0: it is printed first.
    s.line("?");
    EXPECT_EQ(s.answer("sh history"), (Lines{"Router> sh history", " sh history   ", " show history   ", "", "Router> "}));
    EXPECT_EQ(s.console.historyCount, 0);
    EXPECT_EQ(s.console.recallSuffix, ">");
}

TEST(UserExec, EnableAsksForThePasswordAndTheRightOneLogsIn) {
    UserPrompt s;
    s.line("sh flash");
    EXPECT_EQ(s.answer("enable"), (Lines{"Router> enable", "Password: "}));
    EXPECT_EQ(s.row(0, HostnameRow), "Password");
    EXPECT_EQ(s.console.flags.StepFlags[16], 1);
    EXPECT_EQ(s.console.historyAt(1), " ");  // the history is cleared up to entry 2
    EXPECT_EQ(s.console.historyAt(2), " ");
    EXPECT_EQ(s.console.cliMode, UserExec);

    EXPECT_EQ(s.answer("Tacos"), (Lines{"Password: Tacos", "Router# "}));
    EXPECT_EQ(s.console.cliMode, PrivilegedExec);
    EXPECT_EQ(s.row(0, SavedModeRow), "2");
    EXPECT_EQ(s.row(0, HostnameRow), "Router");
    EXPECT_EQ(s.console.historyAt(0), " ");  // the password stays out of recall
    EXPECT_EQ(s.console.historyAt(50), " ");
    EXPECT_EQ(s.console.flags.StepFlags[16], 1);  // cleared by privileged EXEC, not here
    EXPECT_EQ(s.console.currentInterface[0], 0);
    for (const char* form : {"Form11", "Form13", "Form14", "Form15", "Form40"})
        EXPECT_EQ(s.sim.checklists.value(form, form == std::string("Form40") ? "Check1(1)" : "Check1"), 1) << form;
}

TEST(UserExec, LoginOnEachRouterGivesRouterHash) {
    for (const char* image : {"Form1.Command10", "Form1.Image24", "Form1.Image26"}) {
        SCOPED_TRACE(image);
        Session s;
        ASSERT_TRUE(s.sim.click(image));
        const int d = s.console.deviceIndex;
        s.console.table.set(d, HostnameRow, "Border-Router");  // a renamed router comes back as "Router"
        s.lines({"", "en"});
        EXPECT_EQ(s.answer("Tacos"), (Lines{"Password: Tacos", "Router# "}));
        EXPECT_EQ(s.row(d, HostnameRow), "Router");
        EXPECT_EQ(s.row(d, SavedModeRow), "2");
        EXPECT_EQ(s.console.currentInterface[d], d == 0 ? 0 : 11);
        // Router B and C log in without ticking the privileged EXEC tasks.
        EXPECT_EQ(s.sim.windows.isLoaded("Form11"), d == 0);
    }
}

TEST(UserExec, PasswordPromptAsksAgainOnBlankAndHelp) {
    UserPrompt s;
    s.line("en");
    EXPECT_EQ(s.answer(""), (Lines{"Password: ", "Password: "}));
    EXPECT_EQ(s.answer("?"), (Lines{"Password: ?", "      exit", "Password: "}));
    EXPECT_EQ(s.console.cliMode, UserExec);
    EXPECT_EQ(s.row(0, HostnameRow), "Password");
    EXPECT_EQ(s.answer("Tacos"), (Lines{"Password: Tacos", "Router# "}));
}

TEST(UserExec, WrongPasswordIsRejectedAndLeftForCorrection) {
    UserPrompt s;
    s.line("en");
    EXPECT_EQ(s.answer("tacos"), (Lines{kRejection, "Password: tacos"}));
    EXPECT_EQ(s.row(0, HostnameRow), "Password");
    EXPECT_EQ(s.console.flags.StepFlags[16], 1);
    EXPECT_EQ(s.console.cliMode, UserExec);
    // Correcting the line in place logs in: only the line's end counts.
    for (int i = 0; i < 5; ++i) s.key(KeyPress::backspace());
    EXPECT_EQ(s.answer("Tacos"), (Lines{"Password: Tacos", "Router# "}));
    EXPECT_EQ(s.console.cliMode, PrivilegedExec);
}

TEST(UserExec, PasswordTypedAtTheUserPromptAlsoLogsIn) {
    UserPrompt s;
    EXPECT_EQ(s.answer("Tacos"), (Lines{"Router> Tacos", "Router# "}));
    EXPECT_EQ(s.console.cliMode, PrivilegedExec);
    EXPECT_EQ(s.sim.checklists.value(tasks::ripv2::EnterPrivilegedExec), 1);
}

TEST(UserExec, ExitQuestionClearsTheAwaitedPassword) {
    UserPrompt s;
    s.line("en");
    // The hostname row still reads "Password" until a login writes it back: it is the prompt.
    EXPECT_EQ(s.answer("exit ?"), (Lines{"Password: exit ?", "      <cr>", "Password> "}));
    EXPECT_EQ(s.console.flags.StepFlags[16], 0);
    EXPECT_EQ(s.row(0, HostnameRow), "Password");
    EXPECT_EQ(s.answer(""), (Lines{"Password> ", "Password> "}));
}

TEST(UserExec, EnableOnRouterCInTheOspfChallengeSelectsInterface11) {
    Session s;
    ASSERT_TRUE(s.sim.click("Form1.Command20"));
    ASSERT_TRUE(s.sim.choose(3));
    ASSERT_TRUE(s.sim.click("Form1.Image26"));
    s.line();
    EXPECT_EQ(s.answer("en"), (Lines{"Router> en", "Password: "}));
    EXPECT_EQ(s.console.currentInterface[2], 11);
    EXPECT_EQ(s.console.flags.StepFlags[16], 1);

    Session other;  // another challenge: the interface stays
    ASSERT_TRUE(other.sim.click("Form1.Command20"));
    ASSERT_TRUE(other.sim.choose(2));
    ASSERT_TRUE(other.sim.click("Form1.Image26"));
    other.lines({"", "en"});
    EXPECT_EQ(other.console.currentInterface[2], 0);
}

TEST(UserExec, LoginAfterTheFlashUpgradeNamesTheRouterRouterC) {
    UserPrompt s;
    s.console.flags.StepFlags[24] = 1;  // set when the student left privileged EXEC after the upgrade
    s.line("en");
    EXPECT_EQ(s.answer("Tacos"), (Lines{"Password: Tacos", "RouterC# "}));
    EXPECT_EQ(s.row(0, HostnameRow), "RouterC");
    EXPECT_EQ(s.console.flags.StepFlags[26], 1);
    EXPECT_EQ(s.console.currentInterface[0], 11);
    EXPECT_EQ(s.row(0, SavedModeRow), "2");
    for (const char* form : {"Form11", "Form13", "Form14", "Form15"})
        EXPECT_EQ(s.sim.checklists.value(form, "Check1"), 1) << form;
    EXPECT_FALSE(s.sim.windows.isLoaded("Form40"));
}

TEST(UserExec, VersionListings) {
    // Listing B before the upgrade: blank lines at entries 6, 10, 14 and 23.
    UserPrompt s;
    auto b = s.answer("sh ver");
    ASSERT_EQ(b.size(), 26u);
    EXPECT_EQ(b[1], "Brevik Internetwork Operating Systems Software");
    EXPECT_EQ(b[2], "BNOS (tm) 2600 Software (C2500-D-L), Version 12.0(4), RELEASE SOFTWARE (fc1)");
    EXPECT_EQ(b[3], scenario::kRouterLegalNotice);
    for (int blank : {6, 10, 14, 23}) EXPECT_EQ(b[blank], " ") << blank;
    EXPECT_EQ(b[7], "ROM: System Bootstrap, Version 11.0(10c) SOFTWARE");
    EXPECT_EQ(b[9], "RELEASE SOFT WARE )fc1)");
    EXPECT_EQ(b[13], "System image file is flash:c2500-d-l.120-4");
    EXPECT_EQ(b[15], "brevik 2600 (68030) processor (revision N) with 2048K/2048K bytes of memory");
    EXPECT_EQ(b[22], "8192K bytes of processor board System flash (Read ONLY)");
    EXPECT_EQ(b[24], "Configuration register is 0x42");
    EXPECT_EQ(b[25], kSpacebarLine);
    EXPECT_EQ(s.row(0, SavedModeRow), "1");
    s.key(KeyPress::space());
    EXPECT_EQ(s.commandLine(), "Router>  ");

    // Listing A after the upgrade: its unwritten entries keep what the last answer left
    // there (listing B's blanks, which the pager turned into "!").
    s.console.flags.StepFlags[22] = 1;
    s.key(KeyPress::backspace());
    auto a = s.answer("show version");
    ASSERT_EQ(a.size(), 26u);
    EXPECT_EQ(a[2], "BNOS (tm) 2600 Software (C2600-D-l), Version 12.5(3), RELEASE SOFTWARE (fc1)");
    EXPECT_EQ(a[13], "System image file is flash:c2600-d-l-12.5-3");
    for (int kept : {6, 10, 14, 23}) EXPECT_EQ(a[kept], "!") << kept;

    // On a fresh console listing A shows the empty entries as empty lines.
    UserPrompt fresh;
    fresh.console.flags.StepFlags[22] = 1;
    auto f = fresh.answer("sh version");
    for (int kept : {6, 10, 14, 23}) EXPECT_EQ(f[kept], "") << kept;
}

// exit ends the console connection: the console starts up again, the three routers return to
// their power-on rows, while rows the power-on does not write keep their text.
TEST(UserExec, ExitRestartsTheConsoleAndKeepsRoutingRows) {
    Session s;
    ASSERT_TRUE(s.sim.click("Form1.Image24"));  // Router B
    s.lines({"", "en", "Tacos"});
    for (int d = 0; d < 3; ++d) {
        s.console.table.set(d, HostnameRow, "R" + std::to_string(d));
        s.console.table.set(d, Fa00AddressRow, "10.10.20.250");
        s.console.table.set(d, Fa00StatusRow, "          up");
        s.console.table.set(d, SavedModeRow, "3");
        s.console.table.set(d, RouterRipIsisRow, "router rip");
        s.console.table.set(d, Route1NetRow, "10.10.10.0");
        s.console.table.set(d, RouteLeadRow, "    ip route ");
    }
    s.console.addresses.set(1, 25, "10.10.5.250");
    s.console.flags.RipSet = 1;
    s.console.flags.StaticRoutesSet = 1;
    s.console.flags.BgpSet = 1;
    s.console.flags.NoShutCount = 4;
    for (int i = 0; i < 30; ++i) s.console.print("filler");
    s.console.table.set(1, HostnameRow, "R1");
    s.console.table.set(1, SavedModeRow, "1");
    s.console.cliMode = UserExec;
    s.console.commandLine.assign("R1> ");

    s.line("exit");
    EXPECT_EQ(s.commandLine(), " ");
    EXPECT_EQ(s.scrollBackFrom(0), (Lines{" ", kGreetingAvailable, " ", kGreetingPressReturn}));
    EXPECT_EQ(s.screenTail(3), (Lines{kGreetingAvailable, " ", kGreetingPressReturn}));
    EXPECT_EQ(s.console.scrollBar.maximum(), 0);
    EXPECT_EQ(s.console.cliMode, Idle);
    EXPECT_EQ(s.console.deviceIndex, 0);
    EXPECT_EQ(s.console.flags.StepFlags[16], 0);
    EXPECT_EQ(s.console.historyAt(50), " ");
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(d);
        EXPECT_EQ(s.row(d, HostnameRow), "Router");
        EXPECT_EQ(s.row(d, SavedModeRow), "0");
        EXPECT_EQ(s.row(d, Fa00AddressRow), "no ip address");
        EXPECT_EQ(s.row(d, Fa00StatusRow), "          administratively down");
        EXPECT_EQ(s.row(d, QuoteRow), "no ip address");
        EXPECT_EQ(s.row(d, RouterRipIsisRow), "router rip");
        EXPECT_EQ(s.row(d, Route1NetRow), "10.10.10.0");
    }
    EXPECT_EQ(s.row(0, RouteLeadRow), "!");
    EXPECT_EQ(s.row(1, RouteLeadRow), "    ip route ");
    EXPECT_EQ(s.console.addresses.get(1, 25), "10.10.5.250");
    EXPECT_EQ(s.console.flags.RipSet, 0);
    EXPECT_EQ(s.console.flags.StaticRoutesSet, 0);
    EXPECT_EQ(s.console.flags.BgpSet, 1);
    EXPECT_EQ(s.console.flags.NoShutCount, 4);

    // The next Enter starts user EXEC on Router A.
    EXPECT_EQ(s.answer(""), (Lines{" ", "Router> "}));
    EXPECT_EQ(s.console.cliMode, UserExec);
    EXPECT_EQ(s.row(0, SavedModeRow), "1");
}

TEST(UserExec, EveryLineChecksTheFirstHostsGateway) {
    UserPrompt s;
    EXPECT_TRUE(s.sim.windows.isLoaded("Form3"));  // reading the box loads the dialog
    EXPECT_FALSE(s.sim.windows.isLoaded("Form10"));
    s.sim.hosts.texts("Form3")[2] = "10.10.20.250 ";
    s.line("xyz");
    EXPECT_FALSE(s.sim.windows.isLoaded("Form10"));
    s.sim.hosts.texts("Form3")[2] = scenario::kHostGateway;
    s.line("xyz");  // even a rejected line
    EXPECT_EQ(s.sim.checklists.value(tasks::staticRoutes::DefaultGateway), 1);
    EXPECT_FALSE(s.sim.windows.isVisible("Form10"));
}

}  // namespace
}  // namespace brevik::test
