// A long random session through the scripted driver: clicks on every control of every
// visible window, challenges chosen, texts set, windows closed and reopened, lab commands and
// noise typed in any order. After every event nothing may have crashed and no checklist box
// may exist for a window that is not loaded; at the end the recorded script, played again by
// runScript, must be accepted line for line and end in the same state; so must the recording
// that the session recorder wrote of it, call by call.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "script/Recorder.h"
#include "script/Script.h"
#include "engine/Simulator.h"

namespace brevik {
namespace {

// What can be clicked in each window, as the scripted driver names it.
const std::vector<std::pair<std::string, std::vector<std::string>>> kClickable{
    {"Form1", {"Command10", "Image24", "Image26", "Command9", "Command21", "Command20", "Commandframe"}},
    {"Form33",
     {"Command2", "Command5", "Command6", "Command4", "Command7", "Image5", "Image6", "Image7", "Image8", "Image9",
      "Image10"}},
    {"Form3", {"Command4"}},   {"Form6", {"Command7"}},   {"Form34", {"Command7"}}, {"Form35", {"Command7"}},
    {"Form36", {"Command7"}},  {"Form37", {"Command7"}},  {"Form38", {"Command7"}}, {"Form39", {"Command7"}},
    {"Form2", {"OK"}},         {"Form4", {"OK"}},         {"Form5", {"OK"}},        {"Form10", {"Command1"}},
    {"Form11", {"Command1"}},  {"Form13", {"Command1"}},  {"Form14", {"Command1"}}, {"Form15", {"Command1"}},
    {"Form31", {"Image1"}},
};

// The windows that keep what they show for the whole run once created.
const std::set<std::string> kKept{"Form33", "Form3", "Form6", "Form34", "Form35", "Form36", "Form37",
                                  "Form38", "Form39", "Form2", "Form4", "Form5",  "Form31"};

// The lines of the six router labs and of the file-server dialogues, with some noise.
const std::vector<std::string> kLines{
    "", "en", "enable", "Tacos", "tacos", "conf t", "configure terminal", "int fa0/0", "int fa0/1", "int fa0/2",
    "int fa0/3", "int s0/0", "int s 0/0.1", "int s 0/1.1", "ip address 10.10.20.250 255.255.255.0",
    "ip address 10.10.200.1 255.255.255.0", "ip address 10.10.100.1 255.255.255.0",
    "ip address 192.168.12.5 255.255.255.240", "ip address 10.10.1.2 255.255.255.0",
    "ip address 192.168.1.2 255.255.255.0", "ip address 10.10.150.1 255.255.255.0", "no shut", "no shutdown",
    "shut", "end", "exit", "router rip", "router ospf 100", "router eigrp 200", "router bgp 65002", "router isis",
    "router igrp 7", "version 2", "network 10.0.0.0", "network 10.0.0.0 0.255.255.255 area 100",
    "neighbor 192.168.1.1 remote-as 65001", "net 49.0001.c202.00e8.0000.00", "ip router isis", "cnls routing",
    "hostname RouterA", "hostname Border-Router", "hostname RouterB", "hostname RouterC", "sh ip int brief",
    "show ip route", "sh ip route", "show ip protocol", "show run", "sh run", "show start", "copy run start",
    "ping 192.168.1.1", "ping 10.10.5.250", "trace 192.168.12.1", "trace 10.10.30.2", "copy running-config tftp",
    "copy flash tftp", "copy tftp flash", "copy tftp run", "192.168.12.1", "c2600-d-l-12.5(3)", "RC-tftp-12-5-06",
    "y", "yes", "?", "sh ?", "int ?", "ip route 10.10.10.0 255.255.255.0 10.10.200.2",
    "ip route 10.10.10.0 255.255.255.0 10.10.100.2", "ip route 10.10.5.0 255.255.255.0 null 0",
    "ip route 10.10.10.0 255.255.255.0 fa0/2", "description ISP Connection", "ip ospf cost 5",
    "frame-relay interface-dlci 200", "frame-relay interface-dlci 100", "ip address 10.10.200.11 255.255.255.0",
    "line vty 0 4", "password PanDulce", "sh version", "sh flash", "show history", "int tunnel 0",
    "tunnel source 192.168.210.5", "ip address 10.10.30.1 255.255.255.0", "enable secret Tacos", "  ", "x y z w v u",
    "grüße 日本", "ROUTER RIP", "wr m", "sh frame-relay pvc", "show vlan", "vlan 2", "name Sales", "int vlan 1",
    "switchport mode access", "switchport access vlan 2", "vlan database", "vlan 2 name Sales",
};

const std::vector<std::string> kTexts{"10.10.20.250", "10.10.20.250 ", "", "LAN", "255.255.255.0", "日本", "x"};
const std::vector<std::string> kKeys{"up",        "down",   "left",  "right", "home",
                                     "end",       "backspace", "delete", "space", "ctrl-z"};

class RandomScript {
public:
    explicit RandomScript(unsigned seed) : rng_(seed) {}

    // One line that the driver accepts in the simulator's present state.
    std::string next(const Simulator& sim) {
        for (;;) {
            switch (pick(14)) {
            case 0: case 1: case 2: case 3: case 4: return "line " + any(kLines);
            case 5: return "type " + any(kLines);
            case 6: return "key " + any(kKeys);
            case 7: return pick(2) ? "enter" : "focus";
            case 8: return "scroll " + std::to_string(pick(sim.router.scrollBar.maximum() + 4));
            case 9: case 10: {
                std::vector<std::string> clicks;
                for (const auto& [form, controls] : kClickable)
                    if (sim.windows.isVisible(form))
                        for (const auto& control : controls) clicks.push_back(form + "." + control);
                if (!clicks.empty()) return "click " + any(clicks);
                break;
            }
            case 11:
                if (!sim.windows.isVisible("Form1")) return "click Form31.Image1";
                if (sim.panel.challengeListVisible) return "choose " + std::to_string(pick(7));
                return "click Form1.Command20";
            case 12: {
                std::vector<std::string> boxes;
                for (const auto& h : {"Form3", "Form6", "Form34", "Form35", "Form36", "Form37", "Form38", "Form39"})
                    if (sim.windows.isVisible(h))
                        for (const char* box : {".Text1", ".Text2", ".Text3"}) boxes.push_back(h + std::string(box));
                if (sim.windows.isVisible("Form33"))
                    for (int i = 0; i < 7; ++i) boxes.push_back("Form33.Text1(" + std::to_string(i) + ")");
                if (!boxes.empty()) return "set " + any(boxes) + " " + any(kTexts);
                break;
            }
            case 13: {
                std::vector<std::string> loaded;
                for (const auto& [form, entry] : sim.windows.entries())
                    if (form != "Form1") loaded.push_back(form);
                if (!loaded.empty()) return "close " + any(loaded);
                break;
            }
            }
        }
    }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    const std::string& any(const std::vector<std::string>& v) { return v[pick(static_cast<int>(v.size()))]; }
    std::mt19937 rng_;
};

// No checklist box without its window; a window that keeps its texts, once created, stays.
void checkInvariants(const Simulator& sim, std::set<std::string>& keptSeen) {
    for (const auto& w : checklistWindows()) {
        const auto boxes = sim.checklists.boxes(w.form);
        if (!sim.windows.isLoaded(w.form)) {
            ASSERT_TRUE(boxes.empty()) << w.form << " has boxes while it is not loaded";
            continue;
        }
        ASSERT_EQ(boxes.size(), w.tasks.size()) << w.form;
        for (const auto& t : w.tasks) {
            const auto box = boxes.find(t.control);
            ASSERT_NE(box, boxes.end()) << w.form << " " << t.control;
            ASSERT_TRUE(box->second == 0 || box->second == 1) << w.form << " " << t.control;
        }
    }
    for (const auto& form : AddressCards::forms())
        ASSERT_EQ(sim.cards.loadedBoxes(form) != nullptr, sim.windows.isLoaded(form)) << form;
    ASSERT_EQ(sim.topology.loadedLabels() != nullptr, sim.windows.isLoaded("Form33"));
    for (const auto& [form, entry] : sim.windows.entries())
        if (kKept.count(form)) keptSeen.insert(form);
    for (const auto& form : keptSeen) ASSERT_TRUE(sim.windows.isLoaded(form)) << form << " was discarded";
    // One console window is shown: the main window, or the switch window in its place.
    ASSERT_NE(sim.windows.isVisible("Form1"), sim.windows.isVisible("Form31"));
}

TEST(RandomSession, AnyOrderOfEventsKeepsTheWindowsAndTicksConsistent) {
    constexpr unsigned kSeed = 20240607;
    constexpr int kEvents = 6000;
    RandomScript generator(kSeed);
    ScriptPlayer player;
    std::ostringstream recording;
    std::int64_t now = 0;
    Recorder recorder(recording, [&now] { return now += 7; }, "random session");
    player.simulator().setObserver(&recorder);
    std::string script;
    std::set<std::string> keptSeen, loaded, closed, reloaded;
    std::ostringstream dumps;
    for (int i = 0; i < kEvents; ++i) {
        const std::string line = i % 500 == 499 ? "dump" : generator.next(player.simulator());
        std::string error;
        ASSERT_TRUE(player.play(line, dumps, error)) << "event " << i << ": " << line << ": " << error;
        script += line + "\n";
        checkInvariants(player.simulator(), keptSeen);
        if (HasFatalFailure()) {
            ADD_FAILURE() << "after event " << i << ": " << line;
            return;
        }
        for (const auto& [form, entry] : player.simulator().windows.entries()) {
            if (closed.count(form)) reloaded.insert(form);
            loaded.insert(form);
        }
        if (line.rfind("close ", 0) == 0 && !player.simulator().windows.isLoaded(line.substr(6)))
            closed.insert(line.substr(6));
    }
    // The session reached every window it is meant to exercise, and discarded and reloaded
    // checklists.
    for (const char* form : {"Form10", "Form11", "Form13", "Form14", "Form15", "Form40", "Form16", "Form33", "Form3",
                             "Form39", "Form2", "Form4", "Form5", "Form7", "Form23", "Form31"})
        EXPECT_TRUE(loaded.count(form)) << form;
    for (const char* form : {"Form10", "Form15", "Form40"}) EXPECT_TRUE(reloaded.count(form)) << form;

    // The same script through the driver: accepted, and the same end state.
    std::istringstream in(script + "dump\n");
    std::ostringstream out, err;
    ASSERT_EQ(runScript(in, out, err), 0) << err.str();
    const std::string all = out.str();
    const std::string last = all.substr(all.rfind('\n', all.size() - 2) + 1);
    EXPECT_EQ(last, dumpJson(player.simulator()) + "\n");

    player.simulator().setObserver(nullptr);
    std::istringstream recorded(recording.str() + "\ndump\n");
    std::ostringstream replayed, replayErr;
    ASSERT_EQ(runScript(recorded, replayed, replayErr), 0) << replayErr.str();
    EXPECT_EQ(replayed.str().substr(replayed.str().rfind('\n', replayed.str().size() - 2) + 1), last);
}

}  // namespace
}  // namespace brevik
