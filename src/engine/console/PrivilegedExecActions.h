#pragma once
// The answers of privileged EXEC mode that are longer than a few lines: the show listings
// (ShowListings.cpp) and the routing displays (RoutingDisplays.cpp). The ordered test table
// that chooses among them is in PrivilegedExec.cpp.
#include <initializer_list>
#include <string_view>

#include "console/RouterConsole.h"

namespace brevik::priv {

// The building blocks every answer of this mode is made of.
// Set the prompt: the host name and the privileged prompt become the pending line (no output step).
inline void setPrompt(RouterConsole& c) { c.prompt(PrivilegedExec); }
// Finish: the router stays in (or returns to) privileged EXEC mode, saved as "2".
inline void finish(RouterConsole& c) { c.saveMode(PrivilegedExec); }
// The console's short wait before some answers; it has no visible effect and takes no time here.
inline void pause() {}
// Prints the lines one after another.
void printAll(RouterConsole& c, std::initializer_list<std::string_view> lines);
// Page buffer slot := the parts joined without anything between them.
void fill(RouterConsole& c, int slot, std::initializer_list<std::string_view> parts);

// ---- ShowListings.cpp
void showVersion(RouterConsole& c);           // T77
void showFlash(RouterConsole& c);             // T78
void showRunningConfig(RouterConsole& c);     // T70
void showStartupConfig(RouterConsole& c);     // T69
void showInterfaceSummary(RouterConsole& c);  // T73
enum class PvcTest { T40, T41, T42 };
void showFrameRelayPvc(RouterConsole& c, PvcTest test);  // T40-T42
void showTunnel(RouterConsole& c);            // T72

// ---- RoutingDisplays.cpp
void isisProtocolDisplay(RouterConsole& c);  // T3
void isisRouteTable(RouterConsole& c);       // T4
void showIpRoute(RouterConsole& c);          // T58
void showIpProtocol(RouterConsole& c);       // T74

}  // namespace brevik::priv
