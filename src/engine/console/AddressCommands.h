#pragma once
// The "ip address" commands of interface configuration mode: which address and mask each
// interface takes, the rows they fill for the interface summary and the running
// configuration, the address-card boxes they mark and the checklist tasks they tick.
#include <string_view>

#include "engine/console/RouterConsole.h"

namespace brevik {

// Column texts of the interface summary written by the address commands, named by the cells
// and the addresses they follow. Their leading blanks keep the columns of
// `show ip interface brief` in line.
namespace address_text {
// The method column: "manual" behind a FastEthernet address (and the border router's links),
// behind any serial address, and behind the file server LAN's address.
inline constexpr const char* kManual = "       manual";
inline constexpr const char* kManualSerial = "        manual";
inline constexpr const char* kManualServerLan = "         manual";
// The router's "OK?" cell: after FastEthernet 0/0 (and the border router's Serial 0/0), after
// the other FastEthernet ports and Serial 0/0 (and the file server's LAN), after Serial 0/1.
inline constexpr const char* kOkFa00 = "     Yes";
inline constexpr const char* kOk = "        Yes";
inline constexpr const char* kOkSerial01 = "           Yes";
// The status of a FastEthernet port with its planned address: down until it is enabled (Router
// A's FastEthernet 0/1 a column further on).
inline constexpr const char* kStatusDownPlanned = "         administratively down";
inline constexpr const char* kStatusDownRouterAFa01 = "           administratively down";
// The protocol column: after a planned address, after the file server LAN's address, after any
// other address.
inline constexpr const char* kProtocolUpPlanned = "         up               ";
inline constexpr const char* kProtocolUpServerLan = "         up";
inline constexpr const char* kProtocolUp = "           up";
// The status column once an address is given: Serial 0/0, Serial 0/1 (and the border
// router's Serial 0/0), the file server's LAN.
inline constexpr const char* kStatusUpSerial00 = "                       up               ";
inline constexpr const char* kStatusUpSerial01 = "                        up               ";
inline constexpr const char* kStatusUpServerLan = "                         up               ";
}  // namespace address_text

// The border router's FastEthernet 0/0 address (tried before the interface selection).
bool bgpAddressRuleHolds(const RouterConsole& c, std::string_view line);
void bgpAddressRule(RouterConsole& c);

// The address rules proper, tried after the interface selection: Router A's card (always
// handing on), Router B's card, Router C's card (Router C only), then the rules of every
// router. Holds when a rule that ends the handling holds.
bool addressCommandHolds(const RouterConsole& c, std::string_view line);
void addressCommand(RouterConsole& c);

}  // namespace brevik
