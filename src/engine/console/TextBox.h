#pragma once
// Models of the toolkit controls that the console windows are made of: a text box whose
// change event fires inside the assignment (re-entrantly), and a vertical scroll bar with
// its change event. Texts are UTF-8; caret positions count characters, not bytes.
#include <functional>
#include <string>
#include <string_view>

namespace brevik {

// Number of characters (code points) in a UTF-8 text.
int utf8Length(std::string_view s);
// Byte offset of character position pos (clamped to the text).
std::size_t utf8Offset(std::string_view s, int pos);
// Lower-cases ASCII letters only; every other byte stays as it is.
std::string lowerAscii(std::string_view s);
// True when the texts differ at most in the capitals of ASCII letters.
bool sameIgnoringAsciiCase(std::string_view a, std::string_view b);

// The box keeps its length in characters, the caret's byte offset and its count of carriage
// returns up to date as it changes, so a key press costs the same however long the line is.
class TextBox {
public:
    const std::string& text() const { return text_; }
    // Program assignment: the caret goes to position 0, then the change event fires
    // before this returns (a handler may assign again from inside it).
    void assign(std::string_view s);  // copied into the box's own buffer (s may be a view of it)

    int caret() const { return caret_; }
    void setCaret(int pos);
    void caretToEnd() { setCaret(length()); }
    int length() const { return length_; }
    // True when the text holds a carriage return (Return was pressed into the box).
    bool hasCarriageReturn() const { return carriageReturns_ > 0; }

    // What the toolkit does with a key once the key-down handler has run.
    void insertAtCaret(std::string_view utf8);  // typed character, Return's CR LF, pasted text
    void backspace();
    void deleteForward();
    void caretLeft() { setCaret(caret_ - 1); }
    void caretRight() { setCaret(caret_ + 1); }

    std::function<void()> onChange;

private:
    void changed();
    void erase(std::size_t from, std::size_t to);  // bytes; one character
    std::string text_;
    int caret_ = 0;
    std::size_t caretByte_ = 0;
    int length_ = 0;
    std::size_t carriageReturns_ = 0;
};

class ScrollBar {
public:
    int minimum() const { return min_; }
    int maximum() const { return max_; }
    int value() const { return value_; }
    // Lowering the maximum below the value forces the value down and raises the change event.
    void setMaximum(int m);
    // The value is kept within the range; the change event fires when it changes.
    void setValue(int v);

    std::function<void()> onChange;

private:
    int min_ = 0;
    int max_ = 0;
    int value_ = 0;
};

}  // namespace brevik
