// The address calculator and the access-list evaluator, each against an independent
// computation: bit by bit and octet by octet instead of whole-word masks, every prefix length,
// random addresses by the thousand, and tables for the corners (/31 and /32, the zero subnet,
// wildcard masks that are not contiguous). The access lists are re-read from the lines as the
// quiz prints them, so the printing is checked with the evaluation.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/quiz/AccessList.h"
#include "engine/quiz/Ipv4.h"

namespace brevik {
namespace {

using ipv4::Address;

// ---- The independent computation: octets and single bits.

std::array<int, 4> octetsOf(Address a) {
    return {int(a >> 24), int(a >> 16 & 255), int(a >> 8 & 255), int(a & 255)};
}

// Folds the octets back left to right, multiplying by 256 each step, so {10, 1, 1, 5} becomes ((10
// * 256 + 1) * 256 + 1) * 256 + 5; an octet above 255 would carry into its left neighbour, so
// callers pass 0..255 only.
Address fromOctets(const std::array<int, 4>& o) {
    Address a = 0;
    for (int x : o) a = a * 256 + Address(x);
    return a;
}

// The mask's octets: whole 255s, then the partial octet, then zeros.
std::array<int, 4> maskOctets(int prefix) {
    // Each octet takes as many of the prefix's bits as remain for it, clamped to 0..8, and adds
    // 128, 64, 32 and so on for them; /20 gives 8, 8, 4 and 0 bits, so 255.255.240.0.
    std::array<int, 4> m{};
    for (int i = 0; i < 4; ++i) {
        const int bits = std::clamp(prefix - 8 * i, 0, 8);
        int v = 0;
        for (int b = 0; b < bits; ++b) v += 128 >> b;
        m[i] = v;
    }
    return m;
}

// i runs from 0 to 31; any other value shifts out of range.
bool bit(Address a, int i) { return (a >> (31 - i)) & 1; }  // i = 0: the leftmost bit

// Every length from 0 to 32, both ends included: the library's mask and wildcard must equal the
// octet-built ones, prefixOfMask must give the length back, the inverted mask must count as a
// contiguous wildcard, and the mask's one bits, counted singly, must number p.
TEST(AddressCalculator, EveryPrefixLengthGivesItsMaskWildcardAndBackAgain) {
    for (int p = 0; p <= 32; ++p) {
        SCOPED_TRACE(p);
        const Address mask = fromOctets(maskOctets(p));
        EXPECT_EQ(ipv4::maskOfPrefix(p), mask);
        // The wildcard is built octet by octet as 255 minus the mask octet, so /20 must give
        // 0.0.15.255.
        EXPECT_EQ(ipv4::wildcardOfPrefix(p), fromOctets({255 - maskOctets(p)[0], 255 - maskOctets(p)[1],
                                                         255 - maskOctets(p)[2], 255 - maskOctets(p)[3]}));
        EXPECT_EQ(ipv4::prefixOfMask(mask), p);
        EXPECT_TRUE(ipv4::isContiguousWildcard(~mask));
        int ones = 0;
        for (int i = 0; i < 32; ++i) ones += bit(mask, i);
        EXPECT_EQ(ones, p);
    }
}

TEST(AddressCalculator, MasksWithAHoleHaveNoPrefixLength) {
    // Every contiguous mask with one bit flipped, except where the flip leaves it contiguous.
    for (int p = 0; p <= 32; ++p)
        for (int i = 0; i < 32; ++i) {
            const Address mask = ipv4::maskOfPrefix(p) ^ (Address{1} << (31 - i));
            bool contiguous = true;  // no one bit after a zero bit
            for (int b = 1; b < 32; ++b)
                if (bit(mask, b) && !bit(mask, b - 1)) contiguous = false;
            // A mask with a hole must have no prefix length, and its complement must not pass as a
            // contiguous wildcard; both answers must follow the independent scan above.
            EXPECT_EQ(ipv4::prefixOfMask(mask).has_value(), contiguous) << ipv4::format(mask);
            EXPECT_EQ(ipv4::isContiguousWildcard(~mask), contiguous) << ipv4::format(~mask);
        }
}

// The fixed seed gives the same addresses on every run. Only /1 to /30 are drawn, where the usable
// count is 2^(32-p) - 2 and the first and last hosts sit one inside the network and broadcast; /0,
// /31 and /32 are in the corner table.
TEST(AddressCalculator, SubnetNumbersMatchOctetArithmeticForRandomAddresses) {
    std::mt19937 random(18);
    for (int p = 1; p <= 30; ++p) {
        const auto m = maskOctets(p);
        // For /20 the mask octets are 255, 255, 240, 0, so last is 2 and the block size checked
        // below is 256 - 240 = 16; for /16 the last nonzero octet is the 255 at index 1, giving a
        // block size of 1.
        int last = 0;  // the last octet of the mask that is not zero
        for (int i = 0; i < 4; ++i)
            if (m[i] != 0) last = i;
        for (int n = 0; n < 2000; ++n) {
            const Address a = random();
            const auto o = octetsOf(a);
            std::array<int, 4> net{}, bcast{};
            for (int i = 0; i < 4; ++i) net[i] = o[i] & m[i], bcast[i] = o[i] | (255 - m[i]);
            const ipv4::Subnet s{a, p};
            ASSERT_EQ(s.network(), fromOctets(net)) << ipv4::format(s);
            ASSERT_EQ(s.broadcast(), fromOctets(bcast)) << ipv4::format(s);
            ASSERT_EQ(s.firstHost(), fromOctets(net) + 1);
            ASSERT_EQ(s.lastHost(), fromOctets(bcast) - 1);
            ASSERT_EQ(s.blockSize(), 256 - m[last]);
            ASSERT_EQ(s.interestingOctet(), last);
            std::uint64_t size = 1;
            // Doubled once per host bit in 64 bits, so /1 reaches 2^31 without overflow; /30 gives
            // 4 addresses, hence 2 usable.
            for (int b = p; b < 32; ++b) size *= 2;
            ASSERT_EQ(s.usableHosts(), size - 2);
            const Address other = random();
            bool same = true;
            // A second random address is in the subnet exactly when each of its octets, masked,
            // equals the network's octet.
            for (int i = 0; i < 4; ++i) same = same && (octetsOf(other)[i] & m[i]) == net[i];
            ASSERT_EQ(s.contains(other), same);
            ASSERT_TRUE(s.contains(s.network()) && s.contains(s.broadcast()));
            ASSERT_FALSE(s.contains(s.broadcast() + 1) && s.broadcast() != 0xFFFFFFFFu);
        }
    }
}

TEST(AddressCalculator, Corners) {
    struct Case {
        const char* address;
        int prefix;
        const char* network;
        const char* broadcast;
        std::uint64_t hosts;
    };
    const Case cases[] = {
        {"192.168.10.77", 27, "192.168.10.64", "192.168.10.95", 30},
        {"192.168.1.5", 26, "192.168.1.0", "192.168.1.63", 62},  // the zero subnet is a subnet
        {"172.16.45.200", 20, "172.16.32.0", "172.16.47.255", 4094},
        {"10.0.0.1", 8, "10.0.0.0", "10.255.255.255", 16777214},
        {"10.1.1.1", 30, "10.1.1.0", "10.1.1.3", 2},
        {"10.1.1.1", 31, "10.1.1.0", "10.1.1.1", 0},  // /31 and /32: no usable-host count here
        {"10.1.1.1", 32, "10.1.1.1", "10.1.1.1", 0},
        {"255.255.255.255", 24, "255.255.255.0", "255.255.255.255", 254},
        {"0.0.0.0", 0, "0.0.0.0", "255.255.255.255", 0},
    };
    for (const Case& c : cases) {
        const ipv4::Subnet s{*ipv4::parse(c.address), c.prefix};
        EXPECT_EQ(ipv4::format(s.network()), c.network) << ipv4::format(s);
        EXPECT_EQ(ipv4::format(s.broadcast()), c.broadcast) << ipv4::format(s);
        EXPECT_EQ(s.usableHosts(), c.hosts) << ipv4::format(s);
    }
    // Each pair is a host count and the prefix smallestSubnetFor must give, with room for the
    // network and broadcast too: 0 to 2 hosts give /30, 3 needs 8 addresses so /29, 255 needs 512
    // so /23, 2^31 - 2 is the most /1 holds, and 2^31 hosts give 0.
    const std::pair<std::uint64_t, int> needs[] = {{0, 30}, {1, 30}, {2, 30}, {3, 29}, {6, 29}, {7, 28}, {30, 27},
                                                   {31, 26}, {254, 24}, {255, 23}, {4094, 20}, {(1ull << 30) - 2, 2},
                                                   {(1ull << 31) - 2, 1}, {1ull << 31, 0}};
    for (const auto& [hosts, prefix] : needs) EXPECT_EQ(ipv4::smallestSubnetFor(hosts), prefix) << hosts;
}

// The cases sit on both sides of each class boundary (first octets 126 and 128, 191 and 192, 223
// and 224) and of each private range; classes D and E have classful prefix 0.
TEST(AddressCalculator, ClassesAndPrivateRanges) {
    const std::tuple<const char*, char, int, bool> cases[] = {
        {"1.0.0.1", 'A', 8, false},       {"10.0.0.0", 'A', 8, true},        {"10.255.255.255", 'A', 8, true},
        {"11.0.0.1", 'A', 8, false},      {"126.1.1.1", 'A', 8, false},      {"128.0.0.1", 'B', 16, false},
        {"172.15.255.255", 'B', 16, false}, {"172.16.0.0", 'B', 16, true},   {"172.31.255.255", 'B', 16, true},
        {"172.32.0.0", 'B', 16, false},   {"191.255.1.1", 'B', 16, false},   {"192.0.0.1", 'C', 24, false},
        {"192.167.255.255", 'C', 24, false}, {"192.168.0.0", 'C', 24, true}, {"192.168.255.255", 'C', 24, true},
        {"192.169.0.0", 'C', 24, false},  {"223.255.255.255", 'C', 24, false}, {"224.0.0.5", 'D', 0, false},
        {"240.0.0.1", 'E', 0, false},
    };
    for (const auto& [text, cls, prefix, priv] : cases) {
        const Address a = *ipv4::parse(text);
        EXPECT_EQ(ipv4::addressClass(a), cls) << text;
        EXPECT_EQ(ipv4::classfulPrefix(a), prefix) << text;
        EXPECT_EQ(ipv4::isPrivate(a), priv) << text;
    }
}

// Formatting must print each octet in decimal with no padding, as std::to_string does, and parse
// must read that text back to the same address. The refused inputs cover a missing or extra octet,
// an octet above 255 or of four digits, an empty octet, blanks at either end, a sign, a letter and
// a leading or trailing dot.
TEST(AddressCalculator, DottedAddressesReadBackAndNothingElseReads) {
    std::mt19937 random(7);
    for (int n = 0; n < 5000; ++n) {
        const Address a = random();
        const auto o = octetsOf(a);
        const std::string text = std::to_string(o[0]) + "." + std::to_string(o[1]) + "." + std::to_string(o[2]) + "." +
                                 std::to_string(o[3]);
        ASSERT_EQ(ipv4::format(a), text);
        ASSERT_EQ(ipv4::parse(text), a);
    }
    for (const char* bad : {"", "1.2.3", "1.2.3.4.5", "256.1.1.1", "1..2.3", " 1.2.3.4", "1.2.3.4 ", "1234.1.1.1",
                            "-1.2.3.4", "1.2.3.a", "1.2.3.", ".1.2.3"})
        EXPECT_FALSE(ipv4::parse(bad).has_value()) << bad;
}

// ---- Access lists, read back from the printed lines and decided by an independent reading.

struct ReadLine {
    // A line as read back from its printed words; the defaults stand for what a standard line
    // leaves out: protocol "ip", and a destination of 0 with an all-ones wildcard, which matches
    // every destination.
    bool permit = false;
    std::string protocol = "ip";
    Address srcAddress = 0, srcWildcard = 0, dstAddress = 0, dstWildcard = ~Address{0};
    // An empty operator means no port condition; the high bound is set only by "range".
    std::string srcOp, dstOp;
    int srcLow = 0, srcHigh = 0, dstLow = 0, dstHigh = 0;
    bool established = false;
};

// Reads "access-list N permit|deny [protocol] SOURCE [PORTS] [DESTINATION [PORTS]] [established]".
ReadLine readLine(const std::string& text, bool extended) {
    // Words are split on blanks and reading starts at the third, skipping "access-list" and the
    // number unchecked; w.at throws when the line ends early, which fails the test.
    std::istringstream in(text);
    std::vector<std::string> w;
    for (std::string s; in >> s;) w.push_back(s);
    std::size_t i = 2;
    ReadLine r;
    r.permit = w.at(i++) == "permit";
    if (extended) r.protocol = w.at(i++);
    // "any" becomes 0 with every wildcard bit set, "host X" becomes X with wildcard 0, and
    // otherwise the next two words are the address and its wildcard.
    auto address = [&](Address& a, Address& wc) {
        if (w.at(i) == "any") a = 0, wc = ~Address{0}, ++i;
        else if (w.at(i) == "host") a = *ipv4::parse(w.at(i + 1)), wc = 0, i += 2;
        else a = *ipv4::parse(w.at(i)), wc = *ipv4::parse(w.at(i + 1)), i += 2;
    };
    // Consumes nothing unless the next word is a port operator; "range" takes two numbers, so its
    // extra ++i makes the step three words.
    auto ports = [&](std::string& op, int& low, int& high) {
        if (i >= w.size() || (w[i] != "eq" && w[i] != "gt" && w[i] != "lt" && w[i] != "range")) return;
        op = w[i];
        low = std::stoi(w.at(i + 1));
        if (op == "range") high = std::stoi(w.at(i + 2)), ++i;
        i += 2;
    };
    address(r.srcAddress, r.srcWildcard);
    if (extended) {
        ports(r.srcOp, r.srcLow, r.srcHigh);
        address(r.dstAddress, r.dstWildcard);
        ports(r.dstOp, r.dstLow, r.dstHigh);
        // "established" is read only at the very end of an extended line, after the destination's
        // ports.
        if (i < w.size() && w[i] == "established") r.established = true, ++i;
    }
    // Every word must have been consumed; a word the reading did not expect fails the test here,
    // though the line read so far is still returned.
    EXPECT_EQ(i, w.size()) << text;
    return r;
}

bool bitsAgree(Address packet, Address address, Address wildcard) {
    for (int b = 0; b < 32; ++b)
        if (!bit(wildcard, b) && bit(packet, b) != bit(address, b)) return false;
    return true;
}

// An empty operator accepts any port; gt and lt are strict, and any other operator is read as an
// inclusive range, so range 20 23 takes both 20 and 23.
bool portAgrees(const std::string& op, int low, int high, int port) {
    if (op.empty()) return true;
    if (op == "eq") return port == low;
    if (op == "gt") return port > low;
    if (op == "lt") return port < low;
    return port >= low && port <= high;
}

// Any protocol other than the three named, Ip included, reads as "ospf", so such a packet is
// matched only by an "ip" line or an "ospf" one.
const char* protocolWord(acl::Protocol p) {
    return p == acl::Protocol::Tcp ? "tcp" : p == acl::Protocol::Udp ? "udp" : p == acl::Protocol::Icmp ? "icmp" : "ospf";
}

// A standard line looks at the source only. An extended line then needs the protocol ("ip" takes
// any), the destination, the port conditions only when the line says tcp or udp, and, for
// "established", a packet with ACK or RST.
bool readMatches(const ReadLine& r, const acl::Packet& p, bool extended) {
    if (!bitsAgree(p.source, r.srcAddress, r.srcWildcard)) return false;
    if (!extended) return true;
    if (r.protocol != "ip" && r.protocol != protocolWord(p.protocol)) return false;
    if (!bitsAgree(p.destination, r.dstAddress, r.dstWildcard)) return false;
    if (r.protocol == "tcp" || r.protocol == "udp")
        if (!portAgrees(r.srcOp, r.srcLow, r.srcHigh, p.sourcePort) || !portAgrees(r.dstOp, r.dstLow, r.dstHigh, p.destinationPort))
            return false;
    return !(r.established && !p.ackOrRst);
}

TEST(AccessListEvaluator, AgreesWithTheLinesAsPrintedForRandomListsAndPackets) {
    std::mt19937 random(43);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    // Addresses from a small space so that lines and packets meet often.
    auto address = [&] { return Address{0x0A000000} | Address(pick(4)) << 8 | Address(pick(256)); };
    // Five cases drawn evenly: exact, any, a contiguous wildcard of /22 to /31, and for the other
    // two a random value below 1024, which covers only the ten bits the addresses vary in.
    auto wildcard = [&] {
        switch (pick(5)) {
        case 0: return Address{0};
        case 1: return ~Address{0};
        case 2: return ipv4::wildcardOfPrefix(22 + pick(10));
        default: return Address(pick(1024));  // often not contiguous: 0.0.2.5
        }
    };
    // Low bounds of 0 to 29 and ranges up to ten wide, against packet ports of 0 to 39, so each
    // operator both matches and fails often.
    auto portMatch = [&] {
        using Op = acl::PortMatch::Op;
        const int low = pick(30), high = low + pick(10);
        return acl::PortMatch{std::array{Op::None, Op::Eq, Op::Gt, Op::Lt, Op::Range}[pick(5)], low, high};
    };
    int permitted = 0, implicit = 0;
    for (int n = 0; n < 3000; ++n) {
        acl::List list;
        // Numbers 1 to 99 make a standard list and 100 to 199 an extended one; for a standard list
        // the reading checks the source only, whatever protocol and destination the line holds.
        list.number = pick(2) ? 1 + pick(99) : 100 + pick(100);
        const int count = 1 + pick(6);
        for (int l = 0; l < count; ++l) {
            acl::Line line;
            line.permit = pick(2);
            line.protocol = std::array{acl::Protocol::Ip, acl::Protocol::Tcp, acl::Protocol::Udp, acl::Protocol::Icmp}[pick(4)];
            line.source = {address(), wildcard()};
            line.destination = {address(), wildcard()};
            if (line.protocol == acl::Protocol::Tcp || line.protocol == acl::Protocol::Udp)
                line.sourcePort = portMatch(), line.destinationPort = portMatch();
            // established is set only on tcp lines, one time in four.
            line.established = line.protocol == acl::Protocol::Tcp && pick(4) == 0;
            list.lines.push_back(line);
        }
        std::vector<ReadLine> read;
        // Each line is printed by the list and read back here, so a printing mistake shows up as a
        // disagreement with the evaluator.
        for (const acl::Line& l : list.lines) read.push_back(readLine(list.format(l), list.extended()));
        for (int k = 0; k < 20; ++k) {
            // Ports and the ACK/RST flag are drawn for every packet, icmp included; lines ignore
            // them unless they name tcp or udp.
            acl::Packet p{std::array{acl::Protocol::Ip, acl::Protocol::Tcp, acl::Protocol::Udp, acl::Protocol::Icmp}[pick(4)],
                          address(), address(), pick(40), pick(40), pick(2) == 1};
            std::optional<int> expected;
            // The first matching line, numbered from 1, decides; if none matches, expected stays
            // empty, the implicit deny, and permits must then be false.
            for (std::size_t l = 0; l < read.size() && !expected; ++l)
                if (readMatches(read[l], p, list.extended())) expected = int(l) + 1;
            ASSERT_EQ(list.firstMatch(p), expected) << list.format(list.lines[0]) << " / " << acl::describe(p);
            ASSERT_EQ(list.permits(p), expected && read[*expected - 1].permit);
            permitted += list.permits(p);
            implicit += !expected;
        }
    }
    // Both ends of the walk were exercised.
    EXPECT_GT(permitted, 1000);
    EXPECT_GT(implicit, 1000);
}

// All 256 wildcards of the last octet against its 256 values are checked against the bit-by-bit
// reading; the table then names cases by hand, among them a subnet mask typed where a wildcard
// belongs, which matches any address whose last octet is 0.
TEST(AccessListEvaluator, WildcardsMatchBitByBitContiguousOrNot) {
    // Every wildcard of the last octet against every last octet of the packet.
    for (Address wc = 0; wc < 256; ++wc)
        for (Address last = 0; last < 256; ++last) {
            const acl::AddressMatch m{0xC0A80105u, wc};  // 192.168.1.5
            const Address packet = 0xC0A80100u | last;
            ASSERT_EQ(m.matches(packet), bitsAgree(packet, m.address, wc)) << wc << " " << last;
        }
    const std::tuple<const char*, const char*, const char*, bool> cases[] = {
        {"10.1.0.1", "0.0.255.0", "10.1.77.1", true},     // any third octet, last octet 1
        {"10.1.0.1", "0.0.255.0", "10.1.77.2", false},
        {"192.168.1.0", "0.0.0.254", "192.168.1.6", true},  // even last octets
        {"192.168.1.0", "0.0.0.254", "192.168.1.7", false},
        {"192.168.1.0", "255.255.255.0", "10.20.30.0", true},  // a mask typed as a wildcard
        {"192.168.1.0", "255.255.255.0", "192.168.1.5", false},
        {"172.16.5.9", "0.0.0.0", "172.16.5.9", true},
        {"0.0.0.0", "255.255.255.255", "1.2.3.4", true},
    };
    for (const auto& [a, w, p, match] : cases)
        EXPECT_EQ((acl::AddressMatch{*ipv4::parse(a), *ipv4::parse(w)}.matches(*ipv4::parse(p))), match) << a << " " << w << " " << p;
}

// Standard numbers are 1 to 99 and 1300 to 1999, extended 100 to 199 and 2000 to 2699; each bound
// is tried with its neighbour outside.
TEST(AccessListEvaluator, NumbersPortsAndPrintedLines) {
    const std::tuple<int, bool, bool> numbers[] = {{0, false, false},     {1, true, false},     {99, true, false},
                                                   {100, false, true},    {199, false, true},   {200, false, false},
                                                   {1299, false, false},  {1300, true, false},  {1999, true, false},
                                                   {2000, false, true},   {2699, false, true},  {2700, false, false}};
    for (const auto& [n, standard, extended] : numbers) {
        EXPECT_EQ(acl::isStandardNumber(n), standard) << n;
        EXPECT_EQ(acl::isExtendedNumber(n), extended) << n;
    }
    using Op = acl::PortMatch::Op;
    // gt and lt exclude the bound itself, range includes both ends, and None matches any port.
    const std::tuple<acl::PortMatch, int, bool> ports[] = {
        {{Op::Eq, 80, 0}, 80, true},      {{Op::Eq, 80, 0}, 81, false},     {{Op::Gt, 1023, 0}, 1023, false},
        {{Op::Gt, 1023, 0}, 1024, true},  {{Op::Lt, 1024, 0}, 1023, true},  {{Op::Lt, 1024, 0}, 1024, false},
        {{Op::Range, 20, 23, }, 20, true}, {{Op::Range, 20, 23}, 23, true}, {{Op::Range, 20, 23}, 24, false},
        {{Op::None, 0, 0}, 5, true}};
    for (const auto& [match, port, expected] : ports) EXPECT_EQ(match.matches(port), expected) << port;

    // A standard list prints only the source, so the host line's protocol and destination do not
    // appear; the source wildcard 255 prints as 0.0.0.255.
    acl::List standard{10, {}}, extended{101, {}};
    const acl::Line host{false, acl::Protocol::Ip, acl::AddressMatch::host(0x0A010105u), {}, acl::AddressMatch::any(), {}, false};
    EXPECT_EQ(standard.format(host), "access-list 10 deny host 10.1.1.5");
    const acl::Line web{true, acl::Protocol::Tcp, {0x0A010100u, 255}, {}, acl::AddressMatch::host(0xC0A80105u), {Op::Eq, 80, 0}, true};
    EXPECT_EQ(extended.format(web), "access-list 101 permit tcp 10.1.1.0 0.0.0.255 host 192.168.1.5 eq 80 established");
    const acl::Line range{true, acl::Protocol::Udp, acl::AddressMatch::any(), {Op::Gt, 1023, 0}, acl::AddressMatch::any(), {Op::Range, 20, 21}, false};
    EXPECT_EQ(extended.format(range), "access-list 101 permit udp any gt 1023 any range 20 21");
    // An empty list denies everything; `established` lets only replies through.
    EXPECT_FALSE((acl::List{1, {}}.permits({acl::Protocol::Tcp, 1, 2, 3, 4, true})));
    extended.lines = {web};
    EXPECT_FALSE(extended.permits({acl::Protocol::Tcp, 0x0A010107u, 0xC0A80105u, 1025, 80, false}));
    EXPECT_TRUE(extended.permits({acl::Protocol::Tcp, 0x0A010107u, 0xC0A80105u, 1025, 80, true}));
    EXPECT_FALSE(extended.permits({acl::Protocol::Udp, 0x0A010107u, 0xC0A80105u, 1025, 80, true}));
}

}  // namespace
}  // namespace brevik
