#pragma once
// The access-list evaluator behind the access-list quiz: numbered standard and extended IP
// lists, their lines written in the router's command syntax, and the first-match walk that
// decides a packet, ending in the implicit deny.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/quiz/Ipv4.h"

namespace brevik::acl {

using ipv4::Address;

enum class Protocol { Ip, Tcp, Udp, Icmp };
const char* name(Protocol p);  // "ip", "tcp", "udp", "icmp"

// An address and wildcard pair: a packet's address matches when it equals `address` in every
// bit where the wildcard has a zero. The wildcard need not be contiguous.
struct AddressMatch {
    Address address = 0;
    Address wildcard = 0;
    bool matches(Address a) const { return ((a ^ address) & ~wildcard) == 0; }
    static AddressMatch host(Address a) { return {a, 0}; }
    static AddressMatch any() { return {0, 0xFFFFFFFFu}; }
};
// "host 10.1.1.1", "any", "10.1.1.0 0.0.0.255"
std::string format(const AddressMatch& m);

// A port condition of a TCP or UDP line.
struct PortMatch {
    enum class Op { None, Eq, Gt, Lt, Range };
    Op op = Op::None;
    int low = 0;   // eq, gt, lt: the port; range: the first port
    int high = 0;  // range: the last port
    bool matches(int port) const;
};
// "", " eq 80", " range 20 21" (with its leading blank, empty for none)
std::string format(const PortMatch& p);

struct Packet {
    Protocol protocol = Protocol::Ip;  // Ip stands for any other protocol (for example OSPF)
    Address source = 0;
    Address destination = 0;
    int sourcePort = 0;       // TCP and UDP
    int destinationPort = 0;  // TCP and UDP
    bool ackOrRst = false;    // TCP: the ACK or RST bit is set (a reply in an existing session)
};
// "TCP 10.1.1.5 port 1025 to 192.168.1.10 port 80 (ACK)": a packet as the quiz shows it.
std::string describe(const Packet& p);

struct Line {
    bool permit = true;
    // Standard lines have only a source.
    Protocol protocol = Protocol::Ip;
    AddressMatch source;
    PortMatch sourcePort;
    AddressMatch destination = AddressMatch::any();
    PortMatch destinationPort;
    bool established = false;  // TCP only

    bool matches(const Packet& p, bool extended) const;
};

// Standard lists are numbered 1-99 and 1300-1999, extended lists 100-199 and 2000-2699.
bool isStandardNumber(int number);
bool isExtendedNumber(int number);

struct List {
    int number = 1;
    std::vector<Line> lines;

    bool extended() const { return isExtendedNumber(number); }
    // "access-list 101 permit tcp any host 10.1.1.1 eq 80"
    std::string format(const Line& line) const;
    // The number (1 and up) of the first line that matches; nullopt when none does and the
    // implicit deny at the end decides.
    std::optional<int> firstMatch(const Packet& p) const;
    bool permits(const Packet& p) const;
};

}  // namespace brevik::acl
