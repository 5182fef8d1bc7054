#pragma once
// The scripted driver: plays a file of events (typing, keys, clicks, text edits, dumps) on a
// fresh simulator through the same entry points the windows use.
#include <cstdint>
#include <fstream>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brevik {

class Simulator;
class LineReader;

// The whole state as one line of JSON (no line break).
std::string dumpJson(const Simulator& sim);

// Plays script lines one at a time on one fresh simulator, as runScript does with a file.
class ScriptPlayer {
public:
    ScriptPlayer();
    ~ScriptPlayer();
    ScriptPlayer(const ScriptPlayer&) = delete;
    ScriptPlayer& operator=(const ScriptPlayer&) = delete;

    // Plays one line (blank and comment lines do nothing); dumps go to `out`, or nowhere when
    // it is null. Returns false, with the message in `error`, when the line is not understood
    // or its event is refused.
    bool play(std::string_view line, std::ostream* out, std::string& error);
    bool play(std::string_view line, std::ostream& out, std::string& error) { return play(line, &out, error); }
    Simulator& simulator() { return *sim_; }
    // The milliseconds of every `wait` played so far: how long the recorded session took.
    std::int64_t waited() const { return waited_; }

private:
    std::unique_ptr<Simulator> sim_;
    std::int64_t waited_ = 0;
};

// Reads one line as the driver takes it (`number` counts from 1): a byte-order mark at the
// start and the carriage return of a CR LF line end are dropped.
bool readScriptLine(std::istream& in, std::string& line, int number);

// Opens a script file; false, with the reason ("cannot read FILE: it is a directory"), when
// it cannot be read.
bool openScript(const std::string& path, std::ifstream& file, std::string& error);
// What a path that exists but is not a regular file is ("it is a FIFO (named pipe), not a
// regular file"); empty for a regular file or a path that cannot be looked at.
std::string notRegularFile(const std::string& path);

// How playing a whole script ended.
struct PlayOutcome {
    int line = 0;         // the line that stopped it; 0 when every line was played
    std::string message;  // what is wrong with that line
    bool readFailed = false;  // the input could not be read on (the message says after which line)
    int format = 0;           // the recording format its first line declares; 0 for a plain script
    std::string description;  // a recording's second line, without its "# "
    std::vector<std::string> continued;  // "Continued by ..." comments of a continued recording, without "# "
    bool played() const { return line == 0 && !readFailed; }
};

// Plays every line of `in` on `player`; dumps go to `out` (nowhere when null). A recording of
// a later format than this version reads is checked whole first and refused before anything
// plays when it holds a line this version does not understand.
PlayOutcome playLines(std::istream& in, ScriptPlayer& player, std::ostream* out);
PlayOutcome playLines(LineReader& in, ScriptPlayer& player, std::ostream* out);

// Plays the script read from `in`; dumps go to `out`, the message about a malformed line to
// `err`. Returns the exit status: 0 when every line was understood, 2 otherwise.
int runScript(std::istream& in, std::ostream& out, std::ostream& err);
int runScript(LineReader& in, std::ostream& out, std::ostream& err);

}  // namespace brevik
