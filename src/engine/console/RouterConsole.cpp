#include "engine/console/RouterConsole.h"

#include <algorithm>
#include <cstdlib>

#include "engine/WindowRegistry.h"
#include "engine/console/Interpreters.h"

namespace brevik {

namespace {
const std::string kEmpty;
}

namespace {

using C = RouterConsole;

void idleLine(C& c) {
    c.prompt(UserExec);
    c.setRow(SavedModeRow, "1");
    c.cliMode = UserExec;
    c.answered(answer::kRouterGreeting);
}

// The router's command modes: prompt, recall suffix, whether "end" leaves the recall suffix
// alone, lower-casing, interpreter. The sub-interface and DLCI modes keep the line as typed.
constexpr ConsoleModeRecord<C> kModes[] = {
    {Idle, "", nullptr, false, false, idleLine},
    {UserExec, "> ", ">", false, false, userExecInterpreter},
    {PrivilegedExec, "# ", "# ", false, true, privilegedExecInterpreter},
    {GlobalConfig, "(config)# ", "(config)#", false, true, globalConfigInterpreter},
    {InterfaceConfig, "(config-if)# ", "(config-if)#", true, true, interfaceConfigInterpreter},
    {RouterConfig, "(config-router)# ", "(config-router)#", true, true, routerConfigInterpreter},
    {LineConfig, "(config-line)# ", "(config-line)#", true, true, lineConfigInterpreter},
    {SubinterfaceConfig, "(config-subif)# ", "(config-subif)#", true, false, subinterfaceConfigInterpreter},
    {FrDlciConfig, "(config-fr-dlci)# ", "(config-fr-dlci)#", true, false, frDlciConfigInterpreter},
};

}  // namespace

RouterConsole::RouterConsole(ConsoleHost& h) : Console(kScreenLines, kHistoryLast, kRouterPages, kRejection), host(h) {
    commandLine.onChange = [this] { changeHandler(); };
    scrollBar.onChange = [this] { scrollHandler(); };
}

// ---------------------------------------------------------------- load and power-on

void RouterConsole::load() {
    for (int i = 1; i < kScreenLines; ++i) screen[i].clear();
    viewOffset = 24;
    commandLine.assign(" ");
    scrollBack.assign(1, commandLine.text());
    powerOn();
    commandLine.assign(kGreetingAvailable);
    outputStep();
    outputStep();
    commandLine.assign(kGreetingPressReturn);
    host.windows().show("Form1");
    gotFocus();
    cliMode = Idle;
}

void RouterConsole::powerOn() {
    historyCount = 0;
    deviceIndex = RouterA;
    restoredMode = 0;
    flags.StaticRoutesSet = flags.RipSet = flags.IgrpSet = flags.OspfSet = flags.EigrpSet = 0;
    table.set(RouterA, RouteLeadRow, "!");
    for (int d = RouterA; d < kRouterCount; ++d) {
        table.set(d, HostnameRow, "Router");
        table.set(d, SavedModeRow, "0");
    }
    for (int d = RouterA; d < kRouterCount; ++d) {
        table.set(d, BriefOkRow, kBriefOk);
        for (int base : {Fa00AddressLineRow, Fa01AddressLineRow, Fa02AddressLineRow, Fa03AddressLineRow}) {
            table.set(d, base, kNoIpAddress);
            table.set(d, base + 3, kShutdownLine);
            table.set(d, base + 4, kUnset);
            table.set(d, base + 5, kAdminDown);
            table.set(d, base + 6, kDown);
        }
        for (int base : {Fa00AddressLineRow, Fa01AddressLineRow, Fa02AddressLineRow, Fa03AddressLineRow})
            table.set(d, base + 1, table.get(d, base));
        table.set(d, Serial00AddressRow, kNoIpAddress);
        table.set(d, Serial00MethodRow, kUnset);
        table.set(d, Serial00StatusRow, kAdminDown);
        table.set(d, Serial00ProtocolRow, kDown);
        table.set(d, Serial01AddressRow, kNoIpAddress);
        table.set(d, Serial01MethodRow, kUnset);
        table.set(d, Serial01StatusRow, kAdminDown);
        table.set(d, Serial01ProtocolRow, kDown);
        table.set(d, QuoteRow, kNoIpAddress);
    }
    table.set(RouterA, SavedModeRow, "0");
    cliMode = Idle;
}

// ---------------------------------------------------------------- output step and scroll-back

const std::string& RouterConsole::scrollBackAt(int index) const {
    if (index < 0 || index >= static_cast<int>(scrollBack.size())) return kEmpty;
    return scrollBack[index];
}

std::string_view RouterConsole::promptSuffix(int mode) const {
    const auto* record = findMode(kModes, mode);
    return record ? record->prompt : "";
}

void RouterConsole::outputStep() {
    const bool scrolledBack = scrollBar.value() < scrollBar.maximum();
    lastScrollValue = scrollBar.value();
    lastScrollMax = scrollBar.maximum();
    const std::size_t added = commandLine.text().size();
    while (scrollBack.size() >= kScrollBackCap ||
           (scrollBack.size() > kScreenLines + 1 && scrollBack.bytes() + added > kScrollBackBytes))
        scrollBack.pop_front();
    scrollBackLast = static_cast<int>(scrollBack.size()) - 1;
    scrollBack.push_back(commandLine.text());
    outputStepMovesScrollBar_ = true;
    if (scrollBackLast > 24) {
        scrollBar.setMaximum(scrollBackLast - 24);
        scrollBar.setValue(scrollBackLast - 24);
        viewOffset = 24;
    } else {
        scrollBar.setMaximum(0);
        scrollBar.setValue(0);
    }
    outputStepMovesScrollBar_ = false;
    if (scrolledBack) {
        for (int i = 0; i < kScreenLines; ++i) screen[i] = scrollBackAt(scrollBackLast - 24 + i);
        viewOffset = 24;
    }
    Console::outputStep();
}

void RouterConsole::scrollHandler() {
    // A change that the output step makes is not the student's: every position of it is
    // passed over (the range has grown with the scroll-back, and a view that was scrolled
    // back is redrawn by the step itself). With the scroll-back full the range no longer
    // grows, so the test of the maximum below would take such a change for the student's
    // and shift the screen once per position, only for the step to redraw it.
    if (outputStepMovesScrollBar_) {
        lastScrollMax = scrollBar.maximum();
        lastScrollValue = scrollBar.value();
        return;
    }
    // A move of k positions shifts the screen k lines, bringing in one scroll-back entry per
    // position; only the last screenful of those shows, so the result is produced directly.
    const int steps = std::abs(scrollBar.value() - lastScrollValue);
    if (steps > 0 && scrollBar.maximum() == lastScrollMax) {
        const int shift = std::min(steps, kScreenLines);
        if (scrollBar.value() < lastScrollValue) {
            std::move_backward(screen.begin(), screen.end() - shift, screen.end());
            for (int j = 0; j < shift; ++j) screen[j] = scrollBackAt(scrollBackLast - viewOffset - (steps - 1 - j));
            viewOffset += steps;
        } else {
            std::move(screen.begin() + shift, screen.end(), screen.begin());
            for (int j = kScreenLines - shift; j < kScreenLines; ++j)
                screen[j] = scrollBackAt(scrollBackLast - viewOffset + 1 + j + steps);
            viewOffset -= steps;
        }
    }
    lastScrollMax = scrollBar.maximum();
    lastScrollValue = scrollBar.value();
}

void RouterConsole::scrollTo(int value) { scrollBar.setValue(value); }

void RouterConsole::gotFocus() {
    caretPosition = commandLine.length();
    commandLine.setCaret(caretPosition);
}

// ---------------------------------------------------------------- intake

void RouterConsole::keyDown(int code, int shift) {
    commandLine.caretToEnd();
    if (code == kKeyUp) recallNewer();
    if (code == kKeyDown) recallOlder();
    ctrlZAndSpace(code, shift);
}

void RouterConsole::changeHandler() {
    if (!commandLine.hasCarriageReturn()) return;
    takeEnteredLine();
    // Caret guard: keep the caret where the student left it, and the prompt in front of it.
    caretPosition = commandLine.caret();
    if (caretPosition == 0) {
        commandLine.caretToEnd();
        caretPosition = 99;
    } else {
        commandLine.setCaret(caretPosition);
    }
    if (cliMode > 0) {
        const std::string& line = commandLine.text();
        const std::string firstWord = line.substr(0, line.find(' '));
        const int wordLength = utf8Length(firstWord);
        if (caretPosition < wordLength + 1) {
            commandLine.assign(firstWord + " ");
            caretPosition = wordLength + 1;
        }
    }
}

void RouterConsole::recallNewer() {
    commandLine.caretToEnd();
    showHistoryEntry(historyCursor);
    historyCursor = std::min(historyCursor + 1, kHistoryLast);
}

void RouterConsole::recallOlder() {
    if (historyCursor <= 0) {
        historyCursor = 0;
        return;
    }
    commandLine.caretToEnd();
    showHistoryEntry(historyCursor);
    --historyCursor;
}

// ---------------------------------------------------------------- dispatch

void RouterConsole::dispatch() {
    interpret(*this, kModes);
    outputStep();
}

void RouterConsole::saveMode(int mode) {
    setRow(SavedModeRow, std::to_string(mode));
    cliMode = mode;
}


}  // namespace brevik
