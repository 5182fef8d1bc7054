#pragma once
// Every session is kept: each run records into the folder of kept sessions
// ($XDG_DATA_HOME/brevik/sessions), one file per run named by its start time. At start, when
// the newest kept session holds work, one small window asks whether to continue it; --continue
// [FILE] continues without asking. A continued session is played headless to its state and
// recorded on into the same file (a copy in the folder when the file cannot be written), so
// that the file stays one session from start to end. --no-keep, or keepSessions=false in the
// settings file, turns keeping off; a session continued by --continue then plays, and the
// student is told at once that the run is not recorded.
#include <ctime>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include <QString>

#include "windows/CommandLine.h"
#include "script/KeptSessions.h"
#include "script/Recorder.h"
#include "engine/Simulator.h"

class QWidget;

namespace brevik::windows {

// The folder of kept sessions (dataFolder of the settings, or the user's data folder).
QString sessionsFolder(const Settings& settings = Settings{});
// False when keepSessions=false stands in the settings.
bool keepingWanted(const Settings& settings);

// The question at start: true for Continue. `holds` says what the session holds and when it
// was last worked on; `problem`, when not empty, says why it cannot be continued, and the
// window then offers only Start afresh.
bool askToContinue(const QString& holds, const QString& problem);

// A recording opened from the desktop: replay it, or continue it (offered only when `otherLogin`
// is empty, that is when it is the user's own session or a copy of it).
enum class Opening { Replay, Continue, Cancel };
Opening askReplayOrContinue(const QString& file, const QString& otherLogin);

// A warning that takes no keyboard and blocks nothing (the console keeps the keyboard, and
// what the student types goes on reaching it): a recording that cannot be written.
void showRecordingWarning(const QString& text);

class SessionKeeper {
public:
    explicit SessionKeeper(const Options& options);
    ~SessionKeeper();
    SessionKeeper(const SessionKeeper&) = delete;
    SessionKeeper& operator=(const SessionKeeper&) = delete;

    // Before any window opens: the session that --continue names is read, played and
    // locked. False, with the message, when it cannot be continued.
    bool prepare(std::string& error);
    // The same in two steps: the lock is taken and the playing begun on a thread of its own
    // (it touches nothing but the simulator this keeper holds), so that the window system
    // opens meanwhile; finishPreparing() waits for it. Nothing else may use the simulator
    // between the two.
    bool startPreparing(std::string& error);
    bool finishPreparing(std::string& error);
    // True while a session is being played in the background.
    bool preparing() const { return playing_.valid(); }
    // Once the window system is open, before the lab windows: asks whether to continue the
    // newest kept session (unless --continue said so), then starts keeping this run. What
    // goes wrong with keeping is told in a warning; the run goes on without it.
    void begin();
    // At the end: a new session in which nothing happened is not kept.
    void end();
    // Keeps the folder of kept sessions within its budget (never removing the one this run
    // records into); done once the first window is on the screen.
    void prune();


    Simulator& sim() { return *sim_; }
    // True when this run continues a kept session; its place lines (where its windows stood).
    bool continuing() const { return continuing_; }
    const std::vector<std::string>& keptPlaces() const { return continued_.places; }
    RecordingFile* recording() { return recording_.get(); }
    // The file this run records into (empty when none).
    const std::string& path() const { return path_; }
    // Why this run is not recorded although it was meant to be (empty when it is, or when
    // keeping is off): the windows say it at once and in the quit question.
    const std::string& notKept() const { return notKept_; }
    // What else the student should know about where this run is kept ("FILE cannot be written:
    // this run is recorded into a copy, COPY"); empty when nothing.
    const std::string& notice() const { return notice_; }

    // How long a lock held by a copy of the program that was just killed is waited for.
    static constexpr int kLockWaitMs = 3000;

    // For tests: the question at start (askToContinue by default), the clock, the budget.
    std::function<bool(const QString& holds, const QString& problem)> ask = askToContinue;
    std::time_t now = 0;  // 0: the real time
    SessionFolder::Budget budget;

private:
    bool keeping() const;
    void offerNewest();
    void startRecording();
    void warn(const std::string& message);
    void tell(const std::string& message);

    Options options_;
    SessionFolder folder_;
    std::unique_ptr<Simulator> sim_;
    bool continuing_ = false;
    ContinuedRecording continued_;
    std::unique_ptr<SessionLock> lock_;
    std::unique_ptr<RecordingFile> recording_;
    std::string path_;
    std::string notKept_;
    std::string notice_;
    bool madeNew_ = false;
    std::future<bool> playing_;  // the background play of startPreparing()
    std::string playingPath_;
    std::string playingWhy_;
};

}  // namespace brevik::windows
