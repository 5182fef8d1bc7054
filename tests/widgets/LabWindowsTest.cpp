// The lab windows driven as a student drives them, offscreen: the checklists, the address
// cards, the topology window, the host dialogs and the BGP diagram. Clicks and keys go to the
// real widgets; every check reads the widgets back and compares them with the engine. The
// console must keep the keyboard through every click on these windows.
#include <algorithm>
#include <cmath>
#include <memory>

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include <QtTest>

#include "windows/ChecklistForm.h"
#include "windows/Pictures.h"
#include "engine/Scenario.h"
#include "engine/Simulator.h"
#include "StartedWindows.h"
#include "windows/WindowHost.h"

using brevik::Simulator;
using brevik::windows::ClickArea;
using brevik::windows::FormWindow;
using brevik::windows::WindowHost;

class LabWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startUpBuildsOnlyTheMainWindow();
    void checklistsShowTheirTasks_data();
    void checklistsShowTheirTasks();
    void checklistTicksWhileTheConsoleKeepsTheKeyboard();
    void checklistCloseHidesAndTitleBarCloseDiscards();
    void topologyToCardToOk_data();
    void topologyToCardToOk();
    void cardsShowTheMarksMadeWhileHidden();
    void hostDialogTypingCloseReopen_data();
    void hostDialogTypingCloseReopen();
    void gatewayTicksAtTheNextReturn_data();
    void gatewayTicksAtTheNextReturn();
    void topologyLabelsAreEditable();
    void activatingTheTopologyGivesTheKeyboardBack();
    void bgpChecklistCloseHidesTheDiagram();

private:
    FormWindow* window(const char* form) const { return host->window(form); }
    template <class W>
    W* control(const char* form, const QString& name) const {
        FormWindow* w = window(form);
        if (!w) qFatal("%s is not built", form);
        auto* c = w->findChild<W*>(name);
        if (!c) qFatal("%s has no control %s", form, qPrintable(name));
        return c;
    }
    QWidget* commandLine() const { return control<QWidget>("Form1", QStringLiteral("txtCommandLine")); }
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    // Shows a form as the challenge set-up does.
    void show(const char* form) {
        host->act([&] { sim->windows.show(form); });
    }
    void openTopology() {
        click(control<QPushButton>("Form1", QStringLiteral("Command21")));
        QVERIFY(window("Form33") && window("Form33")->isVisible());
    }
    // The console has the keyboard, and what is typed next reaches it.
    void expectConsoleKeepsTheKeyboard();

    std::unique_ptr<Simulator> sim;
    std::unique_ptr<WindowHost> host;
};

void LabWindowsTest::init() {
    brevik::windows::test::startWindows(sim, host);
    QVERIFY(window("Form1"));
    QTRY_VERIFY(window("Form1")->isActiveWindow());
}

void LabWindowsTest::cleanup() {
    brevik::windows::test::stopWindows(sim, host);
}

void LabWindowsTest::expectConsoleKeepsTheKeyboard() {
    QTRY_VERIFY(window("Form1")->isActiveWindow());
    QTRY_COMPARE(QApplication::focusWidget(), commandLine());
    const std::string before = sim->router.commandLine.text();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("xy"));
    QCOMPARE(sim->router.commandLine.text(), before + "xy");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QCOMPARE(sim->router.commandLine.text(), before);
}

// ---------------------------------------------------------------- start-up

void LabWindowsTest::startUpBuildsOnlyTheMainWindow() {
    for (const auto& [form, entry] : sim->windows.entries()) QCOMPARE(QString::fromStdString(form), QStringLiteral("Form1"));
    for (const char* form : {"Form2", "Form3", "Form10", "Form16", "Form23", "Form33", "Form34", "Form40"})
        QVERIFY2(!window(form), form);
}

// ---------------------------------------------------------------- checklists

void LabWindowsTest::checklistsShowTheirTasks_data() {
    QTest::addColumn<QString>("form");
    for (const auto& list : brevik::checklistWindows()) QTest::newRow(list.form.c_str()) << QString::fromStdString(list.form);
}

void LabWindowsTest::checklistsShowTheirTasks() {
    QFETCH(QString, form);
    const std::string name = form.toStdString();
    const brevik::ChecklistWindow& list = *brevik::findChecklistWindow(name);
    show(name.c_str());
    FormWindow* w = window(name.c_str());
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->windowTitle().toStdString(), list.caption);
    // Kept above the console without ever taking the keyboard.
    QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(w->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    QVERIFY(w->testAttribute(Qt::WA_ShowWithoutActivating));
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    // The catalogue's place and size (15 twips a pixel); taller only if a text needed it.
    QCOMPARE(w->width(), (list.width + 7) / 15);
    QVERIFY(w->height() >= (list.height + 7) / 15);
    // Inside the screen, clear of the console's screen lines where the screen has room beside them.
    const QRect outer = host->outerRect(w), keep = host->consoleScreenArea(), area = w->screen()->availableGeometry();
    QVERIFY(area.contains(outer));
    if (area.right() - keep.right() >= outer.width()) QVERIFY(!outer.intersects(keep));

    const QColor desktop = brevik::windows::ChecklistForm::kDesktop;
    QCOMPARE(w->palette().color(QPalette::Window), desktop);
    int lastBottom[2] = {-1, -1};
    int columnLeft[2] = {-1, -1};
    for (const auto& task : list.tasks) {
        const QString control = QString::fromStdString(task.control);
        auto* box = w->findChild<QCheckBox*>(control);
        QVERIFY2(box, qPrintable(control));
        auto* label = w->findChild<QLabel*>(control + QStringLiteral("Label"));
        QVERIFY2(label, qPrintable(control));
        // Read-only, not disabled: Tab reaches it (never a click), it is named by its task, and
        // neither a click nor Space ticks it.
        QVERIFY(box->isEnabled());
        QCOMPARE(box->focusPolicy(), Qt::TabFocus);
        QVERIFY(!box->isChecked());
        QCOMPARE(box->accessibleName().toStdString(), task.text);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
        QCOMPARE(a->role(), QAccessible::CheckBox);
        QVERIFY(a->state().readOnly && !a->state().disabled);
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(!box->isChecked());
        // The task text blank for blank, beside its box, wrapped and never cut.
        QCOMPARE(label->text().toStdString(), task.text);
        QCOMPARE(label->palette().color(QPalette::Window), desktop);
        QCOMPARE(label->palette().color(QPalette::WindowText), w->palette().color(QPalette::WindowText));
        QCOMPARE(label->font().bold(), true);
        QCOMPARE(label->font().pixelSize(), 11);  // 8.25 points
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(control));
        QVERIFY(label->geometry().right() < w->width());
        QVERIFY(box->geometry().right() < label->geometry().left());
        QVERIFY(box->y() <= label->y() + 2);
        // Top to bottom in the catalogue's order, in the task's column.
        QVERIFY2(label->y() > lastBottom[task.column], qPrintable(control));
        lastBottom[task.column] = label->geometry().bottom();
        if (columnLeft[task.column] < 0) columnLeft[task.column] = box->x();
        QCOMPARE(box->x(), columnLeft[task.column]);
    }
    if (columnLeft[1] >= 0) QVERIFY(columnLeft[1] > columnLeft[0] + 100);

    auto* close = w->findChild<QPushButton*>(QStringLiteral("Command1"));
    QCOMPARE(close != nullptr, list.closeButton);
    if (close) {
        QCOMPARE(close->text(), QStringLiteral("Close"));
        QCOMPARE(close->focusPolicy(), Qt::TabFocus);  // Tab reaches it, a click leaves the keyboard alone
        QVERIFY(close->geometry().top() > std::max(lastBottom[0], lastBottom[1]));
        QVERIFY(close->geometry().bottom() < w->height());
    }
    expectConsoleKeepsTheKeyboard();
}

void LabWindowsTest::checklistTicksWhileTheConsoleKeepsTheKeyboard() {
    // Selecting Router A ticks its task on the hidden Static Routes checklist.
    click(control<ClickArea>("Form1", QStringLiteral("Command10")));
    QCOMPARE(sim->checklists.value("Form10", "Check1"), 1);
    // Hidden, it is not built yet and tells nothing: built when it is shown, it shows the tick.
    QVERIFY(!window("Form10") || !window("Form10")->isVisible());

    show("Form10");
    FormWindow* list = window("Form10");
    QVERIFY(list && list->isVisible());
    QVERIFY(control<QCheckBox>("Form10", QStringLiteral("Check1"))->isChecked());
    expectConsoleKeepsTheKeyboard();

    // The student types on; the tick appears in the open checklist at once.
    QTest::keyClick(commandLine(), Qt::Key_Return);
    QTest::keyClicks(commandLine(), QStringLiteral("en"));
    QTest::keyClick(commandLine(), Qt::Key_Return);
    QTest::keyClicks(commandLine(), QString::fromLatin1(brevik::scenario::kEnablePassword));
    QTest::keyClick(commandLine(), Qt::Key_Return);
    QTest::keyClicks(commandLine(), QStringLiteral("show ip int brief"));
    QTest::keyClick(commandLine(), Qt::Key_Return);
    QCOMPARE(sim->checklists.value("Form10", "Check6"), 1);
    QVERIFY(control<QCheckBox>("Form10", QStringLiteral("Check6"))->isChecked());
    QVERIFY(list->isVisible());
    expectConsoleKeepsTheKeyboard();

    // A click on the checklist's face leaves the keyboard with the console too.
    click(control<QLabel>("Form10", QStringLiteral("Check6Label")));
    expectConsoleKeepsTheKeyboard();
}

void LabWindowsTest::checklistCloseHidesAndTitleBarCloseDiscards() {
    click(control<ClickArea>("Form1", QStringLiteral("Command10")));
    show("Form10");
    click(control<QPushButton>("Form10", QStringLiteral("Command1")));
    QVERIFY(!sim->windows.isVisible("Form10"));
    QVERIFY(window("Form10") && !window("Form10")->isVisible());
    expectConsoleKeepsTheKeyboard();
    show("Form10");
    QVERIFY(control<QCheckBox>("Form10", QStringLiteral("Check1"))->isChecked());  // kept while hidden

    // The title-bar close discards the window with its ticks; the next touch builds it anew.
    window("Form10")->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!sim->windows.isLoaded("Form10"));
    QVERIFY(!window("Form10"));
    expectConsoleKeepsTheKeyboard();
    show("Form10");
    QVERIFY(!control<QCheckBox>("Form10", QStringLiteral("Check1"))->isChecked());
}

// ---------------------------------------------------------------- topology and cards

void LabWindowsTest::topologyToCardToOk_data() {
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("Router A") << "Command2" << "Form2" << "Router A"
                              << QStringList{"FA 0/0 - IP Address 10.10.20.250", "FA 0/1 - IP Address 10.10.200.1",
                                             "FA 0/2 - IP Address 10.10.100.1", "Subnet Mask 255.255.255.0"};
    QTest::newRow("Router B") << "Command5" << "Form4" << "RouterB"
                              << QStringList{"FA 0/0 - IP Address 10.10.10.250", "FA 0/1 - IP Address 10.10.1.250",
                                             "FA 0/2 - IP Address 10.10.200.2", "FA 0/3 - IP Address 10.10.150.1",
                                             "Subnet Mask 255.255.255.0"};
    QTest::newRow("Router C") << "Command6" << "Form5" << "RouterC"
                              << QStringList{"FA 0/0 - IP Address 10.10.5.250", "FA 0/1 - IP Address 10.10.150.2",
                                             "FA 0/2 - IP Address 10.10.100.2", "Subnet Mask 255.255.255.0"};
}

void LabWindowsTest::topologyToCardToOk() {
    QFETCH(QString, area);
    QFETCH(QString, card);
    QFETCH(QString, caption);
    QFETCH(QStringList, texts);
    const QByteArray form = card.toLatin1();
    openTopology();
    QCOMPARE(window("Form33")->windowTitle(), QStringLiteral("Topolgy"));
    auto* router = control<ClickArea>("Form33", area);
    QCOMPARE(router->cursor().shape(), Qt::WhatsThisCursor);
    // The click area lies over the router in the picture and nothing lies over it.
    QCOMPARE(window("Form33")->childAt(router->geometry().center()), router);
    click(router);

    FormWindow* w = window(form.constData());
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->windowTitle(), caption);
    QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(w->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    QCOMPARE(w->cursor().shape(), card == "Form2" ? Qt::SizeAllCursor : Qt::ArrowCursor);
    const auto boxes = w->findChildren<QLineEdit*>();
    QCOMPARE(boxes.size(), texts.size());
    QList<QLineEdit*> topToBottom = boxes;
    std::sort(topToBottom.begin(), topToBottom.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    const auto& engine = *sim->cards.loadedBoxes(card.toStdString());
    for (int i = 0; i < texts.size(); ++i) {
        QLineEdit* box = topToBottom[i];
        QCOMPARE(box->objectName().toStdString(), engine[i].control);
        QCOMPARE(box->text(), texts[i]);
        QVERIFY(box->isReadOnly());
        QCOMPARE(box->focusPolicy(), Qt::TabFocus);  // read from the keyboard, never taken by a click
        QCOMPARE(box->accessibleName(), texts[i] + QStringLiteral(", not configured"));
        QCOMPARE(box->palette().color(QPalette::Base), QColor(255, 0, 0));
        QCOMPARE(box->palette().color(QPalette::Text), QApplication::palette().color(QPalette::Base));
        // The whole text fits in the box.
        QVERIFY(box->fontMetrics().horizontalAdvance(box->text()) + 12 <= box->width());
    }
    expectConsoleKeepsTheKeyboard();

    click(control<QPushButton>(form.constData(), QStringLiteral("OK")));
    QVERIFY(!sim->windows.isVisible(card.toStdString()));
    QVERIFY(!w->isVisible());
    QVERIFY(window("Form33")->isVisible());
    expectConsoleKeepsTheKeyboard();
}

void LabWindowsTest::cardsShowTheMarksMadeWhileHidden() {
    host->act([&] {
        sim->cards.markConfigured("Form2", "Text1", "10.10.20.250");
        sim->cards.markMaskConfigured("Form2", "Text3(2)");
    });
    openTopology();
    click(control<ClickArea>("Form33", QStringLiteral("Command2")));
    auto* address = control<QLineEdit>("Form2", QStringLiteral("Text1"));
    QCOMPARE(address->text(), QStringLiteral("10.10.20.250"));
    QCOMPARE(address->palette().color(QPalette::Base), QColor(0, 128, 0));
    auto* mask = control<QLineEdit>("Form2", QStringLiteral("Text3(2)"));
    QCOMPARE(mask->text(), QStringLiteral("Subnet Mask 255.255.255.0"));
    QCOMPARE(mask->palette().color(QPalette::Base), QColor(0, 128, 0));
    QCOMPARE(control<QLineEdit>("Form2", QStringLiteral("Text2"))->palette().color(QPalette::Base), QColor(255, 0, 0));
}

// ---------------------------------------------------------------- host dialogs

void LabWindowsTest::hostDialogTypingCloseReopen_data() {
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("closeImage");
    QTest::addColumn<QSize>("size");
    for (const auto& d : brevik::scenario::kHostDialogs) {
        const bool small = std::string(d.form) == "Form3" || std::string(d.form) == "Form6";
        QTest::newRow(d.form) << d.opener << d.form << d.closeImage << (small ? QSize(400, 310) : QSize(420, 440));
    }
}

void LabWindowsTest::hostDialogTypingCloseReopen() {
    QFETCH(QString, opener);
    QFETCH(QString, dialog);
    QFETCH(QString, closeImage);
    QFETCH(QSize, size);
    const QByteArray form = dialog.toLatin1();
    openTopology();
    auto* host_ = control<ClickArea>("Form33", opener);
    QCOMPARE(window("Form33")->childAt(host_->geometry().center()), host_);
    click(host_);
    FormWindow* w = window(form.constData());
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("Internet Protocol (TCP/IP) Properties"));
    QCOMPARE(w->size(), size);
    QVERIFY(!(w->windowFlags() & Qt::WindowStaysOnTopHint));
    QVERIFY(w->testAttribute(Qt::WA_ShowWithoutActivating));
    // Opened by a click to be typed into: its first field has the keyboard, its text selected,
    // and keeps it once the activation has settled.
    auto* address = control<QLineEdit>(form.constData(), QStringLiteral("Text1"));
    QTRY_VERIFY(w->isActiveWindow());
    QTRY_COMPARE(QApplication::focusWidget(), address);
    QCOMPARE(address->selectedText(), address->text());
    QTest::qWait(FormWindow::kActivationSettleMs + 50);
    QVERIFY(w->isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), address);

    const auto* initial = sim->hosts.loadedTexts(dialog.toStdString());
    QVERIFY(initial);
    const std::array<std::string, 3> before = *initial;
    for (int i = 0; i < 3; ++i)
        QCOMPARE(control<QLineEdit>(form.constData(), QStringLiteral("Text%1").arg(i + 1))->text().toStdString(), before[i]);

    // The text boxes take the keyboard while the student types into them.
    auto* gateway = control<QLineEdit>(form.constData(), QStringLiteral("Text3"));
    QTest::mouseClick(gateway, Qt::LeftButton);
    QTest::keyClicks(gateway, QStringLiteral("10.10.20.250"));
    QCOMPARE(sim->hosts.loadedTexts(dialog.toStdString())->at(2), std::string("10.10.20.250"));
    auto* mask = control<QLineEdit>(form.constData(), QStringLiteral("Text2"));
    mask->selectAll();
    QTest::keyClicks(mask, QStringLiteral("255.255.0.0"));
    QCOMPARE(sim->hosts.loadedTexts(dialog.toStdString())->at(1), std::string("255.255.0.0"));

    // The close image over the OK button hides the dialog and gives the console the keyboard.
    auto* ok = control<ClickArea>(form.constData(), closeImage);
    QCOMPARE(w->childAt(ok->geometry().center()), ok);
    click(ok);
    QVERIFY(!sim->windows.isVisible(dialog.toStdString()));
    QVERIFY(!w->isVisible());
    expectConsoleKeepsTheKeyboard();

    click(host_);
    QCOMPARE(window(form.constData()), w);
    QVERIFY(w->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), address);
    QCOMPARE(control<QLineEdit>(form.constData(), QStringLiteral("Text1"))->text().toStdString(), before[0]);
    QCOMPARE(mask->text(), QStringLiteral("255.255.0.0"));
    QCOMPARE(gateway->text(), QStringLiteral("10.10.20.250"));

    // Return in a text box presses OK.
    QTest::mouseClick(gateway, Qt::LeftButton);
    QTest::keyClick(gateway, Qt::Key_Return);
    QVERIFY(!sim->windows.isVisible(dialog.toStdString()));
    expectConsoleKeepsTheKeyboard();

    // Escape closes it as its close box does, and gives the keyboard back too.
    click(host_);
    QTRY_COMPARE(QApplication::focusWidget(), address);
    QTest::keyClick(address, Qt::Key_Escape);
    QVERIFY(!sim->windows.isVisible(dialog.toStdString()));
    expectConsoleKeepsTheKeyboard();
}

void LabWindowsTest::gatewayTicksAtTheNextReturn_data() {
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("ticked");
    QTest::newRow("the first host") << "Command4" << "Form3" << "10.10.20.250" << 1;
    QTest::newRow("a trailing blank") << "Command4" << "Form3" << "10.10.20.250 " << 0;
    QTest::newRow("the host that looks like it") << "Image5" << "Form34" << "10.10.20.250" << 0;
}

void LabWindowsTest::gatewayTicksAtTheNextReturn() {
    QFETCH(QString, opener);
    QFETCH(QString, dialog);
    QFETCH(QString, typed);
    QFETCH(int, ticked);
    openTopology();
    click(control<ClickArea>("Form33", opener));
    auto* gateway = control<QLineEdit>(dialog.toLatin1().constData(), QStringLiteral("Text3"));
    QTest::mouseClick(gateway, Qt::LeftButton);
    QTest::keyClicks(gateway, typed);
    QCOMPARE(sim->checklists.value("Form10", "Check2"), 0);  // not before the Return

    // Back at the console (the dialog stays open): Return at the greeting makes the check.
    click(commandLine());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(sim->router.commandLine.text(), std::string("Router> "));
    QCOMPARE(sim->checklists.value("Form10", "Check2"), ticked);
    if (ticked) {
        FormWindow* list = window("Form10");  // loaded and ticked in the engine, not built while hidden
        QVERIFY(!list || !list->isVisible());
        show("Form10");
        QVERIFY(control<QCheckBox>("Form10", QStringLiteral("Check2"))->isChecked());
    }
}

// The window manager activates the topology window when its title bar or frame is clicked
// (to drag it): the keyboard comes back to the console, unless the click went into one of its
// label text boxes, which then keeps it while typed into.
void LabWindowsTest::activatingTheTopologyGivesTheKeyboardBack() {
    openTopology();
    FormWindow* topology = window("Form33");
    topology->activateWindow();
    QTRY_VERIFY(topology->isActiveWindow() || window("Form1")->isActiveWindow());
    expectConsoleKeepsTheKeyboard();

    auto* label = control<QLineEdit>("Form33", QStringLiteral("Text1(2)"));
    topology->activateWindow();
    QTest::mouseClick(label, Qt::LeftButton);
    QTRY_VERIFY(topology->isActiveWindow());
    QTest::qWait(FormWindow::kActivationSettleMs * 2);
    QVERIFY(topology->isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(label));
    QTest::keyClick(label, Qt::Key_End);
    QTest::keyClicks(label, QStringLiteral("x"));
    QCOMPARE(sim->topology.loadedLabels()->at(2), std::string("Set Network IPx"));
    QTest::keyClick(label, Qt::Key_Return);
    expectConsoleKeepsTheKeyboard();
}

void LabWindowsTest::topologyLabelsAreEditable() {
    openTopology();
    const char* initial[] = {"10.10.100.0", "Set Network IP", "Set Network IP", "Set Network IP",
                             "Set Network IP", "10.10.200.0", "10.10.150.0"};
    for (int i = 0; i < 7; ++i) {
        auto* label = control<QLineEdit>("Form33", QStringLiteral("Text1(%1)").arg(i));
        QCOMPARE(label->text(), QString::fromLatin1(initial[i]));
        QCOMPARE(label->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        QVERIFY(!label->hasFrame());
        QCOMPARE(label->font().pixelSize(), 16);  // 12 points
        QVERIFY(label->font().bold());
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) < label->width());
    }
    // The three links left to right along the middle and top, the LANs along the bottom.
    auto place = [this](int i) { return control<QLineEdit>("Form33", QStringLiteral("Text1(%1)").arg(i))->geometry(); };
    QVERIFY(place(0).center().y() < place(5).center().y());
    QVERIFY(place(5).center().x() < place(0).center().x() && place(0).center().x() < place(6).center().x());
    for (int i = 1; i < 4; ++i) QVERIFY(place(i).center().x() < place(i + 1).center().x());
    QVERIFY(place(1).top() > place(5).bottom());

    auto* lan = control<QLineEdit>("Form33", QStringLiteral("Text1(1)"));
    QTest::mouseClick(lan, Qt::LeftButton);
    lan->selectAll();
    QTest::keyClicks(lan, QStringLiteral("10.10.20.0"));
    QCOMPARE(sim->topology.loadedLabels()->at(1), std::string("10.10.20.0"));
    QTest::keyClick(lan, Qt::Key_Return);  // done: the keyboard goes back to the console
    expectConsoleKeepsTheKeyboard();

    window("Form33")->close();  // hidden or discarded, as the engine decides
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    openTopology();
    QCOMPARE(control<QLineEdit>("Form33", QStringLiteral("Text1(1)"))->text().toStdString(),
             sim->topology.loadedLabels()->at(1));
}

// ---------------------------------------------------------------- the BGP diagram

void LabWindowsTest::bgpChecklistCloseHidesTheDiagram() {
    show("Form15");
    show("Form16");
    FormWindow* diagram = window("Form16");
    QVERIFY(diagram && diagram->isVisible());
    QCOMPARE(diagram->windowTitle(), QStringLiteral("BGP"));
    QVERIFY(diagram->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(diagram->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    auto* picture = control<brevik::windows::PictureBox>("Form16", QStringLiteral("Picture1"));
    QVERIFY(picture->x() < 0);  // its left part lies outside the window
    QVERIFY(picture->geometry().right() >= diagram->width() - 1);
    auto* label = control<QLabel>("Form16", QStringLiteral("Label1"));
    QCOMPARE(label->text(), QStringLiteral("(.1)"));
    // 14.25 points, scaled with the window where the desk is short of room.
    const double scale = diagram->deskScale();
    QCOMPARE(label->font().pixelSize(), scale < 1.0 ? std::max(8, static_cast<int>(std::lround(19 * scale))) : 19);
    QCOMPARE(label->font().styleHint(), QFont::Serif);
    QVERIFY(label->autoFillBackground());
    QCOMPARE(label->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Base));
    QVERIFY(label->mapTo(diagram, QPoint(0, 0)).x() >= 0);
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
    expectConsoleKeepsTheKeyboard();

    click(control<QPushButton>("Form15", QStringLiteral("Command1")));
    QVERIFY(!diagram->isVisible());
    QVERIFY(!window("Form15")->isVisible());
    expectConsoleKeepsTheKeyboard();
}

QTEST_MAIN(LabWindowsTest)
#include "LabWindowsTest.moc"
