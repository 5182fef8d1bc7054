#pragma once
// The trace of a scripted session: after each typed line, the console and mode it was typed
// in, the rules that answered it ("rejected" when the rejection message replaced it, "offered
// again" when nothing answered) and the checklist tasks it ticked. The answer to "why did
// this task not tick?".
#include <iosfwd>
#include <string>

namespace brevik {

class ScriptPlayer;

// Plays `in` on `player` and writes the trace to `out` (no dumps); the message about a
// malformed line goes to `err`. Returns the exit status, as runScript does.
// The name of a console mode ("global configuration") and of a device ("Router A", "Switch").
std::string modeName(bool atSwitch, int mode);
std::string deviceName(int device);

int traceScript(std::istream& in, ScriptPlayer& player, std::ostream& out, std::ostream& err);

}  // namespace brevik
