/*
 * Implements the machinery that every console shares. Finished lines scroll onto a fixed-height
 * screen, and key presses edit the command line. A line ending in CR LF has the break stripped, is
 * split into words, is stored in a byte-budgeted history and is dispatched. Rejection negates the
 * mode, and lineTaken later reads that sign and the screen to tell whether the line counted.
 */
#include "engine/console/Console.h"

#include "engine/console/ConsoleHost.h"

#include <algorithm>

namespace brevik {

namespace {
// Returned by reference from historyAt for an index outside the history, so callers always get a
// valid string.
const std::string kEmpty;
}

Console::Console(int screenLines, int historyLast, const PageLayout& pages, std::string rejection)
    : screen(static_cast<std::size_t>(screenLines)), historyLast_(historyLast), pages_(pages),
      rejection_(std::move(rejection)) {}

// ---------------------------------------------------------------- output step

void Console::outputStep() {
    ++outputSteps;
    // Rotating moves the top line to the back, where it is overwritten. This shifts the screen up
    // one line and needs at least one screen line.
    std::rotate(screen.begin(), screen.begin() + 1, screen.end());
    screen.back() = commandLine.text();
    commandLine.assign(pendingLine);
}

void Console::promptStep() {
    if (cliMode == UserExec || cliMode == PrivilegedExec) prompt(cliMode);
}

// ---------------------------------------------------------------- intake and keys

void Console::press(const KeyPress& key) {
    if (key.code != 0) keyDown(key.code, key.shift);
    switch (key.effect) {
    case KeyPress::Effect::Insert: commandLine.insertAtCaret(key.text); break;
    case KeyPress::Effect::Left: commandLine.caretLeft(); break;
    case KeyPress::Effect::Right: commandLine.caretRight(); break;
    case KeyPress::Effect::Home: commandLine.setCaret(0); break;
    case KeyPress::Effect::End: commandLine.caretToEnd(); break;
    case KeyPress::Effect::Backspace: commandLine.backspace(); break;
    case KeyPress::Effect::Delete: commandLine.deleteForward(); break;
    case KeyPress::Effect::Nothing: break;
    }
}

void Console::ctrlZAndSpace(int code, int shift) {
    // Only positive modes above PrivilegedExec count as configuration modes. A mode negated by a
    // rejection is skipped.
    if (code == kKeyZ && shift == kShiftCtrl && cliMode > PrivilegedExec) {
        toPrivileged();
        outputStep();
        commandLine.caretToEnd();
        prompt(PrivilegedExec);
    }
    if (code == kKeySpace && pagerState.active) pagerNextPage(*this);
}

bool Console::lineTaken(const std::string& before, long long stepsBefore) const {
    // The line was rejected only if an output step happened and the rejection message now sits on
    // the bottom line.
    if (outputSteps > stepsBefore && !screen.empty() && screen.back() == rejection_) return false;
    // An empty line (the prompt alone) is no command, so it is never offered again.
    const int mode = cliMode < 0 ? -cliMode : cliMode;
    return !sameIgnoringAsciiCase(commandLine.text(), before) || before == promptLine(mode);
}

bool Console::takeEnteredLine() {
    const std::string& text = commandLine.text();
    // For example, "show\r\n" (6 characters) becomes "show". A line without the trailing CR LF is
    // left alone.
    if (text.size() < 2 || text.compare(text.size() - 2, 2, "\r\n") != 0) return false;
    commandLine.assign(std::string_view(text).substr(0, text.size() - 2));
    words = WordSlots{};
    split(commandLine.text(), words);
    historyCursor = historyCount;
    storeHistory(historyEntry(words));
    dispatch();
    return true;
}

void Console::split(const std::string& line, WordSlots& slots) {
    if (splitWords(line, slots)) pendingLine = line;
}

// ---------------------------------------------------------------- history

void Console::storeHistory(std::string entry) {
    // Once historyCount reaches historyLast_, every new entry overwrites slot historyLast_.
    const int index = std::min(historyCount, historyLast_);
    if (static_cast<int>(history.size()) <= index) history.resize(index + 1);
    // Adding before subtracting keeps the unsigned total from dipping below zero, because it
    // already includes the old entry's size.
    historyBytes_ += entry.size();
    historyBytes_ -= history[index].size();
    history[index] = std::move(entry);
    historyCount = std::min(historyCount + 1, historyLast_);
    // Over the budget, the oldest entries let their text go first, never the one just stored.
    // After the counter started again from 0 (power-on, exit) the oldest are those above the
    // newest index, then those from 0 up.
    while (historyBytes_ > kHistoryBytes) {
        if (historyOldest_ >= static_cast<int>(history.size())) historyOldest_ = 0;
        if (historyOldest_ == index) break;
        historyBytes_ -= history[historyOldest_].size();
        // Swapping with an empty string releases the buffer, which clear() would keep.
        std::string().swap(history[historyOldest_]);
        ++historyOldest_;
    }
}

const std::string& Console::historyAt(int index) const {
    if (index < 0 || index >= static_cast<int>(history.size())) return kEmpty;
    return history[index];
}

void Console::clearHistoryUpTo(int last) {
    if (static_cast<int>(history.size()) <= last) history.resize(last + 1);
    for (int i = 0; i <= last; ++i) {
        historyBytes_ -= history[i].size();
        // Each cleared entry holds a single blank, which costs one byte of the budget.
        history[i] = " ";
        historyBytes_ += 1;
    }
}

std::string Console::lowerCaseLine() {
    std::string lower = lowerAscii(commandLine.text());
    commandLine.assign(lower);
    return lower;
}

void Console::showHistoryEntry(int index) { commandLine.assign(hostname() + recallSuffix + historyAt(index)); }

// ---------------------------------------------------------------- rejection

void Console::rejectionStep() {
    commandLine.assign(rejection_);
    cliMode = -cliMode;
    answered(answer::kRejected);
}

void Console::reject() {
    // The two negations cancel. For example, an interpreter at mode 4 rejects: cliMode goes to -4,
    // then back to 4, while rejectionStep alone leaves it negative.
    cliMode = -cliMode;
    rejectionStep();
}

}  // namespace brevik
