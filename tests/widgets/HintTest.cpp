// The hints in the windows, offscreen: the checklist's Hint button and F1 show a hint beside
// the checklist (first where and which command family, then the exact lines), for the task
// clicked, the task that has the keyboard or the first one not done; each hint shown is one
// line of the recording; the console keeps the keyboard; hints turned off leave no button and
// F1 to the console.
#include <memory>
#include <sstream>

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "windows/ChecklistForm.h"
#include "windows/HintPanel.h"
#include "script/Recorder.h"
#include "engine/Simulator.h"
#include "StartedWindows.h"
#include "windows/WindowHost.h"

using brevik::Simulator;
using brevik::windows::ChecklistForm;
using brevik::windows::FormWindow;
using brevik::windows::HintPanel;
using brevik::windows::WindowHost;

class HintTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void hintButtonGivesTheFirstOpenTaskThenItsLines();
    void aClickedTaskGetsItsHint();
    void f1AtTheConsoleAndOnATask();
    void hintsOffLeaveNoButtonAndF1ToTheConsole();
    void aLineThatTriedTheTaskIsToldWhatDiffers();
    void aHundredRequestsAreAHundredLines();

private:
    FormWindow* window(const char* form) const { return host->window(form); }
    QWidget* commandLine() const { return window("Form1")->findChild<QWidget*>(QStringLiteral("txtCommandLine")); }
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    void chooseStaticRoutes() {
        host->act([&] {
            sim->click("Form1.Command20");
            sim->choose(1);
        });
        QVERIFY(window("Form10") && window("Form10")->isVisible());
    }
    HintPanel* panel() const { return window("Form10")->findChild<HintPanel*>(QStringLiteral("HintPanel")); }
    QString hintTitle() const { return panel()->findChild<QLabel*>(QStringLiteral("HintTitle"))->text(); }
    QString hintText() const { return panel()->findChild<QLabel*>(QStringLiteral("HintText"))->text(); }
    void expectConsoleKeepsTheKeyboard() {
        QTRY_VERIFY(window("Form1")->isActiveWindow());
        QTRY_COMPARE(QApplication::focusWidget(), commandLine());
    }

    std::unique_ptr<Simulator> sim;
    std::unique_ptr<WindowHost> host;
    std::ostringstream recording;
    std::unique_ptr<brevik::Recorder> recorder;
};

void HintTest::init() {
    brevik::windows::test::startWindows(sim, host);
    recording.str({});
    recorder = std::make_unique<brevik::Recorder>(recording, [] { return 0; }, "test");
    sim->setObserver(recorder.get());
    QTRY_VERIFY(window("Form1")->isActiveWindow());
}

void HintTest::cleanup() {
    sim->setObserver(nullptr);
    recorder.reset();
    brevik::windows::test::stopWindows(sim, host);
}

void HintTest::hintButtonGivesTheFirstOpenTaskThenItsLines() {
    chooseStaticRoutes();
    auto* button = window("Form10")->findChild<QPushButton*>(QStringLiteral("Hint"));
    QVERIFY(button && button->isVisible());
    QCOMPARE(button->accessibleName(), QStringLiteral("Hint"));
    click(button);
    QTRY_VERIFY(panel() && panel()->isVisible());
    QCOMPARE(hintTitle(), QStringLiteral("Hint 1 of 2 for \"Router A Selected\""));
    QVERIFY2(hintText().startsWith(QStringLiteral("In the windows: select Router A (Alt+1).")), qPrintable(hintText()));
    // Spoken: the text is the label's description and is announced in the panel.
    QCOMPARE(panel()->findChild<QLabel*>(QStringLiteral("HintText"))->accessibleDescription(), hintText());
    auto* said = panel()->findChild<QLabel*>(QStringLiteral("announcement"));
    QVERIFY(said && said->text().contains(QStringLiteral("select Router A")));
    expectConsoleKeepsTheKeyboard();

    // Router A selected: the first open task is now the gateway; twice gives its lines.
    click(window("Form1")->findChild<QWidget*>(QStringLiteral("Command10")));
    click(button);
    QCOMPARE(hintTitle(), QStringLiteral("Hint 1 of 2 for \"Default Gateway is configured (press RETURN to display check)\""));
    QVERIFY2(!hintText().contains(QStringLiteral("10.10.20.250")), qPrintable(hintText()));
    click(button);
    QCOMPARE(hintTitle(), QStringLiteral("Hint 2 of 2 for \"Default Gateway is configured (press RETURN to display check)\""));
    QVERIFY2(hintText().contains(QStringLiteral("type 10.10.20.250 into Default gateway")), qPrintable(hintText()));
    // Beside the checklist, not over it.
    QVERIFY(!host->outerRect(panel()).intersects(host->outerRect(window("Form10"))));
    expectConsoleKeepsTheKeyboard();

    const std::string lines = recording.str();
    QVERIFY2(lines.find("\nhint static-routes.1 1\n") != std::string::npos, lines.c_str());
    QVERIFY2(lines.find("\nhint static-routes.2 1\n") != std::string::npos, lines.c_str());
    QVERIFY2(lines.find("\nhint static-routes.2 2\n") != std::string::npos, lines.c_str());
}

void HintTest::aClickedTaskGetsItsHint() {
    chooseStaticRoutes();
    click(window("Form10")->findChild<QLabel*>(QStringLiteral("Check9(1)Label")));
    click(window("Form10")->findChild<QPushButton*>(QStringLiteral("Hint")));
    QCOMPARE(hintTitle(), QStringLiteral("Hint 1 of 2 for \"Configure FA0/0 as the EXIT interface.\""));
    QVERIFY2(hintText().contains(QStringLiteral("On Router A, in global configuration, at the Router(config)# prompt: ip route, "
                                                "with an address, a mask and an interface.")),
             qPrintable(hintText()));
    click(window("Form10")->findChild<QPushButton*>(QStringLiteral("Hint")));
    QVERIFY2(hintText().contains(QStringLiteral("type \"ip route 10.10.10.0 255.255.255.0 fa0/2\"")), qPrintable(hintText()));
    // The way there from where the console is: at the greeting of Router A.
    QVERIFY2(hintText().contains(QStringLiteral("From where your console is now: press Return; type \"en\"; type \"Tacos\"; "
                                                "type \"conf t\".")),
             qPrintable(hintText()));
    expectConsoleKeepsTheKeyboard();
}

void HintTest::f1AtTheConsoleAndOnATask() {
    chooseStaticRoutes();
    QTest::keyClick(commandLine(), Qt::Key_F1);
    QTRY_VERIFY(panel() && panel()->isVisible());
    QCOMPARE(hintTitle(), QStringLiteral("Hint 1 of 2 for \"Router A Selected\""));
    QTest::keyClick(commandLine(), Qt::Key_F1);
    QCOMPARE(hintTitle(), QStringLiteral("Hint 2 of 2 for \"Router A Selected\""));
    // F1 reaches no console: nothing was typed.
    QVERIFY(recording.str().find("key f1") == std::string::npos);
    expectConsoleKeepsTheKeyboard();

    // F1 on a task that has the keyboard: F6 leads to the checklist, Tab to the task.
    auto* list = qobject_cast<ChecklistForm*>(window("Form10"));
    QWidget* box = list->findChild<QWidget*>(QStringLiteral("Check6"));
    for (int i = 0; i < 4 && !list->isAncestorOf(QApplication::focusWidget()); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        QTest::qWait(50);
    }
    QVERIFY(list->isAncestorOf(QApplication::focusWidget()));
    for (int i = 0; i < 20 && QApplication::focusWidget() != box; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key_F1);
    QCOMPARE(hintTitle(), QStringLiteral("Hint 1 of 2 for \"Use show ip int brief command\""));
}

void HintTest::hintsOffLeaveNoButtonAndF1ToTheConsole() {
    host->setHintsAllowed(false);
    chooseStaticRoutes();
    QVERIFY(!window("Form10")->findChild<QPushButton*>(QStringLiteral("Hint")));
    QTest::keyClick(commandLine(), Qt::Key_F1);
    QVERIFY(!panel());
    QVERIFY(recording.str().find("hint ") == std::string::npos);
    QVERIFY2(recording.str().find("key f1") != std::string::npos, recording.str().c_str());
}

// The hint of the exit-interface task open, the student types the route with another interface
// at the console: the panel says what differs (by kind at level one, by its words at level two)
// and tells it to a screen reader; a line that is no try at the task takes the note away.
void HintTest::aLineThatTriedTheTaskIsToldWhatDiffers() {
    chooseStaticRoutes();
    host->act([&] {
        sim->click("Form1.Command10");
        for (const char* line : {"", "en", "Tacos", "conf t", "ip route 10.10.10.0 255.255.255.0 fa0/0"}) {
            sim->type(line);
            sim->press(brevik::KeyPress::returnKey());
        }
    });
    click(window("Form10")->findChild<QLabel*>(QStringLiteral("Check9(1)Label")));
    click(window("Form10")->findChild<QPushButton*>(QStringLiteral("Hint")));
    QVERIFY2(hintText().endsWith(QStringLiteral("Your line \"ip route 10.10.10.0 255.255.255.0 fa0/0\" was answered but ticked "
                                                "nothing of this task: it has \"fa0/0\" where this task's line has another "
                                                "interface.\n\nPress Hint (or F1) again for the exact lines.")),
             qPrintable(hintText()));
    QVERIFY(!hintText().contains(QStringLiteral("fa0/2")));

    // At level two, a line typed while the hint is shown: the note follows it and is told.
    click(window("Form10")->findChild<QPushButton*>(QStringLiteral("Hint")));
    QVERIFY(hintTitle().startsWith(QStringLiteral("Hint 2 of 2")));
    QTest::keyClicks(commandLine(), QStringLiteral("ip route 10.10.10.0 255.255.255.0 FastEthernet0/2"));
    QTest::keyClick(commandLine(), Qt::Key_Return);
    const QString note = QStringLiteral("it has \"FastEthernet0/2\" where this task's line has \"fa0/2\".");
    QTRY_VERIFY2(hintText().endsWith(note), qPrintable(hintText()));
    auto* said = panel()->findChild<QLabel*>(QStringLiteral("announcement"));
    QVERIFY(said && said->text().endsWith(note));
    QCOMPARE(panel()->findChild<QLabel*>(QStringLiteral("HintText"))->accessibleDescription(), hintText());
    QTest::keyClicks(commandLine(), QStringLiteral("hostname Lab"));
    QTest::keyClick(commandLine(), Qt::Key_Return);
    QTRY_VERIFY2(!hintText().contains(QStringLiteral("Your line")), qPrintable(hintText()));
    QVERIFY(hintText().contains(QStringLiteral("type \"ip route 10.10.10.0 255.255.255.0 fa0/2\"")));
    // Notes are no hints asked for: two lines in the recording for this task.
    std::size_t hints = 0;
    for (std::size_t at = recording.str().find("\nhint static-routes.11 "); at != std::string::npos;
         at = recording.str().find("\nhint static-routes.11 ", at + 1))
        ++hints;
    QCOMPARE(hints, std::size_t{2});
    expectConsoleKeepsTheKeyboard();
}

// A hundred presses of the Hint button: a hundred hint lines and nothing else, the levels as shown.
void HintTest::aHundredRequestsAreAHundredLines() {
    chooseStaticRoutes();
    const std::size_t before = recording.str().size();
    auto* button = window("Form10")->findChild<QPushButton*>(QStringLiteral("Hint"));
    for (int i = 0; i < 100; ++i) click(button);
    const std::string added = recording.str().substr(before);
    std::size_t lines = 0, first = 0;
    for (std::size_t at = 0; (at = added.find('\n', at)) != std::string::npos; ++at) ++lines;
    for (std::size_t at = added.find("hint static-routes.1 1\n"); at != std::string::npos;
         at = added.find("hint static-routes.1 1\n", at + 1))
        ++first;
    QCOMPARE(first, std::size_t{1});
    QCOMPARE(lines, std::size_t{100});
    QVERIFY2(added.find("hint static-routes.1 2\n") != std::string::npos, added.c_str());
    QVERIFY(added.size() < 100 * 30);
    QCOMPARE(hintTitle(), QStringLiteral("Hint 2 of 2 for \"Router A Selected\""));
}

QTEST_MAIN(HintTest)
#include "HintTest.moc"
