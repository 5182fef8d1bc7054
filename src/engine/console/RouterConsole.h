#pragma once
// The router console of the main window: 25 screen lines, the command line, the scroll bar
// and the scroll-back; the tables of the three routers; the intake (change and key-down
// handlers, word splitter, history), the dispatcher and the pager. The interpreters of the
// command modes work on this state through the helpers below.
#include <array>
#include <deque>
#include <string>
#include <vector>

#include "console/Keys.h"
#include "console/Pager.h"
#include "console/Tables.h"
#include "console/TextBox.h"
#include "console/WordSplitter.h"

namespace brevik {

class Simulator;

enum CliMode : int {
    Idle = 0,
    UserExec = 1,
    PrivilegedExec = 2,
    GlobalConfig = 3,
    InterfaceConfig = 4,
    RouterConfig = 5,
    LineConfig = 6,
    SubinterfaceConfig = 7,
    FrDlciConfig = 8,
};

inline constexpr const char* kRejection =
    "%Unknown command or computer, or unable to find computer address, or incorrect ip address or subnet address";
inline constexpr const char* kGreetingAvailable = "Router con0 is now available";
inline constexpr const char* kGreetingPressReturn = "Press RETURN to get started!";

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

class RouterConsole : public PagerHost {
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

    // Events from the window.
    void press(const KeyPress& key);  // key-down handler, then the key reaches the command line
    void gotFocus();                  // a click into the command line
    void scrollTo(int value);         // the student moves the scroll bar

    // ---- State (read by the views and the dump; written by the steps and interpreters) ----
    std::array<std::string, kScreenLines> screen{};  // Text1(0) ... Text1(24)
    TextBox commandLine;                               // txtCommandLine
    ScrollBar scrollBar;                               // VScroll1
    std::string pendingLine;
    std::deque<std::string> scrollBack;
    int scrollBackLast = 0;
    int viewOffset = 24;
    int lastScrollValue = 0;
    int lastScrollMax = 0;
    int caretPosition = 0;

    ConfigTable table;
    AddressTable addresses;
    std::array<int, 3> currentInterface{};
    int cliMode = Idle;
    int deviceIndex = 0;
    int restoredMode = 0;

    std::vector<std::string> history;  // grows to the highest index written
    int historyCount = 0;
    int historyCursor = 0;
    std::string recallSuffix;

    PagerState pagerState;
    ConsoleFlags flags;
    std::string routingProtocol;
    WordSlots words;  // the slots of the line being handled

    Simulator& sim;

    // ---- Helpers for the interpreters ----
    const std::string& row(int r) const { return table.get(deviceIndex, r); }
    void setRow(int r, std::string text) { table.set(deviceIndex, r, std::move(text)); }
    const std::string& addressRow(int r) const { return addresses.get(deviceIndex, r); }
    void setAddressRow(int r, std::string text) { addresses.set(deviceIndex, r, std::move(text)); }
    const std::string& hostname() const { return row(HostnameRow); }
    // The host-name tests ignore capitals: the hostname command stores names in lower case.
    bool hostnameIs(std::string_view name) const { return sameIgnoringAsciiCase(hostname(), name); }
    int& interfaceNumber() { return currentInterface[deviceIndex]; }

    void print(std::string line) { printLine(std::move(line)); }
    void saveMode(int mode);         // SavedModeRow := mode, CliMode := mode
    // "end" in a configuration mode: the privileged prompt and mode, SavedModeRow untouched.
    void endToPrivileged() {
        pendingLine = hostname() + "# ";
        cliMode = PrivilegedExec;
    }
    void rejectionStep();            // the rejection message replaces the line; CliMode negated
    void reject();                   // an interpreter's rejection: minus its mode, then the rejection step
    std::string lowerCaseLine();     // the command line replaced by its lower-case form
    // Runs the word splitter on a line; the pending line becomes the line when it holds a blank.
    void split(const std::string& line, WordSlots& slots);
    void clearHistoryUpTo(int last);  // entries 0 to last := " "
    const std::string& historyAt(int index) const;
    void startPager() { pagerFirstPage(*this); }
    void gatewayCheck();              // the Static Routes tick for the first host's gateway
    void powerOn();                   // the power-on rows, flags and modes of the three routers

    // PagerHost
    PagerState& pager() override { return pagerState; }
    void setPending(std::string line) override { pendingLine = std::move(line); }
    void outputStep() override;
    void promptStep() override;
    void commandLineCaretToEnd() override { commandLine.caretToEnd(); }

private:
    void keyDown(int code, int shift);
    void changeHandler();
    void scrollHandler();
    void dispatch();
    void recallNewer();
    void recallOlder();
    void storeHistory(std::string entry);
    const std::string& scrollBackAt(int index) const;

    // Set while the output step moves the scroll bar itself (see scrollHandler).
    bool outputStepMovesScrollBar_ = false;
};

}  // namespace brevik
