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

#include "EntryObserver.h"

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
    Recorder(std::ostream& out, Clock clock, std::string_view description);
    ~Recorder() override;  // ends the line being typed
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Comment lines ("# " and the text, one per line of `text`) after the events so far.
    void comment(std::string_view text);

    // False once a write failed; `onFailure` is called once, at the first failed write.
    bool good() const { return good_; }
    std::function<void()> onFailure;

    void pressed(const KeyPress& key) override;
    void focused() override;
    void scrolled(int value) override;
    void clicked(std::string_view target) override;
    void chose(int entry) override;
    void textSet(std::string_view target, std::string_view text) override;
    void closed(std::string_view form) override;
    void quizStarted(QuizKind kind, std::uint32_t seed) override;
    void quizAnswered(int choice) override;
    void quizNext() override;
    void quizClosed() override;

private:
    void typed(std::string_view character);
    void event(std::string_view line);  // ends a typed line, writes the wait and the line
    void endTyping();
    void wrote();                       // flushes, and notices a failed write

    std::ostream& out_;
    Clock clock_;
    std::int64_t lastEvent_ = 0;  // when the last event started
    bool typing_ = false;         // a `type` line is open
    std::int64_t lastTyped_ = 0;  // when its last character came
    bool good_ = true;
};

// A recording on disk: the file and the recorder that writes it.
class RecordingFile {
public:
    // Opens `path` for a new recording and writes its header; null, with the reason in
    // `error`, when it cannot be written. An existing file that is not empty is refused, so
    // that an earlier session is never overwritten.
    static std::unique_ptr<RecordingFile> open(const std::string& path, Recorder::Clock clock,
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

// "Recorded by brevik VERSION, started YYYY-MM-DDTHH:MM:SS+hhmm" for the current local time.
std::string recordingDescription();

}  // namespace brevik
