#pragma once
// The "ip address" commands of interface configuration mode: which address and mask each
// interface takes, the rows they fill for the interface summary and the running
// configuration, the address-card boxes they mark and the checklist tasks they tick.
#include <string_view>

#include "console/RouterConsole.h"

namespace brevik {

// Column texts of the interface summary written by the address commands. Their leading
// blanks keep the columns of `show ip interface brief` in line.
namespace address_text {
inline constexpr const char* kM7 = "       manual";
inline constexpr const char* kM8 = "        manual";
inline constexpr const char* kM9 = "         manual";
inline constexpr const char* kY5 = "     Yes";
inline constexpr const char* kY8 = "        Yes";
inline constexpr const char* kY11 = "           Yes";
inline constexpr const char* kAD9 = "         administratively down";
inline constexpr const char* kAD11 = "           administratively down";
inline constexpr const char* kUp9L = "         up               ";
inline constexpr const char* kUp9 = "         up";
inline constexpr const char* kUp11 = "           up";
inline constexpr const char* kUp23L = "                       up               ";
inline constexpr const char* kUp24L = "                        up               ";
inline constexpr const char* kUp25L = "                         up               ";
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
