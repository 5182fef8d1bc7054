#pragma once
// The answers of privileged EXEC mode that are longer than a few lines: the show listings
// (ShowListings.cpp) and the routing displays (RoutingDisplays.cpp). The ordered test table
// that chooses among them is in PrivilegedExec.cpp.
#include <initializer_list>
#include <string_view>

#include "engine/console/RouterConsole.h"

namespace brevik::priv {

// The building blocks every answer of this mode is made of, besides the steps that every mode
// ends with (stay<PrivilegedExec> and the others in ModeSteps.h).
// The console's short wait before some answers; it has no visible effect and takes no time here.
inline void pause() {}
// Prints the lines one after another.
void printAll(RouterConsole& c, std::initializer_list<std::string_view> lines);
// Page buffer slot := the parts joined without anything between them.
void fill(RouterConsole& c, int slot, std::initializer_list<std::string_view> parts);

// ---- PrivilegedExec.cpp
// The desktop-style ping ("priv.address-ping") names one of the router's own table addresses.
bool pingsOwnAddress(const RouterConsole& c);

// ---- ShowListings.cpp
void showVersion(RouterConsole& c);           // priv.show-version
void showFlash(RouterConsole& c);             // priv.show-flash
void showRunningConfig(RouterConsole& c);     // priv.show-running-configuration
void showStartupConfig(RouterConsole& c);     // priv.show-startup-config
void showInterfaceSummary(RouterConsole& c);  // priv.show-ip-interface-brief
// Which view of the Frame Relay PVCs: Router C's long form, Router B's, or the short one.
enum class PvcView { RouterCLong, RouterBLong, Short };
void showFrameRelayPvc(RouterConsole& c, PvcView view);  // priv.show-frame-relay-pvc.*
void showTunnel(RouterConsole& c);            // priv.sh-int-tunnel-0

// ---- RoutingDisplays.cpp
void isisProtocolDisplay(RouterConsole& c);  // priv.show-ip-protocol.isis-routing
void isisRouteTable(RouterConsole& c);       // priv.sh-ip-route.isis-routing
void showIpRoute(RouterConsole& c);          // priv.show-ip-route
void showIpProtocol(RouterConsole& c);       // priv.show-ip-protocol

// The routing table that "show ip route" shows, by the routing blocks configured.
enum class RouteTable { StaticRip, Igrp, Ospf, Eigrp, Bgp, Minimal };
RouteTable routeTableShown(const RouterConsole& c);
// The routing-protocol display that "show ip protocol" shows.
enum class ProtocolDisplay { Ospf, Rip, Eigrp };
ProtocolDisplay protocolDisplayShown(const RouterConsole& c);

}  // namespace brevik::priv
