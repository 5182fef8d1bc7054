#pragma once
// Every task of the checklist windows, defined once: its window, the check box in front
// of it and its text (blank for blank). The labs (challenges/labs/) tick a task by its name here, so a
// task that does not exist does not compile; the checklist catalogue (Checklists.cpp) lists
// the same definitions in the order the windows show them.
#include <array>

namespace brevik {

struct Task {
    // Explicit, so that a brace list in a call cannot stand in for a task defined below.
    explicit constexpr Task(const char* form_, const char* control_, const char* text_, int column_ = 0)
        : form(form_), control(control_), text(text_), column(column_) {}

    const char* form;     // the checklist window
    const char* control;  // its check box: "Check1", "Check9(0)", "Check1(20)"
    const char* text;     // the task as the window shows it
    int column;           // 0 left, 1 right (the two-column windows)

    // The same box and text on another window (the OSPF and EIGRP lists share their first nine).
    constexpr Task on(const char* otherForm) const { return Task(otherForm, control, text, column); }
};

namespace tasks {

// "Chapter 2 Static Routes"
namespace staticRoutes {
inline constexpr const char* kForm = "Form10";
inline constexpr Task RouterASelected{kForm, "Check1", "Router A Selected"};
inline constexpr Task DefaultGateway{kForm, "Check2", "Default Gateway is configured (press RETURN to display check)"};
inline constexpr Task Fa00Configured{kForm, "Check3", "FA 0/0 is Configured"};
inline constexpr Task Fa00Enabled{kForm, "Check10", "FastEthernet Port 0/0 is enabled with no shut"};
inline constexpr Task Fa01Configured{kForm, "Check4", "FA 0/1 is Configured"};
inline constexpr Task Fa01Enabled{kForm, "Check5", "FastEthernet Port 0/1 is enabled with no shut"};
inline constexpr Task ShowIpIntBrief{kForm, "Check6", "Use show ip int brief command"};
inline constexpr Task TwoStaticRoutes{kForm, "Check7",
                                      "Use the ip route command to enter two routes to the 10.10.10.0 subnet (Net)"};
inline constexpr Task ShowIpRoute{kForm, "Check8", "Use show ip route command"};
inline constexpr Task ShowRun{kForm, "Check9(0)", "Use the show run command"};
inline constexpr Task ExitInterface{kForm, "Check9(1)", "Configure FA0/0 as the EXIT interface."};
inline constexpr Task NullRoute{kForm, "Check9(2)",
                                "use the proper command to incorporate null 0 features to prevent network loops to the "
                                "10.10.5.0 network."};
inline constexpr std::array all{&RouterASelected, &DefaultGateway, &Fa00Configured, &Fa00Enabled,
                                &Fa01Configured,  &Fa01Enabled,    &ShowIpIntBrief, &TwoStaticRoutes,
                                &ShowIpRoute,     &ShowRun,        &ExitInterface,  &NullRoute};
}  // namespace staticRoutes

// "Chapter 2 -- RIPv2 Challenge"
namespace ripv2 {
inline constexpr const char* kForm = "Form11";
inline constexpr Task EnterPrivilegedExec{kForm, "Check1", "Enter privileged EXEC Mode"};
inline constexpr Task EnterConfiguration{kForm, "Check2", "Enter router configuration mode"};
inline constexpr Task Fa00Configured{kForm, "Check3", "Configure FastEthernet fa 0/0"};
inline constexpr Task Fa00Enabled{kForm, "Check4", "Enable fa 0/0"};
inline constexpr Task Fa01Configured{kForm, "Check5", "Configure FastEthernet fa 0/1"};
inline constexpr Task Fa01Enabled{kForm, "Check6", "Enable fa 0/1"};
inline constexpr Task Fa02Configured{kForm, "Check7", "Configure FastEthernet fa 0/2"};
inline constexpr Task Fa02Enabled{kForm, "Check8", "Enable fa 0/2"};
inline constexpr Task EnableRip{kForm, "Check9", "Enable RIP"};
inline constexpr Task Version2{kForm, "Check17", "Enable version 2"};
inline constexpr Task NetworkCommand{kForm, "Check10", "Use the network command"};
inline constexpr Task ShowIpIntBrief{kForm, "Check11", "Use show ip int brief command"};
inline constexpr Task ShowIpProtocol{kForm, "Check12", "Use show ip protocol"};
inline constexpr Task ShowIpRoute{kForm, "Check13", "Use show ip route"};
inline constexpr Task ShowRun{kForm, "Check14", "Use show run"};
inline constexpr Task CopyRunStart{kForm, "Check15", "Copy run-config to startup-config"};
inline constexpr Task ShowStart{kForm, "Check16", "Use show start"};
inline constexpr std::array all{&EnterPrivilegedExec, &EnterConfiguration, &Fa00Configured, &Fa00Enabled,
                                &Fa01Configured,      &Fa01Enabled,        &Fa02Configured, &Fa02Enabled,
                                &EnableRip,           &Version2,           &NetworkCommand, &ShowIpIntBrief,
                                &ShowIpProtocol,      &ShowIpRoute,        &ShowRun,        &CopyRunStart,
                                &ShowStart};
}  // namespace ripv2

// "Chapter 3 OSPF Challenge"
namespace ospf {
inline constexpr const char* kForm = "Form13";
inline constexpr Task EnterPrivilegedExec{kForm, "Check1", "Enter privileged EXEC Mode"};
inline constexpr Task EnterConfiguration{kForm, "Check2", "Enter Router configuration Mode"};
inline constexpr Task HostnameRouterA{kForm, "Check3", "Set hostname to RouterA"};
inline constexpr Task Fa00Configured{kForm, "Check4", "Configure FastEthernet fa 0/0"};
inline constexpr Task Fa00Enabled{kForm, "Check5", "Enable fa 0/0"};
inline constexpr Task Fa01Configured{kForm, "Check6", "Configure FastEthernet fa 0/1"};
inline constexpr Task Fa01Enabled{kForm, "Check7", "Enable fa 0/1"};
inline constexpr Task Fa02Configured{kForm, "Check8", "Configure FastEthernet fa 0/2"};
inline constexpr Task Fa02Enabled{kForm, "Check9", "Enable fa 0/2"};
inline constexpr Task EnableOspf{kForm, "Check10", "Enable OSPF with network number 100"};
inline constexpr Task NetworkAllInterfaces{
    kForm, "Check11",
    "Use a single command line instruction to configure RouterA to run OSPF on all interfaces - area=100"};
inline constexpr Task ShowIpIntBrief{kForm, "Check12", "Use show ip int brief"};
inline constexpr Task ShowIpProtocol{kForm, "Check13", "Use show ip protocol"};
inline constexpr Task ShowIpRoute{kForm, "Check14", "Use show ip route"};
inline constexpr Task ShowRun{kForm, "Check15(0)", "Use show run"};
inline constexpr Task OspfCost{kForm, "Check15(1)",
                               "increase the OSPF cost of the interface connected to RouterC to 5"};
inline constexpr std::array all{&EnterPrivilegedExec, &EnterConfiguration, &HostnameRouterA, &Fa00Configured,
                                &Fa00Enabled,         &Fa01Configured,     &Fa01Enabled,     &Fa02Configured,
                                &Fa02Enabled,         &EnableOspf,         &NetworkAllInterfaces, &ShowIpIntBrief,
                                &ShowIpProtocol,      &ShowIpRoute,        &ShowRun,         &OspfCost};
}  // namespace ospf

// "Chapter 3 EIGRP Challenge": the first nine tasks are those of the OSPF list.
namespace eigrp {
inline constexpr const char* kForm = "Form14";
inline constexpr Task EnterPrivilegedExec = ospf::EnterPrivilegedExec.on(kForm);
inline constexpr Task EnterConfiguration = ospf::EnterConfiguration.on(kForm);
inline constexpr Task HostnameRouterA = ospf::HostnameRouterA.on(kForm);
inline constexpr Task Fa00Configured = ospf::Fa00Configured.on(kForm);
inline constexpr Task Fa00Enabled = ospf::Fa00Enabled.on(kForm);
inline constexpr Task Fa01Configured = ospf::Fa01Configured.on(kForm);
inline constexpr Task Fa01Enabled = ospf::Fa01Enabled.on(kForm);
inline constexpr Task Fa02Configured = ospf::Fa02Configured.on(kForm);
inline constexpr Task Fa02Enabled = ospf::Fa02Enabled.on(kForm);
inline constexpr Task EnableEigrp{kForm, "Check10", "Enable EIGRP on RouterA, AS = 200"};
inline constexpr Task NetworkCommand{kForm, "Check11", "Use the network command to specify class network address"};
inline constexpr Task ShowIpIntBrief{kForm, "Check12", "Use show ip int brief"};
inline constexpr Task ShowIpProtocol{kForm, "Check13", "Use show ip protocol"};
inline constexpr Task ShowIpRoute{kForm, "Check14", "Use show ip route"};
inline constexpr Task ShowRun{kForm, "Check15", "Use show run"};
inline constexpr Task Ping{kForm, "Check16", "Use the ping command to verify connection"};
inline constexpr std::array all{&EnterPrivilegedExec, &EnterConfiguration, &HostnameRouterA, &Fa00Configured,
                                &Fa00Enabled,         &Fa01Configured,     &Fa01Enabled,     &Fa02Configured,
                                &Fa02Enabled,         &EnableEigrp,        &NetworkCommand,  &ShowIpIntBrief,
                                &ShowIpProtocol,      &ShowIpRoute,        &ShowRun,         &Ping};
}  // namespace eigrp

// "Chapter 8 Router - BGP Challenge"
namespace bgp {
inline constexpr const char* kForm = "Form15";
inline constexpr Task EnterPrivilegedExec{kForm, "Check1", "Enter privileged EXEC Mode"};
inline constexpr Task EnterConfiguration{kForm, "Check2", "Enter Router configuration Mode"};
inline constexpr Task HostnameBorderRouter{kForm, "Check3", "Set host name to Border-Router"};
inline constexpr Task Fa00Configured{kForm, "Check4", "Configure FastEthernet  0/0"};
inline constexpr Task Fa00Enabled{kForm, "Check5", "Enable FastEthernet 0/0"};
inline constexpr Task Serial00Configured{kForm, "Check6", "Configure Serial 0/0"};
inline constexpr Task Serial00Enabled{kForm, "Check7", "Enable Serial 0/0"};
inline constexpr Task IspDescription{kForm, "Check8", "Indicate that serial 0/0  interface is an \"ISP Connection\""};
inline constexpr Task EnableBgp{kForm, "Check9", "Configure the Border-Router to run BGP AS number 65002"};
inline constexpr Task Neighbor{kForm, "Check10", "Configure  BGP neighbor with a remote-AS of 65001"};
inline constexpr Task NetworkRoute{kForm, "Check11", "Configure a BGP route to the 10.0.0.0 network"};
inline constexpr Task ShowIpRoute{kForm, "Check12", "Show the ip route"};
inline constexpr Task Ping{kForm, "Check13", "Ping 192.168.1.1 to verify the connection"};
inline constexpr Task ShowRun{kForm, "Check14", "Show the running-configuration"};
inline constexpr Task ShowIpIntBrief{kForm, "Check15", "Show ip interface brief"};
inline constexpr std::array all{&EnterPrivilegedExec, &EnterConfiguration, &HostnameBorderRouter, &Fa00Configured,
                                &Fa00Enabled,         &Serial00Configured, &Serial00Enabled,      &IspDescription,
                                &EnableBgp,           &Neighbor,           &NetworkRoute,         &ShowIpRoute,
                                &Ping,                &ShowRun,            &ShowIpIntBrief};
}  // namespace bgp

// "Static VLAN Configuration", ticked at the switch console.
namespace vlan {
inline constexpr const char* kForm = "Form23";
inline constexpr Task EnterPrivilegedExec{kForm, "Check1", "Enter the privileged EXEC mode on the switch"};
inline constexpr Task EnterConfiguration{kForm, "Check2", "Enter the switch configuration mode"};
inline constexpr Task HostnameSwitchA{kForm, "Check3", "Set hostname of the switch to switch-A"};
inline constexpr Task Vlan1Address{
    kForm, "Check4", "Configure the IP address for VLAN 1 to 10.10.20.250 using a subnet mask of 255.255.255.0"};
inline constexpr Task Vlan1Enabled{kForm, "Check5", "Enable the VLAN1 interface"};
inline constexpr Task ShowVlan{kForm, "Check6", "Display the current VLAN settings for the switch"};
inline constexpr Task CreateSalesVlan{kForm, "Check8", "Create a Sales VLAN (VLAN 2)"};
inline constexpr Task VerifySalesVlan{kForm, "Check9(0)", "Verify that the Sales VLAN has been created"};
inline constexpr Task EnterFa02{kForm, "Check9(1)", "Enter the switch configuration mode for fa0/2", 1};
inline constexpr Task AssignFa02{kForm, "Check10(0)", "Assign fa0/2 to the Sales VLAN", 1};
inline constexpr Task ShowVlanPorts{kForm, "Check10(1)", "Display the interfaces assigned to each VLAN", 1};
inline constexpr Task ShowSalesVlanPorts{kForm, "Check10(2)", "Display the interfaces assigned to the Sales VLAN", 1};
inline constexpr Task ShowRun{kForm, "Check10(3)", "View the switch configuration", 1};
inline constexpr Task TrunkOn{kForm, "Check10(4)", "Issue the command to turn trunking on for SwitchA ", 1};
inline constexpr Task TrunkEncapsulation{kForm, "Check10(5)", "Issue the command to set trunk encapsulation to 802.1Q",
                                         1};
inline constexpr Task TrunkAllowedVlans{
    kForm, "Check10(6)", "Issue the command that enables VLAN 1 and VLAN 2 to be carried across the link", 1};
inline constexpr std::array all{&EnterPrivilegedExec, &EnterConfiguration, &HostnameSwitchA,   &Vlan1Address,
                                &Vlan1Enabled,        &ShowVlan,           &CreateSalesVlan,   &VerifySalesVlan,
                                &EnterFa02,           &AssignFa02,         &ShowVlanPorts,     &ShowSalesVlanPorts,
                                &ShowRun,             &TrunkOn,            &TrunkEncapsulation, &TrunkAllowedVlans};
}  // namespace vlan

// "Chapter 3 ISIS Challenge": every box is an element of the array Check1.
namespace isis {
inline constexpr const char* kForm = "Form40";
inline constexpr Task RouterAClicked{kForm, "Check1(0)", "Click the RouterA button"};
inline constexpr Task EnterPrivilegedExec{kForm, "Check1(1)", "Enter privileged EXEC Mode"};
inline constexpr Task EnterConfiguration{kForm, "Check1(2)", "Enter the router configuration mode"};
inline constexpr Task HostnameRouterA{kForm, "Check1(3)", "Set the hostname to RouterA"};
inline constexpr Task Fa00Configured{kForm, "Check1(4)", "Configure the FastEthernet0/0 interface "};
inline constexpr Task Fa00Enabled{kForm, "Check1(5)", "Enable the FA0/0 interface"};
inline constexpr Task Fa01Configured{kForm, "Check1(6)", "Configure the FastEthernet0/1 interface"};
inline constexpr Task Fa01Enabled{kForm, "Check1(7)", "Enable the FA0/1 interface"};
inline constexpr Task Fa02Configured{kForm, "Check1(8)", "Configure the FastEthernet0/2 interface "};
inline constexpr Task Fa02Enabled{kForm, "Check1(9)", "Enable the FA0/2 interface"};
inline constexpr Task CnlsRouting{kForm, "Check1(10)", "Enable CNLS routing"};
inline constexpr Task EnableIsis{kForm, "Check1(11)", "Enable IS-IS on RouterA", 1};
inline constexpr Task NetAddress{kForm, "Check1(12)",
                                 "Use the net command to specify the NET address to be used by IS-IS", 1};
inline constexpr Task IsisOnFa00{kForm, "Check1(20)", "Enable IS-IS on FA0/0", 1};
inline constexpr Task IsisOnFa02{kForm, "Check1(13)", "Enable IS-IS on FA0/2", 1};
inline constexpr Task ShowIpIntBrief{kForm, "Check1(14)",
                                     "Use the sh ip int brief command to check the interface status.", 1};
inline constexpr Task ShowIpProtocol{kForm, "Check1(15)", "Use the sh ip protocol to see whether IS-IS is running", 1};
inline constexpr Task ShowIpRoute{
    kForm, "Check1(16)",
    "Use the sh ip route command to verify that the four FastEthernet ports are connected to the router.", 1};
inline constexpr Task ShowRun{kForm, "Check1(17)", "Use the sh run command to view the running-configuration file", 1};
inline constexpr Task CopyRunStart{kForm, "Check1(18)", "Copy the running-configuration to the startup-configuration",
                                   1};
inline constexpr Task ShowStart{kForm, "Check1(19)", "Display the contents of the startup configuration", 1};
inline constexpr std::array all{&RouterAClicked, &EnterPrivilegedExec, &EnterConfiguration, &HostnameRouterA,
                                &Fa00Configured, &Fa00Enabled,         &Fa01Configured,     &Fa01Enabled,
                                &Fa02Configured, &Fa02Enabled,         &CnlsRouting,        &EnableIsis,
                                &NetAddress,     &IsisOnFa00,          &IsisOnFa02,         &ShowIpIntBrief,
                                &ShowIpProtocol, &ShowIpRoute,         &ShowRun,            &CopyRunStart,
                                &ShowStart};
}  // namespace isis

}  // namespace tasks
}  // namespace brevik
