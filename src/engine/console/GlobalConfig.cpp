// Global configuration mode: the host name, the enable secret, the static routes, the routing
// blocks, the ways into interface, router and line configuration, the "?" help answers, and
// the steps of the copy dialogue with the file server that run in this mode.
#include <string>

#include "engine/Scenario.h"
#include "engine/console/Interpreters.h"
#include "engine/console/ModeSteps.h"
#include "engine/console/Rules.h"
#include "engine/console/TextBox.h"

namespace brevik {

namespace {

using C = RouterConsole;

// ---------------------------------------------------------------- building blocks

// The "ip" help answers (config.ip-help, config.ip-route-*-help) set the mode without storing it.
void ipHelp(C& c, const char* line) {
    // The help text is printed first and the mode is then kept with stayUnsaved, while most help
    // answers below go through help<GlobalConfig> and the settings that record something go
    // through stay<GlobalConfig>.
    c.print(line);
    stayUnsaved<GlobalConfig>(c);
}

// The first word comes from the splitter with the blanks around it, so a one-word line never
// passes a first-word test.
bool firstWord(const C& c, std::string_view w) {
    const std::string& p = c.words[1];
    return p.size() == w.size() + 2 && p.front() == ' ' && p.back() == ' ' && p.compare(1, w.size(), w) == 0;
}
// Unlike the first word, words[2] is compared bare; the later words share that layout, with
// words[3] the destination, words[4] the mask and words[5] the next hop, as the help rules and
// staticRoute read them.
bool ipRoute(const C& c) { return firstWord(c, "ip") && c.words[2] == "route"; }
// "router eigrp 200" passes routerWord(c, "eigrp"); each rule that uses it checks the number in
// words[3] itself.
bool routerWord(const C& c, std::string_view second) { return firstWord(c, "router") && c.words[2] == second; }

// ---------------------------------------------------------------- the copy dialogue

bool serverOk(const C& c) { return c.flags.ServerPingOk == 1; }
// The erase-and-load listing of a new flash image pager slots 0 to 14.
void eraseAndLoad(C& c) {
    // Each slot gets fixed text built anew on every call; the runs are made with
    // std::string(count, char), so slot 1 holds 48 'e' characters, slot 2 holds 66, and slots 6 to
    // 10 end in runs of 10, 70, 10, 69 and 10 '!' characters.
    auto& b = c.pagerState;
    b.put(0, "Erasing device... ");
    b.put(1, std::string(48, 'e'));
    b.put(2, std::string(66, 'e'));
    b.put(3, "...erased");
    b.put(4, "Erase of flash: complete");
    b.put(5, "loading c2600-d-l-12.5(3) from 192.168.12.1 (via");
    b.put(6, "FastEthernet0/1):" + std::string(10, '!'));
    b.put(7, std::string(70, '!'));
    b.put(8, std::string(10, '!'));
    b.put(9, std::string(69, '!'));
    b.put(10, std::string(10, '!'));
    b.put(11, "[OK - 4284648]");
    b.put(12, "Verifying chekcsum... OK (0x9C8A)");
    b.put(13, "4284648 bytes copied in 26.584 secs (555739 bytes/sec)");
    b.put(14, "end");
}

// ---------------------------------------------------------------- longer actions

void hostName(C& c) {  // config.hostname
    // words[2] is the second word, bare: "hostname RouterB" and "host RouterB" both store
    // "RouterB" in the host-name row, the same row the dialogue questions are written into.
    c.setRow(HostnameRow, c.words[2]);
    stay<GlobalConfig>(c);
}

void staticRoute(C& c) {  // config.ip-route
    // The mask row and the lead text are written for every "ip route" line that reaches this rule,
    // whatever its destination and next hop; only the two pairs tested below also record route
    // rows and flags.
    c.setRow(RouteMaskRow, c.words[4]);
    c.setRow(RouteLeadRow, "    ip route ");
    const std::string& net = c.words[3];
    const std::string& hop = c.words[5];
    if (net == "10.10.10.0" && hop == "10.10.200.2") {
        c.setRow(Route1NetRow, net);
        c.setRow(Route1HopRow, hop);
        c.flags.Route1Set = 1;
        c.flags.StaticRoutesSet = 1;
        // The count rises on every accepted line, so typing the same route twice makes
        // StaticRouteCount 2 while Route1Set stays 1.
        ++c.flags.StaticRouteCount;
    }
    // The two next hops differ, so at most one of the two blocks runs for any line.
    if (net == "10.10.10.0" && hop == "10.10.100.2") {
        c.setRow(Route2NetRow, net);
        c.setRow(Route2HopRow, hop);
        c.flags.Route2Set = 1;
        c.flags.StaticRoutesSet = 1;
        ++c.flags.StaticRouteCount;
    }
    stay<GlobalConfig>(c);
}

// The routing blocks of OSPF, EIGRP and BGP join the first three words with no blank added.
std::string joinedRouterLine(const C& c) { return c.words[1] + c.words[2] + c.words[3]; }

void enterInterface(C& c, InterfaceCode number) {  // config.interface-*
    // The number is stored before the mode is entered, so it is already in place when interface
    // configuration mode takes over.
    c.interfaceNumber() = number;
    enterMode(c, InterfaceConfig);
}

const std::string& secretHelp() {
    // Both texts are function-local statics, built on their first call while the rule table is
    // being constructed; the help ending is lower-cased to meet the lower-cased line, while the
    // secret line keeps the password's letters as defined.
    static const std::string text = "enable secret " + lowerAscii(scenario::kEnablePassword) + " ?";
    return text;
}
const std::string& secretLine() {
    static const std::string text = std::string("enable secret ") + scenario::kEnablePassword;
    return text;
}

// ---------------------------------------------------------------- the order of tests

const RuleTable<C>& rules() {
    // The table is built once, on the first call, and its rules are tested in the order written,
    // so where several rules share an ending the one listed first wins: the dialogue's "?" answers
    // come before config.help, config.exit.config-file-load before the plain exit,
    // config.blank.dialogue before config.blank, and the exact "ip route" lines before the
    // catch-all config.ip-route.
    static const RuleTable<C> table{
        {.name = "config.end", .endings = {"end"},
         .action = [](C& c) {
             enterMode(c, PrivilegedExec);
         }},
        {.name = "config.ip-route-10-10-5-0-255-255-255-0-null-0", .endings = {"ip route 10.10.5.0 255.255.255.0 null 0"},
         .action = [](C& c) {
             // This exact null route is listed ahead of config.ip-route, so it records no route
             // and returns to privileged EXEC instead of staying in this mode.
             enterMode(c, PrivilegedExec);
         }},
        {.name = "config.cnls-routing", .endings = {"cnls routing"},
         .action = [](C& c) {
             stayUnsaved<GlobalConfig>(c);
         }},
        {.name = "config.router-rip-help", .endings = {"router rip ?"}, .action = [](C& c) { help<GlobalConfig>(c, {"      <cr>"}); }},
        {.name = "config.ip-help", .action = [](C& c) { ipHelp(c, "         <route> "); },
         .match = [](const C& c, std::string_view) { return firstWord(c, "ip") && c.words[2] == "?"; }},
        {.name = "config.ip-route-help", .action = [](C& c) { ipHelp(c, "         <destination> "); },
         .match = [](const C& c, std::string_view) { return ipRoute(c) && c.words[3] == "?"; }},
        {.name = "config.ip-route-mask-help", .action = [](C& c) { ipHelp(c, "         <subnet mask> "); },
         .match = [](const C& c, std::string_view) { return ipRoute(c) && c.words[4] == "?"; }},
        {.name = "config.ip-route-next-hop-help", .action = [](C& c) { ipHelp(c, "         <next hop address> "); },
         .match = [](const C& c, std::string_view) { return ipRoute(c) && c.words[5] == "?"; }},
        // the splitter leaves everything behind the fifth blank in P5 and only ever clears
        // P6, so this answer is never given; a "?" behind a next hop reaches
        // config.ip-route-10-10-10-0-255-255-255-0-10-10-100-2-help or config.help.
        {.name = "config.ip-route-end-help", .action = [](C& c) { ipHelp(c, "         <cr> "); },
         .match = [](const C& c, std::string_view) { return ipRoute(c) && c.words[6] == "?"; }},
        {.name = "config.ip-route-10-10-10-0-255-255-255-0-fa0-2", .endings = {"ip route 10.10.10.0 255.255.255.0 fa0/2"},
         .action = [](C& c) {
             // Also taken before config.ip-route: a route through fa0/2 records nothing and keeps
             // the mode unsaved.
             stayUnsaved<GlobalConfig>(c);
         }},
        {.name = "config.ip-route-10-10-10-0-255-255-255-0-fa0-2-help", .endings = {"ip route 10.10.10.0 255.255.255.0 fa0/2 ?"},
         .action = [](C& c) {
             c.print("              <cr> ");
             stayUnsaved<GlobalConfig>(c);
         }},
        {.name = "config.ip-route-10-10-10-0-255-255-255-0-10-10-100-2-help", .endings = {"ip route 10.10.10.0 255.255.255.0 10.10.100.2 ?",
                     "ip route 10.10.10.0 255.255.255.0 10.10.200.2 ?", "line vty 0 4 ?"},
         .action = [](C& c) { ipHelp(c, "         <cr> "); }},
        {.name = "config.interface-help", .endings = {"int ?", "interface ?"},
         .action = [](C& c) { help<GlobalConfig>(c, {"      serial   -- s", "      tunnel ", "      FastEthernet -- fa"}); }},
        {.name = "config.interface-serial-help", .endings = {"int s ?", "interface s ?", "int serial ?", "interface serial ?", "int s?", "interface s?",
                     "int serial?", "interface serial?"},
         .action = [](C& c) { help<GlobalConfig>(c, {"      <0/0-1>  Serial interface number"}); }},
        {.name = "config.interface-fastethernet-help", .endings = {"interface fa ?", "int fastethernet ?", "interface fastethernet ?", "int fa ?", "interface fa?",
                     "int fastethernet?", "interface fastethernet?", "int fa?"},
         .action = [](C& c) { help<GlobalConfig>(c, {"      <0/0-4>  FastEthernet interface number"}); }},
        // the server's address while an image is being loaded
        {.name = "config.server-address.image-load", .endings = {"192.168.12.1"},
         .when = [](const C& c) { return serverOk(c) && reached(c, step::ImageCopy); },
         .action = [](C& c) {
             // This rule and config.server-address.config-file-load share the address; this one is
             // listed first, so it wins whenever an image copy has been reached, even if the
             // configuration file steps are set too.
             ask(c, " Source filename []? ");
             c.saveMode(GlobalConfig);
             // ImageSourceAsked lets config.c2600-d-l-12-5-3 take the image name, and
             // ImageLoadSourceAsked makes a "?" answer through config.help.image-load-source.
             markSteps(c, {step::ImageSourceAsked, step::ImageLoadSourceAsked});
         }},
        // the image's name
        {.name = "config.c2600-d-l-12-5-3", .endings = {"c2600-d-l-12.5(3)"},
         .when = [](const C& c) { return serverOk(c) && reached(c, step::ImageSourceAsked); },
         .action = [](C& c) {
             // The question is written straight into the host-name row, not through ask() as in
             // the address rule, so it stands where the prompt would be.
             c.setRow(HostnameRow, " Destination filename [c2600-d-l-12.5(3)]? ");
             c.outputStep();
             stay<GlobalConfig>(c);
             // ImageDestinationAsked hands the next line to config.image-destination-answer, and
             // ImageLoadConfirming makes a "?" reach config.help.image-load-confirm, listed first
             // among the "?" rules.
             markSteps(c, {step::ImageLoadConfirming, step::ImageDestinationAsked});
         }},
        // the server's address while a configuration file is being loaded
        {.name = "config.server-address.config-file-load", .endings = {"192.168.12.1"},
         .when = [](const C& c) { return serverOk(c) && reached(c, step::ConfigFileFetchedToo) && reached(c, step::ConfigFileFetched); },
         .action = [](C& c) {
             c.setRow(HostnameRow, " Source filename []? ");
             c.outputStep();
             // The pending line is set to the host-name cell, which now holds the question, so the
             // question is what is offered next.
             c.pendingLine = c.hostname();
             c.saveMode(GlobalConfig);
             // From here a "?" reaches config.help.config-file-source, and "exit" or a blank line
             // reaches the rules that offer this question again.
             markSteps(c, {step::ConfigFileSourceAsked});
         }},
        // the configuration file's name; router configuration takes the next answer
        {.name = "config.rc-tftp-12-5-06", .endings = {"rc-tftp-12-5-06"},
         .when = [](const C& c) { return serverOk(c) && reached(c, step::ConfigFileFetchedToo) && reached(c, step::ConfigFileFetched); },
         .action = [](C& c) {
             ask(c, " Destination filename [running-config]? ");
             // The saved mode is router configuration, so the answer to this destination question
             // is read by that mode's rules, not by this table.
             c.saveMode(RouterConfig);
             markSteps(c, {step::ConfigFileDestinationAsked});
         }},
        {.name = "config.int-tunnel-help", .endings = {"int tunnel ?"},
         .action = [](C& c) {
             // Unlike the other help answers, this one prints its marker and then moves into
             // interface configuration instead of staying.
             c.print("# ");
             enterMode(c, InterfaceConfig);
         }},
        {.name = "config.hostname-help", .endings = {"host ?", "hostname ?"},
         .action = [](C& c) { help<GlobalConfig>(c, {"      WORD  The system's network name", "      <cr>"}); }},
        {.name = "config.router-help", .endings = {"router?", "router ?"},
         .action = [](C& c) {
             c.outputStep();
             help<GlobalConfig>(c, {"bgp           Border Gateway Protocol",
                      "eigrp         Enhanced Interior Gateway Routing Protocol (EIGRP)",
                      "ospf          Open Shortest Path First (OSPF)",
                      "rip           Routing Information Protocol (RIP)",
                      "static        Static Routes",
                      "isis          Intermediate System-to-Intermediate System Protocol "});
         }},
        {.name = "config.router-bgp-help", .endings = {"router bgp ?"}, .action = [](C& c) { help<GlobalConfig>(c, {"      <1-65535>  Autonomous system number"}); }},
        {.name = "config.router-bgp-as-help", .action = [](C& c) { help<GlobalConfig>(c, {"      <cr>"}); },
         .match = [](const C& c, std::string_view) { return routerWord(c, "bgp") && c.words[4] == "?"; }},
        {.name = "config.router-eigrp-help", .endings = {"router eigrp ?"},
         .action = [](C& c) { help<GlobalConfig>(c, {"      <1-65535>  Autonomous system number"}); }},
        {.name = "config.router-ospf-help", .endings = {"router ospf ?"},
         .action = [](C& c) { help<GlobalConfig>(c, {"      <1-65535>  Process ID", "      <cr>"}); }},
        {.name = "config.router-static-help", .endings = {"router static ?"}, .action = [](C& c) { help<GlobalConfig>(c, {"      <cr>"}); }},
        {.name = "config.router-igrp-help", .endings = {"router igrp ?"},
         .action = [](C& c) { help<GlobalConfig>(c, {"      <1-65535>  Autonomous system number", "      <cr>"}); }},
        {.name = "config.enable-help", .endings = {"enable ?"}, .action = [](C& c) { help<GlobalConfig>(c, {"      secret"}); }},
        {.name = "config.enable-secret-help", .endings = {"enable secret ?"},
         .action = [](C& c) { help<GlobalConfig>(c, {"      LINE   The UNENCRYPTED (cleartext) 'enable' secret"}); }},
        // the lower-cased line matches the secret in small letters
        {.name = "config.enable-secret-password-help", .endings = {secretHelp()}, .action = [](C& c) { help<GlobalConfig>(c, {"      <cr>"}); }},
        {.name = "config.line-help", .endings = {"line ?"}, .action = [](C& c) { help<GlobalConfig>(c, {"      vty"}); }},
        {.name = "config.line-vty-help", .endings = {"line vty ?"}, .action = [](C& c) { help<GlobalConfig>(c, {"      <0-4>  First Line number"}); }},
        {.name = "config.line-vty-0-help", .endings = {"line vty 0 ?"},
         .action = [](C& c) { help<GlobalConfig>(c, {"      <1-4>  Last Line number", "      <cr>"}); }},
        {.name = "config.exit-help", .endings = {"exit ?", "exit?"}, .action = [](C& c) { help<GlobalConfig>(c, {"      <cr>"}); }},
        // "?" while the copy dialogue waits for an answer
        {.name = "config.help.image-load-confirm", .endings = {"?"},
         .when = [](const C& c) { return serverOk(c) && reached(c, step::ImageLoadConfirming); },
         .action = [](C& c) { dialogueHelp<GlobalConfig>(c, "      press ENTER to load file"); }},
        {.name = "config.help.image-load-source", .endings = {"?"},
         .when = [](const C& c) { return serverOk(c) && reached(c, step::ImageLoadSourceAsked); },
         .action = [](C& c) { dialogueHelp<GlobalConfig>(c, "      NETWORK-FILENAME"); }},
        {.name = "config.help.image-load-host", .endings = {"?"},
         .when = [](const C& c) { return serverOk(c) && reached(c, step::ImageLoadHostAsked); },
         .action = [](C& c) { dialogueHelp<GlobalConfig>(c, "      A.B.C.D"); }},
        {.name = "config.help.config-file-destination", .endings = {"?"},
         .when = [](const C& c) { return serverOk(c) && reached(c, step::ConfigFileDestinationAsked) && reached(c, step::ConfigFileFetchedToo) && reached(c, step::ConfigFileFetched); },
         .action = [](C& c) { dialogueHelp<GlobalConfig>(c, "      Press ENTER to load file"); }},
        {.name = "config.help.config-file-source", .endings = {"?"},
         .when = [](const C& c) { return serverOk(c) && reached(c, step::ConfigFileFetchedToo) && reached(c, step::ConfigFileFetched) && reached(c, step::ConfigFileSourceAsked); },
         .action = [](C& c) {
             dialogueHelp<GlobalConfig>(c, "      network-name");
             // Each "?" moves the help on by one question: with the file fetched, the first "?"
             // answers "A.B.C.D" and marks ConfigFileSourceAsked, the second answers
             // "network-name" and marks ConfigFileDestinationAsked, and after that "Press ENTER to
             // load file" is given; for this the three rules are listed latest step first.
             markSteps(c, {step::ConfigFileDestinationAsked});
         }},
        {.name = "config.help.config-file-fetched", .endings = {"?"},
         .when = [](const C& c) { return serverOk(c) && reached(c, step::ConfigFileFetchedToo) && reached(c, step::ConfigFileFetched); },
         .action = [](C& c) {
             dialogueHelp<GlobalConfig>(c, "      A.B.C.D");
             // Marking the source step here lets config.help.config-file-source, listed above,
             // take the next "?".
             markSteps(c, {step::ConfigFileSourceAsked});
         }},
        {.name = "config.interface-fastethernet-0-0-help", .endings = {"interface fastethernet 0/0 ?", "interface fa 0/0 ?", "int fa 0/0 ?", "int fastethernet 0/0 ?",
                     "int fa0/0 ?"},
         .action = [](C& c) { help<GlobalConfig>(c, {"      <cr>"}); }},
        {.name = "config.cnls-help", .endings = {"cnls ?"}, .action = [](C& c) { help<GlobalConfig>(c, {"      routing"}); }},
        {.name = "config.help", .endings = {"?"},
         .action = [](C& c) {
             // The plain help list comes after every conditioned "?" rule, so it answers only when
             // no dialogue question applies.
             help<GlobalConfig>(c, {"      cnls", "      enable", "      exit", "      interface -- int", "      hostname", "      ip",
                      "      line", "      router"});
         }},
        {.name = "config.hostname", .action = hostName,
         .match = [](const C& c, std::string_view) { return firstWord(c, "hostname") || firstWord(c, "host"); }},
        {.name = "config.router-rip", .action =
             [](C& c) {
                 // RIP and IS-IS write the same RouterRipIsisRow, so whichever was entered last is
                 // shown; only RIP sets a flag.
                 c.setRow(RouterRipIsisRow, "router rip");
                 c.flags.RipSet = 1;
                 c.routingProtocol = "rip";
                 enterMode(c, RouterConfig);
             },
         .match = [](const C& c, std::string_view) { return routerWord(c, "rip"); }},
        {.name = "config.router-isis", .action =
             [](C& c) {
                 // No flag is set for IS-IS; only the row and routingProtocol record it.
                 c.setRow(RouterRipIsisRow, "router isis");
                 c.routingProtocol = "isis";
                 enterMode(c, RouterConfig);
             },
         .match = [](const C& c, std::string_view) { return routerWord(c, "isis"); }},
        {.name = "config.ip-route", .action = staticRoute, .match = [](const C& c, std::string_view) { return ipRoute(c); }},
        {.name = "config.router-igrp.bare", .action =
             [](C& c) {
                 // A bare "router igrp" leaves words[3] empty; this rule sits before
                 // config.router-igrp, so that case complains and stays instead of entering router
                 // configuration.
                 c.print("% Incomplete Command.");
                 stay<GlobalConfig>(c);
             },
         .match = [](const C& c, std::string_view) { return routerWord(c, "igrp") && c.words[3].empty(); }},
        // the first word keeps its blanks, so the row reads " router  igrp 200"
        {.name = "config.router-igrp", .action =
             [](C& c) {
                 // Any IGRP number is taken here, while the OSPF, EIGRP and BGP rules below each
                 // accept a single number.
                 c.setRow(RouterIgrpRow, c.words[1] + " " + c.words[2] + " " + c.words[3]);
                 c.flags.IgrpSet = 1;
                 c.routingProtocol = "igrp";
                 enterMode(c, RouterConfig);
             },
         .match = [](const C& c, std::string_view) { return routerWord(c, "igrp"); }},
        {.name = "config.router-ospf-100", .action =
             [](C& c) {
                 // The row is the three words run together: " router " + "ospf" + "100" gives "
                 // router ospf100". Other process numbers find no rule of their own here.
                 c.setRow(RouterOspfRow, joinedRouterLine(c));
                 c.flags.OspfSet = 1;
                 enterMode(c, RouterConfig);
             },
         .match = [](const C& c, std::string_view) { return routerWord(c, "ospf") && c.words[3] == "100"; }},
        {.name = "config.router-eigrp-200", .action =
             [](C& c) {
                 c.setRow(RouterEigrpRow, joinedRouterLine(c));
                 // These four address rows get fixed values whichever device typed the line, since
                 // this rule does not check deviceIndex.
                 c.setAddressRow(RouterCLanAddressRow, "10.10.5.250");
                 c.setAddressRow(RouterBFa03AddressRow, "10.10.150.1");
                 c.setAddressRow(RouterBFa02AddressRow, "10.10.200.2");
                 c.setAddressRow(RouterCFa02AddressRow, "10.10.100.2");
                 c.flags.EigrpSet = 1;
                 enterMode(c, RouterConfig);
             },
         .match = [](const C& c, std::string_view) { return routerWord(c, "eigrp") && c.words[3] == "200"; }},
        {.name = "config.router-bgp-65002", .action =
             [](C& c) {
                 c.flags.BgpSet = 1;
                 c.setRow(RouterBgpRow, joinedRouterLine(c));
                 enterMode(c, RouterConfig);
             },
         .match = [](const C& c, std::string_view) { return routerWord(c, "bgp") && c.words[3] == "65002"; }},
        {.name = "config.interface-fastethernet-0-0", .endings = {"interface fastethernet 0/0", "int fastethernet 0/0", "int fa 0/0", "interface fa 0/0", "int fa0/0"},
         .action = [](C& c) { enterInterface(c, InterfaceFa00); }},
        {.name = "config.interface-fastethernet-0-1", .endings = {"interface fastethernet 0/1", "int fastethernet 0/1", "int fa 0/1", "interface fa 0/1", "int fa0/1"},
         .action = [](C& c) { enterInterface(c, InterfaceFa01); }},
        {.name = "config.interface-fastethernet-0-2", .endings = {"interface fastethernet 0/2", "int fastethernet 0/2", "int fa 0/2", "interface fa 0/2", "int fa0/2"},
         .action = [](C& c) { enterInterface(c, InterfaceFa02); }},
        // Routers A and C have no FastEthernet 0/3
        {.name = "config.interface-fastethernet-0-3.missing", .endings = {"interface fastethernet 0/3", "int fastethernet 0/3", "int fa 0/3", "interface fa 0/3", "int fa0/3"},
         .when = [](const C& c) { return c.deviceIndex == RouterA || c.deviceIndex == RouterC; },
         .action =
             [](C& c) {
                 // Routers A and C get this message and stay; for RouterB the next rule enters the
                 // interface, and for any other device neither rule applies.
                 c.print("  ");
                 c.print("the interface is not available");
                 stay<GlobalConfig>(c);
             }},
        {.name = "config.interface-fastethernet-0-3", .endings = {"interface fastethernet 0/3", "int fastethernet 0/3", "int fa 0/3", "interface fa 0/3", "int fa0/3"},
         .when = [](const C& c) { return c.deviceIndex == RouterB; },
         .action = [](C& c) { enterInterface(c, InterfaceFa03); }},
        {.name = "config.int-serial-0-0", .endings = {"int serial 0/0", "int s0/0", "interface s0/0", "int s 0/0"},
         .action = [](C& c) { enterInterface(c, InterfaceSerial00); }},
        {.name = "config.interface-s0-1", .endings = {"int s 0/1", "int s0/1", "interface s0/1", "int serial 0/1"},
         .action = [](C& c) { enterInterface(c, InterfaceSerial01); }},
        // the line is shown again after the host name, then the complaint
        {.name = "config.router", .endings = {"router"},
         .action =
             [](C& c) {
                 // The pending line is set before outputStep, so the echoed line comes before the
                 // complaint printed next.
                 c.pendingLine = c.promptLine(GlobalConfig) + "router ";
                 c.outputStep();
                 c.print("% Incomplete Command.");
                 stay<GlobalConfig>(c);
             }},
        // "exit" while a loading dialogue waits for an answer offers the question again
        {.name = "config.exit.config-file-load", .endings = {"exit"},
         .when = [](const C& c) { return reached(c, step::ConfigFileLoadHostAsked) || reached(c, step::ConfigFileSourceAsked); },
         .action =
             [](C& c) {
                 // Global configuration stays the saved mode and the question held in the
                 // host-name cell is offered again; any other "exit" falls to the next rule and
                 // returns to privileged EXEC.
                 c.pendingLine = c.hostname();
                 c.saveMode(GlobalConfig);
             }},
        {.name = "config.exit.flash-erase-confirmed", .endings = {"exit"}, .action = [](C& c) { enterMode(c, PrivilegedExec); }},
        // the erase-and-load listing, back in privileged EXEC mode. The mode is set
        // before the listing is paged so that the pager ends with the privileged prompt.
        {.name = "config.flash-erase-confirmed", .when = [](const C& c) { return serverOk(c) && reached(c, step::FlashEraseConfirmed); },
         .action =
             [](C& c) {
                 // These three rules have no ending and are chosen by their steps alone. They are
                 // listed latest step first because earlier steps may still be reached: after the
                 // destination answer marks FlashEraseAsked, the next line meets
                 // config.flash-erase-answer before config.image-destination-answer, and after
                 // that answer marks FlashEraseConfirmed, config.flash-erase-confirmed comes first
                 // again.
                 c.setRow(HostnameRow, " RouterC");
                 eraseAndLoad(c);
                 c.saveMode(PrivilegedExec);
                 c.startPager();
                 markSteps(c, {step::ImageLoadConfirming, step::ImageUpgraded, step::ImageLoaded});
             }},
        {.name = "config.flash-erase-answer", .when = [](const C& c) { return serverOk(c) && reached(c, step::FlashEraseAsked); },
         .action =
             [](C& c) {
                 // The "[confirm]" prompt goes into the host-name cell and then into the pending
                 // line, so it follows the printed warning as the line to answer.
                 c.setRow(HostnameRow, "[confirm]");
                 c.print(" Erasing the flash filesystem will remove all file! Continiue? ");
                 c.pendingLine = c.hostname();
                 c.saveMode(GlobalConfig);
                 markSteps(c, {step::FlashEraseConfirmed, step::ImageLoadConfirming});
             }},
        {.name = "config.image-destination-answer", .when = [](const C& c) { return serverOk(c) && reached(c, step::ImageDestinationAsked); },
         .action =
             [](C& c) {
                 // Whatever is typed, any line that reaches this rule answers the destination
                 // question: the overwrite warning and the access line are printed, and the erase
                 // question takes the prompt's place.
                 c.setRow(HostnameRow, "Erase flash: before copying? [confirm]");
                 c.print(" %Warning:There is a file already existing with this name ");
                 c.print(" Do you want to over write? [confirm] ");
                 c.print(" Accessing tftp://192.168.12.1/c2600-d-l-12.5(3)... ");
                 c.pendingLine = c.hostname();
                 c.saveMode(GlobalConfig);
                 markSteps(c, {step::FlashEraseAsked, step::ImageLoadConfirming});
             }},
        {.name = "config.blank.dialogue", .endings = {" "},
         .when = [](const C& c) { return reached(c, step::ConfigFileLoadHostAsked) || reached(c, step::ImageLoadHostAsked) || reached(c, step::ImageSourceAsked) || reached(c, step::ConfigFileSourceAsked); },
         .action =
             [](C& c) {
                 // A blank line while the server address or a source name is awaited offers the
                 // same question again; config.blank below answers a blank line only outside these
                 // steps.
                 c.pendingLine = c.hostname();
                 c.saveMode(GlobalConfig);
             }},
        {.name = "config.blank", .endings = {" "},
         .action =
             [](C& c) {
                 // Outside the dialogue a blank line only keeps the mode, through stay rather than
                 // stayUnsaved.
                 stay<GlobalConfig>(c);
             }},
        // the secret is taken only as typed, capitals included; nothing records it
        {.name = "config.enable-secret", .action =
             [](C& c) {
                 // This rule is matched against typedLine, not the lower-cased line, and it comes
                 // after the help rule built from secretHelp(), so a trailing "?" gets help and
                 // only the secret as typed, capitals included, reaches here.
                 stay<GlobalConfig>(c);
             },
         .match = [](const C& c, std::string_view) { return endsWith(c.typedLine, secretLine()); }},
        {.name = "config.line-vty-0-4", .endings = {"line vty 0 4"}, .action = [](C& c) { enterMode(c, LineConfig); }},
    };
    return table;
}

}  // namespace

// Returns the same static table that globalConfigInterpreter tests.
const RuleTable<RouterConsole>& globalConfigRules() { return rules(); }

void globalConfigInterpreter(RouterConsole& c) {
    // The line is copied out of the command line, and split fills c.words, which every match
    // lambda above reads; the split has to come before runRules.
    const std::string line = c.commandLine.text();
    c.split(line, c.words);
    // runRules reports whether any rule answered; when none did, for example "router ospf 5" with
    // no dialogue step reached, reject() gives the rejection.
    if (!runRules(rules(), c, line)) c.reject();  // no rule answered: the rejection
}

}  // namespace brevik
