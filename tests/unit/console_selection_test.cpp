// Router selection from the main window: the saved modes, the ticks, the border of the
// selected router's image, and the gateway check at the first Enter.
#include <gtest/gtest.h>

#include <string>

#include "engine/Scenario.h"
#include "Session.h"

namespace brevik::test {
namespace {

TEST(RouterSelection, NewRouterStartsIdleWhateverTheCommandLineShows) {
    Session s;
    s.loginRouterA();
    ASSERT_TRUE(s.sim.click("Form1.Image24"));
    EXPECT_EQ(s.console.deviceIndex, 1);
    EXPECT_EQ(s.console.cliMode, Idle);
    EXPECT_EQ(s.commandLine(), "Router# ");  // nothing is redrawn
    EXPECT_EQ(s.answer("show run"), (std::vector<std::string>{"Router# show run", "Router> "}));
    EXPECT_EQ(s.console.cliMode, UserExec);
    EXPECT_EQ(s.row(1, SavedModeRow), "1");
    EXPECT_EQ(s.row(0, SavedModeRow), "2");
}

TEST(RouterSelection, EachRouterKeepsItsModeAndHostname) {
    Session s;
    s.loginRouterA();
    s.console.table.set(0, HostnameRow, "RouterA");
    s.console.saveMode(GlobalConfig);  // as "conf t" leaves it
    ASSERT_TRUE(s.sim.click("Form1.Image26"));
    s.lines({"", "en"});  // Router C waits for its password
    ASSERT_TRUE(s.sim.click("Form1.Image24"));
    EXPECT_EQ(s.console.cliMode, Idle);

    ASSERT_TRUE(s.sim.click("Form1.Command10"));
    EXPECT_EQ(s.console.cliMode, GlobalConfig);
    EXPECT_EQ(s.console.restoredMode, GlobalConfig);
    ASSERT_TRUE(s.sim.click("Form1.Image26"));
    EXPECT_EQ(s.console.cliMode, UserExec);
    EXPECT_EQ(s.answer("Tacos"), (std::vector<std::string>{"Password: Tacos", "Router# "}));
    EXPECT_EQ(s.row(2, HostnameRow), "Router");
    EXPECT_EQ(s.row(0, HostnameRow), "RouterA");
}

// Ctrl+Z does not store the mode: selecting the router again goes back to the mode saved
// before it.
TEST(RouterSelection, CtrlZModeIsNotRestored) {
    Session s;
    s.loginRouterA();
    s.console.saveMode(InterfaceConfig);
    s.key(KeyPress::ctrlZ());
    EXPECT_EQ(s.console.cliMode, PrivilegedExec);
    ASSERT_TRUE(s.sim.click("Form1.Image24"));
    ASSERT_TRUE(s.sim.click("Form1.Command10"));
    EXPECT_EQ(s.console.cliMode, InterfaceConfig);
}

TEST(RouterSelection, HighlightFollowsTheClickedRouter) {
    Session s;
    EXPECT_EQ(s.sim.panel.highlight, (std::array<int, 3>{0, 0, 0}));  // no border at start
    const std::pair<const char*, std::array<int, 3>> clicks[] = {
        {"Form1.Image26", {0, 0, 1}}, {"Form1.Image24", {0, 1, 0}}, {"Form1.Command10", {1, 0, 0}}};
    for (const auto& [image, highlight] : clicks) {
        ASSERT_TRUE(s.sim.click(image));
        EXPECT_EQ(s.sim.panel.highlight, highlight) << image;
    }
}

// Selecting Router A ticks its tasks, loading the checklists invisibly; selecting it again
// ticks again and restores its mode again.
TEST(RouterSelection, RouterATicksOnChecklistsNotYetLoaded) {
    Session s;
    ASSERT_FALSE(s.sim.windows.isLoaded("Form10"));
    ASSERT_TRUE(s.sim.click("Form1.Image24"));
    EXPECT_FALSE(s.sim.windows.isLoaded("Form10"));
    ASSERT_TRUE(s.sim.click("Form1.Command10"));
    EXPECT_TRUE(s.sim.windows.isLoaded("Form10"));
    EXPECT_FALSE(s.sim.windows.isVisible("Form10"));
    EXPECT_EQ(s.sim.checklists.value(tasks::staticRoutes::RouterASelected), 1);
    EXPECT_EQ(s.sim.checklists.value(tasks::isis::RouterAClicked), 1);
    EXPECT_EQ(s.sim.checklists.value(tasks::staticRoutes::DefaultGateway), 0);

    s.sim.checklists.clear(tasks::staticRoutes::RouterASelected);
    s.line();
    ASSERT_TRUE(s.sim.click("Form1.Command10"));
    EXPECT_EQ(s.sim.checklists.value(tasks::staticRoutes::RouterASelected), 1);
    EXPECT_EQ(s.console.cliMode, UserExec);
}

TEST(RouterSelection, FirstEnterChecksTheFirstHostsGateway) {
    struct Case {
        const char* gateway;
        int ticked;
    };
    const Case cases[] = {{"10.10.20.250", 1}, {"10.10.20.25", 0}, {" 10.10.20.250", 0}, {"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gateway);
        Session s;
        ASSERT_TRUE(s.sim.click("Form1.Command21"));
        ASSERT_TRUE(s.sim.click("Form33.Command4"));
        ASSERT_TRUE(s.sim.setText("Form3.Text3", c.gateway));
        s.line();
        EXPECT_EQ(s.sim.checklists.value(tasks::staticRoutes::DefaultGateway), c.ticked);
    }
}

TEST(RouterSelection, ChallengeListShowsAndHides) {
    Session s;
    EXPECT_FALSE(s.sim.choose(1));
    ASSERT_TRUE(s.sim.click("Form1.Command20"));
    EXPECT_TRUE(s.sim.panel.challengeListVisible);
    ASSERT_TRUE(s.sim.click("Form1.Commandframe"));
    EXPECT_FALSE(s.sim.panel.challengeListVisible);
    EXPECT_FALSE(s.sim.choose(1));
}

}  // namespace
}  // namespace brevik::test
