// Router configuration mode: the statements of the routing blocks, their help, the rows they
// fill, the ticks, and the silent re-offer of lines it does not know.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "RandomLines.h"
#include "Session.h"
#include "engine/console/Tables.h"

namespace brevik {
namespace {

using test::Session;
using Lines = std::vector<std::string>;

// Echoed lines start with this lower-cased prompt; kPrompt below is the fresh prompt that follows
// a line the mode answered, so a missing kPrompt at the end of an answer means the line was
// offered again instead.
constexpr const char* kLower = "router(config-router)# ";  // the echo: the line is lower-cased
constexpr const char* kPrompt = "Router(config-router)# ";

// A console on `device` at the router configuration prompt, as global configuration leaves it.
struct RouterConfigSession : Session {
    // Puts the console where global configuration leaves it: device, protocol and mode are set,
    // the saved-mode row holds "5", and the command line shows the hostname's router prompt, which
    // answer() echoes behind.
    explicit RouterConfigSession(int device = 0, std::string protocol = "rip") {
        console.deviceIndex = device;
        console.routingProtocol = std::move(protocol);
        console.cliMode = RouterConfig;
        // "5" is the value the help and neighbour tests expect to survive, and "exit" turns it
        // into "3", so a test can tell from this row whether a line rewrote it.
        console.table.set(device, SavedModeRow, "5");
        console.commandLine.assign(console.hostname() + "(config-router)# ");
    }
    int dev() const { return console.deviceIndex; }
    // Reads the saved-mode row of the session's own device, not of device 0.
    const std::string& saved() const { return row(dev(), SavedModeRow); }
    // A checklist value of 1 means the task was ticked and 0 means it was not.
    int tick(const Task& task) const { return sim.checklists.value(task); }
};

// ---------------------------------------------------------------- help

struct HelpCase {
    const char* typed;
    Lines printed;
    bool saves;  // "stay" rather than "stay without saving"
};

// For each case the expected output is the lower-cased echo, then the help lines, then a fresh
// prompt; for example "net ?" prints "  network address" and leaves the "4" in place, while "exit
// ?" rewrites it to "5".
TEST(RouterConfigHelp, AnswersEachHelpFormAndStays) {
    const std::vector<HelpCase> cases{
        {"exit ?", {"      <cr>"}, true},
        {"exit?", {"      <cr>"}, true},
        {"network ?", {"      A.B.C.D Network Number"}, true},
        {"net ?", {"  network address"}, false},
        {"version ?", {"<1-2>      version"}, false},
        {"network ? 10", {"      <cr>"}, true},
        {"neighbor ?", {"      A.B.C.D  Neighbor address"}, true},
        {"neighbor 192.168.1.1 ?", {"   remote-as     Specify a BGP neighbor  "}, true},
        {"neighbor 192.168.1.1 remote-as ?", {"   <1-65535> As of remote neighbor"}, true},
        {"neighbor 10.1.1.1 remote-as 65001 ?", {"      <cr>"}, true},
        {"?", {"      version", "      network", "      neighbor", "      exit", "      net"}, true},
        {"show me ?", {"      version", "      network", "      neighbor", "      exit", "      net"}, true},
    };
    for (const auto& k : cases) {
        RouterConfigSession s;
        s.console.table.set(0, SavedModeRow, "4");  // shows whether the rule saves
        Lines want{std::string(kLower) + k.typed};
        want.insert(want.end(), k.printed.begin(), k.printed.end());
        want.push_back(kPrompt);
        EXPECT_EQ(s.answer(k.typed), want) << k.typed;
        EXPECT_EQ(s.console.cliMode, RouterConfig) << k.typed;
        EXPECT_EQ(s.saved(), k.saves ? "5" : "4") << k.typed;
        // Every help form, saving or not, leaves the recall suffix at the router prompt's tail.
        EXPECT_EQ(s.console.recallSuffix, "(config-router)#") << k.typed;
    }
}

// With step flag 4 set and the question both in the hostname row and on the command line, the echo
// becomes the lower-cased question instead of the router prompt.
TEST(RouterConfigHelp, QuestionDuringTheCopyDialogueOffersTheQuestionAgain) {
    RouterConfigSession s;
    const std::string question = " Destination filename [running-config]? ";
    s.console.flags.StepFlags[4] = 1;
    s.console.table.set(0, HostnameRow, question);
    s.console.commandLine.assign(question);
    // The question is offered again with its own case kept, and the saved-mode row is not
    // rewritten.
    EXPECT_EQ(s.answer("?"), (Lines{" destination filename [running-config]? ?", "      Press ENTER To Load", question}));
    EXPECT_EQ(s.saved(), "5");
    // Enter on the question takes the dialogue no further: the line is offered again.
    EXPECT_EQ(s.answer("running-config"),
              (Lines{" destination filename [running-config]? running-config",
                     " destination filename [running-config]? running-config"}));
    EXPECT_EQ(s.console.cliMode, RouterConfig);
}

// ---------------------------------------------------------------- statements

TEST(RouterConfigNetwork, ClassNetworkIsStoredAndTicksThreeChecklists) {
    RouterConfigSession s(0, "eigrp");
    s.console.table.set(0, SavedModeRow, "3");
    // The upper-case input is stored and echoed lower-cased, and the row keeps a leading blank.
    EXPECT_EQ(s.answer("NETWORK 10.0.0.0"), (Lines{"router(config-router)# network 10.0.0.0", kPrompt}));
    EXPECT_EQ(s.row(0, RipIsisNetworkRow), " network 10.0.0.0");
    EXPECT_EQ(s.saved(), "3");
    EXPECT_EQ(s.tick(tasks::ripv2::NetworkCommand), 1);
    EXPECT_EQ(s.tick(tasks::eigrp::NetworkCommand), 1);
    EXPECT_EQ(s.tick(tasks::bgp::NetworkRoute), 1);
    EXPECT_EQ(s.tick(tasks::ospf::NetworkAllInterfaces), 0);
}

// The first route address comes from the Fa0/1 row and the second from the Fa0/0 row, so the two
// interface addresses land crossed in the route rows; the RIP/IS-IS row stays empty.
TEST(RouterConfigNetwork, OspfAreaHundredFillsTheNetworkRows) {
    RouterConfigSession s(0, "");
    s.console.flags.OspfSet = 1;
    s.console.table.set(0, Fa00AddressRow, "10.10.20.250");
    s.console.table.set(0, Fa01AddressRow, "10.10.200.1");
    s.line("network 10.0.0.0 0.0.0.255 area 100");
    EXPECT_EQ(s.row(0, RouteLeadRow), "    network");
    EXPECT_EQ(s.row(0, Route1NetRow), "10.10.200.1");
    EXPECT_EQ(s.row(0, Route2NetRow), "10.10.20.250");
    EXPECT_EQ(s.row(0, RouteMaskRow), "0.0.0.255");
    EXPECT_EQ(s.row(0, Route1HopRow), " area");
    EXPECT_EQ(s.row(0, Route2HopRow), " area");
    EXPECT_EQ(s.row(0, RouteTailRow), "100");
    EXPECT_EQ(s.row(0, RipIsisNetworkRow), "");
    EXPECT_EQ(s.tick(tasks::ospf::NetworkAllInterfaces), 1);
    EXPECT_EQ(s.tick(tasks::ripv2::NetworkCommand), 0);
    EXPECT_EQ(s.commandLine(), kPrompt);
}

// Any area other than 100 takes the plain path: the network is stored in the RIP/IS-IS row, the
// lead row reads "!", and OSPF is not ticked.
TEST(RouterConfigNetwork, OspfWithAnotherAreaIsThePlainNetworkCommand) {
    RouterConfigSession s(0, "");
    s.console.flags.OspfSet = 1;
    s.line("network 10.0.0.0 0.0.0.255 area 0");
    EXPECT_EQ(s.row(0, RipIsisNetworkRow), " network 10.0.0.0");
    EXPECT_EQ(s.row(0, RouteLeadRow), "!");
    EXPECT_EQ(s.row(0, RouteTailRow), "");
    EXPECT_EQ(s.tick(tasks::ospf::NetworkAllInterfaces), 0);
}

TEST(RouterConfigNetwork, OtherNetworksAreStoredUnderRipOnly) {
    RouterConfigSession rip(1, "rip");
    EXPECT_EQ(rip.answer("network 10.10.0.0"), (Lines{"router(config-router)# network 10.10.0.0", kPrompt}));
    EXPECT_EQ(rip.row(1, RipIsisNetworkRow), " network 10.10.0.0");
    EXPECT_EQ(rip.tick(tasks::ripv2::NetworkCommand), 0);

    RouterConfigSession eigrp(1, "eigrp");
    const std::string echo = "router(config-router)# network 10.10.0.0";
    EXPECT_EQ(eigrp.answer("network 10.10.0.0"), (Lines{echo, echo}));
    EXPECT_EQ(eigrp.row(1, RipIsisNetworkRow), "");
}

TEST(RouterConfigNetwork, NetworkWithoutAddressIsNotStoredUnderRip) {
    // A trailing or doubled blank leaves word 2 empty: no address, so nothing is stored and
    // the line is offered again for correction.
    for (const char* typed : {"network ", "network  10.10.0.0"}) {
        RouterConfigSession s(0, "rip");
        const std::string echo = std::string(kLower) + typed;
        EXPECT_EQ(s.answer(typed), (Lines{echo, echo})) << typed;
        EXPECT_EQ(s.row(0, RipIsisNetworkRow), "") << typed;
    }
}

// With no word after "network" the rejection line comes first, then the line is offered again
// behind the prompt.
TEST(RouterConfigNetwork, NetworkAloneIsRejectedAndTheModeKept) {
    RouterConfigSession s;
    EXPECT_EQ(s.answer("network"), (Lines{kRejection, "router(config-router)# network"}));
    EXPECT_EQ(s.console.cliMode, RouterConfig);
    EXPECT_EQ(s.row(0, RipIsisNetworkRow), "");
}

// The echo appears twice before the prompt, yet no row of devices 0 to 2 changes, the "3" in the
// saved-mode row included; only the Version2 task is ticked.
TEST(RouterConfigStatements, VersionTwoShowsTheLineTwiceAndStoresNothing) {
    RouterConfigSession s;
    s.console.table.set(0, SavedModeRow, "3");
    const ConfigTable before = s.console.table;
    EXPECT_EQ(s.answer("version 2"), (Lines{"router(config-router)# version 2", "router(config-router)# version 2", kPrompt}));
    EXPECT_EQ(s.tick(tasks::ripv2::Version2), 1);
    for (int d = 0; d < 3; ++d)
        for (int r = 0; r < ConfigTable::kRows; ++r) EXPECT_EQ(s.row(d, r), before.get(d, r)) << d << "/" << r;
}

// On device 2, extra words after the AS number and a trailing "?" still store the address, fill
// the neighbour row and end with a prompt.
TEST(RouterConfigStatements, BgpNeighbourFillsTheAddressSlotAndItsRow) {
    for (const char* typed : {"neighbor 192.168.1.1 remote-as 65001", "NEIGHBOR 192.168.1.1 remote-as 65001 extra",
                              "neighbor 192.168.1.1 remote-as 65001 ?"}) {
        RouterConfigSession s(2, "");
        EXPECT_EQ(s.answer(typed).back(), kPrompt) << typed;
        EXPECT_EQ(s.console.addresses.get(2, BgpNeighborAddressRow), "192.168.1.1") << typed;
        EXPECT_EQ(s.console.addresses.get(0, BgpNeighborAddressRow), "") << typed;
        EXPECT_EQ(s.row(2, BgpNeighborLineRow), "192.168.1.1") << typed;
        EXPECT_EQ(s.saved(), "5") << typed;
        EXPECT_EQ(s.tick(tasks::bgp::Neighbor), 1) << typed;
    }
    // On device 0 with a different address nothing is stored, and the typed line stays on the
    // command line without a fresh prompt.
    RouterConfigSession other(0, "");
    other.line("neighbor 192.168.1.2 remote-as 65001");
    EXPECT_EQ(other.console.addresses.get(0, BgpNeighborAddressRow), "");
    EXPECT_EQ(other.commandLine(), "router(config-router)# neighbor 192.168.1.2 remote-as 65001");
}

// The IS-IS NET shares the RIP row and the " network " prefix, and the saved-mode row keeps its
// "5".
TEST(RouterConfigStatements, IsisNetIsStoredAndTicked) {
    RouterConfigSession s(0, "isis");
    s.line("net 49.0001.c202.00e8.0000.00");
    EXPECT_EQ(s.row(0, RipIsisNetworkRow), " network 49.0001.c202.00e8.0000.00");
    EXPECT_EQ(s.tick(tasks::isis::NetAddress), 1);
    EXPECT_EQ(s.saved(), "5");
    EXPECT_EQ(s.commandLine(), kPrompt);
}

// ---------------------------------------------------------------- leaving and unknown lines

TEST(RouterConfigModes, ExitGoesToGlobalAndEndToPrivileged) {
    RouterConfigSession s;
    s.console.recallSuffix = "x";
    s.line("end");
    EXPECT_EQ(s.console.cliMode, PrivilegedExec);
    EXPECT_EQ(s.commandLine(), "Router# ");
    EXPECT_EQ(s.saved(), "5");
    EXPECT_EQ(s.console.recallSuffix, "x");  // "end" is handled before the recall suffix is set

    // "exit" changes the saved-mode row from "5" to "3", while "end" leaves it as it was.
    RouterConfigSession t;
    t.line("exit");
    EXPECT_EQ(t.console.cliMode, GlobalConfig);
    EXPECT_EQ(t.commandLine(), "Router(config)# ");
    EXPECT_EQ(t.saved(), "3");
}

TEST(RouterConfigModes, UnknownLinesAreOfferedAgainWithoutAnswer) {
    // The empty line, a misspelling, another mode's command, an unknown version and a neighbour
    // without remote-as are all echoed twice, lower-cased, and no row of device 0 changes.
    for (const char* typed : {"", "netwrok 10.0.0.0", "Router Bgp 1", "version 3", "neighbor 192.168.1.1"}) {
        RouterConfigSession s;
        const ConfigTable before = s.console.table;
        const std::string echo = std::string(kLower) + lowerAscii(typed);
        EXPECT_EQ(s.answer(typed), (Lines{echo, echo})) << typed;
        EXPECT_EQ(s.console.cliMode, RouterConfig) << typed;
        for (int r = 0; r < ConfigTable::kRows; ++r) EXPECT_EQ(s.row(0, r), before.get(0, r)) << typed << " row " << r;
    }
}

}  // namespace
}  // namespace brevik
