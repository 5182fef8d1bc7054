#pragma once
// Kept sessions: every run of the program records into one folder, one file per run named by
// its start time, so that closing the program, a crash or a power cut loses nothing; a later
// run continues a session by playing it headless to its state and recording on into the same
// file. Here: reading a recording to continue it (a line cut off by a power cut is left out,
// with a note), what a session holds, the folder's files, their lock against a second copy of
// the program, and pruning the oldest beyond a budget.
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace brevik {

class Simulator;

// A recording read and played to be continued.
struct ContinuedRecording {
    std::string path;
    std::string description;       // its header comment, without "# "
    std::uintmax_t size = 0;       // of the file when read
    std::uintmax_t wholeBytes = 0; // up to the end of its last whole event
    bool typedLineOpen = false;    // it ends in a `type` line without its line end (kept whole)
    std::string cutOff;            // the bytes after the last whole event, left out (a cut line)
    bool hasEvents = false;
    std::vector<std::string> places;  // its place lines (isPlaceLine), in order
    // One line about a cut line ("" when the file ends with a whole event).
    std::string note() const;
};

// Reads `path` and plays its events on `sim` (a fresh simulator, no observer), as a recording
// that goes on. False, with the reason, when it cannot be continued: it is missing, not a
// regular file (a directory, a FIFO), unreadable, empty, of a later format, or a line does
// not play ("line 7: unknown event 'frob'").
bool playToContinue(const std::string& path, Simulator& sim, ContinuedRecording& recording, std::string& error);

// Makes the file end with its last whole event before more is appended: a cut line is
// replaced by a comment that quotes it, an open `type` line gets its line end. False, with
// the reason, when the file changed since it was read or cannot be written.
bool endWithWholeEvent(const ContinuedRecording& recording, std::string& error);

// What a played session holds, for the question whether to continue it.
struct SessionWork {
    bool any = false;     // a tick, a configured line, a host or label text
    std::string summary;  // "Static Routes: 7 of 12 tasks" (or what else it holds)
};
SessionWork sessionWork(const Simulator& sim);

// "today 14:32", "yesterday 14:32", "Mon 7 Dec 14:32" for `when`, seen at `now` (local time).
std::string whenSaid(std::time_t when, std::time_t now);

// A session file held by this program: another copy that tries to take it is refused. The
// lock goes with the process, however it ends.
class SessionLock {
public:
    // Null when another copy holds it (`error` says so) or the file cannot be opened. A copy
    // that was just killed lets its lock go only as the system tears the process down: with
    // `waitMs`, a lock held is tried again until then.
    static std::unique_ptr<SessionLock> take(const std::string& path, std::string& error, int waitMs = 0);
    ~SessionLock();
    SessionLock(const SessionLock&) = delete;
    SessionLock& operator=(const SessionLock&) = delete;
    // True when a running copy of the program holds `path` (tried again until `waitMs` passed).
    static bool heldElsewhere(const std::string& path, int waitMs = 0);

private:
    explicit SessionLock(int fd) : fd_(fd) {}
    int fd_;
};

// The folder of kept sessions.
class SessionFolder {
public:
    explicit SessionFolder(std::filesystem::path dir) : dir_(std::move(dir)) {}
    const std::filesystem::path& dir() const { return dir_; }

    // A new, empty session file named by `start` ("2026-12-13_14-32-05.brevik"; "-2", "-3"
    // when a copy started in the same second took the name), made and locked at once. The
    // folder is made when needed. Empty path, with the reason, when it cannot be made.
    std::string create(std::time_t start, std::unique_ptr<SessionLock>& lock, std::string& error) const;

    struct Entry {
        std::filesystem::path path;
        std::filesystem::file_time_type written;
        std::uintmax_t size = 0;
        bool regular = false;  // a directory or a FIFO in a session's place is never touched
    };
    // Every `.brevik` entry, the newest written first.
    std::vector<Entry> sessions() const;

    // The newest session (by the start it records, see recordedStart) that holds an event and
    // that no other running copy holds; empty when there is none. With `login`, only a session of that login (its header's `login`
    // field; a recording from before the field existed counts as the user's own).
    std::string newestWithEvents(const std::string& login = {}) const;

    struct Budget {
        std::size_t files = 200;
        std::uintmax_t bytes = 200ull * 1024 * 1024;
        std::size_t newestKept = 10;  // never pruned, whatever their size
    };
    // Removes the oldest sessions while the folder holds more than the budget, never one of
    // the newest, one in `keep` or one another copy holds. Returns the files removed.
    std::vector<std::filesystem::path> prune(const Budget& budget, const std::set<std::filesystem::path>& keep) const;

private:
    std::filesystem::path dir_;
};

// True when the file holds at least one event line (it reads only until the first one).
bool holdsEvents(const std::filesystem::path& path);

// When a session file says it was last started: the start of its last continued run ("#
// Continued by brevik 3.0, started ..."), or else the recording's own (its header's `started`
// field or description); nullopt when it says none. The start, in seconds since the epoch.
std::optional<std::int64_t> recordedStart(const std::filesystem::path& path);

// The `login` header field of a recording (it reads only its header); empty when it has none.
std::string recordingLogin(const std::filesystem::path& path);

}  // namespace brevik
