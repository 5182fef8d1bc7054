// Hand In and the exam in the windows, offscreen: the panel's button and Alt+H, named for
// assistive technology; the receipt; a folder that hangs (the windows keep answering, the
// message comes within five seconds and offers Retry; the late receipt still comes); the exam's
// time left, the ticks hidden until the hand-in, the consoles stopped and the session handed in
// when the time is up.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "windows/ChecklistForm.h"
#include "windows/CommandLine.h"
#include "windows/ExamClock.h"
#include "windows/HandInDesk.h"
#include "windows/MainWindow.h"
#include "script/Recorder.h"
#include "engine/Simulator.h"
#include "windows/WindowHost.h"

using brevik::Simulator;
using brevik::windows::ExamClock;
using brevik::windows::Options;
using brevik::windows::hintsGiven;
using brevik::windows::HandInDesk;
using brevik::windows::MainWindow;
using brevik::windows::WindowHost;
namespace fs = std::filesystem;

// Each slot runs between init and cleanup on this one object, and start builds the simulator,
// host, recording, desk and clock afresh, so only the files in dir can outlive a slot.
class HandInTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theButtonAndTheKeyHandInAndTheReceiptSaysWhat();
    void aFolderThatHangsFreezesNothingAndIsToldWithinFiveSeconds();
    void anExamHidesTheTicksAndEndsByItself();
    void anExamGivesNoHints();

private:
    void start(bool exam, int minutes = 1);
    MainWindow* main() const { return static_cast<MainWindow*>(host->window("Form1")); }

    QTemporaryDir dir;
    std::string session, folder;
    std::unique_ptr<Simulator> sim;
    std::unique_ptr<WindowHost> host;
    std::unique_ptr<brevik::RecordingFile> recording;
    std::unique_ptr<HandInDesk> desk;
    std::unique_ptr<ExamClock> clock;
};

// dir lasts as long as the test object, so files from an earlier slot remain; removing the session
// file and the class folder, then recreating the folder empty, lets each slot count handed-in
// files from zero.
void HandInTest::init() {
    QVERIFY(dir.isValid());
    session = (fs::path(dir.path().toStdString()) / "session.brevik").string();
    folder = (fs::path(dir.path().toStdString()) / "class").string();
    fs::remove(session);
    fs::remove_all(folder);
    fs::create_directories(folder);
}

// The recording is opened before the simulator observes its recorder, so every later event lands
// in the file the desk copies. The desk and clock reach the host before the windows are registered
// and synced, and the clock starts only once the windows exist.
void HandInTest::start(bool exam, int minutes) {
    sim = std::make_unique<Simulator>();
    host = std::make_unique<WindowHost>(*sim);
    std::string error;
    recording = brevik::RecordingFile::open(session, brevik::Recorder::steadyClock(), brevik::recordingDescription(), error);
    QVERIFY2(recording, error.c_str());
    sim->setObserver(&recording->recorder());
    desk = std::make_unique<HandInDesk>(*host, folder, session);
    host->handInDesk = desk.get();
    if (exam) {
        clock = std::make_unique<ExamClock>(*host, minutes, desk.get());
        host->examClock = clock.get();
    }
    brevik::windows::registerWindows(*host);
    host->sync();
    if (clock) clock->start();
}

// The observer is detached first. Clock and desk go before the host they were built on. Flushing
// DeferredDelete runs the windows' pending deletions while the simulator still exists. The
// recording closes last, since the simulator held its recorder until the first step.
void HandInTest::cleanup() {
    if (sim) sim->setObserver(nullptr);
    clock.reset();
    desk.reset();
    host.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    sim.reset();
    recording.reset();
}

void HandInTest::theButtonAndTheKeyHandInAndTheReceiptSaysWhat() {
    start(false);
    auto* button = main()->findChild<QPushButton*>(QStringLiteral("HandIn"));
    QVERIFY(button && button->isVisible());
    QCOMPARE(button->accessibleName(), QStringLiteral("Hand In"));
    QVERIFY(button->accessibleDescription().contains(QStringLiteral("Alt+H")));
    QVERIFY(button->focusPolicy() & Qt::TabFocus);
    QVERIFY(!main()->findChild<QLabel*>(QStringLiteral("TimeLeft")));  // no exam

    // Command20 then choose(1) picks Static Routes, as in the hint tests, and Command10 ticks
    // Router A Selected, hence 1 of 12 tasks on the receipt.
    host->act([&] { sim->click("Form1.Command20"); });
    host->act([&] { sim->choose(1); });
    host->act([&] { sim->click("Form1.Command10"); });
    button->click();
    // The click only starts the hand-in; QTRY_VERIFY turns the event loop until the desk shows its
    // box.
    QTRY_VERIFY(desk->shown());
    QMessageBox* receipt = desk->shown();
    QCOMPARE(receipt->objectName(), QStringLiteral("HandInReceipt"));
    QVERIFY(desk->succeeded());
    const QString text = receipt->informativeText();
    QVERIFY2(text.contains(QStringLiteral("Tasks done: Static Routes: 1 of 12 tasks")), qPrintable(text));
    // The file handed in holds the hand-in event, and its checksum is the receipt's.
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(folder)) files.push_back(e.path());
    QCOMPARE(files.size(), std::size_t{1});
    QVERIFY(text.contains(QString::fromStdString(files[0].filename().string())));
    brevik::HandedIn verified;
    std::string error;
    // verifyHandedIn reads the copied file back and fills in its checksum and hand-in count; a
    // count of 1 means the copy holds exactly this one hand-in event.
    QVERIFY2(brevik::verifyHandedIn(files[0].string(), verified, error), error.c_str());
    QVERIFY2(text.contains(QStringLiteral("Checksum: ") + QString::fromStdString(verified.checksum)), qPrintable(text));
    QCOMPARE(verified.handIns, 1);
    QCOMPARE(receipt->accessibleName(), QStringLiteral("Handed in"));
    QTest::keyClick(receipt, Qt::Key_Return);
    QTRY_VERIFY(!desk->shown());

    // Alt+H hands in again, under a new name.
    QTest::keyClick(main(), Qt::Key_H, Qt::AltModifier);
    QTRY_VERIFY(desk->shown() && desk->succeeded());
    QCOMPARE(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
    QCOMPARE(sim->exam.handIns, 2);
}

void HandInTest::aFolderThatHangsFreezesNothingAndIsToldWithinFiveSeconds() {
    start(false);
    // A copy that does not come back for seven seconds, as on a mount whose server is gone.
    desk->copy = [](const std::string& s, const std::string& f, const std::string& b, brevik::HandInReceipt& r, std::string& e) {
        std::this_thread::sleep_for(std::chrono::seconds(7));
        return brevik::handInCopy(s, f, b, r, e);
    };
    int ticks = 0;
    // This timer fires only while the GUI event loop turns, so a handIn that blocked the thread
    // would leave ticks near zero.
    QTimer beat;
    connect(&beat, &QTimer::timeout, [&] { ++ticks; });
    beat.start(100);
    const auto began = std::chrono::steady_clock::now();
    desk->handIn();
    QTRY_VERIFY_WITH_TIMEOUT(desk->shown(), HandInDesk::kAnswerWithinMs + 1000);
    const auto waited = std::chrono::steady_clock::now() - began;
    QVERIFY(waited < std::chrono::milliseconds(HandInDesk::kAnswerWithinMs + 1000));
    QVERIFY2(ticks >= 30, "the windows stopped answering while the copy hung");  // about 50 in five seconds
    QMessageBox* problem = desk->shown();
    QCOMPARE(problem->objectName(), QStringLiteral("HandInProblem"));
    QVERIFY2(problem->text().contains(QStringLiteral("does not answer")), qPrintable(problem->text()));
    QVERIFY(problem->text().contains(QString::fromStdString(session)));  // where the work is kept
    QVERIFY(problem->findChild<QPushButton*>(QStringLiteral("retry")));
    // The copy went on: when the folder answers, the receipt still comes.
    QTRY_VERIFY_WITH_TIMEOUT(desk->succeeded(), 5000);
    QCOMPARE(desk->shown()->objectName(), QStringLiteral("HandInReceipt"));

    // A folder that fails at once: told, Retry offered; Retry adds no second hand-in event.
    fs::remove_all(folder);
    desk->copy = brevik::handInCopy;
    desk->handIn();
    QTRY_VERIFY(desk->shown() && desk->shown()->objectName() == QStringLiteral("HandInProblem"));
    QVERIFY2(desk->shown()->text().contains(QStringLiteral("does not exist")), qPrintable(desk->shown()->text()));
    fs::create_directories(folder);
    desk->shown()->findChild<QPushButton*>(QStringLiteral("retry"))->click();
    QTRY_VERIFY(desk->succeeded());
    // The hung hand-in was event 1 and this one event 2; Retry copied again without adding a
    // third.
    QCOMPARE(sim->exam.handIns, 2);
}

void HandInTest::anExamHidesTheTicksAndEndsByItself() {
    start(true, 90);
    auto* left = main()->findChild<QLabel*>(QStringLiteral("TimeLeft"));
    QVERIFY(left && left->isVisible());
    // A moment after a 90-minute start the label reads 1:29:5x, which is all this prefix checks.
    QVERIFY2(left->text().startsWith(QStringLiteral("Time left 1:29:5")), qPrintable(left->text()));
    QCOMPARE(left->accessibleName(), QStringLiteral("Exam time"));
    QVERIFY(sim->exam.active);

    host->act([&] { sim->click("Form1.Command20"); });
    host->act([&] { sim->choose(1); });
    host->act([&] { sim->click("Form1.Command10"); });  // ticks "Router A Selected"
    // The model ticks Check1 at once, yet no checkbox in the checklist window shows it during the
    // exam.
    QCOMPARE(sim->checklists.value("Form10", "Check1"), 1);
    auto* list = host->window("Form10");
    QVERIFY(list);
    for (QCheckBox* box : list->findChildren<QCheckBox*>()) QVERIFY2(!box->isChecked(), qPrintable(box->text()));

    // endNow ends the exam at once, so the label, exam.over and the console are checked without
    // QTRY.
    clock->endNow();
    QCOMPARE(left->text(), QStringLiteral("Time is up"));
    QVERIFY(sim->exam.over);
    const std::string line = sim->router.commandLine.text();
    QTest::keyClicks(main()->findChild<QWidget*>(QStringLiteral("txtCommandLine")), QStringLiteral("en"));
    QCOMPARE(sim->router.commandLine.text(), line);  // the console takes nothing more
    QTRY_VERIFY(desk->succeeded());
    QVERIFY(desk->shown()->text().contains(QStringLiteral("time is up")));
    // Handed in: the ticks show.
    bool anyTicked = false;
    for (QCheckBox* box : list->findChildren<QCheckBox*>()) anyTicked = anyTicked || box->isChecked();
    QVERIFY(anyTicked);
    // Searching for handin only after the exam end line checks the order of the two events, not
    // just that both are present.
    std::ifstream in(session);
    const std::string recorded((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    QVERIFY(recorded.find("exam start 90\n") != std::string::npos);
    const auto ended = recorded.find("exam end\n");
    QVERIFY(ended != std::string::npos);
    QVERIFY2(recorded.find("handin\n", ended) != std::string::npos, recorded.substr(ended).c_str());
}


void HandInTest::anExamGivesNoHints() {
    struct Case {
        bool exam, noHints, hintsSetting, given;
    };
    // Columns are exam, noHints, the hints setting and the expected result. Only the first row
    // gives hints; each other row turns off exactly one of the three.
    for (const Case& c : {Case{false, false, true, true}, Case{true, false, true, false}, Case{false, true, true, false},
                          Case{false, false, false, false}}) {
        Options options;
        options.exam = c.exam;
        options.noHints = c.noHints;
        options.settings.hints.value = c.hintsSetting;
        QCOMPARE(hintsGiven(options), c.given);
    }
}

QTEST_MAIN(HandInTest)
#include "HandInTest.moc"
