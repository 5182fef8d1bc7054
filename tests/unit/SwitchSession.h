#pragma once
// A fixture for the switch console: a fresh simulator with the Static VLAN challenge chosen,
// ways to type at the switch as a student does, and the way to each of its modes.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Simulator.h"
#include "engine/challenges/labs/AllLabs.h"

namespace brevik::test {

struct SwitchSession {
    using Lines = std::vector<std::string>;

    Simulator sim;
    SwitchConsole& sw = sim.switchConsole;

    SwitchSession() {
        sim.click("Form1.Command20");
        sim.choose(0);
    }

    void type(std::string_view text) { sim.type(text); }
    void enter() { sim.press(KeyPress::returnKey()); }
    void line(std::string_view text = {}) {
        type(text);
        enter();
    }
    void lines(std::initializer_list<std::string_view> texts) {
        for (auto t : texts) line(t);
    }
    void key(const KeyPress& k) { sim.press(k); }
    // Backspace over a line that was offered again, as a student does before the next command.
    void erase(std::string_view typed) {
        for (std::size_t i = 0; i < typed.size(); ++i) key(KeyPress::backspace());
    }

    const std::string& commandLine() const { return sw.commandLine.text(); }
    // What the last action showed: the lines it moved onto the screen (the echoed line first;
    // only the seven screen lines can be seen), then the command line.
    Lines shownSince(long long stepsBefore) const {
        const auto moved = static_cast<std::size_t>(std::min<long long>(sw.outputSteps - stepsBefore, sw.screen.size()));
        Lines out(sw.screen.end() - static_cast<long>(moved), sw.screen.end());
        out.push_back(commandLine());
        return out;
    }
    Lines answer(std::string_view text) {
        const long long before = sw.outputSteps;
        line(text);
        return shownSince(before);
    }
    Lines press(const KeyPress& k) {
        const long long before = sw.outputSteps;
        key(k);
        return shownSince(before);
    }

    // The way from the greeting to each mode.
    void toPrivileged() { lines({"", "en", "Tacos"}); }
    void toMode(int mode) {
        if (mode == Idle) return;
        line();
        if (mode == UserExec) return;
        lines({"en", "Tacos"});
        if (mode == PrivilegedExec) return;
        if (mode == VlanDatabase) return line("vlan database");
        line("conf t");
        if (mode == InterfaceConfig) line("int vlan 1");
        if (mode == VlanConfig) line("vlan 2");
    }

    int box(std::string_view control) const { return sim.checklists.value("Form23", control); }
};

// The prompt suffix of each switch mode as its interpreters first show it.
inline const char* switchPromptSuffix(int mode) {
    switch (mode) {
    case UserExec: return "> ";
    case PrivilegedExec: return "# ";
    case GlobalConfig: return "(config)# ";
    case InterfaceConfig: return "(config-if)# ";
    case VlanDatabase: return "(vlan)# ";
    case VlanConfig: return "(config-vlan)# ";
    default: return "";
    }
}

inline constexpr int kSwitchModes[] = {Idle, UserExec, PrivilegedExec, GlobalConfig, InterfaceConfig, VlanDatabase, VlanConfig};

}  // namespace brevik::test
