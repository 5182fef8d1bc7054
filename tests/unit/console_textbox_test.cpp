// The command line as a text box: characters beyond ASCII, very long lines, and the
// lower-casing of the configuration modes.
#include <gtest/gtest.h>

#include <string>

#include "Session.h"

namespace brevik::test {
namespace {

std::string repeat(std::string_view piece, int n) {
    std::string s;
    s.reserve(piece.size() * n);
    for (int i = 0; i < n; ++i) s += piece;
    return s;
}

TEST(ConsoleTextBox, NonAsciiLettersArriveIntactAndInOrder) {
    Session s;
    s.line();
    s.type("zeigen Größe café 日本 😀");
    EXPECT_EQ(s.commandLine(), "Router> zeigen Größe café 日本 😀");
    EXPECT_EQ(s.console.commandLine.caret(), s.console.commandLine.length());
    EXPECT_EQ(s.console.commandLine.length(), 30);

    // Backspace takes one whole character, never half of one.
    s.key(KeyPress::backspace());
    s.key(KeyPress::backspace());
    s.key(KeyPress::backspace());
    EXPECT_EQ(s.commandLine(), "Router> zeigen Größe café 日");

    // Rejected, the line reaches the screen and comes back to the command line unchanged.
    s.enter();
    EXPECT_EQ(s.screenTail(1)[0], kRejection);
    EXPECT_EQ(s.commandLine(), "Router> zeigen Größe café 日");
}

// Every typed character runs the key-down handler first, which puts the caret at the end:
// after a recall (caret at the start) a letter beyond ASCII is appended like any other.
TEST(ConsoleTextBox, NonAsciiLetterAfterRecallIsAppended) {
    Session s;
    s.line();
    s.line("sh flash");
    s.key(KeyPress::up());
    ASSERT_EQ(s.commandLine(), "Router> sh flash   ");
    ASSERT_EQ(s.console.commandLine.caret(), 0);
    s.type("é");
    EXPECT_EQ(s.commandLine(), "Router> sh flash   é");
    s.key(KeyPress::up());
    s.type("日x");
    EXPECT_EQ(s.commandLine(), "Router>日x");
}

TEST(ConsoleTextBox, TenThousandCharacterLines) {
    struct Case {
        const char* name;
        std::string typed;
    };
    const Case cases[] = {
        {"ascii words", repeat("show ", 1999) + "shown"},
        {"one ascii word", repeat("x", 10000)},
        {"two-byte letters", repeat("é", 10000)},
        {"mixed widths", repeat("aé日😀 ", 1999) + "aé日😀z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        s.line();
        const std::string line = "Router> " + c.typed;
        const auto out = s.answer(c.typed);
        // The message takes the line's place on the screen; the line, exactly as typed, is
        // offered again for correction.
        ASSERT_EQ(out.size(), 2u);
        EXPECT_EQ(out[0], kRejection);
        EXPECT_TRUE(out[1] == line);  // compared whole; a failure would print 10,000 characters
        EXPECT_EQ(s.console.commandLine.caret(), s.console.commandLine.length());
        EXPECT_EQ(s.console.cliMode, UserExec);
    }
}

TEST(ConsoleTextBox, LongLineWithoutBlankKeepsThePrompt) {
    // No blank: the pending line is not replaced, so the prompt comes back, not the line.
    Session s;
    s.line();
    s.key(KeyPress::backspace());
    const std::string typed = repeat("ü", 10000);
    EXPECT_EQ(s.answer(typed), (std::vector<std::string>{kRejection, "Router> "}));
    EXPECT_TRUE(s.console.historyAt(s.console.historyCursor) == "Router>" + typed + "   ");
}

TEST(ConsoleTextBox, LowerCasingChangesAsciiLettersOnly) {
    Session s;
    s.console.commandLine.assign("ROUTER# SHOW Größe ÄÖÜ É Ω 日本 ABC-xyz 0/1");
    EXPECT_EQ(s.console.lowerCaseLine(), "router# show größe ÄÖÜ É Ω 日本 abc-xyz 0/1");
    EXPECT_EQ(s.commandLine(), "router# show größe ÄÖÜ É Ω 日本 abc-xyz 0/1");

    const std::string bytes = "\xC3\x89\xCE\xA9\xF0\x9F\x98\x80\xE6\x97\xA5";  // É Ω 😀 日
    EXPECT_EQ(lowerAscii(bytes), bytes);
    const std::string longLine = repeat("ÉA", 5000);
    EXPECT_EQ(lowerAscii(longLine), repeat("Éa", 5000));
}

TEST(ConsoleTextBox, CaretCountsCharactersNotBytes) {
    TextBox box;
    box.assign("aé日😀");
    EXPECT_EQ(box.length(), 4);
    box.caretToEnd();
    box.caretLeft();
    box.insertAtCaret("ß");
    EXPECT_EQ(box.text(), "aé日ß😀");
    box.setCaret(2);
    box.deleteForward();
    EXPECT_EQ(box.text(), "aéß😀");
    box.setCaret(1000);
    EXPECT_EQ(box.caret(), 4);
    box.backspace();
    EXPECT_EQ(box.text(), "aéß");
}

}  // namespace
}  // namespace brevik::test
