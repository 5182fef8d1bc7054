#pragma once
// The router console of the main window, built on the general console: 25 screen lines, the
// command line, the scroll bar and the scroll-back; the tables of the three routers; its
// change and key-down handlers, its history recall and its dispatcher. The interpreters of the
// command modes work on this state through the helpers below.
#include <array>
#include <deque>
#include <string>
#include <vector>

#include "console/Console.h"
#include "console/Tables.h"

namespace brevik {

class Simulator;

// The router's own command modes, behind those of every console (Console.h).
enum CliMode : int {
    RouterConfig = 5,
    LineConfig = 6,
    SubinterfaceConfig = 7,
    FrDlciConfig = 8,
};

inline constexpr const char* kRejection =
    "%Unknown command or computer, or unable to find computer address, or incorrect ip address or subnet address";
inline constexpr const char* kGreetingAvailable = "Router con0 is now available";

// Console-wide flags and counters: one value per console, shared by the three routers.
struct ConsoleFlags {
    int StaticRoutesSet = 0;
    int Route1Set = 0;
    int Route2Set = 0;
    int RipSet = 0;
    int IgrpSet = 0;
    int OspfSet = 0;
    int EigrpSet = 0;
    int BgpSet = 0;
    int StaticRouteCount = 0;
    int NoShutCount = 0;
    int ServerPingOk = 0;
    int Fa00ConnectedFlag = 0;
    int Fa01ConnectedFlag = 0;
    int Fa02ConnectedFlag = 0;
    std::array<int, 32> StepFlags{};
    std::array<int, 2> TftpLanFlags{};
    std::array<int, 4> TunnelAddressFlags{};
    std::array<int, 2> TunnelSourceFlags{};
    std::array<int, 2> PvcUpFlags{};
};

class RouterConsole final : public Console {
public:
    static constexpr int kScreenLines = 25;
    // The scroll bar's range is a 16-bit quantity: the scroll-back keeps its newest 32,767
    // entries and lets the oldest go.
    static constexpr std::size_t kScrollBackCap = 32767;
    // The history counter is a 16-bit quantity: storing and recalling stop at this index.
    static constexpr int kHistoryLast = 32767;

    explicit RouterConsole(Simulator& sim);
    RouterConsole(const RouterConsole&) = delete;
    RouterConsole& operator=(const RouterConsole&) = delete;

    // The window's load step: the greeting and the power-on state of the three routers.
    void load();

    // Events from the window (key presses: Console::press).
    void gotFocus();           // a click into the command line
    void scrollTo(int value);  // the student moves the scroll bar

    // ---- State (read by the views and the dump; written by the steps and interpreters) ----
    ScrollBar scrollBar;  // VScroll1
    std::deque<std::string> scrollBack;
    int scrollBackLast = 0;
    int viewOffset = 24;
    int lastScrollValue = 0;
    int lastScrollMax = 0;
    int caretPosition = 0;

    ConfigTable table;
    AddressTable addresses;
    std::array<int, 3> currentInterface{};
    int deviceIndex = 0;
    int restoredMode = 0;

    ConsoleFlags flags;
    std::string routingProtocol;

    Simulator& sim;

    // ---- Helpers for the interpreters ----
    const std::string& row(int r) const { return table.get(deviceIndex, r); }
    void setRow(int r, std::string text) { table.set(deviceIndex, r, std::move(text)); }
    const std::string& addressRow(int r) const { return addresses.get(deviceIndex, r); }
    void setAddressRow(int r, std::string text) { addresses.set(deviceIndex, r, std::move(text)); }
    const std::string& hostname() const override { return row(HostnameRow); }
    std::string_view promptSuffix(int mode) const override;
    // The host-name tests ignore capitals: the hostname command stores names in lower case.
    bool hostnameIs(std::string_view name) const { return sameIgnoringAsciiCase(hostname(), name); }
    int& interfaceNumber() { return currentInterface[deviceIndex]; }

    void saveMode(int mode);         // SavedModeRow := mode, CliMode := mode
    // "end" in a configuration mode: the privileged prompt and mode, SavedModeRow untouched.
    void endToPrivileged() { toPrivileged(); }
    std::string lowerCaseLine();     // the command line replaced by its lower-case form
    void gatewayCheck();              // the Static Routes tick for the first host's gateway
    void powerOn();                   // the power-on rows, flags and modes of the three routers

    // The output step also keeps the scroll-back and the scroll bar.
    void outputStep() override;

private:
    void keyDown(int code, int shift) override;
    void dispatch() override;
    void changeHandler();
    void scrollHandler();
    void recallNewer();
    void recallOlder();
    const std::string& scrollBackAt(int index) const;

    // Set while the output step moves the scroll bar itself (see scrollHandler).
    bool outputStepMovesScrollBar_ = false;
};

}  // namespace brevik
