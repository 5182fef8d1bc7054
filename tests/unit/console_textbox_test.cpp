// The command line as a text box: characters beyond ASCII, very long lines, and the
// lower-casing of the configuration modes.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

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

// The box keeps its length, caret offset and carriage returns as it changes. Random edits of
// mixed-width characters are compared with a plain model that recounts everything each time.
TEST(ConsoleTextBox, KeptCountsMatchARecountAfterRandomEdits) {
    const std::string pieces[] = {"a", " ", "é", "日", "😀", "\r", "\n"};
    std::mt19937 random(20261213);
    TextBox box;
    std::vector<std::string> model;  // one character per element
    int caret = 0;
    auto joined = [&] {
        std::string s;
        for (const auto& c : model) s += c;
        return s;
    };
    for (int step = 0; step < 20000; ++step) {
        const int n = static_cast<int>(model.size());
        switch (random() % 8) {
        case 0: case 1: case 2: {
            const std::string& p = pieces[random() % std::size(pieces)];
            box.insertAtCaret(p);
            model.insert(model.begin() + caret, p);
            ++caret;
            break;
        }
        case 3: box.backspace(); if (caret > 0) model.erase(model.begin() + --caret); break;
        case 4: box.deleteForward(); if (caret < n) model.erase(model.begin() + caret); break;
        case 5: {
            const int to = static_cast<int>(random() % (n + 3)) - 1;
            box.setCaret(to);
            caret = std::clamp(to, 0, n);
            break;
        }
        case 6: box.caretLeft(); caret = std::max(caret - 1, 0); break;
        case 7:
            if (random() % 50 == 0) {
                box.assign("Router> é\r\n");
                model = {"R", "o", "u", "t", "e", "r", ">", " ", "é", "\r", "\n"};
                caret = 0;
            } else {
                box.caretRight();
                caret = std::min(caret + 1, n);
            }
            break;
        }
        const std::string text = joined();
        ASSERT_EQ(box.text(), text) << "step " << step;
        ASSERT_EQ(box.length(), static_cast<int>(model.size()));
        ASSERT_EQ(box.caret(), caret);
        ASSERT_EQ(box.hasCarriageReturn(), text.find('\r') != std::string::npos);
        // The caret's byte offset shows in where the next character lands.
        std::string probe = text;
        probe.insert(utf8Offset(text, caret), "|");
        TextBox copy;
        copy.assign(text);
        copy.setCaret(caret);
        copy.insertAtCaret("|");
        box.insertAtCaret("|");
        ASSERT_EQ(box.text(), probe) << "step " << step;
        box.backspace();
        ASSERT_EQ(box.text(), text);
        ASSERT_EQ(copy.text(), probe);
    }
}

}  // namespace
}  // namespace brevik::test
