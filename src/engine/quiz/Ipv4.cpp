/*
 * Converts between dotted text and 32-bit addresses and between prefix lengths and masks, and
 * answers questions about a subnet and about an address's class or private range. Every function
 * works on plain integers with shifts and masks and keeps no state. The Subnet members build on
 * maskOfPrefix, and smallestSubnetFor tests Subnet::usableHosts from /30 down.
 */
#include "engine/quiz/Ipv4.h"

#include <charconv>

namespace brevik::ipv4 {

std::string format(Address a) {
    return std::to_string(a >> 24) + "." + std::to_string((a >> 16) & 255) + "." + std::to_string((a >> 8) & 255) +
           "." + std::to_string(a & 255);
}

std::optional<Address> parse(std::string_view text) {
    Address out = 0;
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            if (text.empty() || text.front() != '.') return std::nullopt;
            text.remove_prefix(1);
        }
        // Each octet is the run of one to three digits up to the next non-digit; "256" passes the
        // length check and fails the range check below.
        const std::size_t digits = text.find_first_not_of("0123456789");
        const std::size_t n = digits == std::string_view::npos ? text.size() : digits;
        if (n == 0 || n > 3) return std::nullopt;
        unsigned octet = 0;
        std::from_chars(text.data(), text.data() + n, octet);
        if (octet > 255) return std::nullopt;
        out = out << 8 | octet;
        text.remove_prefix(n);
    }
    if (!text.empty()) return std::nullopt;
    return out;
}

Address maskOfPrefix(int prefix) {
    if (prefix <= 0) return 0;
    if (prefix >= 32) return 0xFFFFFFFFu;
    // Prefixes 0 and 32 return early because shifting a 32-bit value by 32 is undefined; /27
    // shifts to 31, whose complement is 255.255.255.224.
    return ~(0xFFFFFFFFu >> prefix);
}

std::optional<int> prefixOfMask(Address mask) {
    const Address inverted = ~mask;
    if ((inverted & (inverted + 1)) != 0) return std::nullopt;  // the zero bits are not all at the end
    int prefix = 0;
    for (Address m = mask; m & 0x80000000u; m <<= 1) ++prefix;
    return prefix;
}

Address wildcardOfPrefix(int prefix) { return ~maskOfPrefix(prefix); }

bool isContiguousWildcard(Address wildcard) { return (wildcard & (wildcard + 1)) == 0; }

int Subnet::interestingOctet() const { return prefix <= 0 ? 0 : (prefix - 1) / 8; }

int Subnet::blockSize() const {
    const int octet = interestingOctet();
    const int bitsInOctet = prefix - 8 * octet;  // network bits inside that octet, 1 to 8
    return 256 >> bitsInOctet;
}

std::uint64_t Subnet::usableHosts() const { return prefix >= 1 && prefix <= 30 ? size() - 2 : 0; }

std::string format(const Subnet& s) { return format(s.address) + "/" + std::to_string(s.prefix); }

char addressClass(Address a) {
    const Address first = a >> 24;
    if (first < 128) return 'A';
    if (first < 192) return 'B';
    if (first < 224) return 'C';
    if (first < 240) return 'D';
    return 'E';
}

int classfulPrefix(Address a) {
    switch (addressClass(a)) {
    case 'A': return 8;
    case 'B': return 16;
    case 'C': return 24;
    default: return 0;
    }
}

bool isPrivate(Address a) {
    return (a >> 24) == 10 || (a >> 20) == ((172u << 4) | 1u) || (a >> 16) == ((192u << 8) | 168u);
}

int smallestSubnetFor(std::uint64_t hosts) {
    // Going from /30 toward /1, the first prefix that holds enough is the longest: 50 hosts fail
    // at /27 (30) and pass at /26 (62), and 0 hosts give /30.
    for (int prefix = 30; prefix >= 1; --prefix)
        if (Subnet{0, prefix}.usableHosts() >= hosts) return prefix;
    return 0;
}

}  // namespace brevik::ipv4
