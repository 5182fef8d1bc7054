#pragma once
// The per-router tables of the router console: every fact a router remembers is text in one
// cell of ConfigTable; AddressTable holds the addresses that ping, trace and copy answer with.
#include <array>
#include <string>

namespace brevik {

// The three lab routers: the DeviceIndex of the selected one, and the column of every table.
enum Device : int { RouterA = 0, RouterB = 1, RouterC = 2 };
inline constexpr int kRouterCount = 3;

template <int Rows>
class DeviceTable {
public:
    static constexpr int kDevices = kRouterCount;
    static constexpr int kRows = Rows;

    const std::string& get(int device, int row) const { return cells_[device][row]; }
    void set(int device, int row, std::string text) { cells_[device][row] = std::move(text); }

private:
    std::array<std::array<std::string, Rows>, kDevices> cells_{};
};

using ConfigTable = DeviceTable<401>;
using AddressTable = DeviceTable<33>;

// ConfigTable rows, by name.
inline constexpr int HostnameRow = 1;
inline constexpr int BriefOkRow = 2;
inline constexpr int Fa00AddressLineRow = 11;
inline constexpr int Fa00AddressRow = 12;
inline constexpr int Fa00MaskRow = 13;
inline constexpr int Fa00ShutdownLineRow = 14;
inline constexpr int Fa00MethodRow = 15;
inline constexpr int Fa00StatusRow = 16;
inline constexpr int Fa00ProtocolRow = 17;
inline constexpr int Fa01AddressLineRow = 21;
inline constexpr int Fa01AddressRow = 22;
inline constexpr int Fa01MaskRow = 23;
inline constexpr int Fa01ShutdownLineRow = 24;
inline constexpr int Fa01MethodRow = 25;
inline constexpr int Fa01StatusRow = 26;
inline constexpr int Fa01ProtocolRow = 27;
inline constexpr int Fa02AddressLineRow = 31;
inline constexpr int Fa02AddressRow = 32;
inline constexpr int Fa02MaskRow = 33;
inline constexpr int Fa02ShutdownLineRow = 34;
inline constexpr int Fa02MethodRow = 35;
inline constexpr int Fa02StatusRow = 36;
inline constexpr int Fa02ProtocolRow = 37;
inline constexpr int Fa03AddressLineRow = 61;
inline constexpr int Fa03AddressRow = 62;
inline constexpr int Fa03MaskRow = 63;
inline constexpr int Fa03ShutdownLineRow = 64;
inline constexpr int Fa03MethodRow = 65;
inline constexpr int Fa03StatusRow = 66;
inline constexpr int Fa03ProtocolRow = 67;
inline constexpr int Serial00MethodRow = 48;
inline constexpr int Serial00AddressRow = 49;
inline constexpr int Serial01AddressRow = 51;
inline constexpr int Serial01MethodRow = 53;
inline constexpr int Serial00StatusRow = 54;
inline constexpr int Serial01StatusRow = 55;
inline constexpr int Serial00ProtocolRow = 56;
inline constexpr int Serial01ProtocolRow = 57;
inline constexpr int SavedModeRow = 69;
// The routing section of the running configuration, rows 70 to 82 shown in this order.
inline constexpr int RouterRipIsisRow = 70;         // "router rip" or "router isis"
inline constexpr int RipIsisNetworkRow = 71;        // its "network" statement (the IS-IS "net")
inline constexpr int RipIsisSecondNetworkRow = 72;  // a second statement (shown twice)
inline constexpr int RouterIgrpRow = 73;
inline constexpr int IgrpBlockEndRow = 74;
inline constexpr int BgpNeighborLineRow = 75;       // the BGP neighbour's address
inline constexpr int RouterOspfRow = 76;
inline constexpr int OspfBlockStatementRow = 77;
inline constexpr int RouterEigrpRow = 78;
inline constexpr int EigrpBlockStatementRow = 79;
inline constexpr int RouterBgpRow = 80;
inline constexpr int BgpBlockStatementRow = 81;
inline constexpr int RoutingSectionEndRow = 82;
inline constexpr int RouteTailRow = 92;
inline constexpr int RouteLeadRow = 93;
inline constexpr int RouteMaskRow = 94;
inline constexpr int Route1NetRow = 95;
inline constexpr int Route1HopRow = 96;
inline constexpr int Route2NetRow = 97;
inline constexpr int Route2HopRow = 98;
inline constexpr int Dlci200Row = 133;
inline constexpr int Dlci100Row = 134;
inline constexpr int QuoteRow = 200;
inline constexpr int TunnelAddressRow = 302;
inline constexpr int TunnelDestinationRow = 308;
inline constexpr int TunnelSourceRow = 309;

// AddressTable rows, by name.
inline constexpr int BgpNeighborAddressRow = 8;  // the neighbour of "neighbor ... remote-as"
// The far ends that the EIGRP block makes reachable (rows 25 to 28; a challenge empties them).
inline constexpr int RouterCLanAddressRow = 25;   // 10.10.5.250, also the far end of the PVC
inline constexpr int RouterBFa03AddressRow = 26;  // 10.10.150.1
inline constexpr int RouterBFa02AddressRow = 27;  // 10.10.200.2
inline constexpr int RouterCFa02AddressRow = 28;  // 10.10.100.2, also set by Router A's FastEthernet 0/2 address
// The tunnel's far end as Router A and Router C see it (the file server's ping names the first);
// Router C's file-server LAN address is stored in the second too.
inline constexpr int TunnelFarEndFromARow = 29;
inline constexpr int TunnelFarEndFromCRow = 30;

// Power-on texts of the interface rows.
inline constexpr const char* kNoIpAddress = "no ip address";
inline constexpr const char* kShutdownLine = "    shutdown";
inline constexpr const char* kUnset = "         unset";
inline constexpr const char* kAdminDown = "          administratively down";
inline constexpr const char* kDown = "         down";
inline constexpr const char* kBriefOk = "       Yes";

}  // namespace brevik
