// The switch's user and privileged EXEC modes: help, the history, the flash and version
// listings, the way into privileged EXEC with the enable password, and in privileged EXEC the
// VLAN listings, the running configuration, saving the configuration, and the ways into
// global configuration and VLAN database mode. Every line is taken as typed; the first rule
// whose test passes decides.
#include "engine/Scenario.h"
#include "engine/switch/SwitchInterpreters.h"
#include "engine/switch/SwitchListings.h"

namespace brevik::sw {

namespace {

using C = SwitchConsole;

// ---------------------------------------------------------------- user EXEC

const RuleTable<C>& userRules() {
    // The user EXEC rules, tried top to bottom on every line. A rule matches by the end of the
    // line, so the help forms ending in " ?" must stand above the bare "?" rule, and "exit ?"
    // above "exit", or the wider rule would take them first. The table is a function-local static,
    // built on the first call and shared by every later call.
    static const RuleTable<C> table{
        // the password, after the password prompt or straight after the user EXEC prompt
        {.name = "switch.user.password", .action =
             [](C& c) {
                 // The password is matched by the line's ending alone, so the prompt text and
                 // anything typed before the password do not matter.
                 c.clearHistoryUpTo(50);
                 c.toPrivileged();
             },
         .match = [](const C&, std::string_view line) { return endsWith(line, scenario::kEnablePassword); }},
        {.name = "switch.user.show-version-help", .endings = {"en ?", "enable ?", "sh ver ?", "show ver ?", "sh version ?", "show version ?", "sh flash ?",
                     "show flash ?"},
         .action = [](C& c) { answer(c, {"      <cr>"}); }},
        // entries 0 to 2, as stored
        {.name = "switch.user.show-history", .endings = {"sh history", "show history"},
         .action = [](C& c) {
             // Exactly three stored entries are printed, whatever historyCount holds, and then the
             // user EXEC prompt follows.
             for (int i = 0; i < 3; ++i) c.print(c.historyAt(i));
             c.prompt(UserExec);
         }},
        {.name = "switch.user.show-help", .endings = {"sh ?", "show ?"}, .action = [](C& c) { answer(c, {"      version", "      flash", "      history"}); }},
        {.name = "switch.user.exit-help", .endings = {"exit ?", "exit?"}, .action = [](C& c) { answer(c, {"      <cr>"}); }},
        {.name = "switch.user.help", .endings = {"?"}, .action = [](C& c) { answer(c, {"      exit", "      enable -- en", "      show   -- sh"}); }},
        {.name = "switch.user.blank", .endings = {" "}, .action = [](C& c) { c.prompt(UserExec); }},
        // the console connection ends; the switch console starts up again
        {.name = "switch.user.exit", .endings = {"exit"},
         .action = [](C& c) {
             c.clearHistoryUpTo(50);
             // The pending line is set to two spaces just before power-on. powerOn then blanks the
             // screen, resets historyCount and the host name row, shows the greeting again and
             // puts the console back in Idle, where the next Return reopens user EXEC.
             c.pendingLine = "  ";
             c.powerOn();
         }},
        // the password prompt stands where the host name was
        {.name = "switch.user.enable", .endings = {"enable", "en"},
         .action = [](C& c) {
             // cliMode stays at user EXEC, so the next line comes back to userExecInterpreter,
             // which resets hostnameRow to "Switch" before the rules run. A line ending in the
             // password then meets the first rule, and any other line runs through the table as
             // usual.
             c.hostnameRow = "Password";
             // setPrompt takes ": " here in place of a mode suffix, and it follows the "Password"
             // row.
             c.setPrompt(": ");
             c.clearHistoryUpTo(2);
         }},
        {.name = "switch.user.show-flash", .endings = {"sh flash", "show flash"},
         .action = [](C& c) {
             // printFlashListing writes its own prompt and the full command before the listing.
             // The user EXEC prompt that comes after it is added here.
             printFlashListing(c);
             c.prompt(UserExec);
         }},
        {.name = "switch.user.show-version", .endings = {"show ver", "sh version", "sh ver", "show version"}, .action = [](C& c) { showVersion(c, "2950"); }},
    };
    // Returned by reference, and switchUserRules hands the same table to the tests.
    return table;
}

// ---------------------------------------------------------------- privileged EXEC

// Once VLAN 2 exists "show vlan br" still lists the VLANs, like the other abbreviations.
const std::vector<std::string_view> kVlanListingForms{"sh vlan br", "sh vlan brief", "show vlan br", "show vlan brief",
                                                      "sh vlan",    "show vlan"};

// The privileged EXEC rules, tried in order on the whole line. "end" stands first and only sets a
// "#" prompt. The empty-line rule does nothing, so the line shown before stays. As in user EXEC,
// every help form ending in "?" must precede the bare "?" rule, and "vlan database" comes before
// its own help form without catching it, because the two differ in their endings.
const RuleTable<C>& privilegedRules() {
    static const RuleTable<C> table{
        {.name = "switch.priv.end", .endings = {"end"}, .action = [](C& c) { c.setPrompt("#"); }},
        {.name = "switch.priv.show-vlan", .endings = kVlanListingForms,
         .action = [](C& c) {
             // printVlanListing prints only the rows that flags.VlanState chooses, and the prompt
             // is added here.
             printVlanListing(c);
             c.prompt(PrivilegedExec);
         }},
        // only once Fa0/2 is in the Sales VLAN; before, the line goes on to the rejection
        {.name = "switch.priv.show-vlan-name-sales", .endings = {"sh vlan name Sales", "show vlan name Sales"},
         .when = [](const C& c) { return c.flags.VlanState == 2; },
         .action = [](C& c) {
             // Reached only when the when test above finds VlanState at 2. The six rows are fixed.
             printSalesListing(c);
             c.prompt(PrivilegedExec);
         }},
        {.name = "switch.priv.show-vlan-help", .endings = {"sh vlan ?", "show vlan ?"}, .action = [](C& c) { answer(c, {"    brief", "    name"}); }},
        {.name = "switch.priv.show-vlan-name-help", .endings = {"show vlan name ?", "sh vlan name?", "sh vlan name ?", "show vlan name?"},
         .action = [](C& c) { answer(c, {"   WORD  A VTP VLAN name"}); }},
        {.name = "switch.priv.vlan-help", .endings = {"vlan?", "vlan ?"}, .action = [](C& c) { answer(c, {"     database"}); }},
        {.name = "switch.priv.vlan-database", .endings = {"vlan database"},
         .action = [](C& c) {
             // The typed line is shown once more before the warning, and then the VLAN database
             // prompt. Setting cliMode afterwards sends the next line to vlanDatabaseInterpreter
             // through the mode table.
             c.repeatLine();
             c.print("% Warning: It is recommended to configure VLAN from config mode,");
             c.print("as VLAN database mode is being deprecated. Please consult user ");
             c.print("documentation for configuring VTP/VLAN in config mode.");
             c.prompt(VlanDatabase);
             c.cliMode = VlanDatabase;
         }},
        {.name = "switch.priv.vlan-database-help", .endings = {"vlan database ?"}, .action = [](C& c) { answer(c, {"     <cr>"}); }},
        // the prompt was deleted; the line shown before comes back
        {.name = "switch.priv.empty-line", .action = [](C&) {}, .match = [](const C&, std::string_view line) { return line.empty(); }},
        {.name = "switch.priv.show-running-config-help", .endings = {"show run ?", "sh run ?", "show running-config ?"}, .action = [](C& c) { answer(c, {"      <cr>"}); }},
        {.name = "switch.priv.show-startup-config-help", .endings = {"sh startup-config ?", "show startup-config ?", "sh start ?", "show start ?"},
         .action = [](C& c) { answer(c, {"      <cr>"}); }},
        {.name = "switch.priv.show-ip-interface-brief-help", .endings = {"show ip int br ?", "sh ip int br ?", "sh ip interface br ?", "show ip interface br ?",
                     "sh ip int brief ?", "show ip int brief ?", "sh ip interface brief ?", "show ip interface brief ?"},
         .action = [](C& c) { answer(c, {"    VLAN  "}); }},
        {.name = "switch.priv.configure-help", .endings = {"conf ?", "configure ?"}, .action = [](C& c) { answer(c, {"      terminal -- t"}); }},
        {.name = "switch.priv.configure-terminal-help", .endings = {"conf t ?", "configure terminal ?"},
         .action = [](C& c) {
             answer(c, {"      <cr>"});
         }},
        {.name = "switch.priv.copy-help", .endings = {"copy ?"},
         .action = [](C& c) { answer(c, {"      running-config -- run", "      tftp -- tftp", "      flash -- flash"}); }},
        {.name = "switch.priv.copy-running-config-help", .endings = {"copy run ?", "copy running-config ?"},
         .action = [](C& c) { answer(c, {"      startup-config -- start", "      tftp"}); }},
        {.name = "switch.priv.copy-tftp-help", .endings = {"copy tftp ?"},
         .action = [](C& c) { answer(c, {"      running-config -- run", "             flash -- flash"}); }},
        {.name = "switch.priv.copy-running-config-tftp-help", .endings = {"copy running-config tftp ?", "copy run tftp ?"}, .action = [](C& c) { answer(c, {"      <cr>"}); }},
        {.name = "switch.priv.copy-running-config-startup-config-help", .endings = {"copy running-config start ?", "copy run startup-config ?", "copy run start ?",
                     "copy running-config startup-config ?"},
         .action = [](C& c) { answer(c, {"      <cr>"}); }},
        {.name = "switch.priv.show-help", .endings = {"sh ?", "show ?"},
         .action = [](C& c) {
             // answer ends with the privileged prompt, because cliMode is still PrivilegedExec
             // here.
             answer(c, {"      running-config -- run", "      start", "      vlan", "      int", "      flash", "      end"});
         }},
        {.name = "switch.priv.trace-help", .endings = {"trace ?"}, .action = [](C& c) { answer(c, {"    Address A.B.C.D"}); }},
        {.name = "switch.priv.exit-help", .endings = {"exit ?", "exit?"}, .action = [](C& c) { answer(c, {"      <cr>"}); }},
        {.name = "switch.priv.help", .endings = {"?"},
         .action = [](C& c) {
             answer(c, {"      configure -- conf", "      show       -- sh", "      copy", "      vlan", "      exit"});
         }},
        {.name = "switch.priv.exit", .endings = {"exit"},
         .action = [](C& c) {
             // Only the mode changes, and there is no power-on as with the user EXEC "exit". The
             // next line runs userExecInterpreter, which sets the host name row to "Switch" again.
             c.prompt(UserExec);
             c.cliMode = UserExec;
         }},
        {.name = "switch.priv.configure-terminal", .endings = {"conf t", "configure terminal"},
         .action = [](C& c) {
             // The banner comes before the global configuration prompt. The mode change makes the
             // next line go to globalConfigInterpreter.
             c.print("Enter configuration commands, one per line.  End with CNTL/Z.    ");
             c.prompt(GlobalConfig);
             c.cliMode = GlobalConfig;
         }},
        // nothing printed; the typed line is offered again
        {.name = "switch.priv.show-startup-config", .endings = {"sh startup-config", "show startup-config", "sh start", "show start"},
         .action = [](C&) {}},
        {.name = "switch.priv.show-running-configuration", .endings = {"show running-configuration", "show running-config", "show run", "sh run"},
         .action = showRunningConfig},
        {.name = "switch.priv.blank", .endings = {" "}, .action = [](C& c) { c.prompt(PrivilegedExec); }},
        {.name = "switch.priv.show-version", .endings = {"sh version", "sh ver", "show version"}, .action = [](C& c) { showVersion(c, "2960"); }},
        // The flash listing, as user EXEC shows it.
        {.name = "switch.priv.show-flash", .endings = {"sh flash", "show flash"},
         .action = [](C& c) {
             // Same listing as in user EXEC, followed by the privileged prompt instead.
             printFlashListing(c);
             c.prompt(PrivilegedExec);
         }},
        // saving the configuration takes a moment and prints nothing
        {.name = "switch.priv.copy-running-config-startup-config", .endings = {"wr m", "copy running-config start", "copy run startup-config", "copy running-config startup-config",
                     "copy run start"},
         .action = [](C& c) {
             // Two pause units are passed to the host one after the other, then only the prompt is
             // shown, and no console state changes.
             c.pause();
             c.pause();
             c.prompt(PrivilegedExec);
         }},
    };
    return table;
}

}  // namespace

// The tests' entry points return the same static tables that the interpreters use.
const RuleTable<SwitchConsole>& switchUserRules() { return ::brevik::sw::userRules(); }
const RuleTable<SwitchConsole>& switchPrivilegedRules() { return ::brevik::sw::privilegedRules(); }

// Called for each entered line while the console is in user EXEC, which includes the password
// prompt after "enable". The host name row is reset first, so the prompt after any answer shows
// "Switch" again.
void userExecInterpreter(SwitchConsole& c) {
    c.hostnameRow = "Switch";
    const std::string line = c.commandLine.text();
    if (!runRules(userRules(), c, line)) c.reject();  // no rule answered: the rejection
}

void privilegedExecInterpreter(SwitchConsole& c) {
    // The command line text is taken once as a std::string and passed to every rule test in turn.
    const std::string line = c.commandLine.text();
    if (!runRules(privilegedRules(), c, line)) c.reject();  // no rule answered: the rejection
}

}  // namespace brevik::sw
