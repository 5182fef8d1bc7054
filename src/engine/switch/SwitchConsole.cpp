#include "engine/switch/SwitchConsole.h"

#include <algorithm>

#include "engine/WindowRegistry.h"
#include "engine/switch/SwitchInterpreters.h"

namespace brevik {

namespace {

using C = SwitchConsole;

// The first Return after the greeting opens user EXEC mode, whatever the line holds.
void idleLine(C& c) {
    c.prompt(UserExec);
    c.cliMode = UserExec;
    c.answered(answer::kSwitchGreeting);
}

// The switch's command modes. User EXEC leaves the recall suffix as it is; interface
// configuration and VLAN database mode leave it on "end".
constexpr ConsoleModeRecord<C> kModes[] = {
    {Idle, "", nullptr, false, false, idleLine},
    {UserExec, "> ", nullptr, false, false, sw::userExecInterpreter},
    {PrivilegedExec, "# ", "#", false, false, sw::privilegedExecInterpreter},
    {GlobalConfig, "(config)# ", "(config)#", false, false, sw::globalConfigInterpreter},
    {InterfaceConfig, "(config-if)# ", "(config-if)#", true, false, sw::interfaceConfigInterpreter},
    {VlanDatabase, "(vlan)# ", "(vlan)", true, false, sw::vlanDatabaseInterpreter},
    {VlanConfig, "(config-vlan)# ", "(config-vlan)#", false, false, sw::vlanConfigInterpreter},
};

}  // namespace

SwitchConsole::SwitchConsole(ConsoleHost& h) : Console(kScreenLines, kHistoryLast, kPages, kSwitchRejection), host(h) {
    commandLine.onChange = [this] { changeHandler(); };
}

std::string_view SwitchConsole::promptSuffix(int mode) const {
    const auto* record = findMode(kModes, mode);
    return record ? record->prompt : "";
}

void SwitchConsole::powerOn() {
    std::fill(screen.begin(), screen.end(), " ");
    historyCount = 0;
    hostnameRow = "Switch";
    commandLine.assign(kSwitchGreetingAvailable);
    outputStep();
    outputStep();
    commandLine.assign(kGreetingPressReturn);
    commandLine.caretToEnd();
    host.windows().show("Form31");
    cliMode = Idle;
}

void SwitchConsole::gotFocus() { commandLine.caretToEnd(); }

// The intake: an entered line is taken; in every case the caret goes to the end. Unlike the
// router console the prompt is not guarded.
void SwitchConsole::changeHandler() {
    takeEnteredLine();
    commandLine.caretToEnd();
}

void SwitchConsole::keyDown(int code, int shift) {
    if (code == kKeyUp) recall(-1);
    if (code == kKeyDown) recall(+1);
    commandLine.caretToEnd();
    ctrlZAndSpace(code, shift);
}

// Entry 0 is never recalled: a cursor at 0 first moves to 1.
void SwitchConsole::recall(int step) {
    if (historyCursor == 0) historyCursor = 1;
    showHistoryEntry(historyCursor);
    commandLine.caretToEnd();
    historyCursor = std::clamp(historyCursor + step, 0, kHistoryLast);
}

void SwitchConsole::dispatch() {
    interpret(*this, kModes);
    outputStep();
}

}  // namespace brevik
