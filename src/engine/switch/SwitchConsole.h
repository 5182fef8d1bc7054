#pragma once
// The switch console of the Static VLAN challenge (window Form31), built on the general
// console: seven screen lines and no scroll-back, one device, no lower-casing, its own
// rejection text, its own history recall, a seven-line pager of up to twelve pages, power-on
// on load and on "exit", and the few flags that the VLAN lab leaves behind.
#include <string>
#include <string_view>

#include "engine/console/Console.h"
#include "engine/console/ConsoleHost.h"

namespace brevik {

// The switch's own command modes, behind those of every console (Console.h). The switch has
// no mode 6.
enum SwitchMode : int {
    VlanDatabase = 5,
    VlanConfig = 7,
};

inline constexpr const char* kSwitchRejection = "%Unknown command or computer, or unable to find computer address";
inline constexpr const char* kSwitchGreetingAvailable = "Switch con0 is now available";

// What the configuration modes leave behind, read by the privileged EXEC listings.
struct SwitchFlags {
    int VlanState = 0;         // 0 default VLAN only; 1 VLAN 2 "Sales" created; 2 Fa0/2 assigned to it
    int CurrentInterface = 0;  // 8 FastEthernet 0/1; 1 FastEthernet 0/2; 0 none
    int Fa02State = 0;         // 0 Fa0/2 never entered; 1 entered; 2 assigned to VLAN 2
    int AccessModeSet = 0;     // "switchport mode access" was given, on any interface
};

// The switch's interface codes (SwitchFlags::CurrentInterface).
inline constexpr int kSwitchFa01 = 8;
inline constexpr int kSwitchFa02 = 1;

class SwitchConsole final : public Console {
public:
    static constexpr int kScreenLines = 7;
    static constexpr int kHistoryLast = 100000;
    // The switch's pages: seven lines, up to page 12 (its longest answer has 83 lines).
    static constexpr PageLayout kPages{7, 12, false, 0, false};

    explicit SwitchConsole(ConsoleHost& host);

    // Power-on: the load step of Form31, and the user EXEC command "exit". The VLAN flags,
    // the pager, the recall suffix and the stored history keep their values.
    void powerOn();
    void gotFocus();  // a click into the command line: the caret to the end

    // ---- State ----
    std::string hostnameRow = "Switch";  // HostnameRow: the host name, or "Password" in the enable dialogue
    SwitchFlags flags;
    ConsoleHost& host;

    // ---- Helpers for the interpreters ----
    const std::string& hostname() const override { return hostnameRow; }
    std::string_view promptSuffix(int mode) const override;
    // Repeat the line: one output step with the pending line as it is (the typed line, right
    // after intake), so the typed line is shown a second time.
    void repeatLine() { outputStep(); }
    // One pause unit before an answer. It takes no time here; the window waits before it
    // shows the answer (Simulator::takePauseUnits).
    void pause() { host.pause(); }
    void answered(std::string_view rule) override { host.answered(rule, kSwitchDevice); }

private:
    void keyDown(int code, int shift) override;
    void dispatch() override;
    void changeHandler();
    void recall(int step);  // Up: -1 (older), Down: +1 (newer)
};

}  // namespace brevik
