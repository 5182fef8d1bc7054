// Privileged EXEC mode ("Router# "): the show commands and their help, ping and trace, the
// configure, end and exit commands, write memory, the copy help answers and the router's side
// of the copy dialogue with the file server. Every line is lower-cased first; the ordered test
// table below decides, first match wins. The longer listings live in ShowListings.cpp and
// RoutingDisplays.cpp.
#include "engine/console/Interpreters.h"
#include "engine/console/ModeSteps.h"
#include "engine/console/PrivilegedExecActions.h"
#include "engine/console/Rules.h"

namespace brevik {

namespace {

using C = RouterConsole;
using namespace priv;

// ---- Conditions

bool serverAnswered(const C& c) { return c.flags.ServerPingOk == 1; }
// Guards the IS-IS displays, which stand ahead of the general show rules in the table so that they
// win while routing is IS-IS.
bool isisRouting(const C& c) { return c.routingProtocol == "isis"; }

// Both rows must hold exactly these statements; the PVC ping rules also test the host name and a
// PVC flag before they answer with success.
bool bothDlciStatements(const C& c) {
    return c.row(Dlci200Row) == "frame-relay interface-dlci 200" && c.row(Dlci100Row) == "frame-relay interface-dlci 100";
}

// ---- Small answers

void generalHelp(C& c) {
    // Reached through priv.help for any line ending in "?" that no earlier help rule took; it
    // lists the top-level commands with their short forms.
    help<PrivilegedExec>(c, {"      configure -- conf", "      show       -- sh", "      copy", "      ping", "      trace", "      exit"});
}

// ---- Router-style pings: the success line over the Frame Relay PVC, through the tunnel, and to
// the file server or the BGP neighbour

constexpr std::string_view kSuccessOverPvc = "Success rate is 100 percent (5/5), round-trip min/avg/max = 68/68/68 ms";
// The three success lines differ only in their round-trip times, and each rule picks the one that
// matches the path its ping takes.
constexpr std::string_view kSuccessThroughTunnel = "Success rate is 100 percent (5/5), round-trip min/avg/max = 80/80/84 ms";
constexpr std::string_view kSuccessServerOrNeighbor = "Success rate is 100 percent (5/5), round-trip min/avg/max = 32/35/36 ms";

// "100-bye" in the success line is the lab's own text.
void pingSuccess(C& c, const std::string& address, std::string_view rate) {
    // The address shown is the one the caller passes, usually read from an address row rather than
    // taken from the typed line; the console stays in privileged EXEC.
    c.print("");
    pause();
    c.print("Type escape sequence to abort.");
    c.print("Sending 5, 100-bye ICMP Echos to " + address + ", timeout is 2 seconds:");
    c.print("!!!!!");
    c.print(std::string(rate));
    stay<PrivilegedExec>(c);
}

// The failure rules pass the address as a literal, so the answer names exactly the address the
// rule's ending matched.
void pingFailure(C& c, std::string_view address) {
    c.print("");
    pause();
    c.print("Type escape sequence to abort.");
    c.print("Sending 5, 100-byte ICMP Echos to " + std::string(address) + ", timeout is 2 seconds:");
    c.print(".....");
    c.print("Success rate is 0 percent (0/5)");
    stay<PrivilegedExec>(c);
}

// a desktop-style answer, positive when the address is one of the router's table addresses.
bool isAddressPing(const C& c, std::string_view) { return c.words[1] == " ping " && !c.words[2].empty(); }

// words[2] is the typed address; pingsOwnAddress compares it with the address rows, and a match
// gives four replies while no match gives four timeouts.
void addressPing(C& c) {
    const std::string w = c.words[2];
    const bool found = pingsOwnAddress(c);
    c.print("Pinging " + w + " with 32 bytes of data:");
    pause();
    if (found) {
        for (int i = 0; i < 4; ++i) c.print("Reply from " + w + " : bytes 32 time<1ms TTL=128");
        c.print("Ping statistics for " + w + " :");
        c.print("       Packets: Sent = 4, Received = 4, Lost = 0(0% loss),");
        c.print("Approximate round trip time in milli-seconds:");
        c.print("       Minimum = 0ms, Maximum = 0ms, Average = 0ms");
    } else {
        for (int i = 0; i < 4; ++i) c.print("Request timed out.");
        c.print(" ");
        c.print("Ping statistics for " + w);
        c.print("  Packets: Sent = 4, Received = 0, Lost = 4(100% loss),");
    }
    stay<PrivilegedExec>(c);
}

// the file server answers; the only way into the copy dialogue.
bool isServerPing(const C& c, std::string_view) {
    // isAddressPing needs words[1] to be " ping " and this rule needs it not to be, so one line
    // never satisfies both tests; the server must also have been set up in TftpLanFlags[0].
    return c.words[1] != " ping " && c.words[2] == "192.168.12.1" && c.flags.TftpLanFlags[0] == 1;
}

void serverPing(C& c) {
    pause();
    c.print("Type escape sequence to abort.");
    // The address printed comes from the tunnel far-end row, not from words[2].
    c.print("Sending 5, 100-bye ICMP Echos to " + c.addressRow(TunnelFarEndFromARow) + ", timeout is 2 seconds:");
    c.print("!!!!!");
    c.print(std::string(kSuccessServerOrNeighbor));
    stay<PrivilegedExec>(c);
    // Set after the answer is printed; from then on serverAnswered holds, which opens the copy
    // commands and the dialogue help rules below.
    c.flags.ServerPingOk = 1;
}

// ---- trace

void traceUnrecognized(C& c) {
    c.print("");
    pause();
    c.print("% Unrecognized host or address");
    stay<PrivilegedExec>(c);
}

// ---- The copy dialogue, privileged EXEC side

constexpr std::string_view kRemoteHostQuestion = " Address or name of remote host []? ";

// the answer to a destination question ends in "y" or "yes". Only while such a question
// waits: a bare "y" anywhere else ("show history", "copy") would otherwise start a transfer and
// rename the router. The question is answered, so its elements are cleared.
bool answersDestinationQuestion(const C& c, std::string_view line) {
    // Both endings are checked because "yes" ends in "s", not "y"; the step flags confine the
    // match to a waiting destination question.
    return (endsWith(line, "y") || endsWith(line, "yes")) &&
           (reached(c, step::RunningConfigDestinationAsked) || reached(c, step::ImageSaveDestinationAsked));
}

// the transfer completes, whatever the router was called before.
void transferComplete(C& c) {
    c.setRow(HostnameRow, "RouterC");
    // Five runs of 71, 9, 71, 9 and 34 marks, 194 in all, stand for the transfer's progress.
    for (int n : {71, 9, 71, 9, 34}) c.print(std::string(static_cast<std::size_t>(n), '!'));
    c.print("4284648 bytes copied in 34.012 secs (125975 bytes/sec)");
    stay<PrivilegedExec>(c);
    auto& f = c.flags.StepFlags;
    // Clearing both question flags keeps a later "y" from matching answersDestinationQuestion;
    // TransferDone feeds priv.exit.after-copy and TransferDoneReturn feeds priv.blank.
    f[step::RunningConfigDestinationAsked] = f[step::ImageSaveDestinationAsked] = 0;
    f[step::TransferDone] = f[step::TransferDoneMark] = f[step::TransferDoneReturn] = 1;
}

// ---- The ordered test table

const RuleTable<C>& rules() {
    // A function-local static, built on the first call and reused by both privilegedExecRules and
    // the interpreter; the order of its entries is its precedence.
    static const RuleTable<C> table{
        {.name = "priv.ping-192-168-1-1.bgp", .endings = {"router# ping 192.168.1.1"},
         .when = [](const C& c) { return c.flags.BgpSet == 1; },
         .action =
             [](C& c) {
                 // Its ending carries the lower-cased prompt, so it matches only a line that holds
                 // "router# " before the command; the address shown is the BGP neighbour row.
                 pingSuccess(c, c.addressRow(BgpNeighborAddressRow), kSuccessServerOrNeighbor);
             }},
        // any line ending in "end"; the saved mode is not written
        {.name = "priv.end", .endings = {"end"},
         .action =
             [](C& c) {
                 // Second in the table, so any line ending in "end" is taken here before every
                 // later rule, including the copy dialogue's.
                 stayUnsaved<PrivilegedExec>(c);
             }},
        {.name = "priv.show-ip-protocol.isis-routing", .endings = {"show ip protocol", "sh ip prot"}, .when = isisRouting, .action = isisProtocolDisplay},
        // only the short form; "show ip route" goes on to priv.show-ip-route
        {.name = "priv.sh-ip-route.isis-routing", .endings = {"sh ip route"}, .when = isisRouting, .action = isisRouteTable},
        // the prompt was erased; nothing is printed and the pending line stays
        {.name = "priv.empty-line", .action = [](C& c) { c.cliMode = PrivilegedExec; },
         .match = [](const C&, std::string_view line) { return line.empty(); }},
        {.name = "priv.show-running-config-help", .endings = {"sh run ?", "show running-config ?", "show run ?"}, .action = [](C& c) { help<PrivilegedExec>(c, {"      <cr>"}); }},
        {.name = "priv.show-ip-help", .endings = {"sh ip ?", "show ip ?"},
         .action =
             [](C& c) {
                 // Only the exact "sh ip ?" and "show ip ?" endings reach this; longer help lines
                 // such as "sh ip route ?" match their own rules.
                 help<PrivilegedExec>(c, {"      interface -- int", "      protocol  -- prot", "      route", "      <cr>"});
             }},
        {.name = "priv.show-ip-interface-help", .endings = {"sh ip interface ?", "show ip interface ?", "sh ip int ?", "show ip int ?"},
         .action = [](C& c) { help<PrivilegedExec>(c, {"      brief -- br", "      <cr>"}); }},
        {.name = "priv.show-ip-protocol-help", .endings = {"sh ip protocol ?", "show ip protocol ?", "sh ip prot ?", "show ip prot ?"},
         .action = [](C& c) { help<PrivilegedExec>(c, {"      <cr>"}); }},
        {.name = "priv.show-ip-route-help", .endings = {"sh ip route ?", "show ip route ?"}, .action = [](C& c) { help<PrivilegedExec>(c, {"      <cr>"}); }},
        {.name = "priv.show-startup-config-help", .endings = {"sh start ?", "show start ?", "sh startup-config ?", "show startup-config ?"},
         .action = [](C& c) { help<PrivilegedExec>(c, {"      <cr>"}); }},
        {.name = "priv.show-ip-interface-brief-help", .endings = {"sh ip interface brief ?", "show ip interface brief ?", "show ip int br ?", "sh ip int br ?",
                     "sh ip interface br ?", "show ip interface br ?", "sh ip int brief ?", "show ip int brief ?"},
         .action = [](C& c) { help<PrivilegedExec>(c, {"      <cr>"}); }},
        {.name = "priv.configure-help", .endings = {"conf ?", "configure ?"}, .action = [](C& c) { help<PrivilegedExec>(c, {"      terminal -- t"}); }},
        {.name = "priv.configure-terminal-help", .endings = {"conf t ?", "configure terminal ?"}, .action = [](C& c) { help<PrivilegedExec>(c, {"      <cr>"}); }},
        {.name = "priv.ping-help", .endings = {"ping ?"}, .action = [](C& c) { help<PrivilegedExec>(c, {"      A.B.C.D ", "      <cr>"}); }},
        // the help text becomes the router's host name
        {.name = "priv.copy-tftp-run-help", .endings = {"copy tftp run ?"},
         .action =
             [](C& c) {
                 // The help text is written into the host-name row and the pending line is set
                 // from that row, so the text stands where the prompt would be; the saved-mode row
                 // becomes "3".
                 c.setRow(HostnameRow, " <cr>");
                 c.pendingLine = c.hostname();
                 c.setRow(SavedModeRow, "3");
                 c.cliMode = PrivilegedExec;
             }},
        {.name = "priv.ping-10-10-200-11.pvc-up", .endings = {"ping 10.10.200.11"},
         .when =
             [](const C& c) { return bothDlciStatements(c) && c.hostnameIs("RouterC") && c.flags.PvcUpFlags[1] == 1; },
         .action = [](C& c) { pingSuccess(c, c.addressRow(RouterCLanAddressRow), kSuccessOverPvc); }},
        {.name = "priv.ping-10-10-200-12.pvc-up", .endings = {"ping 10.10.200.12"},
         .when =
             [](const C& c) { return bothDlciStatements(c) && c.hostnameIs("RouterB") && c.flags.PvcUpFlags[0] == 1; },
         .action = [](C& c) { pingSuccess(c, c.addressRow(RouterCLanAddressRow), kSuccessOverPvc); }},
        {.name = "priv.ping-10-10-200-12.fails", .endings = {"ping 10.10.200.12"}, .action = [](C& c) { pingFailure(c, "10.10.200.12"); }},
        {.name = "priv.ping-192-168-100-3", .endings = {"ping 192.168.100.3"}, .action = [](C& c) { pingFailure(c, "192.168.100.3"); }},
        {.name = "priv.ping-192-168-210-5", .endings = {"ping 192.168.210.5"}, .action = [](C& c) { pingFailure(c, "192.168.210.5"); }},
        {.name = "priv.ping-10-10-30-2.tunnel", .endings = {"ping 10.10.30.2"},
         .when = [](const C& c) { return c.addressRow(TunnelFarEndFromARow) == "10.10.30.2"; },
         .action = [](C& c) { pingSuccess(c, c.addressRow(TunnelFarEndFromARow), kSuccessThroughTunnel); }},
        {.name = "priv.ping-10-10-30-2.fails", .endings = {"ping 10.10.30.2"}, .action = [](C& c) { pingFailure(c, "10.10.30.2"); }},
        {.name = "priv.ping-10-10-30-1.tunnel", .endings = {"ping 10.10.30.1"},
         .when = [](const C& c) { return c.addressRow(TunnelFarEndFromCRow) == "10.10.30.1"; },
         .action = [](C& c) { pingSuccess(c, c.addressRow(TunnelFarEndFromCRow), kSuccessThroughTunnel); }},
        {.name = "priv.ping-10-10-30-1.fails", .endings = {"ping 10.10.30.1"}, .action = [](C& c) { pingFailure(c, "10.10.30.1"); }},
        {.name = "priv.ping-10-10-200-11.fails", .endings = {"ping 10.10.200.11"}, .action = [](C& c) { pingFailure(c, "10.10.200.11"); }},
        {.name = "priv.copy-help", .endings = {"copy ?"},
         .action = [](C& c) { help<PrivilegedExec>(c, {"      running-config -- run", "      tftp -- tftp", "      flash -- flash"}); }},
        {.name = "priv.copy-running-config-help", .endings = {"copy run ?", "copy running-config ?"},
         .action = [](C& c) { help<PrivilegedExec>(c, {"      startup-config -- start", "      tftp"}); }},
        // only once the file server has answered
        {.name = "priv.copy-flash-help", .endings = {"copy flash ?"}, .when = serverAnswered,
         .action = [](C& c) { help<PrivilegedExec>(c, {"      running-config -- run", "      tftp -- tftp", "      flash -- flash"}); }},
        {.name = "priv.copy-tftp-help", .endings = {"copy tftp ?"},
         .action = [](C& c) { help<PrivilegedExec>(c, {"      running-config -- run", "             flash -- flash"}); }},
        {.name = "priv.copy-running-config-tftp-help", .endings = {"copy running-config tftp ?", "copy run tftp ?"}, .action = [](C& c) { help<PrivilegedExec>(c, {"      <cr>"}); }},
        {.name = "priv.copy-running-config-startup-config-help", .endings = {"copy run start ?", "copy running-config startup-config ?", "copy running-config start ?",
                     "copy run startup-config ?"},
         .action = [](C& c) { help<PrivilegedExec>(c, {"      <cr>"}); }},
        {.name = "priv.show-help", .endings = {"sh ?", "show ?"},
         .action =
             [](C& c) {
                 // "show ?" and "sh ?" list the show subcommands; the tail of each longer "?" line
                 // has already been tried by the specific rules above it.
                 help<PrivilegedExec>(c, {"      running-config -- run", "      ip", "      start", "      frame-relay", "      int",
                          "      flash"});
             }},
        {.name = "priv.show-frame-relay-help", .endings = {"show frame-relay ?", "sh frame-relay ?"}, .action = [](C& c) { help<PrivilegedExec>(c, {"     pvc"}); }},
        {.name = "priv.show-int-help", .endings = {"sh int ?", "show int ?"}, .action = [](C& c) { help<PrivilegedExec>(c, {"      tunnel"}); }},
        {.name = "priv.show-int-tunnel-help", .endings = {"sh int tunnel ?", "show int tunnel ?"}, .action = [](C& c) { help<PrivilegedExec>(c, {"      #"}); }},
        // the long form is Router C's view of DLCI 100
        {.name = "priv.show-frame-relay-pvc.router-c", .action = [](C& c) { showFrameRelayPvc(c, PvcView::RouterCLong); },
         .match =
             [](const C& c, std::string_view line) {
                 // "show frame-relay pvc" always gives Router C's long view, and "sh frame-relay
                 // pvc" gives it only on RouterC, so the two rules below see only the short "sh"
                 // form.
                 return (endsWith(line, "sh frame-relay pvc") && c.hostnameIs("RouterC")) ||
                        endsWith(line, "show frame-relay pvc");
             }},
        {.name = "priv.show-frame-relay-pvc.router-b", .endings = {"sh frame-relay pvc"}, .when = [](const C& c) { return c.hostnameIs("RouterB"); },
         .action = [](C& c) { showFrameRelayPvc(c, PvcView::RouterBLong); }},
        {.name = "priv.show-frame-relay-pvc", .endings = {"sh frame-relay pvc"}, .action = [](C& c) { showFrameRelayPvc(c, PvcView::Short); }},
        {.name = "priv.trace-help", .endings = {"trace ?"}, .action = [](C& c) { help<PrivilegedExec>(c, {"    Address A.B.C.D"}); }},
        {.name = "priv.trace-192-168-210-5", .endings = {"trace 192.168.210.5"}, .action = traceUnrecognized},
        // through the tunnel, from Router A once both tunnel ends have their addresses
        {.name = "priv.trace-10-10-30-2.tunnel", .endings = {"trace 10.10.30.2"},
         .when =
             [](const C& c) {
                 // All three must hold: tunnel address flags 2 and 3 and the console being Router
                 // A; otherwise the line falls through to the unrecognised answer below.
                 return c.flags.TunnelAddressFlags[2] == 1 && c.flags.TunnelAddressFlags[3] == 1 &&
                        c.deviceIndex == RouterA;
             },
         .action =
             [](C& c) {
                 c.print("");
                 pause();
                 // One hop only: the far tunnel end answers directly.
                 printAll(c, {"Type escape sequence to abort.", "Tracing the route to 10.10.30.2", "",
                              "1 10.10.30.2 48 msec 48 msec *"});
                 stay<PrivilegedExec>(c);
             }},
        {.name = "priv.trace-10-10-30-2", .endings = {"trace 10.10.30.2"}, .action = traceUnrecognized},
        {.name = "priv.exit-help", .endings = {"exit ?", "exit?"},
         .action =
             [](C& c) {
                 help<PrivilegedExec>(c, {"      <cr>"});
                 // Leaving the help clears the enable-password step, as each exit rule below also
                 // does.
                 c.flags.StepFlags[step::EnablePasswordAsked] = 0;
             }},
        {.name = "priv.help.image-save-destination", .endings = {"?"}, .when = [](const C& c) { return serverAnswered(c) && reached(c, step::ImageSaveDestinationAsked); },
         .action = [](C& c) { dialogueHelp<PrivilegedExec>(c, "      yes -- y"); }},
        {.name = "priv.help.image-save-named", .endings = {"?"}, .when = [](const C& c) { return serverAnswered(c) && reached(c, step::ImageSaveNamed); },
         .action = [](C& c) { dialogueHelp<PrivilegedExec>(c, "      A.B.C.D"); }},
        {.name = "priv.help.image-save-host", .endings = {"?"}, .when = [](const C& c) { return serverAnswered(c) && reached(c, step::ImageSaveHostAsked); },
         .action = [](C& c) { dialogueHelp<PrivilegedExec>(c, "      NETWORK-NAME"); }},
        {.name = "priv.help.running-config-destination", .endings = {"?"}, .when = [](const C& c) { return serverAnswered(c) && reached(c, step::RunningConfigDestinationAsked); },
         .action = [](C& c) { dialogueHelp<PrivilegedExec>(c, "      network-name"); }},
        // every other line ending in "?"
        {.name = "priv.help", .endings = {"?"}, .action = generalHelp},
        // leaving after the flash upgrade; the next login names the router RouterC
        {.name = "priv.exit.after-upgrade", .endings = {"exit"}, .when = [](const C& c) { return reached(c, step::ImageLoaded); },
         .action =
             [](C& c) {
                 // The flash upgrade is done, so exit drops to user EXEC and marks the next login
                 // as the one after the upgrade.
                 enterMode(c, UserExec);
                 c.flags.StepFlags[step::LoginAfterUpgrade] = 1;
                 c.flags.StepFlags[step::EnablePasswordAsked] = 0;
             }},
        // during or after a copy, exit shows the bare host-name cell and stays here
        {.name = "priv.exit.after-copy", .endings = {"exit"}, .when = [](const C& c) { return reached(c, step::TransferDone) || reached(c, step::RunningConfigSaveHostAsked); },
         .action =
             [](C& c) {
                 // The pending line gets the host-name cell alone, without the mode's prompt, and
                 // the saved-mode row becomes "1" while the mode stays privileged EXEC.
                 c.pendingLine = c.hostname();
                 c.setRow(SavedModeRow, "1");
                 c.cliMode = PrivilegedExec;
                 c.flags.StepFlags[step::EnablePasswordAsked] = 0;
             }},
        {.name = "priv.exit", .endings = {"exit"},
         .action =
             [](C& c) {
                 // The plain exit, reached when neither the upgrade nor the copy step is reached.
                 enterMode(c, UserExec);
                 c.flags.StepFlags[step::EnablePasswordAsked] = 0;
             }},
        {.name = "priv.show-ip-route", .endings = {"show ip route", "sh ip route"}, .action = showIpRoute},
        {.name = "priv.copy-flash-tftp", .endings = {"copy flash tftp"}, .when = serverAnswered,
         .action =
             [](C& c) {
                 // The saved mode is privileged EXEC, so the remote-host answer comes back to this
                 // table; ImageSaveHostAsked then drives the dialogue help and the blank-line
                 // rule.
                 ask(c, kRemoteHostQuestion);
                 c.saveMode(PrivilegedExec);
                 c.flags.StepFlags[step::ImageSaveHostAsked] = 1;
             }},
        // the dialogue goes on in global configuration mode
        {.name = "priv.copy-tftp-flash", .endings = {"copy tftp flash"}, .when = serverAnswered,
         .action =
             [](C& c) {
                 // Saving global configuration here hands the host answer to that mode's
                 // interpreter; ImageCopy is also set, which later gates
                 // priv.server-address.image-copy.
                 ask(c, kRemoteHostQuestion);
                 c.saveMode(GlobalConfig);
                 c.flags.StepFlags[step::ImageLoadHostAsked] = c.flags.StepFlags[step::ImageCopy] = 1;
             }},
        {.name = "priv.copy-running-config-tftp", .endings = {"copy running-config tftp", "copy run tftp"}, .when = serverAnswered,
         .action =
             [](C& c) {
                 // RunningConfigSaveHostAsked gates the server-address rule for the running
                 // configuration, priv.exit.after-copy and priv.blank.
                 ask(c, kRemoteHostQuestion);
                 c.saveMode(PrivilegedExec);
                 c.flags.StepFlags[step::RunningConfigSaveHostAsked] = 1;
             }},
        // the dialogue goes on in global configuration mode
        {.name = "priv.copy-tftp-run", .endings = {"copy tftp run"}, .when = serverAnswered,
         .action =
             [](C& c) {
                 // ConfigFileLoadHostAsked is left for global configuration mode, where the saved
                 // mode sends the answer.
                 ask(c, kRemoteHostQuestion);
                 c.saveMode(GlobalConfig);
                 c.flags.StepFlags[step::ConfigFileLoadHostAsked] = 1;
             }},
        {.name = "priv.c2600-d-l-12-5-3", .endings = {"c2600-d-l-12.5(3)"}, .when = serverAnswered,
         .action =
             [](C& c) {
                 // Typing the image name sets ImageCopy and ImageSaveNamed, so the server address
                 // that follows reaches priv.server-address.image-copy.
                 ask(c, kRemoteHostQuestion);
                 c.saveMode(PrivilegedExec);
                 c.flags.StepFlags[step::ImageCopy] = c.flags.StepFlags[step::ImageSaveNamed] = 1;
             }},
        {.name = "priv.server-address.image-copy", .endings = {"192.168.12.1"}, .when = [](const C& c) { return serverAnswered(c) && reached(c, step::ImageCopy); },
         .action =
             [](C& c) {
                 // Standing before the running-configuration rule, this one wins when both
                 // ImageCopy and RunningConfigSaveHostAsked are set; ImageSaveDestinationAsked
                 // then lets "y" finish the transfer.
                 ask(c, " Destination filename [c2600-d-l-12.5(3)][yes/no]? ");
                 c.saveMode(PrivilegedExec);
                 c.flags.StepFlags[step::ImageSaveDestinationAsked] = 1;
             }},
        {.name = "priv.server-address.running-config-save", .endings = {"192.168.12.1"}, .when = [](const C& c) { return serverAnswered(c) && reached(c, step::RunningConfigSaveHostAsked); },
         .action =
             [](C& c) {
                 // RunningConfigDestinationAsked lets "y" or "yes" finish the transfer and also
                 // selects the network-name dialogue help.
                 ask(c, " Destination filename [running-config]? [yes(y)]");
                 c.saveMode(PrivilegedExec);
                 c.flags.StepFlags[step::RunningConfigDestinationAsked] = 1;
             }},
        // "y" or "yes" while a destination question waits
        {.name = "priv.copy-destination-yes", .action = transferComplete, .match = answersDestinationQuestion},
        {.name = "priv.rc-tftp-12-5-06", .endings = {"rc-tftp-12-5-06"}, .when = serverAnswered,
         .action =
             [](C& c) {
                 // The fetched configuration file renames the router through the host-name row and
                 // sets both fetched flags.
                 c.setRow(HostnameRow, " RouterC");
                 c.print(" !! ");
                 c.print(" 872 bytes copied in 5.176 secs (174 bytes/sec)");
                 stay<PrivilegedExec>(c);
                 c.flags.StepFlags[step::ConfigFileFetched] = c.flags.StepFlags[step::ConfigFileFetchedToo] = 1;
             }},
        {.name = "priv.configure-terminal", .endings = {"conf t", "configure terminal"},
         .action =
             [](C& c) {
                 c.print("Enter configuration commands, one per line.  End with CNTL/Z.    ");
                 // Entering global configuration mode follows the banner, so the banner is printed
                 // before the new prompt.
                 enterMode(c, GlobalConfig);
             }},
        {.name = "priv.show-startup-config", .endings = {"sh startup-config", "show startup-config", "sh start", "show start"}, .action = showStartupConfig},
        {.name = "priv.show-running-configuration", .endings = {"show running-configuration", "show running-config", "show run", "sh run"},
         .action = showRunningConfig},
        // Enter on an empty command; inside a copy dialogue the question is offered again
        {.name = "priv.blank", .endings = {" "},
         .action =
             [](C& c) {
                 // Any of these five steps gives a pending line of the host-name cell alone;
                 // otherwise the mode's prompt comes back as usual.
                 if (reached(c, step::TransferDoneReturn) || reached(c, step::RunningConfigSaveHostAsked) || reached(c, step::ImageSaveDestinationAsked) || reached(c, step::ImageSaveNamed) || reached(c, step::ImageSaveHostAsked))
                     c.pendingLine = c.hostname();
                 else
                     stay<PrivilegedExec>(c);
             }},
        // only this short form is recognised
        {.name = "priv.sh-int-tunnel-0", .endings = {"sh int tunnel 0"}, .action = showTunnel},
        {.name = "priv.show-ip-interface-brief", .endings = {"sh ip int br", "sh ip int brief", "show ip interface brief", "show ip int brief"},
         .action = showInterfaceSummary},
        {.name = "priv.show-ip-protocol", .endings = {"sh ip protocol", "show ip protocol", "sh ip prot", "show ip prot"}, .action = showIpProtocol},
        {.name = "priv.address-ping", .action = addressPing, .match = isAddressPing},
        {.name = "priv.server-ping", .action = serverPing, .match = isServerPing},
        {.name = "priv.show-version", .endings = {"sh ver", "sh version", "show version"}, .action = showVersion},
        {.name = "priv.show-flash", .endings = {"sh flash", "show flash"}, .action = showFlash},
        // nothing is stored; the startup configuration is always shown from the running rows
        {.name = "priv.copy-running-config-startup-config", .endings = {"wr m", "copy running-config start", "copy run startup-config", "copy running-config startup-config",
                     "copy run start"},
         .action =
             [](C& c) {
                 // Two pauses and the prompt are the whole answer to every form of the save
                 // command.
                 pause();
                 pause();
                 stay<PrivilegedExec>(c);
             }},
    };
    // A reference to the static table, which is valid for the rest of the program.
    return table;
}

}  // namespace

// Exposes the same table the interpreter runs, so callers outside this file see the same rules in
// the same order.
const RuleTable<RouterConsole>& privilegedExecRules() { return rules(); }

bool priv::pingsOwnAddress(const RouterConsole& c) {
    // Compares address rows 1 to 31 as exact strings with the typed word and returns at the first
    // equal row.
    for (int r = 1; r <= 31; ++r)
        if (c.addressRow(r) == c.words[2]) return true;
    return false;
}

void privilegedExecInterpreter(RouterConsole& c) {
    const std::string line = c.commandLine.text();
    // Every word slot is cleared first, so no word of an earlier line survives into rules such as
    // isAddressPing that test words[2].empty().
    for (std::string& slot : c.words.p) slot.clear();
    c.split(line, c.words);
    // runRules returns false only when no rule in the table answered the line.
    if (!runRules(rules(), c, line)) c.reject();  // no rule answered: the rejection
}

}  // namespace brevik
