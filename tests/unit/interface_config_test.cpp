// Interface configuration mode: help answers, interface selection, enable and disable,
// tunnel and OSPF cost, the mode changes and the rejection (random lines: random_lines_test.cpp).
#include <gtest/gtest.h>

#include <random>

#include "InterfaceSession.h"
#include "engine/console/Rules.h"

namespace brevik::test {
namespace {

using Lines = std::vector<std::string>;

// The status and protocol rows hold their text with its leading blanks, so every comparison pads
// to the same width: 23 blanks before "up" for the status, 25 for the protocol.
const std::string kStatusUp = std::string(23, ' ') + "up";
const std::string kProtocolUp = std::string(25, ' ') + "up";
// After a shutdown the status row has 10 blanks before "administratively down" and the protocol
// row 9 before "up", a different width from the enabled rows above.
const std::string kStatusDown = std::string(10, ' ') + "administratively down";
const std::string kProtocolUpAfterShut = std::string(9, ' ') + "up";

// ---------------------------------------------------------------- help

struct HelpCase {
    // The line as the student types it, help mark included; the case fails unless the whole answer
    // matches.
    const char* typed;
    // Only the lines between the echo and the closing prompt; the test adds those two around them.
    Lines answer;
};

// A help request answers lines and leaves the mode, the selected interface and the saved mode as
// they were, whether the mark follows a blank or touches the word.
TEST(InterfaceConfigHelp, EveryHelpRequestAnswersItsLinesAndStays) {
    const Lines cr{"      <cr>"};
    const Lines number{"      <0-4>  Ethernet interface number"};
    const Lines general{"      interface -- int                    encapsulation -- encap",
                        "      shutdown  -- shut",
                        "      exit                                    clockrate",
                        "      ip",
                        "      no",
                        "      descr",
                        "      tunnel"};
    // The same answer often serves several spellings, such as "shut ?" and "shutdown ?", so a
    // change to one entry usually means changing its twin too.
    const HelpCase cases[] = {
        {"exit ?", cr},
        {"exit?", cr},
        {"int s0/0.1 ?", {"      point-to-point"}},
        {"interface s0/1.1 ?", {"      point-to-point"}},
        {"encap ?", {"      frame-relay"}},
        {"encapsulation ?", {"      frame-relay"}},
        {"int s ?", number},
        {"interface serial?", number},
        {"int fa ?", number},
        {"interface e?", number},
        {"int FastEthernet ?", number},
        {"shut ?", cr},
        {"shutdown ?", cr},
        {"no shut ?", cr},
        {"no shutdown ?", cr},
        {"ip ?", {"      address", "      ospf ", "    router "}},
        {"ip router ?", {"      isis"}},
        {"ip ospf ?", {"      cost "}},
        {"ip ospf cost ?", {"      cost "}},
        {"ip address ?", {"      A.B.C.D  IP address"}},
        {"tunnel destination ?", {"      A.B.C.D"}},
        {"tunnel source ?", {"      A.B.C.D"}},
        {"int tunnel ?", {"# "}},
        {"no ?", {"      shutdown -- shut"}},
        {"tunnel ?", {"      destination", "      source"}},
        {"description ?", {"      ISP"}},
        {"descr ?", {"      ISP"}},
        {"description ISP ?", {"      Connection"}},
        {"descr isp ?", {"      Connection"}},
        {"description ISP Connection ?", cr},
        {"clock ?", {" rate   Configure serial interface clock speed"}},
        {"clock rate?", {"      Rate"}},
        {"clock rate ?", {"      Rate"}},
        {"clock rate 56000 ?", cr},
        {"int ?",
         {"      fastethernet -- fa", "      serial     -- s", "      s0/0.1 -- sub-interface",
          "      s0/1.1 -- sub-interface", "      tunnel"}},
        {"interface ?",
         {"      fastethernet -- fa", "      serial     -- s", "      s0/0.1 -- sub-interface",
          "      s0/1.1 -- sub-interface", "      tunnel"}},
        {"?", general},
        {"int serial 0/1 ?", general},
        {"router ospf ?", general},
    };
    // One session is shared by every case, which only works because a help request never leaves
    // interface configuration or changes the interface code.
    InterfaceSession s;
    s.start(0, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The saved mode is put back to "3" before each case so the "4" read after the answer
        // shows that this line wrote it, not an earlier case.
        s.console.setRow(SavedModeRow, "3");
        Lines expected{s.echo(c.typed)};
        expected.insert(expected.end(), c.answer.begin(), c.answer.end());
        expected.push_back(s.prompt());
        EXPECT_EQ(s.answer(c.typed), expected);
        EXPECT_EQ(s.console.cliMode, InterfaceConfig);
        EXPECT_EQ(s.selected(SavedModeRow), "4");
        EXPECT_EQ(s.code(), 1);
    }
}

// ---------------------------------------------------------------- selection

struct SelectionCase {
    // Which router is selected: 0, 1 or 2, as used with start() throughout this file.
    int device;
    const char* typed;
    // The interface code the line must leave selected; for example "int fa0/2" gives 3 and "int
    // s0/1" gives 6.
    int code;
};

// Every session starts with code 0, so the code read afterwards can only have come from the typed
// line; case and a blank before the number make no difference.
TEST(InterfaceConfigSelection, EachSpellingSelectsItsInterface) {
    const SelectionCase cases[] = {
        {0, "int fa 0/0", 1},          {0, "interface fa 0/0", 1},       {0, "int fa0/0", 1},
        {0, "interface FastEthernet 0/0", 1}, {0, "int fastethternet 0/0", 1},
        {0, "interface fa 0/1", 2},    {0, "int fa0/1", 2},              {0, "INT FA0/1", 2},
        {0, "int fa 0/1", 2},          {0, "int fastethernet 0/1", 2},   {0, "interface FastEthernet 0/1", 2},
        {0, "int fa 0/2", 3},          {0, "interface fa 0/2", 3},       {0, "int fa0/2", 3},
        {0, "interface FastEthernet 0/2", 3}, {0, "int fastethernet 0/2", 3},
        {1, "int fa 0/3", 4},          {1, "interface fa 0/3", 4},       {1, "int fa0/3", 4},
        {1, "int FastEthernet 0/3", 4}, {1, "interface FastEthernet 0/3", 4},
        {2, "int s0/0", 5},            {2, "interface s0/0", 5},         {2, "int s 0/0", 5},
        {2, "int s 0/1", 6},           {2, "int s0/1", 6},               {2, "interface s0/1", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        InterfaceSession s;
        s.start(c.device, 0);
        s.console.setRow(SavedModeRow, "3");
        EXPECT_EQ(s.answer(c.typed), (Lines{s.echo(c.typed), s.prompt()}));
        EXPECT_EQ(s.code(), c.code);
        EXPECT_EQ(s.console.cliMode, InterfaceConfig);
        EXPECT_EQ(s.selected(SavedModeRow), "4");
    }
}

// FastEthernet 0/3 exists only on device 1; on 0 and 2 the console prints a blank line and the
// refusal, keeps code 2 and leaves the saved mode at "3".
TEST(InterfaceConfigSelection, FastEthernet03IsNotAvailableOnRoutersAAndC) {
    for (int device : {0, 2}) {
        for (const char* typed : {"int fa0/3", "int fa 0/3", "interface fa 0/3", "int fastethernet 0/3",
                                  "interface FastEthernet 0/3"}) {
            SCOPED_TRACE(typed);
            InterfaceSession s;
            s.start(device, 2);
            s.console.setRow(SavedModeRow, "3");
            EXPECT_EQ(s.answer(typed), (Lines{s.echo(typed), "  ", "the interface is not available", s.prompt()}));
            EXPECT_EQ(s.code(), 2);
            EXPECT_EQ(s.console.cliMode, InterfaceConfig);
            EXPECT_EQ(s.selected(SavedModeRow), "3");
        }
    }
}

// Because the refused "int fa0/3" left code 2 selected, the following "no shut" enables fa0/1, and
// the fa0/3 status row stays administratively down.
TEST(InterfaceConfigSelection, NoShutAfterTheNotAvailableAnswerActsOnThePreviousInterface) {
    InterfaceSession s;
    s.start(0, 2);
    s.lines({"int fa0/3", "no shut"});
    EXPECT_EQ(s.selected(Fa01StatusRow), kStatusUp);
    EXPECT_EQ(s.selected(Fa03StatusRow), kAdminDown);
}

// Each device keeps its own current interface: choosing s0/1 on device 0 leaves device 1 at 4, and
// device 2, never touched, stays at 0.
TEST(InterfaceConfigSelection, SelectionKeepsEachRoutersOwnCode) {
    InterfaceSession s;
    s.start(1, 0);
    s.line("int fa0/3");
    s.start(0, 0);
    s.line("int s0/1");
    EXPECT_EQ(s.console.currentInterface[0], 6);
    EXPECT_EQ(s.console.currentInterface[1], 4);
    EXPECT_EQ(s.console.currentInterface[2], 0);
}

// A rejected selection prints the rejection line before the echo, leaves code 1 selected and stays
// in interface configuration; "serial" written out is refused here, even though the help request
// with "serial?" gets an answer.
TEST(InterfaceConfigSelection, SerialWrittenOutAndUnknownNumbersAreRejected) {
    for (const char* typed : {"int serial 0/0", "int serial 0/1", "int fa 0/9", "int fa0/0 x"}) {
        SCOPED_TRACE(typed);
        InterfaceSession s;
        s.start(0, 1);
        EXPECT_EQ(s.answer(typed), (Lines{kRejection, s.echo(typed)}));
        EXPECT_EQ(s.code(), 1);
        EXPECT_EQ(s.console.cliMode, InterfaceConfig);
    }
}

// ---------------------------------------------------------------- enable and disable

struct EnableCase {
    // The router the interface belongs to, passed to start() with the code.
    int device;
    int code;
    // Lines printed between the echo and the prompt; for codes 1, 5 and 6 a bare prompt line comes
    // first and the message ends in a blank.
    Lines printed;
    // Row indices to check after the line; 0 marks a serial case where no table row changes.
    int shutdownLine, status, protocol;  // 0: no rows change
};

// Every row except the saved mode is compared with its value before the line, so the case shows
// both what changes and that nothing else does.
TEST(InterfaceConfigEnable, NoShutPrintsTheLinkMessageAndSetsTheRows) {
    const std::string bare = "Router(config-if)# ";  // a line holding only the prompt
    const EnableCase cases[] = {
        {0, 1, {bare, " 4d23h: %LINK-3-UPDOWN: Interface fa0/0, changed to up "},
         Fa00ShutdownLineRow, Fa00StatusRow, Fa00ProtocolRow},
        {0, 2, {" 4d23h: %LINK-3-UPDOWN: Interface fa0/1, changed to up"}, Fa01ShutdownLineRow, Fa01StatusRow,
         Fa01ProtocolRow},
        {0, 3, {" 4d23h: %LINK-3-UPDOWN: Interface fa0/2, changed to up"}, Fa02ShutdownLineRow, Fa02StatusRow,
         Fa02ProtocolRow},
        {1, 4, {" 4d23h: %LINK-3-UPDOWN: Interface fa0/3, changed to up"}, Fa03ShutdownLineRow, Fa03StatusRow,
         Fa03ProtocolRow},
        {0, 5, {bare, " 4d23h: %LINK-3-UPDOWN: Interface s0/0, changed to up "}, 0, 0, 0},
        {0, 6, {bare, " 4d23h: %LINK-3-UPDOWN: Interface s0/1, changed to up "}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        for (const char* typed : {"no shut", "no shutdown", "NO SHUT"}) {
            SCOPED_TRACE(std::to_string(c.code) + " " + typed);
            InterfaceSession s;
            s.start(c.device, c.code);
            const auto before = s.console.table;
            Lines expected{s.echo(typed)};
            expected.insert(expected.end(), c.printed.begin(), c.printed.end());
            expected.push_back(s.prompt());
            EXPECT_EQ(s.answer(typed), expected);
            EXPECT_EQ(s.console.cliMode, InterfaceConfig);
            EXPECT_EQ(s.selected(SavedModeRow), "4");
            // SavedModeRow is skipped because the line writes "4" there, which is checked just
            // above.
            for (int r = 0; r < ConfigTable::kRows; ++r) {
                if (r == SavedModeRow) continue;
                std::string want = before.get(c.device, r);
                // The guards on the sentinel 0 keep the serial cases from forcing row 0 to a new
                // value.
                if (c.shutdownLine && r == c.shutdownLine) want = " ";
                if (c.status && r == c.status) want = kStatusUp;
                if (c.protocol && r == c.protocol) want = kProtocolUp;
                EXPECT_EQ(s.row(c.device, r), want) << "row " << r;
            }
        }
    }
}

// "no shut" runs first so there is an enabled interface to shut; the echo is followed by a
// reprinted "shut" line, the message and "administratively down".
TEST(InterfaceConfigEnable, ShutPrintsTheChangedMessageAndSetsTheRows) {
    struct Case {
        int device, code;
        const char* message;
        int shutdownLine, status, protocol;
        const char* savedMode;
    };
    const Case cases[] = {
        {0, 1, "4d23h: %LINK-5-CHANGED: Interface fa0/0, changed to", Fa00ShutdownLineRow, Fa00StatusRow,
         Fa00ProtocolRow, "3"},
        {0, 2, "4d23h: %LINK-5-CHANGED: Interface fa0/1, changed to ", Fa01ShutdownLineRow, Fa01StatusRow,
         Fa01ProtocolRow, "4"},
        {0, 3, "4d23h: %LINK-5-CHANGED: Interface fa0/2, changed to ", Fa02ShutdownLineRow, Fa02StatusRow,
         Fa02ProtocolRow, "4"},
        {1, 4, "4d23h: %LINK-5-CHANGED: Interface fa0/3, changed to ", Fa03ShutdownLineRow, Fa03StatusRow,
         Fa03ProtocolRow, "4"},
    };
    // Each case runs both spellings on a fresh session, so the second spelling never finds the
    // interface already shut.
    for (const auto& c : cases) {
        for (const char* typed : {"shut", "shutdown"}) {
            SCOPED_TRACE(std::to_string(c.code) + " " + typed);
            InterfaceSession s;
            s.start(c.device, c.code);
            s.line("no shut");
            s.console.setRow(SavedModeRow, "3");
            EXPECT_EQ(s.answer(typed), (Lines{s.echo(typed), "Router(config-if)# shut", c.message,
                                              "administratively down", s.prompt()}));
            EXPECT_EQ(s.row(c.device, c.shutdownLine), "shutdown");
            EXPECT_EQ(s.row(c.device, c.status), kStatusDown);
            EXPECT_EQ(s.row(c.device, c.protocol), kProtocolUpAfterShut);
            EXPECT_EQ(s.console.cliMode, InterfaceConfig);
            EXPECT_EQ(s.selected(SavedModeRow), c.savedMode);  // the first interface's rule leaves it
        }
    }
}

// The reprinted shut line takes its name from HostnameRow; inInterfaceMode(2) runs after the name
// is set, and the answer has five lines: echo, reprint, message, status and prompt.
TEST(InterfaceConfigEnable, TheShutEchoCarriesTheRoutersName) {
    InterfaceSession s;
    s.start(0, 2);
    s.console.setRow(HostnameRow, "routera");
    s.inInterfaceMode(2);
    const Lines out = s.answer("shutdown");
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[1], "routera(config-if)# shut");
}

// A serial interface cannot be shut, and with code 0 (no interface selected) neither form is
// accepted; the whole table of device 0 must stay as it was.
TEST(InterfaceConfigEnable, SerialShutAndNoInterfaceAreRejected) {
    struct Case {
        int code;
        const char* typed;
    };
    // Code 0 appears twice to cover both "no shut" and "shut" with nothing selected.
    for (const Case& c : {Case{5, "shut"}, Case{6, "shutdown"}, Case{0, "no shut"}, Case{0, "shut"}}) {
        SCOPED_TRACE(c.typed);
        InterfaceSession s;
        s.start(0, c.code);
        const auto before = s.console.table;
        EXPECT_EQ(s.answer(c.typed), (Lines{kRejection, s.echo(c.typed)}));
        for (int r = 0; r < ConfigTable::kRows; ++r) EXPECT_EQ(s.row(0, r), before.get(0, r)) << "row " << r;
    }
}

// Code 11 shuts the FastEthernet 0/0 rows, with "FastEthernet 0/0" in the message, while the fa0/3
// shutdown row stays as the constant and the code stays 11.
TEST(InterfaceConfigEnable, ShutWithTheLoginMarkerDisablesFastEthernet00AsItsMessageSays) {
    InterfaceSession s;
    s.start(2, 11);
    EXPECT_EQ(s.answer("shut"), (Lines{s.echo("shut"), "Router(config-if)# shut",
                                       "4d23h: %LINK-5-CHANGED: Interface FastEthernet 0/0, changed to ",
                                       "administratively down", s.prompt()}));
    EXPECT_EQ(s.row(2, Fa00ShutdownLineRow), "shutdown");
    EXPECT_EQ(s.row(2, Fa00StatusRow), kStatusDown);
    EXPECT_EQ(s.row(2, Fa00ProtocolRow), kProtocolUpAfterShut);
    EXPECT_EQ(s.row(2, Fa03ShutdownLineRow), kShutdownLine);
    EXPECT_EQ(s.code(), 11);
    EXPECT_EQ(s.selected(SavedModeRow), "4");
    // "no shut" has no interface to act on
    EXPECT_EQ(s.answer("no shut"), (Lines{kRejection, s.echo("no shut")}));
}

// On device 1 the login alone leaves code 11, so a "shutdown" entered right after it writes the
// fa0/0 shutdown row of that router.
TEST(InterfaceConfigEnable, TheLoginMarkerComesFromTheLoginOnRoutersBAndC) {
    InterfaceSession s;
    s.login(1);
    EXPECT_EQ(s.code(), 11);
    s.inInterfaceMode(11);
    s.line("shutdown");
    EXPECT_EQ(s.row(1, Fa00ShutdownLineRow), "shutdown");
}

// One "no shut" on fa0/0 ticks the fa0/0 task of every lab checked here at once, while the fa0/1
// task waits for fa0/1's own "no shut".
TEST(InterfaceConfigEnable, NoShutTicksTheChallengeTasks) {
    InterfaceSession s;
    s.start(0, 1);
    s.line("no shut");
    EXPECT_EQ(s.tick(tasks::staticRoutes::Fa00Enabled), 1);
    EXPECT_EQ(s.tick(tasks::staticRoutes::Fa01Enabled), 0);
    EXPECT_EQ(s.tick(tasks::ripv2::Fa00Enabled), 1);
    EXPECT_EQ(s.tick(tasks::ospf::Fa00Enabled), 1);
    EXPECT_EQ(s.tick(tasks::eigrp::Fa00Enabled), 1);
    EXPECT_EQ(s.tick(tasks::bgp::Fa00Enabled), 1);
    EXPECT_EQ(s.tick(tasks::isis::Fa00Enabled), 1);

    s.lines({"int fa0/1", "no shut"});
    EXPECT_EQ(s.tick(tasks::staticRoutes::Fa01Enabled), 1);
    EXPECT_EQ(s.tick(tasks::ripv2::Fa01Enabled), 1);
    EXPECT_EQ(s.tick(tasks::ospf::Fa01Enabled), 1);
    EXPECT_EQ(s.tick(tasks::eigrp::Fa01Enabled), 1);
    EXPECT_EQ(s.tick(tasks::isis::Fa01Enabled), 1);

    s.lines({"int fa0/2", "no shut"});
    EXPECT_EQ(s.tick(tasks::ripv2::Fa02Enabled), 1);
    EXPECT_EQ(s.tick(tasks::ospf::Fa02Enabled), 1);
    EXPECT_EQ(s.tick(tasks::eigrp::Fa02Enabled), 1);
    EXPECT_EQ(s.tick(tasks::isis::Fa02Enabled), 1);

    s.lines({"int s0/0", "no shut"});
    EXPECT_EQ(s.tick(tasks::bgp::Serial00Enabled), 1);
}

// Trace: the first fa0/0 "no shut" sets NoShutCount to 1, and the second brings it to 2, which
// resets it to 0; fa0/1 is still down, so nothing is credited.
TEST(InterfaceConfigEnable, TwoNoShutsOnFastEthernet00CreditFastEthernet01OnlyWhenItIsUp) {
    InterfaceSession s;
    s.start(0, 1);
    s.line("no shut");
    EXPECT_EQ(s.console.flags.NoShutCount, 1);
    EXPECT_EQ(s.tick(tasks::staticRoutes::Fa01Enabled), 0);
    // the count reaches 2, but FastEthernet 0/1 was never enabled: no credit
    s.line("no shutdown");
    EXPECT_EQ(s.console.flags.NoShutCount, 0);
    EXPECT_EQ(s.tick(tasks::staticRoutes::Fa01Enabled), 0);
    // FastEthernet 0/1 counts too, FastEthernet 0/2 does not
    s.lines({"int fa0/2", "no shut", "int fa0/1", "no shut"});
    EXPECT_EQ(s.console.flags.NoShutCount, 1);
    EXPECT_EQ(s.tick("Form10", "Check5"), 1);

    // FastEthernet 0/1 up on this router: the count credits it again after the box was cleared
    s.sim.checklists.clear(tasks::staticRoutes::Fa01Enabled);
    // Now the count goes from 1 to 2 and resets, and since fa0/1 is up on this router the box
    // cleared just above is ticked again.
    s.lines({"int fa0/0", "no shut"});
    EXPECT_EQ(s.tick("Form10", "Check5"), 1);

    // up on Router A but not on Router B, the router selected now: no credit
    InterfaceSession b;
    // On device 0, fa0/1 goes up and adds 1 to the count; on device 1, the next "no shut" makes it
    // 2, but that router's fa0/1 is down, so the box stays clear.
    b.start(0, 2);
    b.line("no shut");
    b.sim.checklists.clear(tasks::staticRoutes::Fa01Enabled);
    b.start(1, 1);
    b.line("no shut");  // the second enable counted
    EXPECT_EQ(b.console.flags.NoShutCount, 0);
    EXPECT_EQ(b.tick("Form10", "Check5"), 0);
}

// ---------------------------------------------------------------- tunnel and cost

TEST(InterfaceConfigTunnel, TunnelCommandsWriteTheirRowsAndFlags) {
    // With code 0 selected, "ip address" fills the tunnel address row of device 0 and the far
    // end's address, and sets only TunnelAddressFlags[2]; on device 2, TunnelAddressFlags[3] is
    // set instead.
    InterfaceSession s;
    s.start(0, 0);
    EXPECT_EQ(s.answer("ip address 10.10.30.1 255.255.255.0"),
              (Lines{s.echo("ip address 10.10.30.1 255.255.255.0"), s.prompt()}));
    EXPECT_EQ(s.row(0, TunnelAddressRow), "10.10.30.1");
    EXPECT_EQ(s.console.addresses.get(0, TunnelFarEndFromARow), "10.10.30.2");
    EXPECT_EQ(s.console.flags.TunnelAddressFlags[2], 1);
    EXPECT_EQ(s.console.flags.TunnelAddressFlags[3], 0);

    s.start(2, 1);
    s.line("ip address 10.10.30.2 255.255.255.0");
    EXPECT_EQ(s.row(2, TunnelAddressRow), "10.10.30.2");
    EXPECT_EQ(s.console.addresses.get(2, TunnelFarEndFromCRow), "10.10.30.1");
    EXPECT_EQ(s.console.flags.TunnelAddressFlags[3], 1);
    // the tunnel address is not a FastEthernet address
    EXPECT_EQ(s.row(2, Fa00AddressRow), kNoIpAddress);
    EXPECT_EQ(s.console.flags.Fa00ConnectedFlag, 0);

    // A second destination overwrites the first; the row keeps only the last one.
    s.line("tunnel destination 192.168.100.3");
    EXPECT_EQ(s.row(2, TunnelDestinationRow), "192.168.100.3");
    s.line("tunnel destination 192.168.210.5");
    EXPECT_EQ(s.row(2, TunnelDestinationRow), "192.168.210.5");
    EXPECT_EQ(s.answer("tunnel source 192.168.100.3"), (Lines{s.echo("tunnel source 192.168.100.3"), s.prompt()}));
    EXPECT_EQ(s.row(2, TunnelSourceRow), "192.168.100.3");
    EXPECT_EQ(s.console.flags.TunnelSourceFlags[0], 0);
    EXPECT_EQ(s.answer("tunnel source 192.168.210.5"),
              (Lines{s.echo("tunnel source 192.168.210.5"),
                     "00:13:37: %LINEPROTO-5-UPDOWN: Line protocol on Interface Tunnel0,", "changed state to up",
                     s.prompt()}));
    EXPECT_EQ(s.row(2, TunnelSourceRow), "192.168.210.5");
    EXPECT_EQ(s.console.flags.TunnelSourceFlags[0], 1);
    EXPECT_EQ(s.console.cliMode, InterfaceConfig);
    EXPECT_EQ(s.selected(SavedModeRow), "4");
}

// Both ends are checked against fixed values, so with the hostname RouterA set, an unknown
// destination, the tunnel address used as source and tunnel 1 are all refused.
TEST(InterfaceConfigTunnel, OtherTunnelEndsAreRejected) {
    for (const char* typed : {"tunnel destination 1.2.3.4", "tunnel source 10.10.30.1", "int tunnel 1"}) {
        SCOPED_TRACE(typed);
        InterfaceSession s;
        s.start(0, 1);
        s.console.setRow(HostnameRow, "RouterA");
        s.inInterfaceMode(1);
        EXPECT_EQ(s.answer(typed), (Lines{kRejection, s.echo(typed)}));
    }
}

// The hostname is compared in any case but as a whole name: "routera" and "ROUTERC" pass, while
// "RouterA1" and "border-router" do not.
TEST(InterfaceConfigTunnel, IntTunnel0NeedsRouterAOrRouterCInAnyCase) {
    struct Case {
        const char* hostname;
        bool accepted;
    };
    const Case cases[] = {{"Router", false}, {"RouterA", true}, {"routera", true}, {"ROUTERC", true},
                          {"routerc", true}, {"RouterB", false}, {"border-router", false}, {"RouterA1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hostname);
        InterfaceSession s;
        s.start(0, 2);
        s.console.setRow(HostnameRow, c.hostname);
        s.inInterfaceMode(2);
        const Lines expected = c.accepted ? Lines{s.echo("int tunnel 0"), s.prompt()}
                                          : Lines{kRejection, s.echo("int tunnel 0")};
        EXPECT_EQ(s.answer("int tunnel 0"), expected);
        // An accepted "int tunnel 0" leaves code 2 selected and the hostname row unchanged.
        EXPECT_EQ(s.code(), 2);
        EXPECT_EQ(s.selected(HostnameRow), c.hostname);
    }
}

// With code 0, that is with no interface selected, cost 5 is accepted and ticks the OSPF task,
// while cost 6 is rejected.
TEST(InterfaceConfigTunnel, OspfCostTicksTheOspfTaskWhateverTheInterface) {
    InterfaceSession s;
    s.start(0, 0);
    EXPECT_EQ(s.answer("ip ospf cost 5"), (Lines{s.echo("ip ospf cost 5"), s.prompt()}));
    EXPECT_EQ(s.tick(tasks::ospf::OspfCost), 1);
    EXPECT_EQ(s.answer("ip ospf cost 6"), (Lines{kRejection, s.echo("ip ospf cost 6")}));
}

// ---------------------------------------------------------------- the other commands

TEST(InterfaceConfigCommands, EndGoesToPrivilegedExecWithoutSavingTheMode) {
    // "end" goes to privileged EXEC with the "Router# " prompt and leaves recallSuffix as it was;
    // every other accepted line sets it, as the next test shows.
    InterfaceSession s;
    s.start(0, 1);
    s.console.recallSuffix = "# ";
    EXPECT_EQ(s.answer("end"), (Lines{s.echo("end"), "Router# "}));
    EXPECT_EQ(s.console.cliMode, PrivilegedExec);
    EXPECT_EQ(s.selected(SavedModeRow), "4");
    EXPECT_EQ(s.console.recallSuffix, "# ");
}

TEST(InterfaceConfigCommands, OtherLinesSetTheRecallSuffix) {
    InterfaceSession s;
    s.start(0, 1);
    s.console.recallSuffix = "# ";
    s.line("no shut");
    EXPECT_EQ(s.console.recallSuffix, "(config-if)#");
}

// "exit" goes to global configuration, writes "3" into the saved mode and keeps the interface code
// for a later return.
TEST(InterfaceConfigCommands, ExitGoesToGlobalConfiguration) {
    InterfaceSession s;
    s.start(0, 3);
    EXPECT_EQ(s.answer("exit"), (Lines{s.echo("exit"), "Router(config)# "}));
    EXPECT_EQ(s.console.cliMode, GlobalConfig);
    EXPECT_EQ(s.selected(SavedModeRow), "3");
    EXPECT_EQ(s.code(), 3);
}

// A sub-interface line switches to the subif prompt with the saved mode "4" and leaves code 5
// selected; case does not matter.
TEST(InterfaceConfigCommands, SubInterfaceEntersTheSubInterfaceMode) {
    for (const char* typed : {"int s 0/0.1", "interface s 0/0.1", "int s 0/1.1", "INTERFACE S 0/1.1"}) {
        SCOPED_TRACE(typed);
        InterfaceSession s;
        s.start(1, 5);
        s.console.setRow(SavedModeRow, "3");
        EXPECT_EQ(s.answer(typed), (Lines{s.echo(typed), "Router(config-subif)# "}));
        EXPECT_EQ(s.console.cliMode, SubinterfaceConfig);
        EXPECT_EQ(s.selected(SavedModeRow), "4");
        EXPECT_EQ(s.code(), 5);
    }
}

// The words the help lists, such as point-to-point, frame-relay and clockrate, are refused as
// commands and leave the console in interface configuration.
TEST(InterfaceConfigCommands, WhatTheHelpSuggestsIsNotAlwaysACommand) {
    for (const char* typed : {"int s0/0.1 point-to-point", "encapsulation frame-relay", "clockrate 56000"}) {
        SCOPED_TRACE(typed);
        InterfaceSession s;
        s.start(1, 5);
        EXPECT_EQ(s.answer(typed), (Lines{kRejection, s.echo(typed)}));
        EXPECT_EQ(s.console.cliMode, InterfaceConfig);
    }
}

// An empty line, or any line ending in a blank, gets only its echo and the prompt; "no shut " with
// the trailing blank therefore does not enable fa0/0.
TEST(InterfaceConfigCommands, EmptyLineAndTrailingBlankOnlyRepeatThePrompt) {
    for (const char* typed : {"", "no shut ", "anything at all "}) {
        SCOPED_TRACE(typed);
        InterfaceSession s;
        s.start(0, 1);
        const auto before = s.console.table;
        EXPECT_EQ(s.answer(typed), (Lines{s.echo(typed), s.prompt()}));
        EXPECT_EQ(s.row(0, Fa00StatusRow), before.get(0, Fa00StatusRow));
    }
}

// Only codes 1 and 3 accept "ip router isis"; each ticks its own Form40 control, prints the prompt
// twice and leaves the saved mode at "3".
TEST(InterfaceConfigCommands, IsisOnFastEthernet00And02) {
    struct Case {
        int code;
        // The test checks the first character, so "" means the line must be rejected.
        const char* control;  // empty: rejected
    };
    for (const Case& c : {Case{1, "Check1(20)"}, Case{3, "Check1(13)"}, Case{2, ""}, Case{0, ""}}) {
        SCOPED_TRACE(c.code);
        InterfaceSession s;
        s.start(0, c.code);
        s.console.setRow(SavedModeRow, "3");
        if (*c.control) {
            EXPECT_EQ(s.answer("ip router isis"), (Lines{s.echo("ip router isis"), s.prompt(), s.prompt()}));
            EXPECT_EQ(s.tick("Form40", c.control), 1);
            EXPECT_EQ(s.selected(SavedModeRow), "3");
        } else {
            EXPECT_EQ(s.answer("ip router isis"), (Lines{kRejection, s.echo("ip router isis")}));
        }
        EXPECT_EQ(s.console.cliMode, InterfaceConfig);
    }
}

// "clock rate 56000" is accepted only with code 5 (s0/0); s0/1 and fa0/0 reject it.
TEST(InterfaceConfigCommands, ClockRateOnlyOnSerial00) {
    for (int code : {5, 6, 1}) {
        SCOPED_TRACE(code);
        InterfaceSession s;
        s.start(0, code);
        const Lines expected = code == 5 ? Lines{s.echo("clock rate 56000"), s.prompt()}
                                         : Lines{kRejection, s.echo("clock rate 56000")};
        EXPECT_EQ(s.answer("clock rate 56000"), expected);
    }
}

// Matching ignores case and words after "connection", and the task is ticked without any table row
// changing; a description other than ISP Connection is rejected.
TEST(InterfaceConfigCommands, DescriptionTicksTheBorderRouterTaskAndStoresNothing) {
    for (const char* typed : {"description ISP Connection", "descr isp connection", "description isp connection x"}) {
        SCOPED_TRACE(typed);
        InterfaceSession s;
        s.start(0, 5);
        const auto before = s.console.table;
        EXPECT_EQ(s.answer(typed), (Lines{s.echo(typed), s.prompt()}));
        EXPECT_EQ(s.tick(tasks::bgp::IspDescription), 1);
        for (int r = 0; r < ConfigTable::kRows; ++r) EXPECT_EQ(s.row(0, r), before.get(0, r)) << "row " << r;
    }
    InterfaceSession s;
    s.start(0, 5);
    EXPECT_EQ(s.answer("description wan link"), (Lines{kRejection, s.echo("description wan link")}));
}

// A rejected line is shown again with its prompt all in lower case, "Router" included, and the
// mode and saved mode stay as they were.
TEST(InterfaceConfigCommands, RejectedLinesComeBackInLowerCaseForCorrection) {
    InterfaceSession s;
    s.start(0, 1);
    EXPECT_EQ(s.answer("Bogus Command"), (Lines{kRejection, "router(config-if)# bogus command"}));
    EXPECT_EQ(s.console.cliMode, InterfaceConfig);
    EXPECT_EQ(s.selected(SavedModeRow), "4");
}

}  // namespace
}  // namespace brevik::test
