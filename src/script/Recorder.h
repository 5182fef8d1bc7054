#pragma once
// The session recorder: told of every accepted entry-point call, it writes the call's script
// line at once and flushes it, so that a crash or a killed program loses at most the event in
// progress. Typed characters that follow each other go on one `type` line, written character
// by character; a `wait` line before an event gives the milliseconds since the start of the
// event before it, so that a replay keeps the pace.
#include <cstdint>
#include <fstream>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "engine/EntryObserver.h"

namespace brevik {

class Recorder : public EntryObserver {
public:
    // Milliseconds on a clock that never goes back.
    using Clock = std::function<std::int64_t()>;
    // The milliseconds since this call, on the system's steady clock.
    static Clock steadyClock();

    // A typed character that follows the one before after more than this many milliseconds
    // starts a new `type` line, so that a replay pauses where the student paused.
    static constexpr std::int64_t kTypingPause = 1000;

    // Writes the header at once: the format line, then `description` as a comment (the
    // program's version and the start time). The time before the first event counts from here.
    // A recorder that goes on with a recording (`header` false) writes only the comment.
    using CutBack = std::function<bool(std::streamoff size)>;
    Recorder(std::ostream& out, Clock clock, std::string_view description, bool header = true, CutBack cut = {});
    ~Recorder() override;  // ends the line being typed
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Comment lines ("# " and the text, one per line of `text`) after the events so far.
    void comment(std::string_view text);
    // One line that readers skip as they skip comments (a place line, see isPlaceLine), as it is.
    void mark(std::string_view line);

    // False once a write failed; `onFailure` is called once, at the first failed write. Then
    // a last comment line tells that the recording stopped and why (where the file still
    // takes it), and nothing more is written.
    bool good() const { return good_; }
    std::function<void()> onFailure;
    // An event (or a typed character) was written since the header.
    bool wroteEvents() const { return wroteEvents_; }

    // The longest wait one `wait` line holds; a longer pause is written as several.
    static constexpr std::int64_t kLongestWait = 2147483647;

    // Set by the file that holds the recording: cuts the file back to `size` bytes, so that a
    // write that failed half-way leaves no broken line behind; false when it cannot.
    CutBack cutBack;

    void pressed(const KeyPress& key) override;
    void focused() override;
    void scrolled(int value) override;
    void clicked(std::string_view target) override;
    void chose(int entry) override;
    void textSet(std::string_view target, std::string_view text) override;
    void closed(std::string_view form) override;
    void quizStarted(QuizKind kind, std::uint32_t seed, int edition) override;
    void quizAnswered(int choice) override;
    void quizNext() override;
    void quizClosed() override;
    void hinted(std::string_view taskId, int level) override;
    void examStarted(int minutes) override;
    void examEnded() override;
    void handedIn() override;

private:
    void typed(std::string_view character);
    void event(std::string_view line);  // ends a typed line, writes the wait and the line
    void endTyping();
    std::string waitLines(std::int64_t now) const;  // the wait since the last event, if any
    void put(std::string_view text);    // writes, and keeps the reason of a failed write
    void wrote();                       // flushes, and notices a failed write
    void stopped(const char* reason);   // the last line, after a failed write

    std::ostream& out_;
    Clock clock_;
    std::int64_t lastEvent_ = 0;  // when the last event started
    bool typing_ = false;         // a `type` line is open
    std::int64_t lastTyped_ = 0;  // when its last character came
    bool good_ = true;
    int failure_ = 0;              // errno of the write that failed
    std::streamoff safeEnd_ = -1;  // where the output last ended whole (-1: not known)
    bool safeEndsLine_ = true;     // and whether it ended a line there
    bool wroteEvents_ = false;
};

// A recording on disk: the file and the recorder that writes it.
class RecordingFile {
public:
    // Opens `path` for a new recording and writes its header; null, with the reason in
    // `error`, when it cannot be written. An existing file that is not empty is refused, so
    // that an earlier session is never overwritten.
    static std::unique_ptr<RecordingFile> open(const std::string& path, Recorder::Clock clock,
                                               std::string_view description, std::string& error);
    // Opens `path`, a recording that goes on, for appending: writes `description` as a comment
    // and records after it (the caller has checked that the file ends with a whole line).
    static std::unique_ptr<RecordingFile> append(const std::string& path, Recorder::Clock clock,
                                                 std::string_view description, std::string& error);
    ~RecordingFile();
    Recorder& recorder() { return *recorder_; }
    // Drops the recording: the file goes again when this recording made it.
    void discard();
    const std::string& path() const { return path_; }

private:
    RecordingFile() = default;
    std::string path_;
    bool madeHere_ = false;
    std::ofstream file_;
    std::unique_ptr<Recorder> recorder_;
};

// Who records, where and when: the header fields after the description.
struct RecordingIdentity {
    std::string login, name, host;
    std::string started;  // YYYY-MM-DDTHH:MM:SS+hhmm, local time
};
// The account, its real name (where the system has one), the host name and the time now.
RecordingIdentity currentIdentity();
// The fields as header lines after the description, each "\nKEY: VALUE" (login, name, host,
// started; empty ones left out).
std::string recordingHeaderFields(const RecordingIdentity& who);

// "Recorded by brevik VERSION, started YYYY-MM-DDTHH:MM:SS+hhmm" for the current local time,
// followed by the header fields of the current account and host; with `continued`, the one line
// "Continued by brevik VERSION, started ..." that each continued run starts with.
std::string recordingDescription(bool continued = false);

}  // namespace brevik
