// The windows as assistive technology and a keyboard-only student meet them: the console is one
// text whose new lines are told as they arrive, the command line tells each keystroke as one
// inserted or deleted character, F6 and Shift+F6 go round the console, the panel and the lab
// windows, the panel's keys, the challenge list's arrows and Return, Escape, and the names of
// every control that takes the keyboard.
#include <memory>

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "windows/Accessible.h"
#include "windows/ChecklistForm.h"
#include "windows/CommandLineEdit.h"
#include "windows/ConsoleView.h"
#include "windows/MainWindow.h"
#include "windows/Pictures.h"
#include "engine/Simulator.h"
#include "StartedWindows.h"
#include "windows/WindowHost.h"

using namespace brevik::windows;


class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void consoleIsOneTextWhoseNewLinesAreTold();
    void commandLineTellsOneCharacterPerKeystroke();
    void consoleIsNamedAfterItsRouter();
    void f6GoesRoundConsolePanelAndLabWindows();
    void challengeListIsChosenWithArrowsAndReturn();
    void checklistIsReadByKeyboardAndATickIsToldOnce();
    void topologyAndCardWorkFromTheKeyboard();
    void everyControlThatTakesTheKeyboardIsNamed();
    void treeHoldsControlsOnlyAndTextBoxesReadWhole();

private:
    FormWindow* window(const char* form) const { return host->window(form); }
    MainWindow* form1() const { return static_cast<MainWindow*>(host->window("Form1")); }
    CommandLineEdit* commandLine() const { return form1()->console()->commandLine(); }
    QWidget* focus() const { return QApplication::focusWidget(); }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = {}) {
        QWidget* to = focus() ? focus() : QApplication::activeWindow();
        QVERIFY(to);
        QTest::keyClick(to, k, mods);
        QTRY_VERIFY_WITH_TIMEOUT(!host->pausing(), 5000);
    }
    void line(const QString& text) {
        QTest::keyClicks(commandLine(), text);
        QTest::keyClick(commandLine(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!host->pausing(), 5000);
    }
    void expectConsoleHasKeyboard() {
        QTRY_VERIFY(form1()->isActiveWindow());
        QTRY_COMPARE(focus(), static_cast<QWidget*>(commandLine()));
    }
    FormWindow* shownChecklist() const {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* c = qobject_cast<ChecklistForm*>(top); c && c->isVisible()) return c;
        return nullptr;
    }

    QTemporaryDir settingsDir_;
    std::unique_ptr<brevik::Simulator> sim;
    std::unique_ptr<WindowHost> host;
};

void AccessibilityTest::initTestCase() {
    QVERIFY(settingsDir_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
    QSettings::setDefaultFormat(QSettings::NativeFormat);
    QCoreApplication::setOrganizationName(QStringLiteral("BrevikTest"));
    QCoreApplication::setApplicationName(QStringLiteral("accessibility"));
}

void AccessibilityTest::init() {
    QSettings().clear();
    test::startWindows(sim, host);
    QTRY_VERIFY(form1()->isActiveWindow());
}

void AccessibilityTest::cleanup() { test::stopWindows(sim, host); }

void AccessibilityTest::consoleIsOneTextWhoseNewLinesAreTold() {
    // The command line, which has the keyboard, is the terminal: the screen lines and the
    // command line are its text, its caret the command line's. The view around it is a named
    // group, never focused.
    ConsoleView* console = form1()->console();
    QAccessibleInterface* group = QAccessible::queryAccessibleInterface(console);
    QCOMPARE(group->role(), QAccessible::Grouping);
    QCOMPARE(group->text(QAccessible::Name), QStringLiteral("Router A console"));
    QCOMPARE(group->childCount(), 2);  // the terminal and the scroll bar, not the screen lines
    QVERIFY(!group->state().focused);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(commandLine());
    QCOMPARE(a->role(), QAccessible::Terminal);
    QVERIFY(a->state().editable && a->state().multiLine && a->state().focused && !a->state().readOnly);
    QVERIFY(!QAccessible::queryAccessibleInterface(form1())->state().focused);
    QAccessibleTextInterface* text = a->textInterface();
    QVERIFY(text);

    // (The events themselves reach only a real accessibility bus: see the accessibility bus
    // and screen reader tests. Here the changes they are made of.)
    auto all = [&] {
        QStringList lines = console->shownLines();
        lines << commandLine()->text();
        return lines;
    };
    for (const QString& command : {QString(), QStringLiteral("en"), QStringLiteral("sh ver"), QStringLiteral("sh clock")}) {
        const QStringList beforeLines = all();
        const QString before = text->text(0, text->characterCount());
        line(command);
        const QString after = text->text(0, text->characterCount());
        QCOMPARE(after, terminalText(console->shownLines(), commandLine()->text()));
        QCOMPARE(text->cursorPosition(), after.size() - commandLine()->text().size() + commandLine()->cursorPosition());
        // Played on the text as it was, the changes make the text as it is: nothing is lost
        // and nothing is told twice; the new lines are inserted at the end, from the start of
        // the first new line.
        QString replayed = before;
        QStringList inserted;
        for (const TextChange& t : terminalChanges(beforeLines, all())) {
            if (!t.inserted) {
                QCOMPARE(replayed.mid(t.position, t.text.size()), t.text);
                replayed.remove(t.position, t.text.size());
            } else {
                replayed.insert(t.position, t.text);
                inserted << t.text;
            }
        }
        QCOMPARE(replayed, after);
        QVERIFY(!inserted.isEmpty());
        QVERIFY(after.endsWith(inserted.last()));
        QCOMPARE(inserted.last().section(QLatin1Char('\n'), -1), commandLine()->text());
    }
    // A table of screens: lines scrolled away are removed at the top, new lines inserted at
    // the end after the line feed that ends the line above; a keystroke is one character.
    struct Case {
        const char* what;
        QStringList was, is;
        std::vector<TextChange> told;
        int scrolled = -1;  // as the console knows it, or unknown
    };
    const Case cases[] = {
        {"scrolled by two",
         {"a", "b", "c", "R>x"},
         {"c", "R>x", "ans", "R>"},
         {{false, 0, "a\nb\n"}, {true, 5, "\n"}, {true, 6, "ans\nR>"}}},
        {"a mostly blank screen scrolls too",
         {"", "", "", "", "x", "R>sh"},
         {"", "", "x", "R>sh", "one", "R>"},
         {{false, 0, "\n\n"}, {true, 8, "\n"}, {true, 9, "one\nR>"}}},
        {"a typed character", {"a", "R>s"}, {"a", "R>sh"}, {{true, 5, "h"}}},
        {"a character typed in the middle", {"a", "R>sw"}, {"a", "R>shw"}, {{true, 5, "h"}}},
        {"a character rubbed out", {"a", "R>sh"}, {"a", "R>s"}, {{false, 5, "h"}}},
        {"the pause line answered", {"a", "b", "--More--"}, {"b", "--More--", "end"}, {{false, 0, "a\n"}, {true, 10, "\n"}, {true, 11, "end"}}},
        {"nothing changed", {"a", "b"}, {"a", "b"}, {}},
        // The same answer again: the screen looks as it did, yet it scrolled by three.
        {"the same answer twice",
         {"R>sh", "x", "y", "R>sh", "x", "y", "R>sh"},
         {"R>sh", "x", "y", "R>sh", "x", "y", "R>"},
         {{false, 0, "R>sh\nx\ny\n"}, {true, 13, "\n"}, {true, 14, "x\ny\nR>"}},
         3},
    };
    for (const Case& c : cases) {
        const std::vector<TextChange> told = terminalChanges(c.was, c.is, c.scrolled);
        QVERIFY2(told.size() == c.told.size(), c.what);
        for (std::size_t i = 0; i < told.size(); ++i) {
            QVERIFY2(told[i].inserted == c.told[i].inserted && told[i].position == c.told[i].position &&
                         told[i].text == c.told[i].text,
                     qPrintable(QStringLiteral("%1: change %2 is %3 %4 %5").arg(QString::fromLatin1(c.what)).arg(i)
                                    .arg(told[i].inserted).arg(told[i].position).arg(told[i].text)));
        }
    }

    // Read line by line, as a screen reader's review keys do; the last line is the command line.
    int from = 0, to = 0;
    const QStringList lines = console->shownLines();
    QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &from, &to), lines[0] + QLatin1Char('\n'));
    QCOMPARE(from, 0);
    QCOMPARE(text->textAfterOffset(0, QAccessible::LineBoundary, &from, &to), lines[1] + QLatin1Char('\n'));
    QCOMPARE(text->textBeforeOffset(from, QAccessible::LineBoundary, &from, &to), lines[0] + QLatin1Char('\n'));
    const int last = text->characterCount() - 1;
    QCOMPARE(text->textAtOffset(last, QAccessible::LineBoundary, &from, &to), commandLine()->text());
    QCOMPARE(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &from, &to), commandLine()->text());
    QCOMPARE(text->textAfterOffset(last, QAccessible::LineBoundary, &from, &to), QString());
}

void AccessibilityTest::commandLineTellsOneCharacterPerKeystroke() {
    // A keystroke is made as the one edit it is (the bus test hears it); the line shown stays
    // the engine's, caret included, whatever the edit.
    line(QString());
    const Qt::Key keys[] = {Qt::Key_S, Qt::Key_H, Qt::Key_Left, Qt::Key_X, Qt::Key_Backspace, Qt::Key_Delete,
                            Qt::Key_Home, Qt::Key_Y, Qt::Key_End, Qt::Key_Backspace};
    for (Qt::Key k : keys) {
        QTest::keyClick(commandLine(), k);
        QCOMPARE(commandLine()->text().toStdString(), sim->router.commandLine.text());
        QCOMPARE(commandLine()->cursorPosition(), sim->router.commandLine.caret());
    }
}

void AccessibilityTest::consoleIsNamedAfterItsRouter() {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(form1()->console());
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Router A console"));
    QTest::keyClick(commandLine(), Qt::Key_2, Qt::AltModifier);
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Router B console"));
    QCOMPARE(QAccessible::queryAccessibleInterface(commandLine())->text(QAccessible::Name), QStringLiteral("Router B console"));
    // The router areas are a group of choices: the selected one is checked.
    auto* b = form1()->findChild<ClickArea*>(QStringLiteral("Image24"));
    auto* c = form1()->findChild<ClickArea*>(QStringLiteral("Image26"));
    QVERIFY(QAccessible::queryAccessibleInterface(b)->state().checkable);
    QVERIFY(QAccessible::queryAccessibleInterface(b)->state().checked);
    QVERIFY(!QAccessible::queryAccessibleInterface(c)->state().checked);
    // The window is a window, named by its title.
    QAccessibleInterface* w = QAccessible::queryAccessibleInterface(form1());
    QCOMPARE(w->role(), QAccessible::Window);
    QCOMPARE(w->text(QAccessible::Name), QStringLiteral("Brevik"));
}

void AccessibilityTest::f6GoesRoundConsolePanelAndLabWindows() {
    // The topology and the About window open; the console keeps the keyboard after the clicks.
    QTest::mouseClick(form1()->findChild<QPushButton*>(QStringLiteral("Command21")), Qt::LeftButton);
    QTest::mouseClick(form1()->findChild<QPushButton*>(QStringLiteral("Command9")), Qt::LeftButton);
    expectConsoleHasKeyboard();
    QWidget* panelFirst = form1()->findChild<QPushButton*>(QStringLiteral("Command9"));

    key(Qt::Key_F6);  // the panel, on its first control
    QTRY_COMPARE(focus(), panelFirst);
    key(Qt::Key_Tab);
    QCOMPARE(focus()->objectName(), QStringLiteral("Command21"));
    key(Qt::Key_Backtab);
    key(Qt::Key_Backtab);  // round the panel, never into the console
    QCOMPARE(focus()->objectName(), QStringLiteral("Quizzes"));
    key(Qt::Key_F6);  // the lab windows in the order of their forms: About (Form7), topology (Form33)
    QTRY_VERIFY(window("Form7")->isActiveWindow());
    key(Qt::Key_F6);
    QTRY_VERIFY(window("Form33")->isActiveWindow());
    QCOMPARE(focus()->window(), window("Form33"));
    key(Qt::Key_F6);  // and round to the console
    expectConsoleHasKeyboard();
    key(Qt::Key_F6, Qt::ShiftModifier);  // backwards: the last lab window
    QTRY_VERIFY(window("Form33")->isActiveWindow());
    key(Qt::Key_F6, Qt::ShiftModifier);
    QTRY_VERIFY(window("Form7")->isActiveWindow());
    key(Qt::Key_F6, Qt::ShiftModifier);
    QTRY_COMPARE(focus(), static_cast<QWidget*>(form1()->findChild<QPushButton*>(QStringLiteral("Quizzes"))));  // where it was

    // Escape leaves the panel for the console; in a lab window it closes the window.
    key(Qt::Key_Escape);
    expectConsoleHasKeyboard();
    QVERIFY(sim->windows.isVisible("Form33"));
    key(Qt::Key_F6, Qt::ShiftModifier);
    QTRY_VERIFY(window("Form33")->isActiveWindow());
    key(Qt::Key_Escape);
    QVERIFY(!sim->windows.isVisible("Form33"));
    expectConsoleHasKeyboard();
    // F6 typed nothing into the console.
    QCOMPARE(sim->router.commandLine.text(), std::string(brevik::kGreetingPressReturn));
}

void AccessibilityTest::challengeListIsChosenWithArrowsAndReturn() {
    key(Qt::Key_S, Qt::AltModifier);
    auto* list = form1()->findChild<QListWidget*>(QStringLiteral("Challenge"));
    QVERIFY(list && list->isVisible());
    QTRY_COMPARE(focus(), static_cast<QWidget*>(list));
    QCOMPARE(list->accessibleName(), QStringLiteral("Challenges"));
    QCOMPARE(list->currentRow(), 0);
    key(Qt::Key_Down);
    QCOMPARE(sim->panel.challengeSelected, -1);  // moving chooses nothing
    key(Qt::Key_Return);
    QCOMPARE(sim->panel.challengeSelected, 1);
    // The checklist it opened takes the keyboard, on its first task; Escape gives it back to the
    // console and leaves the checklist open.
    FormWindow* list2 = shownChecklist();
    QVERIFY(list2);
    QTRY_VERIFY(list2->isActiveWindow());
    QVERIFY(qobject_cast<QCheckBox*>(focus()));
    key(Qt::Key_Escape);
    expectConsoleHasKeyboard();
    QVERIFY(list2->isVisible());

    // A lab that opens two windows, its checklist and the BGP diagram: the checklist takes the
    // keyboard, and Escape closes neither.
    key(Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(focus(), static_cast<QWidget*>(list));
    list->setCurrentRow(6);
    key(Qt::Key_Return);
    QCOMPARE(sim->panel.challengeSelected, 6);
    QVERIFY(sim->windows.isVisible("Form15") && sim->windows.isVisible("Form16"));
    QTRY_VERIFY(window("Form15")->isActiveWindow());
    key(Qt::Key_Escape);
    expectConsoleHasKeyboard();
    QVERIFY(sim->windows.isVisible("Form15") && sim->windows.isVisible("Form16"));
}

void AccessibilityTest::checklistIsReadByKeyboardAndATickIsToldOnce() {
    key(Qt::Key_S, Qt::AltModifier);
    key(Qt::Key_Down);
    key(Qt::Key_Return);  // Static Routes
    FormWindow* list = shownChecklist();
    QVERIFY(list);
    QTest::keyClick(commandLine(), Qt::Key_1, Qt::AltModifier);  // Router A selected: a tick
    auto* note = list->findChild<QLabel*>(QStringLiteral("announcement"));
    QVERIFY(note && note->isVisible());
    QCOMPARE(QAccessible::queryAccessibleInterface(note)->role(), QAccessible::Notification);
    QCOMPARE(QAccessible::queryAccessibleInterface(note)->text(QAccessible::Name), QStringLiteral("ticked: Router A Selected"));

    // F6 lends the checklist the keyboard: Tab reads its boxes, Return on Close closes it.
    key(Qt::Key_F6);
    key(Qt::Key_F6);
    QTRY_VERIFY(list->isActiveWindow());
    auto* box = qobject_cast<QCheckBox*>(focus());
    QVERIFY(box);
    QCOMPARE(box->accessibleName(), QStringLiteral("Router A Selected"));
    QVERIFY(box->isChecked());
    key(Qt::Key_Space);
    QVERIFY(box->isChecked());  // read-only
    QWidget* close = list->findChild<QPushButton*>(QStringLiteral("Command1"));
    if (close) {
        for (int i = 0; i < 40 && focus() != close; ++i) key(Qt::Key_Tab);
        QCOMPARE(focus(), close);
        key(Qt::Key_Return);
        QTRY_VERIFY(!list->isVisible() || !sim->windows.isVisible(list->formName()));
        expectConsoleHasKeyboard();
    }
}

void AccessibilityTest::topologyAndCardWorkFromTheKeyboard() {
    key(Qt::Key_T, Qt::AltModifier);
    FormWindow* topology = window("Form33");
    QVERIFY(topology);
    QTRY_VERIFY(topology->isActiveWindow());
    // Tab to Router B's area; Return opens its card.
    for (int i = 0; i < 30 && !(focus() && focus()->objectName() == QStringLiteral("Command5")); ++i) key(Qt::Key_Tab);
    QCOMPARE(focus()->objectName(), QStringLiteral("Command5"));
    QCOMPARE(focus()->accessibleName(), QStringLiteral("Router B"));
    key(Qt::Key_Return);
    QTRY_VERIFY(window("Form4") && window("Form4")->isVisible());
    // The card is a lab window F6 reaches; its fields are named with their state, OK closes it.
    FormWindow* card = window("Form4");
    for (int i = 0; i < 6 && !card->isActiveWindow(); ++i) {
        key(Qt::Key_F6);
        (void)QTest::qWaitFor([card] { return card->isActiveWindow(); }, 300);
    }
    QTRY_VERIFY(card->isActiveWindow());
    QVERIFY(focus()->accessibleName().endsWith(QStringLiteral(", not configured")));
    for (int i = 0; i < 10 && focus()->objectName() != QStringLiteral("OK"); ++i) key(Qt::Key_Tab);
    key(Qt::Key_Return);
    QVERIFY(!sim->windows.isVisible("Form4"));
    expectConsoleHasKeyboard();
}

void AccessibilityTest::everyControlThatTakesTheKeyboardIsNamed() {
    // Every window the lab can open, at once.
    key(Qt::Key_S, Qt::AltModifier);
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    key(Qt::Key_T, Qt::AltModifier);
    auto* topology = window("Form33");
    for (const char* area : {"Command2", "Command5", "Command6", "Command4"})
        topology->findChild<ClickArea*>(QString::fromLatin1(area))->click();
    key(Qt::Key_A, Qt::AltModifier);
    key(Qt::Key_S, Qt::AltModifier);
    int checked = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* w = qobject_cast<FormWindow*>(top);
        if (!w || !w->isVisible()) continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        QVERIFY2(!a->text(QAccessible::Name).isEmpty(), w->formName().c_str());
        QVERIFY(a->role() == QAccessible::Window || a->role() == QAccessible::Dialog);
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (!(c->focusPolicy() & Qt::TabFocus) || !c->isVisibleTo(w)) continue;
            QAccessibleInterface* ca = QAccessible::queryAccessibleInterface(c);
            QVERIFY2(ca && !ca->text(QAccessible::Name).isEmpty(),
                     qPrintable(QStringLiteral("%1.%2").arg(QString::fromStdString(w->formName()), c->objectName())));
            ++checked;
        }
    }
    QVERIFY(checked > 20);
}

void AccessibilityTest::treeHoldsControlsOnlyAndTextBoxesReadWhole() {
    // The main window's children are its controls: no nameless button (the click area beneath
    // them) or picture (the lab's), and the console group stands right under the window (its
    // frame picture is passed through), each child giving the window as its parent.
    QAccessibleInterface* main = QAccessible::queryAccessibleInterface(form1());
    bool console = false;
    for (int i = 0; i < main->childCount(); ++i) {
        QAccessibleInterface* c = main->child(i);
        QVERIFY(c);
        QVERIFY2(!c->text(QAccessible::Name).isEmpty(), qPrintable(c->object()->objectName()));
        QCOMPARE(main->indexOfChild(c), i);
        QCOMPARE(c->parent()->object(), static_cast<QObject*>(form1()));
        console = console || c->object() == form1()->console();
    }
    QVERIFY(console);

    // A checklist task is one object, its box: the label beside it is not read again.
    key(Qt::Key_S, Qt::AltModifier);
    key(Qt::Key_Down);
    key(Qt::Key_Return);  // Static Routes
    FormWindow* list = shownChecklist();
    QVERIFY(list);
    QAccessibleInterface* la = QAccessible::queryAccessibleInterface(list);
    QStringList names;
    for (int i = 0; i < la->childCount(); ++i) names << la->child(i)->text(QAccessible::Name);
    QCOMPARE(names.count(QStringLiteral("Router A Selected")), 1);

    // A text box of the topology is read whole: one run of attributes over all of its text,
    // and its line is all of it.
    key(Qt::Key_T, Qt::AltModifier);
    FormWindow* topology = window("Form33");
    QVERIFY(topology);
    auto* box = topology->findChild<QLineEdit*>();
    QVERIFY(box && !box->text().isEmpty());
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(box)->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), box->text().size());
    int from = -1, to = -1;
    text->attributes(1, &from, &to);
    QCOMPARE(from, 0);
    QCOMPARE(to, static_cast<int>(box->text().size()));
    QCOMPARE(text->textAtOffset(static_cast<int>(box->text().size()), QAccessible::LineBoundary, &from, &to), box->text());
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
