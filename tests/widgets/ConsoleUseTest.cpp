// The consoles as a student uses them all day, in the real widgets offscreen: the command line
// keeps the keyboard whatever is clicked, Tab stays in it, every answer can be read (its columns
// lined up), the window zooms and resizes with the console growing, the wheel and the keys page
// the scroll-back through the scroll bar, pastes are entered line by line, the screen can be
// selected and copied, and assistive technology and the keyboard reach what the mouse reaches.
#include <memory>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "windows/AboutWindow.h"
#include "windows/CommandLineEdit.h"
#include "windows/ConsoleView.h"
#include "windows/MainWindow.h"
#include "windows/Pictures.h"
#include "windows/Quit.h"
#include "windows/ScreenLine.h"
#include "engine/Scenario.h"
#include "engine/Simulator.h"
#include "engine/challenges/labs/StaticRoutes.h"
#include "StartedWindows.h"
#include "windows/SwitchWindow.h"
#include "windows/Twips.h"
#include "windows/WindowHost.h"
#include "windows/Zoom.h"

using brevik::KeyPress;
using brevik::Simulator;
using brevik::windows::ClickArea;
using brevik::windows::CommandLineEdit;
using brevik::windows::ConsoleView;
using brevik::windows::FormWindow;
using brevik::windows::MainWindow;
using brevik::windows::ScreenLine;
using brevik::windows::SwitchWindow;
using brevik::windows::WindowHost;

class ConsoleUseTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void typingAfterAClickReachesTheConsole_data();
    void typingAfterAClickReachesTheConsole();
    void typingAfterChoosingAChallengeReachesTheConsole_data();
    void typingAfterChoosingAChallengeReachesTheConsole();
    void tabStaysInTheCommandLine();
    void clickOnTheScreenGivesTheCommandLineTheKeyboard();

    void answersAreReadableAtTheGivenSize_data();
    void answersAreReadableAtTheGivenSize();
    void interfaceSummaryColumnsLineUp();
    void switchListingsAreReadable();
    void aWiderWindowShowsMoreOfALongLine();

    void zoomChangesTheTextAndTheWindow();
    void resizedWindowKeepsThePanelAndGrowsTheConsole();
    void oddShapesKeepTheProportions_data();
    void oddShapesKeepTheProportions();
    void smallScreenGetsASmallerWindow();
    void sizeIsRememberedBetweenRuns();
    void maximisedWindowZoomsTheTextWithinItsLines();
    void switchWindowZooms();

    void wheelScrollsByThePlatformStep();
    void shiftPageKeysScrollByAScreen();
    void threeLinePasteRunsThreeCommands();
    void pasteWaitsOutAPauseBetweenLines();
    void heldPastesKeepTheirOwnClipboardText();
    void screenLinesAreSelectedAndCopied();
    void doubleClickSelectsAWord();

    void screenLinesTellAssistiveTechnologyTheirText();
    void routerAreasAreButtonsAndAltDigitsClickThem_data();
    void routerAreasAreButtonsAndAltDigitsClickThem();
    void aboutWindowIsTransientCentredAndClosesWithEscape();
    // The last: once the program was told to end, no event loop runs again.
    void ctrlQQuitsAfterAskingOnceWorkWasDone();

private:
    FormWindow* window(const char* form) const { return host->window(form); }
    MainWindow* form1() const { return static_cast<MainWindow*>(host->window("Form1")); }
    template <class W>
    W* control(const char* form, const QString& name) const {
        FormWindow* w = host->window(form);
        if (!w) qFatal("%s is not built", form);
        auto* c = w->findChild<W*>(name);
        if (!c) qFatal("%s has no control %s", form, qPrintable(name));
        return c;
    }
    CommandLineEdit* commandLine(const char* form = "Form1") const {
        return control<CommandLineEdit>(form, QStringLiteral("txtCommandLine"));
    }
    ScreenLine* screen(int i, const char* form = "Form1") const {
        return control<ScreenLine>(form, QStringLiteral("Text1(%1)").arg(i));
    }
    QScrollBar* scrollBar() const { return control<QScrollBar>("Form1", QStringLiteral("VScroll1")); }
    QRect placeOf(QWidget* w) const { return {w->mapTo(form1(), QPoint(0, 0)), w->size()}; }
    void click(QWidget* w, QPoint at = {}) { QTest::mouseClick(w, Qt::LeftButton, {}, at.isNull() ? w->rect().center() : at); }
    void line(const QString& text, QWidget* to = nullptr) {
        QWidget* w = to ? to : commandLine();
        QTest::keyClicks(w, text);
        QTest::keyClick(w, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!host->pausing(), 5000);
    }
    void enable() {
        for (const char* text : {"", "en", brevik::scenario::kEnablePassword}) line(QString::fromLatin1(text));
    }
    // The console of `console` has the keyboard, and what is typed next reaches it.
    void expectTypingReaches(const brevik::Console& console, const char* form = "Form1");
    void chooseVlanChallenge() {
        click(control<QPushButton>("Form1", QStringLiteral("Command20")));
        auto* list = control<QListWidget>("Form1", QStringLiteral("Challenge"));
        click(list->viewport(), list->visualItemRect(list->item(0)).center());
        QVERIFY(window("Form31") && window("Form31")->isVisible());
    }
    // A wheel turn over `w`. The screen lines and the command line leave it to the console view
    // (the toolkit hands an ignored wheel turn to the parent); the view and the scroll bar take it.
    void wheel(QWidget* w, int angle) {
        QWidget* to = w;
        QPointF at = QRectF(w->rect()).center();
        if (qobject_cast<ScreenLine*>(w) || qobject_cast<CommandLineEdit*>(w)) {
            QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, {}, Qt::NoScrollPhase, false);
            QApplication::sendEvent(w, &e);
            QVERIFY(!e.isAccepted());
            to = form1()->console();
            at = w->mapTo(to, at.toPoint());
        }
        QWheelEvent e(at, to->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(to, &e);
        QVERIFY(e.isAccepted());
    }

    QTemporaryDir settingsDir_;
    std::unique_ptr<Simulator> sim;
    std::unique_ptr<WindowHost> host;
};

void ConsoleUseTest::initTestCase() {
    // Remembered sizes go to a scratch folder, never to the user's settings.
    QVERIFY(settingsDir_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
    QSettings::setDefaultFormat(QSettings::NativeFormat);
    QCoreApplication::setOrganizationName(QStringLiteral("BrevikTest"));
    QCoreApplication::setApplicationName(QStringLiteral("console-use"));
}

void ConsoleUseTest::init() {
    QSettings().clear();
    brevik::windows::test::startWindows(sim, host);
    QVERIFY(form1());
    QTRY_VERIFY(form1()->isActiveWindow());
}

void ConsoleUseTest::cleanup() {
    brevik::windows::test::stopWindows(sim, host);
    QGuiApplication::clipboard()->clear();
}

void ConsoleUseTest::expectTypingReaches(const brevik::Console& console, const char* form) {
    QTRY_VERIFY(window(form)->isActiveWindow());
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(commandLine(form)));
    const std::string before = console.commandLine.text();
    // Space as well: a button with the keyboard would be pressed by it.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x y"));
    QCOMPARE(console.commandLine.text(), before + "x y");
}

// ---------------------------------------------------------------- the keyboard stays

void ConsoleUseTest::typingAfterAClickReachesTheConsole_data() {
    QTest::addColumn<QString>("control");
    for (const char* name : {"Command9", "Command21", "Command20", "Command10", "Image24", "Image26", "Command11",
                             "Image1", "Label3", "A", "Commandframe", "Text1(12)", "VScroll1", "Picture2"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void ConsoleUseTest::typingAfterAClickReachesTheConsole() {
    QFETCH(QString, control);
    line(QString());  // user EXEC: the typed text stays in the line
    auto* w = this->control<QWidget>("Form1", control);
    // Where the control is covered (a router picture under its click area), the click lands on
    // what lies on top, as a student's does.
    const QPoint at = w->mapTo(form1(), control == "Commandframe" ? QPoint(700 - w->x(), 550 - w->y()) : w->rect().center());
    QWidget* target = form1()->childAt(at);
    QVERIFY(target);
    click(target, target->mapFrom(form1(), at));
    expectTypingReaches(sim->router);
}

void ConsoleUseTest::typingAfterChoosingAChallengeReachesTheConsole_data() {
    QTest::addColumn<int>("entry");
    for (int entry = 1; entry < 7; ++entry) QTest::newRow(Simulator::challengeEntries()[entry]) << entry;
}

void ConsoleUseTest::typingAfterChoosingAChallengeReachesTheConsole() {
    QFETCH(int, entry);
    click(control<QPushButton>("Form1", QStringLiteral("Command20")));
    auto* list = control<QListWidget>("Form1", QStringLiteral("Challenge"));
    click(list->viewport(), list->visualItemRect(list->item(entry)).center());
    QCOMPARE(sim->panel.challengeSelected, entry);
    expectTypingReaches(sim->router);
    // Its checklist is closed: the keyboard is still the console's.
    for (const brevik::ChecklistWindow& w : brevik::checklistWindows())
        if (FormWindow* list = window(w.form.c_str()); list && list->isVisible()) list->close();
    expectTypingReaches(sim->router);
}

void ConsoleUseTest::tabStaysInTheCommandLine() {
    line(QString());
    QTest::keyClicks(commandLine(), QStringLiteral("sh"));
    const std::string text = sim->router.commandLine.text();
    const int caret = sim->router.commandLine.caret();
    QTest::keyClick(commandLine(), Qt::Key_Left);
    const int moved = sim->router.commandLine.caret();
    QVERIFY(moved < caret);
    // Nothing typed, and no key-down of its own either (a key-down puts the caret at the end).
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(commandLine()));
    QCOMPARE(sim->router.commandLine.text(), text);
    QCOMPARE(sim->router.commandLine.caret(), moved);
    // Shift+Tab: the Shift key's own key-down runs, as every key's does; the Tab does nothing.
    for (Qt::Key key : {Qt::Key_Backtab, Qt::Key_Tab}) {
        QTest::keyClick(QApplication::focusWidget(), key, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(commandLine()));
        QCOMPARE(sim->router.commandLine.text(), text);
    }
    expectTypingReaches(sim->router);
}

// A click on the screen lines gives the command line the keyboard; where the command line did
// not have it, that is the command line's got-focus (the caret goes to the end of the line).
void ConsoleUseTest::clickOnTheScreenGivesTheCommandLineTheKeyboard() {
    line(QString());
    QTest::keyClicks(commandLine(), QStringLiteral("show"));
    QTest::keyClick(commandLine(), Qt::Key_Left);
    const int caret = sim->router.commandLine.caret();
    click(screen(20));  // the command line has the keyboard: nothing moves
    QCOMPARE(sim->router.commandLine.caret(), caret);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(commandLine()));

    commandLine()->clearFocus();
    QVERIFY(!commandLine()->hasFocus());
    click(screen(20));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(commandLine()));
    QCOMPARE(sim->router.commandLine.caret(), sim->router.commandLine.length());
}

// ---------------------------------------------------------------- every answer readable

void ConsoleUseTest::answersAreReadableAtTheGivenSize_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("interface summary") << QStringList{"sh ip int brief"};
    QTest::newRow("rejection") << QStringList{"qqq"};
    QTest::newRow("running configuration")
        << QStringList{"conf t", "int fa0/0", "ip address 10.10.20.250 255.255.255.0", "no shut", "end", "sh run"};
    QTest::newRow("routing table") << QStringList{"conf t", "ip route 10.10.10.0 255.255.255.0 10.10.20.1", "end",
                                                  "sh ip route"};
    QTest::newRow("version") << QStringList{"sh ver"};
}

void ConsoleUseTest::answersAreReadableAtTheGivenSize() {
    QFETCH(QStringList, lines);
    QCOMPARE(form1()->size(), MainWindow::kGivenSize);
    enable();
    for (const QString& l : lines) {
        line(l);
        // Every page of a paged answer.
        for (int page = 0; page < 12 && sim->router.pagerState.active; ++page) QTest::keyClick(commandLine(), Qt::Key_Space);
        // (The lab's rejection message is a little wider than a screen line: it is cut, never
        // condensed, and its tooltip shows it whole.)
        for (int i = 0; i < 25; ++i)
            QVERIFY2(!screen(i)->isCut() || screen(i)->line() == QLatin1String(brevik::kRejection),
                     qPrintable(QStringLiteral("cut: |%1|").arg(screen(i)->line())));
    }
    QCOMPARE(screen(0)->font().family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(screen(0)->font().pixelSize(), brevik::windows::kConsoleTextPixels);
}

// The answers' blanks were counted for a face with Arial's metrics: in it, the interface
// summary's columns start under their headings (to within a blank).
void ConsoleUseTest::interfaceSummaryColumnsLineUp() {
    enable();
    line(QStringLiteral("sh ip int brief"));
    auto columns = [](const ScreenLine* l) {
        QList<double> starts;
        static const QRegularExpression column(QStringLiteral("(?:^|  )(\\S)"));
        const QFontMetricsF metrics(l->font());
        for (auto it = column.globalMatch(l->line()); it.hasNext();)
            starts << metrics.horizontalAdvance(l->line().left(it.next().capturedStart(1)));
        return starts;
    };
    int header = -1;
    for (int i = 0; i < 25; ++i)
        if (screen(i)->line().startsWith(QStringLiteral("Interface "))) header = i;
    QVERIFY(header >= 0);
    const QList<double> headings = columns(screen(header));
    QCOMPARE(headings.size(), 6);
    const double blank = QFontMetricsF(screen(header)->font()).horizontalAdvance(QLatin1Char(' '));
    int rows = 0;
    for (int i = header + 1; i < 25; ++i) {
        if (screen(i)->line().trimmed().isEmpty()) continue;
        const QList<double> cells = columns(screen(i));
        QCOMPARE(cells.size(), headings.size());
        for (int c = 0; c < cells.size(); ++c)
            QVERIFY2(std::abs(cells[c] - headings[c]) <= blank + 0.5,
                     qPrintable(QStringLiteral("row %1 column %2: %3 against %4").arg(i).arg(c).arg(cells[c]).arg(headings[c])));
        ++rows;
    }
    QVERIFY(rows >= 5);
}

// The VLAN listings of the switch: a line that runs past the edge (the lab's own, whose last
// ports follow after 82 blanks) has its hidden words on the next line, so nothing is lost.
void ConsoleUseTest::switchListingsAreReadable() {
    chooseVlanChallenge();
    QWidget* to = commandLine("Form31");
    for (const char* text : {"", "en", brevik::scenario::kEnablePassword, "show vlan", "show vlan brief"}) {
        line(QString::fromLatin1(text), to);
        for (int page = 0; page < 14; ++page) {
            for (int i = 0; i < 7; ++i) {
                const ScreenLine* l = screen(i, "Form31");
                if (!l->isCut()) continue;
                const QString hidden = l->line().mid(l->positionAt(l->width() - 2)).trimmed();
                QVERIFY2(i < 6 && screen(i + 1, "Form31")->line().trimmed() == hidden,
                         qPrintable(QStringLiteral("cut: |%1|").arg(l->line())));
            }
            if (!sim->switchConsole.pagerState.active) break;
            QTest::keyClick(to, Qt::Key_Space);
        }
    }
}

void ConsoleUseTest::aWiderWindowShowsMoreOfALongLine() {
    const QString longLine = QStringLiteral("a long line ").repeated(12);  // some 650 pixels
    QTest::keyClicks(commandLine(), longLine);
    QTest::keyClick(commandLine(), Qt::Key_Return);  // the greeting takes any line: it goes up
    ScreenLine* l = screen(24);
    QVERIFY(l->line().endsWith(longLine));
    QVERIFY(l->isCut());
    QVERIFY(l->toolTip().contains(longLine.trimmed()));
    const int seen = l->positionAt(l->width() - 2);
    form1()->resize(1000, MainWindow::kGivenSize.height());
    QTRY_VERIFY(l->positionAt(l->width() - 2) > seen + 30);
    form1()->resize(1200, MainWindow::kGivenSize.height());
    QTRY_VERIFY(!l->isCut());
    QVERIFY(l->toolTip().isEmpty());
    QCOMPARE(l->font().pixelSize(), brevik::windows::kConsoleTextPixels);  // only wider, not taller
}

// ---------------------------------------------------------------- zoom and size

void ConsoleUseTest::zoomChangesTheTextAndTheWindow() {
    ConsoleView* console = form1()->console();
    QCOMPARE(console->textPixels(), 10);
    // Smaller (the offscreen screen, 800 x 600, leaves no room to grow from the given size).
    QTest::keyClick(commandLine(), Qt::Key_Minus, Qt::ControlModifier);
    QTRY_VERIFY(form1()->width() < MainWindow::kGivenSize.width());
    QCOMPARE(console->textPixels(), 9);
    QTest::keyClick(commandLine(), Qt::Key_Minus, Qt::ControlModifier);
    QTRY_COMPARE(console->textPixels(), 8);
    const QSize small = form1()->size();
    // Larger again: the window grows and so does the text; Ctrl+= is Ctrl+Plus unshifted.
    QTest::keyClick(commandLine(), Qt::Key_Plus, Qt::ControlModifier);
    QTRY_VERIFY(form1()->width() > small.width() && form1()->height() > small.height());
    QCOMPARE(console->textPixels(), 9);
    QTest::keyClick(commandLine(), Qt::Key_Equal, Qt::ControlModifier);
    QTRY_COMPARE(console->textPixels(), 10);
    // Every zoomed size keeps the 25 lines evenly spaced inside the console picture.
    const int step = screen(1)->y() - screen(0)->y();
    for (int i = 1; i < 25; ++i) QCOMPARE(screen(i)->y() - screen(i - 1)->y(), step);
    QVERIFY(screen(24)->geometry().bottom() < commandLine()->y());
    // Ctrl+0: the given size, every control at its given place.
    QTest::keyClick(commandLine(), Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(commandLine(), Qt::Key_0, Qt::ControlModifier);
    QTRY_COMPARE(form1()->size(), MainWindow::kGivenSize);
    QCOMPARE(placeOf(screen(0)), QRect(32, 104, 492, 13));
    QCOMPARE(placeOf(commandLine()), QRect(32, 504, 441, 17));
    QCOMPARE(placeOf(scrollBar()), QRect(528, 96, 17, 425));
    QCOMPARE(placeOf(control<QWidget>("Form1", QStringLiteral("Command20"))), QRect(592, 208, 185, 65));
    QCOMPARE(console->textPixels(), 10);
    // The zoom keys are the window's: the engine never saw them.
    QCOMPARE(sim->router.commandLine.text(), std::string(brevik::kGreetingPressReturn));
}

// A tall and narrow or a wide and short window: the lines keep their spacing (the extra
// height is a margin, not gaps between lines), the console is not stretched far out of its
// shape, and every control of the panel stays inside the window.
void ConsoleUseTest::oddShapesKeepTheProportions_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("tall and narrow") << QSize(500, 900);
    QTest::newRow("wide and short") << QSize(1800, 420);
    QTest::newRow("the smallest") << QSize(396, 286);  // half the given size
}

void ConsoleUseTest::oddShapesKeepTheProportions() {
    QFETCH(QSize, size);
    form1()->resize(size);
    QTRY_COMPARE(form1()->size(), size);
    const double s = form1()->scale();
    const int step = screen(1)->y() - screen(0)->y();
    QVERIFY2(std::abs(step - 16 * s) <= 1, qPrintable(QStringLiteral("step %1 at scale %2").arg(step).arg(s)));
    QVERIFY(screen(0)->width() <= std::lround((492 + 557 * 0.75) * s) + 1);  // at most 3/4 of the console wider
    for (QWidget* w : form1()->findChildren<QWidget*>()) {
        // (The frame's click area is larger than the window at any size, as it always was.)
        if (!w->isVisible() || w->parentWidget() != form1() || w->objectName() == QLatin1String("Commandframe")) continue;
        QVERIFY2(form1()->rect().contains(w->geometry()), qPrintable(w->objectName()));
    }
}

void ConsoleUseTest::resizedWindowKeepsThePanelAndGrowsTheConsole() {
    auto* about = control<QWidget>("Form1", QStringLiteral("Command9"));
    const QRect aboutGiven = placeOf(about);
    form1()->resize(1300, 858);  // one and a half times as high, wider still
    QTRY_COMPARE(form1()->size(), QSize(1300, 858));
    const double s = 1.5;
    const int dx = 1300 - static_cast<int>(792 * s);
    // The panel: its layout at the window's scale, against the right edge.
    QCOMPARE(placeOf(about), QRect(std::lround(aboutGiven.x() * s + dx), std::lround(aboutGiven.y() * s),
                                   std::lround(aboutGiven.width() * s), std::lround(aboutGiven.height() * s)));
    QCOMPARE(about->font().pixelSize(), std::lround(13 * s));
    // The console: 25 lines, their text and margins at that scale, the extra width theirs.
    QCOMPARE(form1()->console()->textPixels(), 15);
    QCOMPARE(placeOf(screen(0)).x(), std::lround(32 * s));
    QVERIFY(std::abs(screen(0)->width() - (492 * s + dx)) <= 1);
    QCOMPARE(screen(1)->y() - screen(0)->y(), 24);
    QVERIFY(scrollBar()->geometry().left() > screen(0)->geometry().right());
    QVERIFY(placeOf(scrollBar()).right() < placeOf(control<QWidget>("Form1", QStringLiteral("Label3"))).left());
    // A click on the grown console still types into it, and the scroll bar still pages.
    click(screen(12));
    expectTypingReaches(sim->router);
}

// A screen too small for the given size (1366 x 768 at twice the scale is 683 x 384) gets a
// smaller window that fits it, everything scaled alike.
void ConsoleUseTest::smallScreenGetsASmallerWindow() {
    const QSize room = brevik::windows::roomOnScreen(form1());
    QCOMPARE(brevik::windows::fitted(MainWindow::kGivenSize, QSize(683, 384 - 40)), QSize(476, 344));
    QCOMPARE(brevik::windows::fitted(MainWindow::kGivenSize, room), MainWindow::kGivenSize);  // 800 x 600
    form1()->resize(brevik::windows::fitted(MainWindow::kGivenSize, QSize(683, 344)));
    QTRY_COMPARE(form1()->size(), QSize(476, 344));
    QCOMPARE(form1()->console()->textPixels(), 6);
    QVERIFY(placeOf(control<QWidget>("Form1", QStringLiteral("Image1"))).right() < 476);
    QVERIFY(placeOf(commandLine()).bottom() < 344);
    QCOMPARE(screen(24)->line(), QString());
    QCOMPARE(screen(23)->line(), QStringLiteral("Router con0 is now available"));
}

void ConsoleUseTest::sizeIsRememberedBetweenRuns() {
    QTest::keyClick(commandLine(), Qt::Key_Minus, Qt::ControlModifier);
    QTRY_VERIFY(form1()->width() < MainWindow::kGivenSize.width());
    const QSize zoomed = form1()->size();
    brevik::windows::test::stopWindows(sim, host);  // the program ends
    QCOMPARE(QSettings().value(QStringLiteral("Form1/size")).toSize(), zoomed);
    brevik::windows::test::startWindows(sim, host);  // and starts again
    QCOMPARE(form1()->size(), zoomed);
    QCOMPARE(form1()->console()->textPixels(), 9);
    // The settings live where the test put them, not in the user's folder.
    QVERIFY(QSettings().fileName().startsWith(settingsDir_.path()));
}

void ConsoleUseTest::maximisedWindowZoomsTheTextWithinItsLines() {
    form1()->showMaximized();
    QTRY_VERIFY(form1()->isMaximized());
    const int full = form1()->console()->textPixels();
    const int step = screen(1)->y() - screen(0)->y();
    QTest::keyClick(commandLine(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(form1()->console()->textPixels(), std::lround(full * 0.9));
    QCOMPARE(screen(1)->y() - screen(0)->y(), step);  // the lines stay where they are
    QTest::keyClick(commandLine(), Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(commandLine(), Qt::Key_Plus, Qt::ControlModifier);  // no larger than its lines
    QCOMPARE(form1()->console()->textPixels(), full);
    QTest::keyClick(commandLine(), Qt::Key_Minus, Qt::ControlModifier);
    form1()->showNormal();
    QTRY_VERIFY(!form1()->isMaximized());
    QTRY_COMPARE(form1()->console()->textPixels(), std::lround(10 * form1()->scale()));
}

void ConsoleUseTest::switchWindowZooms() {
    chooseVlanChallenge();
    auto* sw = static_cast<SwitchWindow*>(window("Form31"));
    QTRY_VERIFY(sw->isActiveWindow());  // the zoom keys are the window's
    QCOMPARE(sw->size(), QSize(730, 248));
    QCOMPARE(sw->console()->textPixels(), 10);
    QTest::keyClick(commandLine("Form31"), Qt::Key_Minus, Qt::ControlModifier);
    QTRY_COMPARE(sw->size(), QSize(657, 223));
    QCOMPARE(sw->console()->textPixels(), 9);
    QCOMPARE(screen(6, "Form31")->y() - screen(5, "Form31")->y(), 14);
    QTest::keyClick(commandLine("Form31"), Qt::Key_0, Qt::ControlModifier);
    QTRY_COMPARE(sw->size(), QSize(730, 248));
    QCOMPARE(screen(0, "Form31")->geometry(), QRect(32, 80, 633, 13));
    QCOMPARE(sim->switchConsole.commandLine.text(), std::string(brevik::kGreetingPressReturn));
}

// ---------------------------------------------------------------- scrolling

void ConsoleUseTest::wheelScrollsByThePlatformStep() {
    for (int i = 0; i < 60; ++i) QTest::keyClick(commandLine(), Qt::Key_Return);
    QScrollBar* bar = scrollBar();
    const int newest = bar->value();
    QVERIFY(newest > 20);
    const int notch = QApplication::wheelScrollLines();
    QVERIFY(notch > 0);
    Simulator script;  // the same scroll bar moves, made through the engine's entry point
    for (int i = 0; i < 60; ++i) script.press(KeyPress::returnKey());

    wheel(screen(10), 120);  // one notch away from the user: older lines
    QCOMPARE(bar->value(), newest - notch);
    QCOMPARE(sim->router.scrollBar.value(), newest - notch);
    script.scroll(newest - notch);
    wheel(screen(3), 60);  // half notches add up
    QCOMPARE(bar->value(), newest - notch);
    wheel(commandLine(), 60);
    QCOMPARE(bar->value(), newest - 2 * notch);
    script.scroll(newest - 2 * notch);
    wheel(bar, -120);  // over the scroll bar itself: the same step
    QCOMPARE(bar->value(), newest - notch);
    script.scroll(newest - notch);
    QCOMPARE(sim->router.screen, script.router.screen);
    for (int i = 0; i < 25; ++i) QCOMPARE(screen(i)->line().toStdString(), sim->router.screen[i]);
    // The keyboard stayed where it was, and the next line returns to the newest end.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(commandLine()));
    QTest::keyClick(commandLine(), Qt::Key_Return);
    QCOMPARE(bar->value(), bar->maximum());
}

void ConsoleUseTest::shiftPageKeysScrollByAScreen() {
    for (int i = 0; i < 80; ++i) QTest::keyClick(commandLine(), Qt::Key_Return);
    QScrollBar* bar = scrollBar();
    const int newest = bar->value();
    const std::string text = sim->router.commandLine.text();
    QTest::keyClick(commandLine(), Qt::Key_PageUp, Qt::ShiftModifier);
    QCOMPARE(bar->value(), newest - 25);
    QCOMPARE(sim->router.scrollBar.value(), newest - 25);
    QTest::keyClick(commandLine(), Qt::Key_PageUp, Qt::ShiftModifier);
    QTest::keyClick(commandLine(), Qt::Key_PageUp, Qt::ShiftModifier);
    QTest::keyClick(commandLine(), Qt::Key_PageUp, Qt::ShiftModifier);
    QCOMPARE(bar->value(), 0);  // not beyond the oldest line
    QCOMPARE(screen(0)->line().toStdString(), sim->router.scrollBack[1]);
    QTest::keyClick(commandLine(), Qt::Key_PageDown, Qt::ShiftModifier);
    QCOMPARE(bar->value(), 25);
    for (int i = 0; i < 25; ++i) QCOMPARE(screen(i)->line().toStdString(), sim->router.screen[i]);
    QCOMPARE(sim->router.commandLine.text(), text);  // the keys typed nothing
}

// ---------------------------------------------------------------- clipboard

void ConsoleUseTest::threeLinePasteRunsThreeCommands() {
    line(QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("en\n%1\nsh ip int brief\nsh").arg(brevik::scenario::kEnablePassword));
    QTest::keyClick(commandLine(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(sim->router.cliMode, static_cast<int>(brevik::PrivilegedExec));
    bool summary = false;
    for (int i = 0; i < 25; ++i) summary = summary || screen(i)->line().startsWith(QStringLiteral("Interface "));
    QVERIFY(summary);
    QCOMPARE(commandLine()->text(), QStringLiteral("Router# sh"));  // the partial line waits for Return

    // The same as typing the three lines.
    Simulator typed;
    typed.press(KeyPress::returnKey());
    for (const char* text : {"en", brevik::scenario::kEnablePassword, "sh ip int brief"}) {
        typed.type(text);
        typed.press(KeyPress::returnKey());
    }
    typed.type("sh");
    QCOMPARE(sim->router.screen, typed.router.screen);
    QCOMPARE(sim->router.history, typed.router.history);
    QCOMPARE(sim->router.commandLine.text(), typed.router.commandLine.text());
}

// A pasted line whose answer waits out a pause: the next lines follow after it, and what the
// student typed meanwhile after them.
void ConsoleUseTest::pasteWaitsOutAPauseBetweenLines() {
    chooseVlanChallenge();
    QWidget* to = commandLine("Form31");
    for (const char* text : {"", "en", brevik::scenario::kEnablePassword, "conf t"}) line(QString::fromLatin1(text), to);
    QGuiApplication::clipboard()->setText(QStringLiteral("int vlan 1\nno shutdown\nend\n"));
    QTest::keyClick(to, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(host->pausing());
    QTest::keyClicks(to, QStringLiteral("sh ru"));
    QTRY_VERIFY_WITH_TIMEOUT(!host->pausing(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(sim->switchConsole.commandLine.text(), std::string("Switch#sh ru"), 5000);
    Simulator typed;
    typed.click("Form1.Command20");
    typed.choose(0);
    for (const char* text : {"", "en", brevik::scenario::kEnablePassword, "conf t", "int vlan 1", "no shutdown", "end"}) {
        typed.type(text);
        typed.press(KeyPress::returnKey());
    }
    typed.type("sh ru");
    QCOMPARE(sim->switchConsole.screen, typed.switchConsole.screen);
    QCOMPARE(sim->switchConsole.history, typed.switchConsole.history);
}

// Two pastes held while the console pauses (after `copy run start`) each paste what the
// clipboard held when it came, in order.
void ConsoleUseTest::heldPastesKeepTheirOwnClipboardText() {
    chooseVlanChallenge();
    QWidget* to = commandLine("Form31");
    for (const char* text : {"", "en", brevik::scenario::kEnablePassword}) line(QString::fromLatin1(text), to);
    QTest::keyClicks(to, QStringLiteral("copy run start"));
    QTest::keyClick(to, Qt::Key_Return);
    QVERIFY(host->pausing());
    QGuiApplication::clipboard()->setText(QStringLiteral("en\n"));
    QTest::keyClick(to, Qt::Key_V, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(QStringLiteral("sh ip int brief\n"));
    QTest::keyClick(to, Qt::Key_V, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(!host->pausing(), 10000);
    Simulator typed;
    typed.click("Form1.Command20");
    typed.choose(0);
    for (const char* text : {"", "en", brevik::scenario::kEnablePassword, "copy run start", "en", "sh ip int brief"}) {
        typed.type(text);
        typed.press(KeyPress::returnKey());
    }
    QTRY_COMPARE_WITH_TIMEOUT(sim->switchConsole.history, typed.switchConsole.history, 5000);
    QCOMPARE(sim->switchConsole.screen, typed.switchConsole.screen);
    QGuiApplication::clipboard()->clear();
}

void ConsoleUseTest::screenLinesAreSelectedAndCopied() {
    enable();
    ConsoleView* console = form1()->console();
    const QString top = screen(22)->line(), bottom = screen(23)->line();
    QVERIFY(!top.isEmpty() && !bottom.isEmpty());
    // Press in line 22 after its third character, drag to the end of line 23.
    const QPoint from = screen(22)->mapTo(console, QPoint(qRound(QFontMetricsF(screen(22)->font()).horizontalAdvance(top.left(3))) + 2, 5));
    const QPoint to = screen(23)->mapTo(console, QPoint(screen(23)->width() - 1, 5));
    QTest::mousePress(console, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, to, console->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(console, &move);
    QTest::mouseRelease(console, Qt::LeftButton, {}, to);
    QCOMPARE(console->selectedText(), top.mid(3) + QLatin1Char('\n') + bottom);
    QVERIFY(screen(22)->hasSelection() && screen(23)->hasSelection() && !screen(21)->hasSelection());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(commandLine()));

    QTest::keyClick(commandLine(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), top.mid(3) + QLatin1Char('\n') + bottom);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(commandLine(), Qt::Key_Insert, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), top.mid(3) + QLatin1Char('\n') + bottom);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(commandLine(), Qt::Key_C, Qt::ControlModifier);  // as terminals copy
    QCOMPARE(QGuiApplication::clipboard()->text(), top.mid(3) + QLatin1Char('\n') + bottom);
    const std::string text = sim->router.commandLine.text();
    QCOMPARE(text, std::string("Router# "));  // copying typed nothing

    // Select all, then new output: the selection goes, as the text it stood on moved.
    console->selectAll();
    QVERIFY(console->selectedText().endsWith(bottom + QLatin1Char('\n') + screen(24)->line()));
    line(QStringLiteral("sh clock"));
    QVERIFY(console->selectedText().isEmpty());
    // A plain click selects nothing.
    click(screen(20));
    QVERIFY(console->selectedText().isEmpty());
}

void ConsoleUseTest::doubleClickSelectsAWord() {
    ConsoleView* console = form1()->console();
    const ScreenLine* l = screen(23);  // "Router con0 is now available"
    const QPoint at = l->mapTo(console, QPoint(qRound(QFontMetricsF(l->font()).horizontalAdvance(QStringLiteral("Router co"))) + 2, 5));
    QTest::mouseDClick(console, Qt::LeftButton, {}, at);
    QCOMPARE(console->selectedText(), QStringLiteral("con0"));
}

// ---------------------------------------------------------------- accessibility and keys

void ConsoleUseTest::screenLinesTellAssistiveTechnologyTheirText() {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(screen(23));
    QVERIFY(a);
    QCOMPARE(a->role(), QAccessible::StaticText);
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Router con0 is now available"));
    line(QString());
    QCOMPARE(QAccessible::queryAccessibleInterface(screen(24))->text(QAccessible::Name),
             QStringLiteral("Press RETURN to get started!"));
    QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(commandLine());
    QCOMPARE(edit->text(QAccessible::Name), QStringLiteral("Router A console"));
    QCOMPARE(edit->text(QAccessible::Value), QStringLiteral("Router> "));
    QVERIFY(!QAccessible::queryAccessibleInterface(scrollBar())->text(QAccessible::Name).isEmpty());
}

void ConsoleUseTest::routerAreasAreButtonsAndAltDigitsClickThem_data() {
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("device");
    QTest::newRow("Router B") << "Image24" << "Router B" << Qt::Key_2 << 1;
    QTest::newRow("Router C") << "Image26" << "Router C" << Qt::Key_3 << 2;
    QTest::newRow("Router A") << "Command10" << "Router A" << Qt::Key_1 << 0;
}

void ConsoleUseTest::routerAreasAreButtonsAndAltDigitsClickThem() {
    QFETCH(QString, area);
    QFETCH(QString, name);
    QFETCH(Qt::Key, key);
    QFETCH(int, device);
    // Router A's tick is the engine's click at work (the Static Routes checklist is open).
    click(control<QPushButton>("Form1", QStringLiteral("Command20")));
    auto* list = control<QListWidget>("Form1", QStringLiteral("Challenge"));
    click(list->viewport(), list->visualItemRect(list->item(1)).center());
    const brevik::Task& routerA = brevik::tasks::staticRoutes::RouterASelected;

    auto* w = control<ClickArea>("Form1", area);
    sim->router.deviceIndex = (device + 1) % 3;
    QTest::keyClick(commandLine(), key, Qt::AltModifier);
    QCOMPARE(sim->router.deviceIndex, device);
    QVERIFY(w->bordered());
    QCOMPARE(sim->checklists.value(routerA), device == 0 ? 1 : 0);
    QCOMPARE(sim->router.commandLine.text(), std::string(brevik::kGreetingPressReturn));  // nothing typed

    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    QCOMPARE(a->role(), QAccessible::Button);
    QCOMPARE(a->text(QAccessible::Name), name);
    QVERIFY(a->state().checked);
    sim->router.deviceIndex = (device + 1) % 3;
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(sim->router.deviceIndex, device);
    expectTypingReaches(sim->router);
}

void ConsoleUseTest::aboutWindowIsTransientCentredAndClosesWithEscape() {
    click(control<QPushButton>("Form1", QStringLiteral("Command9")));
    FormWindow* about = window("Form7");
    QVERIFY(about && about->isVisible());
    QVERIFY(about->windowHandle());
    QCOMPARE(about->windowHandle()->transientParent(), form1()->windowHandle());
    QVERIFY((about->geometry().center() - form1()->geometry().center()).manhattanLength() <= 2);
    expectTypingReaches(sim->router);  // it leaves the keyboard with the console

    // Escape from the console closes it, through the engine's close of Form7.
    QTest::keyClick(commandLine(), Qt::Key_Escape);
    QVERIFY(!sim->windows.isLoaded("Form7"));
    QTRY_VERIFY(!window("Form7"));
    // With the About window open, Escape reaches it when it has the keyboard too.
    click(control<QPushButton>("Form1", QStringLiteral("Command9")));
    QVERIFY(window("Form7"));
    QTest::keyClick(window("Form7"), Qt::Key_Escape);
    QVERIFY(!sim->windows.isLoaded("Form7"));
    expectTypingReaches(sim->router);
    // Without it, Escape is the console's key again.
    const std::string before = sim->router.commandLine.text();
    sim->router.commandLine.setCaret(0);
    QTest::keyClick(commandLine(), Qt::Key_Escape);
    QCOMPARE(sim->router.commandLine.caret(), static_cast<int>(before.size()));  // its key-down ran
}

// Once something was done, Ctrl+Q and the main window's close box ask first and say what
// becomes of the run: lost when nothing keeps it, kept (and named) when a session file does;
// keeping on working loses nothing. (Without anything done they end the program at once: see
// the main window's test.)
void ConsoleUseTest::ctrlQQuitsAfterAskingOnceWorkWasDone() {
    click(control<QPushButton>("Form1", QStringLiteral("Command21")));  // with a lab window open
    QVERIFY(!host->hasWork());
    line(QStringLiteral("sh ver"));
    QVERIFY(host->hasWork());
    auto question = [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); };
    const QString sessionFile = QStringLiteral("/home/student/.local/share/brevik/sessions/2026-12-13.brevik");
    struct Case {
        bool byKey;
        QString keptIn;
    };
    for (const Case& c : {Case{true, {}}, Case{false, {}}, Case{true, sessionFile}, Case{false, sessionFile}}) {
        host->setKeptIn(c.keptIn);
        QEventLoop program;
        QTimer::singleShot(0, form1(), [this, c] {
            if (c.byKey) QTest::keyClick(commandLine(), Qt::Key_Q, Qt::ControlModifier);
            else form1()->close();
        });
        // The question is open: Keep Working goes on with the lab as it was.
        QTimer::singleShot(200, &program, [&program, &question, &c] {
            QMessageBox* box = question();
            if (!box) return program.exit(2);
            QCOMPARE(box->text(), brevik::windows::quitQuestion(c.keptIn).text);
            if (c.keptIn.isEmpty()) {
                QVERIFY(box->text().contains(QStringLiteral("lose")));
            } else {
                QVERIFY(box->text().contains(QStringLiteral("kept")));
                QVERIFY(box->informativeText().contains(c.keptIn));
                QVERIFY(box->informativeText().contains(QStringLiteral("continue")));
            }
            box->findChild<QPushButton*>(QStringLiteral("keepWorking"))->click();
            QTimer::singleShot(200, &program, [&program] { program.exit(3); });
        });
        QTimer::singleShot(5000, &program, [&program] { program.exit(1); });
        QCOMPARE(program.exec(), 3);
        QVERIFY(form1()->isVisible());
        QTRY_VERIFY(!question());
        expectTypingReaches(sim->router);
    }
    QEventLoop program;
    QTimer::singleShot(0, form1(), [this] { QTest::keyClick(commandLine(), Qt::Key_Q, Qt::ControlModifier); });
    QTimer::singleShot(200, &program, [&program, &question] {
        if (QMessageBox* box = question()) box->findChild<QPushButton*>(QStringLiteral("quit"))->click();
    });
    QTimer::singleShot(5000, &program, [&program] { program.exit(1); });
    QCOMPARE(program.exec(), 0);
}

QTEST_MAIN(ConsoleUseTest)
#include "ConsoleUseTest.moc"
