// brevik: the simulator's windows.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QRandomGenerator>
#include <QTimer>

#include "windows/CommandLine.h"
#include "engine/Echo.h"
#include "windows/ExamClock.h"
#include "script/HandIn.h"
#include "windows/HandInDesk.h"
#include "script/KeptSessions.h"
#include "windows/Pictures.h"
#include "script/Recorder.h"
#include "windows/Replay.h"
#include "windows/SessionKeeper.h"
#include "windows/Twips.h"
#include "engine/Simulator.h"
#include "windows/WindowHost.h"
#include "windows/Zoom.h"
#ifdef BREVIK_FIRST_PAINT_PROBE
// The start-up benchmarks' build of this program ends at the main window's first paint.
#include "windows/FirstPaint.h"
#include "windows/MainWindow.h"
#endif

namespace {

int refuse(const std::string& message) {
    std::fprintf(stderr, "brevik: %s\n", message.c_str());
    return 2;
}

// A recording that stopped being written is told once, on standard error and in a window that
// takes no keyboard: the console keeps it, and what the student types goes on reaching the
// console, not the warning (which a Space would close unread).
void recordingFailed(const std::string& path) {
    const std::string text = "The recording to " + path +
                             " stopped: the file cannot be written any more (is the disk full?). What happens from "
                             "now on is not recorded.";
    std::fprintf(stderr, "brevik: %s\n", text.c_str());
    brevik::windows::showRecordingWarning(QString::fromStdString(text));
}

// brevik --hand-in [FILE]: the session (the newest kept one of this login without FILE) gets
// its `handin` event where it can be written and no running copy holds it, and is copied into
// the hand-in folder; the receipt goes to standard output. A folder that does not answer within
// five seconds is told, and the program ends (the session stays where it is).
int handInFromCommandLine(const brevik::windows::Options& options) {
    std::string session = options.handInFile;
    if (session.empty()) {
        const brevik::SessionFolder folder(brevik::keptSessionsFolder(options.settings));
        session = folder.newestWithEvents(brevik::currentIdentity().login);
        if (session.empty()) return refuse("there is no kept session to hand in in " + brevik::echoed(folder.dir().string(), 400));
    }
    const std::string& handInFolder = options.settings.handInFolder.value;
    if (handInFolder.empty()) return refuse("no hand-in folder is set: handInFolder in the settings (brevik --settings)");
    brevik::HandedIn before;
    std::string error;
    if (!brevik::verifyHandedIn(session, before, error))
        return refuse("cannot hand in " + brevik::echoed(session, 400) + ": " + error);
    if (!brevik::SessionLock::heldElsewhere(session)) {
        const int fd = ::open(session.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        char last = 0;
        const int rd = ::open(session.c_str(), O_RDONLY | O_CLOEXEC);
        const bool endsWhole = rd >= 0 && ::lseek(rd, -1, SEEK_END) >= 0 && ::read(rd, &last, 1) == 1 && last == '\n';
        if (rd >= 0) ::close(rd);
        if (fd >= 0 && endsWhole) {
            const bool written = ::write(fd, "handin\n", 7) == 7;
            if (!written) std::fprintf(stderr, "brevik: the hand-in could not be noted in %s\n", brevik::echoed(session, 400).c_str());
        }
        if (fd >= 0) ::close(fd);
    }
    auto outcome = std::make_shared<std::promise<std::pair<bool, std::pair<brevik::HandInReceipt, std::string>>>>();
    auto result = outcome->get_future();
    const std::string base = brevik::sessionHandInName(session, before.label, std::time(nullptr));
    std::thread([outcome, session, handInFolder, base] {
        brevik::HandInReceipt receipt;
        std::string why;
        const bool ok = brevik::handInCopy(session, handInFolder, base, receipt, why);
        outcome->set_value({ok, {receipt, why}});
    }).detach();
    if (result.wait_for(std::chrono::milliseconds(brevik::windows::HandInDesk::kAnswerWithinMs)) != std::future_status::ready) {
        std::fprintf(stderr, "brevik: the hand-in folder %s does not answer (a network share that hangs?); the session "
                             "stays in %s\n", brevik::echoed(handInFolder, 400).c_str(), brevik::echoed(session, 400).c_str());
        std::fflush(nullptr);
        std::_Exit(1);
    }
    const auto [ok, detail] = result.get();
    if (!ok) return refuse("not handed in: " + detail.second + "; the session stays in " + brevik::echoed(session, 400));
    std::printf("Handed in as %s/%s\nTasks done: %s\nChecksum: %s\n", detail.first.folder.c_str(), detail.first.file.c_str(),
                before.tasks.c_str(), detail.first.checksum.c_str());
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Options are read before any window system is opened, so --help and --version work on a
    // machine without a display, and a missing display is told in one line.
    brevik::windows::Options options = brevik::windows::parseOptions(argc, argv);
    if (options.exitNow) return options.exitStatus;
    if (options.handIn) return handInFromCommandLine(options);
    // The fonts' configuration is read meanwhile.
    brevik::windows::FontConfigWarmUp fontConfig;

    // A recording opened from the desktop (brevik FILE): Replay, or Continue where it is this
    // login's own session (or a copy of it). A file that does not play is refused first.
    std::optional<QApplication> early;
    if (options.openedFile) {
        const std::string file = options.continueFile;
        brevik::windows::ReplayScript check;
        if (std::string error; !brevik::windows::loadReplay(file, check, error))
            return refuse("cannot open " + brevik::echoed(file, 400) + ": " + error);
        const std::string owner = brevik::recordingLogin(file);
        const bool own = owner.empty() || owner == brevik::echoed(brevik::currentIdentity().login, 200);
        brevik::windows::watchStartUp();
        early.emplace(argc, argv);
        brevik::windows::endStartUpWatch();
        brevik::windows::nameApplication();
        fontConfig.wait();
        switch (brevik::windows::askReplayOrContinue(QString::fromStdString(file), own ? QString() : QString::fromStdString(owner))) {
        case brevik::windows::Opening::Replay:
            options.replayFile = file;
            options.continueFile.clear();
            options.exam = false;
            break;
        case brevik::windows::Opening::Continue: options.continueSession = true; break;
        case brevik::windows::Opening::Cancel: return 0;
        }
    }

    // A file-size limit reached while recording fails the write (the recorder tells it), instead
    // of ending the program and the student's session with it.
    std::signal(SIGXFSZ, SIG_IGN);
    // A file that cannot be recorded to, or a recording that does not play, is refused before
    // any window opens.
    std::unique_ptr<brevik::RecordingFile> recording;
    std::unique_ptr<brevik::SessionLock> recordLock;
    if (!options.recordFile.empty()) {
        std::string error;
        recording = brevik::RecordingFile::open(options.recordFile, brevik::Recorder::steadyClock(),
                                                brevik::recordingDescription(), error);
        if (!recording) return refuse(error);
        // Another copy of the program cannot continue the file meanwhile.
        recordLock = brevik::SessionLock::take(options.recordFile, error);
    }
    std::optional<brevik::windows::ReplayScript> replay;
    if (!options.replayFile.empty()) {
        replay.emplace();
        std::string error;
        if (!brevik::windows::loadReplay(options.replayFile, *replay, error))
            return refuse("cannot replay " + brevik::echoed(options.replayFile, 400) + ": " + error);
    }

    // A session to continue is read and played before any window opens: on a thread of its
    // own, while the window system opens and the fonts are read.
    brevik::windows::SessionKeeper keeper(options);
    if (std::string error; !keeper.startPreparing(error)) return refuse(error);

    // Without a display the recording just begun goes again.
    brevik::windows::watchStartUp([&recording, &keeper] {
        if (recording) recording->discard();
        // The play ends before the program does; a session that does not play is refused with
        // its reason, as it is where a display opens.
        if (std::string error; !keeper.finishPreparing(error)) std::exit(refuse(error));
    });
    std::optional<QApplication> app;
    if (!early) app.emplace(argc, argv);
    brevik::windows::endStartUpWatch();
    if (keeper.preparing()) {
        fontConfig.wait();
        brevik::windows::loadFonts();
        if (std::string error; !keeper.finishPreparing(error)) return refuse(error);
    }
    brevik::windows::nameApplication();
    // The main window's close box ends the program; hiding it (for the switch console) does not.
    QApplication::setQuitOnLastWindowClosed(false);

    keeper.begin();  // may ask whether to continue the last session
    brevik::Simulator& sim = keeper.sim();
    fontConfig.wait();
    brevik::windows::WindowHost host(sim);  // also brings in the pictures
    host.setHintsAllowed(brevik::windows::hintsGiven(options));
    brevik::windows::registerWindows(host);
#ifdef BREVIK_FIRST_PAINT_PROBE
    host.registerForm("Form1", [](brevik::windows::WindowHost& h) {
        auto* w = new brevik::windows::MainWindow(h);
        new ExitAtFirstPaint(w);
        return w;
    });
#endif
    if (brevik::RecordingFile* file = recording ? recording.get() : keeper.recording()) {
        file->recorder().onFailure = [path = file->path(), &host] {
            host.setKeptIn({});  // quitting now loses what follows
            recordingFailed(path);
        };
        sim.setObserver(&file->recorder());
        host.setKeptIn(QString::fromStdString(file->path()));
    }
    // The windows open where the student left them: in the session continued, or, for a new
    // session, where they stood at the end of the last one.
    if (!replay) {
        if (keeper.continuing()) host.restorePlaces(keeper.keptPlaces());
        else host.restorePlaces(brevik::windows::lastPlaces());
    }
    brevik::RecordingFile* placesFile = recording ? recording.get() : keeper.recording();
    host.onPlaceLine = [&host, placesFile](const std::string& line) {
        if (placesFile) placesFile->recorder().mark(line);
        brevik::windows::rememberPlaces(host.placeLines());
    };
    // Hand In, where the settings name a folder and this run's session is in a file.
    std::unique_ptr<brevik::windows::HandInDesk> desk;
    const brevik::RecordingFile* kept = placesFile;
    if (!options.settings.handInFolder.value.empty() && kept) {
        desk = std::make_unique<brevik::windows::HandInDesk>(host, options.settings.handInFolder.value, kept->path());
        host.handInDesk = desk.get();
    }
    std::unique_ptr<brevik::windows::ExamClock> examClock;
    if (options.exam) {
        examClock = std::make_unique<brevik::windows::ExamClock>(host, options.examMinutes, desk.get());
        host.examClock = examClock.get();
    }
    host.sync();
    if (!replay) host.restoreStacking();
    // What the first paint does without: every window's icon (drawn at several sizes for the
    // window system) and the pruning of the kept sessions, just after it.
    QTimer::singleShot(0, qApp, [&keeper] {
        QApplication::setWindowIcon(brevik::windows::pictureIcon(QStringLiteral(":/router.svg")));
        keeper.prune();
    });
    // A session that was to be recorded and is not says so at once, and again when quitting.
    if (!keeper.notKept().empty()) {
        host.setNotKept(QString::fromStdString(keeper.notKept()));
        brevik::windows::showRecordingWarning(QStringLiteral("This run is not recorded: %1. What you do now is lost when "
                                                             "Brevik ends.")
                                                  .arg(QString::fromStdString(keeper.notKept())));
    } else if (!keeper.notice().empty()) {
        brevik::windows::showRecordingWarning(QString::fromStdString(keeper.notice()));
    }
    if (examClock) examClock->start();
    if (options.quiz) {
        const std::uint32_t seed = options.seed ? *options.seed : QRandomGenerator::global()->generate();
        host.act([&] { sim.startQuiz(*options.quiz, seed); });
    }
    std::unique_ptr<brevik::windows::ReplayDriver> driver;
    if (replay) {
        driver = std::make_unique<brevik::windows::ReplayDriver>(host, std::move(*replay), options.speed);
        driver->start();
    }
    const int status = QApplication::exec();
    driver.reset();
    host.flushPlaces();
    host.onPlaceLine = nullptr;
    sim.setObserver(nullptr);
    keeper.end();
    return status;
}
