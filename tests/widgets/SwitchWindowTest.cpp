// The switch window driven as a student drives it: keys typed into its real command line,
// clicks on Image1 and on the main window's challenge list, offscreen. Every check compares the
// widgets with the engine, or with a second simulator fed the same keys through the engine's
// entry points (the path the scripted driver takes).
#include <memory>

#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "windows/CommandLineEdit.h"
#include "windows/Pictures.h"
#include "windows/ScreenLine.h"
#include "engine/Simulator.h"
#include "StartedWindows.h"
#include "windows/WindowHost.h"

using brevik::KeyPress;
using brevik::Simulator;
using brevik::windows::ClickArea;
using brevik::windows::CommandLineEdit;
using brevik::windows::FormWindow;
using brevik::windows::ScreenLine;
using brevik::windows::WindowHost;

class SwitchWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void choosingTheChallengeShowsTheSwitchWindow();
    void controlsStandAtTheirPlaces_data();
    void controlsStandAtTheirPlaces();
    void typingMatchesASecondSimulator();
    void answerWaitsForThePauseAsOneBlock();
    void keysTypedDuringThePauseArriveInOrder();
    void leavingAndChoosingAgainKeepsTheSwitch();
    void closeBoxGoesBackToTheMainWindow();

private:
    FormWindow* form(const char* name) const { return host->window(name); }
    template <class W>
    W* control(const char* formName, const QString& name) const {
        auto* w = form(formName)->findChild<W*>(name);
        if (!w) qFatal("%s has no control %s", formName, qPrintable(name));
        return w;
    }
    CommandLineEdit* commandLine(const char* formName = "Form31") const {
        return control<CommandLineEdit>(formName, QStringLiteral("txtCommandLine"));
    }
    ScreenLine* screen(int i) const { return control<ScreenLine>("Form31", QStringLiteral("Text1(%1)").arg(i)); }
    void click(QWidget* w, QPoint at = {}) { QTest::mouseClick(w, Qt::LeftButton, {}, at.isNull() ? w->rect().center() : at); }
    // The challenge list of the main window, entry 0.
    void chooseVlanChallenge() {
        click(control<QPushButton>("Form1", QStringLiteral("Command20")));
        auto* list = control<QListWidget>("Form1", QStringLiteral("Challenge"));
        click(list->viewport(), list->visualItemRect(list->item(0)).center());
    }
    // A line typed into the switch window and into `script`; waits out any pause.
    void line(const QString& text) {
        QTest::keyClicks(commandLine(), text);
        QTest::keyClick(commandLine(), Qt::Key_Return);
        script->type(text.toStdString());
        script->press(KeyPress::returnKey());
        QTRY_VERIFY_WITH_TIMEOUT(!host->pausing(), 5000);
    }
    // The switch window shows the switch console of `s`.
    void expectSwitchShows(const Simulator& s) {
        const auto& c = s.switchConsole;
        for (int i = 0; i < 7; ++i) QCOMPARE(screen(i)->line().toStdString(), c.screen[i]);
        QCOMPARE(commandLine()->text().toStdString(), c.commandLine.text());
        QCOMPARE(commandLine()->cursorPosition(), c.commandLine.caret());
    }

    std::unique_ptr<Simulator> sim;
    std::unique_ptr<WindowHost> host;
    std::unique_ptr<Simulator> script;  // the same student, typed through the engine's entry points
};

void SwitchWindowTest::init() {
    brevik::windows::test::startWindows(sim, host);
    QVERIFY(form("Form1"));
    chooseVlanChallenge();
    QVERIFY(form("Form31"));
    script = std::make_unique<Simulator>();
    script->click("Form1.Command20");
    script->choose(0);
}

void SwitchWindowTest::cleanup() {
    brevik::windows::test::stopWindows(sim, host);
    script.reset();
}

void SwitchWindowTest::choosingTheChallengeShowsTheSwitchWindow() {
    QVERIFY(form("Form31")->isVisible());
    QVERIFY(!form("Form1")->isVisible());
    QCOMPARE(form("Form31")->windowTitle(), QStringLiteral("Static Vlan Configuration"));
    QCOMPARE(screen(5)->line(), QStringLiteral("Switch con0 is now available"));
    QCOMPARE(commandLine()->text(), QStringLiteral("Press RETURN to get started!"));
    // The command line has the keyboard, in the console font of the main window.
    QCOMPARE(form("Form31")->focusWidget(), commandLine());
    QCOMPARE(commandLine()->font(), commandLine("Form1")->font());
    QCOMPARE(screen(0)->font(), commandLine("Form1")->font());
    expectSwitchShows(*sim);
}

void SwitchWindowTest::controlsStandAtTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");  // window pixels, 15 twips each
    QTest::newRow("Picture2") << "Picture2" << QRect(0, 0, 717, 253);
    QTest::newRow("Text1(0)") << "Text1(0)" << QRect(32, 80, 633, 13);
    QTest::newRow("Text1(6)") << "Text1(6)" << QRect(32, 176, 633, 13);
    QTest::newRow("txtCommandLine") << "txtCommandLine" << QRect(32, 192, 617, 17);
    QTest::newRow("Image1") << "Image1" << QRect(688, 0, 25, 33);
    QTest::newRow("Image4(1)") << "Image4(1)" << QRect(0, 0, 25, 25);
}

void SwitchWindowTest::controlsStandAtTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    FormWindow* w31 = form("Form31");
    QCOMPARE(w31->size(), QSize(730, 248));
    auto* w = control<QWidget>("Form31", name);
    QCOMPARE(QRect(w->mapTo(w31, QPoint(0, 0)), w->size()), place);
    // Everything the student reads lies inside the window.
    QVERIFY(w31->rect().contains(QRect(w->mapTo(w31, QPoint(0, 0)), w->size())) || name == "Picture2");
}

// The whole lab typed into the real window matches a simulator fed the same keys.
void SwitchWindowTest::typingMatchesASecondSimulator() {
    const char* lab[] = {"",
                         "en",
                         "Tacos",
                         "show vlan",
                         "conf t",
                         "hostname switch-A",
                         "int vlan 1",
                         "ip address 10.10.20.250 255.255.255.0",
                         "no shutdown",
                         "exit",
                         "vlan 2",
                         "name Sales",
                         "exit",
                         "end",
                         "show vlan",
                         "conf t",
                         "int fa0/2",
                         "switchport mode access",
                         "switchport access vlan 2",
                         "exit",
                         "int fa0/1",
                         "switchport mode trunk",
                         "switchport trunk encapsulation dot1q",
                         "switchport trunk allowed vlan 1,2",
                         "end",
                         " show vlan",
                         "sh vlan name Sales",
                         "sh run"};
    for (const char* text : lab) {
        line(QString::fromLatin1(text));
        expectSwitchShows(*script);
    }
    // The running configuration's pages, then the history keys and Ctrl+Z.
    for (int page = 0; page < 11; ++page) {
        QTest::keyClick(commandLine(), Qt::Key_Space);
        script->press(KeyPress::space());
        expectSwitchShows(*script);
    }
    QCOMPARE(screen(6)->line(), QStringLiteral("end"));
    QTest::keyClick(commandLine(), Qt::Key_Up);
    script->press(KeyPress::up());
    QTest::keyClick(commandLine(), Qt::Key_Up);
    script->press(KeyPress::up());
    QTest::keyClick(commandLine(), Qt::Key_Down);
    script->press(KeyPress::down());
    expectSwitchShows(*script);
    QTest::keyClick(commandLine(), Qt::Key_Backspace);
    script->press(KeyPress::backspace());
    line(QStringLiteral("conf t"));
    QTest::keyClicks(commandLine(), QStringLiteral("int"));
    script->type("int");
    QTest::keyClick(commandLine(), Qt::Key_Z, Qt::ControlModifier);
    script->press(KeyPress::ctrlZ());
    expectSwitchShows(*script);
    QCOMPARE(commandLine()->text(), QStringLiteral("switch-A# "));
    for (const auto& [box, value] : sim->checklists.boxes("Form23")) QVERIFY2(value == 1, box.c_str());
}

// "no shutdown" answers after four pause units: until then the window shows the typed line,
// then the answer and the prompt appear together.
void SwitchWindowTest::answerWaitsForThePauseAsOneBlock() {
    for (const char* text : {"", "en", "Tacos", "conf t", "int vlan 1"}) line(QString::fromLatin1(text));

    QElapsedTimer clock;
    clock.start();
    QTest::keyClicks(commandLine(), QStringLiteral("no shutdown"));
    QTest::keyClick(commandLine(), Qt::Key_Return);
    QVERIFY(host->pausing());
    QCOMPARE(commandLine()->text(), QStringLiteral("Switch(config-if)# no shutdown"));
    QCOMPARE(screen(6)->line(), QStringLiteral("Switch(config)# int vlan 1"));
    QTest::qWait(200);
    QCOMPARE(commandLine()->text(), QStringLiteral("Switch(config-if)# no shutdown"));
    QTRY_VERIFY_WITH_TIMEOUT(!host->pausing(), 5000);
    QVERIFY(clock.elapsed() >= 4 * WindowHost::kPauseUnitMs - 20);
    QCOMPARE(screen(6)->line(), QStringLiteral(" %LINEPROTO-5-UPDOWN: Line Protocol on Interface Vlan1, changed to up"));
    QCOMPARE(commandLine()->text(), QStringLiteral("Switch(config-if)# "));
}

// Keys typed while the window waits are neither lost nor reordered, even when one of them
// starts another pause.
void SwitchWindowTest::keysTypedDuringThePauseArriveInOrder() {
    for (const char* text : {"", "en", "Tacos", "conf t", "int fa0/2"}) line(QString::fromLatin1(text));

    QTest::keyClicks(commandLine(), QStringLiteral("no shut"));
    QTest::keyClick(commandLine(), Qt::Key_Return);
    QVERIFY(host->pausing());
    // During the pause: another pausing line, then more keys.
    QTest::keyClicks(commandLine(), QStringLiteral("shut"));
    QTest::keyClick(commandLine(), Qt::Key_Return);
    QTest::keyClicks(commandLine(), QStringLiteral("exit"));
    QTest::keyClick(commandLine(), Qt::Key_Return);
    QTest::keyClicks(commandLine(), QStringLiteral("int f"));
    QCOMPARE(sim->switchConsole.commandLine.text(), std::string("Switch(config-if)# "));  // held, not lost
    QTRY_VERIFY_WITH_TIMEOUT(!host->pausing(), 5000);
    for (const char* text : {"no shut", "shut", "exit"}) {
        script->type(text);
        script->press(KeyPress::returnKey());
    }
    script->type("int f");
    QTRY_COMPARE_WITH_TIMEOUT(commandLine()->text(), QStringLiteral("Switch(config)# int f"), 5000);
    expectSwitchShows(*script);
    QCOMPARE(sim->switchConsole.screen, script->switchConsole.screen);
}

// Image1 goes back to the main window, which has the keyboard again; choosing the challenge
// again shows the switch as it was left.
void SwitchWindowTest::leavingAndChoosingAgainKeepsTheSwitch() {
    for (const char* text : {"", "en", "Tacos", "conf t", "vlan 2"}) line(QString::fromLatin1(text));
    QTest::keyClicks(commandLine(), QStringLiteral("na"));
    script->type("na");

    click(control<ClickArea>("Form31", QStringLiteral("Image1")));
    QVERIFY(!form("Form31")->isVisible());
    QVERIFY(form("Form1")->isVisible());
    QVERIFY(!sim->windows.isVisible("Form23"));
    QTest::keyClick(commandLine("Form1"), Qt::Key_Return);
    QCOMPARE(commandLine("Form1")->text(), QStringLiteral("Router> "));
    script->click("Form31.Image1");
    script->press(KeyPress::returnKey());

    chooseVlanChallenge();
    script->click("Form1.Command20");
    script->choose(0);
    QVERIFY(form("Form31")->isVisible());
    QVERIFY(!form("Form1")->isVisible());
    QCOMPARE(form("Form31")->focusWidget(), commandLine());
    expectSwitchShows(*script);
    line(QStringLiteral("me Sales"));
    expectSwitchShows(*script);
    QCOMPARE(sim->switchConsole.flags.VlanState, 1);
    QCOMPARE(sim->router.commandLine.text(), script->router.commandLine.text());
}

// The title-bar close box of the switch window acts as Image1: the main window comes back and
// the switch keeps its state.
void SwitchWindowTest::closeBoxGoesBackToTheMainWindow() {
    QTest::keyClick(commandLine(), Qt::Key_Return);
    form("Form31")->close();
    QVERIFY(!form("Form31")->isVisible());
    QVERIFY(form("Form1")->isVisible());
    QVERIFY(sim->windows.isLoaded("Form31"));
    QCOMPARE(sim->switchConsole.cliMode, static_cast<int>(brevik::UserExec));
    chooseVlanChallenge();
    QCOMPARE(commandLine()->text(), QStringLiteral("Switch> "));
}

QTEST_MAIN(SwitchWindowTest)
#include "SwitchWindowTest.moc"
