#pragma once
// What the interpreters of the switch console's modes share (switch/SwitchModes.h declares
// each mode's interpreter and rule table).
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/switch/SwitchConsole.h"

namespace brevik::sw {

// An answer: its lines printed, then the prompt of the mode the switch is in.
inline void answer(SwitchConsole& c, std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) c.print(std::string(line));
    c.prompt(c.cliMode);
}

}  // namespace brevik::sw
