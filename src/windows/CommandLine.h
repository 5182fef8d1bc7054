#pragma once
// The program's command line, read before any window system is opened: --help and --version
// answer on a machine without a display, an unknown option is refused with exit status 2, and
// a missing display is told in one line instead of an abort.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "script/Settings.h"
#include "engine/quiz/Quiz.h"

namespace brevik::windows {

struct Options {
    bool exitNow = false;  // the command line was answered (help, version) or refused
    int exitStatus = 0;
    std::string recordFile;  // --record FILE: the session is recorded there
    std::string replayFile;  // --replay FILE: the recording is played in the windows
    double speed = 1.0;      // --speed X: the replay runs X times faster
    bool noKeep = false;     // --no-keep: this run's session is not kept
    bool noHints = false;    // --no-hints: the checklists give no hints
    bool continueSession = false;  // --continue [FILE]: a kept session (the newest) goes on
    std::string continueFile;      // its FILE, empty for the newest
    bool openedFile = false;       // FILE alone (a recording opened from the desktop): Replay or Continue is asked
    std::optional<QuizKind> quiz;        // --quiz subnet|acl: a quiz round opens at start
    std::optional<std::uint32_t> seed;   // --seed N: the round's seed (otherwise a random one)
    Settings settings;                   // the settings files' values (their problems told already)
    bool exam = false;                   // --exam [MINUTES] or exam=true: this run is an exam
    int examMinutes = 0;                 // its time
    bool handIn = false;                 // --hand-in [FILE]: hands the session in and ends
    std::string handInFile;              // its FILE, empty for the newest kept session

    // The command line was answered or refused: the program ends with `status`.
    static Options exitWith(int status) {
        Options o;
        o.exitNow = true;
        o.exitStatus = status;
        return o;
    }
};

// Sets the application's name and version, which the options and the windows show.
void nameApplication();

// Reads argv. The toolkit's own options (-platform, -style, ...) are left for it.
Options parseOptions(int argc, char* argv[]);

// Whether the checklists give hints in this run: not with --no-hints, nor where the settings
// say hints=false, nor in an exam.
inline bool hintsGiven(const Options& options) { return !options.noHints && options.settings.hints.value && !options.exam; }

// Until endStartUpWatch(), a window system that cannot be opened ends the program with one
// line on standard error and exit status 1, instead of the toolkit's abort; `beforeExit` runs
// first (it removes a recording that was just begun).
void watchStartUp(std::function<void()> beforeExit = {});
void endStartUpWatch();

}  // namespace brevik::windows
