// Command intake: the word splitter and the pending-line rule, the history and its recall,
// Ctrl+Z, the caret guard, and the first Enter at the greeting.
#include <gtest/gtest.h>

#include <string>

#include "Session.h"

namespace brevik::test {
namespace {

// ---------------------------------------------------------------- word splitter

struct SplitCase {
    const char* line;
    std::array<const char*, 6> slots;  // P1 to P6
    bool setsPending;
    const char* historyEntry;
};

TEST(ConsoleWordSplitter, SlotsAndPendingLine) {
    const SplitCase cases[] = {
        // one word after the prompt
        {"Router> enable", {"enable", "", "", "", "", ""}, true, "enable   "},
        // two and three words: the second word keeps both its blanks
        {"Router> show version", {" show ", "version", "", "", "", ""}, true, " show version   "},
        {"Router> show ip route", {" show ", "ip", "route", "", "", ""}, true, " show ip route  "},
        // five words exactly, then six and more: everything behind the fifth blank is P5
        {"R# a b c d e", {" a ", "b", "c", "d", "e", ""}, true, " a b c d e"},
        {"R# a b c d e f", {" a ", "b", "c", "d", "e f", ""}, true, " a b c d e f"},
        {"R# ip route 10.0.0.0 255.0.0.0 10.1.1.1 200 extra",
         {" ip ", "route", "10.0.0.0", "255.0.0.0", "10.1.1.1 200 extra", ""}, true,
         " ip route 10.0.0.0 255.0.0.0 10.1.1.1 200 extra"},
        // no blank at all: the whole line is P1, and the pending line is left alone
        {"Router>enable", {"Router>enable", "", "", "", "", ""}, false, "Router>enable   "},
        {"", {"", "", "", "", "", ""}, false, "   "},
        // leading, trailing and double blanks
        {" show", {"show", "", "", "", "", ""}, true, "show   "},
        {"  show", {"  ", "show", "", "", "", ""}, true, "  show   "},
        {"Router> ", {"", "", "", "", "", ""}, true, "   "},
        {"Router>  ", {"  ", "", "", "", "", ""}, true, "     "},
        {"Router>  en", {"  ", "en", "", "", "", ""}, true, "  en   "},
        {"Router> sh  ver", {" sh ", "", "ver", "", "", ""}, true, " sh  ver  "},
        {"Router> show version ", {" show ", "version", "", "", "", ""}, true, " show version   "},
        {"Router> a b c d e ", {" a ", "b", "c", "d", "e ", ""}, true, " a b c d e "},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(std::string("line '") + c.line + "'");
        WordSlots slots;
        EXPECT_EQ(splitWords(c.line, slots), c.setsPending);
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(slots[i], c.slots[i - 1]) << "P" << i;
        EXPECT_EQ(historyEntry(slots), c.historyEntry);

        Session s;
        s.console.pendingLine = "previous";
        WordSlots again;
        s.console.split(c.line, again);
        EXPECT_EQ(s.console.pendingLine, c.setsPending ? std::string(c.line) : "previous");
    }
}

// Interpreters call the splitter again with their own slots: slots the split does not reach
// keep what the caller passed in, except that a line of at most one blank clears P2 to P6.
TEST(ConsoleWordSplitter, UnreachedSlotsKeepTheCallersValues) {
    WordSlots slots;
    for (auto& p : slots.p) p = "old";
    splitWords("Router# show ip", slots);
    EXPECT_EQ(slots[1], " show ");
    EXPECT_EQ(slots[2], "ip");
    EXPECT_EQ(slots[3], "old");
    EXPECT_EQ(slots[5], "old");
    EXPECT_EQ(slots[6], "old");

    for (auto& p : slots.p) p = "old";
    splitWords("Router# enable", slots);
    EXPECT_EQ(slots[1], "enable");
    for (int i = 2; i <= 6; ++i) EXPECT_EQ(slots[i], "") << "P" << i;
}

// A typed line without a blank leaves the pending line (the prompt) in place: the rejection
// then offers the prompt again instead of the line. With a blank the line comes back.
TEST(ConsoleWordSplitter, PendingLineDecidesWhatARejectionOffersAgain) {
    Session s;
    s.line();
    EXPECT_EQ(s.answer("xyz"), (std::vector<std::string>{kRejection, "Router> xyz"}));

    Session t;
    t.line();
    t.key(KeyPress::backspace());
    EXPECT_EQ(t.answer("xyz"), (std::vector<std::string>{kRejection, "Router> "}));
}

// ---------------------------------------------------------------- first Enter, history

TEST(ConsoleIntake, FirstEnterAtTheGreetingStartsUserExecWhateverWasTyped) {
    Session s;
    const auto out = s.answer(" show running-config");
    EXPECT_EQ(out, (std::vector<std::string>{"Press RETURN to get started! show running-config", "Router> "}));
    EXPECT_EQ(s.console.cliMode, UserExec);
    EXPECT_EQ(s.row(0, SavedModeRow), "1");
    EXPECT_EQ(s.console.historyAt(0), " RETURN to get started! show running-config");
    EXPECT_EQ(s.console.historyCount, 1);
    EXPECT_EQ(s.console.commandLine.caret(), 8);
}

TEST(ConsoleIntake, TypingWithoutEnterChangesOnlyTheCommandLine) {
    Session s;
    s.line();
    const auto scrollBack = s.console.scrollBack;
    const auto screen = s.console.screen;
    s.type("show version ?");
    EXPECT_EQ(s.commandLine(), "Router> show version ?");
    EXPECT_EQ(s.console.scrollBack, scrollBack);
    EXPECT_EQ(s.console.screen, screen);
    EXPECT_EQ(s.console.historyCount, 1);
    EXPECT_EQ(s.console.cliMode, UserExec);
}

TEST(ConsoleHistory, RecallWalksBothWays) {
    Session s;
    s.line();                 // entry 0: the greeting line
    s.line("sh flash");       // entry 1 (user EXEC then sets the count back to 0)
    ASSERT_EQ(s.console.historyCursor, 1);

    // Up shows the entry just stored, with its three joining blanks, then walks on to
    // entries not yet written.
    s.key(KeyPress::up());
    EXPECT_EQ(s.commandLine(), "Router> sh flash   ");
    s.key(KeyPress::up());
    EXPECT_EQ(s.commandLine(), "Router>");
    EXPECT_EQ(s.console.historyCursor, 3);

    // Down walks back from the cursor, down to index 1.
    s.key(KeyPress::down());
    EXPECT_EQ(s.commandLine(), "Router>");
    s.key(KeyPress::down());
    EXPECT_EQ(s.commandLine(), "Router>");
    s.key(KeyPress::down());
    EXPECT_EQ(s.commandLine(), "Router> sh flash   ");
    EXPECT_EQ(s.console.historyCursor, 0);

    // At 0 Down changes nothing.
    s.key(KeyPress::down());
    EXPECT_EQ(s.commandLine(), "Router> sh flash   ");
    EXPECT_EQ(s.console.historyCursor, 0);

    // Entry 0 shows only through Up with the cursor at 0.
    s.key(KeyPress::up());
    EXPECT_EQ(s.commandLine(), "Router> RETURN to get started! ");
    EXPECT_EQ(s.console.historyCursor, 1);
}

TEST(ConsoleHistory, OneWordEntryHasNoLeadingBlankAndIsRejectedUntilTrimmed) {
    Session s;
    s.line();
    s.line("xyz");  // user EXEC stores every line as entry 0
    s.key(KeyPress::up());
    EXPECT_EQ(s.commandLine(), "Router>xyz   ");
    // A recalled line carries blanks at its end: it reaches the blank test, not "xyz".
    s.enter();
    EXPECT_EQ(s.commandLine(), "Router> ");
}

// ---------------------------------------------------------------- Ctrl+Z, caret guard

TEST(ConsoleIntake, CtrlZLeavesConfigurationModesOnly) {
    struct Case {
        int mode;
        int after;
        bool printsPrompt;
    };
    const Case cases[] = {
        {UserExec, UserExec, false},           {PrivilegedExec, PrivilegedExec, false},
        {GlobalConfig, PrivilegedExec, true},  {InterfaceConfig, PrivilegedExec, true},
        {RouterConfig, PrivilegedExec, true},  {LineConfig, PrivilegedExec, true},
        {SubinterfaceConfig, PrivilegedExec, true}, {FrDlciConfig, PrivilegedExec, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Session s;
        s.loginRouterA();
        s.console.saveMode(c.mode);  // as the interpreter that entered the mode does
        s.console.commandLine.assign("Router(config)# hostn");
        const std::size_t before = s.scrollBackSize();
        s.key(KeyPress::ctrlZ());
        EXPECT_EQ(s.console.cliMode, c.after);
        EXPECT_EQ(s.row(0, SavedModeRow), std::to_string(c.mode));  // never written by Ctrl+Z
        if (c.printsPrompt) {
            EXPECT_EQ(s.scrollBackFrom(before), (std::vector<std::string>{"Router(config)# hostn"}));
            EXPECT_EQ(s.commandLine(), "Router# ");
            EXPECT_EQ(s.console.commandLine.caret(), 8);
            EXPECT_EQ(s.console.pendingLine, "Router# ");
        } else {
            EXPECT_EQ(s.scrollBackSize(), before);
            EXPECT_EQ(s.commandLine(), "Router(config)# hostn");
        }
    }
}

TEST(ConsoleIntake, CtrlZNeedsCtrlAlone) {
    Session s;
    s.loginRouterA();
    s.console.saveMode(GlobalConfig);
    s.key(KeyPress{kKeyZ, 1, KeyPress::Effect::Insert, "Z"});  // a capital Z
    s.key(KeyPress{kKeyZ, 3, KeyPress::Effect::Nothing, {}});  // Ctrl+Shift+Z
    EXPECT_EQ(s.console.cliMode, GlobalConfig);
}

TEST(ConsoleIntake, CaretGuardPutsTheCaretBehindTheNewLine) {
    Session s;
    s.line();
    s.type("sh ?");
    s.key(KeyPress::home());
    s.enter();  // Return types at the end whatever the caret was
    EXPECT_EQ(s.screenTail(4), (std::vector<std::string>{"Router> sh ?", "      version", "      flash", "      history"}));
    EXPECT_EQ(s.commandLine(), "Router> ");
    EXPECT_EQ(s.console.commandLine.caret(), 8);
    EXPECT_EQ(s.console.caretPosition, 99);
}

// After Enter the guard takes the caret as standing at position 99; a line whose first word
// is longer than that comes back as that word and a blank (the prompt restore).
TEST(ConsoleIntake, PromptRestoreCutsALineWhoseFirstWordReaches99Characters) {
    Session s;
    s.line();
    s.key(KeyPress::backspace());
    const std::string word(100, 'x');
    s.line(word + " y");
    EXPECT_EQ(s.screenTail(1)[0], kRejection);
    EXPECT_EQ(s.commandLine(), "Router>" + word + " ");
    EXPECT_EQ(s.console.caretPosition, 108);
}

// ---------------------------------------------------------------- focus

TEST(ConsoleIntake, FocusPutsTheCaretAtTheEnd) {
    Session s;
    s.line();
    s.console.commandLine.setCaret(2);
    s.sim.focusCommandLine();
    EXPECT_EQ(s.console.commandLine.caret(), 8);
    EXPECT_EQ(s.console.caretPosition, 8);
}

}  // namespace
}  // namespace brevik::test
