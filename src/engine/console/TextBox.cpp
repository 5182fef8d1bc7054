#include "console/TextBox.h"

#include <algorithm>

namespace brevik {

namespace {
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

int utf8Length(std::string_view s) {
    int n = 0;
    for (unsigned char c : s)
        if (!isContinuation(c)) ++n;
    return n;
}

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

void TextBox::assign(std::string s) {
    text_ = std::move(s);
    caret_ = 0;
    changed();
}

void TextBox::setCaret(int pos) { caret_ = std::clamp(pos, 0, length()); }

void TextBox::insertAtCaret(std::string_view utf8) {
    if (utf8.empty()) return;
    text_.insert(utf8Offset(text_, caret_), utf8);
    caret_ += utf8Length(utf8);
    changed();
}

void TextBox::backspace() {
    if (caret_ <= 0) return;
    const std::size_t from = utf8Offset(text_, caret_ - 1);
    const std::size_t to = utf8Offset(text_, caret_);
    text_.erase(from, to - from);
    --caret_;
    changed();
}

void TextBox::deleteForward() {
    if (caret_ >= length()) return;
    const std::size_t from = utf8Offset(text_, caret_);
    const std::size_t to = utf8Offset(text_, caret_ + 1);
    text_.erase(from, to - from);
    changed();
}

void TextBox::changed() {
    if (onChange) onChange();
}

void ScrollBar::setMaximum(int m) {
    max_ = std::max(m, min_);
    if (value_ > max_) {
        value_ = max_;
        if (onChange) onChange();
    }
}

void ScrollBar::setValue(int v) {
    v = std::clamp(v, min_, max_);
    if (v == value_) return;
    value_ = v;
    if (onChange) onChange();
}

}  // namespace brevik
