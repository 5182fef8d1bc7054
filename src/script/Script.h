#pragma once
// The scripted driver: plays a file of events (typing, keys, clicks, text edits, dumps) on a
// fresh simulator through the same entry points the windows use.
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace brevik {

class Simulator;

// The whole state as one line of JSON (no line break).
std::string dumpJson(const Simulator& sim);

// Plays script lines one at a time on one fresh simulator, as runScript does with a file.
class ScriptPlayer {
public:
    ScriptPlayer();
    ~ScriptPlayer();
    ScriptPlayer(const ScriptPlayer&) = delete;
    ScriptPlayer& operator=(const ScriptPlayer&) = delete;

    // Plays one line (blank and comment lines do nothing); dumps go to `out`. Returns false,
    // with the message in `error`, when the line is not understood or its event is refused.
    bool play(std::string_view line, std::ostream& out, std::string& error);
    Simulator& simulator() { return *sim_; }

private:
    std::unique_ptr<Simulator> sim_;
};

// Plays the script read from `in`; dumps go to `out`, the message about a malformed line to
// `err`. Returns the exit status: 0 when every line was understood, 2 otherwise.
int runScript(std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace brevik
