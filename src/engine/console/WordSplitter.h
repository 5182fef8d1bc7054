#pragma once
// The word splitter: cuts a line at its first five blanks into the slots P1 to P6.
// The first word (normally the prompt) is never returned.
#include <array>
#include <string>
#include <string_view>

namespace brevik {

struct WordSlots {
    std::array<std::string, 6> p{};  // p[0] is P1 ... p[5] is P6
    const std::string& operator[](int slot) const { return p[slot - 1]; }  // 1-based, as named
    std::string& operator[](int slot) { return p[slot - 1]; }
};

// Splits `line` into `slots`. Slots that the split does not reach keep the values passed in.
// Returns true when the line holds a blank, in which case the caller's pending line becomes
// the whole line.
bool splitWords(std::string_view line, WordSlots& slots);

// The history entry made from a split line: P1 & P2 & " " & P3 & " " & P4 & " " & P5.
std::string historyEntry(const WordSlots& slots);

}  // namespace brevik
