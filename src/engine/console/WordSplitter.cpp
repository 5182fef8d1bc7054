/*
 * Cuts a line at its blanks into 1-based word slots, working with 1-based positions, and joins the
 * slots back into a history entry.
 */
#include "engine/console/WordSplitter.h"

namespace brevik {

namespace {
// 1-based position of the first blank at or after 1-based position `from`; 0 when none.
std::size_t blankFrom(std::string_view t, std::size_t from) {
    if (from == 0) from = 1;
    if (from > t.size()) return 0;
    const auto at = t.find(' ', from - 1);
    return at == std::string_view::npos ? 0 : at + 1;
}
// Characters from 1-based position `from`, `count` of them (npos: to the end).
std::string mid(std::string_view t, std::size_t from, std::size_t count = std::string_view::npos) {
    if (from == 0 || from > t.size()) return {};
    return std::string(t.substr(from - 1, count));
}
}  // namespace

bool splitWords(std::string_view t, WordSlots& slots) {
    const std::size_t s = blankFrom(t, 1);
    // a is the second blank. Without one, slot 1 takes everything after the first blank, or the
    // whole line when there is no blank, and slots 2 to 6 are emptied.
    const std::size_t a = blankFrom(t, s + 1);
    if (a == 0) {
        slots[1] = s == 0 ? std::string(t) : mid(t, s + 1);
        for (int i = 2; i <= 6; ++i) slots[i].clear();
        return s != 0;
    }
    // Slot 1 runs from the first blank through the second and keeps both blanks. For "R> show ip
    // x", s=3 and a=8, so slot 1 is " show ", slot 2 "ip" and slot 3 "x".
    slots[1] = mid(t, s, a - s + 1);
    const std::size_t b = blankFrom(t, a + 1);
    if (b == 0) {
        slots[2] = mid(t, a + 1);
        return true;
    }
    slots[2] = mid(t, a + 1, b - a - 1);
    const std::size_t c = blankFrom(t, b + 1);
    if (c == 0) {
        slots[3] = mid(t, b + 1);
        return true;
    }
    slots[3] = mid(t, b + 1, c - b - 1);
    const std::size_t d = blankFrom(t, c + 1);
    if (d == 0) {
        slots[4] = mid(t, c + 1);
        return true;
    }
    slots[4] = mid(t, c + 1, d - c - 1);
    // Slot 5 takes the rest of the line, blanks included; past the first-blank case, slot 6 is
    // left as it was.
    slots[5] = mid(t, d + 1);
    return true;
}

std::string historyEntry(const WordSlots& w) {
    std::string e;
    e.reserve(w[1].size() + w[2].size() + w[3].size() + w[4].size() + w[5].size() + 3);
    // Slot 1 already carries its blanks, so no separator follows it.
    e += w[1];
    e += w[2];
    e += ' ';
    e += w[3];
    e += ' ';
    e += w[4];
    e += ' ';
    e += w[5];
    return e;
}

}  // namespace brevik
