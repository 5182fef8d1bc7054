// The show listings of privileged EXEC mode: version, flash, the running and startup
// configuration assembled from the selected router's rows, the interface summary written
// straight into the bottom screen lines, the Frame Relay PVC statistics and the tunnel.
#include "engine/Scenario.h"
#include "engine/console/FlashListing.h"
#include "engine/console/ModeSteps.h"
#include "engine/console/PrivilegedExecActions.h"

namespace brevik::priv {

namespace {
using C = RouterConsole;
}  // namespace

void printAll(C& c, std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) c.print(std::string(line));
}

void fill(C& c, int slot, std::initializer_list<std::string_view> parts) {
    if (slot < 0 || slot >= PagerState::kEntries) return;
    std::string& s = c.pagerState.buffer[slot];
    s.clear();
    for (std::string_view p : parts) s.append(p);
}

// the same listing on every router, whatever is configured; slot 0 is left alone.
void showVersion(C& c) {
    static constexpr std::string_view kSlots[] = {
        "Brevik Internetwork Operating Systems Software",
        "BNOS (tm) 2600 Software (C2600-D-l), Version 12.5(3), RELEASE SOFTWARE (fc1)",
        scenario::kRouterLegalNotice,
        "Compiled Wed 14-Apro-99 21:21 by kvor",
        "Image text-base: 0x03037C88, data-base: 0x00001000",
        "",
        "ROM: System Bootstrap, Version 11.0(10c) SOFTWARE",
        "BOOTFLASH: 3000 Bootstrap Software (IGS-BOOT-R), Version 11.0(10c),",
        "RELEASE SOFT WARE )fc1)",
        "",
        "Router uptime is 41 minutes",
        "System restarted by power-on",
        "System image file is flash:c2600-d-l-12.5(3)",
        "",
        "brevik 2600 (68030) processor (revision N) with 2048K/2048K bytes of memory",
        "Processor board ID 14733315, with hardware revision 00000000",
        "Bridging Software",
        "X.25 software, Version 3.0.0.",
        "2 Ethernet/IEEE 802.3 interface(s)",
        "2 Serial network Interfaces(s)",
        "32K bytes of non-volatile configuration memory.",
        "8192K bytes of processor board System flash (Read ONLY)",
        "",
        "Configuration register is 0x42",
        "end",
    };
    int slot = 1;
    for (std::string_view text : kSlots) fill(c, slot++, {text});
    c.startPager();
    c.saveMode(PrivilegedExec);
}

void showFlash(C& c) {
    printFlashListing(c);
    stay<PrivilegedExec>(c);
}

// priv.show-running-configuration. There is no separate startup configuration: both listings are built from the rows
// of the selected router. Slot 0 is written but, like every slot 0, never shown.
void showRunningConfig(C& c) {
    const bool routerB = c.deviceIndex == RouterB;
    auto r = [&c](int row) -> std::string_view { return c.row(row); };
    fill(c, 0, {"version 12.0"});
    fill(c, 1, {"service timestamps debug uptime"});
    fill(c, 2, {"service timestamps log uptime"});
    fill(c, 3, {"no service password-encryption"});
    fill(c, 4, {"hostname ", r(HostnameRow)});
    fill(c, 5, {"! "});
    fill(c, 6, {"ip subnet zero"});
    fill(c, 7, {" !  "});
    fill(c, 8, {"interface FastEthernet 0/0"});
    fill(c, 9, {"    ", r(Fa00AddressLineRow), " ", r(Fa00AddressRow), " ", r(Fa00MaskRow)});
    fill(c, 10, {"    ", r(Fa00ShutdownLineRow)});
    fill(c, 11, {"interface FastEthernet 0/1"});
    fill(c, 12, {"   ", r(Fa01AddressLineRow), " ", r(Fa01AddressRow), " ", r(Fa01MaskRow)});
    fill(c, 13, {"   ", r(Fa01ShutdownLineRow)});
    fill(c, 14, {"internet FastEthernet 0/2"});
    fill(c, 15, {"    ", r(Fa02AddressLineRow), " ", r(Fa02AddressRow), " ", r(Fa02MaskRow)});
    fill(c, 16, {"    ", r(Fa02ShutdownLineRow)});
    if (routerB) {  // only Router B has a fourth FastEthernet port
        fill(c, 17, {"interface FastEthernet 0/3"});
        fill(c, 18, {"    ", r(Fa03AddressLineRow), " ", r(Fa03AddressRow), " ", r(Fa03MaskRow)});
        fill(c, 19, {"    ", r(Fa03ShutdownLineRow)});
    } else {
        fill(c, 17, {"!"});
        fill(c, 18, {"!"});
        fill(c, 19, {"!"});
    }
    fill(c, 20, {""});
    fill(c, 21, {""});
    fill(c, 22, {"no ip directed-broadcast"});
    fill(c, 23, {"ip classless"});
    fill(c, 24, {"!"});
    fill(c, 25, {"interface Serial 0/0       "});
    fill(c, 26, {"!"});
    fill(c, 27, {"!"});
    fill(c, 28, {"interface Serial 0/1"});
    fill(c, 29, {"!"});
    for (int i = 0; i < 12; ++i) fill(c, 30 + i, {r(RouterRipIsisRow + i)});  // rows 70 to 81
    fill(c, 42, {r(RipIsisSecondNetworkRow)});  // row 72 a second time
    fill(c, 43, {r(RoutingSectionEndRow)});
    fill(c, 44, {""});
    fill(c, 45, {r(RouteLeadRow), " ", r(Route1NetRow), " ", r(RouteMaskRow), " ", r(Route1HopRow), " ", r(RouteTailRow)});
    fill(c, 46, {r(RouteLeadRow), " ", r(Route2NetRow), " ", r(RouteMaskRow), " ", r(Route2HopRow), " ", r(RouteTailRow)});
    fill(c, 47, {"!"});
    fill(c, 48, {"line con0"});
    fill(c, 49, {"transport input none"});
    fill(c, 50, {"line aux 0"});
    fill(c, 51, {"line vty 0 4"});
    fill(c, 52, {"!  "});
    fill(c, 53, {"end"});
    c.startPager();
    c.saveMode(PrivilegedExec);
}

// its own ticks, then everything the running configuration does.
void showStartupConfig(C& c) {
    showRunningConfig(c);
}

// priv.show-ip-interface-brief. Not paged: the table goes straight into screen lines 19 to 24 and the output steps
// push it up; the table lines themselves never enter the scroll-back.
void showInterfaceSummary(C& c) {
    // A view scrolled back would be redrawn from the scroll-back by the first output step
    // below, wiping out the table before anyone saw it: bring the view to the newest lines first.
    if (c.scrollBar.value() < c.scrollBar.maximum()) c.scrollTo(c.scrollBar.maximum());
    auto r = [&c](int row) -> const std::string& { return c.row(row); };
    const std::string& ok = r(BriefOkRow);
    auto& s = c.screen;
    s[19] = c.commandLine.text();
    s[20] =
        "Interface                IP-Address           OK?        Method       Status                                 Protocol";
    if (c.flags.TunnelSourceFlags[0] != 1) {  // once the tunnel is up, lines 21 to 23 keep what they showed
        s[21] = "FastEthernet 0/0    " + r(Fa00AddressRow) + ok + r(Fa00MethodRow) + r(Fa00StatusRow) + r(Fa00ProtocolRow);
        s[22] = "FastEthernet 0/1    " + r(Fa01AddressRow) + ok + r(Fa01MethodRow) + r(Fa01StatusRow) + r(Fa01ProtocolRow);
        s[23] = "FastEthernet 0/2    " + r(Fa02AddressRow) + ok + r(Fa02MethodRow) + r(Fa02StatusRow) + r(Fa02ProtocolRow);
    }
    if (c.deviceIndex == RouterB)
        s[24] = "FastEthernet 0/3    " + r(Fa03AddressRow) + ok + r(Fa03MethodRow) + r(Fa03StatusRow) + r(Fa03ProtocolRow);
    else
        s[24].clear();
    c.outputStep();
    s[24] = "Serial 0/0               " + r(Serial00AddressRow) + ok + r(Serial00MethodRow) + r(Serial00StatusRow) +
            r(Serial00ProtocolRow);
    c.outputStep();
    s[24] = "Serial 0/1               " + r(Serial01AddressRow) + ok + r(Serial01MethodRow) + r(Serial01StatusRow) +
            r(Serial01ProtocolRow);
    c.commandLine.assign(" ");
    stay<PrivilegedExec>(c);
}

// priv.show-frame-relay-pvc.*. The long form needs both DLCI statements: Router C's DLCI 200 and Router B's DLCI 100.
void showFrameRelayPvc(C& c, PvcView view) {
    const bool longForm = view != PvcView::Short &&
                          c.table.get(RouterC, Dlci200Row) == "frame-relay interface-dlci 200" &&
                          c.table.get(RouterB, Dlci100Row) == "frame-relay interface-dlci 100";
    if (longForm) fill(c, 0, {" "});
    fill(c, 1, {c.hostname(), "# show frame-relay pvc "});
    fill(c, 2, {"PVC Statistics for interface Serial 0/0 (Frame Relay DTE)"});
    fill(c, 3, {" "});
    fill(c, 4, {"PVC Statistics for interface Serial 0/1 (Frame Relay DTE)"});
    fill(c, 5, {" "});
    if (longForm) {
        const bool routerC = view == PvcView::RouterCLong;
        fill(c, 6, {routerC ? "DLCI =  100, DCLI USAGE = LOCAL, PVC STATUS = ACTIVE, INTERFACE ="
                        : "DLCI =  200, DCLI USAGE = LOCAL, PVC STATUS = ACTIVE, INTERFACE ="});
        fill(c, 7, {routerC ? "Serial1.1" : "Serial0.1"});
        fill(c, 8, {" "});
        fill(c, 9, {"input pkts 206         output pkts 207     in bytes 16768"});
        fill(c, 10, {"out bytes 16642        dropped pkts 0      in FECN pkts 0"});
        fill(c, 11, {"in BECN pkts 0         out FECN pkts 0     out BECN pkts 0"});
        fill(c, 12, {"in DE pkts 0           out DE pkts 0       "});
        fill(c, 13, {"out bcast pkts 190     out bcast bytes 14994"});
        fill(c, 14, {"pvc create time 2d21h, last time pvc status changed 00:13:39"});
        fill(c, 15, {" "});
        fill(c, 16, {"end"});
    } else {
        fill(c, 6, {"end"});
    }
    c.startPager();
    if (view == PvcView::RouterCLong) {
        c.outputStep();
        c.prompt(PrivilegedExec);
    } else if (view == PvcView::Short || !longForm) {
        c.prompt(PrivilegedExec);
    }  // Router B's long form keeps the pager's pending line
    c.saveMode(PrivilegedExec);
}

// the same page list on every router.
void showTunnel(C& c) {
    fill(c, 0, {" Tunnel0 is up, line protocol is up"});
    fill(c, 1, {"   Hardware is Tunnel"});
    fill(c, 2, {"   Internet address is", c.row(TunnelAddressRow), "/24"});
    fill(c, 3, {"   MTU 1514 bytes, BW 9 Kbit, DLY 500000 usec, rely 255/255, load 1/255"});
    fill(c, 4, {"   Encapsulation TUNNEL, loopback not set, keepalive set (10 sec)"});
    fill(c, 5, {"   Tunnel source", c.row(TunnelSourceRow), ", destination", c.row(TunnelDestinationRow)});
    fill(c, 6, {"   Tunnel protocol/transport GRE/IP, key disabled, sequencing disabled"});
    fill(c, 7, {"   Checksumming of packets disabled, fast tunneling enabled"});
    fill(c, 8, {"   Last input never, output 00:00:01, output hang never"});
    fill(c, 9, {"   Last clearing of show interface counters never "});
    fill(c, 10, {"  Queueing strategy: fifo"});
    fill(c, 11, {"  Output queue 0/0, 0 drops; input queue 0/75, 0 drops "});
    fill(c, 12, {"  5 minute input rate 0 bits/sec, 0 packets/sec"});
    fill(c, 13, {"  5 minute output rate 0 bits/sec, 0 packets/sec"});
    fill(c, 14, {"     0 packets input, 0 bytes, 0 no buffer"});
    fill(c, 15, {"     Recieved 0 broadcasts, 0 runts, 0 giants, 0 throttles"});
    fill(c, 16, {"     0 input errors, 0 CRC, 0 frame, 0 overrun, 0 ignored, 0 abort"});
    fill(c, 17, {"     20 packets output, 1200 bytes, 0 underruns"});
    fill(c, 18, {"     0 output errors, 0 collisions, 0 interface resets"});
    fill(c, 19, {"     0 output buffer failures, 0 output buffers swapped out"});
    fill(c, 20, {"end"});
    c.startPager();
    c.saveMode(PrivilegedExec);
}

}  // namespace brevik::priv
