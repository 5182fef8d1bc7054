#pragma once
// The events of the script format, one per line: reading a line into an event, playing an
// event on a simulator, and writing the line of a key press. Reading and writing share one
// table of key names, so that every key press the windows send has one spelling that reads
// back as the same key press.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/console/Keys.h"

namespace brevik {

class Simulator;

struct ScriptEvent {
    enum class Kind { Type, Enter, Line, Key, Paste, Click, Choose, Set, Close, Focus, Scroll, Wait, Dump, Quiz, Hint, Exam, HandIn };
    Kind kind = Kind::Dump;
    std::string target;  // click, set, close: FORM.CONTROL or FORM; hint: the task's id
    std::string text;    // type, line, paste, set
    KeyPress key;        // key
    int number = 0;      // choose (entry), scroll (value), wait (milliseconds), quiz answer (1 to 4),
                         // hint (level 1 or 2), exam start (minutes)
    // quiz: "subnet" or "acl" (a new round from `seed` in `edition`), "answer", "next", "close"
    std::string quizAction;  // also exam: "start" or "end"
    std::uint32_t seed = 0;
    int edition = 1;
    // wait: a number beyond the longest wait, read as the longest (the report flags it)
    std::string outOfRange;
};

// The first line of a recording names the version of its format; later versions may add events.
// Format 2 adds the edition of a quiz round ("quiz subnet 42 edition 2") and the hint event.
inline constexpr int kRecordingFormat = 2;
inline constexpr std::string_view kRecordingMark = "# brevik-recording ";

// The format a recording's first line declares; 0 when the line is not such a mark (a plain
// script). A number too large to read counts as a later format.
int declaredFormat(std::string_view firstLine);

// A header field of a recording, after its description: "# login: alice", "# name: ...",
// "# host: ...", "# started: ...".
bool isHeaderField(std::string_view line);

// Blank lines and lines starting with '#' carry no event.
bool isEventLine(std::string_view line);
// A line that keeps where the student left the windows ("#@ place Form33 560 414 517 354",
// "#@ front Form33 Form3"): a comment to every reader of scripts, which no replay narrates.
bool isPlaceLine(std::string_view line);

// Reads one event line; false, with what is wrong in `error`, when it is malformed.
bool parseEvent(std::string_view line, ScriptEvent& event, std::string& error);

// Plays an event through the simulator's entry points. A wait takes no time; a dump prints
// the state to `out` (skipped when `out` is null). False, with the reason, when the simulator
// refuses the event (a click on a window that is not visible).
bool playEvent(Simulator& sim, const ScriptEvent& event, std::ostream* out, std::string& error);

// The NAME of `key NAME` for a key press: modifiers "ctrl-", "alt-", "shift-" in that order,
// then the key. Empty when the key press has no name (a typed character is a `type` event,
// Return without modifiers is `enter`, text arriving without a key-down is `paste`).
std::string keyName(const KeyPress& key);

// The text of a `paste` event: backslash, carriage return, line feed and tab are written
// "\\", "\r", "\n", "\t"; other control bytes "\xHH". readPasted is its inverse; it fails on
// an escape it does not know.
std::string writePasted(std::string_view text);
bool readPasted(std::string_view written, std::string& text, std::string& error);

}  // namespace brevik
