/*
 * Records each run into the folder of kept sessions and asks, in small dialogs, whether to
 * continue or replay a session. A SessionKeeper is driven in a fixed order: prepare (or
 * startPreparing, then finishPreparing) before any window opens, begin once the window system is
 * up, prune after the first window shows, and end at exit. startPreparing locks the session to
 * continue and plays it on a worker thread into the keeper's simulator. begin either offers the
 * newest kept session or goes straight to recording, appending to the continued file or creating a
 * new one. A failure to record is kept in notKept_ by warn and the run goes on; lesser notes go to
 * notice_ by tell.
 */
#include "windows/SessionKeeper.h"

#include <cstdio>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

#include "engine/Echo.h"

namespace brevik::windows {

namespace fs = std::filesystem;

namespace {

// offerNewest compares the stored value whole with declinedMark of the newest session, so a
// declined session is not offered again until its name or its size differs.
const QString kDeclined = QStringLiteral("sessions/declined");  // "NAME|SIZE" of the session not continued

// Returns 0 when stat fails; that 0 is then handed to whenSaid like any other time.
std::time_t writtenAt(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mtime : 0;
}

// The error code keeps file_size from throwing; on an error its non-throwing overload yields
// uintmax_t(-1), so even an unreadable file gets a mark.
QString declinedMark(const std::string& path) {
    std::error_code ec;
    return QString::fromStdString(fs::path(path).filename().string()) + QLatin1Char('|') +
           QString::number(static_cast<qulonglong>(fs::file_size(path, ec)));
}

}  // namespace

QString sessionsFolder(const Settings& settings) { return QString::fromStdString(keptSessionsFolder(settings)); }

bool keepingWanted(const Settings& settings) { return settings.keepSessions.value; }

// When a problem is given, no Continue button exists and go stays null, so the result is false
// whatever closes the box, Escape included.
bool askToContinue(const QString& holds, const QString& problem) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Brevik"),
                    problem.isEmpty() ? QStringLiteral("Continue where you stopped?")
                                      : QStringLiteral("The last session cannot be continued."));
    box.setObjectName(QStringLiteral("ContinuePrompt"));
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(problem.isEmpty() ? holds : holds + QStringLiteral("\n") + problem);
    QPushButton* go = nullptr;
    if (problem.isEmpty()) {
        go = box.addButton(QStringLiteral("Continue"), QMessageBox::AcceptRole);
        go->setObjectName(QStringLiteral("continue"));
    }
    QPushButton* afresh = box.addButton(QStringLiteral("Start afresh"), QMessageBox::RejectRole);
    afresh->setObjectName(QStringLiteral("startAfresh"));
    // Return answers with Continue when it is offered, otherwise with Start afresh.
    box.setDefaultButton(go ? go : afresh);
    box.setEscapeButton(afresh);
    box.exec();
    return go && box.clickedButton() == go;
}

// Cancel is returned for the Cancel button and for any other way of closing the box; with
// otherLogin set only Replay or Cancel can come back.
Opening askReplayOrContinue(const QString& file, const QString& otherLogin) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Brevik"),
                    QStringLiteral("Open %1").arg(QString::fromStdString(fs::path(file.toStdString()).filename().string())));
    box.setObjectName(QStringLiteral("OpenRecording"));
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(otherLogin.isEmpty()
                               ? QStringLiteral("Replay the recording in the windows, or continue the session where it stopped?")
                               : QStringLiteral("This session was recorded by %1: it can be replayed, not continued.").arg(otherLogin));
    QPushButton* replay = box.addButton(QStringLiteral("&Replay"), QMessageBox::AcceptRole);
    replay->setObjectName(QStringLiteral("replay"));
    QPushButton* go = nullptr;
    if (otherLogin.isEmpty()) {
        go = box.addButton(QStringLiteral("C&ontinue"), QMessageBox::AcceptRole);
        go->setObjectName(QStringLiteral("continue"));
    }
    QPushButton* cancel = box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancel"));
    box.setDefaultButton(go ? go : replay);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == replay) return Opening::Replay;
    if (go && box.clickedButton() == go) return Opening::Continue;
    return Opening::Cancel;
}

// Heap-made and deleted on close, not modal and not taking focus, so the call returns at once and
// typing keeps reaching the console.
void showRecordingWarning(const QString& text) {
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Brevik"), text);
    box->setObjectName(QStringLiteral("recordingWarning"));
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->setAttribute(Qt::WA_ShowWithoutActivating);
    box->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    box->show();
}

// The simulator exists from the start, so sim() can be used before any session is played;
// offerNewest may later swap in another one.
SessionKeeper::SessionKeeper(const Options& options)
    : options_(options), folder_(keptSessionsFolder(options.settings)), sim_(std::make_unique<Simulator>()) {}

// playing_ is declared after sim_ but before playingPath_ and playingWhy_, which are destroyed
// before it; waiting here keeps the background play from outliving what it reads and writes.
SessionKeeper::~SessionKeeper() {
    if (playing_.valid()) playing_.wait();
}

// A run that records to or replays a named file is never kept, and an exam is kept even with
// --no-keep.
bool SessionKeeper::keeping() const {
    if (!options_.recordFile.empty() || !options_.replayFile.empty()) return false;
    // An exam is always kept: its hand-in copies the kept file.
    return options_.exam || (!options_.noKeep && keepingWanted(options_.settings));
}

bool SessionKeeper::prepare(std::string& error) { return startPreparing(error) && finishPreparing(error); }

bool SessionKeeper::startPreparing(std::string& error) {
    // Without --continue nothing is played; playing_ stays invalid and finishPreparing returns
    // true at once.
    if (!options_.continueSession) return true;
    std::string path = options_.continueFile;
    if (path.empty()) {
        // With no file named, the newest kept session of this login that holds events; empty when
        // there is none.
        path = folder_.newestWithEvents(currentIdentity().login);
        if (path.empty()) {
            error = "there is no kept session to continue in " + echoed(folder_.dir().string(), 400);
            return false;
        }
    }
    auto refuse = [&](const std::string& why) {
        error = "cannot continue " + echoed(path, 400) + ": " + why;
        return false;
    };
    // Two copies of the program never write into one file. The lock is taken before the file
    // is read, so that nothing can be written into it between the reading and the recording;
    // a copy that was just killed lets it go as the system ends it, which is waited for.
    std::string why;
    // The file is locked only when this run will record into it and can write it; otherwise it is
    // only checked that no other copy holds it, waiting up to kLockWaitMs for a killed copy's lock
    // to go.
    if (keeping() && ::access(path.c_str(), W_OK) == 0) {
        lock_ = SessionLock::take(path, why, kLockWaitMs);
        if (!lock_) return refuse(why);
    } else if (SessionLock::heldElsewhere(path, kLockWaitMs)) {
        return refuse("another copy of Brevik is recording into it");
    }
    playingPath_ = path;
    playingWhy_.clear();
    // The worker uses playingPath_, sim_, continued_ and playingWhy_; none of them may be touched
    // until finishPreparing has its result.
    playing_ = std::async(std::launch::async, [this] { return playToContinue(playingPath_, *sim_, continued_, playingWhy_); });
    return true;
}

bool SessionKeeper::finishPreparing(std::string& error) {
    if (!playing_.valid()) return true;
    // get() blocks until the play ends and leaves playing_ invalid, so preparing() turns false and
    // a second call returns true without playing again.
    if (!playing_.get()) {
        error = "cannot continue " + echoed(playingPath_, 400) + ": " + playingWhy_;
        return false;
    }
    continuing_ = true;
    if (const std::string note = continued_.note(); !note.empty()) std::fprintf(stderr, "brevik: %s\n", note.c_str());
    return true;
}

// When this run is not kept nothing is recorded, and only a continued session leads to a warning.
void SessionKeeper::begin() {
    if (!keeping()) {
        // A session continued from the command line is played, and the student told at once
        // that this run is not recorded.
        if (continuing_) warn("keeping sessions is turned off (keepSessions=false in the settings)");
        return;
    }
    if (!continuing_) offerNewest();
    startRecording();
}

void SessionKeeper::offerNewest() {
    // Only a session of this login is offered (a shared data folder holds others').
    const std::string path = folder_.newestWithEvents(currentIdentity().login);
    if (path.empty()) return;
    QSettings settings;
    const QString mark = declinedMark(path);
    if (settings.value(kDeclined).toString() == mark) return;  // asked once already

    // Played into a separate simulator, so sim_ stays as it is when the student starts afresh.
    auto candidate = std::make_unique<Simulator>();
    ContinuedRecording recording;
    std::string why;
    const bool plays = playToContinue(path, *candidate, recording, why);
    const SessionWork work = plays ? sessionWork(*candidate) : SessionWork{};
    // A session that cannot be played is still offered, with its problem, so the student learns
    // the file is kept as it is.
    if (plays && !work.any) return;  // nothing to lose by starting afresh

    // A nonzero now, set by tests, stands for the current time.
    const std::time_t current = now ? now : std::time(nullptr);
    const QString when = QString::fromStdString(whenSaid(writtenAt(path), current));
    QString holds = plays ? QString::fromStdString(work.summary) + QStringLiteral(", ") + when
                          : QString::fromStdString(fs::path(path).filename().string()) + QStringLiteral(", ") + when;
    if (plays && !recording.note().empty()) holds += QStringLiteral("\n") + QString::fromStdString(recording.note());
    const QString problem = plays ? QString()
                                  : QString::fromStdString(echoed(why, 200)) +
                                        QStringLiteral("\nThe file is kept as it is: ") + QString::fromStdString(path);
    // Declining, or any answer about a session that cannot be played, stores the mark so the same
    // file is not asked about again.
    if (!ask(holds, problem) || !plays) {
        settings.setValue(kDeclined, mark);
        return;
    }
    // A writable file is locked here; a read-only one gets no lock, and startRecording then
    // records into a copy. When locking fails, tell is used and continuing_ stays false, so a new
    // session is recorded instead.
    if (::access(path.c_str(), W_OK) == 0) {
        lock_ = SessionLock::take(path, why);
        if (!lock_) return tell("Cannot continue " + echoed(path, 400) + ": " + why + "; a new session begins.");
    }
    // Only after the lock is the played simulator and recording adopted.
    sim_ = std::move(candidate);
    continued_ = std::move(recording);
    continuing_ = true;
}

void SessionKeeper::startRecording() {
    std::string error;
    const std::time_t start = now ? now : std::time(nullptr);
    if (continuing_) {
        // Here no lock means the file could not be written: create makes and locks a new file in
        // the folder, and the continued session is copied over it before recording goes on there.
        if (!lock_) {
            // A file that cannot be written (one handed out read-only) goes on as a copy.
            const std::string copy = folder_.create(start, lock_, error);
            if (copy.empty()) return warn(error);
            std::error_code ec;
            fs::copy_file(continued_.path, copy, fs::copy_options::overwrite_existing, ec);
            if (ec) return warn("cannot copy " + echoed(continued_.path, 400) + " to " + echoed(copy, 400) + ": " + ec.message());
            tell(echoed(continued_.path, 400) + " cannot be written: this run is recorded into a copy, " + echoed(copy, 400) + ".");
            continued_.path = copy;
        }
        // The continued file has to end with a whole event before anything is appended; when that
        // cannot be arranged, this run is not recorded.
        if (!endWithWholeEvent(continued_, error)) return warn("cannot record on into " + echoed(continued_.path, 400) + ": " + error);
        recording_ = RecordingFile::append(continued_.path, Recorder::steadyClock(), recordingDescription(true), error);
        if (!recording_) return warn(error);
        path_ = continued_.path;
    } else {
        const std::string path = folder_.create(start, lock_, error);
        if (path.empty()) return warn(error);
        recording_ = RecordingFile::open(path, Recorder::steadyClock(), recordingDescription(), error);
        if (!recording_) return warn(error);
        path_ = path;
        // Only a file this run created is marked new; a copy made for continuing holds the old
        // session and so is never removed by end().
        madeNew_ = true;
    }
}

// Nothing is pruned while no file is recorded into; the current file is passed so the budget never
// removes it.
void SessionKeeper::prune() {
    if (!path_.empty()) folder_.prune(budget, {fs::path(path_)});
}

// The recording is closed before the empty file is removed, and the lock is let go last, so no
// other copy can take the file while it is still being written.
void SessionKeeper::end() {
    const bool nothingHappened = recording_ && madeNew_ && !recording_->recorder().wroteEvents();
    recording_.reset();
    if (nothingHappened) {
        std::error_code ec;
        fs::remove(path_, ec);
    }
    lock_.reset();
}

// Unlike warn, the run is still recorded; the message is shown to the student through notice().
void SessionKeeper::tell(const std::string& message) {
    notice_ = message;
    std::fprintf(stderr, "brevik: %s\n", message.c_str());
}

void SessionKeeper::warn(const std::string& message) {
    // Told on standard error now, and in the windows once they show (see notKept()).
    notKept_ = message;
    std::fprintf(stderr, "brevik: This session is not kept: %s.\n", message.c_str());
}

}  // namespace brevik::windows
