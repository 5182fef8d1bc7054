#pragma once
// All that a console needs from the program around it, and what it reports to it: the rule
// that answered each line, on which device; that it started; that a planned address was given.
// The checklists tick their tasks from those reports (each lab says in its own file which rule
// ticks what), and the trace of the scripted driver prints them; no console ticks a task by
// hand, shows a window, marks an address card or knows the simulator or the labs.
#include <string_view>

namespace brevik {

// The device a console works on: Router A, B or C (the Device values), or the switch.
inline constexpr int kSwitchDevice = 3;

// What a console reports besides the names of its rules ("priv.show-ip-route"):
namespace answer {
// The first Return at the greeting of the router console and of the switch console.
inline constexpr std::string_view kRouterGreeting = "idle.return";
inline constexpr std::string_view kSwitchGreeting = "switch.idle.return";
// Every line that reaches the router's user EXEC mode, before its rules are tried.
inline constexpr std::string_view kUserExecLine = "user.line-taken";
// The rejection message replaced the line.
inline constexpr std::string_view kRejected = "rejected";
// The main window's router buttons (reported by the simulator, not by a console).
inline constexpr std::string_view kRouterSelected = "panel.select-router";
}  // namespace answer

// The lab-progress observer: told of every rule that answered a line.
class LabProgress {
public:
    // `rule` answered the line being handled on `device` (a Device value or kSwitchDevice).
    virtual void answered(std::string_view rule, int device) = 0;

protected:
    ~LabProgress() = default;
};

// What the lab that is open changes in the console's answers; the lab side says which.
struct LabConsoleSettings {
    // "enable" at Router C leaves no interface chosen, as the login there does.
    bool routerCEnableLeavesNoInterface = false;
};

class ConsoleHost : public LabProgress {
public:
    // The router console's window loaded, or the switch console powered on: the greeting
    // stands, and the console's window shows.
    virtual void routerConsoleStarted() = 0;
    virtual void switchConsoleStarted() = 0;
    // An address of the lab plan was given: the one of `router`'s (a Device) FastEthernet port
    // `port` (an InterfaceCode), which its address card shows.
    virtual void plannedAddressGiven(int router, int port, std::string_view address) = 0;
    virtual LabConsoleSettings labSettings() const = 0;
    // One pause unit before an answer: the window waits that long, the scripted driver not.
    virtual void pause() = 0;

protected:
    ~ConsoleHost() = default;
};

}  // namespace brevik
