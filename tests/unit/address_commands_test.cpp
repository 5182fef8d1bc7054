// The "ip address" commands of interface configuration mode: the rows each rule writes, the
// address-card boxes it marks, the flags and the ticks; the incomplete commands; the lines
// that no rule takes.
#include <gtest/gtest.h>

#include <map>

#include "InterfaceSession.h"
#include "engine/console/AddressCommands.h"

namespace brevik::test {
namespace {

using Lines = std::vector<std::string>;
using Rows = std::map<int, std::string>;
using namespace address_text;

// Builds a run of n spaces, so the expected column texts below read as a count of blanks plus a
// word rather than a hand-typed padded literal.
std::string blanks(int n) { return std::string(n, ' '); }

// Every cell of the router equals its value before, except the rows listed (and the saved mode).
void expectOnlyRowsChanged(const InterfaceSession& s, const ConfigTable& before, int device, const Rows& changed) {
    // Compares every row against its snapshot, or against the listed value when the row is in
    // `changed`. SavedModeRow is skipped because some lines rewrite it (see
    // IncompleteIpAddressKeepsTheSavedMode), and the tests check it on their own.
    for (int r = 0; r < ConfigTable::kRows; ++r) {
        if (r == SavedModeRow) continue;
        const auto it = changed.find(r);
        EXPECT_EQ(s.row(device, r), it == changed.end() ? before.get(device, r) : it->second) << "row " << r;
    }
}

// Looks up the card box with the given control among the boxes of `form`, returning a pointer into
// that list, or null when no box matches.
const CardBox* box(InterfaceSession& s, std::string_view form, std::string_view control) {
    for (const auto& b : s.sim.cards.boxes(form))
        if (b.control == control) return &b;
    return nullptr;
}

// Each column text is a fixed number of leading blanks and then its word, e.g. kManual is 7 blanks
// and "manual", 13 characters in all. The three status-up serial and server texts also carry 15
// trailing blanks after "up", so the lengths differ per column.
TEST(AddressTexts, ColumnTextsHaveTheirBlanks) {
    EXPECT_EQ(kManual, blanks(7) + "manual");
    EXPECT_EQ(kManualSerial, blanks(8) + "manual");
    EXPECT_EQ(kManualServerLan, blanks(9) + "manual");
    EXPECT_EQ(kOkFa00, blanks(5) + "Yes");
    EXPECT_EQ(kOk, blanks(8) + "Yes");
    EXPECT_EQ(kOkSerial01, blanks(11) + "Yes");
    EXPECT_EQ(kStatusDownPlanned, blanks(9) + "administratively down");
    EXPECT_EQ(kStatusDownRouterAFa01, blanks(11) + "administratively down");
    EXPECT_EQ(kProtocolUpPlanned, blanks(9) + "up" + blanks(15));
    EXPECT_EQ(kProtocolUpServerLan, blanks(9) + "up");
    EXPECT_EQ(kProtocolUp, blanks(11) + "up");
    EXPECT_EQ(kStatusUpSerial00, blanks(23) + "up" + blanks(15));
    EXPECT_EQ(kStatusUpSerial01, blanks(24) + "up" + blanks(15));
    EXPECT_EQ(kStatusUpServerLan, blanks(25) + "up" + blanks(15));
}

// ---------------------------------------------------------------- the planned addresses

struct CardCase {
    // One planned-address case: the router (0 to 2), the interface code given to start, the
    // address typed, the card form, its address box and mask box, the rows expected to change and
    // the connected flag expected.
    const char* name;
    int device, code;
    const char* address;
    const char* form;
    const char* box;
    const char* maskBox;
    Rows rows;
    int connected;  // 0 none, 1 FastEthernet 0/0 ... 3 FastEthernet 0/2
};

// Expected rows of a FastEthernet block that begins at `line`: the label at line, the address at
// +1, the mask at +2, the method at +4, the status at +5 only when one is given, the protocol at
// +6, and the shared BriefOkRow. For example fa(11, …) lists rows 11, 12, 13, 15, 16 and 17, and
// row 14 must stay unchanged.
Rows fa(int line, const char* address, const char* ok, const char* status, const char* protocol) {
    Rows r{{line, "ip address "}, {line + 1, address}, {line + 2, "255.255.255.0"}, {line + 4, kManual}, {BriefOkRow, ok}};
    if (status) r[line + 5] = status;
    r[line + 6] = protocol;
    return r;
}

TEST(AddressCards, PlannedAddressesMarkTheirCardAndFillTheRows) {
    const CardCase cases[] = {
        // Router A's card hands on: the rule of every router finishes the rows
        {"router-a.fa0-0", 0, 1, "10.10.20.250", "Form2", "Text1", "Text3(2)", fa(11, "10.10.20.250", kOkFa00, kStatusDownPlanned, kProtocolUp), 1},
        {"router-a.fa0-1", 0, 2, "10.10.200.1", "Form2", "Text2", "Text3(2)", fa(21, "10.10.200.1", kOk, kStatusDownRouterAFa01, kProtocolUp), 2},
        {"router-a.fa0-2", 0, 3, "10.10.100.1", "Form2", "Text3(0)", "Text3(2)", fa(31, "10.10.100.1", kOk, kStatusDownPlanned, kProtocolUp), 3},
        {"router-b.fa0-0", 1, 1, "10.10.10.250", "Form4", "Text1(0)", "Text1(3)", fa(11, "10.10.10.250", kOkFa00, kStatusDownPlanned, kProtocolUpPlanned), 1},
        {"router-b.fa0-1", 1, 2, "10.10.1.250", "Form4", "Text2", "Text1(3)", fa(21, "10.10.1.250", kOk, kStatusDownPlanned, kProtocolUpPlanned), 2},
        {"router-b.fa0-2", 1, 3, "10.10.200.2", "Form4", "Text1(1)", "Text1(3)", fa(31, "10.10.200.2", kOk, kStatusDownPlanned, kProtocolUpPlanned), 3},
        {"router-b.fa0-3", 1, 4, "10.10.150.1", "Form4", "Text1(2)", "Text1(3)", fa(61, "10.10.150.1", kOk, kStatusDownPlanned, kProtocolUpPlanned), 0},
        {"router-c.fa0-0", 2, 1, "10.10.5.250", "Form5", "Text1(0)", "Text1(3)", fa(11, "10.10.5.250", kOkFa00, kStatusDownPlanned, kProtocolUpPlanned), 1},
        {"router-c.fa0-1", 2, 2, "10.10.150.2", "Form5", "Text1(1)", "Text1(3)", fa(21, "10.10.150.2", kOk, kStatusDownPlanned, kProtocolUpPlanned), 2},
        {"router-c.fa0-2", 2, 3, "10.10.100.2", "Form5", "Text1(2)", "Text1(3)", fa(31, "10.10.100.2", kOk, kStatusDownPlanned, kProtocolUpPlanned), 3},
        // the card follows the address, not the router
        {"router-a.fa0-0 on Router C", 2, 1, "10.10.20.250", "Form2", "Text1", "Text3(2)", fa(11, "10.10.20.250", kOkFa00, kStatusDownPlanned, kProtocolUp), 1},
        {"router-b.fa0-0 on Router A", 0, 1, "10.10.10.250", "Form4", "Text1(0)", "Text1(3)", fa(11, "10.10.10.250", kOkFa00, kStatusDownPlanned, kProtocolUpPlanned), 1},
        // Router B's FastEthernet 0/3 address on Serial 0/0 is stored as a serial address
        {"router-b.fa0-3-on-serial0-0", 1, 5, "10.10.150.1", "Form4", "Text1(2)", "Text1(3)",
         Rows{{Serial00AddressRow, "10.10.150.1"}, {Serial00MethodRow, kManualSerial}, {Serial00StatusRow, kStatusUpSerial00}, {BriefOkRow, kOk}},
         0},
    };
    // Each case gets its own session so that no rows, cards or flags carry over from the previous
    // case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InterfaceSession s;
        s.start(c.device, c.code);
        // The snapshot is taken after start, so only what the typed line changed is compared.
        const ConfigTable before = s.console.table;
        const std::string typed = std::string("ip address ") + c.address + " 255.255.255.0";
        // An accepted line adds only its lower-cased echo to the scroll-back and leaves a fresh
        // interface prompt in the command line.
        EXPECT_EQ(s.answer(typed), (Lines{s.echo(typed), s.prompt()}));
        expectOnlyRowsChanged(s, before, c.device, c.rows);
        EXPECT_EQ(s.console.cliMode, InterfaceConfig);
        EXPECT_EQ(s.selected(SavedModeRow), "4");

        // On the card form, only the address box and the mask box turn green; every other box must
        // stay red.
        for (const auto& b : s.sim.cards.boxes(c.form)) {
            SCOPED_TRACE(b.control);
            if (b.control == c.box) {
                EXPECT_EQ(b.text, c.address);
                EXPECT_EQ(b.color, kGreen);
            } else if (b.control == c.maskBox) {
                EXPECT_EQ(b.text, "Subnet Mask 255.255.255.0");
                EXPECT_EQ(b.color, kGreen);
            } else {
                EXPECT_EQ(b.color, kRed);
            }
        }
        // A null loadedBoxes means that form's boxes were never created, so no other router's card
        // was touched.
        for (const char* other : {"Form2", "Form4", "Form5"}) {
            if (std::string_view(other) == c.form) continue;
            EXPECT_EQ(s.sim.cards.loadedBoxes(other), nullptr) << other;
        }

        const auto& f = s.console.flags;
        // `connected` picks at most one of the three flags: 1 to 3 set the flag of FastEthernet
        // 0/0 to 0/2, and 0 (FastEthernet 0/3, serial) leaves all three at 0.
        EXPECT_EQ(f.Fa00ConnectedFlag, c.connected == 1 ? 1 : 0);
        EXPECT_EQ(f.Fa01ConnectedFlag, c.connected == 2 ? 1 : 0);
        EXPECT_EQ(f.Fa02ConnectedFlag, c.connected == 3 ? 1 : 0);
    }
}

// Router C's planned FastEthernet 0/0 address typed on Router A still fills the rows through the
// general rule but loads no Router C card. The case "router-a.fa0-0 on Router C" shows the
// reverse: Router A's card does follow its address onto another router.
TEST(AddressCards, RouterCsPlannedAddressesMarkNothingOnOtherRouters) {
    InterfaceSession s;
    s.start(0, 1);
    s.line("ip address 10.10.5.250 255.255.255.0");
    EXPECT_EQ(s.sim.cards.loadedBoxes("Form5"), nullptr);
    EXPECT_EQ(s.row(0, Fa00AddressRow), "10.10.5.250");
    EXPECT_EQ(s.row(0, Fa00ProtocolRow), kProtocolUp);  // stored by the rule of every router
}

// Router A's planned addresses tick the matching task on five lab checklists. FastEthernet 0/2 is
// checked on only four of them, with no staticRoutes assertion.
TEST(AddressCards, RouterAsAddressesTickTheConfigurationTasks) {
    InterfaceSession s;
    s.start(0, 1);
    s.line("ip address 10.10.20.250 255.255.255.0");
    EXPECT_EQ(s.tick(tasks::staticRoutes::Fa00Configured), 1);
    EXPECT_EQ(s.tick(tasks::ripv2::Fa00Configured), 1);
    EXPECT_EQ(s.tick(tasks::ospf::Fa00Configured), 1);
    EXPECT_EQ(s.tick(tasks::eigrp::Fa00Configured), 1);
    EXPECT_EQ(s.tick(tasks::isis::Fa00Configured), 1);
    s.lines({"int fa0/1", "ip address 10.10.200.1 255.255.255.0"});
    EXPECT_EQ(s.tick(tasks::staticRoutes::Fa01Configured), 1);
    EXPECT_EQ(s.tick(tasks::ripv2::Fa01Configured), 1);
    EXPECT_EQ(s.tick(tasks::ospf::Fa01Configured), 1);
    EXPECT_EQ(s.tick(tasks::eigrp::Fa01Configured), 1);
    EXPECT_EQ(s.tick(tasks::isis::Fa01Configured), 1);
    s.lines({"int fa0/2", "ip address 10.10.100.1 255.255.255.0"});
    EXPECT_EQ(s.tick(tasks::ripv2::Fa02Configured), 1);
    EXPECT_EQ(s.tick(tasks::ospf::Fa02Configured), 1);
    EXPECT_EQ(s.tick(tasks::eigrp::Fa02Configured), 1);
    EXPECT_EQ(s.tick(tasks::isis::Fa02Configured), 1);
    EXPECT_EQ(s.console.addresses.get(0, RouterCFa02AddressRow), "10.10.100.2");
}

// An empty box list means the checklist form never had boxes created, so nothing on it was ticked.
TEST(AddressCards, OtherRoutersAddressesTickNothing) {
    InterfaceSession s;
    s.start(1, 1);
    s.line("ip address 10.10.10.250 255.255.255.0");
    for (const char* form : {"Form10", "Form11", "Form13", "Form14", "Form15", "Form40"})
        EXPECT_TRUE(s.sim.checklists.boxes(form).empty()) << form;
}

// The zero-padded second address is stored in the row, but it does not match the planned text, so
// the card box keeps the earlier address.
TEST(AddressCards, AMarkedBoxKeepsTheLastAddressTyped) {
    InterfaceSession s;
    s.start(0, 1);
    s.line("ip address 10.10.20.250 255.255.255.0");
    s.line("ip address 10.10.020.250 255.255.255.0");  // stored, marks nothing
    EXPECT_EQ(box(s, "Form2", "Text1")->text, "10.10.20.250");
    EXPECT_EQ(s.row(0, Fa00AddressRow), "10.10.020.250");
}

// ---------------------------------------------------------------- any other address

TEST(AddressOther, FastEthernetTakesAnyAddressWithTheStandardMask) {
    struct Case {
        int device, code;
        const char* typed;
        Rows rows;
        int connected;
    };
    // Like fa but with no status row (+5): an address that is not planned leaves the interface's
    // status cell as it was.
    auto other = [](int line, const char* address, const char* ok) {
        return Rows{{line, "ip address "}, {line + 1, address}, {line + 2, "255.255.255.0"},
                    {line + 4, kManual},      {line + 6, kProtocolUp},   {BriefOkRow, ok}};
    };
    // The cases cover upper-case input, a planned address on the wrong interface or router, a
    // zero-padded octet, a non-address word and a trailing word. Only the standard mask is
    // required; FastEthernet 0/3 (code 4) sets no connected flag.
    const Case cases[] = {
        {0, 1, "ip address 1.2.3.4 255.255.255.0", other(11, "1.2.3.4", kOkFa00), 1},
        {0, 2, "IP ADDRESS 10.10.20.250 255.255.255.0", other(21, "10.10.20.250", kOk), 2},
        {2, 3, "ip address 10.10.200.1 255.255.255.0", other(31, "10.10.200.1", kOk), 3},
        {1, 4, "ip address 10.10.150.2 255.255.255.0", other(61, "10.10.150.2", kOk), 0},
        {0, 1, "ip address 10.10.020.250 255.255.255.0", other(11, "10.10.020.250", kOkFa00), 1},
        {0, 1, "ip address anything 255.255.255.0 secondary", other(11, "anything", kOkFa00), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        InterfaceSession s;
        s.start(c.device, c.code);
        const ConfigTable before = s.console.table;
        EXPECT_EQ(s.answer(c.typed), (Lines{s.echo(c.typed), s.prompt()}));
        expectOnlyRowsChanged(s, before, c.device, c.rows);
        // No address here marks a card, not even Router A's own planned FastEthernet 0/0 address
        // typed on FastEthernet 0/1.
        for (const char* form : {"Form2", "Form4", "Form5"}) EXPECT_EQ(s.sim.cards.loadedBoxes(form), nullptr);
        EXPECT_EQ(s.console.flags.Fa00ConnectedFlag, c.connected == 1 ? 1 : 0);
        EXPECT_EQ(s.console.flags.Fa01ConnectedFlag, c.connected == 2 ? 1 : 0);
        EXPECT_EQ(s.console.flags.Fa02ConnectedFlag, c.connected == 3 ? 1 : 0);
    }
}

TEST(AddressOther, LinesNoRuleTakesAreRejectedAndChangeNothing) {
    struct Case {
        int device, code;
        const char* typed;
    };
    // The rejected lines are: the wrong mask, interface codes 0 and 11, the file-server network
    // off Router C FastEthernet 0/0 (Router A, or Router C on code 2), the abbreviated "addr", a
    // leading word, and "address" without "ip".
    const Case cases[] = {
        {0, 1, "ip address 10.10.20.250 255.255.0.0"},
        {0, 0, "ip address 10.10.20.250 255.255.255.0"},
        {0, 11, "ip address 10.10.20.250 255.255.255.0"},
        {0, 1, "ip address 192.168.12.5 255.255.255.240"},  // only Router C takes it
        {2, 2, "ip address 192.168.12.5 255.255.255.240"},
        {0, 2, "ip addr 10.10.200.1 255.255.255.0"},
        {0, 2, "x ip address 10.10.200.1 255.255.255.0"},
        {0, 6, "address 1.2.3.4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        InterfaceSession s;
        s.start(c.device, c.code);
        const ConfigTable before = s.console.table;
        const AddressTable addressesBefore = s.console.addresses;
        // A rejection puts kRejection in the scroll-back and leaves the lower-cased prompt and
        // typed line in the command line, not a fresh prompt.
        EXPECT_EQ(s.answer(c.typed), (Lines{kRejection, s.echo(c.typed)}));
        expectOnlyRowsChanged(s, before, c.device, {});
        for (int r = 0; r < AddressTable::kRows; ++r)
            EXPECT_EQ(s.console.addresses.get(c.device, r), addressesBefore.get(c.device, r));
        for (const char* form : {"Form2", "Form4", "Form5"}) EXPECT_EQ(s.sim.cards.loadedBoxes(form), nullptr);
        // The sum must be zero, so none of the three connected flags nor the first TFTP LAN flag
        // is expected to be set.
        EXPECT_EQ(s.console.flags.Fa00ConnectedFlag + s.console.flags.Fa01ConnectedFlag +
                      s.console.flags.Fa02ConnectedFlag + s.console.flags.TftpLanFlags[0],
                  0);
    }
}

// ---------------------------------------------------------------- special rules

TEST(AddressSpecial, BorderRouterFastEthernet00ChangesOnlyItsThreeRows) {
    for (const char* typed : {"ip address 10.10.1.2 255.255.255.0", "any words 10.10.1.2 255.255.255.0"}) {
        SCOPED_TRACE(typed);
        InterfaceSession s;
        s.start(0, 1);
        const ConfigTable before = s.console.table;
        EXPECT_EQ(s.answer(typed), (Lines{s.echo(typed), s.prompt()}));
        expectOnlyRowsChanged(s, before, 0, {{Fa00AddressRow, "10.10.1.2"}, {Fa00MethodRow, kManual}, {BriefOkRow, kOk}});
        EXPECT_EQ(s.console.flags.Fa00ConnectedFlag, 0);
        EXPECT_EQ(s.tick(tasks::bgp::Fa00Configured), 1);
        EXPECT_EQ(s.sim.cards.loadedBoxes("Form4"), nullptr);  // not Router B's FastEthernet 0/1 address
    }
}

TEST(AddressSpecial, FileServerNetworkOnRouterCFastEthernet00) {
    for (const char* typed : {"ip address 192.168.12.5 255.255.255.240", "foo bar 192.168.12.5 255.255.255.240"}) {
        SCOPED_TRACE(typed);
        InterfaceSession s;
        s.start(2, 1);
        const ConfigTable before = s.console.table;
        EXPECT_EQ(s.answer(typed), (Lines{s.echo(typed), s.prompt()}));
        expectOnlyRowsChanged(s, before, 2,
                              {{Fa00AddressRow, "192.168.12.5"}, {Fa00MaskRow, "255.255.255.240"}, {BriefOkRow, kOk},
                               {Fa00MethodRow, kManualServerLan}, {Fa00StatusRow, kStatusUpServerLan}, {Fa00ProtocolRow, kProtocolUpServerLan}});
        EXPECT_EQ(s.console.addresses.get(2, TunnelFarEndFromCRow), "192.168.12.5");
        EXPECT_EQ(s.console.flags.TftpLanFlags[0], 1);
        EXPECT_EQ(s.console.flags.Fa00ConnectedFlag, 0);
    }
}

TEST(AddressSpecial, SerialInterfacesTakeAnyAddressAndNoMaskIsStored) {
    struct Case {
        int code;
        const char* typed;
        Rows rows;
        bool ticks;
    };
    // On Serial 0/0 (code 5), the standard mask picks the kManual/kStatusUpSerial01/kOkFa00 texts
    // and the BGP tick. A missing or other mask picks the serial texts and no tick; "ip address "
    // with nothing after stores an empty address. Code 6 is Serial 0/1. No case lists a mask row,
    // so none may change.
    const Case cases[] = {
        {5, "ip address 192.168.1.2 255.255.255.0",
         {{Serial00AddressRow, "192.168.1.2"}, {Serial00MethodRow, kManual}, {Serial00StatusRow, kStatusUpSerial01}, {BriefOkRow, kOkFa00}},
         true},
        {5, "any thing 192.168.1.2 255.255.255.0",
         {{Serial00AddressRow, "192.168.1.2"}, {Serial00MethodRow, kManual}, {Serial00StatusRow, kStatusUpSerial01}, {BriefOkRow, kOkFa00}},
         true},
        {5, "ip address 1.2.3.4",
         {{Serial00AddressRow, "1.2.3.4"}, {Serial00MethodRow, kManualSerial}, {Serial00StatusRow, kStatusUpSerial00}, {BriefOkRow, kOk}},
         false},
        {5, "ip address ",
         {{Serial00AddressRow, ""}, {Serial00MethodRow, kManualSerial}, {Serial00StatusRow, kStatusUpSerial00}, {BriefOkRow, kOk}}, false},
        {6, "ip address 1.2.3.4 5.6.7.8",
         {{Serial01AddressRow, "1.2.3.4"}, {Serial01MethodRow, kManualSerial}, {Serial01StatusRow, kStatusUpSerial01}, {BriefOkRow, kOkSerial01}},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        InterfaceSession s;
        s.start(0, c.code);
        const ConfigTable before = s.console.table;
        EXPECT_EQ(s.answer(c.typed), (Lines{s.echo(c.typed), s.prompt()}));
        expectOnlyRowsChanged(s, before, 0, c.rows);
        EXPECT_EQ(s.tick(tasks::bgp::Serial00Configured), c.ticks ? 1 : 0);
    }
}

// BriefOkRow is one row shared by all interfaces. Each accepted command overwrites it with the
// text padded for its own interface: kOk for FastEthernet 0/1, kOkSerial01 for Serial 0/1, kOkFa00
// for FastEthernet 0/0.
TEST(AddressSpecial, TheLastAddressCommandDecidesTheOkColumn) {
    InterfaceSession s;
    s.start(0, 2);
    s.line("ip address 10.10.200.1 255.255.255.0");
    EXPECT_EQ(s.row(0, BriefOkRow), kOk);
    s.lines({"int s0/1", "ip address 1.2.3.4 5.6.7.8"});
    EXPECT_EQ(s.row(0, BriefOkRow), kOkSerial01);
    s.lines({"int fa0/0", "ip address 1.2.3.4 255.255.255.0"});
    EXPECT_EQ(s.row(0, BriefOkRow), kOkFa00);
}

TEST(AddressSpecial, IpAloneAndIpAddressAloneAreIncomplete) {
    // Runs with the default host name and a lower-case one, to check that the repeated line uses
    // the host name as stored.
    for (const char* hostname : {"Router", "routera"}) {
        SCOPED_TRACE(hostname);
        InterfaceSession s;
        s.start(0, 1);
        // The prompt text is written when interface mode is entered, so the mode is entered again
        // after the host name changes.
        s.console.setRow(HostnameRow, hostname);
        s.inInterfaceMode(1);
        const std::string name = hostname;
        const ConfigTable before = s.console.table;
        // The repeated line keeps a blank after the prompt for "ip" but has none for "ip address".
        // "no ip address" repeats as "ip address", and upper-case input is lower-cased in both the
        // echo and the repeat.
        EXPECT_EQ(s.answer("ip"), (Lines{s.echo("ip"), name + "(config-if)# ip", "% Incomplete Command.", s.prompt()}));
        EXPECT_EQ(s.answer("IP ADDRESS"),
                  (Lines{s.echo("ip address"), name + "(config-if)#ip address", "% Incomplete Command.", s.prompt()}));
        EXPECT_EQ(s.answer("no ip address"),
                  (Lines{s.echo("no ip address"), name + "(config-if)#ip address", "% Incomplete Command.", s.prompt()}));
        expectOnlyRowsChanged(s, before, 0, {});
        EXPECT_EQ(s.console.cliMode, InterfaceConfig);
    }
}

// An incomplete "ip address" leaves SavedModeRow at the "3" set just before, while an incomplete
// "ip" writes "4" into it.
TEST(AddressSpecial, IncompleteIpAddressKeepsTheSavedMode) {
    InterfaceSession s;
    s.start(0, 5);
    s.console.setRow(SavedModeRow, "3");
    s.line("ip address");
    EXPECT_EQ(s.selected(SavedModeRow), "3");
    s.line("ip");
    EXPECT_EQ(s.selected(SavedModeRow), "4");
}

}  // namespace
}  // namespace brevik::test
