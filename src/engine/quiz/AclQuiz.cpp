// The Access List Challenge: 43 questions. Most show a numbered list and a packet and ask
// what the list does with it, computed by the evaluator; the others ask for the wildcard mask
// of a range, the number ranges, where a list belongs and what a mistaken line does.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/quiz/AccessList.h"
#include "engine/quiz/QuizBuild.h"

namespace brevik::quizbuild {

namespace {

using acl::AddressMatch;
using acl::Line;
using acl::List;
using acl::Packet;
using acl::PortMatch;
using acl::Protocol;
using ipv4::Address;
using ipv4::format;

Address octets(int a, int b, int c, int d) {
    return static_cast<Address>(a) << 24 | static_cast<Address>(b) << 16 | static_cast<Address>(c) << 8 |
           static_cast<Address>(d);
}

int standardNumber(Rng& rng) { return rng.chance(80) ? rng.between(1, 99) : rng.between(1300, 1999); }
int extendedNumber(Rng& rng) { return rng.chance(80) ? rng.between(100, 199) : rng.between(2000, 2699); }

// The addresses of one question: a source side and a destination side, each a /16 of private
// space, so that the lines of a list overlap often enough to make the order matter.
struct Sides {
    Address source;
    Address destination;
};

Sides randomSides(Rng& rng) {
    auto base = [&]() -> Address {
        switch (rng.below(3)) {
        case 0: return octets(10, rng.between(0, 255), 0, 0);
        case 1: return octets(172, rng.between(16, 31), 0, 0);
        default: return octets(192, 168, 0, 0);
        }
    };
    Sides s{base(), base()};
    while (s.destination == s.source) s.destination = base();
    return s;
}

// A match on one side: a host, a subnet of /16 to /30 (its third octet drawn small, so that
// lines meet), or any.
AddressMatch randomMatch(Rng& rng, Address side, bool allowAny) {
    const int roll = static_cast<int>(rng.below(100));
    const Address a = side | octets(0, 0, rng.between(0, 7), rng.between(0, 255));
    if (allowAny && roll < 15) return AddressMatch::any();
    if (roll < 45) return AddressMatch::host(a);
    const int prefix = rng.chance(50) ? 24 : rng.between(16, 30);
    return {a & ipv4::maskOfPrefix(prefix), ipv4::wildcardOfPrefix(prefix)};
}

constexpr std::array<int, 12> kWellKnown{20, 21, 22, 23, 25, 53, 69, 80, 110, 143, 161, 443};

PortMatch randomPortMatch(Rng& rng) {
    switch (rng.below(8)) {
    case 0: return {PortMatch::Op::Gt, 1023, 0};
    case 1: return {PortMatch::Op::Lt, 1024, 0};
    case 2: return {PortMatch::Op::Range, 20, 23};
    default: return {PortMatch::Op::Eq, rng.pick(std::vector<int>(kWellKnown.begin(), kWellKnown.end())), 0};
    }
}

Line randomExtendedLine(Rng& rng, const Sides& sides) {
    Line l;
    l.permit = rng.chance(55);
    const int roll = static_cast<int>(rng.below(100));
    l.protocol = roll < 50 ? Protocol::Tcp : roll < 70 ? Protocol::Udp : roll < 82 ? Protocol::Icmp : Protocol::Ip;
    l.source = randomMatch(rng, sides.source, true);
    l.destination = randomMatch(rng, sides.destination, true);
    if (l.protocol == Protocol::Tcp || l.protocol == Protocol::Udp) {
        if (rng.chance(75)) l.destinationPort = randomPortMatch(rng);
        if (rng.chance(10)) l.sourcePort = randomPortMatch(rng);
    }
    if (l.protocol == Protocol::Tcp && l.permit && rng.chance(20)) l.established = true;
    return l;
}

Line randomStandardLine(Rng& rng, const Sides& sides) {
    Line l;
    l.permit = rng.chance(55);
    l.source = randomMatch(rng, sides.source, false);
    return l;
}

// An address that `m` matches (its wildcard bits drawn at random).
Address inside(Rng& rng, const AddressMatch& m) {
    return (m.address & ~m.wildcard) | (static_cast<Address>(rng.next()) & m.wildcard);
}

int portInside(Rng& rng, const PortMatch& p) {
    switch (p.op) {
    case PortMatch::Op::Eq: return p.low;
    case PortMatch::Op::Gt: return rng.between(p.low + 1, 65535);
    case PortMatch::Op::Lt: return rng.between(1, p.low - 1);
    case PortMatch::Op::Range: return rng.between(p.low, p.high);
    case PortMatch::Op::None: break;
    }
    return rng.chance(50) ? rng.pick(std::vector<int>(kWellKnown.begin(), kWellKnown.end())) : rng.between(1024, 65535);
}

// A packet aimed at line `target` of the list (the first match is checked by the caller), or
// at nothing in particular when `target` is null: near the sides, sometimes outside them.
Packet packetFor(Rng& rng, const List& list, const Sides& sides, const Line* target) {
    Packet p;
    const int roll = static_cast<int>(rng.below(100));
    p.protocol = roll < 50 ? Protocol::Tcp : roll < 75 ? Protocol::Udp : roll < 90 ? Protocol::Icmp : Protocol::Ip;
    if (target && list.extended() && target->protocol != Protocol::Ip) p.protocol = target->protocol;
    const AddressMatch anySource{sides.source | octets(0, 0, rng.between(0, 7), 0), 255};
    const AddressMatch anyDestination{sides.destination | octets(0, 0, rng.between(0, 7), 0), 255};
    p.source = inside(rng, target ? target->source : anySource);
    if (!target && rng.chance(15)) p.source = octets(rng.between(11, 126), rng.between(0, 255), rng.between(0, 255), rng.between(1, 254));
    p.destination = inside(rng, target && list.extended() ? target->destination : anyDestination);
    const bool useTarget = target && list.extended();
    p.destinationPort = portInside(rng, useTarget ? target->destinationPort : PortMatch{});
    p.sourcePort = useTarget && target->sourcePort.op != PortMatch::Op::None ? portInside(rng, target->sourcePort)
                                                                             : rng.between(1024, 65535);
    p.ackOrRst = useTarget && target->established ? true : rng.chance(30);
    return p;
}

// Why a line does not match a packet, in a word or two.
std::string missedOn(const Line& l, const Packet& p, bool extended) {
    if (!l.source.matches(p.source)) return "the source";
    if (!extended) return {};
    if (l.protocol != Protocol::Ip && l.protocol != p.protocol) return "the protocol";
    if (!l.destination.matches(p.destination)) return "the destination";
    const bool ports = l.protocol == Protocol::Tcp || l.protocol == Protocol::Udp;
    if (ports && !l.sourcePort.matches(p.sourcePort)) return "the source port";
    if (ports && !l.destinationPort.matches(p.destinationPort)) return "the destination port";
    if (l.protocol == Protocol::Tcp && l.established && !p.ackOrRst) return "established (no ACK or RST)";
    return {};
}

// The choices of a verdict question. Edition 2 writes all four in one form, "Permitted: line 2
// matches first", "Denied: no line matches".
struct Verdicts {
    int edition;
    std::string byLine(bool permit, int line) const {
        if (edition == kFirstQuizEdition) return (permit ? "Permitted by line " : "Denied by line ") + std::to_string(line);
        return (permit ? "Permitted: line " : "Denied: line ") + std::to_string(line) + " matches first";
    }
    std::string implicitDeny() const {
        return edition == kFirstQuizEdition ? "Denied by the implicit deny at the end" : "Denied: no line matches";
    }
    std::string noMatchPermit() const { return "Permitted: no line matches"; }
};

std::string listText(const List& list) {
    std::string out;
    for (std::size_t i = 0; i < list.lines.size(); ++i) out += "\n  " + list.format(list.lines[i]);
    return out;
}

// The explanation of a verdict: the lines passed over and why, then the deciding line.
std::string verdictExplanation(const List& list, const Packet& p) {
    const auto first = list.firstMatch(p);
    const int passed = first ? *first - 1 : static_cast<int>(list.lines.size());
    std::string out;
    bool alike = true;
    for (int i = 1; i < passed; ++i)
        alike = alike && missedOn(list.lines[i], p, list.extended()) == missedOn(list.lines[0], p, list.extended());
    if (passed == 1) {
        out += "Line 1 misses on " + missedOn(list.lines[0], p, list.extended()) + ";\n";
    } else if (passed > 1 && alike) {
        out += (passed == 2 ? std::string("Lines 1 and 2") : "Lines 1 to " + std::to_string(passed)) + " miss on " +
               missedOn(list.lines[0], p, list.extended()) + ";\n";
    } else if (passed > 1 && passed <= 3) {
        for (int i = 0; i < passed; ++i)
            out += (i == 0 ? "Line 1 misses on " : ", line " + std::to_string(i + 1) + " on ") +
                   missedOn(list.lines[i], p, list.extended());
        out += ";\n";
    } else if (passed > 3) {
        out += "Lines 1 to " + std::to_string(passed) + " do not match;\n";
    }
    if (first) out += std::string(passed > 0 ? "line " : "Line ") + std::to_string(*first) + " is the first match: " +
                      (list.lines[*first - 1].permit ? "permitted." : "denied.");
    else out += std::string(passed > 0 ? "no line matches, so " : "") + "the implicit deny at the end drops it.";
    return out;
}

// A verdict question: right is the evaluator's; wrong are the later lines that also match
// (the first match ends the walk), the other end of the list, the other lines, the opposite
// verdict. Edition 1 keeps the choices in list order; edition 2 shuffles them.
QuizQuestion verdictQuestion(Rng& rng, const List& list, const Packet& p, const std::string& lead, int edition) {
    const Verdicts v{edition};
    const auto byLine = [&v](bool permit, int line) { return v.byLine(permit, line); };
    const std::string implicitDeny = v.implicitDeny(), noMatchPermit = v.noMatchPermit();
    const auto first = list.firstMatch(p);
    const std::string right = first ? byLine(list.lines[*first - 1].permit, *first) : implicitDeny;
    std::vector<std::string> wrong;
    for (std::size_t i = first ? *first : 0; i < list.lines.size(); ++i)
        if (list.lines[i].matches(p, list.extended())) wrong.push_back(byLine(list.lines[i].permit, static_cast<int>(i) + 1));
    wrong.push_back(first ? implicitDeny : noMatchPermit);
    std::vector<std::string> others;
    for (std::size_t i = 0; i < list.lines.size(); ++i) others.push_back(byLine(list.lines[i].permit, static_cast<int>(i) + 1));
    rng.shuffle(others);
    wrong.insert(wrong.end(), others.begin(), others.end());
    wrong.push_back(noMatchPermit);
    if (first) wrong.push_back(byLine(!list.lines[*first - 1].permit, *first));
    for (std::size_t i = 0; i < list.lines.size(); ++i) wrong.push_back(byLine(!list.lines[i].permit, static_cast<int>(i) + 1));
    const auto order = [&](const std::string& c) {
        if (c == implicitDeny) return 1000;
        if (c == noMatchPermit) return 1001;
        return std::stoi(c.substr(c.rfind(' ') + 1));
    };
    return assemble(rng, lead + listText(list) + "\nWhat happens to " + acl::describe(p) + "?", right, wrong,
                    [](Rng&) { return std::string(); }, verdictExplanation(list, p),
                    edition == kFirstQuizEdition ? std::function<int(const std::string&)>(order) : nullptr);
}

// A list of one to six random lines and a packet whose fate is drawn first: decided by a
// given line or by the implicit deny.
QuizQuestion randomListQuestion(Rng& rng, bool extended, int edition) {
    const Sides sides = randomSides(rng);
    List list;
    list.number = extended ? extendedNumber(rng) : standardNumber(rng);
    const int count = rng.between(1, 6);
    for (int i = 0; i < count; ++i)
        list.lines.push_back(extended ? randomExtendedLine(rng, sides) : randomStandardLine(rng, sides));
    if (rng.chance(20)) {  // a closing catch-all, as lists often end
        Line all;
        all.permit = true;
        all.source = AddressMatch::any();
        if (static_cast<int>(list.lines.size()) < 6) list.lines.push_back(all);
    }
    const int target = rng.between(0, static_cast<int>(list.lines.size()));  // == size: the implicit deny
    Packet p = packetFor(rng, list, sides, nullptr);
    for (int tries = 0; tries < 200; ++tries) {
        const bool toLine = target < static_cast<int>(list.lines.size());
        const Packet candidate = packetFor(rng, list, sides, toLine ? &list.lines[target] : nullptr);
        const auto first = list.firstMatch(candidate);
        if ((toLine && first && *first == target + 1) || (!toLine && !first)) {
            p = candidate;
            break;
        }
    }
    return verdictQuestion(rng, list, p, "Access list " + std::to_string(list.number) + " filters packets on an interface:",
                           edition);
}

QuizQuestion rangeQuestion(Rng& rng) {
    const Sides sides = randomSides(rng);
    const int p = rng.between(16, 30);
    const ipv4::Subnet s{sides.source | octets(0, 0, rng.between(0, 255), rng.between(0, 255)), p};
    const Address n = s.network();
    const Address wc = ipv4::wildcardOfPrefix(p);
    const int shift = 8 * (3 - s.interestingOctet());
    const Address blockMistake = (wc & ~(Address{255} << shift)) | (static_cast<Address>(s.blockSize() & 255) << shift);
    auto pair = [&](Address a, Address w) { return format(a) + " " + format(w); };
    return assemble(rng,
                    "Which address and wildcard mask in an access list match exactly the addresses " + format(n) + " to " +
                        format(s.broadcast()) + "?",
                    pair(n, wc),
                    {pair(n, s.mask()), pair(n, blockMistake), pair(n, ipv4::wildcardOfPrefix(p - 1)),
                     pair(n, ipv4::wildcardOfPrefix(p + 1)), pair(s.broadcast(), wc)},
                    [&](Rng& r) { return pair(n, ipv4::wildcardOfPrefix(std::clamp(p + r.between(-3, 3), 8, 31))); },
                    "The range is " + std::to_string(s.size()) + " addresses from a multiple of " + std::to_string(s.size()) +
                        ": /" + std::to_string(p) + ";\nits wildcard is the mask inverted, " + format(wc) + ".");
}

QuizQuestion numberQuestion(Rng& rng) {
    const bool standard = rng.chance(50);
    const auto other = [standard](Rng& r) {
        return std::to_string(standard ? extendedNumber(r) : standardNumber(r));
    };
    const auto nonIp = [](Rng& r) { return std::to_string(r.chance(50) ? r.between(200, 299) : r.between(700, 799)); };
    const std::string right = std::to_string(standard ? standardNumber(rng) : extendedNumber(rng));
    return assemble(rng, std::string("Which of these numbers makes ") + (standard ? "a standard" : "an extended") + " IP access list?",
                    right, {other(rng), other(rng), nonIp(rng)}, other,
                    "Standard IP lists are numbered 1-99 and 1300-1999;\nextended IP lists 100-199 and 2000-2699.");
}

QuizQuestion placementQuestion(Rng& rng) {
    const bool standard = rng.chance(50);
    const Sides sides = randomSides(rng);
    const char* routers[] = {"Router A", "Router B", "Router C"};
    const int s = rng.between(0, 2);
    int d = rng.between(0, 2);
    while (d == s) d = rng.between(0, 2);
    const std::string src = routers[s], dst = routers[d];
    const std::string lanS = "Fa0/" + std::to_string(rng.between(0, 1)), lanD = "Fa0/" + std::to_string(rng.between(0, 1));
    const Address host = sides.source | octets(0, 0, rng.between(1, 9), rng.between(2, 250));
    const Address server = sides.destination | octets(0, 0, rng.between(1, 9), rng.between(2, 250));
    const std::string nearDest = "On " + dst + ", outbound on " + lanD + " (near the destination)";
    const std::string nearSource = "On " + src + ", inbound on " + lanS + " (near the source)";
    const std::string wrongDirDest = "On " + dst + ", inbound on " + lanD;
    const std::string wrongDirSource = "On " + src + ", outbound on " + lanS;
    const std::string text = "The host " + format(host) + " is on the LAN of " + src + "'s " + lanS + "; the server " +
                             format(server) + " is on the LAN of " + dst + "'s " + lanD + ".\n" +
                             (standard ? "A standard" : "An extended") + " access list is to stop the host from reaching the server" +
                             (standard ? "" : " by Telnet") + ". Where does it belong?";
    const auto order = [](const std::string& c) { return static_cast<int>(c.size()); };
    return assemble(rng, text, standard ? nearDest : nearSource,
                    {standard ? nearSource : nearDest, wrongDirDest, wrongDirSource}, [](Rng&) { return std::string(); },
                    standard ? "A standard list tests only the source: near the source it would cut the host off from "
                               "everything,\nso it goes near the destination, outbound towards the server's LAN."
                             : "An extended list names the destination and port, so it goes near the source:\nthe "
                               "denied traffic is dropped before it crosses the network.",
                    order);
}

// Mistakes: a subnet mask typed where a wildcard belongs.
QuizQuestion maskForWildcardQuestion(Rng& rng) {
    const Sides sides = randomSides(rng);
    const int p = rng.chance(60) ? 24 : rng.between(16, 28);
    const ipv4::Subnet meant{sides.source | octets(0, 0, rng.between(0, 255), 0), p};
    List list;
    list.number = standardNumber(rng);
    list.lines.push_back({true, Protocol::Ip, {meant.network(), meant.mask()}, {}, AddressMatch::any(), {}, false});
    const Line& line = list.lines[0];
    Address right;
    do right = inside(rng, line.source);
    while (meant.contains(right) || ipv4::classfulPrefix(right) == 0 || (right >> 24) == 127 || (right >> 24) == 0);
    std::vector<std::string> wrong;
    for (int i = 0; i < 12 && wrong.size() < 6; ++i) {
        const Address a = meant.network() | (static_cast<Address>(rng.next()) & ~meant.mask());
        if (!line.source.matches(a)) wrong.push_back(format(a));
    }
    return assemble(rng,
                    "To permit " + format(meant.network()) + "/" + std::to_string(p) + " someone typed:\n  " + list.format(line) +
                        "\nWhich source address does this line match?",
                    format(right), wrong,
                    [&](Rng& r) {
                        const Address a = static_cast<Address>(r.next());
                        return line.source.matches(a) ? std::string() : format(a);
                    },
                    "As a wildcard, " + format(meant.mask()) + " ignores the network bits and checks the host bits:\nthe "
                        "line matches any address whose host bits are all zero, and none of the hosts meant.");
}

// Mistakes with a packet to decide: a line in the wrong order, a list without a permit, a
// port on the source side, established on a first packet.
QuizQuestion mistakeVerdictQuestion(Rng& rng, int which, int edition) {
    const Sides sides = randomSides(rng);
    const Address host = sides.source | octets(0, 0, rng.between(1, 7), rng.between(2, 250));
    const Address server = sides.destination | octets(0, 0, rng.between(1, 7), rng.between(2, 250));
    const int port = rng.chance(50) ? 80 : 443;
    List list;
    Packet p;
    std::string lead;
    switch (which) {
    case 0: {  // a host line below the subnet line that already decides it
        list.number = standardNumber(rng);
        const int prefix = rng.chance(50) ? 24 : 16;
        list.lines.push_back({false, Protocol::Ip, {host & ipv4::maskOfPrefix(prefix), ipv4::wildcardOfPrefix(prefix)}, {}, AddressMatch::any(), {}, false});
        list.lines.push_back({true, Protocol::Ip, AddressMatch::host(host), {}, AddressMatch::any(), {}, false});
        list.lines.push_back({true, Protocol::Ip, AddressMatch::any(), {}, AddressMatch::any(), {}, false});
        p = {Protocol::Tcp, host, server, rng.between(1024, 65535), port, false};
        lead = "This list was meant to let " + format(host) + " through and stop the rest of its subnet:";
        break;
    }
    case 1: {  // only a deny: the implicit deny takes the rest
        list.number = extendedNumber(rng);
        list.lines.push_back({false, Protocol::Tcp, AddressMatch::any(), {}, AddressMatch::host(server), {PortMatch::Op::Eq, 23, 0}, false});
        p = {Protocol::Tcp, host, server, rng.between(1024, 65535), port, false};
        lead = "This list was meant to stop Telnet to " + format(server) + " and nothing else:";
        break;
    }
    case 2: {  // the port written after the source: it tests the source port
        list.number = extendedNumber(rng);
        list.lines.push_back({true, Protocol::Tcp, AddressMatch::any(), {PortMatch::Op::Eq, port, 0}, AddressMatch::host(server), {}, false});
        p = {Protocol::Tcp, host, server, rng.between(1024, 65535), port, false};
        lead = "This list was meant to let web requests reach " + format(server) + ":";
        break;
    }
    default: {  // established on the line that should let new sessions in
        list.number = extendedNumber(rng);
        list.lines.push_back({true, Protocol::Tcp, AddressMatch::any(), {}, AddressMatch::host(server), {PortMatch::Op::Eq, port, 0}, true});
        p = {Protocol::Tcp, host, server, rng.between(1024, 65535), port, false};
        lead = "This list was meant to let new web sessions reach " + format(server) + ":";
        break;
    }
    }
    return verdictQuestion(rng, list, p, lead, edition);
}

// ---- Edition 2: writing an access list, and applying it.

// Where a list goes and in which direction: the host on one router's LAN, the server on
// another's; a standard list goes out towards the destination's LAN, an extended one in on
// the source's LAN. All four choices are the commands that apply it, in one form.
QuizQuestion applyQuestion(Rng& rng) {
    const bool standard = rng.chance(50);
    const Sides sides = randomSides(rng);
    const char* routers[] = {"Router A", "Router B", "Router C"};
    const int s = rng.between(0, 2);
    int d = rng.between(0, 2);
    while (d == s) d = rng.between(0, 2);
    const std::string src = routers[s], dst = routers[d];
    const std::string lanS = "Fa0/" + std::to_string(rng.between(0, 1)), lanD = "Fa0/" + std::to_string(rng.between(0, 1));
    const Address host = sides.source | octets(0, 0, rng.between(1, 9), rng.between(2, 250));
    const Address server = sides.destination | octets(0, 0, rng.between(1, 9), rng.between(2, 250));
    const int number = standard ? standardNumber(rng) : extendedNumber(rng);
    const std::string service = rng.pick(std::vector<std::string>{"Telnet", "the web", "FTP", "SSH"});
    const auto apply = [&](const std::string& router, const std::string& lan, bool in) {
        return "On " + router + ", interface " + lan + ": ip access-group " + std::to_string(number) + (in ? " in" : " out");
    };
    const std::string text = "The host " + format(host) + " is on the LAN of " + src + "'s " + lanS + "; the server " +
                             format(server) + " is on the LAN of " + dst + "'s " + lanD + ".\n" +
                             (standard ? "Standard" : "Extended") + " access list " + std::to_string(number) +
                             " is to stop the host from reaching the server" + (standard ? "" : " by " + service) +
                             ". Where is it applied, and in which direction?";
    return assemble(rng, text, standard ? apply(dst, lanD, false) : apply(src, lanS, true),
                    {standard ? apply(src, lanS, true) : apply(dst, lanD, false), apply(dst, lanD, true), apply(src, lanS, false)},
                    [](Rng&) { return std::string(); },
                    standard ? "A standard list tests only the source: near the source it would cut the host off from "
                               "everything,\nso it goes near the destination, out of the router towards the server's LAN."
                             : "An extended list names the destination and the port, so it goes near the source, in on "
                               "the host's LAN:\nthe denied traffic is dropped before it crosses the network.");
}

struct Service {
    const char* name;
    Protocol protocol;
    int port;  // 0: none
};
constexpr std::array<Service, 11> kServices{{{"Telnet", Protocol::Tcp, 23},
                                             {"SSH", Protocol::Tcp, 22},
                                             {"web (HTTP)", Protocol::Tcp, 80},
                                             {"HTTPS", Protocol::Tcp, 443},
                                             {"FTP", Protocol::Tcp, 21},
                                             {"SMTP mail", Protocol::Tcp, 25},
                                             {"DNS queries", Protocol::Udp, 53},
                                             {"TFTP", Protocol::Udp, 69},
                                             {"SNMP", Protocol::Udp, 161},
                                             {"ping (ICMP)", Protocol::Icmp, 0},
                                             {"all IP traffic", Protocol::Ip, 0}}};

// One side of a policy: a host, a subnet or any address, and how the policy says it.
struct Side {
    AddressMatch match;
    std::string words;  // "the host 10.1.2.3", "the subnet 10.1.2.0/24", "any address"
};

Side randomSide(Rng& rng, Address base, bool allowAny) {
    const int roll = static_cast<int>(rng.below(100));
    const Address a = base | octets(0, 0, rng.between(0, 15), rng.between(1, 254));
    if (allowAny && roll < 20) return {AddressMatch::any(), "any address"};
    if (roll < 55) return {AddressMatch::host(a), "the host " + format(a)};
    const int prefix = rng.chance(50) ? 24 : rng.between(20, 29);
    const Address n = a & ipv4::maskOfPrefix(prefix);
    return {{n, ipv4::wildcardOfPrefix(prefix)}, "the subnet " + format(n) + "/" + std::to_string(prefix)};
}

// The same side written with a usual mistake: a subnet mask where the wildcard belongs, a
// wildcard one bit off, a neighbouring subnet; any or the host's /24 for a host; any has none.
std::vector<AddressMatch> mistakenSides(const AddressMatch& m) {
    if (m.wildcard == 0xFFFFFFFFu) return {};
    if (m.wildcard == 0) return {AddressMatch::any(), {m.address & 0xFFFFFF00u, 255}};
    const Address mask = ~m.wildcard;
    return {{m.address, mask}, {m.address, (m.wildcard << 1) | 1}, {m.address + m.wildcard + 1, m.wildcard}};
}

// Which of four lines implements a stated policy: a standard list permits or denies a source,
// an extended one a service from a source to a destination. The wrong lines are the usual
// mistakes: the port on the source side, source and destination swapped, the wrong protocol
// or port, a mask for a wildcard, the opposite action.
QuizQuestion writeLineQuestion(Rng& rng) {
    const Sides sides = randomSides(rng);
    const bool standard = rng.chance(30);
    List list;
    list.number = standard ? standardNumber(rng) : extendedNumber(rng);
    const bool permit = rng.chance(50);
    const Side from = randomSide(rng, sides.source, !standard);
    Line right;
    right.permit = permit;
    right.source = from.match;
    std::string text, explanation;
    std::vector<Line> wrong;
    const auto variant = [&](auto change) {
        Line l = right;
        change(l);
        wrong.push_back(l);
    };
    if (standard) {
        text = "Which line of standard access list " + std::to_string(list.number) + (permit ? " permits" : " denies") +
               " the traffic from " + from.words + "?";
        for (const AddressMatch& m : mistakenSides(right.source)) variant([&](Line& l) { l.source = m; });
        variant([](Line& l) { l.permit = !l.permit; });
        explanation = "A standard line names only the source: " +
                      std::string(right.source.wildcard == 0 ? "a single host is \"host\" and its address"
                                                             : "a subnet is its address and the mask inverted (the wildcard)") +
                      ";\nthe line reads " + list.format(right) + ".";
    } else {
        const Service& svc = kServices[rng.below(kServices.size())];
        Side to = randomSide(rng, sides.destination, from.match.wildcard != 0xFFFFFFFFu);
        right.protocol = svc.protocol;
        right.destination = to.match;
        if (svc.port) right.destinationPort = {PortMatch::Op::Eq, svc.port, 0};
        text = "Which line of extended access list " + std::to_string(list.number) + (permit ? " permits " : " denies ") +
               svc.name + " from " + from.words + " to " + to.words + "?";
        if (svc.port) {
            variant([](Line& l) { std::swap(l.sourcePort, l.destinationPort); });
            variant([](Line& l) { l.protocol = l.protocol == Protocol::Tcp ? Protocol::Udp : Protocol::Tcp; });
        } else {
            variant([](Line& l) { l.protocol = l.protocol == Protocol::Ip ? Protocol::Tcp : Protocol::Ip; });
        }
        variant([](Line& l) { std::swap(l.source, l.destination); });
        for (const AddressMatch& m : mistakenSides(right.source)) variant([&](Line& l) { l.source = m; });
        for (const AddressMatch& m : mistakenSides(right.destination)) variant([&](Line& l) { l.destination = m; });
        variant([](Line& l) { l.permit = !l.permit; });
        if (svc.port) {
            const Service& other = kServices[(static_cast<std::size_t>(&svc - kServices.data()) + 1) % 6];
            variant([&](Line& l) { l.destinationPort.low = other.port; });
        }
        explanation = std::string("An extended line reads: action, protocol, source, destination") +
                      (svc.port ? ", then the port after the destination it belongs to;\n" + std::string(svc.name) +
                                      " is " + name(svc.protocol) + " port " + std::to_string(svc.port) + ": "
                                : ";\n") +
                      list.format(right) + ".";
    }
    // The three mistakes put first are the first three that read differently from the right
    // line, in a random order among themselves.
    rng.shuffle(wrong);
    std::vector<std::string> candidates;
    for (const Line& l : wrong) candidates.push_back(list.format(l));
    return assemble(rng, text, list.format(right), candidates, [](Rng&) { return std::string(); }, explanation);
}

}  // namespace

std::vector<QuizQuestion> aclQuestions(Rng& rng, int edition) {
    // Edition 1: 10 standard and 14 extended lists with a packet, 6 ranges, 4 number ranges, 4
    // placements, 5 mistakes. Edition 2: 8 and 10 lists, 5 ranges, 3 number ranges, 5
    // placements written as the commands that apply the list, 5 mistakes and 7 lines to pick
    // for a stated policy. 43 in all, in a random order.
    enum Kind { Standard, Extended, Range, Number, Placement, MaskMistake, VerdictMistake, Apply, WriteLine };
    std::vector<Kind> order;
    const auto add = [&](Kind k, int n) { order.insert(order.end(), n, k); };
    const bool first = edition == kFirstQuizEdition;
    add(Standard, first ? 10 : 8);
    add(Extended, first ? 14 : 10);
    add(Range, first ? 6 : 5);
    add(Number, first ? 4 : 3);
    add(first ? Placement : Apply, first ? 4 : 5);
    add(MaskMistake, 1);
    add(VerdictMistake, 4);
    if (!first) add(WriteLine, 7);
    rng.shuffle(order);
    std::vector<QuizQuestion> out;
    int mistake = static_cast<int>(rng.below(4));
    for (const Kind k : order) {
        switch (k) {
        case Standard: out.push_back(randomListQuestion(rng, false, edition)); out.back().topic = "verdict"; break;
        case Extended: out.push_back(randomListQuestion(rng, true, edition)); out.back().topic = "verdict"; break;
        case Range: out.push_back(rangeQuestion(rng)); out.back().topic = "range"; break;
        case Number: out.push_back(numberQuestion(rng)); out.back().topic = "number"; break;
        case Placement: out.push_back(placementQuestion(rng)); out.back().topic = "placement"; break;
        case Apply: out.push_back(applyQuestion(rng)); out.back().topic = "apply"; break;
        case MaskMistake: out.push_back(maskForWildcardQuestion(rng)); out.back().topic = "mask-mistake"; break;
        case VerdictMistake: out.push_back(mistakeVerdictQuestion(rng, mistake++ % 4, edition)); out.back().topic = "verdict"; break;
        case WriteLine: out.push_back(writeLineQuestion(rng)); out.back().topic = "write-line"; break;
        }
    }
    return out;
}

}  // namespace brevik::quizbuild
