// Thousands of random lines typed in each command mode of the router console: every line is
// answered (the console shows a prompt of the mode it leaves it in, or a question of the copy
// dialogue, or a page of an answer), rejected (the rejection message, the line back for
// correction, the mode kept) or offered again without an answer (the line back, the mode
// kept); and it changes nothing of the routers it was not typed at. One test over the modes:
// each mode says how the console is put at its prompt, which lines are typed there, where a
// line may lead, and what it checks besides.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "RandomLines.h"
#include "Session.h"
#include "engine/console/TextBox.h"

namespace brevik::test {
namespace {

constexpr const char* kRouterClick[3] = {"Form1.Command10", "Form1.Image24", "Form1.Image26"};

// What one line did, for the checks of its mode.
struct Outcome {
    std::string typed;                // the whole line, prompt included, as it was entered
    std::vector<std::string> added;   // the scroll-back entries it added
    bool rejected = false;
    int device = 0;
};

struct RandomLinesMode {
    const char* name;
    int mode;
    std::vector<int> leadsTo;  // the modes an answer may leave the console in, besides its own
    unsigned seed;
    int runs;                  // each run on a fresh simulator
    int linesPerRun;
    // The simulator as the run starts.
    void (*start)(Session& s, int run);
    // Before each line: the console at the mode's prompt; returns the router typed at.
    int (*prepare)(Session& s, std::mt19937& rng, int run, int line);
    std::string (*next)(std::mt19937& rng);
    // An answer may leave a question of the copy dialogue or a page of a long answer.
    bool asks = false;
    // A line that no rule takes is offered again without an answer (else it is rejected).
    bool offersAgain = false;
    // The host name of the router typed at stays as it is.
    bool keepsHostname = false;
    // A cell of another router that a line typed at `device` may change (null: none).
    bool (*sharedCell)(int device, int row) = nullptr;
    // The mode's own checks of each line (null: none).
    void (*alsoCheck)(const Session& s, const Outcome& o) = nullptr;
    // Bounds on how many lines of the whole mode are answered and rejected.
    int minAnswered = 0;
    int minRejected = 0;
    int maxRejected = INT_MAX;
};

// A failure names the mode.
void PrintTo(const RandomLinesMode& m, std::ostream* os) { *os << m.name; }

// ---------------------------------------------------------------- the lines of each mode

// The words of the configuration modes' commands, mixed with random printable characters.
const std::vector<std::string> kConfigWords{
    "ip", "route", "router", "rip", "isis", "igrp", "ospf", "eigrp", "bgp", "100", "200", "65002",
    "int", "interface", "fa", "fa0/0", "fa0/3", "0/1", "s0/0", "serial", "tunnel", "hostname", "host",
    "enable", "secret", "Tacos", "line", "vty", "0", "4", "exit", "end", "?", "cnls", "routing",
    "password", "PanDulce", "10.10.10.0", "255.255.255.0", "10.10.200.2", "null", "static", " ", ""};
std::string configLine(std::mt19937& rng) { return wordSoup(rng, kConfigWords, 7); }

const std::vector<std::string> kPrivilegedWords{
    "sh", "show", "ip", "int", "interface", "br", "brief", "route", "prot", "protocol", "run",
    "running-config", "start", "startup-config", "ver", "version", "flash", "frame-relay", "pvc",
    "tunnel", "0", "ping", "trace", "copy", "tftp", "conf", "t", "configure", "terminal", "wr", "m",
    "192.168.12.1", "10.10.30.2", "10.10.200.11", "c2600-d-l-12.5(3)", "RC-tftp-12-5-06", "?", "y",
    "yes", "end", "exit", " ", ""};
const std::vector<std::string> kPrivilegedEndings{
    "?", " ", "y", "yes", "end", "exit", "192.168.12.1", "c2600-d-l-12.5(3)", "sh frame-relay pvc", "sh run",
    "show ip route", "sh ip int br", "ping 1.2.3.4"};
std::string privilegedLine(std::mt19937& rng) {
    std::string text = wordSoup(rng, kPrivilegedWords, 6);
    if (rng() % 4 == 0) text += kPrivilegedEndings[rng() % kPrivilegedEndings.size()];
    return text;
}

// Fragments of the interface commands, joined without blanks between them.
const std::vector<std::string> kInterfaceFragments{
    "int ", "interface ", "fa", "fa0/", "fa 0/", "s0/", "s 0/", "0", "1", "2", "3", ".1", "fastethernet ",
    "fastethternet ", "serial ", "e", "no ", "shut", "shutdown", "ip ", "address ", "10.10.20.250 ",
    "10.10.1.2 ", "192.168.12.5 ", "192.168.1.2 ", "10.10.150.1 ", "10.10.30.1 ", "255.255.255.0",
    "255.255.255.240", "tunnel ", "source ", "destination ", "192.168.210.5", "192.168.100.3", "router isis",
    "ospf cost 5", "clock rate 56000", "descr ", "description ", "isp ", "connection", "encap ", "exit", "end",
    "?", " ?", " ", "  ", "EXIT", "No Shut"};
std::string interfaceLine(std::mt19937& rng) {
    std::uniform_int_distribution<int> pieces(0, 6), printable(32, 126), kind(0, 3);
    std::uniform_int_distribution<std::size_t> pick(0, kInterfaceFragments.size() - 1);
    std::string line;
    for (int n = pieces(rng); n > 0; --n) {
        if (kind(rng) == 0) line += static_cast<char>(printable(rng));
        else line += kInterfaceFragments[pick(rng)];
    }
    return line;
}

std::string routerConfigLine(std::mt19937& rng) {
    static const std::vector<std::string> commands{
        "network 10.0.0.0", "network 10.0.0.0 0.255.255.255 area 100", "network 10.10.0.0", "network",
        "version 2", "version ?", "neighbor 192.168.1.1 remote-as 65001", "neighbor 192.168.1.1 remote-as ?",
        "neighbor 192.168.1.1 ?", "neighbor 192.168.1.1 remote-as 65001 ?", "net 49.0001.c202.00e8.0000.00",
        "net ?", "network ?", "exit ?", "?", "exit", "end"};
    static const std::vector<std::string> vocabulary{
        "network", "NETWORK", "10.0.0.0", "10.10.0.0", "0.255.255.255", "area", "100", "?", "version", "2",
        "neighbor", "192.168.1.1", "remote-as", "65001", "net", "exit", "end", "exit?", "", "router", "rip"};
    return randomLine(rng, commands, vocabulary);
}

std::string frameRelayLine(std::mt19937& rng) {
    static const std::vector<std::string> commands{
        "frame-relay interface-dlci 200", "frame-relay interface-dlci 100", "frame-relay ?",
        "frame-relay interface-dlci ?", "ip address 10.10.200.11 255.255.255.0",
        "ip address 10.10.200.12 255.255.255.0", "ip address ?", "ip ?", "?", "no shut", "exit", "end"};
    static const std::vector<std::string> vocabulary{
        "frame-relay", "interface-dlci", "200", "100", "?", "ip", "address", "10.10.200.11", "10.10.200.12",
        "255.255.255.0", "no", "shut", "exit", "end", "", "FRAME-RELAY", "Shut"};
    return randomLine(rng, commands, vocabulary);
}

// ---------------------------------------------------------------- putting the console in each mode

void loggedIn(Session& s, int device, std::initializer_list<std::string_view> more = {}) {
    s.sim.click(kRouterClick[device]);
    s.lines({"", "en", "Tacos"});
    s.lines(more);
}
void atPrompt(Session& s, int mode) {
    RouterConsole& c = s.console;
    c.cliMode = mode;
    c.commandLine.assign(c.promptLine(mode));
}

int atGlobalConfig(Session& s, std::mt19937&, int, int) {
    s.console.saveMode(GlobalConfig);
    atPrompt(s, GlobalConfig);
    return RouterA;
}

int atLineConfig(Session& s, std::mt19937&, int, int) {
    s.console.saveMode(LineConfig);
    atPrompt(s, LineConfig);
    return RouterB;
}

// A router and its host name, an interface and its code (the login marker too) chosen at random.
int atInterfaceConfig(Session& s, std::mt19937& rng, int, int) {
    static const char* const hostnames[] = {"Router", "routera", "RouterC", "border-router"};
    static const int codes[] = {NoInterface, InterfaceFa00, InterfaceFa01, InterfaceFa02, InterfaceFa03,
                                InterfaceSerial00, InterfaceSerial01, InterfaceAfterLogin};
    RouterConsole& c = s.console;
    const int device = std::uniform_int_distribution<int>(0, 2)(rng);
    c.deviceIndex = device;
    c.setRow(HostnameRow, hostnames[std::uniform_int_distribution<int>(0, 3)(rng)]);
    c.interfaceNumber() = codes[std::uniform_int_distribution<int>(0, 7)(rng)];
    c.setRow(SavedModeRow, "4");
    atPrompt(s, InterfaceConfig);
    return device;
}

// Every 200 lines the console-wide state that the rules look at changes; any router.
int atPrivilegedExec(Session& s, std::mt19937& rng, int, int line) {
    RouterConsole& c = s.console;
    if (line % 200 == 0) {
        auto bit = [&rng] { return static_cast<int>(rng() % 2); };
        auto& f = c.flags;
        f.ServerPingOk = bit();
        f.TftpLanFlags[0] = bit();
        f.BgpSet = bit();
        f.StaticRoutesSet = bit();
        f.IgrpSet = bit();
        f.OspfSet = bit();
        f.EigrpSet = bit();
        f.TunnelSourceFlags[0] = bit();
        for (int k : {step::RunningConfigDestinationAsked, step::ImageCopy, step::ImageSaveHostAsked,
                      step::ImageSaveNamed, step::ImageSaveDestinationAsked, step::RunningConfigSaveHostAsked,
                      step::TransferDone, step::ImageLoaded, step::TransferDoneReturn})
            f.StepFlags[k] = bit();
        c.routingProtocol = bit() ? "isis" : "rip";
    }
    const int device = static_cast<int>(rng() % 3);
    c.deviceIndex = device;
    c.setRow(SavedModeRow, "2");
    atPrompt(s, PrivilegedExec);
    return device;
}

// One run per router: RIP on Router B, OSPF on the others (a block on Router C).
void routerConfigStart(Session& s, int device) {
    RouterConsole& c = s.console;
    c.deviceIndex = device;
    c.routingProtocol = device == RouterB ? "rip" : "ospf";
    c.flags.OspfSet = device == RouterC ? 1 : 0;
    c.table.set(device, SavedModeRow, "5");
}
int atRouterConfig(Session& s, std::mt19937&, int device, int) {
    atPrompt(s, RouterConfig);
    return device;
}

// Six runs: the sub-interface and the DLCI mode on each router, as interface configuration leaves them.
void frameRelayStart(Session& s, int) {
    RouterConsole& c = s.console;
    for (int d : {RouterA, RouterB, RouterC}) c.table.set(d, SavedModeRow, "4");
    c.table.set(RouterB, HostnameRow, "RouterB");
    c.table.set(RouterC, HostnameRow, "RouterC");
}
int atFrameRelay(Session& s, std::mt19937&, int run, int) {
    const int device = run % 3;
    s.console.deviceIndex = device;
    atPrompt(s, run < 3 ? SubinterfaceConfig : FrDlciConfig);
    return device;
}
// The DLCI statements write the cell of both Frame Relay routers; Router A has none.
bool dlciCell(int device, int row) { return device != RouterA && (row == Dlci200Row || row == Dlci100Row); }

// ---------------------------------------------------------------- the modes' own checks

// An answer echoes the line first; only "end", "exit" and a sub-interface lead elsewhere; a
// rejection adds its message alone.
void interfaceChecks(const Session& s, const Outcome& o) {
    ASSERT_FALSE(o.added.empty());
    const std::string lowered = lowerAscii(o.typed);
    if (o.rejected) {
        ASSERT_EQ(o.added.size(), 1u);
        return;
    }
    ASSERT_EQ(o.added.front(), lowered);
    if (s.console.cliMode != InterfaceConfig) {
        ASSERT_TRUE(endsWith(lowered, "end") || endsWith(lowered, "exit") || endsWith(lowered, ".1"));
    }
}

void privilegedChecks(const Session& s, const Outcome& o) {
    const std::string& saved = s.row(o.device, SavedModeRow);
    ASSERT_TRUE(saved == "1" || saved == "2" || saved == "3") << saved;
}

// The modes, in the order the student meets them (user EXEC mode has its own tests of every line).
const RandomLinesMode kModes[] = {
    {.name = "PrivilegedExec", .mode = PrivilegedExec, .leadsTo = {UserExec, GlobalConfig},
     .seed = 8675309, .runs = 1, .linesPerRun = 4000,
     .start = [](Session& s, int) { loggedIn(s, RouterA); }, .prepare = atPrivilegedExec, .next = privilegedLine,
     .asks = true, .alsoCheck = privilegedChecks},
    {.name = "GlobalConfig", .mode = GlobalConfig,
     .leadsTo = {PrivilegedExec, InterfaceConfig, RouterConfig, LineConfig}, .seed = 20240611, .runs = 1,
     .linesPerRun = 3000, .start = [](Session& s, int) { loggedIn(s, RouterA, {"conf t"}); },
     .prepare = atGlobalConfig, .next = configLine, .minAnswered = 300},
    {.name = "InterfaceConfig", .mode = InterfaceConfig,
     .leadsTo = {PrivilegedExec, GlobalConfig, SubinterfaceConfig}, .seed = 20240611, .runs = 1,
     .linesPerRun = 4000, .start = [](Session& s, int) { loggedIn(s, RouterA); }, .prepare = atInterfaceConfig,
     .next = interfaceLine, .keepsHostname = true, .alsoCheck = interfaceChecks, .minRejected = 400,
     .maxRejected = 3600},
    {.name = "RouterConfig", .mode = RouterConfig, .leadsTo = {PrivilegedExec, GlobalConfig}, .seed = 20240611,
     .runs = 3, .linesPerRun = 1500, .start = routerConfigStart, .prepare = atRouterConfig,
     .next = routerConfigLine, .offersAgain = true, .keepsHostname = true},
    {.name = "LineConfig", .mode = LineConfig, .leadsTo = {PrivilegedExec, GlobalConfig}, .seed = 77, .runs = 1,
     .linesPerRun = 3000, .start = [](Session& s, int) { loggedIn(s, RouterB, {"conf t", "line vty 0 4"}); },
     .prepare = atLineConfig, .next = configLine, .keepsHostname = true, .minAnswered = 300},
    {.name = "SubinterfaceAndDlciConfig", .mode = SubinterfaceConfig,
     .leadsTo = {PrivilegedExec, GlobalConfig, InterfaceConfig, FrDlciConfig}, .seed = 1999, .runs = 6,
     .linesPerRun = 1000, .start = frameRelayStart, .prepare = atFrameRelay, .next = frameRelayLine,
     .offersAgain = true, .keepsHostname = true, .sharedCell = dlciCell},
};

// ---------------------------------------------------------------- the test

class RandomLines : public ::testing::TestWithParam<RandomLinesMode> {};

bool among(int mode, const std::vector<int>& modes) {
    for (int m : modes)
        if (m == mode) return true;
    return false;
}

TEST_P(RandomLines, EveryLineIsAnsweredRejectedOrOfferedAgainAndTouchesOnlyItsRouter) {
    const RandomLinesMode& m = GetParam();
    std::mt19937 rng(m.seed);
    int answered = 0, rejected = 0;
    for (int run = 0; run < m.runs; ++run) {
        auto s = std::make_unique<Session>();
        m.start(*s, run);
        ASSERT_FALSE(HasFatalFailure());
        RouterConsole& c = s->console;
        for (int i = 0; i < m.linesPerRun; ++i) {
            Outcome o;
            o.device = m.prepare(*s, rng, run, i);
            const int mode = c.cliMode;  // the sub-interface runs start in either of their modes
            const ConfigTable tableBefore = c.table;
            const AddressTable addressesBefore = c.addresses;
            const auto interfacesBefore = c.currentInterface;
            const std::string hostnameBefore = c.hostname();
            const std::size_t scrollBefore = s->scrollBackSize();

            s->type(m.next(rng));
            o.typed = s->commandLine();
            s->enter();
            o.added = s->scrollBackFrom(scrollBefore);
            SCOPED_TRACE("run " + std::to_string(run) + " line " + std::to_string(i) + ": \"" + o.typed + "\"");

            // answered, rejected or offered again
            const std::string& shown = s->commandLine();
            const bool lineBack = shown == o.typed || shown == lowerAscii(o.typed);
            o.rejected = c.screen.back() == c.rejection() && lineBack;
            const bool offeredAgain = m.offersAgain && !o.rejected && lineBack && c.cliMode == mode;
            if (o.rejected || offeredAgain) {
                ASSERT_EQ(c.cliMode, mode);
                rejected += o.rejected;
            } else {
                ASSERT_TRUE(c.cliMode == mode || among(c.cliMode, m.leadsTo)) << "left in mode " << c.cliMode;
                const bool prompt = shown == c.hostname() + promptSuffix(c.cliMode);
                const bool question = m.asks && shown == c.hostname();
                const bool paging = m.asks && c.pagerState.active && shown == kSpacebarLine;
                ASSERT_TRUE(prompt || question || paging) << "command line: \"" << shown << "\"";
                ++answered;
            }
            ASSERT_FALSE(s->row(o.device, SavedModeRow).empty());
            ASSERT_EQ(c.deviceIndex, o.device);
            if (m.keepsHostname) {
                ASSERT_EQ(s->row(o.device, HostnameRow), hostnameBefore);
            }

            // the other routers as they were
            for (int d = 0; d < kRouterCount; ++d) {
                if (d == o.device) continue;
                for (int r = 0; r < ConfigTable::kRows; ++r) {
                    if (m.sharedCell && m.sharedCell(o.device, r)) continue;
                    ASSERT_EQ(s->row(d, r), tableBefore.get(d, r)) << "router " << d << " row " << r;
                }
                for (int r = 0; r < AddressTable::kRows; ++r)
                    ASSERT_EQ(c.addresses.get(d, r), addressesBefore.get(d, r)) << "router " << d << " address " << r;
                ASSERT_EQ(c.currentInterface[d], interfacesBefore[d]) << "router " << d;
            }
            if (m.alsoCheck) {
                m.alsoCheck(*s, o);
                ASSERT_FALSE(HasFatalFailure());
            }
        }
    }
    // the lines reach the rules as well as the rejection
    EXPECT_GE(answered, m.minAnswered);
    EXPECT_GE(rejected, m.minRejected);
    EXPECT_LE(rejected, m.maxRejected);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, RandomLines, ::testing::ValuesIn(kModes),
                         [](const ::testing::TestParamInfo<RandomLinesMode>& info) { return info.param.name; });

}  // namespace
}  // namespace brevik::test
