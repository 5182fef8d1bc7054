#pragma once
// The address and mask calculator behind the subnetting quiz: dotted addresses, prefix
// lengths, masks and wildcard masks, and the numbers of a subnet. Addresses are 32-bit
// unsigned integers, most significant octet first.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brevik::ipv4 {

using Address = std::uint32_t;

// "192.168.10.77"
std::string format(Address a);
// Four decimal octets 0 to 255 separated by dots, nothing else; nullopt otherwise.
std::optional<Address> parse(std::string_view text);

// The mask of a prefix length 0 to 32: /27 gives 255.255.255.224.
Address maskOfPrefix(int prefix);
// The prefix length of a contiguous mask; nullopt for a mask whose one bits are not all in front.
std::optional<int> prefixOfMask(Address mask);
// The wildcard mask of a prefix length: /27 gives 0.0.0.31.
Address wildcardOfPrefix(int prefix);
// True when the one bits of a wildcard mask are all at the end (0.0.0.31, 0.0.255.255).
bool isContiguousWildcard(Address wildcard);

// One subnet: an address and its prefix length.
struct Subnet {
    Address address = 0;
    int prefix = 0;  // 0 to 32

    Address mask() const { return maskOfPrefix(prefix); }
    Address network() const { return address & mask(); }
    Address broadcast() const { return network() | ~mask(); }
    // Addresses in the subnet: 2 to the power of the host bits (up to 2^32).
    std::uint64_t size() const { return std::uint64_t{1} << (32 - prefix); }
    // The octet (0 to 3) that holds the last network bit: /25 to /32 give 3, /17 to /24 give 2.
    int interestingOctet() const;
    // The step between subnets in that octet: /27 gives 32, /20 gives 16, /24 gives 1.
    int blockSize() const;
    // Usable hosts: the size less the network and broadcast addresses. Only /1 to /30 have
    // this meaning; /31 and /32 give 0 here.
    std::uint64_t usableHosts() const;
    Address firstHost() const { return network() + 1; }
    Address lastHost() const { return broadcast() - 1; }
    bool contains(Address a) const { return (a & mask()) == network(); }
};

// "192.168.10.64/27"
std::string format(const Subnet& s);

// Address classes by the first octet: A 0-127, B 128-191, C 192-223, D 224-239, E 240-255.
char addressClass(Address a);
// The classful prefix length of class A, B or C (8, 16, 24); 0 for D and E.
int classfulPrefix(Address a);
// The private ranges: 10.0.0.0/8, 172.16.0.0/12, 192.168.0.0/16.
bool isPrivate(Address a);

// The longest prefix length whose subnet holds at least `hosts` usable hosts (1 to 2^30 - 2
// hosts give /30 to /2); 0 when no prefix length from /1 to /30 holds that many.
int smallestSubnetFor(std::uint64_t hosts);

}  // namespace brevik::ipv4
