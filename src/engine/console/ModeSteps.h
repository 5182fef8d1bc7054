#pragma once
// The steps that the answers of every mode of the router console end with: the prompt of a
// mode, the mode taken and saved (SavedModeRow) or not, and the help answers. One set for all
// the modes: each interpreter names the mode it answers in (stay<InterfaceConfig>), so the
// same step reads the same everywhere.
#include <initializer_list>
#include <string_view>

#include "engine/console/RouterConsole.h"

namespace brevik {

// The prompt of `mode`, the console in `mode`, and `mode` saved: a way into another mode.
inline void enterMode(RouterConsole& c, int mode) {
    c.prompt(mode);
    c.saveMode(mode);
}

// The prompt of Mode, the console in Mode, and Saved in SavedModeRow (Mode itself unless the
// mode is saved as another: a sub-interface is saved as interface configuration).
template <int Mode, int Saved = Mode>
void stay(RouterConsole& c) {
    c.prompt(Mode);
    c.saveMode(Saved);
    if constexpr (Saved != Mode) c.cliMode = Mode;
}

// The prompt of Mode and the console in Mode; SavedModeRow is left as it is.
template <int Mode>
void stayUnsaved(RouterConsole& c) {
    c.prompt(Mode);
    c.cliMode = Mode;
}

// An answer of several lines: its lines, then the prompt of Mode, Mode saved (listing) or
// SavedModeRow left as it is (listingUnsaved).
template <int Mode>
void listing(RouterConsole& c, std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) c.print(std::string(line));
    stay<Mode>(c);
}
template <int Mode>
void listingUnsaved(RouterConsole& c, std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) c.print(std::string(line));
    stayUnsaved<Mode>(c);
}

// A help answer: its lines, then the prompt of Mode, Mode saved.
template <int Mode>
void help(RouterConsole& c, std::initializer_list<std::string_view> lines) {
    listing<Mode>(c, lines);
}

}  // namespace brevik
