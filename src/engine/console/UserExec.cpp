// User EXEC mode: the first mode after the greeting; help, the version and flash listings,
// the history, and the login to privileged EXEC mode.
#include "engine/Scenario.h"
#include "engine/challenges/ChallengeSetup.h"
#include "engine/challenges/ChallengeSetup.h"
#include "engine/console/FlashListing.h"
#include "engine/console/Interpreters.h"
#include "engine/console/ModeSteps.h"
#include "engine/console/Rules.h"

namespace brevik {

namespace {

using C = RouterConsole;

// Writes "Password" into the hostname cell, which is what showsPasswordPrompt tests, and puts the
// prompt text itself into the pending line.
void passwordPrompt(C& c) {
    c.setRow(HostnameRow, "Password");
    c.pendingLine = "Password: ";
}
// Set by both enable rules and cleared by exit and by exit help; while it is set, a blank line
// repeats the password prompt.
bool awaitingPassword(const C& c) { return c.flags.StepFlags[step::EnablePasswordAsked] == 1; }
bool showsPasswordPrompt(const C& c) { return c.hostname() == "Password"; }

// Help for a command that takes no further words: lists <cr> and keeps user EXEC mode.
void answerCr(C& c) {
    c.print("      <cr>");
    stay<UserExec>(c);
}

// The version listings; entries left empty here are not written (listing A keeps whatever
// an earlier answer left in them).
void versionListing(C& c, bool upgraded) {
    // Only entries 2 and 13 change text with the upgrade; entries 6, 10, 14 and 23 are written, as
    // single blanks, only for the original image.
    auto& b = c.pagerState;
    b.put(1, "Brevik Internetwork Operating Systems Software");
    b.put(2, upgraded ? "BNOS (tm) 2600 Software (C2600-D-l), Version 12.5(3), RELEASE SOFTWARE (fc1)"
                      : "BNOS (tm) 2600 Software (C2500-D-L), Version 12.0(4), RELEASE SOFTWARE (fc1)");
    b.put(3, scenario::kRouterLegalNotice);
    b.put(4, "Compiled Wed 14-Apro-99 21:21 by kvor");
    b.put(5, "Image text-base: 0x03037C88, data-base: 0x00001000");
    if (!upgraded) b.put(6, " ");
    b.put(7, "ROM: System Bootstrap, Version 11.0(10c) SOFTWARE");
    b.put(8, "BOOTFLASH: 3000 Bootstrap Software (IGS-BOOT-R), Version 11.0(10c),");
    b.put(9, "RELEASE SOFT WARE )fc1)");
    if (!upgraded) b.put(10, " ");
    b.put(11, "Router uptime is 41 minutes");
    b.put(12, "System restarted by power-on");
    b.put(13, upgraded ? "System image file is flash:c2600-d-l-12.5-3" : "System image file is flash:c2500-d-l.120-4");
    if (!upgraded) b.put(14, " ");
    b.put(15, "brevik 2600 (68030) processor (revision N) with 2048K/2048K bytes of memory");
    b.put(16, "Processor board ID 14733315, with hardware revision 00000000");
    b.put(17, "Bridging Software");
    b.put(18, "X.25 software, Version 3.0.0.");
    b.put(19, "2 Ethernet/IEEE 802.3 interface(s)");
    b.put(20, "2 Serial network Interfaces(s)");
    b.put(21, "32K bytes of non-volatile configuration memory.");
    b.put(22, "8192K bytes of processor board System flash (Read ONLY)");
    if (!upgraded) b.put(23, " ");
    b.put(24, "Configuration register is 0x42");
    b.put(25, "end");
    // The pager starts once all the entries are in place, and the saved mode stays user EXEC.
    c.startPager();
    c.saveMode(UserExec);
}

// Shared by the Router A and Router B/C password rules: sets the hostname cell from "Password"
// back to "Router", shows the privileged prompt and clears the history.
void login(C& c) {
    c.setRow(HostnameRow, "Router");
    c.prompt(PrivilegedExec);
    c.clearHistoryUpTo(50);
}

// A line counts as the password when it ends with the configured text, so any text before it on
// the line is ignored.
bool isPassword(const C&, std::string_view line) { return endsWith(line, scenario::kEnablePassword); }

const RuleTable<C>& rules() {
    // Several rules share an ending and differ only by their .when test; in each such pair the
    // guarded rule is listed before the unguarded one. The three password rules have no endings
    // and match through isPassword.
    static const RuleTable<C> table{
        {.name = "user.enable-help", .endings = {"en ?", "enable ?"}, .action = answerCr},
        {.name = "user.show-version-help", .endings = {"sh version ?", "show version ?"}, .action = answerCr},
        {.name = "user.show-flash-help", .endings = {"sh flash ?", "show flash ?"}, .action = answerCr},
        {.name = "user.show-history", .endings = {"sh history", "show history"},
         .action = [](C& c) {
             // Prints the first three history entries, whatever the history holds.
             for (int i = 0; i < 3; ++i) c.print(c.historyAt(i));
             c.prompt(UserExec);
         }},
        {.name = "user.show-help", .endings = {"sh ?", "show ?"},
         .action = [](C& c) {
             c.print("      version");
             c.print("      flash");
             c.print("      history");
             stay<UserExec>(c);
         }},
        {.name = "user.exit-help", .endings = {"exit ?", "exit?"},
         .action = [](C& c) {
             // Asking for help on exit also drops the pending password state.
             answerCr(c);
             c.flags.StepFlags[step::EnablePasswordAsked] = 0;
         }},
        {.name = "user.help.password-asked", .endings = {"?"}, .when = showsPasswordPrompt,
         .action = [](C& c) {
             // While the password prompt is showing, help lists only exit and then shows the
             // password prompt again, not the user EXEC prompt.
             c.print("      exit");
             passwordPrompt(c);
             c.saveMode(UserExec);
         }},
        {.name = "user.help", .endings = {"?"},
         .action = [](C& c) {
             c.print("      exit");
             c.print("      enable -- en");
             c.print("      show   -- sh");
             stay<UserExec>(c);
         }},
        {.name = "user.blank.awaiting-password", .endings = {" "}, .when = awaitingPassword,
         .action = [](C& c) {
             // A blank line during the password wait repeats the password prompt instead of the
             // user prompt.
             passwordPrompt(c);
             c.saveMode(UserExec);
         }},
        {.name = "user.blank", .endings = {" "},
         .action = [](C& c) {
             stay<UserExec>(c);
         }},
        // the console connection ends; the console starts up again
        {.name = "user.exit", .endings = {"exit"},
         .action = [](C& c) {
             // Clears the history, leaves a blank pending line and reloads the console; the
             // password flag is cleared after the reload.
             c.clearHistoryUpTo(50);
             c.pendingLine = " ";
             c.load();
             c.flags.StepFlags[step::EnablePasswordAsked] = 0;
         }},
        {.name = "user.enable.router-c-ospf-lab", .endings = {"enable", "en"},
         .when = [](const C& c) { return c.deviceIndex == RouterC && c.host.challengeSelected() == OspfChallenge; },
         .action = [](C& c) {
             // On Router C in the OSPF challenge, enable also sets the current interface that a
             // later login would set. Otherwise it acts as the general enable rule below.
             passwordPrompt(c);
             c.clearHistoryUpTo(2);
             c.currentInterface[RouterC] = InterfaceAfterLogin;
             c.flags.StepFlags[step::EnablePasswordAsked] = 1;
             c.saveMode(UserExec);
         }},
        {.name = "user.enable", .endings = {"enable", "en"},
         .action = [](C& c) {
             passwordPrompt(c);
             c.clearHistoryUpTo(2);
             c.flags.StepFlags[step::EnablePasswordAsked] = 1;
             c.saveMode(UserExec);
         }},
        // the login after the flash upgrade names the router RouterC
        {.name = "user.password.after-upgrade", .when = [](const C& c) { return c.flags.StepFlags[step::LoginAfterUpgrade] == 1; },
         .action =
             [](C& c) {
                 // Matches on the upgrade flag alone, whichever router is selected. It names the
                 // router RouterC, saves privileged mode and marks the upgraded login as done.
                 c.setRow(HostnameRow, "RouterC");
                 c.prompt(PrivilegedExec);
                 c.clearHistoryUpTo(50);
                 c.saveMode(PrivilegedExec);
                 c.interfaceNumber() = InterfaceAfterLogin;
                 c.flags.StepFlags[step::LoggedInAfterUpgrade] = 1;
             },
         .match = isPassword},
        {.name = "user.password.router-b-or-c", .when = [](const C& c) { return c.deviceIndex == RouterC || c.deviceIndex == RouterB; },
         .action =
             [](C& c) {
                 // Routers B and C also set their interface number at login; Router A's rule does
                 // not.
                 login(c);
                 c.interfaceNumber() = InterfaceAfterLogin;
                 c.saveMode(PrivilegedExec);
             },
         .match = isPassword},
        {.name = "user.password.router-a", .when = [](const C& c) { return c.deviceIndex == RouterA; },
         .action =
             [](C& c) {
                 login(c);
                 c.saveMode(PrivilegedExec);
             },
         .match = isPassword},
        {.name = "user.show-flash", .endings = {"sh flash", "show flash"},
         .action = [](C& c) {
             // The flash listing is shown and the mode stays user EXEC.
             printFlashListing(c);
             c.saveMode(UserExec);
             c.prompt(UserExec);
         }},
        {.name = "user.show-version", .endings = {"sh version", "sh ver", "show version"},
         .action = [](C& c) { versionListing(c, c.flags.StepFlags[step::ImageUpgraded] == 1); }},
    };
    return table;
}

}  // namespace

const RuleTable<RouterConsole>& userExecRules() { return rules(); }

void userExecInterpreter(RouterConsole& c) {
    // Every line resets the history count and the quote cell, and records the user EXEC answer,
    // before any rule runs.
    c.historyCount = 0;
    c.setRow(QuoteRow, "'");
    c.answered(answer::kUserExecLine);
    const std::string line = c.commandLine.text();
    if (!runRules(rules(), c, line)) c.reject();  // no rule answered: the rejection
}

}  // namespace brevik
