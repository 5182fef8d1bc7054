#pragma once
// A session standing in interface configuration mode: a router selected and logged in, the
// console put straight into interface configuration on a chosen interface, so that the
// tests of this mode do not depend on the modes that lead to it.
#include <string>

#include "Session.h"

namespace brevik::test {

struct InterfaceSession : Session {
    static constexpr const char* kRouterImages[] = {"Form1.Command10", "Form1.Image24", "Form1.Image26"};

    // Selects the router and logs in at the privileged prompt.
    void login(int device) {
        sim.click(kRouterImages[device]);
        lines({"", "en", "Tacos"});
    }
    // The console in interface configuration mode on `code`, the prompt in the command line.
    void inInterfaceMode(int code) {
        auto& c = console;
        c.interfaceNumber() = code;
        c.cliMode = InterfaceConfig;
        c.setRow(SavedModeRow, "4");
        c.pendingLine = c.hostname() + "(config-if)# ";
        c.commandLine.assign(c.pendingLine);
    }
    void start(int device, int code) {
        login(device);
        inInterfaceMode(code);
    }
    std::string prompt() const { return console.hostname() + "(config-if)# "; }
    // The echo of a typed line: the interface prompt and the line, all in lower case.
    std::string echo(std::string_view typed) const { return lowerAscii(prompt() + std::string(typed)); }
    int code() const { return console.currentInterface[console.deviceIndex]; }
    const std::string& selected(int r) const { return console.row(r); }
    // 1 when the task's box is ticked.
    int tick(const Task& task) const { return sim.checklists.value(task); }
    int tick(std::string_view form, std::string_view control) const { return sim.checklists.value(form, control); }
};

}  // namespace brevik::test
