#pragma once
// The router console of the main window, built on the general console: 25 screen lines, the
// command line, the scroll bar and the scroll-back; the tables of the three routers; its
// change and key-down handlers, its history recall and its dispatcher. The interpreters of the
// command modes work on this state through the helpers below.
#include <array>
#include <deque>
#include <string>
#include <vector>

#include "engine/console/Console.h"
#include "engine/console/ConsoleHost.h"
#include "engine/console/ScrollBack.h"
#include "engine/console/Tables.h"

namespace brevik {

// The router's own command modes, behind those of every console (Console.h).
enum CliMode : int {
    RouterConfig = 5,
    LineConfig = 6,
    SubinterfaceConfig = 7,
    FrDlciConfig = 8,
};

// The interface that interface configuration mode works on (CurrentInterface, one per router).
enum InterfaceCode : int {
    NoInterface = 0,
    InterfaceFa00 = 1,
    InterfaceFa01 = 2,
    InterfaceFa02 = 3,
    InterfaceFa03 = 4,
    InterfaceSerial00 = 5,
    InterfaceSerial01 = 6,
    // Left by the login of Router B and Router C (and by the logins that name the router
    // RouterC): no interface chosen yet; a "shut" then acts on FastEthernet 0/0.
    InterfaceAfterLogin = 11,
};

inline constexpr const char* kRejection =
    "%Unknown command or computer, or unable to find computer address, or incorrect ip address or subnet address";
inline constexpr const char* kGreetingAvailable = "Router con0 is now available";

// The elements of StepFlags by what they record. Most belong to the copy dialogue with the
// file server: each question it asks sets an element, and the steps that take the answer read it.
namespace step {
enum : int {
    RunningConfigDestinationAsked = 0,  // " Destination filename [running-config]? [yes(y)]" waits
    ConfigFileFetched = 1,              // the configuration file came from the server (set with 2)
    ConfigFileFetchedToo = 2,
    ConfigFileSourceAsked = 3,          // loading a configuration file: the source question was reached
    ConfigFileDestinationAsked = 4,     // ... and its destination question, in router configuration mode
    ImageCopy = 5,                      // an image copy is under way ("copy tftp flash", or the image named)
    ImageSourceAsked = 6,               // loading an image: " Source filename []? " waits
    FlashEraseAsked = 7,                // "Erase flash: before copying? [confirm]" waits
    FlashEraseConfirmed = 8,            // "[confirm]" waits; the next line erases and loads
    ImageSaveHostAsked = 9,             // "copy flash tftp": the remote host question waits
    ImageSaveNamed = 10,                // the image to save was named
    ImageSaveDestinationAsked = 11,     // " Destination filename [c2600-d-l-12.5(3)][yes/no]? " waits
    ImageLoadHostAsked = 12,            // "copy tftp flash": the remote host question waits
    ImageLoadSourceAsked = 13,          // loading an image: the source question was reached
    ImageLoadConfirming = 14,           // loading an image: its confirm questions were reached
    RunningConfigSaveHostAsked = 15,    // "copy running-config tftp": the remote host question waits
    EnablePasswordAsked = 16,           // "Password: " after "enable"
    ConfigFileLoadHostAsked = 17,       // "copy tftp run": the remote host question waits
    TransferDone = 18,                  // a copy to the server completed
    ImageDestinationAsked = 21,         // loading an image: the destination question was shown
    ImageUpgraded = 22,                 // the new image is loaded (the version listing shows it)
    ImageLoaded = 23,                   // ... and "exit" leads to the login that follows it
    LoginAfterUpgrade = 24,             // the next password names the router RouterC
    LoggedInAfterUpgrade = 26,          // that login happened (nothing reads it)
    TransferDoneMark = 30,              // set with TransferDone (nothing reads it)
    TransferDoneReturn = 31,            // set with TransferDone: an empty line shows the bare host-name cell
};
inline constexpr int kCount = 32;
}  // namespace step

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
    std::array<int, step::kCount> StepFlags{};  // indexed by the step:: names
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
    // The scroll-back also lets its oldest entries go once it holds this many bytes, so that a
    // long line entered again and again cannot fill the memory. A whole day of ordinary lines
    // (32,767 entries of up to 256 characters) stays far below it. The screen's worth of
    // entries is always kept.
    static constexpr std::size_t kScrollBackBytes = 8u << 20;
    // The history counter is a 16-bit quantity: storing and recalling stop at this index.
    static constexpr int kHistoryLast = 32767;

    explicit RouterConsole(ConsoleHost& host);
    RouterConsole(const RouterConsole&) = delete;
    RouterConsole& operator=(const RouterConsole&) = delete;

    // The window's load step: the greeting and the power-on state of the three routers.
    void load();

    // Events from the window (key presses: Console::press).
    void gotFocus();           // a click into the command line
    void scrollTo(int value);  // the student moves the scroll bar

    // ---- State (read by the views and the dump; written by the steps and interpreters) ----
    ScrollBar scrollBar;  // VScroll1
    ScrollBack scrollBack;
    int scrollBackLast = 0;
    int viewOffset = 24;
    int lastScrollValue = 0;
    int lastScrollMax = 0;
    int caretPosition = 0;

    ConfigTable table;
    AddressTable addresses;
    std::array<int, kRouterCount> currentInterface{};  // an InterfaceCode per router
    int deviceIndex = 0;
    int restoredMode = 0;

    ConsoleFlags flags;
    std::string routingProtocol;

    ConsoleHost& host;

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
    void powerOn();                   // the power-on rows, flags and modes of the three routers

    void answered(std::string_view rule) override { host.answered(rule, deviceIndex); }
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
