// Kept sessions in the real windows, offscreen. A session worked through the widgets by a
// separate process is killed with SIGKILL at random points and continued each time into the
// same file: the continued windows hold exactly what a headless play of the file gives, and the
// file plays as one session. At start, the newest kept session that holds work is offered once,
// named by what it holds; Continue records on into the same file; a session that does not play
// is named with what is wrong and never offered as Continue. A disk that fills stops keeping,
// once, and damages nothing written.
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>

#include <sys/resource.h>

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "script/Events.h"
#include "script/Report.h"
#include "script/Script.h"
#include "windows/Quit.h"
#include "windows/SessionKeeper.h"
#include "engine/Simulator.h"
#include "windows/WindowHost.h"

namespace fs = std::filesystem;
using brevik::windows::SessionKeeper;
using brevik::windows::WindowHost;

namespace {

// Read in binary, so comparisons see the bytes exactly as written.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Plays the script with no windows and returns the simulator's JSON dump. When play fails, it
// returns "line N: message" instead, so a failed comparison shows where play stopped.
std::string headlessState(const std::string& script) {
    brevik::ScriptPlayer player;
    std::istringstream in(script);
    const brevik::PlayOutcome outcome = brevik::playLines(in, player, nullptr);
    if (!outcome.played()) return "line " + std::to_string(outcome.line) + ": " + outcome.message;
    return brevik::dumpJson(player.simulator());
}

// Options that continue FILE rather than asking about kept sessions.
brevik::windows::Options continueOptions(const std::string& file) {
    brevik::windows::Options options;
    options.continueSession = true;
    options.continueFile = file;
    return options;
}

// The console lives in Form1 or Form31, whichever is visible, with Form1 tried first. Returns null
// when neither is visible.
QWidget* commandLine(WindowHost& host) {
    for (const char* form : {"Form1", "Form31"})
        if (auto* w = host.window(form); w && w->isVisible()) return w->findChild<QWidget*>(QStringLiteral("txtCommandLine"));
    return nullptr;
}

// Waits at most 1000 × 10 ms = 10 s while the host pauses, so the next key is not sent mid-pause.
void waitOutPauses(WindowHost& host) {
    for (int i = 0; i < 1000 && host.pausing(); ++i) QTest::qWait(10);
}

// The child process: continues FILE and works the windows as a student does, at random, until
// it is killed.
int workUntilKilled(const std::string& file, unsigned seed) {
    int argc = 1;
    char name[] = "kept_session_child";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    SessionKeeper keeper(continueOptions(file));
    std::string error;
    // prepare plays FILE and must succeed before begin starts recording on into it.
    if (!keeper.prepare(error)) qFatal("%s", error.c_str());
    keeper.begin();
    if (!keeper.recording()) qFatal("not recording");
    WindowHost host(keeper.sim());
    brevik::windows::registerWindows(host);
    keeper.sim().setObserver(&keeper.recording()->recorder());
    host.sync();
    // The seed comes from the parent's fixed sequence, so each child acts differently but every
    // run repeats.
    std::mt19937 random(seed);
    const char* lines[] = {"", "en", "Tacos", "conf t", "int fa0/0", "ip address 10.10.10.1 255.255.255.0", "no shut",
                           "exit", "end", "sh ip int brief", "sh run", "ip route 0.0.0.0 0.0.0.0 10.10.10.2", "?"};
    const char* routers[] = {"Command10", "Image24", "Image26"};
    // The loop has no exit; the parent's SIGKILL is the only way it ends.
    while (true) {
        QWidget* line = commandLine(host);
        auto* main = host.window("Form1");
        // Out of 20: picks 0–13 type one of the lines and press Return, 14–15 press Space, 16–17
        // click one of the three router buttons, and 18–19 click item 1 of the Challenge list, or
        // Command20 while that list is hidden.
        const unsigned pick = random() % 20;
        if (pick < 14 && line) {
            QTest::keyClicks(line, QString::fromLatin1(lines[random() % std::size(lines)]));
            QTest::keyClick(line, Qt::Key_Return);
        } else if (pick < 16 && line) {
            QTest::keyClick(line, Qt::Key_Space);
        } else if (pick < 18 && main && main->isVisible()) {
            auto* button = main->findChild<QWidget*>(QString::fromLatin1(routers[random() % 3]));
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        } else if (main && main->isVisible()) {
            auto* list = main->findChild<QListWidget*>(QStringLiteral("Challenge"));
            if (list && list->isVisible()) {
                // Clicks land on the viewport at the item's rectangle, as a mouse click on a list
                // does.
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
            } else {
                auto* button = main->findChild<QWidget*>(QStringLiteral("Command20"));
                QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            }
        }
        waitOutPauses(host);
    }
}

// The child process of a disk that fills: files may grow to `limit` bytes only (writes beyond
// fail as on a full disk); it continues FILE, types the lines of kDiskLines through the
// windows, and prints the windows' state and whether the recording stopped.
const char* const kDiskLines[] = {"", "en", "Tacos", "conf t", "int fa0/0", "ip address 10.10.10.1 255.255.255.0",
                                  "no shut", "exit", "hostname Bergen", "end", "sh ip int brief"};
// 12 rounds of the 11 lines in kDiskLines make 132 lines typed, far more than a 1500-byte file can
// hold.
constexpr int kDiskRounds = 12;

int typeOnAFullDisk(const std::string& file, long limit) {
    // Ignoring SIGXFSZ makes a write past RLIMIT_FSIZE fail with an error instead of killing the
    // process, which is how the recorder meets a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    int argc = 1;
    char name[] = "kept_session_child";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    SessionKeeper keeper(continueOptions(file));
    std::string error;
    if (!keeper.prepare(error)) qFatal("%s", error.c_str());
    keeper.begin();
    if (!keeper.recording()) qFatal("not recording");
    // The limit is set after begin, so it applies only to writes made from here on.
    const rlimit small{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
    setrlimit(RLIMIT_FSIZE, &small);
    int failures = 0;
    // Counts each failure the recorder reports; the parent expects exactly one.
    keeper.recording()->recorder().onFailure = [&] { ++failures; };
    WindowHost host(keeper.sim());
    brevik::windows::registerWindows(host);
    keeper.sim().setObserver(&keeper.recording()->recorder());
    host.sync();
    for (int round = 0; round < kDiskRounds; ++round)
        for (const char* text : kDiskLines) {
            QTest::keyClicks(commandLine(host), QString::fromLatin1(text));
            QTest::keyClick(commandLine(host), Qt::Key_Return);
            waitOutPauses(host);
        }
    // Detached before the dump. Stdout carries the failure count on the first line and the
    // windows' state on the second.
    keeper.sim().setObserver(nullptr);
    std::printf("%d\n%s\n", failures, brevik::dumpJson(keeper.sim()).c_str());
    return 0;
}

}  // namespace

class KeptSessionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void killedAnywhereContinuesFromTheLastEventWritten();
    void theNewestSessionWithWorkIsOfferedOnceAndContinuedInTheSameFile();
    void aSessionThatDoesNotPlayIsNamedWithWhatIsWrong();
    void theQuestionIsOneSmallWindowWithContinueAndStartAfresh();
    void aDiskThatFillsStopsKeepingAndDamagesNothing();
    void aContinuedRunRecordsOrSaysAtOnceThatItDoesNot();

private:
    // Lies under XDG_DATA_HOME, which initTestCase points at dataHome.
    fs::path sessions() const { return fs::path(dataHome.path().toStdString()) / "brevik" / "sessions"; }
    QTemporaryDir dataHome;
};

void KeptSessionTest::initTestCase() {
    QVERIFY(dataHome.isValid());
    // Must be set before sessionsFolder is first asked for. The comparison confirms the folder
    // resolved inside the temporary directory.
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    QCOMPARE(brevik::windows::sessionsFolder().toStdString(), sessions().string());
}

void KeptSessionTest::init() {
    std::error_code ec;
    fs::remove_all(sessions(), ec);
    // Removes what earlier slots stored under the sessions settings group, so answers given there
    // do not carry over.
    QSettings().remove(QStringLiteral("sessions"));
}

void KeptSessionTest::killedAnywhereContinuesFromTheLastEventWritten() {
    QTemporaryDir dir;
    const fs::path file = fs::path(dir.path().toStdString()) / "session.brevik";
    std::ofstream(file) << "# brevik-recording 1\n# Recorded by the test\n";
    // A fixed seed, so the child seeds and kill times repeat from run to run.
    std::mt19937 random(20261213);
    const int rounds = 6;
    for (int round = 0; round < rounds; ++round) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The child is this same executable, run with --work, offscreen and with its stderr
        // forwarded here.
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--work"), QString::fromStdString(file.string()), QString::number(random())});
        QVERIFY(child.waitForStarted());
        // The kill comes between 400 and 1999 ms after start, at a random point in the child's
        // work.
        QTest::qWait(400 + static_cast<int>(random() % 1600));
        QCOMPARE(child.state(), QProcess::Running);  // it was still working
        child.kill();                                // SIGKILL
        QVERIFY(child.waitForFinished());

        // Continued in the windows: exactly the state of the events written, no line cut.
        const std::string written = readFile(file);
        // Continues the killed child's file in this process, in real windows, exactly as the child
        // did.
        SessionKeeper keeper(continueOptions(file.string()));
        std::string error;
        QVERIFY2(keeper.prepare(error), error.c_str());
        keeper.begin();
        QVERIFY(keeper.recording());
        QCOMPARE(keeper.path(), file.string());
        WindowHost host(keeper.sim());
        brevik::windows::registerWindows(host);
        host.sync();
        // The continued windows must match a headless play of the bytes as found, including any
        // last line the kill cut short.
        QCOMPARE(brevik::dumpJson(keeper.sim()), headlessState(written));
        for (const auto& [form, entry] : keeper.sim().windows.entries())
            if (entry.visible && host.window(form)) QVERIFY2(host.window(form)->isVisible(), form.c_str());
        keeper.end();
        // Every whole line written stays as it was.
        QCOMPARE(readFile(file).rfind(written.substr(0, written.rfind('\n') + 1), 0), 0u);
    }
    // One session from start to end: every run's start is in it, and it plays.
    const std::string whole = readFile(file);
    QVERIFY2(std::count(whole.begin(), whole.end(), '\n') > 100, whole.c_str());  // the children worked
    std::istringstream in(whole);
    const brevik::FileGrade grade = brevik::gradeScript(in, "session");
    QVERIFY2(grade.played, grade.error.c_str());
    // Runs are counted as one start plus two continuations per round, the child's and this
    // check's: with 6 rounds, 1 + 12 = 13.
    QCOMPARE(grade.runs.size(), std::size_t(1 + 2 * rounds));  // each child and each check continued it
}

void KeptSessionTest::theNewestSessionWithWorkIsOfferedOnceAndContinuedInTheSameFile() {
    fs::create_directories(sessions());
    const fs::path older = sessions() / "2026-12-12_14-00-00.brevik";
    // An older kept session holding the header and the first 60 lines of the model answers, so it
    // has work to offer.
    std::string text = "# brevik-recording 1\n# Recorded by brevik 3.0, started 2026-12-12T14:00:00+0000\n";
    std::ifstream lab(std::string(BREVIK_MODEL_ANSWERS_DIR) + "/static-routes.script");
    int lines = 0;
    for (std::string line; std::getline(lab, line) && lines < 60; ++lines) text += line + "\n";
    std::ofstream(older) << text;

    QString asked;
    int questions = 0;
    // Default options, so the keeper looks for a kept session itself. The ask callback stands in
    // for the dialog: it counts questions, keeps the description and answers Continue only when no
    // problem is given.
    auto startRun = [&](bool answer) {
        auto keeper = std::make_unique<SessionKeeper>(brevik::windows::Options{});
        keeper->ask = [&, answer](const QString& holds, const QString& problem) {
            ++questions;
            asked = holds;
            return problem.isEmpty() && answer;
        };
        keeper->begin();
        return keeper;
    };

    {  // Continue: the state of the session, recorded on into the same file.
        auto keeper = startRun(true);
        QCOMPARE(questions, 1);
        QVERIFY2(asked.startsWith(QStringLiteral("Static Routes: ")) && asked.contains(QStringLiteral(" of 12 tasks, ")),
                 qPrintable(asked));
        QCOMPARE(keeper->path(), older.string());
        QCOMPARE(brevik::dumpJson(keeper->sim()), headlessState(text));
        WindowHost host(keeper->sim());
        brevik::windows::registerWindows(host);
        keeper->sim().setObserver(&keeper->recording()->recorder());
        host.sync();
        QWidget* line = commandLine(host);
        QVERIFY(line);
        QTest::keyClicks(line, QStringLiteral("sh ip route"));
        QTest::keyClick(line, Qt::Key_Return);
        waitOutPauses(host);
        keeper->sim().setObserver(nullptr);
        const std::string state = brevik::dumpJson(keeper->sim());
        keeper->end();
        // Replaying the whole file, with the newly typed line, must give the state the windows
        // ended in.
        QCOMPARE(headlessState(readFile(older)), state);
        QCOMPARE(fs::directory_iterator(sessions()) == fs::directory_iterator(), false);
        // Continuing wrote into the older file, so the folder still holds exactly one session.
        QCOMPARE(std::distance(fs::directory_iterator(sessions()), fs::directory_iterator()), 1);
    }
    {  // Start afresh: a new file, and the question is not asked again.
        auto keeper = startRun(false);
        // Start afresh is the second time the question is asked, and begin creates a new file at
        // once.
        QCOMPARE(questions, 2);
        QVERIFY(keeper->path() != older.string());
        QVERIFY(fs::exists(keeper->path()));
        const std::string fresh = keeper->path();
        keeper->end();
        // end removes a new file in which nothing happened.
        QVERIFY2(!fs::exists(fresh), "a run in which nothing happened was kept");
        auto again = startRun(true);
        // After Start afresh, the older session is not offered again, so the count stays at 2.
        QCOMPARE(questions, 2);
        QVERIFY(again->path() != older.string());
        again->end();
    }
}

void KeptSessionTest::aSessionThatDoesNotPlayIsNamedWithWhatIsWrong() {
    fs::create_directories(sessions());
    const fs::path edited = sessions() / "2026-12-12_14-00-00.brevik";
    // The fifth line holds an event the player does not know, so the file cannot be played.
    const std::string text = "# brevik-recording 1\n# Recorded by hand\nline\nline en\nfrob\n";
    std::ofstream(edited) << text;
    QString problem;
    SessionKeeper keeper{brevik::windows::Options{}};
    keeper.ask = [&](const QString&, const QString& why) {
        problem = why;
        // The keeper passes the problem to ask and does not continue the file, whatever the
        // answer.
        return true;  // even a Continue does not continue it
    };
    keeper.begin();
    QVERIFY2(problem.contains(QStringLiteral("line 5: unknown event 'frob'")), qPrintable(problem));
    QVERIFY(keeper.path() != edited.string());
    keeper.end();
    // The file that does not play is left byte for byte as it was.
    QCOMPARE(readFile(edited), text);
}

void KeptSessionTest::theQuestionIsOneSmallWindowWithContinueAndStartAfresh() {
    for (const bool clickContinue : {true, false}) {
        QStringList texts;
        // A zero-time shot runs once askToContinue's dialog is modal and its event loop turns. It
        // reads the texts and clicks one button, which ends the dialog.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            texts << box->text() << box->informativeText();
            auto* go = box->findChild<QPushButton*>(QStringLiteral("continue"));
            auto* afresh = box->findChild<QPushButton*>(QStringLiteral("startAfresh"));
            QVERIFY(go && afresh);
            QCOMPARE(go->text(), QStringLiteral("Continue"));
            QCOMPARE(afresh->text(), QStringLiteral("Start afresh"));
            (clickContinue ? go : afresh)->click();
        });
        const bool answer =
            brevik::windows::askToContinue(QStringLiteral("Static Routes: 7 of 12 tasks, yesterday 14:32"), QString());
        QCOMPARE(answer, clickContinue);
        QCOMPARE(texts, (QStringList{QStringLiteral("Continue where you stopped?"),
                                     QStringLiteral("Static Routes: 7 of 12 tasks, yesterday 14:32")}));
    }
    // A session that cannot be continued: Start afresh alone.
    bool onlyAfresh = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        // With a problem given, the box has no continue button, and Start afresh closes it.
        onlyAfresh = !box->findChild<QPushButton*>(QStringLiteral("continue"));
        box->findChild<QPushButton*>(QStringLiteral("startAfresh"))->click();
    });
    QVERIFY(!brevik::windows::askToContinue(QStringLiteral("s.brevik, today 08:00"), QStringLiteral("line 5: unknown event")));
    QVERIFY(onlyAfresh);
}

void KeptSessionTest::aDiskThatFillsStopsKeepingAndDamagesNothing() {
    QTemporaryDir dir;
    const fs::path file = fs::path(dir.path().toStdString()) / "session.brevik";
    std::ofstream(file) << "# brevik-recording 1\n# Recorded by the test\n";
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--fill"), QString::fromStdString(file.string()), QStringLiteral("1500")});
    // The child gets up to two minutes to type all 132 lines.
    QVERIFY(child.waitForFinished(120000));
    QCOMPARE(child.exitCode(), 0);
    const QList<QByteArray> out = child.readAllStandardOutput().split('\n');
    QVERIFY(out.size() >= 2);
    // The recorder's failure was reported once, although many later writes could not be made.
    QCOMPARE(out[0], QByteArray("1"));  // told once

    // The student's work went on in the windows.
    std::string all;
    for (int round = 0; round < kDiskRounds; ++round)
        for (const char* text : kDiskLines) all += "line " + std::string(text) + "\n";
    // The child's state matches a headless play of all the lines, so the work went on after
    // keeping stopped.
    QCOMPARE(out[1].toStdString(), headlessState(all));

    // What was written continues: the events before the disk filled, whole.
    const std::string written = readFile(file);
    QVERIFY(written.size() <= 1500);
    brevik::Simulator sim;
    brevik::ContinuedRecording recording;
    std::string error;
    // playToContinue plays the file and reports in wholeBytes how many leading bytes form whole
    // events.
    QVERIFY2(brevik::playToContinue(file.string(), sim, recording, error), error.c_str());
    // Continuing the file gives the state of those whole events alone. That state differs from the
    // child's end state, since later events were never kept.
    QCOMPARE(brevik::dumpJson(sim), headlessState(written.substr(0, recording.wholeBytes)));
    QVERIFY(brevik::dumpJson(sim) != out[1].toStdString());
}

// A continued run that does not record says so at once, in a warning that takes no keyboard,
// and again in the quit question: with keeping turned off, and when the file cannot be
// recorded on.
void KeptSessionTest::aContinuedRunRecordsOrSaysAtOnceThatItDoesNot() {
    QTemporaryDir dir;
    const fs::path file = fs::path(dir.path().toStdString()) / "session.brevik";
    std::ofstream(file) << "# brevik-recording 1\n# Recorded by the test\nclick Form1.Command10\nenter\n";
    {
        brevik::windows::Options off = continueOptions(file.string());
        // With keepSessions off, begin makes no recording, and notKept names the setting as the
        // reason.
        off.settings.keepSessions.value = false;
        SessionKeeper keeper(off);
        std::string error;
        QVERIFY2(keeper.prepare(error), error.c_str());
        keeper.begin();
        QVERIFY(!keeper.recording());
        QVERIFY2(keeper.notKept().find("keepSessions=false") != std::string::npos, keeper.notKept().c_str());
        keeper.end();
    }
    // A run that did not record adds no continuation marker to the file.
    QVERIFY(readFile(file).find("\n# Continued by brevik ") == std::string::npos);
    {
        SessionKeeper keeper(continueOptions(file.string()));
        std::string error;
        QVERIFY2(keeper.prepare(error), error.c_str());
        keeper.begin();
        QVERIFY(keeper.recording());
        QVERIFY(keeper.notKept().empty());
        keeper.end();
    }
    // A run that records appends a continuation marker, even when nothing else happens.
    QVERIFY(readFile(file).find("\n# Continued by brevik ") != std::string::npos);

    // The file ends in a line being typed, and changes between the reading and the recording:
    // the run does not record, and tells why.
    std::ofstream(file, std::ios::app) << "type ping 10";
    SessionKeeper keeper(continueOptions(file.string()));
    std::string error;
    QVERIFY2(keeper.prepare(error), error.c_str());
    // Appended between prepare and begin, so the file no longer matches what prepare read.
    std::ofstream(file, std::ios::app) << ".1";
    const std::string before = readFile(file);
    keeper.begin();
    QVERIFY(!keeper.recording());
    QVERIFY2(keeper.notKept().find("it changed while it was read") != std::string::npos, keeper.notKept().c_str());
    QCOMPARE(readFile(file), before);  // nothing written into it
    const brevik::windows::QuitQuestion q =
        brevik::windows::quitQuestion(QString(), QString::fromStdString(keeper.notKept()));
    QVERIFY(q.text.contains(QStringLiteral("lose this run")));
    QVERIFY(q.details.contains(QString::fromStdString(keeper.notKept())));

    brevik::windows::showRecordingWarning(QStringLiteral("This run is not recorded"));
    // The warning is found among the top-level widgets by its object name, and only while it is
    // visible.
    auto shownWarning = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("recordingWarning") && w->isVisible()) return qobject_cast<QMessageBox*>(w);
        return static_cast<QMessageBox*>(nullptr);
    };
    QTRY_VERIFY(shownWarning());
    QMessageBox* warning = shownWarning();
    QVERIFY(warning->isVisible());
    QVERIFY(!warning->isModal());
    QVERIFY(warning->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    QVERIFY(warning->testAttribute(Qt::WA_ShowWithoutActivating));  // the keyboard stays at the console
    // Deleted by hand once it has been checked.
    delete warning;
}

int main(int argc, char* argv[]) {
    // Four arguments with --fill or --work make this a child run. It returns the child's exit code
    // before any QApplication for the tests is made.
    if (argc == 4 && std::string(argv[1]) == "--fill") return typeOnAFullDisk(argv[2], std::stol(argv[3]));
    if (argc == 4 && std::string(argv[1]) == "--work") return workUntilKilled(argv[2], static_cast<unsigned>(std::stoul(argv[3])));
    QApplication app(argc, argv);
    // Its own organization name gives the tests a settings file of their own, which init clears.
    QCoreApplication::setOrganizationName(QStringLiteral("BrevikKeptSessionTest"));  // its own settings file
    KeptSessionTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "KeptSessionTest.moc"
