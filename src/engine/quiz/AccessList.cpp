/*
 * Formats and evaluates numbered access lists. A list tries its lines in order, and the first line
 * that matches a packet decides; when no line matches, the packet is not permitted. Standard lists
 * test only the source address. Extended lists also test protocol, destination, ports and the
 * established flag. The format functions build the access-list command text, and describe gives a
 * readable summary of a packet.
 */
#include "engine/quiz/AccessList.h"

namespace brevik::acl {

const char* name(Protocol p) {
    switch (p) {
    case Protocol::Ip: return "ip";
    case Protocol::Tcp: return "tcp";
    case Protocol::Udp: return "udp";
    case Protocol::Icmp: return "icmp";
    }
    // Reached only for a value outside the enumerators.
    return "ip";
}

std::string format(const AddressMatch& m) {
    // A zero wildcard means every bit must match and is shown as host; an all-ones wildcard
    // matches every address and is shown as any.
    if (m.wildcard == 0) return "host " + ipv4::format(m.address);
    if (m.wildcard == 0xFFFFFFFFu) return "any";
    return ipv4::format(m.address) + " " + ipv4::format(m.wildcard);
}

bool PortMatch::matches(int port) const {
    switch (op) {
    case Op::None: return true;
    case Op::Eq: return port == low;
    case Op::Gt: return port > low;
    case Op::Lt: return port < low;
    case Op::Range: return port >= low && port <= high;
    }
    return false;
}

std::string format(const PortMatch& p) {
    switch (p.op) {
    case PortMatch::Op::None: return {};
    // Each port clause starts with a blank, so a line without one adds nothing.
    case PortMatch::Op::Eq: return " eq " + std::to_string(p.low);
    case PortMatch::Op::Gt: return " gt " + std::to_string(p.low);
    case PortMatch::Op::Lt: return " lt " + std::to_string(p.low);
    case PortMatch::Op::Range: return " range " + std::to_string(p.low) + " " + std::to_string(p.high);
    }
    return {};
}

std::string describe(const Packet& p) {
    std::string out;
    switch (p.protocol) {
    case Protocol::Tcp: out = "TCP "; break;
    case Protocol::Udp: out = "UDP "; break;
    case Protocol::Icmp: out = "ICMP echo "; break;
    // A packet whose protocol is Ip is described as OSPF.
    case Protocol::Ip: out = "OSPF "; break;
    }
    const bool ports = p.protocol == Protocol::Tcp || p.protocol == Protocol::Udp;
    out += "from " + ipv4::format(p.source);
    if (ports) out += " port " + std::to_string(p.sourcePort);
    out += " to " + ipv4::format(p.destination);
    if (ports) out += " port " + std::to_string(p.destinationPort);
    if (p.protocol == Protocol::Tcp) out += p.ackOrRst ? " (ACK set)" : " (SYN, no ACK)";
    return out;
}

bool Line::matches(const Packet& p, bool extended) const {
    if (!source.matches(p.source)) return false;
    if (!extended) return true;
    // A line of protocol ip matches packets of any protocol, and ports are tested only on tcp and
    // udp lines.
    if (protocol != Protocol::Ip && protocol != p.protocol) return false;
    if (!destination.matches(p.destination)) return false;
    if (protocol == Protocol::Tcp || protocol == Protocol::Udp) {
        if (!sourcePort.matches(p.sourcePort) || !destinationPort.matches(p.destinationPort)) return false;
    }
    // established lets through only TCP packets with ACK or RST set, such as a reply, and not an
    // opening SYN.
    if (protocol == Protocol::Tcp && established && !p.ackOrRst) return false;
    return true;
}

// Numbers 1-99 and 1300-1999 are standard; 100-199 and 2000-2699 are extended.
bool isStandardNumber(int n) { return (n >= 1 && n <= 99) || (n >= 1300 && n <= 1999); }
bool isExtendedNumber(int n) { return (n >= 100 && n <= 199) || (n >= 2000 && n <= 2699); }

std::string List::format(const Line& l) const {
    std::string out = "access-list " + std::to_string(number) + (l.permit ? " permit " : " deny ");
    if (!extended()) return out + acl::format(l.source);
    out += std::string(name(l.protocol)) + " " + acl::format(l.source) + acl::format(l.sourcePort) + " " +
           acl::format(l.destination) + acl::format(l.destinationPort);
    if (l.established) out += " established";
    return out;
}

std::optional<int> List::firstMatch(const Packet& p) const {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].matches(p, extended())) return static_cast<int>(i) + 1;
    return std::nullopt;
}

bool List::permits(const Packet& p) const {
    const auto line = firstMatch(p);
    // With no matching line, the result is false, as if the list ended in a deny.
    return line && lines[*line - 1].permit;
}

}  // namespace brevik::acl
