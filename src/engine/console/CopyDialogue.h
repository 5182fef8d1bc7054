#pragma once
// The copy dialogue with the file server, one state machine in one place: "copy flash tftp" (the
// image saved to the server), "copy running-config tftp" (the running configuration saved),
// "copy tftp flash" (a new image loaded: the flash erased, the router upgraded) and "copy tftp
// run" (a configuration file loaded). Each question sets its step (step:: below, kept in
// ConsoleFlags::StepFlags, which the dump shows), stands where the prompt would be (the
// host-name row) and takes the answer typed behind it; the rule of the answer reads the step.
// The dialogue's rules are tried among each mode's own, at the places given below; the steps
// that the enable password question and the login after the upgrade keep beside them are read
// and set here too.
#include "engine/console/Rules.h"

namespace brevik {

class RouterConsole;

// The elements of StepFlags by what they record.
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

namespace copy_dialogue {

// ---- Its rules, each slice tried where its mode's table takes it in

// Privileged EXEC: "?" while a question waits, before the mode's own help (priv.help.*).
const RuleTable<RouterConsole>& privilegedHelp();
// Privileged EXEC: "exit" after the upgrade and during or after a copy, before the plain exit.
const RuleTable<RouterConsole>& privilegedExit();
// Privileged EXEC: the copy commands and the answers to their questions (priv.copy-*,
// priv.server-address.*, priv.copy-destination-yes, priv.rc-tftp-12-5-06).
const RuleTable<RouterConsole>& privilegedCopies();
// Global configuration: the server's address and the file names while a file is loaded.
const RuleTable<RouterConsole>& globalConfigAnswers();
// Global configuration: "?" while a question of a load waits (config.help.*).
const RuleTable<RouterConsole>& globalConfigHelp();
// Global configuration: "exit" while a configuration file's question waits.
const RuleTable<RouterConsole>& globalConfigExit();
// Global configuration: the erase-and-load questions of a new image, and a blank line while a
// question of a load waits.
const RuleTable<RouterConsole>& globalConfigLoading();
// Router configuration: "?" while the configuration file's destination question waits.
const RuleTable<RouterConsole>& routerConfigHelp();

// ---- Where it stands, for the rules of the modes

// A question of a copy to the server waits, or one has completed: a blank line in privileged
// EXEC mode shows the bare host-name cell.
bool waitsInPrivilegedExec(const RouterConsole& c);
// The new image is loaded: the version listings show it.
bool imageUpgraded(const RouterConsole& c);
// The login after the upgrade: the next password names the router RouterC; then it happened.
bool loginAfterUpgrade(const RouterConsole& c);
void loggedInAfterUpgrade(RouterConsole& c);
// The enable password question of user EXEC mode ("Password: ").
bool passwordAsked(const RouterConsole& c);
void setPasswordAsked(RouterConsole& c, bool asked);

}  // namespace copy_dialogue
}  // namespace brevik
