// The challenge set-up: what choosing each router challenge does to the selected router, the
// console-wide flags, the checklists, the cards and the main window's panel, and what it
// leaves alone; the title-bar close of the windows that live until the program ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ConfigSession.h"
#include "engine/challenges/ChallengeSetup.h"

namespace brevik::test {
namespace {

using Lines = std::vector<std::string>;

const std::string kUp = "           up";  // eleven blanks

std::vector<std::string> checks(int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back("Check" + std::to_string(i));
    return out;
}

template <class... More>
std::vector<std::string> join(std::vector<std::string> a, const More&... more) {
    (a.insert(a.end(), more.begin(), more.end()), ...);
    return a;
}

// The rows of the common row reset and what they hold afterwards.
const std::vector<std::pair<int, std::string>> kCommonRows{
    {61, "    "}, {62, "    "}, {63, "    "}, {64, "!   "}, {70, "!   "}, {71, ""},     {72, ""},
    {73, "    "}, {74, "!   "}, {90, "    "}, {91, "    "}, {92, "    "}, {93, "!   "}, {94, "    "},
    {95, "    "}, {96, "    "}, {97, "    "}, {98, "    "},
};

// A session with every piece of state the set-up could touch set to something it would not
// write: every cell of every router, every flag, every checklist box ticked, Router A's card
// green and the others red, the console in global configuration mode.
struct Dirty : Session {
    explicit Dirty(int device) {
        sim.selectRouter(device);
        for (int d = 0; d < kRouterCount; ++d) {
            for (int r = 0; r < ConfigTable::kRows; ++r) console.table.set(d, r, cell(d, r));
            for (int r = 0; r < AddressTable::kRows; ++r) console.addresses.set(d, r, addressCell(d, r));
        }
        ConsoleFlags& f = console.flags;
        for (int* flag : {&f.StaticRoutesSet, &f.Route1Set, &f.Route2Set, &f.RipSet, &f.IgrpSet, &f.OspfSet,
                          &f.EigrpSet, &f.BgpSet, &f.StaticRouteCount, &f.NoShutCount, &f.ServerPingOk,
                          &f.Fa00ConnectedFlag, &f.Fa01ConnectedFlag, &f.Fa02ConnectedFlag})
            *flag = 1;
        f.StepFlags.fill(1);
        f.TftpLanFlags.fill(1);
        f.TunnelAddressFlags.fill(1);
        f.TunnelSourceFlags.fill(1);
        f.PvcUpFlags.fill(1);
        for (const auto& w : checklistWindows())
            for (const auto& t : w.tasks) sim.checklists.tickControl(w.form, t.control);
        sim.cards.markConfigured("Form2", "Text1", "10.10.20.250");
        for (const char* box : {"Text2", "Text3(0)", "Text3(2)"}) sim.cards.markMaskConfigured("Form2", box);
        sim.cards.boxes("Form4");
        sim.cards.boxes("Form5");
        sim.panel.highlight = {0, 1, 1};
        console.cliMode = GlobalConfig;
        console.restoredMode = GlobalConfig;
        console.routingProtocol = "rip";
        console.commandLine.assign("Router(config)# ");
        EXPECT_TRUE(sim.click("Form1.Command20"));
    }
    static std::string cell(int d, int r) { return "cell " + std::to_string(d) + "." + std::to_string(r); }
    static std::string addressCell(int d, int r) { return "address " + std::to_string(d) + "." + std::to_string(r); }
};

struct Case {
    int position;
    std::vector<std::string> shown;
    const char* form;
    std::vector<std::string> cleared;
    std::vector<int> upRows;
    bool pingTargetsCleared;
    bool bgpCleared;
    bool countersCleared;
    std::array<int, 3> highlight;
};

const Case kCases[] = {
    {1, {"Form10"}, "Form10", join(checks(1, 8), std::vector<std::string>{"Check9(0)", "Check9(1)", "Check9(2)"}),
     {17, 27}, true, false, true, {0, 0, 0}},
    {2, {"Form11"}, "Form11", checks(1, 17), {17, 27, 37}, true, false, false, {1, 0, 0}},
    {3, {"Form13"}, "Form13", join(checks(1, 14), std::vector<std::string>{"Check15(0)", "Check15(1)"}),
     {17, 27, 37}, true, false, false, {1, 0, 0}},
    {4, {"Form40"}, "Form40", {"Check1(0)", "Check1(1)", "Check1(2)"}, {}, true, false, false, {0, 0, 0}},
    {5, {"Form14"}, "Form14", checks(1, 16), {17, 27, 37}, false, false, false, {1, 0, 0}},
    {6, {"Form15", "Form16"}, "Form15", checks(1, 15), {17, 56}, true, true, false, {1, 0, 0}},
};

TEST(ChallengeSetup, EachRouterChallengeSetsUpTheSelectedRouterOnly) {
    for (const Case& c : kCases) {
        for (int device : {RouterA, RouterB, RouterC}) {
            SCOPED_TRACE("challenge " + std::to_string(c.position) + ", router " + std::to_string(device));
            Dirty s(device);
            ASSERT_TRUE(s.sim.choose(c.position));
            const RouterConsole& k = s.console;

            // The panel: the list hidden, the entry selected, the highlight, the router kept.
            EXPECT_FALSE(s.sim.panel.challengeListVisible);
            EXPECT_EQ(s.sim.panel.challengeSelected, c.position);
            EXPECT_EQ(s.sim.panel.highlight, c.highlight);
            EXPECT_EQ(k.deviceIndex, device);

            // The mode: idle, saved as "0"; the command line as it was.
            EXPECT_EQ(k.cliMode, Idle);
            EXPECT_EQ(k.restoredMode, Idle);
            EXPECT_EQ(k.commandLine.text(), "Router(config)# ");
            EXPECT_EQ(k.routingProtocol, "rip");

            // The selected router's rows; every other cell of every router untouched.
            for (int d = 0; d < kRouterCount; ++d)
                for (int r = 0; r < ConfigTable::kRows; ++r) {
                    std::string want = Dirty::cell(d, r);
                    if (d == device) {
                        if (r == SavedModeRow) want = "0";
                        for (const auto& [row, text] : kCommonRows)
                            if (r == row) want = text;
                        if (std::count(c.upRows.begin(), c.upRows.end(), r)) want = kUp;
                    }
                    ASSERT_EQ(k.table.get(d, r), want) << "row " << r << " of router " << d;
                }
            for (int d = 0; d < kRouterCount; ++d)
                for (int r = 0; r < AddressTable::kRows; ++r) {
                    const bool cleared = d == device && c.pingTargetsCleared && r >= 25 && r <= 28;
                    ASSERT_EQ(k.addresses.get(d, r), cleared ? "" : Dirty::addressCell(d, r))
                        << "address row " << r << " of router " << d;
                }

            // Flags: the protocol, route and connected flags cleared, BgpSet and the counters
            // where the row says so, every step flag; nothing else.
            const ConsoleFlags& f = k.flags;
            for (int flag : {f.StaticRoutesSet, f.Route1Set, f.Route2Set, f.RipSet, f.IgrpSet, f.OspfSet, f.EigrpSet,
                             f.Fa00ConnectedFlag, f.Fa01ConnectedFlag, f.Fa02ConnectedFlag})
                EXPECT_EQ(flag, 0);
            EXPECT_EQ(f.BgpSet, c.bgpCleared ? 0 : 1);
            EXPECT_EQ(f.StaticRouteCount, c.countersCleared ? 0 : 1);
            EXPECT_EQ(f.NoShutCount, c.countersCleared ? 0 : 1);
            EXPECT_EQ(f.StepFlags, (std::array<int, 32>{}));
            EXPECT_EQ(f.ServerPingOk, 1);
            for (const auto* kept : {&f.TftpLanFlags, &f.TunnelSourceFlags, &f.PvcUpFlags})
                EXPECT_EQ(*kept, (std::array<int, 2>{1, 1}));
            EXPECT_EQ(f.TunnelAddressFlags, (std::array<int, 4>{1, 1, 1, 1}));

            // Windows: the challenge's shown; every other window as it was.
            for (const auto& [form, entry] : s.sim.windows.entries()) {
                const bool shown = std::count(c.shown.begin(), c.shown.end(), form) != 0;
                EXPECT_EQ(entry.visible, shown || form == "Form1") << form;
            }

            // Boxes: the listed ones of the challenge's checklist cleared, every other box ticked.
            const std::set<std::string> cleared(c.cleared.begin(), c.cleared.end());
            for (const auto& w : checklistWindows())
                for (const auto& [control, value] : s.sim.checklists.boxes(w.form))
                    EXPECT_EQ(value, w.form == c.form && cleared.count(control) ? 0 : 1) << w.form << " " << control;

            // Cards: Router A's red, the others green; texts kept.
            for (const auto& form : AddressCards::forms())
                for (const auto& box : *s.sim.cards.loadedBoxes(form))
                    EXPECT_EQ(box.color, form == "Form2" ? kRed : kGreen) << form << " " << box.control;
            EXPECT_EQ(s.sim.cards.loadedBoxes("Form2")->front().text, "10.10.20.250");
        }
    }
}

TEST(ChallengeSetup, TheNextEnterGreetsInUserExecOnTheSelectedRouter) {
    Session s;
    s.loginRouterA();
    s.line("conf t");
    ASSERT_TRUE(s.sim.click("Form1.Command20"));
    ASSERT_TRUE(s.sim.choose(2));
    EXPECT_EQ(s.commandLine(), "Router(config)# ");
    s.line();
    EXPECT_EQ(s.console.cliMode, UserExec);
    EXPECT_EQ(s.commandLine(), "Router> ");
    // the protocol column of the interfaces the lab expects up
    s.lines({"en", "Tacos", "sh ip int brief"});
    for (const char* port : {"FastEthernet 0/0 ", "FastEthernet 0/1 ", "FastEthernet 0/2 "}) {
        const auto& screen = s.console.screen;
        const auto line = std::find_if(screen.begin(), screen.end(),
                                       [port](const std::string& l) { return l.rfind(port, 0) == 0; });
        ASSERT_NE(line, screen.end()) << port;
        EXPECT_TRUE(line->size() > kUp.size() && line->compare(line->size() - kUp.size(), kUp.size(), kUp) == 0)
            << *line;
    }
}

// Choosing again repeats the whole set-up: the window shown again after its Close, the
// boxes cleared again; boxes the set-up does not clear keep their ticks.
TEST(ChallengeSetup, ChoosingAgainRepeatsIt) {
    Session s;
    ASSERT_TRUE(s.sim.click("Form1.Command10"));  // ticks "Router A Selected" on the hidden list
    EXPECT_FALSE(s.sim.windows.isVisible("Form10"));
    EXPECT_EQ(s.sim.checklists.value(tasks::staticRoutes::RouterASelected), 1);
    ASSERT_TRUE(s.sim.click("Form1.Command20"));
    ASSERT_TRUE(s.sim.choose(1));
    EXPECT_TRUE(s.sim.windows.isVisible("Form10"));
    EXPECT_EQ(s.sim.checklists.value(tasks::staticRoutes::RouterASelected), 0);

    s.sim.checklists.tick(tasks::staticRoutes::RouterASelected, tasks::staticRoutes::Fa00Enabled);
    ASSERT_TRUE(s.sim.click("Form10.Command1"));
    EXPECT_FALSE(s.sim.choose(1));  // the list is hidden after choosing
    ASSERT_TRUE(s.sim.click("Form1.Command20"));
    ASSERT_TRUE(s.sim.choose(1));
    EXPECT_TRUE(s.sim.windows.isVisible("Form10"));
    EXPECT_EQ(s.sim.checklists.value(tasks::staticRoutes::RouterASelected), 0);
    EXPECT_EQ(s.sim.checklists.value(tasks::staticRoutes::Fa00Enabled), 1);

    // The BGP diagram: one window, visible, however often the challenge is chosen.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(s.sim.click("Form1.Command20"));
        ASSERT_TRUE(s.sim.choose(6));
    }
    EXPECT_TRUE(s.sim.windows.isVisible("Form15"));
    EXPECT_TRUE(s.sim.windows.isVisible("Form16"));
    EXPECT_EQ(s.sim.windows.entries().count("Form16"), 1u);
}

// The VLAN entry works at the switch: the router tables, the highlight and the saved mode stay
// as they were; the router console takes the mode restored at the last router selection.
TEST(ChallengeSetup, TheVlanEntryMovesToTheSwitch) {
    Session s;
    s.loginRouterA();
    ASSERT_TRUE(s.sim.click("Form1.Command20"));
    const auto highlightBefore = s.sim.panel.highlight;
    const ConfigTable tables = s.console.table;
    ASSERT_TRUE(s.sim.choose(0));
    EXPECT_EQ(s.sim.panel.challengeSelected, 0);
    EXPECT_TRUE(s.sim.windows.isVisible("Form31"));
    EXPECT_TRUE(s.sim.windows.isVisible("Form23"));
    EXPECT_FALSE(s.sim.windows.isVisible("Form1"));
    EXPECT_EQ(s.sim.panel.highlight, highlightBefore);
    EXPECT_EQ(s.console.cliMode, s.console.restoredMode);
    for (int r = 0; r < ConfigTable::kRows; ++r) ASSERT_EQ(s.row(0, r), tables.get(0, r)) << r;
    EXPECT_EQ(s.row(0, SavedModeRow), "2");
}

// An interrupted load of a new image leaves "[confirm]" waiting: without the set-up clearing
// the step flags, every unknown global configuration line would repeat the erase-and-load
// listing for the rest of the run.
TEST(ChallengeSetup, ClearsTheStepsOfAnInterruptedDialogue) {
    ConfigSession s;
    s.configure(RouterC);
    s.lines({"int fa0/0", "ip address 192.168.12.5 255.255.255.240", "end", "trace 192.168.12.1", "copy tftp flash",
             "192.168.12.1", "c2600-d-l-12.5(3)", "", ""});
    ASSERT_EQ(s.console.flags.StepFlags[step::FlashEraseConfirmed], 1);
    ASSERT_EQ(s.commandLine(), "[confirm]");
    ASSERT_TRUE(s.sim.click("Form1.Command20"));
    ASSERT_TRUE(s.sim.choose(1));
    s.lines({"", "en", "Tacos", "conf t"});
    EXPECT_EQ(s.answer("banner motd x"), (Lines{kRejection, "router(config)# banner motd x"}));
    EXPECT_EQ(s.row(RouterC, HostnameRow), "Router");
    EXPECT_EQ(s.console.cliMode, GlobalConfig);
}

// The title-bar close: the topology window, the host dialogs and the address cards are only
// hidden and keep what they show; a checklist and the About window are discarded.
TEST(TitleBarClose, KeepsTheTopologyHostsAndCardsAndDiscardsTheRest) {
    Session s;
    ASSERT_TRUE(s.sim.click("Form1.Command21"));
    ASSERT_TRUE(s.sim.setText("Form33.Text1(1)", "LAN 1"));
    ASSERT_TRUE(s.sim.click("Form33.Command4"));
    ASSERT_TRUE(s.sim.click("Form33.Image10"));
    ASSERT_TRUE(s.sim.setText("Form3.Text3", "10.10.20.250"));
    ASSERT_TRUE(s.sim.setText("Form39.Text1", "10.10.5.1"));
    ASSERT_TRUE(s.sim.click("Form33.Command2"));
    s.sim.cards.markConfigured("Form2", "Text1", "10.10.20.250");

    for (const char* form : {"Form3", "Form39", "Form2", "Form33"}) {
        SCOPED_TRACE(form);
        ASSERT_TRUE(s.sim.close(form));
        EXPECT_TRUE(s.sim.windows.isLoaded(form));
        EXPECT_FALSE(s.sim.windows.isVisible(form));
    }
    EXPECT_EQ(s.sim.hosts.texts("Form3")[2], "10.10.20.250");
    EXPECT_EQ(s.sim.hosts.texts("Form39")[0], "10.10.5.1");
    EXPECT_EQ(s.sim.topology.labels()[1], "LAN 1");
    EXPECT_EQ(s.sim.cards.boxes("Form2").front().text, "10.10.20.250");
    EXPECT_EQ(s.sim.cards.boxes("Form2").front().color, kGreen);
    // a closed host dialog still answers the gateway check
    s.line();
    EXPECT_EQ(s.sim.checklists.value(tasks::staticRoutes::DefaultGateway), 1);

    for (const char* form : {"Form10", "Form7"}) {
        SCOPED_TRACE(form);
        s.sim.windows.show(form);
        ASSERT_TRUE(s.sim.close(form));
        EXPECT_FALSE(s.sim.windows.isLoaded(form));
    }
}

}  // namespace
}  // namespace brevik::test
