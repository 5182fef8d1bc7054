// Recording in the real windows, offscreen, and playing the recording back. Each lab
// walk-through is worked through the widgets as a student works (clicks on the controls, keys
// into the console, text typed into the dialogs) while the recorder writes; the recording,
// played headless, must end in exactly the windows' state at every step. A replay in the
// windows ends in the recorded state, and a key or a click by the watcher pauses it.
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include "script/Events.h"
#include "script/ModelAnswer.h"
#include "script/Recorder.h"
#include "windows/Replay.h"
#include "script/Report.h"
#include "script/Script.h"
#include "engine/Simulator.h"
#include "StartedWindows.h"
#include "windows/WindowHost.h"

using brevik::KeyPress;
using brevik::ScriptEvent;
using brevik::Simulator;
using brevik::windows::FormWindow;
using brevik::windows::WindowHost;

namespace {

// The state a script ends in, played headless.
std::string headlessState(const std::string& script) {
    brevik::ScriptPlayer player;
    std::istringstream in(script);
    const brevik::PlayOutcome outcome = brevik::playLines(in, player, nullptr);
    if (!outcome.played()) return "line " + std::to_string(outcome.line) + ": " + outcome.message;
    return brevik::dumpJson(player.simulator());
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The Qt key of a key press that `key NAME` names.
std::pair<Qt::Key, Qt::KeyboardModifiers> qtKey(const KeyPress& k) {
    Qt::KeyboardModifiers mods;
    if (k.shift & 1) mods |= Qt::ShiftModifier;
    if (k.shift & 2) mods |= Qt::ControlModifier;
    if (k.shift & 4) mods |= Qt::AltModifier;
    switch (k.code) {
    case 38: return {Qt::Key_Up, mods};
    case 40: return {Qt::Key_Down, mods};
    case 37: return {Qt::Key_Left, mods};
    case 39: return {Qt::Key_Right, mods};
    case 36: return {Qt::Key_Home, mods};
    case 35: return {Qt::Key_End, mods};
    case 8: return {Qt::Key_Backspace, mods};
    case 46: return {Qt::Key_Delete, mods};
    case 32: return {Qt::Key_Space, mods};
    case 13: return {Qt::Key_Return, mods};
    default: break;
    }
    if (k.code >= 'A' && k.code <= 'Z') return {static_cast<Qt::Key>(Qt::Key_A + (k.code - 'A')), mods};
    qFatal("no Qt key for key code %d", k.code);
}

}  // namespace

class RecordReplayTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void labWorkedInTheWindowsReplaysExactly_data();
    void labWorkedInTheWindowsReplaysExactly();
    void everyKindOfInputReplaysExactly();
    void replayInTheWindowsEndsInTheRecordedState_data();
    void replayInTheWindowsEndsInTheRecordedState();
    void aKeyOrAClickPausesTheReplay();

private:
    FormWindow* window(const char* form) const { return host->window(form); }
    template <class W>
    W* control(const std::string& form, const QString& name) const {
        FormWindow* w = host->window(form);
        if (!w) qFatal("%s is not built", form.c_str());
        auto* c = w->findChild<W*>(name);
        if (!c) qFatal("%s has no control %s", form.c_str(), qPrintable(name));
        return c;
    }
    // The command line of the console that has the keyboard: the switch console's while it is
    // shown and the main window is hidden.
    QWidget* commandLine() const {
        for (const char* form : {"Form1", "Form31"})
            if (FormWindow* w = host->window(form); w && w->isVisible())
                return w->findChild<QWidget*>(QStringLiteral("txtCommandLine"));
        qFatal("no console is visible");
    }
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    // Does what a script line says, through the widgets.
    void work(const std::string& line);
    std::string recording() const { return recorded.str(); }
    void startRecording();

    std::unique_ptr<Simulator> sim;
    std::unique_ptr<WindowHost> host;
    std::ostringstream recorded;
    std::unique_ptr<brevik::Recorder> recorder;
    std::int64_t now = 0;
};

void RecordReplayTest::init() {
    brevik::windows::test::startWindows(sim, host);
    QVERIFY(window("Form1"));
    QTRY_VERIFY(window("Form1")->isActiveWindow());
}

void RecordReplayTest::startRecording() {
    recorded.str({});
    now = 0;
    recorder = std::make_unique<brevik::Recorder>(recorded, [this] { return now += 120; }, "offscreen");
    sim->setObserver(recorder.get());
}

void RecordReplayTest::cleanup() {
    sim->setObserver(nullptr);
    recorder.reset();
    brevik::windows::test::stopWindows(sim, host);
}

void RecordReplayTest::work(const std::string& line) {
    using Kind = ScriptEvent::Kind;
    if (!brevik::isEventLine(line)) return;
    ScriptEvent e;
    std::string error;
    if (!brevik::parseEvent(line, e, error)) qFatal("%s: %s", line.c_str(), error.c_str());
    const auto dot = e.target.find('.');
    const std::string form = e.target.substr(0, dot);
    const QString name = dot == std::string::npos ? QString() : QString::fromStdString(e.target.substr(dot + 1));
    switch (e.kind) {
    case Kind::Type: QTest::keyClicks(commandLine(), QString::fromStdString(e.text)); break;
    case Kind::Line: QTest::keyClicks(commandLine(), QString::fromStdString(e.text)); [[fallthrough]];
    case Kind::Enter: QTest::keyClick(commandLine(), Qt::Key_Return); break;
    case Kind::Key: {
        const auto [key, mods] = qtKey(e.key);
        QTest::keyClick(commandLine(), key, mods);
        break;
    }
    case Kind::Click: click(control<QWidget>(form, name)); break;
    case Kind::Choose: {
        auto* list = control<QListWidget>("Form1", QStringLiteral("Challenge"));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(e.number)).center());
        break;
    }
    case Kind::Set: {
        // Into the box, select all, type the text (or delete the selection).
        auto* box = control<QLineEdit>(form, name);
        click(box);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (e.text.empty()) QTest::keyClick(box, Qt::Key_Backspace);
        else QTest::keyClicks(box, QString::fromStdString(e.text));
        break;
    }
    case Kind::Close: window(form.c_str())->close(); break;
    case Kind::Focus: click(commandLine()); break;
    case Kind::Scroll: control<QScrollBar>("Form1", QStringLiteral("VScroll1"))->setValue(e.number); break;
    case Kind::Paste:
        QGuiApplication::clipboard()->setText(QString::fromStdString(e.text));
        QTest::keyClick(commandLine(), Qt::Key_V, Qt::ControlModifier);
        break;
    case Kind::Quiz: qFatal("%s: no lab walk-through plays a quiz (QuizWindowTest works the quiz window)", line.c_str());
    case Kind::Hint: qFatal("%s: no lab walk-through asks for a hint (HintTest works the Hint button)", line.c_str());
    case Kind::Exam:
    case Kind::HandIn: qFatal("%s: no lab walk-through is an exam (HandInTest works the exam)", line.c_str());
    case Kind::Wait:
    case Kind::Dump: break;
    }
    // A console's pause before its answer holds what is typed meanwhile; the student waits.
    QTRY_VERIFY_WITH_TIMEOUT(!host->pausing(), 10000);
}

// ---------------------------------------------------------------- the labs

void RecordReplayTest::labWorkedInTheWindowsReplaysExactly_data() {
    QTest::addColumn<QString>("walkthrough");
    for (const auto& entry : std::filesystem::directory_iterator(BREVIK_MODEL_ANSWERS_DIR)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".script")
            QTest::newRow(name.c_str()) << QString::fromStdString(entry.path().string());
    }
}

void RecordReplayTest::labWorkedInTheWindowsReplaysExactly() {
    QFETCH(QString, walkthrough);
    startRecording();
    std::istringstream lines(readFile(walkthrough.toStdString()));
    int number = 0;
    for (std::string line; brevik::readScriptLine(lines, line, ++number);) {
        work(line);
        // At every step of the walk-through, the recording so far replays to the windows' state.
        if (line == "dump") QCOMPARE(headlessState(recording()), brevik::dumpJson(*sim));
    }
    QVERIFY(recorder->good());
    QCOMPARE(headlessState(recording()), brevik::dumpJson(*sim));

    // The widgets did what the walk-through says: the same grades as the walk-through played
    // headless.
    std::istringstream recordedIn(recording()), walkthroughIn(readFile(walkthrough.toStdString()));
    const brevik::FileGrade byWindows = brevik::gradeScript(recordedIn, "recording");
    const brevik::FileGrade byScript = brevik::gradeScript(walkthroughIn, "walk-through");
    QVERIFY2(byWindows.played, byWindows.error.c_str());
    QCOMPARE(byWindows.checklists.size(), byScript.checklists.size());
    for (std::size_t i = 0; i < byScript.checklists.size(); ++i)
        for (std::size_t t = 0; t < byScript.checklists[i].tasks.size(); ++t)
            QCOMPARE(byWindows.checklists[i].tasks[t].done, byScript.checklists[i].tasks[t].done);
    QCOMPARE(brevik::dumpJson(*sim), headlessState(readFile(walkthrough.toStdString())));
}

// Every kind of input the windows take, in an untidy order: modifier keys alone, shifted
// arrows, Ctrl with letters, function keys, a paste of several lines, an input-method commit,
// edits of the dialogs and labels with Return, title-bar closes, scroll bar moves, focus
// clicks. The recording names each, and plays back to the windows' state.
void RecordReplayTest::everyKindOfInputReplaysExactly() {
    startRecording();
    QWidget* line = commandLine();
    auto key = [&](Qt::Key k, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(commandLine(), k, mods); };
    key(Qt::Key_Return);
    QTest::keyClicks(line, QStringLiteral("en"));
    key(Qt::Key_Return);
    key(Qt::Key_Shift, Qt::ShiftModifier);
    QTest::keyClicks(line, QStringLiteral("Tacos"));
    key(Qt::Key_Return);
    QTest::keyClicks(line, QStringLiteral("conf t"));
    key(Qt::Key_Return);
    // The recording so far plays to the windows' state, where a lost event would show (a
    // modifier key or a click into the line puts the caret at the end).
    auto checkpoint = [&] { QCOMPARE(headlessState(recording()), brevik::dumpJson(*sim)); };
    QTest::keyClicks(line, QStringLiteral("int fa0/0"));
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    key(Qt::Key_Shift, Qt::ShiftModifier);
    checkpoint();
    key(Qt::Key_Left);
    click(commandLine());
    checkpoint();
    key(Qt::Key_Left, Qt::ShiftModifier);
    key(Qt::Key_Home);
    key(Qt::Key_Delete);
    key(Qt::Key_Control, Qt::ControlModifier);
    key(Qt::Key_Z, Qt::ControlModifier);  // back to privileged EXEC with the half line
    key(Qt::Key_C, Qt::ControlModifier);
    key(Qt::Key_F5);
    key(Qt::Key_Escape);
    key(Qt::Key_PageUp);
    key(Qt::Key_Up, Qt::ShiftModifier);
    key(Qt::Key_Down);
    key(Qt::Key_Backspace);
    QGuiApplication::clipboard()->setText(QStringLiteral("sh ver\nsh run\n"));
    key(Qt::Key_V, Qt::ControlModifier);
    for (int i = 0; i < 3; ++i) key(Qt::Key_Space);
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("grüße 日本"));
    QApplication::sendEvent(commandLine(), &composed);
    key(Qt::Key_Return, Qt::ShiftModifier);
    auto* scrollBar = control<QScrollBar>("Form1", QStringLiteral("VScroll1"));
    QVERIFY(scrollBar->maximum() > 3);
    scrollBar->triggerAction(QAbstractSlider::SliderPageStepSub);
    scrollBar->setValue(2);
    click(commandLine());
    QTest::keyClicks(commandLine(), QStringLiteral("x"));

    // The lab windows: a challenge, the topology, a host dialog and a label, the About window.
    click(control<QWidget>("Form1", QStringLiteral("Command20")));
    work("choose 1");
    click(control<QWidget>("Form1", QStringLiteral("Command10")));
    click(control<QWidget>("Form1", QStringLiteral("Command21")));
    click(control<QWidget>("Form33", QStringLiteral("Command4")));
    work("set Form3.Text3 10.10.20.250 ");
    QTest::keyClick(control<QLineEdit>("Form3", QStringLiteral("Text3")), Qt::Key_Backspace);
    QTest::keyClick(control<QLineEdit>("Form3", QStringLiteral("Text3")), Qt::Key_Return);  // OK
    work("set Form33.Text1(1) LAN");
    QTest::keyClick(control<QLineEdit>("Form33", QStringLiteral("Text1(1)")), Qt::Key_Return);
    click(control<QWidget>("Form1", QStringLiteral("Command9")));
    window("Form7")->close();
    window("Form10")->close();
    window("Form33")->close();
    click(control<QWidget>("Form1", QStringLiteral("Command20")));
    click(control<QWidget>("Form1", QStringLiteral("Commandframe")));
    key(Qt::Key_Return);
    QTest::keyClicks(commandLine(), QStringLiteral("sh run"));
    key(Qt::Key_Return);

    checkpoint();

    // The switch console: keys typed while it pauses before an answer are held, and reach the
    // engine (and the recording) afterwards, in order.
    click(control<QWidget>("Form1", QStringLiteral("Command20")));
    work("choose 0");
    for (const char* text : {"", "en", "Tacos", "conf t", "int vlan 1"}) work("line " + std::string(text));
    QTest::keyClicks(commandLine(), QStringLiteral("no shutdown"));
    QTest::keyClick(commandLine(), Qt::Key_Return);
    QVERIFY(host->pausing());
    QTest::keyClicks(commandLine(), QStringLiteral("end"));
    QTest::keyClick(commandLine(), Qt::Key_Return);
    QTest::keyClicks(commandLine(), QStringLiteral("sh ru"));
    QTRY_VERIFY_WITH_TIMEOUT(!host->pausing(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(sim->switchConsole.commandLine.text(), std::string("Switch#sh ru"), 5000);
    checkpoint();
    click(control<QWidget>("Form31", QStringLiteral("Image1")));

    const std::string text = recording();
    QVERIFY(recorder->good());
    QCOMPARE(headlessState(text), brevik::dumpJson(*sim));
    for (const char* line : {"\nkey shift\n", "\nkey shift-left\n", "\nkey ctrl-z\n", "\nkey ctrl-c\n", "\nkey f5\n",
                             "\nkey escape\n", "\nkey pageup\n", "\nkey shift-up\n", "\nkey ctrl-v\n", "\npaste sh ver\n", "\npaste sh run\n",
                             "grüße 日本\n", "\nkey shift-enter\n", "\nscroll 2\n", "\nfocus\n",
                             "\nset Form3.Text3 10.10.20.250 \n", "\nset Form3.Text3 10.10.20.250\n", "\nclose Form7\n",
                             "\nclose Form10\n", "\nclose Form33\n", "\nclick Form1.Commandframe\n"})
        QVERIFY2(text.find(line) != std::string::npos, (std::string(line) + " is not in:\n" + text).c_str());
}

// ---------------------------------------------------------------- replay in the windows

namespace {

// A model answer as a file, and the state it ends in.
struct ModelAnswerFile {
    QTemporaryDir dir;
    std::string path;
    std::string text;
    explicit ModelAnswerFile(const std::string& lab, const std::string& endBefore = {}) {
        std::ifstream walkthrough(std::string(BREVIK_MODEL_ANSWERS_DIR) + "/" + lab);
        std::ostringstream out;
        std::string error;
        if (!brevik::makeModelAnswer(walkthrough, out, "(test)", error, endBefore)) qFatal("%s", error.c_str());
        text = out.str();
        path = dir.filePath(QStringLiteral("answer.brevik")).toStdString();
        std::ofstream(path, std::ios::binary) << text;
    }
};

}  // namespace

void RecordReplayTest::replayInTheWindowsEndsInTheRecordedState_data() {
    QTest::addColumn<QString>("walkthrough");
    QTest::addColumn<QString>("endBefore");
    QTest::addColumn<QString>("lastNarration");
    QTest::newRow("static routes") << "static-routes.script" << "" << "16. Show the running";
    // The switch pauses before some answers: the replay waits them out.
    QTest::newRow("static VLAN") << "static-vlan.script" << "" << "Save the configuration";
}

void RecordReplayTest::replayInTheWindowsEndsInTheRecordedState() {
    QFETCH(QString, walkthrough);
    QFETCH(QString, endBefore);
    QFETCH(QString, lastNarration);
    const ModelAnswerFile answer(walkthrough.toStdString(), endBefore.toStdString());
    brevik::windows::ReplayScript script;
    std::string error;
    QVERIFY2(brevik::windows::loadReplay(answer.path, script, error), error.c_str());
    QVERIFY(!script.description.empty());
    brevik::windows::ReplayDriver driver(*host, std::move(script), 1000);  // its minutes in well under a second
    QSignalSpy finished(&driver, &brevik::windows::ReplayDriver::finished);
    driver.start();
    QVERIFY(host->inputLocked());
    QVERIFY(driver.bar()->isVisible());
    const int barHeight = driver.bar()->height();
    QTRY_VERIFY_WITH_TIMEOUT(driver.isFinished(), 60000);
    // The bar kept its height through every caption; its one button now closes it.
    QCOMPARE(driver.bar()->height(), barHeight);
    auto* close = driver.bar()->findChild<QPushButton*>(QStringLiteral("playPause"));
    QVERIFY(close->isEnabled());
    QCOMPARE(close->text(), QStringLiteral("Close"));
    QVERIFY(!driver.bar()->findChild<QPushButton*>(QStringLiteral("skip"))->isVisible());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(brevik::dumpJson(*sim), headlessState(answer.text));
    // The narration of the last step shows; the windows are the watcher's again.
    const QString narration = driver.bar()->findChild<QLabel*>(QStringLiteral("narration"))->text();
    QVERIFY(narration.startsWith(lastNarration));
    QVERIFY(!narration.contains(QStringLiteral("  ")));  // runs of blanks read as one
    close->click();
    QVERIFY(!driver.bar()->isVisible());
    QVERIFY(!host->inputLocked());
    const std::string before = brevik::dumpJson(*sim);
    QTest::keyClick(commandLine(), Qt::Key_Up);
    QVERIFY(brevik::dumpJson(*sim) != before);

    // What does not play is refused before any window opens, with its line.
    QTemporaryDir dir;
    const std::string bad = dir.filePath(QStringLiteral("bad.brevik")).toStdString();
    std::ofstream(bad) << "# brevik-recording 1\nline\nclick Form33.Command4\n";
    QVERIFY(!brevik::windows::loadReplay(bad, script, error));
    QCOMPARE(QString::fromStdString(error), QStringLiteral("line 3: Form33 is not visible"));
    std::ofstream(bad) << "# brevik-recording 7\nline\nhover Form1\n";
    QVERIFY(!brevik::windows::loadReplay(bad, script, error));
    QVERIFY(error.find("later version") != std::string::npos);
}

void RecordReplayTest::aKeyOrAClickPausesTheReplay() {
    // A session with a long pause in the middle: the watcher acts during it.
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("s.brevik")).toStdString();
    const std::string text = "# brevik-recording 1\n# test\nenter\ntype en\nwait 10\nenter\nwait 400\ntype Tac\nwait 60000\n"
                             "type os\nenter\nclick Form1.Command20\n";
    std::ofstream(path) << text;
    brevik::windows::ReplayScript script;
    std::string error;
    QVERIFY2(brevik::windows::loadReplay(path, script, error), error.c_str());
    brevik::windows::ReplayDriver driver(*host, std::move(script), 1);
    driver.start();
    QTRY_VERIFY_WITH_TIMEOUT(sim->router.commandLine.text() == "Password: Tac", 10000);
    const std::string during = brevik::dumpJson(*sim);

    // A key pauses, and reaches nothing.
    QTest::keyClick(commandLine(), Qt::Key_X);
    QVERIFY(driver.isPaused());
    QCOMPARE(brevik::dumpJson(*sim), during);
    auto* button = driver.bar()->findChild<QPushButton*>(QStringLiteral("playPause"));
    QCOMPARE(button->text(), QStringLiteral("Play"));
    QVERIFY(driver.bar()->findChild<QLabel*>(QStringLiteral("status"))->text().startsWith(QStringLiteral("Paused")));
    // While paused, other keys and clicks reach nothing either; Space goes on.
    QTest::keyClick(commandLine(), Qt::Key_Return);
    click(control<QWidget>("Form1", QStringLiteral("Command21")));
    QVERIFY(driver.isPaused());
    QCOMPARE(brevik::dumpJson(*sim), during);
    QTest::keyClick(commandLine(), Qt::Key_Space);
    QVERIFY(!driver.isPaused());
    QCOMPARE(brevik::dumpJson(*sim), during);

    // A click on a window pauses; the bar's button goes on.
    click(control<QWidget>("Form1", QStringLiteral("Command10")));
    QVERIFY(driver.isPaused());
    QCOMPARE(brevik::dumpJson(*sim), during);
    click(button);
    QVERIFY(!driver.isPaused());
    QVERIFY(!driver.isFinished());  // the minute's wait is still running

    // The minute need not be sat through.
    click(driver.bar()->findChild<QPushButton*>(QStringLiteral("skip")));
    QTRY_VERIFY_WITH_TIMEOUT(driver.isFinished(), 10000);
    QCOMPARE(brevik::dumpJson(*sim), headlessState(text));
}

QTEST_MAIN(RecordReplayTest)
#include "RecordReplayTest.moc"
