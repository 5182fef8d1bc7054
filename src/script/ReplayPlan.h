#pragma once
// A recording laid out for a replay in the windows: one step per key press or other event,
// each with the time to wait before it. A `type` line's characters are spread evenly over the
// wait that follows the line (the time the student took from the first character to the next
// event), at most kMostBetweenCharacters apart; the rest of that wait comes after the last
// character. A script without any wait (written by hand) plays at a steady demonstration pace.
// The comment block in front of a step is its narration, which the replay shows; in front of
// a wait, it comes as a step of its own (a wait event, which does nothing) as the wait begins.
//
// The steps are made as the replay asks for them, from lines read as they are needed: a long
// recording, or a long `type` line, never stands in memory as steps all at once.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "script/Events.h"

namespace brevik {

struct ReplayStep {
    int line = 0;               // in the file
    std::int64_t delayMs = 0;   // before this step, at normal speed
    ScriptEvent event;          // a `type` step types one character
    std::string narration;      // the comment block in front of it (empty: none new)
};

inline constexpr std::int64_t kMostBetweenCharacters = 250;
inline constexpr std::int64_t kDemoTypingMs = 90;   // without waits: between characters
inline constexpr std::int64_t kDemoPauseMs = 800;   // without waits: before each event

// Hands out a script's steps in order. `nextLine` gives the script's lines one by one (false
// at the end); `paced` tells whether the script holds any `wait` line (see scriptIsPaced). The
// lines must be well formed (play them headless first); a malformed line is passed over.
class ReplayPlanner {
public:
    using LineSource = std::function<bool(std::string& line)>;
    ReplayPlanner(LineSource nextLine, bool paced);

    // The next step; false when there is none left.
    bool next(ReplayStep& step);

private:
    struct Item {
        int line = 0;
        ScriptEvent event;
        std::string narration;
    };
    bool readItem(Item& item);   // the next event line and the comments in front of it
    bool peek();                 // fills ahead_ when a line is left; false otherwise
    void startItem();            // takes ahead_ as the item in hand

    LineSource nextLine_;
    bool paced_;
    int lineNumber_ = 0;          // of the last line read
    bool header_ = false;         // still in a recording's header: lines 1 and 2 and the fields after them
    std::string narration_;       // comments read since the last event
    bool paragraphEnded_ = false;
    std::optional<Item> ahead_;   // read, not yet in hand
    bool ended_ = false;          // nextLine_ has no more lines

    Item item_;                   // the item in hand
    std::size_t offset_ = 0;      // of its next character (typing)
    bool typing_ = false;         // its characters are being handed out
    bool enterLeft_ = false;      // a `line` item's Return is still to come
    std::int64_t between_ = 0;    // between its characters
    std::int64_t presses_ = 0;    // its characters (and Return)
    std::int64_t pending_ = 0;    // the wait before the next step; below 0 when typing used it up
    std::string carried_;         // narration of passed-over items (dumps, waits)
};

// Whether a line is a well-formed `wait` line: a script with any such line keeps its pace.
bool isWaitLine(const std::string& line);

// A recording ready for a replay in the windows.
struct ReplayScript {
    std::string file;
    std::string description;  // the recording's header comment
    int lines = 0;            // in the file
    std::unique_ptr<ReplayPlanner> plan;  // reads the file on as the replay asks for steps
};

// Reads a recording and plays it headless first, so that a malformed line, an event the
// windows would refuse or a recording of a later format is told before any window opens.
// The file is then read again as the replay goes, never held whole.
bool loadReplay(const std::string& path, ReplayScript& script, std::string& error);

// All the steps of the script's lines (the first line numbered 1).
std::vector<ReplayStep> planReplay(const std::vector<std::string>& lines);

}  // namespace brevik
