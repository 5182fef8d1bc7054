// The copy dialogue with the file server: its questions, the steps they set, and the rules that
// answer them, in the order each mode tries them (see CopyDialogue.h).
#include "engine/console/CopyDialogue.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/console/ModeSteps.h"
#include "engine/console/RouterConsole.h"

namespace brevik::copy_dialogue {

namespace {

using C = RouterConsole;

// ---------------------------------------------------------------- the steps

bool serverOk(const C& c) { return c.flags.ServerPingOk == 1; }

// A step of the dialogue was reached (its element of StepFlags is set).
bool reached(const C& c, int stepFlag) { return c.flags.StepFlags[stepFlag] == 1; }
void markSteps(C& c, std::initializer_list<int> stepFlags) {
    for (int f : stepFlags) c.flags.StepFlags[f] = 1;
}

// The question stands where the prompt would be (in the host-name row); the answer is typed
// behind it.
void ask(C& c, std::string_view question) {
    c.setRow(HostnameRow, std::string(question));
    c.pendingLine = c.hostname();
}

// A help answer inside the dialogue: its line, then the waiting question again; Mode saved.
template <int Mode>
void dialogueHelp(C& c, std::string_view line) {
    c.print(std::string(line));
    c.pendingLine = c.hostname();
    c.saveMode(Mode);
}

// ---------------------------------------------------------------- the answers

constexpr std::string_view kRemoteHostQuestion = " Address or name of remote host []? ";

// the answer to a destination question ends in "y" or "yes". Only while such a question
// waits: a bare "y" anywhere else ("show history", "copy") would otherwise start a transfer and
// rename the router. The question is answered, so its elements are cleared.
bool answersDestinationQuestion(const C& c, std::string_view line) {
    return (endsWith(line, "y") || endsWith(line, "yes")) &&
           (reached(c, step::RunningConfigDestinationAsked) || reached(c, step::ImageSaveDestinationAsked));
}

// the transfer completes, whatever the router was called before.
void transferComplete(C& c) {
    c.setRow(HostnameRow, "RouterC");
    for (int n : {71, 9, 71, 9, 34}) c.print(std::string(static_cast<std::size_t>(n), '!'));
    c.print("4284648 bytes copied in 34.012 secs (125975 bytes/sec)");
    stay<PrivilegedExec>(c);
    auto& f = c.flags.StepFlags;
    f[step::RunningConfigDestinationAsked] = f[step::ImageSaveDestinationAsked] = 0;
    f[step::TransferDone] = f[step::TransferDoneMark] = f[step::TransferDoneReturn] = 1;
}

// The erase-and-load listing of a new flash image pager slots 0 to 14.
void eraseAndLoad(C& c) {
    auto& b = c.pagerState;
    b.put(0, "Erasing device... ");
    b.put(1, std::string(48, 'e'));
    b.put(2, std::string(66, 'e'));
    b.put(3, "...erased");
    b.put(4, "Erase of flash: complete");
    b.put(5, "loading c2600-d-l-12.5(3) from 192.168.12.1 (via");
    b.put(6, "FastEthernet0/1):" + std::string(10, '!'));
    b.put(7, std::string(70, '!'));
    b.put(8, std::string(10, '!'));
    b.put(9, std::string(69, '!'));
    b.put(10, std::string(10, '!'));
    b.put(11, "[OK - 4284648]");
    b.put(12, "Verifying chekcsum... OK (0x9C8A)");
    b.put(13, "4284648 bytes copied in 26.584 secs (555739 bytes/sec)");
    b.put(14, "end");
}

}  // namespace

// ---------------------------------------------------------------- privileged EXEC mode

// "?" while a question waits.
const RuleTable<C>& privilegedHelp() {
    static const RuleTable<C> table{
        {.name = "priv.help.image-save-destination", .endings = {"?"}, .when = [](const C& c) { return serverOk(c) && reached(c, step::ImageSaveDestinationAsked); },
         .action = [](C& c) { dialogueHelp<PrivilegedExec>(c, "      yes -- y"); }},
        {.name = "priv.help.image-save-named", .endings = {"?"}, .when = [](const C& c) { return serverOk(c) && reached(c, step::ImageSaveNamed); },
         .action = [](C& c) { dialogueHelp<PrivilegedExec>(c, "      A.B.C.D"); }},
        {.name = "priv.help.image-save-host", .endings = {"?"}, .when = [](const C& c) { return serverOk(c) && reached(c, step::ImageSaveHostAsked); },
         .action = [](C& c) { dialogueHelp<PrivilegedExec>(c, "      NETWORK-NAME"); }},
        {.name = "priv.help.running-config-destination", .endings = {"?"}, .when = [](const C& c) { return serverOk(c) && reached(c, step::RunningConfigDestinationAsked); },
         .action = [](C& c) { dialogueHelp<PrivilegedExec>(c, "      network-name"); }},
    };
    return table;
}

// Leaving after the upgrade, or during or after a copy.
const RuleTable<C>& privilegedExit() {
    static const RuleTable<C> table{
        // leaving after the flash upgrade; the next login names the router RouterC
        {.name = "priv.exit.after-upgrade", .endings = {"exit"}, .when = [](const C& c) { return reached(c, step::ImageLoaded); },
         .action =
             [](C& c) {
                 enterMode(c, UserExec);
                 c.flags.StepFlags[step::LoginAfterUpgrade] = 1;
                 c.flags.StepFlags[step::EnablePasswordAsked] = 0;
             }},
        // during or after a copy, exit shows the bare host-name cell and stays here
        {.name = "priv.exit.after-copy", .endings = {"exit"}, .when = [](const C& c) { return reached(c, step::TransferDone) || reached(c, step::RunningConfigSaveHostAsked); },
         .action =
             [](C& c) {
                 c.pendingLine = c.hostname();
                 c.setRow(SavedModeRow, "1");
                 c.cliMode = PrivilegedExec;
                 c.flags.StepFlags[step::EnablePasswordAsked] = 0;
             }},
    };
    return table;
}

// The copy commands and the answers to their questions.
const RuleTable<C>& privilegedCopies() {
    static const RuleTable<C> table{
        {.name = "priv.copy-flash-tftp", .endings = {"copy flash tftp"}, .when = serverOk,
         .action =
             [](C& c) {
                 ask(c, kRemoteHostQuestion);
                 c.saveMode(PrivilegedExec);
                 c.flags.StepFlags[step::ImageSaveHostAsked] = 1;
             }},
        // the dialogue goes on in global configuration mode
        {.name = "priv.copy-tftp-flash", .endings = {"copy tftp flash"}, .when = serverOk,
         .action =
             [](C& c) {
                 ask(c, kRemoteHostQuestion);
                 c.saveMode(GlobalConfig);
                 c.flags.StepFlags[step::ImageLoadHostAsked] = c.flags.StepFlags[step::ImageCopy] = 1;
             }},
        {.name = "priv.copy-running-config-tftp", .endings = {"copy running-config tftp", "copy run tftp"}, .when = serverOk,
         .action =
             [](C& c) {
                 ask(c, kRemoteHostQuestion);
                 c.saveMode(PrivilegedExec);
                 c.flags.StepFlags[step::RunningConfigSaveHostAsked] = 1;
             }},
        // the dialogue goes on in global configuration mode
        {.name = "priv.copy-tftp-run", .endings = {"copy tftp run"}, .when = serverOk,
         .action =
             [](C& c) {
                 ask(c, kRemoteHostQuestion);
                 c.saveMode(GlobalConfig);
                 c.flags.StepFlags[step::ConfigFileLoadHostAsked] = 1;
             }},
        {.name = "priv.c2600-d-l-12-5-3", .endings = {"c2600-d-l-12.5(3)"}, .when = serverOk,
         .action =
             [](C& c) {
                 ask(c, kRemoteHostQuestion);
                 c.saveMode(PrivilegedExec);
                 c.flags.StepFlags[step::ImageCopy] = c.flags.StepFlags[step::ImageSaveNamed] = 1;
             }},
        {.name = "priv.server-address.image-copy", .endings = {"192.168.12.1"}, .when = [](const C& c) { return serverOk(c) && reached(c, step::ImageCopy); },
         .action =
             [](C& c) {
                 ask(c, " Destination filename [c2600-d-l-12.5(3)][yes/no]? ");
                 c.saveMode(PrivilegedExec);
                 c.flags.StepFlags[step::ImageSaveDestinationAsked] = 1;
             }},
        {.name = "priv.server-address.running-config-save", .endings = {"192.168.12.1"}, .when = [](const C& c) { return serverOk(c) && reached(c, step::RunningConfigSaveHostAsked); },
         .action =
             [](C& c) {
                 ask(c, " Destination filename [running-config]? [yes(y)]");
                 c.saveMode(PrivilegedExec);
                 c.flags.StepFlags[step::RunningConfigDestinationAsked] = 1;
             }},
        // "y" or "yes" while a destination question waits
        {.name = "priv.copy-destination-yes", .action = transferComplete, .match = answersDestinationQuestion},
        {.name = "priv.rc-tftp-12-5-06", .endings = {"rc-tftp-12-5-06"}, .when = serverOk,
         .action =
             [](C& c) {
                 c.setRow(HostnameRow, " RouterC");
                 c.print(" !! ");
                 c.print(" 872 bytes copied in 5.176 secs (174 bytes/sec)");
                 stay<PrivilegedExec>(c);
                 c.flags.StepFlags[step::ConfigFileFetched] = c.flags.StepFlags[step::ConfigFileFetchedToo] = 1;
             }},
    };
    return table;
}

// ---------------------------------------------------------------- global configuration mode

// The server's address and the file names while a file is loaded.
const RuleTable<C>& globalConfigAnswers() {
    static const RuleTable<C> table{
        // the server's address while an image is being loaded
        {.name = "config.server-address.image-load", .endings = {"192.168.12.1"},
         .when = [](const C& c) { return serverOk(c) && reached(c, step::ImageCopy); },
         .action = [](C& c) {
             ask(c, " Source filename []? ");
             c.saveMode(GlobalConfig);
             markSteps(c, {step::ImageSourceAsked, step::ImageLoadSourceAsked});
         }},
        // the image's name
        {.name = "config.c2600-d-l-12-5-3", .endings = {"c2600-d-l-12.5(3)"},
         .when = [](const C& c) { return serverOk(c) && reached(c, step::ImageSourceAsked); },
         .action = [](C& c) {
             c.setRow(HostnameRow, " Destination filename [c2600-d-l-12.5(3)]? ");
             c.outputStep();
             stay<GlobalConfig>(c);
             markSteps(c, {step::ImageLoadConfirming, step::ImageDestinationAsked});
         }},
        // the server's address while a configuration file is being loaded
        {.name = "config.server-address.config-file-load", .endings = {"192.168.12.1"},
         .when = [](const C& c) { return serverOk(c) && reached(c, step::ConfigFileFetchedToo) && reached(c, step::ConfigFileFetched); },
         .action = [](C& c) {
             c.setRow(HostnameRow, " Source filename []? ");
             c.outputStep();
             c.pendingLine = c.hostname();
             c.saveMode(GlobalConfig);
             markSteps(c, {step::ConfigFileSourceAsked});
         }},
        // the configuration file's name; router configuration takes the next answer
        {.name = "config.rc-tftp-12-5-06", .endings = {"rc-tftp-12-5-06"},
         .when = [](const C& c) { return serverOk(c) && reached(c, step::ConfigFileFetchedToo) && reached(c, step::ConfigFileFetched); },
         .action = [](C& c) {
             ask(c, " Destination filename [running-config]? ");
             c.saveMode(RouterConfig);
             markSteps(c, {step::ConfigFileDestinationAsked});
         }},
    };
    return table;
}

// "?" while a question of a load waits.
const RuleTable<C>& globalConfigHelp() {
    static const RuleTable<C> table{
        // "?" while the copy dialogue waits for an answer
        {.name = "config.help.image-load-confirm", .endings = {"?"},
         .when = [](const C& c) { return serverOk(c) && reached(c, step::ImageLoadConfirming); },
         .action = [](C& c) { dialogueHelp<GlobalConfig>(c, "      press ENTER to load file"); }},
        {.name = "config.help.image-load-source", .endings = {"?"},
         .when = [](const C& c) { return serverOk(c) && reached(c, step::ImageLoadSourceAsked); },
         .action = [](C& c) { dialogueHelp<GlobalConfig>(c, "      NETWORK-FILENAME"); }},
        {.name = "config.help.image-load-host", .endings = {"?"},
         .when = [](const C& c) { return serverOk(c) && reached(c, step::ImageLoadHostAsked); },
         .action = [](C& c) { dialogueHelp<GlobalConfig>(c, "      A.B.C.D"); }},
        {.name = "config.help.config-file-destination", .endings = {"?"},
         .when = [](const C& c) { return serverOk(c) && reached(c, step::ConfigFileDestinationAsked) && reached(c, step::ConfigFileFetchedToo) && reached(c, step::ConfigFileFetched); },
         .action = [](C& c) { dialogueHelp<GlobalConfig>(c, "      Press ENTER to load file"); }},
        {.name = "config.help.config-file-source", .endings = {"?"},
         .when = [](const C& c) { return serverOk(c) && reached(c, step::ConfigFileFetchedToo) && reached(c, step::ConfigFileFetched) && reached(c, step::ConfigFileSourceAsked); },
         .action = [](C& c) {
             dialogueHelp<GlobalConfig>(c, "      network-name");
             markSteps(c, {step::ConfigFileDestinationAsked});
         }},
        {.name = "config.help.config-file-fetched", .endings = {"?"},
         .when = [](const C& c) { return serverOk(c) && reached(c, step::ConfigFileFetchedToo) && reached(c, step::ConfigFileFetched); },
         .action = [](C& c) {
             dialogueHelp<GlobalConfig>(c, "      A.B.C.D");
             markSteps(c, {step::ConfigFileSourceAsked});
         }},
    };
    return table;
}

// "exit" while a configuration file's question waits.
const RuleTable<C>& globalConfigExit() {
    static const RuleTable<C> table{
        // "exit" while a loading dialogue waits for an answer offers the question again
        {.name = "config.exit.config-file-load", .endings = {"exit"},
         .when = [](const C& c) { return reached(c, step::ConfigFileLoadHostAsked) || reached(c, step::ConfigFileSourceAsked); },
         .action =
             [](C& c) {
                 c.pendingLine = c.hostname();
                 c.saveMode(GlobalConfig);
             }},
    };
    return table;
}

// The erase-and-load questions of a new image; a blank line while a question waits.
const RuleTable<C>& globalConfigLoading() {
    static const RuleTable<C> table{
        // the erase-and-load listing, back in privileged EXEC mode. The mode is set
        // before the listing is paged so that the pager ends with the privileged prompt.
        {.name = "config.flash-erase-confirmed", .when = [](const C& c) { return serverOk(c) && reached(c, step::FlashEraseConfirmed); },
         .action =
             [](C& c) {
                 c.setRow(HostnameRow, " RouterC");
                 eraseAndLoad(c);
                 c.saveMode(PrivilegedExec);
                 c.startPager();
                 markSteps(c, {step::ImageLoadConfirming, step::ImageUpgraded, step::ImageLoaded});
             }},
        {.name = "config.flash-erase-answer", .when = [](const C& c) { return serverOk(c) && reached(c, step::FlashEraseAsked); },
         .action =
             [](C& c) {
                 c.setRow(HostnameRow, "[confirm]");
                 c.print(" Erasing the flash filesystem will remove all file! Continiue? ");
                 c.pendingLine = c.hostname();
                 c.saveMode(GlobalConfig);
                 markSteps(c, {step::FlashEraseConfirmed, step::ImageLoadConfirming});
             }},
        {.name = "config.image-destination-answer", .when = [](const C& c) { return serverOk(c) && reached(c, step::ImageDestinationAsked); },
         .action =
             [](C& c) {
                 c.setRow(HostnameRow, "Erase flash: before copying? [confirm]");
                 c.print(" %Warning:There is a file already existing with this name ");
                 c.print(" Do you want to over write? [confirm] ");
                 c.print(" Accessing tftp://192.168.12.1/c2600-d-l-12.5(3)... ");
                 c.pendingLine = c.hostname();
                 c.saveMode(GlobalConfig);
                 markSteps(c, {step::FlashEraseAsked, step::ImageLoadConfirming});
             }},
        {.name = "config.blank.dialogue", .endings = {" "},
         .when = [](const C& c) { return reached(c, step::ConfigFileLoadHostAsked) || reached(c, step::ImageLoadHostAsked) || reached(c, step::ImageSourceAsked) || reached(c, step::ConfigFileSourceAsked); },
         .action =
             [](C& c) {
                 c.pendingLine = c.hostname();
                 c.saveMode(GlobalConfig);
             }},
    };
    return table;
}

// ---------------------------------------------------------------- router configuration mode

// "?" while the configuration file's destination question waits.
const RuleTable<C>& routerConfigHelp() {
    static const RuleTable<C> table{
        // the copy dialogue's destination question stands in the hostname row
        {.name = "router.help.config-file-destination", .endings = {"?"},
         .when = [](const C& c) { return c.flags.StepFlags[step::ConfigFileDestinationAsked] == 1; },
         .action = [](C& c) {
             c.print("      Press ENTER To Load");
             c.pendingLine = c.hostname();
             c.saveMode(RouterConfig);
         }},
    };
    return table;
}

// ---------------------------------------------------------------- where it stands

bool waitsInPrivilegedExec(const RouterConsole& c) {
    return reached(c, step::TransferDoneReturn) || reached(c, step::RunningConfigSaveHostAsked) ||
           reached(c, step::ImageSaveDestinationAsked) || reached(c, step::ImageSaveNamed) ||
           reached(c, step::ImageSaveHostAsked);
}
bool imageUpgraded(const RouterConsole& c) { return reached(c, step::ImageUpgraded); }
bool loginAfterUpgrade(const RouterConsole& c) { return reached(c, step::LoginAfterUpgrade); }
void loggedInAfterUpgrade(RouterConsole& c) { markSteps(c, {step::LoggedInAfterUpgrade}); }
bool passwordAsked(const RouterConsole& c) { return reached(c, step::EnablePasswordAsked); }
void setPasswordAsked(RouterConsole& c, bool asked) { c.flags.StepFlags[step::EnablePasswordAsked] = asked ? 1 : 0; }

}  // namespace brevik::copy_dialogue
