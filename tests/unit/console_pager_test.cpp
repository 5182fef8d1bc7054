// The pager: which page buffer entries reach the screen, the Spacebar line, the space typed
// after a page, and the ends of the buffer.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Session.h"

namespace brevik::test {
namespace {

using Lines = std::vector<std::string>;

const std::string kSpace = kSpacebarLine;

// A user EXEC session that answers with a page buffer of its own making: the buffer is set
// (every entry not given is empty), the pager started and the dispatcher's closing output
// step run, as an interpreter's answer would be.
struct PagerSession : Session {
    PagerSession() {
        line();
        type("sh long");
    }
    Lines answerWith(const std::map<int, std::string>& entries) {
        console.pagerState.buffer.fill("");
        for (const auto& [i, text] : entries) console.pagerState.buffer[i] = text;
        const std::size_t before = scrollBackSize();
        console.startPager();
        console.outputStep();
        return shown(before);
    }
    Lines space() {
        const std::size_t before = scrollBackSize();
        key(KeyPress::space());
        return shown(before);
    }
    // The lines that reached the scroll-back since `before` (the first is the line that was in
    // the command line), then the command line.
    Lines shown(std::size_t before) {
        Lines out = scrollBackFrom(before);
        out.push_back(commandLine());
        return out;
    }
};

std::map<int, std::string> numbered(int first, int last) {
    std::map<int, std::string> m;
    for (int i = first; i <= last; ++i) m[i] = "L" + std::to_string(i);
    return m;
}

Lines range(int first, int last) {
    Lines out;
    for (int i = first; i <= last; ++i) out.push_back("L" + std::to_string(i));
    return out;
}

Lines concat(std::initializer_list<Lines> parts) {
    Lines out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST(ConsolePager, FortyLineAnswerShowsTwoPages) {
    PagerSession s;
    auto entries = numbered(1, 39);
    entries[40] = "end";
    EXPECT_EQ(s.answerWith(entries), concat({{"Router> sh long"}, range(1, 24), {kSpace}}));
    EXPECT_TRUE(s.console.pagerState.active);
    EXPECT_EQ(s.console.pagerState.kind, 2);

    // The second page ends at "end", then the prompt; the space reaches the prompt's end.
    EXPECT_EQ(s.space(), concat({{kSpace}, range(25, 39), {"end", "Router>  "}}));
    EXPECT_FALSE(s.console.pagerState.active);
    EXPECT_EQ(s.console.commandLine.caret(), 9);

    // No answer waiting: a space only types a blank.
    EXPECT_EQ(s.space(), (Lines{"Router>   "}));
}

TEST(ConsolePager, EndAsEntryThreeStopsOnTheFirstPage) {
    PagerSession s;
    EXPECT_EQ(s.answerWith({{1, "one"}, {2, "two"}, {3, "end"}, {4, "four"}}),
              (Lines{"Router> sh long", "one", "two", "end", "Router> "}));
    EXPECT_FALSE(s.console.pagerState.active);
    EXPECT_EQ(s.space(), (Lines{"Router>  "}));
}

// A separator run pushes the read index ahead of the line position: the first page prints
// by line position, the second continues from the read index, so entries in between vanish.
TEST(ConsolePager, SeparatorRunsSkipEntriesBetweenPages) {
    PagerSession s;
    auto entries = numbered(5, 40);
    entries[1] = "a";
    entries[2] = "!";
    entries[3] = "!";
    entries[4] = "b";
    entries[41] = "end";
    EXPECT_EQ(s.answerWith(entries), concat({{"Router> sh long", "a", "!", "!", "b"}, range(5, 24), {kSpace}}));
    EXPECT_EQ(s.console.pagerState.readIndex, 27);
    EXPECT_EQ(s.space(), concat({{kSpace}, range(27, 40), {"end", "Router>  "}}));
}

// On the first page a blank entry printed by line position stays blank; once the read index
// passes it, it becomes "!" in the buffer. Later pages print blank entries as "!".
TEST(ConsolePager, BlankEntriesBecomeSeparators) {
    PagerSession s;
    auto entries = numbered(1, 30);
    entries[6] = "   ";
    entries[27] = "    ";
    entries[28] = "";
    entries[31] = "end";
    const Lines first = s.answerWith(entries);
    EXPECT_EQ(first[6], "   ");
    EXPECT_EQ(s.console.pagerState.buffer[6], "!");
    EXPECT_EQ(s.console.pagerState.buffer[0], "!");  // the empty entry 0 was stepped over
    EXPECT_EQ(s.space(), concat({{kSpace}, range(25, 26), {"!", "!"}, range(29, 30), {"end", "Router>  "}}));
    EXPECT_EQ(s.console.pagerState.buffer[27], "!");
    EXPECT_EQ(s.console.pagerState.buffer[28], "!");

    // Five blanks is not blank: printed as it is.
    PagerSession t;
    EXPECT_EQ(t.answerWith({{1, "     "}, {2, "end"}}), (Lines{"Router> sh long", "     ", "end", "Router> "}));
}

// Four pages at most; after the fourth the pager stays active but the space bar only types.
// The Spacebar lines of the second and later pages reach the screen with the typed blank.
TEST(ConsolePager, FourPagesThenInert) {
    PagerSession s;
    s.answerWith(numbered(1, 100));
    EXPECT_EQ(s.space(), concat({{kSpace}, range(25, 48), {" " + kSpace}}));
    EXPECT_EQ(s.console.pagerState.kind, 3);
    EXPECT_EQ(s.space(), concat({{" " + kSpace}, range(49, 72), {" " + kSpace}}));
    EXPECT_EQ(s.console.pagerState.kind, 4);
    EXPECT_EQ(s.space(), concat({{" " + kSpace}, range(73, 96), {" " + kSpace}}));
    EXPECT_EQ(s.console.pagerState.kind, 5);
    EXPECT_TRUE(s.console.pagerState.active);
    EXPECT_EQ(s.space(), (Lines{" " + kSpace + " "}));
    EXPECT_EQ(s.space(), (Lines{" " + kSpace + "  "}));
}

// The third and fourth pages do not move the caret when they reach "end": the space lands
// in front of the prompt.
TEST(ConsolePager, EndOnTheThirdPageLeavesTheSpaceInFrontOfThePrompt) {
    PagerSession s;
    auto entries = numbered(1, 59);
    entries[60] = "end";
    s.answerWith(entries);
    s.space();
    EXPECT_EQ(s.space(), concat({{" " + kSpace}, range(49, 59), {"end", " Router> "}}));
    EXPECT_FALSE(s.console.pagerState.active);
}

// Enter while a page waits sends the Spacebar line to the interpreter like a typed line; the
// pager keeps waiting.
TEST(ConsolePager, EnterWhileWaitingLeavesThePagerWaiting) {
    PagerSession s;
    s.answerWith(numbered(1, 100));
    s.enter();
    EXPECT_EQ(s.screenTail(1)[0], kRejection);
    EXPECT_TRUE(s.console.pagerState.active);
    EXPECT_EQ(s.console.pagerState.kind, 2);
    EXPECT_EQ(s.space()[1], "L25");
}

// Reads past the buffer's last entry see "end", writes there are dropped: an answer without
// "end" whose separators push the read index past index 100 stops at the buffer's end.
TEST(ConsolePager, ReadIndexPastTheBufferStopsTheAnswer) {
    struct Case {
        const char* name;
        std::map<int, std::string> entries;
        int spaces;
        Lines lastPage;
    };
    std::map<int, std::string> separators = numbered(1, 48);
    for (int i = 49; i <= 100; ++i) separators[i] = "!";
    std::map<int, std::string> blanks = numbered(1, 24);
    for (int i = 25; i <= 100; ++i) blanks[i] = "";
    const Case cases[] = {
        // page three skips six entries a line: after seven lines the read index is past 100
        {"separators on page three", separators, 2, concat({{" " + kSpace}, Lines(7, "!"), {"end", " Router> "}})},
        // page two turns its 24 blanks into "!"; page three turns the six it skips per line and
        // prints the seventh as it stands, until it reads past the end
        {"blanks on pages two and three", blanks, 2, concat({{" " + kSpace}, Lines(7, ""), {"end", " Router> "}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PagerSession s;
        s.answerWith(c.entries);
        Lines last;
        for (int i = 0; i < c.spaces; ++i) last = s.space();
        EXPECT_EQ(last, c.lastPage);
        EXPECT_FALSE(s.console.pagerState.active);
        EXPECT_EQ(s.console.pagerState.buffer.size(), 101u);
    }
    PagerState p;
    p.put(101, "x");
    p.put(-1, "x");
    EXPECT_EQ(p.at(101), "end");
    EXPECT_EQ(p.at(30000), "end");
    EXPECT_EQ(p.at(-1), "end");
}

// The version listing: entries 1 to 24 and the Spacebar line; one space prints "end" and the
// prompt, followed by the typed blank.
TEST(ConsolePager, VersionListingTakesOneSpace) {
    Session s;
    s.line();
    const auto first = s.answer("show version");
    ASSERT_EQ(first.size(), 26u);
    EXPECT_EQ(first[0], "Router> show version");
    EXPECT_EQ(first[24], "Configuration register is 0x42");
    EXPECT_EQ(first[25], kSpacebarLine);
    const std::size_t before = s.scrollBackSize();
    s.key(KeyPress::space());
    EXPECT_EQ(s.scrollBackFrom(before), (Lines{kSpacebarLine, "end"}));
    EXPECT_EQ(s.commandLine(), "Router>  ");
    // Enter on that line is a blank line: the prompt again.
    EXPECT_EQ(s.answer(""), (Lines{"Router>  ", "Router> "}));
}

}  // namespace
}  // namespace brevik::test
