#pragma once
// The lab's scenario data: the passwords shown to the student, the addresses the lab hands
// out and the texts the address cards and host dialogs start with.
#include <array>

namespace brevik::scenario {

// The privileged password, shown on the main window.
inline constexpr const char* kEnablePassword = "Tacos";
// The console line password.
inline constexpr const char* kLinePassword = "PanDulce";

// The host name that the VLAN lab gives the switch.
inline constexpr const char* kSwitchHostname = "switch-A";

// The default gateway that the first lab host must be given.
inline constexpr const char* kHostGateway = "10.10.20.250";

// The vendor's legal notice of the router software listings, and of the switch banner.
inline constexpr const char* kRouterLegalNotice = "Copyright (c) 1986-1999 by Brevik Systems, Inc.";
inline constexpr const char* kSwitchLegalNotice = "Copyright (c) 1986-2004 by Brevik Systems, Inc.";

struct CardBoxText {
    const char* control;
    const char* text;
};

// The address cards, top to bottom.
inline constexpr std::array<CardBoxText, 4> kRouterACard{{
    {"Text1", "FA 0/0 - IP Address 10.10.20.250"},
    {"Text2", "FA 0/1 - IP Address 10.10.200.1"},
    {"Text3(0)", "FA 0/2 - IP Address 10.10.100.1"},
    {"Text3(2)", "Subnet Mask 255.255.255.0"},
}};
inline constexpr std::array<CardBoxText, 5> kRouterBCard{{
    {"Text1(0)", "FA 0/0 - IP Address 10.10.10.250"},
    {"Text2", "FA 0/1 - IP Address 10.10.1.250"},
    {"Text1(1)", "FA 0/2 - IP Address 10.10.200.2"},
    {"Text1(2)", "FA 0/3 - IP Address 10.10.150.1"},
    {"Text1(3)", "Subnet Mask 255.255.255.0"},
}};
inline constexpr std::array<CardBoxText, 4> kRouterCCard{{
    {"Text1(0)", "FA 0/0 - IP Address 10.10.5.250"},
    {"Text1(1)", "FA 0/1 - IP Address 10.10.150.2"},
    {"Text1(2)", "FA 0/2 - IP Address 10.10.100.2"},
    {"Text1(3)", "Subnet Mask 255.255.255.0"},
}};

struct HostDialogText {
    const char* form;
    const char* opener;      // the topology image that opens it
    const char* closeImage;  // the image over the dialog's OK button
    const char* address;
    const char* mask;
    const char* gateway;
};

inline constexpr std::array<HostDialogText, 8> kHostDialogs{{
    {"Form3", "Command4", "Command4", "10.10.20.1", "255.255.255.0", ""},
    {"Form6", "Command7", "Command7", "", "", ""},
    {"Form34", "Image5", "Command7", "10.10.20.1", "255.255.255.0", ""},
    {"Form35", "Image6", "Command7", "", "", ""},
    {"Form36", "Image7", "Command7", "", "", ""},
    {"Form37", "Image8", "Command7", "", "", ""},
    {"Form38", "Image9", "Command7", "", "", ""},
    {"Form39", "Image10", "Command7", "", "", ""},
}};

// The network labels of the topology window, Text1(0) to Text1(6).
inline constexpr std::array<const char*, 7> kTopologyLabels{{
    "10.10.100.0", "Set Network IP", "Set Network IP", "Set Network IP", "Set Network IP", "10.10.200.0", "10.10.150.0",
}};

}  // namespace brevik::scenario
