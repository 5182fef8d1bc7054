// The sub-interface and DLCI modes: the Frame Relay link between Router B (serial 0/0.1,
// DLCI 200) and Router C (serial 0/1.1, DLCI 100), its messages in both orders, the flags,
// the help, and the silent re-offer of other lines.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "RandomLines.h"
#include "Session.h"
#include "engine/console/Tables.h"

namespace brevik {
namespace {

using Lines = std::vector<std::string>;

// Device indices, used both as console.deviceIndex and as the table column of each router's rows.
constexpr int A = 0, B = 1, C = 2;
constexpr const char* kDlci200 = "frame-relay interface-dlci 200";
constexpr const char* kDlci100 = "frame-relay interface-dlci 100";

// Router B's output when its "no shut" comes while Router C's side is not yet up: the DLCI goes
// active then inactive and the line protocol goes down.
const Lines kBFirst{"5d13: %FR-5-DLCICHANGE: Interface Serial 0/0 - DLCI 200 state changed to ACTIVE",
                    "5d13: %FR-5-DLCICHANGE: Interface Serial 0/0 - DLCI 200 state changed to INACTIVE",
                    "5d13: %LINEPROTO-5-UPDOWN: Line protocol on Interface Serial 0/0.1, changed state to down"};
// Router B's output once Router C's side is already up; the tests compare it character for
// character.
const Lines kBSecond{"5d13: %FR-5-DLCICHANGE: Interfaace Serial 0/0 - DLCI 200 state changed toACTIVE",
                     "5d13: %LINEPROTO-5-UPDOWN: Line protocol on Interface Serial 0/0.1, changed state to up"};
const Lines kCFirst{"5d13: %FR-5-DLCICHANGE: Interface Serial 0/1 - DLCI 100 state changed to ACTIVE",
                    "5d13: %FR-5-DLCICHANGE: Interface Serial 0/1 - DLCI 100 state changed to INACTIVE",
                    "5d13: %LINEPROTO-5-UPDOWN: Line protocol on Interface Serial 0/1.1, changed state to down"};
const Lines kCSecond{"5d13: %FR-5-DLCICHANGE: Interface Serial 0/1 - DLCI 100 state changed to ACTIVE",
                     "5d13: %LINEPROTO-5-UPDOWN: Line protocol on Interface Serial 0/1.1, changed state to up"};

// The constructor gives every router saved mode "4" and names B and C "RouterB" and "RouterC",
// which the link messages need; tests that want to see a save first set a router's row to another
// number.
struct FrameRelaySession : test::Session {
    FrameRelaySession() {
        for (int d : {A, B, C}) console.table.set(d, SavedModeRow, "4");
        console.table.set(B, HostnameRow, "RouterB");
        console.table.set(C, HostnameRow, "RouterC");
    }
    // Router `device` at its sub-interface prompt, as interface configuration leaves it.
    void subinterface(int device) { at(device, SubinterfaceConfig, "(config-subif)# "); }
    void dlciMode(int device) { at(device, FrDlciConfig, "(config-fr-dlci)# "); }
    // Puts the console straight into a router and mode without typing the commands that lead
    // there; the prompt is built from the stored hostname, so a hostname changed afterwards shows
    // only after another call.
    void at(int device, int mode, const char* suffix) {
        console.deviceIndex = device;
        console.cliMode = mode;
        console.commandLine.assign(console.hostname() + suffix);
    }
    // What one line printed between its echo and the next prompt.
    Lines printed(const std::string& typed) {
        // The frame-relay modes keep the typed case in the echo, so the echo is the prompt plus
        // the text as typed.
        const std::string echo = commandLine() + typed;
        Lines out = answer(typed);
        EXPECT_EQ(out.front(), echo);
        // Drops the echo and the closing prompt. For Router B's first "no shut" the answer has
        // five lines and the three in between equal kBFirst; a silently re-offered line gives
        // {echo, echo} and so an empty result.
        return Lines(out.begin() + 1, out.end() - 1);
    }
    // The DLCI command of the router, then back to its sub-interface.
    void dlci(int device) {
        subinterface(device);
        // Router B's sub-interface takes DLCI 200 and Router C's takes DLCI 100.
        line(device == B ? kDlci200 : kDlci100);
        // An ASSERT failing here returns only from this helper, and the calling test goes on.
        ASSERT_EQ(console.cliMode, FrDlciConfig);
        // The DLCI command leaves the router in DLCI mode, where "no shut" is only offered again,
        // so the sub-interface prompt is set back.
        subinterface(device);
    }
};

// ---------------------------------------------------------------- the link

TEST(FrameRelayLink, RouterBFirstThenRouterCSeesTheLinkComeUp) {
    FrameRelaySession s;
    s.dlci(B);
    EXPECT_EQ(s.printed("no shut"), kBFirst);
    // The first flag belongs to Router B and the second to Router C, as the reverse order below
    // shows.
    EXPECT_EQ(s.console.flags.PvcUpFlags, (std::array<int, 2>{1, 0}));
    s.dlci(C);
    EXPECT_EQ(s.printed("no shut"), kCSecond);
    EXPECT_EQ(s.console.flags.PvcUpFlags, (std::array<int, 2>{1, 1}));
    // Repeating "no shut" on Router B now gives its link-up answer.
    s.subinterface(B);
    EXPECT_EQ(s.printed("no shut"), kBSecond);
}

TEST(FrameRelayLink, RouterCFirstThenRouterBSeesTheLinkComeUp) {
    FrameRelaySession s;
    s.dlci(C);
    EXPECT_EQ(s.printed("no shut"), kCFirst);
    EXPECT_EQ(s.console.flags.PvcUpFlags, (std::array<int, 2>{0, 1}));
    s.dlci(B);
    EXPECT_EQ(s.printed("no shut"), kBSecond);
    EXPECT_EQ(s.console.flags.PvcUpFlags, (std::array<int, 2>{1, 1}));
    EXPECT_EQ(s.commandLine(), "RouterB(config-subif)# ");
    EXPECT_EQ(s.row(B, SavedModeRow), "4");
}

// The two DLCI commands alone bring nothing up: the first "no shut" still gets the one-sided
// answer.
TEST(FrameRelayLink, BothDlcisBeforeEitherNoShutStillNeedsTheOtherSideEnabled) {
    FrameRelaySession s;
    s.dlci(B);
    s.dlci(C);
    s.subinterface(B);
    EXPECT_EQ(s.printed("no shut"), kBFirst);
    s.subinterface(C);
    EXPECT_EQ(s.printed("no shut"), kCSecond);
}

TEST(FrameRelayLink, HostnamesCompareWithoutRegardToCapitals) {
    // "hostname RouterB" and "hostname RouterC" are stored in lower case by global configuration.
    FrameRelaySession s;
    // The stored names differ from "RouterB" and "RouterC" only in capitals, yet the link messages
    // still come.
    s.console.table.set(B, HostnameRow, "routerb");
    s.console.table.set(C, HostnameRow, "ROUTERC");
    s.dlci(B);
    EXPECT_EQ(s.printed("no shut"), kBFirst);
    s.dlci(C);
    EXPECT_EQ(s.printed("no shut"), kCSecond);
    EXPECT_EQ(s.commandLine(), "ROUTERC(config-subif)# ");  // the prompt keeps the stored name
    s.subinterface(B);
    s.line("ip address 10.10.200.11 255.255.255.0");
    EXPECT_EQ(s.commandLine(), "routerb(config-subif)# ");
}

struct DownCase {
    const char* what;
    int device;
    const char* hostname;
    bool withDlci;
    Lines printed;
};

TEST(FrameRelayLink, NoShutWithoutDlciOrNameOnlyReportsTheLineProtocolDown) {
    // Without its DLCI or under another name, a router reports only the line protocol going down
    // and sets no flag.
    const Lines bDown{"5d13: %LINEPROTO-5-UPDOWN: Line protocol on Interface Serial 0/0.1, changed state to down"};
    const Lines cDown{"5d13: %LINEPROTO-5-UPDOWN: Line protocol on Interface Serial 0/1.1, changed state to down"};
    const std::vector<DownCase> cases{
        {"B before its DLCI", B, "RouterB", false, bDown},
        {"C before its DLCI", C, "RouterC", false, cDown},
        {"B with another name", B, "Router", true, bDown},
        {"C with another name", C, "RouterX", true, cDown},
        {"C named RouterB", C, "RouterB", true, cDown},
        {"A, the line twice", A, "Router", false, {"Router(config-subif)# no shut"}},
        {"A named RouterB", A, "RouterB", false, {"RouterB(config-subif)# no shut"}},
    };
    // Router A has no Frame Relay link: its line comes back as a second echo, which printed()
    // returns, and in no case is a flag set.
    for (const auto& k : cases) {
        FrameRelaySession s;
        // The DLCI is entered under the constructor's name; the hostname is replaced only
        // afterwards and the prompt rebuilt with it.
        if (k.withDlci) s.dlci(k.device);
        s.console.table.set(k.device, HostnameRow, k.hostname);
        s.subinterface(k.device);
        EXPECT_EQ(s.printed("no shut"), k.printed) << k.what;
        EXPECT_EQ(s.console.flags.PvcUpFlags, (std::array<int, 2>{0, 0})) << k.what;
        EXPECT_EQ(s.console.cliMode, SubinterfaceConfig) << k.what;
        EXPECT_EQ(s.row(k.device, SavedModeRow), "4") << k.what;
    }
}

// ---------------------------------------------------------------- the DLCI commands

TEST(FrameRelayDlci, EachRoutersCommandWritesBothRoutersCells) {
    FrameRelaySession s;
    s.subinterface(B);
    EXPECT_EQ(s.answer(kDlci200).back(), "RouterB(config-fr-dlci)# ");
    // One router's DLCI command writes its row for both Router B and Router C and leaves Router
    // A's cell empty.
    EXPECT_EQ(s.row(B, Dlci200Row), kDlci200);
    EXPECT_EQ(s.row(C, Dlci200Row), kDlci200);
    EXPECT_EQ(s.row(A, Dlci200Row), "");
    EXPECT_EQ(s.row(B, Dlci100Row), "");
    EXPECT_EQ(s.row(B, SavedModeRow), "4");

    s.subinterface(C);
    s.line(kDlci100);
    EXPECT_EQ(s.console.cliMode, FrDlciConfig);
    EXPECT_EQ(s.row(C, Dlci100Row), kDlci100);
    EXPECT_EQ(s.row(B, Dlci100Row), kDlci100);
    EXPECT_EQ(s.row(A, Dlci100Row), "");
}

TEST(FrameRelayDlci, WrongRouterCapitalsAndRouterAAreOfferedAgain) {
    struct Case {
        int device;
        const char* typed;
    };
    // The DLCI commands match only in lower case and only on their own router; anything else
    // changes no cell in any column.
    for (const Case k : {Case{B, kDlci100}, Case{C, kDlci200}, Case{A, kDlci200}, Case{A, kDlci100},
                         Case{B, "FRAME-RELAY INTERFACE-DLCI 200"}}) {
        FrameRelaySession s;
        s.subinterface(k.device);
        // A copy of the whole table before the line, compared cell by cell afterwards.
        const ConfigTable before = s.console.table;
        const std::string echo = s.commandLine() + k.typed;
        EXPECT_EQ(s.answer(k.typed), (Lines{echo, echo})) << k.typed;
        EXPECT_EQ(s.console.cliMode, SubinterfaceConfig);
        for (int d : {A, B, C})
            for (int r : {Dlci200Row, Dlci100Row, SavedModeRow}) EXPECT_EQ(s.row(d, r), before.get(d, r)) << k.typed;
    }
}

TEST(FrameRelayDlci, SelectingAnotherRouterAndBackResumesInterfaceConfiguration) {
    FrameRelaySession s;
    s.subinterface(B);
    s.line(kDlci200);
    // The DLCI command saved mode "4", so selecting Router B again restores interface
    // configuration, not DLCI mode.
    s.sim.selectRouter(C);
    s.sim.selectRouter(B);
    EXPECT_EQ(s.console.cliMode, InterfaceConfig);
}

// ---------------------------------------------------------------- help, addresses, leaving

TEST(FrameRelaySubinterface, HelpAnswers) {
    struct Case {
        const char* typed;
        Lines printed;
    };
    const std::vector<Case> cases{
        {"frame-relay ?", {"      interface-dlci"}},
        {"frame-relay interface-dlci ?", {"      number"}},
        {"ip ?", {"      address"}},
        {"ip address ?", {"      A.B.C.D  IP address  plus a.b.c.d   subnet mask"}},
        {"?", {"      ip", "      frame-relay"}},
        {"shutdown ?", {"      ip", "      frame-relay"}},
    };
    for (const auto& k : cases) {
        FrameRelaySession s;
        // Router A's row is set to "3" so that the help answer's save of "4" can be seen.
        s.console.table.set(A, SavedModeRow, "3");
        s.subinterface(A);
        EXPECT_EQ(s.printed(k.typed), k.printed) << k.typed;
        EXPECT_EQ(s.commandLine(), "Router(config-subif)# ") << k.typed;
        EXPECT_EQ(s.row(A, SavedModeRow), "4") << k.typed;
        // Each help answer leaves the sub-interface recall suffix behind.
        EXPECT_EQ(s.console.recallSuffix, "(config-subif)#") << k.typed;
    }
}

TEST(FrameRelaySubinterface, AddressIsAcceptedOnlyOnItsOwnRouterAndName) {
    struct Case {
        int device;
        const char* hostname;
        const char* typed;
        bool accepted;
    };
    const std::vector<Case> cases{
        {B, "RouterB", "ip address 10.10.200.11 255.255.255.0", true},
        {C, "RouterC", "ip address 10.10.200.12 255.255.255.0", true},
        {C, "routerc", "ip address 10.10.200.12 255.255.255.0", true},
        {B, "RouterB", "ip address 10.10.200.12 255.255.255.0", false},
        {B, "Router", "ip address 10.10.200.11 255.255.255.0", false},
        {A, "RouterB", "ip address 10.10.200.11 255.255.255.0", false},
        {B, "RouterB", "IP ADDRESS 10.10.200.11 255.255.255.0", false},
    };
    for (const auto& k : cases) {
        FrameRelaySession s;
        s.console.table.set(k.device, HostnameRow, k.hostname);
        // Starting from "3" shows an accepted address saving "4" and a rejected one leaving the
        // row untouched.
        s.console.table.set(k.device, SavedModeRow, "3");
        s.subinterface(k.device);
        const std::string echo = s.commandLine() + k.typed;
        const Lines out = s.answer(k.typed);
        if (k.accepted) {
            // An accepted address prints nothing, only the next prompt with the stored hostname in
            // its capitals.
            EXPECT_EQ(out, (Lines{echo, std::string(k.hostname) + "(config-subif)# "})) << k.typed;
            EXPECT_EQ(s.row(k.device, SavedModeRow), "4");
        } else {
            EXPECT_EQ(out, (Lines{echo, echo})) << k.hostname << " " << k.typed;
            EXPECT_EQ(s.row(k.device, SavedModeRow), "3");
        }
    }
}

TEST(FrameRelaySubinterface, ExitReturnsToTheInterfaceAndSavesThatMode) {
    FrameRelaySession s;
    // Router B starts at "3", so the "4" after "exit" is a real save; reselecting Router B then
    // restores interface configuration.
    s.console.table.set(B, SavedModeRow, "3");
    s.subinterface(B);
    s.line("exit");
    EXPECT_EQ(s.console.cliMode, InterfaceConfig);
    EXPECT_EQ(s.commandLine(), "RouterB(config-if)# ");
    EXPECT_EQ(s.row(B, SavedModeRow), "4");
    s.sim.selectRouter(A);
    s.sim.selectRouter(B);
    EXPECT_EQ(s.console.cliMode, InterfaceConfig);
}

TEST(FrameRelayModes, EndGoesToPrivilegedFromBothModesWithoutSaving) {
    for (bool dlciMode : {false, true}) {
        FrameRelaySession s;
        // A recall suffix of "x" that nothing else writes shows that "end" returns before the
        // suffix is set.
        s.console.recallSuffix = "x";
        s.console.historyCursor = 3;
        dlciMode ? s.dlciMode(C) : s.subinterface(C);
        s.line("end");
        EXPECT_EQ(s.console.cliMode, PrivilegedExec);
        EXPECT_EQ(s.commandLine(), "RouterC# ");
        // The row keeps the constructor's "4", so nothing else was saved on the way to privileged
        // EXEC.
        EXPECT_EQ(s.row(C, SavedModeRow), "4");
        EXPECT_EQ(s.console.recallSuffix, "x");  // "end" comes before the recall suffix
    }
}

TEST(FrameRelayModes, DlciModeExitGoesToGlobalAndAnythingElseIsOfferedAgain) {
    FrameRelaySession s;
    s.dlciMode(B);
    // Empty lines, help, "no shut", a capitalised "Exit" and even the DLCI command are each echoed
    // twice and leave the mode; only the lower-case "exit" leaves.
    for (const char* typed : {"", "?", "no shut", "Exit", "frame-relay interface-dlci 200"}) {
        const std::string echo = s.commandLine() + typed;
        EXPECT_EQ(s.answer(typed), (Lines{echo, echo})) << typed;
        EXPECT_EQ(s.console.cliMode, FrDlciConfig);
        EXPECT_EQ(s.console.recallSuffix, "(config-fr-dlci)#");
        EXPECT_EQ(s.console.historyCursor, 0);
        // The re-offered line stays on the command line, so the DLCI prompt is put back before the
        // next case.
        s.dlciMode(B);
    }
    s.line("exit");
    EXPECT_EQ(s.console.cliMode, GlobalConfig);
    EXPECT_EQ(s.commandLine(), "RouterB(config)# ");
    // Leaving DLCI mode saves "3", the global configuration's number, in Router B's row.
    EXPECT_EQ(s.row(B, SavedModeRow), "3");
}

TEST(FrameRelaySubinterface, UnknownLinesKeepTheirCaseAndAreOfferedAgain) {
    FrameRelaySession s;
    s.subinterface(C);
    // A cursor of 7 shows that the unknown line sets it back to 0.
    s.console.historyCursor = 7;
    const std::string echo = "RouterC(config-subif)# Encapsulation Frame-Relay";
    EXPECT_EQ(s.answer("Encapsulation Frame-Relay"), (Lines{echo, echo}));
    EXPECT_EQ(s.console.historyCursor, 0);
    EXPECT_EQ(s.console.cliMode, SubinterfaceConfig);
}

}  // namespace
}  // namespace brevik
