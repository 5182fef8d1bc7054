#include "challenges/Checklists.h"

#include <cassert>

#include "WindowRegistry.h"

namespace brevik {

namespace {

std::vector<ChecklistTask> column(std::initializer_list<std::pair<const char*, const char*>> rows, int col = 0) {
    std::vector<ChecklistTask> out;
    for (const auto& [control, text] : rows) out.push_back({control, text, col});
    return out;
}

std::vector<ChecklistTask> join(std::vector<ChecklistTask> a, const std::vector<ChecklistTask>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<ChecklistWindow> buildCatalogue() {
    const auto common9 = column({
        {"Check1", "Enter privileged EXEC Mode"},
        {"Check2", "Enter Router configuration Mode"},
        {"Check3", "Set hostname to RouterA"},
        {"Check4", "Configure FastEthernet fa 0/0"},
        {"Check5", "Enable fa 0/0"},
        {"Check6", "Configure FastEthernet fa 0/1"},
        {"Check7", "Enable fa 0/1"},
        {"Check8", "Configure FastEthernet fa 0/2"},
        {"Check9", "Enable fa 0/2"},
    });
    return {
        {"Form10", "Chapter 2 Static Routes", 7875, 450, 4065, 7125, true,
         column({
             {"Check1", "Router A Selected"},
             {"Check2", "Default Gateway is configured (press RETURN to display check)"},
             {"Check3", "FA 0/0 is Configured"},
             {"Check10", "FastEthernet Port 0/0 is enabled with no shut"},
             {"Check4", "FA 0/1 is Configured"},
             {"Check5", "FastEthernet Port 0/1 is enabled with no shut"},
             {"Check6", "Use show ip int brief command"},
             {"Check7", "Use the ip route command to enter two routes to the 10.10.10.0 subnet (Net)"},
             {"Check8", "Use show ip route command"},
             {"Check9(0)", "Use the show run command"},
             {"Check9(1)", "Configure FA0/0 as the EXIT interface."},
             {"Check9(2)", "use the proper command to incorporate null 0 features to prevent network loops to the 10.10.5.0 network."},
         })},
        {"Form11", "Chapter 2 -- RIPv2 Challenge", 7905, 525, 3990, 7515, true,
         column({
             {"Check1", "Enter privileged EXEC Mode"},
             {"Check2", "Enter router configuration mode"},
             {"Check3", "Configure FastEthernet fa 0/0"},
             {"Check4", "Enable fa 0/0"},
             {"Check5", "Configure FastEthernet fa 0/1"},
             {"Check6", "Enable fa 0/1"},
             {"Check7", "Configure FastEthernet fa 0/2"},
             {"Check8", "Enable fa 0/2"},
             {"Check9", "Enable RIP"},
             {"Check17", "Enable version 2"},
             {"Check10", "Use the network command"},
             {"Check11", "Use show ip int brief command"},
             {"Check12", "Use show ip protocol"},
             {"Check13", "Use show ip route"},
             {"Check14", "Use show run"},
             {"Check15", "Copy run-config to startup-config"},
             {"Check16", "Use show start"},
         })},
        {"Form13", "Chapter 3 OSPF Challenge", 7635, 375, 4335, 7515, true,
         join(common9, column({
             {"Check10", "Enable OSPF with network number 100"},
             {"Check11", "Use a single command line instruction to configure RouterA to run OSPF on all interfaces - area=100"},
             {"Check12", "Use show ip int brief"},
             {"Check13", "Use show ip protocol"},
             {"Check14", "Use show ip route"},
             {"Check15(0)", "Use show run"},
             {"Check15(1)", "increase the OSPF cost of the interface connected to RouterC to 5"},
         }))},
        {"Form14", "Chapter 3 EIGRP Challenge", 7995, 450, 3990, 7530, true,
         join(common9, column({
             {"Check10", "Enable EIGRP on RouterA, AS = 200"},
             {"Check11", "Use the network command to specify class network address"},
             {"Check12", "Use show ip int brief"},
             {"Check13", "Use show ip protocol"},
             {"Check14", "Use show ip route"},
             {"Check15", "Use show run"},
             {"Check16", "Use the ping command to verify connection"},
         }))},
        {"Form15", "Chapter 8 Router - BGP Challenge", 7110, 450, 4785, 7215, true,
         column({
             {"Check1", "Enter privileged EXEC Mode"},
             {"Check2", "Enter Router configuration Mode"},
             {"Check3", "Set host name to Border-Router"},
             {"Check4", "Configure FastEthernet  0/0"},
             {"Check5", "Enable FastEthernet 0/0"},
             {"Check6", "Configure Serial 0/0"},
             {"Check7", "Enable Serial 0/0"},
             {"Check8", "Indicate that serial 0/0  interface is an \"ISP Connection\""},
             {"Check9", "Configure the Border-Router to run BGP AS number 65002"},
             {"Check10", "Configure  BGP neighbor with a remote-AS of 65001"},
             {"Check11", "Configure a BGP route to the 10.0.0.0 network"},
             {"Check12", "Show the ip route"},
             {"Check13", "Ping 192.168.1.1 to verify the connection"},
             {"Check14", "Show the running-configuration"},
             {"Check15", "Show ip interface brief"},
         })},
        {"Form23", "Static VLAN Configuration", 555, 915, 9645, 4500, false,
         join(column({
                  {"Check1", "Enter the privileged EXEC mode on the switch"},
                  {"Check2", "Enter the switch configuration mode"},
                  {"Check3", "Set hostname of the switch to switch-A"},
                  {"Check4", "Configure the IP address for VLAN 1 to 10.10.20.250 using a subnet mask of 255.255.255.0"},
                  {"Check5", "Enable the VLAN1 interface"},
                  {"Check6", "Display the current VLAN settings for the switch"},
                  {"Check8", "Create a Sales VLAN (VLAN 2)"},
                  {"Check9(0)", "Verify that the Sales VLAN has been created"},
              }),
              column({
                  {"Check9(1)", "Enter the switch configuration mode for fa0/2"},
                  {"Check10(0)", "Assign fa0/2 to the Sales VLAN"},
                  {"Check10(1)", "Display the interfaces assigned to each VLAN"},
                  {"Check10(2)", "Display the interfaces assigned to the Sales VLAN"},
                  {"Check10(3)", "View the switch configuration"},
                  {"Check10(4)", "Issue the command to turn trunking on for SwitchA "},
                  {"Check10(5)", "Issue the command to set trunk encapsulation to 802.1Q"},
                  {"Check10(6)", "Issue the command that enables VLAN 1 and VLAN 2 to be carried across the link"},
              }, 1))},
        {"Form40", "Chapter 3 ISIS Challenge", 120, 420, 9690, 5505, false,
         join(column({
                  {"Check1(0)", "Click the RouterA button"},
                  {"Check1(1)", "Enter privileged EXEC Mode"},
                  {"Check1(2)", "Enter the router configuration mode"},
                  {"Check1(3)", "Set the hostname to RouterA"},
                  {"Check1(4)", "Configure the FastEthernet0/0 interface "},
                  {"Check1(5)", "Enable the FA0/0 interface"},
                  {"Check1(6)", "Configure the FastEthernet0/1 interface"},
                  {"Check1(7)", "Enable the FA0/1 interface"},
                  {"Check1(8)", "Configure the FastEthernet0/2 interface "},
                  {"Check1(9)", "Enable the FA0/2 interface"},
                  {"Check1(10)", "Enable CNLS routing"},
              }),
              column({
                  {"Check1(11)", "Enable IS-IS on RouterA"},
                  {"Check1(12)", "Use the net command to specify the NET address to be used by IS-IS"},
                  {"Check1(20)", "Enable IS-IS on FA0/0"},
                  {"Check1(13)", "Enable IS-IS on FA0/2"},
                  {"Check1(14)", "Use the sh ip int brief command to check the interface status."},
                  {"Check1(15)", "Use the sh ip protocol to see whether IS-IS is running"},
                  {"Check1(16)", "Use the sh ip route command to verify that the four FastEthernet ports are connected to the router."},
                  {"Check1(17)", "Use the sh run command to view the running-configuration file"},
                  {"Check1(18)", "Copy the running-configuration to the startup-configuration"},
                  {"Check1(19)", "Display the contents of the startup configuration"},
              }, 1))},
    };
}

}  // namespace

const std::vector<ChecklistWindow>& checklistWindows() {
    static const std::vector<ChecklistWindow> catalogue = buildCatalogue();
    return catalogue;
}

const ChecklistWindow* findChecklistWindow(std::string_view form) {
    for (const auto& w : checklistWindows())
        if (w.form == form) return &w;
    return nullptr;
}

Checklists::Checklists(WindowRegistry& windows) : windows_(windows) {
    for (const auto& w : checklistWindows()) {
        const std::string form = w.form;
        windows_.onLoad(form, [this, form] {
            auto& boxes = state_[form];
            boxes.clear();
            for (const auto& t : findChecklistWindow(form)->tasks) boxes[t.control] = 0;
        });
        windows_.onUnload(form, [this, form] { state_.erase(form); });
    }
}

void Checklists::tick(std::string_view form, std::string_view taskText) {
    const ChecklistWindow* w = findChecklistWindow(form);
    assert(w && "tick on a window that is not a checklist");
    if (!w) return;
    for (const auto& t : w->tasks)
        if (t.text == taskText) {
            tickControl(form, t.control);
            return;
        }
    assert(false && "tick names a task that the checklist does not have");
}

void Checklists::tick(std::initializer_list<std::string_view> forms, std::string_view taskText) {
    for (std::string_view f : forms) tick(f, taskText);
}

void Checklists::tickControl(std::string_view form, std::string_view control) { setControl(form, control, 1); }

void Checklists::clearControl(std::string_view form, std::string_view control) { setControl(form, control, 0); }

void Checklists::setControl(std::string_view form, std::string_view control, int value) {
    windows_.touch(std::string(form));
    auto it = state_.find(form);
    if (it == state_.end()) return;
    auto box = it->second.find(std::string(control));
    assert(box != it->second.end() && "no such check box");
    if (box == it->second.end()) return;
    box->second = value;
    if (windows_.onChanged) windows_.onChanged(std::string(form));
}

std::map<std::string, int> Checklists::boxes(std::string_view form) const {
    auto it = state_.find(form);
    return it == state_.end() ? std::map<std::string, int>{} : it->second;
}

int Checklists::value(std::string_view form, std::string_view control) const {
    auto it = state_.find(form);
    if (it == state_.end()) return 0;
    auto box = it->second.find(std::string(control));
    return box == it->second.end() ? 0 : box->second;
}

}  // namespace brevik
