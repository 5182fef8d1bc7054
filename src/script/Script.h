#pragma once
// The scripted driver: plays a file of events (typing, keys, clicks, text edits, dumps) on a
// fresh simulator through the same entry points the windows use.
#include <iosfwd>
#include <string>

namespace brevik {

class Simulator;

// The whole state as one line of JSON (no line break).
std::string dumpJson(const Simulator& sim);

// Plays the script read from `in`; dumps go to `out`, the message about a malformed line to
// `err`. Returns the exit status: 0 when every line was understood, 2 otherwise.
int runScript(std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace brevik
