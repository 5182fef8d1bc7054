/*
 * Builds the switch's longer answers from fixed text and the console's VLAN flags. The flash, VLAN
 * and Sales listings are printed straight to the screen row by row, and the caller adds the prompt
 * after them, except that the flash listing writes its own prompt and command first. The version
 * and running-configuration answers are written into pagerState by row index and then handed to
 * startPager, which shows them in pages of seven rows. flags.VlanState picks the VLAN rows,
 * flags.AccessModeSet picks the interface section of the running configuration, and the model
 * string is placed into the version text.
 */
#include "engine/switch/SwitchListings.h"

#include <initializer_list>
#include <string>

#include "engine/Scenario.h"

namespace brevik::sw {

namespace {

// Prints each line in order and adds no prompt, unlike answer.
void printAll(SwitchConsole& c, std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) c.print(std::string(line));
}

// Page buffer lines from `first` on.
void fillFrom(SwitchConsole& c, int first, std::initializer_list<std::string_view> lines) {
    // first is a copy, so the caller's own row counter does not move, and showRunningConfig
    // advances it by hand.
    for (std::string_view line : lines) c.pagerState.put(first++, std::string(line));
}

// The VLAN 1 lines once VLAN 2 exists: Fa0/2 is no longer listed.
constexpr std::string_view kVlan1WithoutFa02 =
    "1         default                          active                 Fa0/1, Fa0/3, Fa0/4, Fa0/5, Fa0/6, Fa0/7, Fa0/8";
// The second VLAN 1 row, shared by every VLAN state.
constexpr std::string_view kVlan1Continued = "                                                                          Fa0/9, Fa0/10";

}  // namespace

// The prompt is written, then "show flash " is added to the pending line and one output step puts
// it out. The command therefore appears in full whichever abbreviation was typed.
void printFlashListing(SwitchConsole& c) {
    c.prompt(c.cliMode);
    c.pendingLine += "show flash ";
    c.outputStep();
    printAll(c, {
                    "Directory of flash:/",
                    "  2 -rwx    110  Mar 1 1993 00:01:46 +00:00 info",
                    "  3 -rwx    856  Mar 1 1993 00:38:37 +00:00 vlan.dat",
                    "  4 -rwx    1084  Mar 1 1993 00:38:58 +00:00 config.txt",
                    "  5 -rwx    269  Mar 1 1993 00:03:24 +00:00 c2950-i6q412-mz.121-20.EA1a.bin",
                    "  90 -rwx   110  Mar 1 1993 00:05:15 +00:00 info.ver ",
                    "77414 bytes total (1607168 bytes free)",
                });
}

// The model string is set into five rows, so "2950" from user EXEC yields "C2950" and "2960" from
// privileged EXEC yields "C2960".
void showVersion(SwitchConsole& c, std::string_view model) {
    const std::string m(model);
    auto& b = c.pagerState;
    b.put(0, "Brevik Internetwork Operating Systems Software");
    b.put(1, "BNOS (tm) C" + m + " Software (C" + m + "-I6Q4L2-M), Version 12.1(20)EA1a, RELEASE SOFTWARE(fc1)");
    b.put(2, scenario::kSwitchLegalNotice);
    b.put(3, "Compiled Mon 19-Apr-04 20:58 by tmalsk");
    b.put(4, "Image text-base: 0x80010000, data-base: 0x805A8000");
    b.put(5, "ROM: Bootstrap program is C" + m + " boot loader");
    b.put(6, "Switch uptime is 14 minutes");
    b.put(7, "System returned to ROM by power-on");
    b.put(8, "System image file is flash:/c" + m + "-i6q4l2-mz.121-20.EA1a.bin");
    b.put(9, " ");
    b.put(10, "brevik WS-C" + m + "-24 (RC32300) processor (revision Q0) with 20713K bytes of memory.");
    b.put(11, " ");
    fillFrom(c, 12,
             {
                 "Processor board ID FOC0834X2PJ",
                 "Last reset from system-reset",
                 "Running Standard Image",
                 "24 FastEthernet/IEEE 802.3 interface(s)",
                 "32K bytes of flash-simulated non-volatile configuration memory.",
                 "Base ethernet MAC Address: 00:12:00:2F:52:40",
                 "Motherboard assembly number: 73-5781-13",
                 "Power supply part number: 34-0965-01",
                 "Motherboard serial number: FOC08333J2G",
                 "Power supply serial number: PHI08190L55",
                 "Model revision number: Q0",
                 "Motherboard revision number: A0",
             });
    // Rows 0 to 27 are all filled, which makes four pages of seven.
    b.put(24, "Model Number: WS -C" + m + " - 24");
    b.put(25, "System serial number: FOC0834X2PJ");
    b.put(26, "Configuration register is 0xF");
    b.put(27, "end");
    // startPager hands the buffer to the pager, and no prompt is printed here.
    c.startPager();
}

void showRunningConfig(SwitchConsole& c) {
    auto& b = c.pagerState;
    fillFrom(c, 0,
             {
                 "Building configuration...",
                 "Current configuration : 1071 bytes",
                 "!",
                 "version 12.1",
                 "no service pad",
                 "service timestamps debug uptime",
                 "service timestamps log uptime",
                 "no service password-encryption",
                 "!",
             });
    // Row 9 carries hostname(), which is hostnameRow, so the listing follows whatever that row
    // holds.
    b.put(9, "hostName " + c.hostname());
    fillFrom(c, 10,
             {"!", "!", "! ", "!", "!", "spanning-tree mode pvst", "no spanning-tree optimize bpdu transmission",
              "spanning-tree extend system-id", "!", "!", "!", "!"});
    // Rows 0 to 21 are fixed, and the interface rows start at 22.
    int line = 22;
    // Each call writes two rows and moves line on by two. For example, k = 3 at row 28 fills rows
    // 28 and 29.
    auto port = [&](int k) {
        b.put(line++, "Interface FastEthernet 0/" + std::to_string(k));
        b.put(line++, "!");
    };
    // With access mode set, Fa0/2 is shown as the access port in VLAN 2, and CurrentInterface is
    // not read here.
    if (c.flags.AccessModeSet) {
        fillFrom(c, line,
                 {"Interface FastEthernet 0/1", "!", "Interface FastEthernet 0/2", "    switchport access vlan 2",
                  "    switchport mode access", "!"});
        // fillFrom does not advance line, so the six rows are added here. Without this step the
        // port rows would overwrite them.
        line += 6;
        // Ports 3 to 24 add 44 rows, 28 to 71, and the closing 11 rows end at 82. That is 83 rows
        // in all, which needs all twelve pages.
        for (int k = 3; k <= 24; ++k) port(k);
        fillFrom(c, line,
                 {"Interface Vlan1", " no ip address", " no ip route-cache", " shutdown", "!", "ip http server", "!",
                  "line con 0", "line vty 5 15", "!", "end"});
    } else {
        // Without access mode all 24 ports are bare. They take 48 rows, 22 to 69, and the 12
        // closing rows end at 81, so there are 82 rows in all.
        for (int k = 1; k <= 24; ++k) port(k);
        fillFrom(c, line,
                 {"Interface Vlan1", " no ip address", " no ip route-cache", " shutdown", "!", "ip http server", "!",
                  "line con 0", "line vty 5 15", "!", "!", "end"});
    }
    c.startPager();
}

// Prints the header and then the rows for flags.VlanState, and adds no prompt.
void printVlanListing(SwitchConsole& c) {
    printAll(c, {
                    "VLAN      Name                        Status                      Ports",
                    "------------------------------------------------------------------------------------------------------------------------",
                });
    // The listing always shows the current VLAN settings; each state also ticks its own task.
    switch (c.flags.VlanState) {
    // The default state lists Fa0/1 to Fa0/10 in VLAN 1. Its first row is three adjacent literals
    // joined into one string.
    case 0:
        printAll(c, {
                        "1         default                          active                 Fa0/1, Fa0/2, Fa0/3, Fa0/4, Fa0/5, "
                        "Fa0/6, Fa0/7, Fa0/8                                                                                  "
                        "Fa0/9, Fa0/10",
                        kVlan1Continued,
                    });
        break;
    case 1:
        printAll(c, {kVlan1WithoutFa02, kVlan1Continued, " 2        Sales                            active    "});
        break;
    // Any VlanState other than 0 or 1 lands here and shows Fa0/2 in Sales.
    default:
        printAll(c, {kVlan1WithoutFa02, kVlan1Continued,
                     " 2        Sales                            active                 FA0/2"});
        break;
    }
}

// Six fixed rows, printed only when the caller's rule has found VlanState at 2.
void printSalesListing(SwitchConsole& c) {
    printAll(c, {
                    "    VLAN    Name                             Status    Ports",
                    "    ---- -------------------------------- --------- -------------------------------",
                    "    2       Sales                            active    Fa0/2",
                    "    VLAN Type  SAID       MTU   Parent RingNo BridgeNo Stp  BrdgMode Trans1 Trans2",
                    "    ---- ----- ---------- ----- ------ ------ -------- ---- -------- ------ ------",
                    "    2       enet  100002     1500  -      -      -        -    -        0      0",
                });
}

}  // namespace brevik::sw
