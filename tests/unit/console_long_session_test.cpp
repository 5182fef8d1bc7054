// Long sessions: the scroll-back past the scroll bar's 16-bit range and the history past the
// 16-bit counter, reached by typing as a student would.
#include <gtest/gtest.h>

#include <string>

#include "Session.h"

namespace brevik::test {
namespace {

constexpr int kScrollBackCap = 32767;
constexpr int kHistoryLast = 32767;

// The four lines that one "?" adds to the scroll-back, starting with the echoed line.
const std::vector<std::string> kHelpCycle = {"Router> ?", "      exit", "      enable -- en", "      show   -- sh"};

// More than 32,767 output steps: the scroll-back keeps its newest 32,767 entries, the scroll
// bar's range stays within 16 bits, and scrolling and printing work as on a short session.
TEST(ConsoleLongSession, ScrollBackKeepsItsNewest32767Entries) {
    Session s;
    s.line();
    const int helpLines = 9000;  // 4 output steps each
    for (int i = 0; i < helpLines; ++i) s.line("?");

    auto& c = s.console;
    ASSERT_EQ(s.scrollBackSize(), static_cast<std::size_t>(kScrollBackCap));
    EXPECT_EQ(c.scrollBackLast, kScrollBackCap - 2);
    EXPECT_EQ(c.scrollBar.maximum(), kScrollBackCap - 26);
    EXPECT_EQ(c.scrollBar.value(), c.scrollBar.maximum());
    EXPECT_EQ(c.viewOffset, 24);
    EXPECT_EQ(s.commandLine(), "Router> ");

    // The kept entries are the newest ones, in order.
    for (int i = 0; i < kScrollBackCap; ++i) {
        const int fromEnd = kScrollBackCap - 1 - i;
        ASSERT_EQ(c.scrollBack[i], kHelpCycle[3 - fromEnd % 4]) << i;
    }
    for (int i = 0; i < 25; ++i) ASSERT_EQ(c.screen[i], c.scrollBack[kScrollBackCap - 25 + i]);
    const auto newest = c.screen;

    // Scroll to the top: the oldest entry but one is on the top line; and back again.
    s.sim.scroll(0);
    for (int i = 0; i < 25; ++i) EXPECT_EQ(c.screen[i], c.scrollBack[1 + i]);
    s.sim.scroll(c.scrollBar.maximum());
    EXPECT_EQ(c.screen, newest);

    // One line back and forth at the cap.
    s.sim.scroll(c.scrollBar.maximum() - 1);
    EXPECT_EQ(c.screen[0], c.scrollBack[kScrollBackCap - 26]);
    s.sim.scroll(c.scrollBar.maximum());
    EXPECT_EQ(c.screen, newest);

    // Printing while scrolled back at the cap returns to the newest lines.
    s.sim.scroll(1234);
    s.line("sh ?");
    ASSERT_EQ(s.scrollBackSize(), static_cast<std::size_t>(kScrollBackCap));
    EXPECT_EQ(c.scrollBar.value(), c.scrollBar.maximum());
    EXPECT_EQ(c.viewOffset, 24);
    for (int i = 0; i < 25; ++i) EXPECT_EQ(c.screen[i], c.scrollBack[kScrollBackCap - 25 + i]);
    EXPECT_EQ(s.screenTail(4), (std::vector<std::string>{"Router> sh ?", "      version", "      flash", "      history"}));
    s.sim.scroll(c.scrollBar.maximum() - 3);
    EXPECT_EQ(c.screen[24], "Router> sh ?");
}

// More than 100,000 lines typed in a mode that keeps counting: entries are stored up to index
// 32,767; past it each line overwrites that last entry, and Up stops there.
TEST(ConsoleLongSession, HistoryStopsAtIndex32767) {
    Session s;
    s.loginRouterA();
    ASSERT_EQ(s.console.historyCount, 0);
    // Lines the privileged EXEC interpreter rejects, each different: "zq" and the number in
    // letters, a for 0 to j for 9.
    auto text = [](int n) {
        std::string t = "zq";
        for (char ch : std::to_string(n)) t += static_cast<char>('a' + (ch - '0'));
        return t;
    };
    const int typed = 100005;
    for (int n = 0; n < typed; ++n) {
        s.console.commandLine.assign("Router# ");
        s.line(text(n));
    }
    auto& c = s.console;
    EXPECT_EQ(c.history.size(), static_cast<std::size_t>(kHistoryLast + 1));
    EXPECT_EQ(c.historyCount, kHistoryLast);
    EXPECT_EQ(c.historyCursor, kHistoryLast);
    EXPECT_EQ(c.historyAt(0), text(0) + "   ");
    EXPECT_EQ(c.historyAt(kHistoryLast - 1), text(kHistoryLast - 1) + "   ");
    EXPECT_EQ(c.historyAt(kHistoryLast), text(typed - 1) + "   ");

    const std::string prefix = c.hostname() + c.recallSuffix;
    s.key(KeyPress::up());
    EXPECT_EQ(s.commandLine(), prefix + text(typed - 1) + "   ");
    s.key(KeyPress::up());
    EXPECT_EQ(s.commandLine(), prefix + text(typed - 1) + "   ");
    EXPECT_EQ(c.historyCursor, kHistoryLast);
    s.key(KeyPress::down());
    s.key(KeyPress::down());
    EXPECT_EQ(s.commandLine(), prefix + text(kHistoryLast - 1) + "   ");
    EXPECT_EQ(c.historyCursor, kHistoryLast - 2);

    // The session goes on as usual.
    s.console.commandLine.assign("Router# ");
    s.line("zq");
    EXPECT_EQ(c.historyAt(kHistoryLast), "zq   ");
    EXPECT_EQ(c.cliMode, PrivilegedExec);
}

// A long line entered again and again in router configuration, where an unaccepted line is
// offered again: the scroll-back and the history let their oldest entries go by bytes, the
// newest stay whole, and the console works on as before.
TEST(ConsoleLongSession, LongLinesEnteredAgainAndAgainStayWithinTheByteBudgets) {
    Session s;
    s.loginRouterA();
    s.lines({"conf t", "router rip"});
    s.type(std::string(30000, 'x'));
    s.enter();
    const std::string offered = s.commandLine();  // the line, lower-cased, offered again
    ASSERT_EQ(offered.size(), std::string("router(config-router)# ").size() + 30000);
    const int returns = 600;  // 18 MB through each store
    for (int i = 1; i < returns; ++i) s.enter();

    // (Long texts are compared as booleans, so that a failure does not print them.)
    auto& c = s.console;
    EXPECT_TRUE(s.commandLine() == offered);
    EXPECT_LE(c.scrollBack.bytes(), RouterConsole::kScrollBackBytes);
    EXPECT_GT(c.scrollBack.bytes(), RouterConsole::kScrollBackBytes - 2 * offered.size());
    std::size_t bytes = 0;
    for (const auto& entry : c.scrollBack) bytes += entry.size();
    EXPECT_EQ(bytes, c.scrollBack.bytes());
    // The newest entries are the line, whole; the scroll bar and the screen agree with them.
    EXPECT_TRUE(c.scrollBack.back() == offered);
    EXPECT_EQ(c.scrollBar.maximum(), static_cast<int>(c.scrollBack.size()) - 26);
    EXPECT_TRUE(c.screen[24] == offered);
    s.sim.scroll(0);
    for (int i = 0; i < 25; ++i) EXPECT_TRUE(c.screen[i] == c.scrollBack[1 + i]) << i;

    // The history: the oldest entries' texts went, the newest recall the line.
    std::size_t historyBytes = 0, emptied = 0;
    for (const auto& entry : c.history) {
        historyBytes += entry.size();
        if (entry.empty()) ++emptied;
    }
    EXPECT_LE(historyBytes, Console::kHistoryBytes);
    EXPECT_GT(emptied, 0u);
    EXPECT_FALSE(c.history[c.historyCount - 1].empty());
    s.key(KeyPress::up());
    EXPECT_NE(s.commandLine().find(std::string(30000, 'x')), std::string::npos);

    // Ordinary lines after it work as always.
    s.key(KeyPress::ctrlZ());
    EXPECT_EQ(s.commandLine(), "Router# ");
    s.line("exit");
    EXPECT_EQ(s.commandLine(), "Router> ");
}

}  // namespace
}  // namespace brevik::test
