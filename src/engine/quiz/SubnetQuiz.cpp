// The Subnet Masking Challenge: 28 questions, two of each of fourteen kinds, each with the
// right answer computed and three wrong ones made from the usual mistakes.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/quiz/Ipv4.h"
#include "engine/quiz/QuizBuild.h"

namespace brevik::quizbuild {

namespace {

using ipv4::Address;
using ipv4::format;
using ipv4::Subnet;

// Takes an octet index 0 to 3, as interestingOctet returns.
const char* ordinal(int octet) {
    static constexpr std::array<const char*, 4> names{"first", "second", "third", "fourth"};
    return names[octet];
}

std::string withPrefix(Address a, int prefix) { return format(a) + "/" + std::to_string(prefix); }

// A random address of class A, B or C, private or public (127 and the class D and E ranges
// never; 169.254 and the other special blocks are left to the course).
Address randomAddress(Rng& rng, char cls, bool privateRange) {
    // Each call draws a fresh octet; second is drawn before the switch even in the cases that
    // overwrite it.
    const auto octet = [&] { return static_cast<Address>(rng.below(256)); };
    Address first = 0, second = octet();
    switch (cls) {
    case 'A':
        // Public class A first octets come from 1 to 126 with 10 redrawn, so 0 and 127 never
        // appear and 10 appears only in the private case.
        if (privateRange) first = 10;
        else do first = static_cast<Address>(rng.between(1, 126));
            while (first == 10);
        break;
    case 'B':
        first = privateRange ? 172 : static_cast<Address>(rng.between(128, 191));
        if (privateRange) second = static_cast<Address>(rng.between(16, 31));
        else if (first == 172) while (second >= 16 && second <= 31) second = octet();
        break;
    default:
        first = privateRange ? 192 : static_cast<Address>(rng.between(192, 223));
        // Likewise a public 192 address redraws a second octet of 168.
        if (privateRange) second = 168;
        else if (first == 192) while (second == 168) second = octet();
        break;
    }
    return first << 24 | second << 16 | octet() << 8 | octet();
}

// A usable host address with a prefix from its classful length to /30.
Subnet randomHost(Rng& rng) {
    const char cls = "ABC"[rng.below(3)];
    const Address a = randomAddress(rng, cls, rng.chance(50));
    // The prefix runs from the class default (8, 16 or 24) to /30, so at least two host bits
    // remain; the loop below keeps the network bits and refills the host bits from a fresh number,
    // and for a /30 half of the four values are hosts.
    Subnet s{a, rng.between(ipv4::classfulPrefix(a), 30)};
    // Keep the address a host: move it off the network and broadcast addresses.
    while (s.address == s.network() || s.address == s.broadcast())
        s.address = s.network() | (static_cast<Address>(rng.next()) & ~s.mask());
    return s;
}

// Another subnet of the same size, `steps` subnets away; the subnet itself when that leaves
// the address space.
Address shifted(const Subnet& s, Address base, std::int64_t steps) {
    const std::int64_t moved = static_cast<std::int64_t>(base) + steps * static_cast<std::int64_t>(s.size());
    if (moved < 0 || moved > 0xFFFFFFFFll) return base;
    return static_cast<Address>(moved);
}

// The subnet worked out in the wrong octet: the mask's last octet applied one octet off.
Address wrongOctetNetwork(const Subnet& s) {
    // i is the octet that holds the last network bit; j is the next octet, or the third for /25 to
    // /32.
    const int i = s.interestingOctet();
    const int j = i < 3 ? i + 1 : i - 1;
    const Address octetMask = (s.mask() >> (8 * (3 - i))) & 255;
    Address out = s.address & ~(0xFFFFFFFFu >> (8 * j));  // the octets before j
    out |= (((s.address >> (8 * (3 - j))) & 255) & octetMask) << (8 * (3 - j));
    return out;
}

// The same address under its class's default prefix, for the mistake of ignoring the subnet mask.
Subnet classful(const Subnet& s) { return {s.address, ipv4::classfulPrefix(s.address)}; }

// "10.1.2.3/20: block size 16 in the third octet, subnet 10.1.0.0, broadcast 10.1.15.255"; a
// mask that ends on an octet boundary has no block to speak of: "the first three octets are
// the network part".
std::string facts(const Subnet& s) {
    static constexpr std::array<const char*, 4> whole{"", "the first octet is", "the first two octets are",
                                                      "the first three octets are"};
    // Only /8, /16 and /24 take the whole-octet wording; every other prefix names its block size,
    // such as 16 in the third octet for /20.
    const std::string how = s.prefix % 8 == 0 && s.prefix >= 8 && s.prefix <= 24
                                ? std::string(whole[s.prefix / 8]) + " the network part"
                                : "block size " + std::to_string(s.blockSize()) + " in the " + ordinal(s.interestingOctet()) + " octet";
    return withPrefix(s.address, s.prefix) + ": " + how + ", subnet " + format(s.network()) + ", broadcast " +
           format(s.broadcast());
}

std::string hostsRange(const Subnet& s) {
    return "Usable hosts " + format(s.firstHost()) + " to " + format(s.lastHost()) + " (" +
           std::to_string(s.usableHosts()) + ").";
}

// A random neighbouring subnet's address at the same offset, for fallbacks.
std::function<std::string(Rng&)> nearby(const Subnet& s, Address base) {
    return [s, base](Rng& rng) {
        // Steps run from -4 to 4 with 0 turned into 5, so the offer is never the base itself
        // unless shifted falls back to it at the edge of the address space.
        const int steps = rng.between(-4, 4);
        return format(shifted(s, base, steps == 0 ? 5 : steps));
    };
}

QuizQuestion networkQuestion(Rng& rng) {
    const Subnet s = randomHost(rng);
    const Address n = s.network();
    // Candidates follow the usual mistakes: the next subnet, the first host, the subnet worked in
    // the wrong octet, the classful network and the previous subnet; any equal to the answer is
    // dropped by assemble.
    return assemble(rng, "What is the network address of " + withPrefix(s.address, s.prefix) + "?", format(n),
                    {format(shifted(s, n, 1)), format(n + 1), format(wrongOctetNetwork(s)), format(classful(s).network()),
                     format(shifted(s, n, -1))},
                    nearby(s, n), facts(s) + ".");
}

QuizQuestion broadcastQuestion(Rng& rng) {
    const Subnet s = randomHost(rng);
    const Address b = s.broadcast();
    // The subnet found in the wrong octet, kept at the same prefix, so that its broadcast is the
    // one that mistake leads to.
    const Subnet wrong{wrongOctetNetwork(s), s.prefix};
    return assemble(rng, "What is the broadcast address of the subnet of " + withPrefix(s.address, s.prefix) + "?",
                    format(b),
                    {format(shifted(s, b, 1)), format(b - 1), format(classful(s).broadcast()), format(shifted(s, b, -1)),
                     format(wrong.broadcast())},
                    nearby(s, b), facts(s) + ".");
}

QuizQuestion firstHostQuestion(Rng& rng) {
    const Subnet s = randomHost(rng);
    const Address f = s.firstHost();
    return assemble(rng, "What is the first usable host address in the subnet of " + withPrefix(s.address, s.prefix) + "?",
                    format(f),
                    {format(s.network()), format(shifted(s, f, 1)), format(classful(s).firstHost()), format(f + 1),
                     format(shifted(s, f, -1))},
                    nearby(s, f), facts(s) + ".\n" + hostsRange(s));
}

QuizQuestion lastHostQuestion(Rng& rng) {
    const Subnet s = randomHost(rng);
    const Address l = s.lastHost();
    return assemble(rng, "What is the last usable host address in the subnet of " + withPrefix(s.address, s.prefix) + "?",
                    format(l),
                    {format(s.broadcast()), format(shifted(s, l, 1)), format(classful(s).lastHost()), format(shifted(s, l, -1)),
                     format(l - 1)},
                    nearby(s, l), facts(s) + ".\n" + hostsRange(s));
}

std::string power(int bits) { return std::to_string(std::uint64_t{1} << bits); }
// Fewer than two host bits have no usable hosts; the empty text makes assemble skip that
// candidate, as usable(h - 1) does for a /30.
std::string usable(int bits) { return bits >= 2 ? std::to_string((std::uint64_t{1} << bits) - 2) : std::string(); }

QuizQuestion hostCountQuestion(Rng& rng) {
    const Subnet s = randomHost(rng);
    const int h = 32 - s.prefix;
    // Wrong answers: all 2^h addresses, one less (leaving out only the broadcast), and the counts
    // for one host bit more or fewer; the fallback draws other host-bit counts, and a step of 0
    // repeats the answer and is dropped.
    return assemble(rng, "How many usable host addresses does the subnet of " + withPrefix(s.address, s.prefix) + " have?",
                    usable(h), {power(h), std::to_string((std::uint64_t{1} << h) - 1), usable(h + 1), usable(h - 1)},
                    [h](Rng& r) { return usable(h + r.between(-3, 3)); },
                    "/" + std::to_string(s.prefix) + " leaves " + std::to_string(h) + " host bits: 2^" + std::to_string(h) +
                        " - 2 = " + usable(h) + " (the network and broadcast addresses are not hosts).");
}

// A prefix length in the quiz's range, /8 to /30.
int randomPrefix(Rng& rng) { return rng.between(8, 30); }

std::string maskText(int prefix) { return prefix >= 0 && prefix <= 32 ? format(ipv4::maskOfPrefix(prefix)) : std::string(); }
std::string prefixText(int prefix) { return prefix >= 1 && prefix <= 32 ? "/" + std::to_string(prefix) : std::string(); }

QuizQuestion maskQuestion(Rng& rng) {
    const int p = randomPrefix(rng);
    // The class default just below the prefix, for the mistake of giving the default mask: /12
    // gives /8, /20 gives /16 and /27 gives /24.
    const int cls = p < 16 ? 8 : p < 24 ? 16 : 24;
    // maskText is empty outside /0 to /32, so candidates and fallbacks that step past the range
    // drop out.
    return assemble(rng, "Which subnet mask is the prefix length /" + std::to_string(p) + "?", maskText(p),
                    {maskText(p + 1), maskText(p - 1), format(ipv4::wildcardOfPrefix(p)), maskText(cls), maskText(p + 2)},
                    [p](Rng& r) { return maskText(p + r.between(-4, 4)); },
                    "/" + std::to_string(p) + " is " + std::to_string(p) + " one bits from the left: " + maskText(p) + ".");
}

QuizQuestion prefixQuestion(Rng& rng) {
    const int p = randomPrefix(rng);
    // 32 - p is the host bit count mistaken for the prefix; p - 8 for /8 gives /0, which
    // prefixText makes empty.
    return assemble(rng, "Which prefix length is the subnet mask " + maskText(p) + "?", prefixText(p),
                    {prefixText(p + 1), prefixText(p - 1), prefixText(32 - p), prefixText(p + 8), prefixText(p - 8)},
                    [p](Rng& r) { return prefixText(p + r.between(-4, 4)); },
                    maskText(p) + " has " + std::to_string(p) + " one bits: /" + std::to_string(p) + ".");
}

QuizQuestion wildcardQuestion(Rng& rng) {
    const int p = randomPrefix(rng);
    const Subnet s{0, p};
    const int shift = 8 * (3 - s.interestingOctet());
    // The block size written where block size less one belongs.
    const Address blockMistake = (ipv4::wildcardOfPrefix(p) & ~(Address{255} << shift)) |
                                 (static_cast<Address>(s.blockSize() & 255) << shift);
    // Both wordings share one answer; this draw picks only the question text.
    const bool fromMask = rng.chance(50);
    const std::string text = fromMask ? "What is the wildcard mask of the subnet mask " + maskText(p) + "?"
                                      : "Which wildcard mask matches the same addresses as the prefix /" + std::to_string(p) + "?";
    // The fallback clamps to /1 to /31, so every offer has both zero and one bits.
    return assemble(rng, text, format(ipv4::wildcardOfPrefix(p)),
                    {maskText(p), format(blockMistake), format(ipv4::wildcardOfPrefix(p + 1)),
                     format(ipv4::wildcardOfPrefix(p - 1))},
                    [p](Rng& r) { return format(ipv4::wildcardOfPrefix(std::clamp(p + r.between(-4, 4), 1, 31))); },
                    "The wildcard mask is the subnet mask inverted: 255.255.255.255 - " + maskText(p) + " = " +
                        format(ipv4::wildcardOfPrefix(p)) + ".");
}

QuizQuestion whichSubnetQuestion(Rng& rng) {
    const Subnet s = randomHost(rng);
    const Address n = s.network();
    // longer is capped at /30 and shorter floored at /8; at /30 longer equals s, its network is
    // the right answer, and assemble drops it.
    const Subnet longer{s.address, std::min(s.prefix + 1, 30)}, shorter{s.address, std::max(s.prefix - 1, 8)};
    // Every choice carries the host's own prefix, so longer and shorter appear as a network worked
    // out with a neighbouring mask but written with the given one.
    auto sub = [&](Address a) { return withPrefix(a, s.prefix); };
    return assemble(rng,
                    "The host " + format(s.address) + " has the mask " + maskText(s.prefix) + ". Which subnet is it in?",
                    sub(n),
                    {sub(shifted(s, n, 1)), sub(n + 1), sub(shifted(s, n, -1)), sub(wrongOctetNetwork(s)),
                     sub(classful(s).network()), sub(longer.network()), sub(shorter.network())},
                    [s, sub](Rng& r) {
                        const int steps = r.between(-4, 4);
                        return sub(shifted(s, s.network(), steps == 0 ? 5 : steps));
                    },
                    facts(s) + ".");
}

QuizQuestion sameSubnetQuestion(Rng& rng) {
    const Subnet s = randomHost(rng);
    const Address n = s.network();
    Address other;
    // other runs from the first to the last usable host, n + 1 to n + usableHosts, and is redrawn
    // when it is the given host; a /30 leaves exactly one.
    do other = n + 1 + static_cast<Address>(rng.below(s.usableHosts()));
    while (other == s.address);
    const Address offset = s.address - n;
    std::vector<std::string> wrong;
    // Wrong hosts sit at the same offset in the neighbouring subnets, or just past either end of
    // this one; any that lands inside the subnet, as when shifted returns the base at the edge of
    // the address space, is left out.
    for (const Address a : {shifted(s, n, 1) + offset, shifted(s, n, -1) + offset, s.broadcast() + 1,
                            n - 1, shifted(s, n, 2) + offset, shifted(s, n, -2) + offset})
        if (!s.contains(a)) wrong.push_back(format(a));
    return assemble(rng, "Which of these hosts is in the same subnet as " + withPrefix(s.address, s.prefix) + "?",
                    format(other), wrong,
                    [s](Rng& r) {
                        const Address a = static_cast<Address>(r.next());
                        // Keeps the host's first two octets and randomises the rest, returning
                        // empty, which assemble skips, when the result lies in the subnet.
                        const Address near = (s.address & ~Address{0xFFFF}) | (a & 0xFFFF);
                        return s.contains(near) ? std::string() : format(near);
                    },
                    facts(s) + ";\nof the four, only " + format(other) + " lies in between.");
}

std::string subnetsAndHosts(std::int64_t subnets, const std::string& hosts) {
    // Empty for one subnet or fewer, or without a host count, so assemble skips that candidate.
    if (subnets <= 1 || hosts.empty()) return {};
    return std::to_string(subnets) + " subnets of " + hosts + " usable hosts";
}

QuizQuestion borrowedBitsQuestion(Rng& rng) {
    const char cls = "ABC"[rng.below(3)];
    const Address a = randomAddress(rng, cls, rng.chance(50));
    const int base = ipv4::classfulPrefix(a);
    // At most 12 bits, and always leaving two host bits: a class C network borrows at most 6,
    // reaching /30.
    const int borrowed = rng.between(1, std::min(30 - base, 12));
    const int h = 32 - base - borrowed;
    // Class B borrowing 4 bits gives n = 16 and h = 12, so 4094 hosts each.
    const std::int64_t n = std::int64_t{1} << borrowed;
    const Subnet network{a, base};
    // Mistakes: subtracting the zero and all-ones subnets, counting all 2^h addresses, and moving
    // one bit between the subnet and host parts.
    return assemble(rng,
                    "The network " + withPrefix(network.network(), base) + " is subnetted by borrowing " +
                        std::to_string(borrowed) + (borrowed == 1 ? " bit" : " bits") +
                        ". How many subnets does that give, and how many usable hosts in each?",
                    subnetsAndHosts(n, usable(h)),
                    {subnetsAndHosts(n - 2, usable(h)), subnetsAndHosts(n, power(h)), subnetsAndHosts(n * 2, usable(h - 1)),
                     subnetsAndHosts(n / 2, usable(h + 1)), subnetsAndHosts(n - 1, usable(h))},
                    [n, h](Rng& r) {
                        const int d = r.between(-3, 3);
                        // Moves d bits between the two parts together; d = 0 repeats the answer
                        // and is dropped.
                        return subnetsAndHosts(d >= 0 ? n << d : n >> -d, usable(h - d));
                    },
                    std::to_string(borrowed) + (borrowed == 1 ? " borrowed bit gives 2^" : " borrowed bits give 2^") +
                        std::to_string(borrowed) + " = " +
                        std::to_string(n) + " subnets (the zero subnet counts); the " + std::to_string(h) +
                        " host bits left give 2^" + std::to_string(h) + " - 2 = " + usable(h) + " hosts.");
}

QuizQuestion hostsNeededQuestion(Rng& rng) {
    const int p = rng.between(12, 30);
    const int h = 32 - p;
    // h = 5 gives 15, because /28 holds only 14.
    const std::uint64_t least = h == 2 ? 2 : (std::uint64_t{1} << (h - 1)) - 1;  // one more than /p+1 holds
    // Hosts fall from least to 2^h - 2; for h = 5 that is 15 to 30, all needing /27.
    const std::uint64_t hosts = least + rng.below((std::uint64_t{1} << h) - 2 - least + 1);
    // prefixText(h) is the host bit count mistaken for the prefix.
    return assemble(rng,
                    "A subnet must hold " + std::to_string(hosts) + (hosts == 1 ? " host" : " hosts") +
                        ". What is the longest prefix length (the smallest subnet) that is enough?",
                    prefixText(p), {prefixText(p + 1), prefixText(p - 1), prefixText(h), prefixText(p - 2)},
                    [p](Rng& r) { return prefixText(std::clamp(p + r.between(-4, 4), 2, 30)); },
                    std::to_string(h) + " host bits give 2^" + std::to_string(h) + " - 2 = " + usable(h) + " hosts" +
                        (h > 2 ? ", " + std::to_string(h - 1) + " only " + usable(h - 1) : std::string()) + "; 32 - " +
                        std::to_string(h) + " = /" + std::to_string(p) + ".");
}

std::string classAndMask(char cls) {
    const int prefix = cls == 'A' ? 8 : cls == 'B' ? 16 : 24;
    return std::string("Class ") + cls + ", default mask " + maskText(prefix);
}

QuizQuestion classQuestion(Rng& rng) {
    const char cls = "ABC"[rng.below(3)];
    const Address a = randomAddress(rng, cls, rng.chance(50));
    // next and prev wrap between A and C, so the two candidates are the other two classes.
    const char next = cls == 'C' ? 'A' : static_cast<char>(cls + 1);
    const char prev = cls == 'A' ? 'C' : static_cast<char>(cls - 1);
    // The right class with another class's default mask: /16 for A and C, /24 for B.
    const int wrongPrefix = cls == 'C' ? 16 : cls == 'B' ? 24 : 16;
    // The three candidates always differ from the answer and from each other, so the fallback,
    // which offers nothing, is never needed.
    return assemble(rng, "Which class is the address " + format(a) + ", and what is its default mask?", classAndMask(cls),
                    {classAndMask(next), classAndMask(prev), std::string("Class ") + cls + ", default mask " + maskText(wrongPrefix)},
                    [](Rng&) { return std::string(); },
                    "The first octet " + std::to_string(a >> 24) + (cls == 'A' ? " is 1 to 126" : cls == 'B' ? " is 128 to 191" : " is 192 to 223") +
                        ": class " + cls + ", /" + std::to_string(ipv4::classfulPrefix(a)) + ".");
}

// Addresses just outside the private ranges, the usual confusions.
Address nearMiss(Rng& rng) {
    const auto octet = [&] { return static_cast<Address>(rng.below(256)); };
    switch (rng.below(5)) {
    // Each case lands just outside a private range: 172.32 to 172.39 or 172.8 to 172.15, 192.169
    // or 192.167, a first octet of 11 or 9, 168.192 with the octets swapped, or 173.16 to 173.31.
    case 0: return Address{172} << 24 | static_cast<Address>(rng.chance(50) ? 32 + rng.below(8) : 8 + rng.below(8)) << 16 | octet() << 8 | octet();
    case 1: return Address{192} << 24 | static_cast<Address>(rng.chance(50) ? 169 : 167) << 16 | octet() << 8 | octet();
    case 2: return static_cast<Address>(rng.chance(50) ? 11 : 9) << 24 | octet() << 16 | octet() << 8 | octet();
    case 3: return Address{168} << 24 | Address{192} << 16 | octet() << 8 | octet();
    default: return Address{173} << 24 | static_cast<Address>(16 + rng.below(16)) << 16 | octet() << 8 | octet();
    }
}

QuizQuestion privateQuestion(Rng& rng) {
    const bool askPrivate = rng.chance(50);
    const char cls = "ABC"[rng.below(3)];
    // pick makes a private address when priv is true and a near miss otherwise; it is always
    // called with the opposite of the kind asked for, so the wrong answers are never of that kind.
    const auto pick = [&](Rng& r, bool priv) {
        if (!priv) return format(nearMiss(r));
        return format(randomAddress(r, "ABC"[r.below(3)], true));
    };
    const std::string right = askPrivate ? format(randomAddress(rng, cls, true)) : format(nearMiss(rng));
    std::vector<std::string> wrong;
    for (int i = 0; i < 3; ++i) wrong.push_back(pick(rng, !askPrivate));
    return assemble(rng, askPrivate ? "Which of these addresses is private?" : "Which of these addresses is public?", right,
                    wrong, [askPrivate, pick](Rng& r) { return pick(r, !askPrivate); },
                    "The private ranges are 10.0.0.0/8, 172.16.0.0/12 (172.16 to 172.31) and 192.168.0.0/16;\n" + right +
                        (askPrivate ? " is in one of them." : " is in none of them."));
}

// ---- Edition 2: variable-length subnetting and route summarisation.

std::uint64_t pow2(int bits) { return std::uint64_t{1} << bits; }

// Variable-length subnetting: a block, LANs with their host counts largest first, each given
// the smallest subnet that holds it, one after another from the start of the block; which
// subnet the Nth LAN gets, or its first usable host.
QuizQuestion vlsmQuestion(Rng& rng) {
    // The block is 20 to 26 bits long; class C is drawn only for /24 to /26, and masking clears
    // the host bits so block is the first address.
    const int blockPrefix = rng.between(20, 26);
    const char cls = blockPrefix < 24 ? "AB"[rng.below(2)] : "ABC"[rng.below(3)];
    const Address block = randomAddress(rng, cls, rng.chance(60)) & ipv4::maskOfPrefix(blockPrefix);
    const int bits = 32 - blockPrefix;
    // Host bits per LAN, never growing: the first takes at most a quarter of the block, so that
    // three LANs always fit.
    const int lans = rng.between(3, 5);
    std::vector<int> hostBits;
    std::uint64_t room = pow2(bits);
    // The first LAN gets at most bits - 2 host bits, a quarter of the block, and at least 3 where
    // the block allows: a /24 block starts with 4 to 6.
    int h = rng.between(std::max(3, bits - 4), bits - 2);
    // Each pass shrinks h until it fits the room left, not below a /30, and stops adding LANs when
    // even four addresses do not fit.
    for (int i = 0; i < lans; ++i) {
        while (h > 2 && pow2(h) > room) --h;
        if (pow2(h) > room) break;
        hostBits.push_back(h);
        room -= pow2(h);
        // The next LAN has at most three host bits fewer and never more, so sizes never grow;
        // three LANs always fit, since the first takes at most a quarter.
        h = rng.between(std::max(2, h - 3), h);
    }
    // Each LAN's host count needs exactly its subnet: more than the next smaller one holds (a
    // /30 is a link between two routers).
    std::vector<std::uint64_t> hosts;
    // A count for b host bits lies in 2^(b-1) - 1 to 2^b - 2 (15 to 30 for b = 5); b = 2 always
    // gets 2. The ranges for different b never overlap, so sorting largest first keeps each count
    // beside its host bits.
    for (const int b : hostBits) hosts.push_back(b == 2 ? 2 : pow2(b - 1) - 1 + rng.below(pow2(b - 1)));
    std::sort(hosts.rbegin(), hosts.rend());
    const int count = static_cast<int>(hosts.size());
    // At least three LANs exist and n starts at 2, so LAN n always has one before it.
    const int n = rng.between(2, count);  // the LAN asked for, 1-based

    std::vector<Address> starts;
    Address at = block;
    for (int i = 0; i < count; ++i) {
        starts.push_back(at);
        // Each LAN starts where the previous ends; with sizes never growing, every start is a
        // multiple of its own size.
        at += static_cast<Address>(pow2(hostBits[i]));
    }
    const int p = 32 - hostBits[n - 1];
    const Address net = starts[n - 1];
    // The usual mistakes: every LAN given the Nth LAN's size, the host counts added up without
    // rounding, the neighbours' subnets, a prefix one off.
    const Address sameSize = block + static_cast<Address>((n - 1) * pow2(hostBits[n - 1]));
    Address summed = block;
    // Adds each earlier LAN's hosts plus its network and broadcast addresses without rounding up
    // to a power of two.
    for (int i = 0; i + 1 < n; ++i) summed += static_cast<Address>(hosts[i] + 2);
    const bool askHost = rng.chance(50);
    const auto show = [&](Address a, int prefix) { return askHost ? format(a + 1) : withPrefix(a, prefix); };
    // The previous LAN's subnet; the next LAN's follows only when there is one.
    std::vector<std::string> wrong{show(sameSize, p), show(starts[n - 2], 32 - hostBits[n - 2])};
    if (n < count) wrong.push_back(show(starts[n], 32 - hostBits[n]));
    if (askHost) {
        // Host mistakes: the network address itself, the second host, the unrounded start's first
        // host and the previous LAN's broadcast.
        wrong.push_back(format(net));
        wrong.push_back(format(net + 2));
        wrong.push_back(format(summed + 1));
        wrong.push_back(format(net - 1));
    } else {
        // Subnet mistakes: the right start with a prefix one longer or shorter, and the unrounded
        // start.
        wrong.push_back(withPrefix(net, p + 1));
        wrong.push_back(withPrefix(summed, p));
        wrong.push_back(withPrefix(net, p - 1));
    }
    std::string needs, sizes;
    for (int i = 0; i < count; ++i) {
        needs += (i ? ", LAN " : "LAN ") + std::to_string(i + 1) + ": " + std::to_string(hosts[i]) +
                 (hosts[i] == 1 ? " host" : " hosts");
        // Sizes are listed only for LANs 1 to n, the ones that decide where LAN n starts.
        if (i < n) sizes += (i ? ", LAN " : "LAN ") + std::to_string(i + 1) + " " + std::to_string(pow2(hostBits[i])) + " (/" +
                            std::to_string(32 - hostBits[i]) + ")";
    }
    std::string before;
    for (int i = 0; i + 1 < n; ++i) before += (i ? " + " : "") + std::to_string(pow2(hostBits[i]));
    // With two or more earlier LANs the total is given: sizes 64 and 32 give "64 + 32 = 96".
    if (n > 2) before += " = " + std::to_string(net - block);
    const std::string lan = "LAN " + std::to_string(n);
    // The fallback lambda captures locals by reference and is only called inside assemble; it
    // offers 1 to 4 of LAN n's sizes past its start.
    return assemble(rng,
                    "The block " + withPrefix(block, blockPrefix) +
                        " is divided with variable-length masks: each LAN gets the smallest subnet that holds its "
                        "hosts, one after another from the start of the block, in this order: " +
                        needs + ". " +
                        (askHost ? "What is the first usable host address of " + lan + "?" : "Which subnet does " + lan + " get?"),
                    show(net, p), wrong,
                    [&](Rng& r) { return show(net + static_cast<Address>(pow2(hostBits[n - 1]) * r.between(1, 4)), p); },
                    "Each LAN's hosts + 2, rounded up to a power of 2: " + sizes + ";\n" + lan + " starts " + before +
                        " addresses in: " + withPrefix(net, p) + ", first host " +
                        format(net + 1) + ".");
}

// The right answer when some listed network is missing and an exact summary is asked for, and a
// wrong answer in the other exact questions.
const std::string kNoSummary = "None without covering other addresses";

// Route summarisation: 2 to 8 networks that a summary block is cut into, perhaps with some
// left out; the smallest single route that covers them all, or the one route that covers them
// and nothing else, which does not exist when some are left out.
QuizQuestion summaryQuestion(Rng& rng) {
    // sp runs from 16 to 27; the masking makes summary the block's first address.
    const int sp = rng.between(16, 27);
    const Address summary = randomAddress(rng, "ABC"[rng.below(3)], rng.chance(60)) & ipv4::maskOfPrefix(sp);
    // Cut the block in halves, up to three times deep, into 2 to 8 networks.
    std::vector<Subnet> nets{{summary, sp}};
    const int target = rng.between(2, 8);
    // While fewer than target, a network split fewer than three times is replaced by its lower
    // half and its upper half appended; with fewer than eight networks one such always exists, so
    // pick never gets an empty list.
    while (static_cast<int>(nets.size()) < target) {
        std::vector<std::size_t> cuttable;
        for (std::size_t i = 0; i < nets.size(); ++i)
            if (nets[i].prefix < sp + 3) cuttable.push_back(i);
        // The first cut always splits the whole block, so both halves hold networks from then on.
        const std::size_t i = rng.pick(cuttable);
        const Subnet half{nets[i].address, nets[i].prefix + 1};
        nets[i] = half;
        nets.push_back({half.address + static_cast<Address>(half.size()), half.prefix});
    }
    std::sort(nets.begin(), nets.end(), [](const Subnet& a, const Subnet& b) { return a.address < b.address; });
    // Leave some out, keeping at least two and something in each half of the block, so that
    // the smallest summary stays the same.
    const Address upperHalf = summary + static_cast<Address>(pow2(32 - sp - 1));
    std::vector<Subnet> missing;
    if (nets.size() > 2 && rng.chance(50)) {
        // Up to all but two networks may go.
        const int drop = rng.between(1, static_cast<int>(nets.size()) - 2);
        for (int d = 0; d < drop; ++d) {
            std::vector<std::size_t> droppable;
            for (std::size_t i = 0; i < nets.size(); ++i) {
                const bool low = nets[i].address < upperHalf;
                int sameHalf = 0;
                // sameHalf counts the networks in nets[i]'s half, itself included; dropping it is
                // allowed only when another remains, and with a network in each half no longer
                // prefix than /sp covers them all.
                for (const Subnet& other : nets) sameHalf += (other.address < upperHalf) == low;
                if (sameHalf > 1) droppable.push_back(i);
            }
            if (droppable.empty()) break;
            const std::size_t i = rng.pick(droppable);
            missing.push_back(nets[i]);
            nets.erase(nets.begin() + static_cast<std::ptrdiff_t>(i));
        }
        std::sort(missing.begin(), missing.end(), [](const Subnet& a, const Subnet& b) { return a.address < b.address; });
    }
    const bool exactly = rng.chance(50);
    std::string list;
    for (std::size_t i = 0; i < nets.size(); ++i) list += (i ? ", " : "") + format(nets[i]);
    const std::string router = std::string("Router ") + "ABC"[rng.below(3)];
    // kNoSummary is right only for the exact question with a network missing; otherwise the block
    // at /sp is.
    const std::string right = exactly && !missing.empty() ? kNoSummary : withPrefix(summary, sp);
    const Subnet wider{summary, sp - 1};
    std::vector<std::string> wrong;
    // Asked for an exact summary with nothing missing, the block covers exactly the list, so
    // kNoSummary becomes a wrong answer.
    if (exactly && missing.empty()) wrong.push_back(kNoSummary);
    if (exactly && !missing.empty()) wrong.push_back(withPrefix(summary, sp));
    // Mistakes: the lower half, which leaves the upper half's networks out, the block one bit
    // wider, the upper half, and the next block of the same size.
    wrong.push_back(withPrefix(summary, sp + 1));
    wrong.push_back(withPrefix(wider.network(), sp - 1));
    wrong.push_back(withPrefix(upperHalf, sp + 1));
    wrong.push_back(withPrefix(summary + static_cast<Address>(pow2(32 - sp)), sp));
    std::string missed;
    // At most two missing networks are named and the rest counted.
    for (std::size_t i = 0; i < missing.size() && i < 2; ++i) missed += (i ? ", " : "") + format(missing[i]);
    if (missing.size() > 2) missed += " and " + std::to_string(missing.size() - 2) + " more";
    const std::string shared = "The networks share their first " + std::to_string(sp) + " bits: " + withPrefix(summary, sp) +
                               " (" + format(summary) + " to " + format(Subnet{summary, sp}.broadcast()) + ") covers them all";
    const std::string rest = missing.empty() ? ";\nthey fill it exactly, and /" + std::to_string(sp + 1) + " would leave some out."
                                             : ";\nit also covers " + missed + ", " + (missing.size() == 1 ? "which is" : "which are") +
                                                   " not in the list" +
                                                   (exactly ? ", and no longer prefix covers them all." : ".");
    return assemble(rng,
                    router + " has routes to these networks: " + list + ". " +
                        (exactly ? "Which single route summarises them all and covers no other address?"
                                 : "What is the smallest single route that summarises them all?"),
                    right, wrong,
                    [&](Rng& r) {
                        // Fallbacks are summaries 2 to 6 bits shorter, each covering more than the
                        // block.
                        const int shorter = sp - r.between(2, 6);
                        return withPrefix(summary & ipv4::maskOfPrefix(shorter), shorter);
                    },
                    shared + rest);
}

}  // namespace

std::vector<QuizQuestion> subnetQuestions(Rng& rng, int edition) {
    using Maker = QuizQuestion (*)(Rng&);
    // One kind of question: its maker, its topic name and how many edition 2 asks for.
    struct Kind {
        Maker make;
        std::string_view topic;
        int perRound;  // edition 2
    };
    // Edition 1: two of each of the first fourteen. Edition 2: the numbers given, 28 in all.
    static constexpr std::array<Kind, 16> kinds{{{networkQuestion, "network", 2},
                                                 {broadcastQuestion, "broadcast", 2},
                                                 {firstHostQuestion, "first-host", 2},
                                                 {lastHostQuestion, "last-host", 1},
                                                 {hostCountQuestion, "host-count", 1},
                                                 {maskQuestion, "mask", 1},
                                                 {prefixQuestion, "prefix", 1},
                                                 {wildcardQuestion, "wildcard", 2},
                                                 {whichSubnetQuestion, "which-subnet", 2},
                                                 {sameSubnetQuestion, "same-subnet", 2},
                                                 {borrowedBitsQuestion, "borrowed-bits", 2},
                                                 {hostsNeededQuestion, "hosts-needed", 2},
                                                 {classQuestion, "class", 1},
                                                 {privateQuestion, "private", 1},
                                                 {vlsmQuestion, "vlsm", 3},
                                                 {summaryQuestion, "summary", 3}}};
    std::vector<const Kind*> order;
    // Edition 1 takes the first fourteen kinds twice and ignores perRound; edition 2 takes
    // perRound copies of each, 2+2+2+1+1+1+1+2+2+2+2+2+1+1+3+3 = 28, matching quizLength.
    if (edition == kFirstQuizEdition) {
        for (int twice = 0; twice < 2; ++twice)
            for (int i = 0; i < 14; ++i) order.push_back(&kinds[i]);
    } else {
        for (const Kind& k : kinds) order.insert(order.end(), k.perRound, &k);
    }
    // The shuffle fixes the order the questions are made in, and each maker draws from the same
    // rng in that order, so changing the table or a perRound count changes every round of that
    // edition for each seed.
    rng.shuffle(order);
    std::vector<QuizQuestion> out;
    for (const Kind* k : order) {
        out.push_back(k->make(rng));
        // The topic is set after making, since assemble leaves it empty.
        out.back().topic = k->topic;
    }
    return out;
}

}  // namespace brevik::quizbuild
