// The console screen: the greeting, the output step, and the scroll-back view.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>

#include "Session.h"

namespace brevik::test {
namespace {

// Prints lines "L<first>" to "L<last>" through the output step.
void printLines(Session& s, int first, int last) {
    for (int i = first; i <= last; ++i) s.console.print("L" + std::to_string(i));
}

// The newest 25 scroll-back entries, which the screen shows at the newest end.
std::vector<std::string> newest25(const Session& s) { return s.scrollBackFrom(s.scrollBackSize() - 25); }

TEST(ConsoleScreen, GreetingAtLoad) {
    Session s;
    std::vector<std::string> expected(23, "");
    expected.push_back(kGreetingAvailable);
    expected.push_back("");
    EXPECT_EQ(s.screenTail(25), expected);
    EXPECT_EQ(s.commandLine(), kGreetingPressReturn);
    EXPECT_EQ(s.console.commandLine.caret(), 28);
    EXPECT_EQ(s.scrollBackFrom(0), (std::vector<std::string>{" ", kGreetingAvailable, ""}));
    EXPECT_EQ(s.console.scrollBar.maximum(), 0);
    EXPECT_EQ(s.console.cliMode, Idle);
    EXPECT_EQ(s.console.pendingLine, "");
    EXPECT_TRUE(s.sim.windows.isVisible("Form1"));
}

// An output step moves the command line onto the screen and the pending line into the
// command line; the pending line keeps its value, so the next step repeats it.
TEST(ConsoleScreen, OutputStepRepeatsAnUnchangedPendingLine) {
    Session s;
    s.console.pendingLine = "again";
    s.console.outputStep();
    s.console.outputStep();
    EXPECT_EQ(s.screenTail(2), (std::vector<std::string>{kGreetingPressReturn, "again"}));
    EXPECT_EQ(s.commandLine(), "again");
    EXPECT_EQ(s.console.commandLine.caret(), 0);
}

TEST(ConsoleScreen, ScrollBarStaysAtZeroUpTo26EntriesAndMovesFrom27) {
    Session s;  // 3 entries at load
    printLines(s, 4, 26);
    ASSERT_EQ(s.scrollBackSize(), 26u);
    EXPECT_EQ(s.console.scrollBar.maximum(), 0);
    EXPECT_EQ(s.console.scrollBar.value(), 0);
    s.sim.scroll(0);
    EXPECT_EQ(s.screenTail(25), newest25(s));  // nothing to scroll, nothing moved

    printLines(s, 27, 27);
    ASSERT_EQ(s.scrollBackSize(), 27u);
    EXPECT_EQ(s.console.scrollBackLast, 25);
    EXPECT_EQ(s.console.scrollBar.maximum(), 1);
    EXPECT_EQ(s.console.scrollBar.value(), 1);
    EXPECT_EQ(s.console.viewOffset, 24);
    EXPECT_EQ(s.screenTail(25), newest25(s));

    // One line back: the entry above the top comes in; entry 0 (the blank at load) never shows.
    s.sim.scroll(0);
    EXPECT_EQ(s.console.screen[0], s.console.scrollBack[1]);
    EXPECT_EQ(s.console.screen[24], s.console.scrollBack[25]);
    s.sim.scroll(1);
    EXPECT_EQ(s.screenTail(25), newest25(s));
}

TEST(ConsoleScreen, ScrollingBackAndForthOneLineAtATimeAndByDragging) {
    Session s;
    printLines(s, 4, 60);  // 60 entries, scroll range 0 to 34
    const auto newest = s.console.screen;
    ASSERT_EQ(s.console.scrollBar.maximum(), 34);

    s.sim.scroll(33);
    EXPECT_EQ(s.console.screen[0], s.console.scrollBack[34]);
    for (int i = 1; i < 25; ++i) EXPECT_EQ(s.console.screen[i], newest[i - 1]);
    s.sim.scroll(34);
    EXPECT_EQ(s.console.screen, newest);  // the previous bottom line back exactly

    // A drag over several positions shifts one line per position.
    s.sim.scroll(20);
    for (int i = 0; i < 25; ++i) EXPECT_EQ(s.console.screen[i], s.console.scrollBack[21 + i]);
    s.sim.scroll(0);
    for (int i = 0; i < 25; ++i) EXPECT_EQ(s.console.screen[i], s.console.scrollBack[1 + i]);
    EXPECT_EQ(s.console.viewOffset, 58);
    s.sim.scroll(34);
    EXPECT_EQ(s.console.screen, newest);
    EXPECT_EQ(s.console.viewOffset, 24);
}

// Printing while scrolled back first returns the view to the newest 25 lines; the result is
// the screen the student would have had without scrolling.
TEST(ConsoleScreen, PrintingWhileScrolledBackReturnsToTheNewestLines) {
    for (int scrollTo : {0, 5, 33}) {
        SCOPED_TRACE(scrollTo);
        Session s, twin;
        printLines(s, 4, 60);
        printLines(twin, 4, 60);
        s.sim.scroll(scrollTo);
        s.console.print("after");
        twin.console.print("after");
        EXPECT_EQ(s.console.screen, twin.console.screen);
        EXPECT_EQ(s.console.scrollBack, twin.console.scrollBack);
        EXPECT_EQ(s.console.scrollBar.value(), 35);
        EXPECT_EQ(s.console.scrollBar.maximum(), 35);
        EXPECT_EQ(s.console.viewOffset, 24);

        // Scrolling works normally from there.
        s.sim.scroll(34);
        EXPECT_EQ(s.console.screen[0], s.console.scrollBack[35]);
        s.sim.scroll(35);
        EXPECT_EQ(s.console.screen, twin.console.screen);
    }
}

TEST(ConsoleScreen, EnterWhileScrolledBackShowsTheAnswerAtTheNewestEnd) {
    Session s;
    s.line();
    for (int i = 0; i < 10; ++i) s.line("?");
    s.sim.scroll(3);
    s.line("sh flash");
    EXPECT_EQ(s.screenTail(25), newest25(s));
    EXPECT_EQ(s.screenTail(2), (std::vector<std::string>{"    90  -rwx         110   Mar 1 1993 00:05:15 +00:00  info.ver",
                                                         "7741440 bytes total (1609728 bytes free)"}));
    EXPECT_EQ(s.commandLine(), "Router> ");
}

TEST(ConsoleScreen, ScrollValuesOutsideTheRangeAreHeldAtItsEnds) {
    Session s;
    printLines(s, 4, 40);
    const auto newest = s.console.screen;
    s.sim.scroll(-5);
    for (int i = 0; i < 25; ++i) EXPECT_EQ(s.console.screen[i], s.console.scrollBack[1 + i]);
    s.sim.scroll(1000);
    EXPECT_EQ(s.console.screen, newest);
}

// The view a scroll bar move gives, shifted one position at a time as the screen was first
// drawn: the reference for the direct shift of the scroll handler.
struct StepwiseView {
    std::vector<std::string> screen;  // RouterConsole::kScreenLines lines
    int viewOffset;

    void move(const RouterConsole& c, int from, int to) {
        const auto entry = [&](int i) {
            return i < 0 || i >= static_cast<int>(c.scrollBack.size()) ? std::string() : c.scrollBack[i];
        };
        for (int i = 0; i < std::abs(to - from); ++i) {
            if (to < from) {
                std::rotate(screen.rbegin(), screen.rbegin() + 1, screen.rend());
                screen[0] = entry(c.scrollBackLast - viewOffset);
                ++viewOffset;
            } else {
                std::rotate(screen.begin(), screen.begin() + 1, screen.end());
                screen[24] = entry(c.scrollBackLast - viewOffset + 26);
                --viewOffset;
            }
        }
    }
};

TEST(ConsoleScreen, ScrollMovesOfAnyDistanceMatchTheStepwiseShift) {
    std::mt19937 random(1213);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        Session s;
        printLines(s, 0, static_cast<int>(random() % 300));
        for (int move = 0; move < 60; ++move) {
            if (random() % 6 == 0) s.console.print("new " + std::to_string(move));
            const int max = s.console.scrollBar.maximum();
            // Values inside the range, at its ends and beyond them.
            const int to = static_cast<int>(random() % (max + 41)) - 20;
            StepwiseView expected{s.console.screen, s.console.viewOffset};
            expected.move(s.console, s.console.scrollBar.value(), std::clamp(to, 0, max));
            s.sim.scroll(to);
            ASSERT_EQ(s.console.screen, expected.screen) << "move " << move << " to " << to;
            ASSERT_EQ(s.console.viewOffset, expected.viewOffset);
        }
    }
}

}  // namespace
}  // namespace brevik::test
