#pragma once
// What every console of the simulator is made of, the router console and the switch console
// alike: a screen of N lines above the command line, the output step, the intake of an entered
// line (word splitter, history entry, dispatch), the history and its recall, the Ctrl+Z and
// space keys, the rejection step and the pager. Each console adds its own state, its own
// greeting, its own recall rule and its mode table (one record per command mode).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/console/Keys.h"
#include "engine/console/Pager.h"
#include "engine/console/Rules.h"
#include "engine/console/TextBox.h"
#include "engine/console/WordSplitter.h"

namespace brevik {

// The line that every console shows in its command line until the first Return.
inline constexpr const char* kGreetingPressReturn = "Press RETURN to get started!";

// The modes every console has, under the same numbers; a console's own modes follow them.
// Every mode above PrivilegedExec is a configuration mode, which Ctrl+Z leaves.
enum ConsoleMode : int {
    Idle = 0,
    UserExec = 1,
    PrivilegedExec = 2,
    GlobalConfig = 3,
    InterfaceConfig = 4,
};

// One command mode of a console: the prompt that its interpreter shows behind the host name,
// the recall suffix that it leaves for the history keys, whether the line is lower-cased
// before the interpreter sees it, and the interpreter.
template <class C>
struct ConsoleModeRecord {
    int mode;
    const char* prompt;        // behind the host name; "" for a mode without a prompt
    const char* recallSuffix;  // set on every line the mode takes; null: left as it is
    bool recallKeptOnEnd;      // a line ending in "end" leaves the recall suffix as it is
    bool lowerCases;
    void (*interpreter)(C&);
};

// The record of `mode` in a console's mode table; null when the console has no such mode.
template <class C, std::size_t N>
const ConsoleModeRecord<C>* findMode(const ConsoleModeRecord<C> (&table)[N], int mode) {
    for (const auto& record : table)
        if (record.mode == mode) return &record;
    return nullptr;
}

class Console : public PagerHost {
public:
    // The history lets its oldest entries' texts go (they are recalled empty) once it holds this
    // many bytes, so that a long line entered again and again cannot fill the memory. A whole
    // day of ordinary lines stays far below it.
    static constexpr std::size_t kHistoryBytes = 8u << 20;

    // `historyLast` is the highest history index that can be written or recalled.
    Console(int screenLines, int historyLast, const PageLayout& pages, std::string rejection);
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    // A key press: the key-down handler runs, then the key reaches the command line.
    void press(const KeyPress& key);

    // ---- State (read by the views and the dump; written by the steps and interpreters) ----
    std::vector<std::string> screen;  // Text1(0) (top) ... Text1(N - 1)
    TextBox commandLine;              // txtCommandLine
    std::string pendingLine;
    long long outputSteps = 0;        // output steps so far: how many lines have reached the screen
    int cliMode = Idle;

    std::vector<std::string> history;  // grows to the highest index written
    int historyCount = 0;
    int historyCursor = 0;
    std::string recallSuffix;

    PagerState pagerState;
    WordSlots words;        // the slots of the line being handled
    std::string typedLine;  // the line being handled as typed, before its mode lower-cased it

    // ---- Helpers for the interpreters ----
    virtual const std::string& hostname() const = 0;
    // The prompt that the interpreters of `mode` show behind the host name.
    virtual std::string_view promptSuffix(int mode) const = 0;
    // Set the prompt: the pending line becomes the host name and the suffix (no output step).
    void setPrompt(std::string_view suffix) { pendingLine.assign(hostname()).append(suffix); }
    void prompt(int mode) { setPrompt(promptSuffix(mode)); }
    // The prompt of `mode` as a line of its own.
    std::string promptLine(int mode) const { return hostname() + std::string(promptSuffix(mode)); }
    void print(std::string line) { printLine(std::move(line)); }
    // The privileged prompt and mode, as "end" and Ctrl+Z give them.
    void toPrivileged() {
        prompt(PrivilegedExec);
        cliMode = PrivilegedExec;
    }
    const std::string& rejection() const { return rejection_; }  // the rejection message
    // Whether the line just entered was taken as a finished command: false when it was rejected
    // (the rejection message went onto the screen) or is offered again (the command line holds
    // it again). `before` and `stepsBefore` are the command line and outputSteps before Return.
    bool lineTaken(const std::string& before, long long stepsBefore) const;
    // Reports what answered the line being handled: a rule's name, or one of the answer::
    // events (ConsoleHost.h).
    virtual void answered(std::string_view rule) = 0;
    void rejectionStep();  // the rejection message replaces the line; CliMode negated
    void reject();         // an interpreter's rejection: minus its mode, then the rejection step
    // Runs the word splitter on a line; the pending line becomes the line when it holds a blank.
    void split(const std::string& line, WordSlots& slots);
    void clearHistoryUpTo(int last);  // entries 0 to last := " "
    std::string lowerCaseLine();      // the command line replaced by its lower-case form
    const std::string& historyAt(int index) const;
    void startPager() { pagerFirstPage(*this); }

    // PagerHost
    PagerState& pager() override { return pagerState; }
    const PageLayout& pageLayout() const override { return pages_; }
    void setPending(std::string line) override { pendingLine = std::move(line); }
    // Shifts the screen up by one line, moves the command line's text onto the bottom line and
    // puts the pending line into the command line.
    void outputStep() override;
    void promptStep() override;
    void commandLineCaretToEnd() override { commandLine.caretToEnd(); }

protected:
    ~Console() override = default;

    // The change handler's intake: when the command line ends with carriage return and line
    // feed, the line break goes, the line is split into words and stored in the history, and
    // dispatched. Returns whether a line was taken.
    bool takeEnteredLine();
    virtual void keyDown(int code, int shift) = 0;
    virtual void dispatch() = 0;
    // Runs the mode's interpreter: first the lower-casing and the recall suffix as the mode's
    // record says, then the interpreter; a mode without a record or interpreter gets the
    // rejection step.
    template <class C, std::size_t N>
    static void interpret(C& c, const ConsoleModeRecord<C> (&table)[N]) {
        const auto* record = findMode(table, c.cliMode);
        if (!record || !record->interpreter) {
            c.rejectionStep();
            return;
        }
        c.typedLine = c.commandLine.text();
        if (record->lowerCases) c.lowerCaseLine();
        if (record->recallSuffix && !(record->recallKeptOnEnd && endsWith(c.commandLine.text(), "end")))
            c.recallSuffix = record->recallSuffix;
        record->interpreter(c);
    }
    // Ctrl+Z in a configuration mode returns to privileged EXEC mode; the space bar turns the
    // page of an answer that waits.
    void ctrlZAndSpace(int code, int shift);
    // The command line := host name, recall suffix and history entry `index`.
    void showHistoryEntry(int index);
    void storeHistory(std::string entry);
    int historyLast() const { return historyLast_; }

private:
    int historyLast_;
    std::size_t historyBytes_ = 0;  // the texts of the history's entries
    int historyOldest_ = 0;         // entries below this index have let their text go
    PageLayout pages_;
    std::string rejection_;
};

}  // namespace brevik
