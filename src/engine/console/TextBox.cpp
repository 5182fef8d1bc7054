/*
 * Implements the UTF-8 helpers, the text box and the scroll bar declared in the header. A byte
 * starts a character unless it has the form 10xxxxxx. After each key edit, the text box updates
 * its character length, the caret's byte offset and its carriage-return count by the amount that
 * changed, without rescanning the text. Each edit ends by raising the change event. The scroll bar
 * keeps its value inside its range and raises its event only when the value moves.
 */
#include "engine/console/TextBox.h"

#include <algorithm>
#include <cstdlib>

namespace brevik {

namespace {
// Continuation bytes have the bit pattern 10xxxxxx; every other byte, ASCII or lead, begins a
// character. Example: 0xA9 & 0xC0 = 0x80, so it continues; 0xC3 & 0xC0 = 0xC0, so it leads.
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

int utf8Length(std::string_view s) {
    int n = 0;
    for (unsigned char c : s)
        if (!isContinuation(c)) ++n;
    return n;
}

// Counts lead bytes until the pos-th is reached. For "aéb" (bytes 61 C3 A9 62) and pos 2, the
// leads are at 0, 1 and 3, so the result is 3. A pos at or past the length gives the text's size.
std::size_t utf8Offset(std::string_view s, int pos) {
    if (pos <= 0) return 0;
    int n = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (!isContinuation(static_cast<unsigned char>(s[i]))) {
            if (n == pos) return i;
            ++n;
        }
    }
    return s.size();
}

std::string lowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool sameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

void TextBox::assign(std::string_view s) {
    text_.assign(s.data(), s.size());
    length_ = utf8Length(text_);
    carriageReturns_ = static_cast<std::size_t>(std::count(text_.begin(), text_.end(), '\r'));
    // The caret and its byte offset are reset together, so the pair is consistent before the
    // change handler runs; that handler may call assign again.
    caret_ = 0;
    caretByte_ = 0;
    changed();
}

void TextBox::setCaret(int pos) {
    // Clamping makes caretLeft at position 0 and caretRight at the end do nothing.
    pos = std::clamp(pos, 0, length_);
    if (pos == length_) {
        caretByte_ = text_.size();
    } else if (pos == 0) {
        caretByte_ = 0;
    } else {
        // Walk from the caret, or from whichever end is nearer.
        const auto isLead = [this](std::size_t i) { return !isContinuation(static_cast<unsigned char>(text_[i])); };
        int from = caret_;
        std::size_t byte = caretByte_;
        // Starts from whichever point is fewest characters away: the caret, the start or the end.
        // Example: length 10, caret 8, pos 2 gives distance 6 from the caret, 2 from the start and
        // 8 from the end, so the walk starts at 0.
        if (pos < std::abs(pos - caret_)) from = 0, byte = 0;
        if (length_ - pos < std::abs(pos - caret_)) from = length_, byte = text_.size();
        for (; from < pos; ++from)
            do ++byte; while (byte < text_.size() && !isLead(byte));
        for (; from > pos; --from)
            do --byte; while (byte > 0 && !isLead(byte));
        caretByte_ = byte;
    }
    caret_ = pos;
}

void TextBox::insertAtCaret(std::string_view utf8) {
    if (utf8.empty()) return;
    text_.insert(caretByte_, utf8);
    const int added = utf8Length(utf8);
    caretByte_ += utf8.size();
    caret_ += added;
    length_ += added;
    carriageReturns_ += static_cast<std::size_t>(std::count(utf8.begin(), utf8.end(), '\r'));
    changed();
}

// Only one character's bytes are ever passed in, so the length drops by exactly one; the carriage
// returns are counted before the bytes are removed.
void TextBox::erase(std::size_t from, std::size_t to) {
    carriageReturns_ -= static_cast<std::size_t>(std::count(text_.begin() + from, text_.begin() + to, '\r'));
    text_.erase(from, to - from);
    --length_;
}

void TextBox::backspace() {
    if (caret_ <= 0) return;
    const std::size_t to = caretByte_;
    // Moving the caret back one character gives the start byte of the character to remove, and
    // leaves the caret where that character began.
    setCaret(caret_ - 1);
    erase(caretByte_, to);
    changed();
}

void TextBox::deleteForward() {
    if (caret_ >= length_) return;
    const std::size_t from = caretByte_;
    const int at = caret_;
    // setCaret is used only to find where the next character ends; the caret is then put back,
    // because deleting forward leaves it in place.
    setCaret(caret_ + 1);
    const std::size_t to = caretByte_;
    caret_ = at;
    caretByte_ = from;
    erase(from, to);
    changed();
}

void TextBox::changed() {
    if (onChange) onChange();
}

void ScrollBar::setMaximum(int m) {
    max_ = std::max(m, min_);
    // Only lowering the maximum can fire the event; raising it above the value leaves the value
    // alone.
    if (value_ > max_) {
        value_ = max_;
        if (onChange) onChange();
    }
}

void ScrollBar::setValue(int v) {
    v = std::clamp(v, min_, max_);
    // Setting the current value again raises no event, so a handler that sets the value it was
    // given does not loop.
    if (v == value_) return;
    value_ = v;
    if (onChange) onChange();
}

}  // namespace brevik
