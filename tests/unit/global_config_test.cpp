// Global configuration mode: help answers, host names, static routes, routing blocks, the
// interface and line entries, the consequences of the order of tests, and the rejection of
// everything else.
#include <gtest/gtest.h>

#include <algorithm>

#include "ConfigSession.h"

namespace brevik::test {
namespace {

// Every answer in global configuration ends with this prompt, which carries the default host name
// "Router" because configure() leaves router 0 unnamed-by-the-user.
const std::string kPrompt = "Router(config)# ";
// The console echoes the offered line in lower case, prompt included, so "IP ROUTE ?" is expected
// back as "router(config)# ip route ?".
std::string echo(std::string_view typed) { return lowerAscii(kPrompt + std::string(typed)); }

// configure() without an argument selects router 0 in global configuration, which is why the
// checks below read row 0, column 0 and currentInterface[0]; tests that need another device or a
// clean state per case build their own ConfigSession instead.
struct GlobalConfigTest : ConfigSession, ::testing::Test {
    void SetUp() override { configure(); }
};

// ---------------------------------------------------------------- help

struct HelpCase {
    // The line offered to the console, in the exact case and spacing under test.
    const char* typed;
    // Help lines expected between the echo and the closing prompt; indentation and trailing spaces
    // are compared exactly.
    std::vector<std::string> lines;
};

// Shared answers for the many spellings of the serial and FastEthernet interface help, so each
// spelling must produce the identical line.
const std::vector<std::string> kSerialNumbers{"      <0/0-1>  Serial interface number"};
const std::vector<std::string> kFastNumbers{"      <0/0-4>  FastEthernet interface number"};
const std::vector<std::string> kCr{"      <cr>"};
// The general list, returned for a bare "?" and for any line ending in "?" that no specific help
// form matches, such as "router rip x?" below or "hostname x ?" later.
const std::vector<std::string> kGeneral{"      cnls",     "      enable", "      exit", "      interface -- int",
                                        "      hostname", "      ip",     "      line", "      router"};

// Help does not validate what it completes: "router bgp 1 ?" answers "<cr>" although "router bgp
// 1" itself is rejected, and the exit-interface form answers "<cr>" with a deeper indent than the
// two next-hop forms.
const HelpCase kHelp[] = {
    {"router rip ?", kCr},
    {"ip ?", {"         <route> "}},
    {"IP ROUTE ?", {"         <destination> "}},
    {"ip route 10.10.10.0 ?", {"         <subnet mask> "}},
    {"ip route 10.10.10.0 255.255.255.0 ?", {"         <next hop address> "}},
    {"ip route 10.10.10.0 255.255.255.0 fa0/2 ?", {"              <cr> "}},
    {"ip route 10.10.10.0 255.255.255.0 10.10.100.2 ?", {"         <cr> "}},
    {"ip route 10.10.10.0 255.255.255.0 10.10.200.2 ?", {"         <cr> "}},
    {"line vty 0 4 ?", {"         <cr> "}},
    {"int ?", {"      serial   -- s", "      tunnel ", "      FastEthernet -- fa"}},
    {"interface ?", {"      serial   -- s", "      tunnel ", "      FastEthernet -- fa"}},
    {"int s ?", kSerialNumbers},
    {"interface s ?", kSerialNumbers},
    {"int serial ?", kSerialNumbers},
    {"interface Serial ?", kSerialNumbers},
    {"int s?", kSerialNumbers},
    {"interface s?", kSerialNumbers},
    {"int serial?", kSerialNumbers},
    {"interface serial?", kSerialNumbers},
    {"interface fa ?", kFastNumbers},
    {"int FastEthernet ?", kFastNumbers},
    {"interface fastethernet ?", kFastNumbers},
    {"int fa ?", kFastNumbers},
    {"interface fa?", kFastNumbers},
    {"int fastethernet?", kFastNumbers},
    {"interface fastethernet?", kFastNumbers},
    {"int fa?", kFastNumbers},
    {"host ?", {"      WORD  The system's network name", "      <cr>"}},
    {"hostname ?", {"      WORD  The system's network name", "      <cr>"}},
    {"router bgp ?", {"      <1-65535>  Autonomous system number"}},
    {"router bgp 65002 ?", kCr},
    {"router bgp 1 ?", kCr},
    {"router eigrp ?", {"      <1-65535>  Autonomous system number"}},
    {"router ospf ?", {"      <1-65535>  Process ID", "      <cr>"}},
    {"router static ?", kCr},
    {"router igrp ?", {"      <1-65535>  Autonomous system number", "      <cr>"}},
    {"enable ?", {"      secret"}},
    {"enable secret ?", {"      LINE   The UNENCRYPTED (cleartext) 'enable' secret"}},
    {"enable secret Tacos ?", kCr},
    {"enable secret tacos ?", kCr},
    {"line ?", {"      vty"}},
    {"line vty ?", {"      <0-4>  First Line number"}},
    {"line vty 0 ?", {"      <1-4>  Last Line number", "      <cr>"}},
    {"exit ?", kCr},
    {"exit?", kCr},
    {"interface FastEthernet 0/0 ?", kCr},
    {"interface fa 0/0 ?", kCr},
    {"int fa 0/0 ?", kCr},
    {"int FastEthernet 0/0 ?", kCr},
    {"int fa0/0 ?", kCr},
    {"cnls ?", {"      routing"}},
    {"?", kGeneral},
    {"router rip x?", kGeneral},
};

// Every help form must answer and change nothing: same mode, saved mode row "3", and router 0's
// column identical to the snapshot taken just before that case.
TEST_F(GlobalConfigTest, EveryHelpFormAnswersItsLinesAndStays) {
    for (const auto& h : kHelp) {
        SCOPED_TRACE(h.typed);
        const auto before0 = column(0);
        // Expected output is the echo, then the case's help lines, then a fresh prompt.
        std::vector<std::string> want{echo(h.typed)};
        want.insert(want.end(), h.lines.begin(), h.lines.end());
        want.push_back(kPrompt);
        EXPECT_EQ(answer(h.typed), want);
        EXPECT_EQ(console.cliMode, GlobalConfig);
        // Saved mode codes seen across these tests are "2" privileged exec, "3" global, "4"
        // interface, "5" router and "6" line configuration.
        EXPECT_EQ(row(0, SavedModeRow), "3");
        EXPECT_EQ(column(0), before0);
    }
}

// Router help is the one help form that echoes the line twice; the list includes isis but not
// igrp, although "router igrp 200" is accepted as a block.
TEST_F(GlobalConfigTest, RouterHelpShowsTheLineTwiceThenTheProtocols) {
    for (const char* typed : {"router ?", "router?"}) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(answer(typed),
                  (std::vector<std::string>{echo(typed), echo(typed), "bgp           Border Gateway Protocol",
                                            "eigrp         Enhanced Interior Gateway Routing Protocol (EIGRP)",
                                            "ospf          Open Shortest Path First (OSPF)",
                                            "rip           Routing Information Protocol (RIP)",
                                            "static        Static Routes",
                                            "isis          Intermediate System-to-Intermediate System Protocol ",
                                            kPrompt}));
        EXPECT_EQ(console.cliMode, GlobalConfig);
    }
}

// Tunnel help is the exception among help forms: it prints "# ", then switches to interface
// configuration and stores saved mode "4", instead of staying put.
TEST_F(GlobalConfigTest, TunnelHelpPrintsAPromptMarkAndEntersInterfaceConfiguration) {
    EXPECT_EQ(answer("int tunnel ?"),
              (std::vector<std::string>{echo("int tunnel ?"), "# ", "Router(config-if)# "}));
    EXPECT_EQ(console.cliMode, InterfaceConfig);
    EXPECT_EQ(row(0, SavedModeRow), "4");
}

// Asking for help on the exit-interface route ticks the same task as typing the route itself.
TEST_F(GlobalConfigTest, ExitInterfaceHelpAlsoTicksTheExitInterfaceTask) {
    line("ip route 10.10.10.0 255.255.255.0 fa0/2 ?");
    EXPECT_TRUE(ticked("Form10", "Configure FA0/0 as the EXIT interface."));
}

// ---------------------------------------------------------------- host name

TEST_F(GlobalConfigTest, HostNameIsStoredInLowerCaseAndTicksItsTasks) {
    // The host name is stored lower-cased and the prompt is rebuilt from the stored row, so
    // "RouterA" becomes "routera(config)# " while still ticking the tasks that spell it "RouterA".
    line("hostname RouterA");
    EXPECT_EQ(row(0, HostnameRow), "routera");
    EXPECT_EQ(commandLine(), "routera(config)# ");
    EXPECT_EQ(row(0, SavedModeRow), "3");
    EXPECT_TRUE(ticked("Form13", "Set hostname to RouterA"));
    EXPECT_TRUE(ticked("Form14", "Set hostname to RouterA"));
    EXPECT_TRUE(ticked("Form40", "Set the hostname to RouterA"));
    // Only the tasks naming this host name tick; Form15 waits for Border-Router, which the short
    // "host" keyword sets below.
    EXPECT_FALSE(ticked("Form15", "Set host name to Border-Router"));

    line("host Border-Router");
    EXPECT_EQ(row(0, HostnameRow), "border-router");
    EXPECT_EQ(commandLine(), "border-router(config)# ");
    EXPECT_TRUE(ticked("Form15", "Set host name to Border-Router"));
}

TEST_F(GlobalConfigTest, HostNameTakesTheSecondWordOnlyAndMayBeEmpty) {
    // Only the second word is taken; "Lab1" ticks nothing because no task names it.
    line("HOSTNAME Lab1 extra words");
    EXPECT_EQ(row(0, HostnameRow), "lab1");
    EXPECT_FALSE(ticked("Form13", "Set hostname to RouterA"));
    // A trailing space gives an empty second word, which is accepted and empties the prompt's
    // name, whereas bare "hostname" with no space is rejected in the rejection test.
    line("hostname ");
    EXPECT_EQ(row(0, HostnameRow), "");
    EXPECT_EQ(commandLine(), "(config)# ");
    EXPECT_EQ(console.cliMode, GlobalConfig);
    // the other routers keep their names
    EXPECT_EQ(row(1, HostnameRow), "Router");
    EXPECT_EQ(row(2, HostnameRow), "Router");
}

// ---------------------------------------------------------------- static routes

TEST_F(GlobalConfigTest, StaticRouteLabTwoRoutesFillTheRowsAndTick) {
    line("ip route 10.10.10.0 255.255.255.0 10.10.200.2");
    EXPECT_EQ(row(0, RouteLeadRow), "    ip route ");
    EXPECT_EQ(row(0, RouteMaskRow), "255.255.255.0");
    EXPECT_EQ(row(0, Route1NetRow), "10.10.10.0");
    EXPECT_EQ(row(0, Route1HopRow), "10.10.200.2");
    EXPECT_EQ(row(0, Route2NetRow), "");
    EXPECT_EQ(console.flags.Route1Set, 1);
    EXPECT_EQ(console.flags.Route2Set, 0);
    EXPECT_EQ(console.flags.StaticRoutesSet, 1);
    EXPECT_EQ(console.flags.StaticRouteCount, 1);
    EXPECT_FALSE(ticked("Form10", "Use the ip route command to enter two routes to the 10.10.10.0 subnet (Net)"));
    EXPECT_EQ(commandLine(), kPrompt);

    // The second lab route, in mixed case, fills the Route2 rows; the count reaches 2 and the task
    // ticks.
    line("IP Route 10.10.10.0 255.255.255.0 10.10.100.2");
    EXPECT_EQ(row(0, Route2NetRow), "10.10.10.0");
    EXPECT_EQ(row(0, Route2HopRow), "10.10.100.2");
    EXPECT_EQ(console.flags.Route2Set, 1);
    EXPECT_EQ(console.flags.StaticRouteCount, 2);
    EXPECT_TRUE(ticked("Form10", "Use the ip route command to enter two routes to the 10.10.10.0 subnet (Net)"));
    EXPECT_EQ(console.cliMode, GlobalConfig);
    EXPECT_EQ(row(0, SavedModeRow), "3");
}

TEST_F(GlobalConfigTest, StaticRouteLabShowsTheRoutesInTheDisplays) {
    // "end" leads to privileged exec, where the show commands are answered; in global
    // configuration "show run" is rejected.
    lines({"ip route 10.10.10.0 255.255.255.0 10.10.200.2", "ip route 10.10.10.0 255.255.255.0 10.10.100.2", "end"});
    const auto routes = answer("show ip route");
    EXPECT_NE(std::find(routes.begin(), routes.end(), "S        10.10.10.0 [1/0] via 10.10.200.2"), routes.end());
    EXPECT_NE(std::find(routes.begin(), routes.end(), "S        10.10.10.0 [1/0] via 10.10.100.2"), routes.end());
    line("show run");
    // the running configuration's static-route lines, built from rows 92 to 98 (on Router A
    // the pager's separator skipping passes over them, as it does over every entry between
    // the first page's line position and its read index)
    EXPECT_EQ(console.pagerState.buffer[45], "    ip route  10.10.10.0 255.255.255.0 10.10.200.2 ");
    // Both lines must match exactly, including the two spaces after "ip route" and the trailing
    // space.
    EXPECT_EQ(console.pagerState.buffer[46], "    ip route  10.10.10.0 255.255.255.0 10.10.100.2 ");
}

// Repeats are not filtered: the same route typed twice counts 2 and ticks the task, and a third
// route only raises the count to 3.
TEST_F(GlobalConfigTest, OneRouteTypedTwiceCountsTwiceAndAThirdTicksNothingMore) {
    line("ip route 10.10.10.0 255.255.255.0 10.10.200.2");
    line("ip route 10.10.10.0 255.255.255.0 10.10.200.2");
    EXPECT_EQ(console.flags.StaticRouteCount, 2);
    EXPECT_TRUE(ticked("Form10", "Use the ip route command to enter two routes to the 10.10.10.0 subnet (Net)"));
    line("ip route 10.10.10.0 255.255.255.0 10.10.100.2");
    EXPECT_EQ(console.flags.StaticRouteCount, 3);
}

TEST_F(GlobalConfigTest, OtherStaticRoutesAreTakenSilently) {
    // A route to any other network still writes the lead and mask rows but leaves the Route1 rows,
    // the flags and the count alone, and prints nothing before the prompt.
    line("ip route 192.168.1.0 255.255.0.0 10.10.200.2");
    EXPECT_EQ(row(0, RouteLeadRow), "    ip route ");
    EXPECT_EQ(row(0, RouteMaskRow), "255.255.0.0");
    EXPECT_EQ(row(0, Route1NetRow), "");
    EXPECT_EQ(console.flags.StaticRoutesSet, 0);
    EXPECT_EQ(console.flags.StaticRouteCount, 0);
    EXPECT_EQ(commandLine(), kPrompt);
    // "ip route" alone is a static route with empty words
    line("ip route");
    EXPECT_EQ(row(0, RouteMaskRow), "");
    EXPECT_EQ(console.cliMode, GlobalConfig);
}

TEST_F(GlobalConfigTest, ExitInterfaceAndNullRoutesAreFixedCommands) {
    // The exit-interface route is matched as a whole line: it writes "!" into the lead row and
    // clears the mask rather than storing the route.
    line("ip route 10.10.10.0 255.255.255.0 fa0/2");
    EXPECT_TRUE(ticked("Form10", "Configure FA0/0 as the EXIT interface."));
    EXPECT_EQ(row(0, RouteLeadRow), "!");
    EXPECT_EQ(row(0, RouteMaskRow), "");
    EXPECT_EQ(console.cliMode, GlobalConfig);

    // The null route is also a fixed line, and unlike every other route it leaves configuration
    // for privileged exec with saved mode "2".
    line("ip route 10.10.5.0 255.255.255.0 null 0");
    EXPECT_TRUE(ticked("Form10", "use the proper command to incorporate null 0 features to prevent network loops "
                                 "to the 10.10.5.0 network."));
    EXPECT_EQ(row(0, RouteMaskRow), "");
    EXPECT_EQ(console.cliMode, PrivilegedExec);
    EXPECT_EQ(row(0, SavedModeRow), "2");
    EXPECT_EQ(commandLine(), "Router# ");
}

// ---------------------------------------------------------------- routing blocks

struct BlockCase {
    const char* typed;
    int row;
    const char* text;
    // Pointer to the ConsoleFlags member the block should set to 1, or null where the block sets
    // no flag (isis).
    int ConsoleFlags::*flag;
    // Expected value of routingProtocol; empty for the numbered blocks.
    const char* protocol;
    // Form and task to be ticked, or null where the block ticks nothing (igrp).
    const char* form;
    const char* task;
};

// Stored row texts differ in spacing per protocol, " router  igrp 200" against " router ospf100",
// and rip and isis share one row.
const BlockCase kBlocks[] = {
    {"router rip", RouterRipIsisRow, "router rip", &ConsoleFlags::RipSet, "rip", "Form11", "Enable RIP"},
    {"router isis", RouterRipIsisRow, "router isis", nullptr, "isis", "Form40", "Enable IS-IS on RouterA"},
    {"router igrp 200", RouterIgrpRow, " router  igrp 200", &ConsoleFlags::IgrpSet, "igrp", nullptr, nullptr},
    {"router ospf 100", RouterOspfRow, " router ospf100", &ConsoleFlags::OspfSet, "", "Form13",
     "Enable OSPF with network number 100"},
    {"Router EIGRP 200", RouterEigrpRow, " router eigrp200", &ConsoleFlags::EigrpSet, "", "Form14",
     "Enable EIGRP on RouterA, AS = 200"},
    {"router bgp 65002", RouterBgpRow, " router bgp65002", &ConsoleFlags::BgpSet, "", "Form15",
     "Configure the Border-Router to run BGP AS number 65002"},
};

// A fresh session per case keeps one block's rows, flags and router mode from leaking into the
// next.
TEST(GlobalConfigBlocks, EachRoutingBlockWritesItsRowAndEntersRouterConfiguration) {
    for (const auto& b : kBlocks) {
        SCOPED_TRACE(b.typed);
        ConfigSession s;
        s.configure();
        s.line(b.typed);
        EXPECT_EQ(s.row(0, b.row), b.text);
        if (b.flag) {
            // The member pointer picks the flag this block should have set.
            EXPECT_EQ(s.console.flags.*b.flag, 1);
        }
        EXPECT_EQ(s.console.routingProtocol, b.protocol);
        if (b.form) {
            EXPECT_TRUE(s.ticked(b.form, b.task));
        }
        EXPECT_EQ(s.console.cliMode, RouterConfig);
        EXPECT_EQ(s.row(0, SavedModeRow), "5");
        EXPECT_EQ(s.commandLine(), "Router(config-router)# ");
        // Router 1's copy of the same row stays empty, so only the selected router is written.
        EXPECT_EQ(s.row(1, b.row), "");
    }
}

// The EIGRP block also writes fixed addresses into router 0's address rows 25 to 28, while routers
// 1 and 2 keep them empty.
TEST_F(GlobalConfigTest, EigrpFillsTheAddressRowsOfTheSelectedRouterOnly) {
    line("router eigrp 200");
    EXPECT_EQ(console.addresses.get(0, 25), "10.10.5.250");
    EXPECT_EQ(console.addresses.get(0, 26), "10.10.150.1");
    EXPECT_EQ(console.addresses.get(0, 27), "10.10.200.2");
    EXPECT_EQ(console.addresses.get(0, 28), "10.10.100.2");
    EXPECT_EQ(console.addresses.get(1, 25), "");
    EXPECT_EQ(console.addresses.get(2, 28), "");
}

// Without an autonomous system number, with or without a trailing space, igrp answers "Incomplete
// Command." and writes neither flag nor row; "router eigrp" without a number is instead rejected
// outright.
TEST_F(GlobalConfigTest, RouterIgrpWithoutANumberIsIncomplete) {
    for (const char* typed : {"router igrp", "router igrp "}) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(answer(typed), (std::vector<std::string>{echo(typed), "% Incomplete Command.", kPrompt}));
        EXPECT_EQ(console.flags.IgrpSet, 0);
        EXPECT_EQ(row(0, RouterIgrpRow), "");
        EXPECT_EQ(console.cliMode, GlobalConfig);
    }
}

// The second line repeats the line after the unlowered default prompt, before the complaint.
TEST_F(GlobalConfigTest, RouterAloneShowsTheLineAgainAfterTheHostName) {
    EXPECT_EQ(answer("router"), (std::vector<std::string>{echo("router"), "Router(config)# router ",
                                                          "% Incomplete Command.", kPrompt}));
    EXPECT_EQ(console.cliMode, GlobalConfig);
    // any line ending with the word is the same complaint, "no router" too
    EXPECT_EQ(answer("no router")[1], "Router(config)# router ");
}

// ---------------------------------------------------------------- interface and line entries

struct InterfaceCase {
    const char* typed;
    // Expected value of currentInterface for the selected router.
    int number;
};

// On router 0, fa0/0 to fa0/2 select 1 to 3 and serial 0/0 and 0/1 select 5 and 6; short or long
// keyword, spaced or joined, in any case.
const InterfaceCase kInterfaces[] = {
    {"interface FastEthernet 0/0", 1}, {"int fastethernet 0/0", 1}, {"int fa 0/0", 1}, {"interface fa 0/0", 1},
    {"int fa0/0", 1},  {"INT FA0/1", 2}, {"int fastethernet 0/1", 2}, {"interface fa 0/1", 2},
    {"int fa 0/2", 3}, {"interface fastethernet 0/2", 3}, {"int fa0/2", 3},
    {"int serial 0/0", 5}, {"int s0/0", 5}, {"interface s0/0", 5}, {"int s 0/0", 5},
    {"int s 0/1", 6}, {"int s0/1", 6}, {"interface s0/1", 6}, {"int serial 0/1", 6},
};

// Each form gets a fresh session because entering interface configuration leaves global
// configuration.
TEST(GlobalConfigInterfaces, EveryInterfaceFormEntersInterfaceConfiguration) {
    for (const auto& i : kInterfaces) {
        SCOPED_TRACE(i.typed);
        ConfigSession s;
        s.configure();
        s.line(i.typed);
        EXPECT_EQ(s.console.currentInterface[0], i.number);
        EXPECT_EQ(s.console.cliMode, InterfaceConfig);
        EXPECT_EQ(s.row(0, SavedModeRow), "4");
        EXPECT_EQ(s.commandLine(), "Router(config-if)# ");
    }
}

TEST(GlobalConfigInterfaces, FastEthernet03ExistsOnRouterBOnly) {
    // Devices 0 and 2 refuse fa0/3 and stay in global configuration; device 2 reads 11 and device
    // 0 reads 0 afterwards, values the refusal does not change.
    for (int device : {0, 2}) {
        SCOPED_TRACE(device);
        ConfigSession s;
        s.configure(device);
        EXPECT_EQ(s.answer("int fa 0/3"), (std::vector<std::string>{"router(config)# int fa 0/3", "  ",
                                                                     "the interface is not available", kPrompt}));
        EXPECT_EQ(s.console.cliMode, GlobalConfig);
        EXPECT_EQ(s.console.currentInterface[device], device == 2 ? 11 : 0);
    }
    // Only device 1 accepts fa0/3, selecting interface 4.
    ConfigSession b;
    b.configure(1);
    b.line("interface fa 0/3");
    EXPECT_EQ(b.console.cliMode, InterfaceConfig);
    EXPECT_EQ(b.console.currentInterface[1], 4);
}

// Only the full range "0 4" enters line configuration; "line vty 0 3" is rejected below.
TEST_F(GlobalConfigTest, LineVtyEntersLineConfiguration) {
    line("line vty 0 4");
    EXPECT_EQ(console.cliMode, LineConfig);
    EXPECT_EQ(row(0, SavedModeRow), "6");
    EXPECT_EQ(commandLine(), "Router(config-line)# ");
}

// ---------------------------------------------------------------- leaving, blanks, secret

TEST_F(GlobalConfigTest, EndAndExitReturnToPrivilegedExec) {
    for (const char* typed : {"end", "exit", "EXIT", "End"}) {
        SCOPED_TRACE(typed);
        line(typed);
        EXPECT_EQ(console.cliMode, PrivilegedExec);
        EXPECT_EQ(row(0, SavedModeRow), "2");
        EXPECT_EQ(commandLine(), "Router# ");
        // Mode and command line are put back by hand so each spelling is typed from global
        // configuration rather than privileged exec.
        console.saveMode(GlobalConfig);
        console.commandLine.assign(kPrompt);
    }
}

TEST_F(GlobalConfigTest, AnEmptyLineShowsThePromptAgain) {
    // An empty line echoes the prompt and shows it again, with no rejection.
    EXPECT_EQ(answer(""), (std::vector<std::string>{"router(config)# ", kPrompt}));
    EXPECT_EQ(console.cliMode, GlobalConfig);
}

// The secret is accepted only exactly as "Tacos" and changes no row of router 0's column; every
// other casing is rejected, even though each echo appears lower-cased.
TEST_F(GlobalConfigTest, TheSecretIsTakenOnlyAsTyped) {
    const auto before = column(0);
    EXPECT_EQ(answer("enable secret Tacos"), (std::vector<std::string>{"router(config)# enable secret tacos", kPrompt}));
    EXPECT_EQ(column(0), before);
    for (const char* typed : {"enable secret tacos", "ENABLE SECRET TACOS", "enable secret TACOS"}) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(answer(typed), (std::vector<std::string>{kRejection, echo(typed)}));
        // A rejected line stays on the command line, so the prompt is restored before the next
        // case.
        console.commandLine.assign(kPrompt);
    }
}

TEST_F(GlobalConfigTest, CnlsRoutingTicksAndStays) {
    // "cnls routing" ticks its task, prints nothing and stays in global configuration.
    line("cnls routing");
    EXPECT_TRUE(ticked("Form40", "Enable CNLS routing"));
    EXPECT_EQ(console.cliMode, GlobalConfig);
    EXPECT_EQ(commandLine(), kPrompt);
}

// ---------------------------------------------------------------- the order of tests

TEST_F(GlobalConfigTest, EndIsTestedFirstWhateverItEnds) {
    // The line ends with "end", so it is taken as "end": the host name stays "Router" and the
    // console drops to privileged exec.
    line("hostname legend");
    EXPECT_EQ(row(0, HostnameRow), "Router");
    EXPECT_EQ(console.cliMode, PrivilegedExec);
}

TEST_F(GlobalConfigTest, HelpFormsComeBeforeTheCommandsTheyEnd) {
    // A line ending in "?" is help even when the rest is a routing block, so RipSet stays 0 and
    // the mode is unchanged.
    line("router rip ?");
    EXPECT_EQ(console.flags.RipSet, 0);
    EXPECT_EQ(console.cliMode, GlobalConfig);
    // The general list's last entry before the prompt is "      router", and the host name is
    // untouched.
    line("hostname x ?");  // not the host-name help: the general list
    EXPECT_EQ(screenTail(1)[0], "      router");
    EXPECT_EQ(row(0, HostnameRow), "Router");
}

TEST_F(GlobalConfigTest, HelpBehindANextHopGetsTheGeneralList) {
    // the word splitter leaves "1.1.1.1 ?" in the fifth slot, so the "<cr>" answer for a sixth
    // word is never reached; the line ends with "?" and takes the general list
    std::vector<std::string> want{echo("ip route 1.1.1.0 255.255.255.0 1.1.1.1 ?")};
    want.insert(want.end(), kGeneral.begin(), kGeneral.end());
    want.push_back(kPrompt);
    EXPECT_EQ(answer("ip route 1.1.1.0 255.255.255.0 1.1.1.1 ?"), want);
}

TEST_F(GlobalConfigTest, HostNameComesBeforeTheInterfaceAndRouterEntries) {
    // The host name check comes first, so "int" becomes the name and no interface is entered.
    line("hostname int fa0/0");
    EXPECT_EQ(row(0, HostnameRow), "int");
    EXPECT_EQ(console.cliMode, GlobalConfig);
    // "router" is taken as a host name here, not a routing block.
    line("hostname router");
    EXPECT_EQ(row(0, HostnameRow), "router");
    EXPECT_EQ(commandLine(), "router(config)# ");
}

TEST_F(GlobalConfigTest, RoutingBlocksComeBeforeTheInterfaceEntries) {
    // The routing block wins over the interface words later in the line, and no interface is
    // selected.
    line("router rip int fa0/1");
    EXPECT_EQ(console.cliMode, RouterConfig);
    EXPECT_EQ(console.currentInterface[0], 0);
}

// ---------------------------------------------------------------- rejection

TEST_F(GlobalConfigTest, UnrecognisedLinesAreRejectedAndChangeNoRow) {
    // Other autonomous system and process numbers, the unspaced long interface form, fa0/4, a
    // partial vty range and bare keywords are all refused.
    for (const char* typed : {"show run", "router ospf 1", "router eigrp 1", "router bgp 1", "router eigrp",
                              "interface fa0/0", "interface serial 0/0", "xyz", "int fa0/4", "no shut",
                              "line vty 0 3", "ip", "hostname", "enable secret"}) {
        SCOPED_TRACE(typed);
        // Every router's column, router 0's addresses and the flags are snapshotted so a refusal
        // can be shown to write nothing.
        const auto a = column(0), b = column(1), c = column(2);
        const auto aa = addressColumn(0);
        const ConsoleFlags flags = console.flags;
        // A refusal answers the rejection line followed by the echo, with no prompt after it.
        EXPECT_EQ(answer(typed), (std::vector<std::string>{kRejection, echo(typed)}));
        EXPECT_EQ(console.cliMode, GlobalConfig);
        EXPECT_EQ(column(0), a);
        EXPECT_EQ(column(1), b);
        EXPECT_EQ(column(2), c);
        EXPECT_EQ(addressColumn(0), aa);
        // Of the flags only the static-route count is compared.
        EXPECT_EQ(console.flags.StaticRouteCount, flags.StaticRouteCount);
        EXPECT_EQ(console.routingProtocol, "");
        // the offered line is taken back and replaced by the prompt
        console.commandLine.assign(kPrompt);
    }
}

}  // namespace
}  // namespace brevik::test
