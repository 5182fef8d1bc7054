#pragma once
// The steps that the answers of every mode of the router console end with: the prompt of a
// mode, the mode taken and saved (SavedModeRow) or not, the help answers, and the questions of
// the copy dialogue with the file server. One set for all the modes: each interpreter names
// the mode it answers in (stay<InterfaceConfig>), so the same step reads the same everywhere.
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

// A help answer: its lines, then the prompt of Mode, Mode saved.
template <int Mode>
void help(RouterConsole& c, std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) c.print(std::string(line));
    stay<Mode>(c);
}

// ---- The copy dialogue with the file server (its steps: step:: in RouterConsole.h)

// A step of the dialogue was reached (its element of StepFlags is set).
inline bool reached(const RouterConsole& c, int stepFlag) { return c.flags.StepFlags[stepFlag] == 1; }
inline void markSteps(RouterConsole& c, std::initializer_list<int> stepFlags) {
    for (int f : stepFlags) c.flags.StepFlags[f] = 1;
}

// The question stands where the prompt would be (in the host-name row); the answer is typed
// behind it.
inline void ask(RouterConsole& c, std::string_view question) {
    c.setRow(HostnameRow, std::string(question));
    c.pendingLine = c.hostname();
}

// A help answer inside the dialogue: its line, then the waiting question again; Mode saved.
template <int Mode>
void dialogueHelp(RouterConsole& c, std::string_view line) {
    c.print(std::string(line));
    c.pendingLine = c.hostname();
    c.saveMode(Mode);
}

}  // namespace brevik
