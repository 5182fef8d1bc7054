// The switch console: the challenge set-up that shows it, power-on, intake, history recall,
// Ctrl+Z, the rejection step, the seven-line pager, the pause, and the keyboard moving between
// the switch and the router console.
#include <gtest/gtest.h>

#include "engine/Scenario.h"
#include "SwitchSession.h"

namespace brevik::test {
namespace {

using Lines = std::vector<std::string>;

const std::string kSpace = kSpacebarLine;

TEST(SwitchSetUp, ShowsTheSwitchAndItsChecklistInPlaceOfTheMainWindow) {
    Simulator sim;
    sim.click("Form1.Image24");  // Router B, left in user EXEC mode
    sim.press(KeyPress::returnKey());
    const ConfigTable tables = sim.router.table;
    const AddressTable addresses = sim.router.addresses;
    sim.router.restoredMode = 2;  // CliMode := RestoredMode, as written
    // Ticks of an earlier attempt: the set-up clears all but the three trunk tasks.
    for (const char* box : {"Check1", "Check6", "Check9(1)", "Check10(3)", "Check10(4)", "Check10(5)", "Check10(6)"})
        sim.checklists.tickControl("Form23", box);

    sim.click("Form1.Command20");
    ASSERT_TRUE(sim.choose(0));
    EXPECT_FALSE(sim.windows.isVisible("Form1"));
    EXPECT_TRUE(sim.windows.isVisible("Form23"));
    EXPECT_TRUE(sim.windows.isVisible("Form31"));
    EXPECT_FALSE(sim.panel.challengeListVisible);
    EXPECT_EQ(sim.panel.challengeSelected, 0);
    EXPECT_EQ(sim.router.cliMode, 2);
    EXPECT_EQ(sim.router.deviceIndex, 1);
    for (int d = 0; d < 3; ++d)
        for (int r = 0; r < ConfigTable::kRows; ++r) ASSERT_EQ(sim.router.table.get(d, r), tables.get(d, r)) << d << "," << r;
    for (int d = 0; d < 3; ++d)
        for (int r = 0; r < AddressTable::kRows; ++r) ASSERT_EQ(sim.router.addresses.get(d, r), addresses.get(d, r));
    for (const auto& [box, value] : sim.checklists.boxes("Form23"))
        EXPECT_EQ(value, box == "Check10(4)" || box == "Check10(5)" || box == "Check10(6)" ? 1 : 0) << box;
}

TEST(SwitchSetUp, PowerOnGreets) {
    SwitchSession s;
    EXPECT_EQ(s.sw.screen, (Lines{" ", " ", " ", " ", " ", "Switch con0 is now available", ""}));
    EXPECT_EQ(s.commandLine(), "Press RETURN to get started!");
    EXPECT_EQ(s.sw.commandLine.caret(), 28);
    EXPECT_EQ(s.sw.cliMode, Idle);
    EXPECT_EQ(s.sw.hostname(), "Switch");
}

// Image1 (and the title-bar close box) go back to the main window; choosing the challenge
// again shows the switch as it was left, without a second power-on.
TEST(SwitchSetUp, LeavingAndChoosingAgainKeepsTheSwitchState) {
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Image1");
        SwitchSession s;
        s.toMode(GlobalConfig);
        s.lines({"hostname switch-A", "vlan 2", "name Sales"});
        s.type("half typed");
        const SwitchSession::Lines screen = s.sw.screen;
        const auto history = s.sw.history;
        if (closeBox) ASSERT_TRUE(s.sim.close("Form31"));
        else ASSERT_TRUE(s.sim.click("Form31.Image1"));
        EXPECT_TRUE(s.sim.windows.isVisible("Form1"));
        EXPECT_FALSE(s.sim.windows.isVisible("Form31"));
        EXPECT_FALSE(s.sim.windows.isVisible("Form23"));
        EXPECT_TRUE(s.sim.windows.isLoaded("Form31"));

        // The keyboard is the router console's again.
        s.line("typed at the router");
        EXPECT_EQ(s.sim.router.cliMode, UserExec);
        EXPECT_EQ(s.commandLine(), "switch-A (config-vlan)# half typed");

        s.sim.click("Form1.Command20");
        ASSERT_TRUE(s.sim.choose(0));
        EXPECT_EQ(s.sw.cliMode, VlanConfig);
        EXPECT_EQ(s.sw.hostname(), "switch-A");
        EXPECT_EQ(s.sw.flags.VlanState, 1);
        EXPECT_EQ(s.sw.screen, screen);
        EXPECT_EQ(s.sw.history, history);
        EXPECT_EQ(s.box("Check8"), 0);  // cleared by the set-up
        s.line(" more");
        EXPECT_EQ(s.sw.screen.back(), "switch-A (config-vlan)# half typed more");
    }
}

// Nothing typed at the switch reaches the router console.
TEST(SwitchSetUp, TypingAtTheSwitchLeavesTheRouterConsoleAlone) {
    SwitchSession s;
    const RouterConsole& r = s.sim.router;
    const auto screen = r.screen;
    const auto line = r.commandLine.text();
    const auto scrollBack = r.scrollBack;
    s.toMode(GlobalConfig);
    s.key(KeyPress::up());
    s.key(KeyPress::ctrlZ());
    s.sim.focusCommandLine();
    EXPECT_EQ(r.screen, screen);
    EXPECT_EQ(r.commandLine.text(), line);
    EXPECT_EQ(r.scrollBack, scrollBack);
    EXPECT_EQ(r.cliMode, Idle);
    EXPECT_TRUE(r.history.empty());
}

// ---------------------------------------------------------------- intake and dispatch

TEST(SwitchIntake, FirstReturnOpensUserExecWhateverTheLineHolds) {
    for (const char* typed : {"", "anything at all", "?"}) {
        SwitchSession s;
        EXPECT_EQ(s.answer(typed), (Lines{std::string("Press RETURN to get started!") + typed, "Switch> "}));
        EXPECT_EQ(s.sw.cliMode, UserExec);
        EXPECT_EQ(s.sw.historyCount, 1);
    }
}

TEST(SwitchIntake, TheGreetingChecksTheFirstHostsGateway) {
    SwitchSession s;
    s.sim.hosts.texts("Form3")[2] = scenario::kHostGateway;
    s.line();
    EXPECT_EQ(s.sim.checklists.value(tasks::staticRoutes::DefaultGateway), 1);

    SwitchSession other;
    other.sim.hosts.texts("Form3")[2] = "10.10.20.1";
    other.line();
    EXPECT_EQ(other.sim.checklists.value(tasks::staticRoutes::DefaultGateway), 0);
}

TEST(SwitchIntake, TheCaretStaysAtTheEnd) {
    SwitchSession s;
    s.line();
    s.type("sh");
    s.key(KeyPress::left());  // the key reaches the box after the caret went to the end
    EXPECT_EQ(s.sw.commandLine.caret(), 9);
    s.type("o");  // the next key-down puts it back at the end
    EXPECT_EQ(s.commandLine(), "Switch> sho");
    s.key(KeyPress::home());
    s.key(KeyPress::backspace());
    EXPECT_EQ(s.commandLine(), "Switch> sh");
    // Unlike the router console, the prompt is not guarded.
    for (int i = 0; i < 12; ++i) s.key(KeyPress::backspace());
    EXPECT_EQ(s.commandLine(), "");
    EXPECT_EQ(s.answer("show ?"), (Lines{"show ?", "      version", "      flash", "      history", "Switch> "}));
}

TEST(SwitchIntake, RejectionReplacesTheLineAndOffersItAgain) {
    struct Case {
        int mode;
        const char* typed;
        const char* echo;
    };
    const Case cases[] = {
        {UserExec, "xyz", "Switch> xyz"},
        {PrivilegedExec, "show ver", "Switch# show ver"},
        {PrivilegedExec, "SHOW VLAN", "Switch# SHOW VLAN"},  // no lower-casing
        {VlanDatabase, "vlan 3 name Sales", "Switch(vlan)# vlan 3 name Sales"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        SwitchSession s;
        s.toMode(c.mode);
        EXPECT_EQ(s.answer(c.typed), (Lines{kSwitchRejection, c.echo}));
        EXPECT_EQ(s.sw.cliMode, c.mode);
    }
}

// Global, interface and VLAN configuration answer nothing to a line they do not know: the
// line goes up and is offered again.
TEST(SwitchIntake, ConfigurationModesOfferAnUnknownLineAgain) {
    const std::pair<int, const char*> cases[] = {
        {GlobalConfig, "Switch(config)# router rip"},
        {GlobalConfig, "Switch(config)# hostname Router"},
        {InterfaceConfig, "Switch(config-if)# router rip"},
        {VlanConfig, "Switch(config-vlan)# router rip"},
        {VlanConfig, "Switch(config-vlan)# end"},
    };
    for (const auto& [mode, line] : cases) {
        SCOPED_TRACE(line);
        SwitchSession s;
        s.toMode(mode);
        const std::string typed = std::string(line).substr(std::string(line).find(' ') + 1);
        EXPECT_EQ(s.answer(typed), (Lines{line, line}));
        EXPECT_EQ(s.sw.cliMode, mode);
        EXPECT_EQ(s.sw.hostname(), "Switch");
    }
}

// ---------------------------------------------------------------- history

TEST(SwitchHistory, EntryZeroIsNeverRecalled) {
    SwitchSession s;
    s.line("first");  // entry 0, at the greeting
    s.key(KeyPress::up());
    EXPECT_EQ(s.commandLine(), "Switch");  // entry 1, not written yet, and no recall suffix yet
    EXPECT_EQ(s.sw.commandLine.caret(), 6);
    EXPECT_EQ(s.sw.historyCursor, 0);
    s.key(KeyPress::up());
    EXPECT_EQ(s.commandLine(), "Switch");
}

// Each key shows the entry at the cursor, then moves the cursor: Up towards older entries,
// Down towards newer ones.
TEST(SwitchHistory, UpWalksOlderAndDownNewerWithTheSuffixTheLastInterpreterLeft) {
    SwitchSession s;
    s.toPrivileged();                  // entries 0 to 2; the login clears 0 to 50
    s.lines({"show vlan", "conf t"});  // entries 3 and 4
    EXPECT_EQ(s.sw.recallSuffix, "#");  // configuration mode entered, no line typed there yet
    EXPECT_EQ(s.sw.historyCursor, 4);
    s.key(KeyPress::up());
    EXPECT_EQ(s.commandLine(), "Switch# conf t   ");
    s.key(KeyPress::up());
    EXPECT_EQ(s.commandLine(), "Switch# show vlan   ");
    EXPECT_EQ(s.sw.historyCursor, 2);
    s.key(KeyPress::down());
    EXPECT_EQ(s.commandLine(), "Switch# ");  // entry 2, cleared by the login
    s.key(KeyPress::down());
    EXPECT_EQ(s.commandLine(), "Switch# show vlan   ");
    EXPECT_EQ(s.sw.commandLine.caret(), s.sw.commandLine.length());
    EXPECT_EQ(s.sw.historyCursor, 4);

    // A recalled line carries the entry's joining blanks; configuration mode offers it again.
    s.answer("");
    EXPECT_EQ(s.commandLine(), "Switch# show vlan   ");
    EXPECT_EQ(s.sw.recallSuffix, "(config)#");
    s.key(KeyPress::up());
    EXPECT_EQ(s.commandLine(), "Switch(config)# show vlan   ");
}

// "end" in interface configuration and VLAN database mode leaves the recall suffix; user
// EXEC never sets it.
TEST(SwitchHistory, RecallSuffixByMode) {
    struct Case {
        int mode;
        const char* typed;
        const char* suffix;
    };
    const Case cases[] = {
        {UserExec, "show ?", ""},
        {PrivilegedExec, "show ?", "#"},
        {GlobalConfig, "?", "(config)#"},
        {InterfaceConfig, "?", "(config-if)#"},
        {InterfaceConfig, "end", "(config)#"},
        {VlanDatabase, "?", "(vlan)"},
        {VlanDatabase, "end", "#"},
        {VlanConfig, "?", "(config-vlan)#"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + c.typed);
        SwitchSession s;
        s.toMode(c.mode);
        s.line(c.typed);
        EXPECT_EQ(s.sw.recallSuffix, c.suffix);
    }
}

// The history holds 100,001 entries: storing and recalling stop at the last one.
TEST(SwitchHistory, StopsAtItsLastEntry) {
    SwitchSession s;
    s.line();
    s.sw.historyCount = SwitchConsole::kHistoryLast - 1;
    s.lines({"?", "sh ?", "exit ?"});
    EXPECT_EQ(s.sw.historyCount, SwitchConsole::kHistoryLast);
    EXPECT_EQ(s.sw.history.size(), static_cast<std::size_t>(SwitchConsole::kHistoryLast + 1));
    EXPECT_EQ(s.sw.historyAt(SwitchConsole::kHistoryLast - 1), "?   ");
    EXPECT_EQ(s.sw.historyAt(SwitchConsole::kHistoryLast), " exit ?   ");
    s.key(KeyPress::down());
    s.key(KeyPress::down());
    EXPECT_EQ(s.sw.historyCursor, SwitchConsole::kHistoryLast);
    EXPECT_EQ(s.commandLine(), "Switch exit ?   ");
}

// ---------------------------------------------------------------- keys

TEST(SwitchKeys, CtrlZLeavesEveryConfigurationModeOnly) {
    for (int mode : kSwitchModes) {
        SCOPED_TRACE(mode);
        SwitchSession s;
        s.toMode(mode);
        s.sw.flags.CurrentInterface = kSwitchFa01;
        s.type("half");
        const std::string before = s.commandLine();
        const Lines shown = s.press(KeyPress::ctrlZ());
        if (mode > PrivilegedExec) {
            EXPECT_EQ(shown, (Lines{before, "Switch# "}));
            EXPECT_EQ(s.sw.cliMode, PrivilegedExec);
            EXPECT_EQ(s.sw.pendingLine, "Switch# ");
        } else {
            EXPECT_EQ(shown, (Lines{before}));
            EXPECT_EQ(s.sw.cliMode, mode);
        }
        EXPECT_EQ(s.sw.flags.CurrentInterface, kSwitchFa01);
    }
}

// ---------------------------------------------------------------- the pager

Lines versionPage(int page) {
    const Lines banner{
        "Brevik Internetwork Operating Systems Software",
        "BNOS (tm) C2950 Software (C2950-I6Q4L2-M), Version 12.1(20)EA1a, RELEASE SOFTWARE(fc1)",
        scenario::kSwitchLegalNotice,
        "Compiled Mon 19-Apr-04 20:58 by tmalsk",
        "Image text-base: 0x80010000, data-base: 0x805A8000",
        "ROM: Bootstrap program is C2950 boot loader",
        "Switch uptime is 14 minutes",
        "System returned to ROM by power-on",
        "System image file is flash:/c2950-i6q4l2-mz.121-20.EA1a.bin",
        "!",
        "brevik WS-C2950-24 (RC32300) processor (revision Q0) with 20713K bytes of memory.",
        "!",
        "Processor board ID FOC0834X2PJ",
        "Last reset from system-reset",
        "Running Standard Image",
        "24 FastEthernet/IEEE 802.3 interface(s)",
        "32K bytes of flash-simulated non-volatile configuration memory.",
        "Base ethernet MAC Address: 00:12:00:2F:52:40",
        "Motherboard assembly number: 73-5781-13",
        "Power supply part number: 34-0965-01",
        "Motherboard serial number: FOC08333J2G",
        "Power supply serial number: PHI08190L55",
        "Model revision number: Q0",
        "Motherboard revision number: A0",
        "Model Number: WS -C2950 - 24",
        "System serial number: FOC0834X2PJ",
        "Configuration register is 0xF",
        "end",
    };
    return Lines(banner.begin() + 7 * (page - 1), banner.begin() + 7 * page);
}

Lines plus(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The first page prints entries 0 to 6 as they are; every later page turns blank entries into
// "!", and the space typed after a page lands at the end of the line.
TEST(SwitchPager, VersionBannerTakesFourPagesOfSeven) {
    SwitchSession s;
    s.line();
    EXPECT_EQ(s.answer("show version"), plus(versionPage(1), {kSpace}));
    EXPECT_TRUE(s.sw.pagerState.active);
    EXPECT_EQ(s.sw.pagerState.kind, 2);
    EXPECT_EQ(s.press(KeyPress::space()), plus(versionPage(2), {kSpace + " "}));
    EXPECT_EQ(s.sw.pagerState.buffer[9], "!");
    EXPECT_EQ(s.press(KeyPress::space()), plus(versionPage(3), {kSpace + " "}));
    // The last page prints "end", then the prompt of the mode.
    EXPECT_EQ(s.press(KeyPress::space()), plus(versionPage(4), {"Switch>  "}));
    EXPECT_FALSE(s.sw.pagerState.active);
    // No answer waiting: a space only types a blank.
    EXPECT_EQ(s.press(KeyPress::space()), (Lines{"Switch>   "}));
}

TEST(SwitchPager, BlankEntriesOfTheFirstPageArePrintedAsTheyAre) {
    SwitchSession s;
    s.line();
    auto& b = s.sw.pagerState.buffer;
    b.fill("x");
    b[2] = "  ";
    b[8] = "";
    b[9] = "end";
    const long long before = s.sw.outputSteps;
    s.sw.startPager();
    s.sw.outputStep();
    EXPECT_EQ(s.shownSince(before), (Lines{"x", "x", "  ", "x", "x", "x", "x", kSpace}));
    EXPECT_EQ(s.press(KeyPress::space()), (Lines{kSpace, "x", "!", "end", "Switch>  "}));
}

// A line entered while an answer waits is taken as usual; the next space goes on with the page
// after the last one shown. (Every typed blank turns a page meanwhile, so the blank of "conf t"
// is pasted here.) An answer that ends in a configuration mode leaves "end" where the prompt
// would be.
TEST(SwitchPager, AnInterruptedAnswerContinuesAndEndsWithoutAPromptInConfiguration) {
    SwitchSession s;
    s.toPrivileged();
    s.line("sh ver");
    s.key(KeyPress::space());
    EXPECT_EQ(s.sw.pagerState.kind, 3);
    s.key(KeyPress::backspace());
    s.type("conf");
    s.key(KeyPress::paste(" t"));
    s.enter();
    EXPECT_EQ(s.sw.cliMode, GlobalConfig);
    EXPECT_EQ(s.sw.screen.back(), "Enter configuration commands, one per line.  End with CNTL/Z.    ");
    EXPECT_TRUE(s.sw.pagerState.active);
    EXPECT_EQ(s.sw.pagerState.kind, 3);
    EXPECT_EQ(s.press(KeyPress::space()), plus(versionPage(3), {kSpace + " "}));
    const Lines last = s.press(KeyPress::space());
    EXPECT_EQ(Lines(last.end() - 3, last.end()), (Lines{"Configuration register is 0xF", "end", "end "}));
    EXPECT_FALSE(s.sw.pagerState.active);
    EXPECT_EQ(s.sw.cliMode, GlobalConfig);
}

// The longest answer, the running configuration with the switchport lines, ends on page 12.
TEST(SwitchPager, RunningConfigurationEndsOnPageTwelve) {
    for (bool access : {false, true}) {
        SCOPED_TRACE(access);
        SwitchSession s;
        s.toPrivileged();
        s.sw.flags.AccessModeSet = access ? 1 : 0;
        s.line("sh run");
        int pages = 1;
        while (s.sw.pagerState.active) {
            ASSERT_LE(pages, 12);
            s.key(KeyPress::space());
            ++pages;
        }
        EXPECT_EQ(pages, 12);
        EXPECT_EQ(s.sw.screen.back(), "end");
        EXPECT_EQ(s.commandLine(), "Switch#  ");
        EXPECT_EQ(s.box("Check10(3)"), access ? 1 : 0);
    }
}

// ---------------------------------------------------------------- the pause

TEST(SwitchPause, InterfaceMessagesWaitFourUnitsAndSavingTwo) {
    SwitchSession s;
    s.toMode(InterfaceConfig);
    EXPECT_EQ(s.sim.takePauseUnits(), 0);
    s.line("no shutdown");
    EXPECT_EQ(s.sim.takePauseUnits(), 4);
    s.line("shut");
    EXPECT_EQ(s.sim.takePauseUnits(), 4);
    s.line("?");
    EXPECT_EQ(s.sim.takePauseUnits(), 0);
    s.lines({"end", " wr m"});
    EXPECT_EQ(s.sim.takePauseUnits(), 2);
    EXPECT_EQ(s.sim.takePauseUnits(), 0);
}

// ---------------------------------------------------------------- exit

// "exit" powers the switch on again: a fresh history count and the greeting, with the VLAN
// flags, the recall suffix and the pager kept.
TEST(SwitchExit, PowersOnAgainKeepingTheVlanFlags) {
    SwitchSession s;
    s.toMode(GlobalConfig);
    s.lines({"vlan 2", "name Sales", "exit", "end", "exit"});
    EXPECT_EQ(s.sw.cliMode, UserExec);
    s.line("exit");
    EXPECT_EQ(s.sw.screen, (Lines{" ", " ", " ", " ", "Switch con0 is now available", "  ", "Press RETURN to get started!"}));
    EXPECT_EQ(s.commandLine(), "  ");
    EXPECT_EQ(s.sw.cliMode, Idle);
    EXPECT_EQ(s.sw.historyCount, 0);
    EXPECT_EQ(s.sw.flags.VlanState, 1);
    EXPECT_EQ(s.sw.recallSuffix, "#");
    for (int i = 0; i <= 50; ++i) ASSERT_EQ(s.sw.historyAt(i), " ");
    EXPECT_EQ(s.answer(""), (Lines{"  ", "Switch> "}));
}

}  // namespace
}  // namespace brevik::test
