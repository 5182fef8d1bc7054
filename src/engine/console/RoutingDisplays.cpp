// The routing table and routing protocol displays of privileged EXEC mode. Nothing is
// computed: the console-wide routing flags pick one of a few fixed tables, and a few lines
// are completed from the selected router's rows.
#include "engine/console/ModeSteps.h"
#include "engine/console/PrivilegedExecActions.h"

namespace brevik::priv {

namespace {
using C = RouterConsole;

// The legend line that opens most route tables. pageList puts it in slot 0, which the pager never
// shows, so the paged tables omit it; staticRipTable, bgpTable and minimalTable print it straight
// to the screen, so there it appears.
constexpr std::string_view kCodes =
    "Codes: C - connected, S - static, I - IGRP, R - RIP, D-EIGRP, O - OSPF, B - BGP";
// ospfProtocol uses this to close the text after the protocol name; eigrpProtocol passes it as a
// fill part on both sides of the two network rows.
constexpr std::string_view kDoubleQuote = "\"";

// Prints straight to the screen, not through the pager. Each static and connected line appears
// only when its own flag is exactly 1; the three R lines are always printed. Example: with
// Route1Set 1 and Route2Set 0, one S line is printed, made from Route1NetRow and Route1HopRow.
void staticRipTable(C& c) {
    // Both pauses come before any output, so the delay precedes the codes line.
    pause();
    pause();
    c.print(std::string(kCodes));
    // routeTableShown also picks this table when only StaticRoutesSet is 1. In that case RipSet is
    // not 1, and the gateway and subnetted lines are skipped.
    if (c.flags.RipSet == 1) {
        c.print("Gateway of last resort is not set");
        c.print("      10.0.0.0/24 is subnetted, 7 subnets");
    }
    if (c.flags.Route1Set == 1) c.print("S        " + c.row(Route1NetRow) + " [1/0] via " + c.row(Route1HopRow));
    if (c.flags.Route2Set == 1) c.print("S        " + c.row(Route2NetRow) + " [1/0] via " + c.row(Route2HopRow));
    printAll(c, {
                    "R         10.10.10.0 [90/2195456] via 10.10.200.2, 00:00:50, FastEthernet 0/1",
                    "R         10.10.1.0 [90/2195456] via 10.10.200.2, 00:00:50, FastEthernet 0/1",
                    "R         10.10.150.0 [90/2681856] via 10.10.200.2, 00:00:50, FastEthernet 0/1",
                });
    if (c.flags.Fa00ConnectedFlag == 1) c.print("C        10.10.20.0 is directly connected, FastEthernet 0/0");
    if (c.flags.Fa01ConnectedFlag == 1) c.print("C        10.10.200.0 is directly connected, FastEthernet 0/1");
    if (c.flags.Fa02ConnectedFlag == 1) c.print("C        10.10.100.0 is directly connected, FastEthernet 0/2");
    // This table ends in privileged EXEC without starting the pager, unlike igrpTable, ospfTable
    // and eigrpTable.
    stay<PrivilegedExec>(c);
}

// Fills the page buffer from slot 0 on; slot 0 (the codes line) is never shown by the pager.
void pageList(C& c, std::initializer_list<std::string_view> slots) {
    // Slots follow list order, so the n-th text lands in slot n-1. fill ignores any slot outside 0
    // to PagerState::kEntries-1, so texts past the buffer are dropped without notice.
    int slot = 0;
    for (std::string_view text : slots) fill(c, slot++, {text});
    // The pager starts only after every slot has been written, so it sees the whole listing.
    c.startPager();
}

// Eleven texts, so the "end" marker lands in slot 10.
void igrpTable(C& c) {
    pageList(c, {
                    kCodes,
                    " ",
                    "Gate way of last resort is not set",
                    "      10.0.0.0/24 is subnetted, 7 subnets",
                    "I         10.10.1.0 [100/8576] via 10.10.200.2, 00:00:54, Serial 0/0",
                    "I         10.10.10.0 [100/8576] via 10.10.200.2, 00:00:54, Serial 0/0",
                    "C         10.10.20.0 is directly connected, FastEthernet 0/0",
                    "C         10.10.100.0 is directly connected, FastEthernet 0/2",
                    "I         10.10.150.0 [100/10476] via 10.10.200.2, 00:00:54, FastEthernet 0/1",
                    "C         10.10.200.0 is directly connected, Serial 0/0",
                    "end",
                });
    // After paging, this table takes one output step and stays in privileged EXEC. ospfTable and
    // eigrpTable only save the mode, so the paged tables leave the console in different states.
    c.outputStep();
    stay<PrivilegedExec>(c);
}

void ospfTable(C& c) {
    pageList(c, {
                    kCodes,
                    " ",
                    "      10.0.0.0/24 is subnetted, 7 subnet",
                    "O         10.10.5.0 [110/74] via 10.10.100.2, 00:03:28, FastEthernet 0/2",
                    "O         10.10.10.0 [110/74] via 10.10.200.2, 00:03:28, FastEthernet 0/1",
                    "O         10.10.1.0 [110/74] via 10.10.200.2, 00:03:28, FastEthernet 0/1",
                    "C         10.10.20.0 is directly connected, FastEthernet 0/0",
                    "C         10.10.100.0 is directly connected, FastEthernet 0/2",
                    "O         10.10.150.0 [110/128] via 10.10.200.2, 00:03:28, FastEthernet 0/1",
                    "C         10.10.200.0 is directly connected, FastEthernet 0/1",
                    "end",
                });
    // Only the saved mode is set here: no output step and no prompt, so the pager drives what
    // comes next.
    c.saveMode(PrivilegedExec);
}

// Thirteen texts, including an empty one and a blank one, so "end" lands in slot 12.
void eigrpTable(C& c) {
    pageList(c, {
                    kCodes,
                    " ",
                    "Gateway of last resort is not set",
                    " ",
                    "",
                    "       10.0.0.0/24 is subnetted, 7 subnets",
                    "D         10.10.10.0 [90/2195456] via 10.10.200.2, 00:00:50, FastEthernet 0/1",
                    "D         10.10.1.0 [90/2195456] via 10.10.200.2, 00:00:50, FastEthernet 0/1",
                    "C         10.10.20.0  is directly connedcted, FastEthernet 0/0",
                    "C         10.10.100.0 is directly connedcted, FastEthernet 0/2",
                    "D         10.10.150.0 [90/2681856] via 10.10.200.2, 00:00:50, FastEthernet 0/1",
                    "C         10.10.200.0 is directly connected, FastEthernet 0/1",
                    "end",
                });
    c.saveMode(PrivilegedExec);
}

// printAll does not go through the page buffer, so this is the one table with a codes line in a
// list that is actually shown.
void bgpTable(C& c) {
    printAll(c, {
                    kCodes,
                    "",
                    "Gateway of last resort is not set",
                    "D             10.0.0.0 is directly connected, FastEthernet 0/0",
                    "B             192.168.1.0/24 is connected via 192,168.1.1",
                    "C             192.168.1.0/24 is directly connected, Serial 0/0",
                });
    stay<PrivilegedExec>(c);
}

// The fallback when none of the routing flags is 1. The subnetted line depends only on the
// FastEthernet 0/0 connected flag.
void minimalTable(C& c) {
    c.print(std::string(kCodes));
    pause();
    c.print("Gate way of last resort is not set");
    if (c.flags.Fa00ConnectedFlag == 1) c.print("      10.0.0.0/24 is subnetted, 7 subnets");
    stay<PrivilegedExec>(c);
}

// The two network rows are joined directly after "ospf" with no separator, followed by a closing
// quote. The interface addresses come out in the order 0/0, 0/2, 0/1, each with /32.
void ospfProtocol(C& c) {
    c.print("Routing Protocol is ospf" + c.row(RipIsisNetworkRow) + c.row(RipIsisSecondNetworkRow) + std::string(kDoubleQuote));
    c.print(" Sending updates every 0 seconds");
    c.print(" Routing for Network: ");
    c.print("  " + c.row(Fa00AddressRow) + "/32");
    c.print("  " + c.row(Fa02AddressRow) + "/32");
    c.print("  " + c.row(Fa01AddressRow) + "/32");
    stay<PrivilegedExec>(c);
}

void ripProtocol(C& c) {
    // QuoteRow is read twice, on both sides of RouterRipIsisRow, so the row supplies the quoting
    // rather than kDoubleQuote.
    c.print("Routing Protocol is " + c.row(QuoteRow) + c.row(RouterRipIsisRow) + c.row(QuoteRow));
    c.print(" Sending updates every 30 seconds, next due in 5 seconds");
    c.print(" Default version control: send version 2, receive version 2");
    // RouterIgrpRow is the row that isisProtocolDisplay overwrites with "  network ", so after an
    // IS-IS display this line shows that text.
    c.print(" Routing for Network: " + c.row(RouterIgrpRow));
    c.print("Routing Information Sources:");
    c.print("   Gateway     Distance     Last Update");
    // The only information-source line. Its gateway is FastEthernet 0/1's address row; the
    // distance and the last-update time are fixed.
    c.print(c.row(Fa01AddressRow) + "      120" + "            00:00:14");
    c.print("Distance: (default is 120)");
    stay<PrivilegedExec>(c);
}

// Writes sixteen slots by hand instead of through pageList; slot 10 is completed from
// RouterIgrpRow.
void eigrpProtocol(C& c) {
    fill(c, 0, {"Routing Protocol is ", kDoubleQuote, c.row(RipIsisNetworkRow), c.row(RipIsisSecondNetworkRow), kDoubleQuote});
    fill(c, 1, {"   Outgoing update filter list for all interfaces is"});
    fill(c, 2, {"   Incoming update filter list for all interfaces is"});
    fill(c, 3, {"   Default networks flagged in outgoing updates"});
    fill(c, 4, {"   EIGRP metric weight K1=1, K2=0, K3=1, K4=0, K5=0"});
    fill(c, 5, {"   EIGRP maximum hopcount 100"});
    fill(c, 6, {"   EIGRP maximum metric variance 1"});
    fill(c, 7, {"   Redistributing: eigrp 200"});
    fill(c, 8, {"   Automatic network summarization is in effect"});
    fill(c, 9, {"   Routing for Networks: "});
    fill(c, 10, {"      ", c.row(RouterIgrpRow)});
    fill(c, 11, {"   Routing Information Sources:"});
    fill(c, 12, {"      Gateway      Distance        Last Update"});
    fill(c, 13, {"     10.10.200.2        90         00:00:09"});
    fill(c, 14, {"   Distance: internal 90 external 170"});
    fill(c, 15, {"end"});
    // Same closing order as igrpTable: start the pager, take one output step, then stay in
    // privileged EXEC.
    c.startPager();
    c.outputStep();
    stay<PrivilegedExec>(c);
}

}  // namespace

// priv.show-ip-protocol.isis-routing. Also rewrites row 73, which the running configuration and the RIP and EIGRP protocol
// displays show afterwards. The saved mode is left as it was.
void isisProtocolDisplay(C& c) {
    // Written before the listing and never restored, so the new value outlasts this command; the
    // IS-IS listing itself does not read it.
    c.setRow(RouterIgrpRow, "  network ");
    printAll(c, {
                    " Routing Protocol Is isis",
                    " Outgoing update filter list for all interfaces is not set",
                    " Incoming update filter list for all interfaces is not set",
                    " Redistributing:   isis",
                    " Address Summarization:",
                    " None",
                    " Maximum path: 4",
                    " Routing for Networks:",
                    " FastEthernet0/0",
                    " FastEthernet0/1",
                    " FastEthernet0/2",
                    " Routing Information Sources: ",
                    "     Gateway         Distance      Last Update",
                    "     10.10.100.2       115         00:02:44",
                    "     10.10.150.1       115         00:02:44",
                    "     Distance: (default is 115)",
                });
    // Keeps privileged EXEC without touching the saved mode, as the comment above the function
    // requires.
    stayUnsaved<PrivilegedExec>(c);
}

// priv.sh-ip-route.isis-routing. The saved mode is left as it was.
void isisRouteTable(C& c) {
    // Carries its own multi-line legend instead of kCodes and prints it directly. showIpRoute
    // never dispatches here.
    printAll(c, {
                    "Codes: C - connected, S - static, R - RIP, M - mobile, B - BGP",
                    "D - EIGRP, EX - EIGRP external, O - OSPF, IA - OSPF inter area",
                    "N1 - OSPF NSSA external type 1, N2 - OSPF NSSA external type 2",
                    "E1 - OSPF external type 1, E2 - OSPF external type 2",
                    "i - IS-IS, su - IS-IS summary, L1 - IS-IS level-1, L2 - IS-IS level-2",
                    "ia - IS-IS inter area, * - candidate default, U - per-user static route",
                    "o - ODR, P - periodic downloaded static route",
                    "Gateway of last resort is not set",
                    "           10.0.0.0/24 is subnetted, 7 subnets",
                    "     L1    10.10.1.0 [115/20] via 10.10.200.2, FastEthernet0/1",
                    "     L1    10.10.5.0 [115/20] via 10.10.100.2, FastEthernet0/2",
                    "  i  L1    10.10.10.0 [115/20] via 10.10.200.2, FastEthernet0/1",
                    "  C        10.10.20.0 is directly connected, FastEthernet0/0",
                    "  C        10.10.100.0 is directly connected, FastEthernet0/2",
                    "  i  L1    10.10.150.0 [115/20] via 10.10.100.2, FastEthernet0/2",
                    "           [115/20] via 10.10.200.2, FastEthernet0/1",
                    "C       10.10.200.0 is directly connected, FastEthernet0/1",
                });
    stayUnsaved<PrivilegedExec>(c);
}

// The first routing flag that is set picks the table. The flags are console-wide, so what one
// router shows depends on the routing blocks entered on any router.
RouteTable routeTableShown(const C& c) {
    const ConsoleFlags& f = c.flags;
    // The order of the tests is the priority. Example: with OspfSet 1 and RipSet 1, this line
    // returns StaticRip, so the OSPF table is not shown. Static routes and RIP share the first
    // test.
    if (f.StaticRoutesSet == 1 || f.RipSet == 1) return RouteTable::StaticRip;
    if (f.IgrpSet == 1) return RouteTable::Igrp;
    if (f.OspfSet == 1) return RouteTable::Ospf;
    if (f.EigrpSet == 1) return RouteTable::Eigrp;
    if (f.BgpSet == 1) return RouteTable::Bgp;
    // Reached when none of the six flags equals 1; because each test compares with 1, any other
    // value counts as unset.
    return RouteTable::Minimal;
}

void showIpRoute(C& c) {
    // Each case's table ends the command itself, so nothing follows the switch.
    switch (routeTableShown(c)) {
    case RouteTable::StaticRip: staticRipTable(c); break;
    case RouteTable::Igrp: igrpTable(c); break;
    case RouteTable::Ospf: ospfTable(c); break;
    case RouteTable::Eigrp: eigrpTable(c); break;
    case RouteTable::Bgp: bgpTable(c); break;
    case RouteTable::Minimal: minimalTable(c); break;
    }
}

// OSPF first; without OSPF and EIGRP blocks, whatever else is configured, the RIP form.
ProtocolDisplay protocolDisplayShown(const C& c) {
    // Example: OspfSet 1 with EigrpSet 1 gives Ospf. OspfSet 0 with EigrpSet 0 gives Rip, even
    // when IgrpSet or BgpSet is 1. Any nonzero EigrpSet, not only 1, gives Eigrp.
    if (c.flags.OspfSet == 1) return ProtocolDisplay::Ospf;
    if (c.flags.EigrpSet == 0) return ProtocolDisplay::Rip;
    return ProtocolDisplay::Eigrp;
}

// All three displays end in privileged EXEC; only the EIGRP form goes through the pager.
void showIpProtocol(C& c) {
    switch (protocolDisplayShown(c)) {
    case ProtocolDisplay::Ospf: ospfProtocol(c); break;
    case ProtocolDisplay::Rip: ripProtocol(c); break;
    case ProtocolDisplay::Eigrp: eigrpProtocol(c); break;
    }
}

}  // namespace brevik::priv
