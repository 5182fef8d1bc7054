// The windows driven as a student drives them: keys typed into the real command-line widget,
// clicks on the real controls, offscreen. Every check reads the widgets back and compares
// them with the engine, or with a second simulator fed the same keys through the engine's
// own entry points (the path the scripted driver takes).
#include <memory>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "windows/CommandLineEdit.h"
#include "windows/KeyMapping.h"
#include "windows/MainWindow.h"
#include "windows/Pictures.h"
#include "windows/ScreenLine.h"
#include "engine/Scenario.h"
#include "engine/Simulator.h"
#include "windows/WindowHost.h"

using brevik::KeyPress;
using brevik::Simulator;
using brevik::windows::ClickArea;
using brevik::windows::CommandLineEdit;
using brevik::windows::MainWindow;
using brevik::windows::ScreenLine;
using brevik::windows::FormWindow;
using brevik::windows::WindowHost;

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controlsStandAtTheirPlaces_data();
    void controlsStandAtTheirPlaces();
    void startupShowsTheGreeting();
    void keysReachTheEngineAsTheScriptedDriverSendsThem();
    void caretIsTheEngines();
    void nonAsciiTextArrivesUncorrupted();
    void tenThousandCharacterLines();
    void pastedLineBreaks_data();
    void pastedLineBreaks();
    void pasteStopsAtALineNotTaken_data();
    void pasteStopsAtALineNotTaken();
    void routerClickAreasSelectRouters_data();
    void routerClickAreasSelectRouters();
    void aboutButtonShowsTheAboutWindow();
    void challengeListShowsAndHides();
    void scrollBarPagesTheScrollBack();
    void closingTheMainWindowEndsTheProgram();

private:
    FormWindow* form1() const { return host->window("Form1"); }
    template <class W>
    W* control(const char* name) const {
        auto* w = form1()->findChild<W*>(QString::fromLatin1(name));
        if (!w) qFatal("Form1 has no control %s", name);
        return w;
    }
    QLineEdit* commandLine() const { return control<QLineEdit>("txtCommandLine"); }
    ScreenLine* screen(int i) const { return control<ScreenLine>(QStringLiteral("Text1(%1)").arg(i).toLatin1().constData()); }
    // The whole text of a screen line; the widget draws its start.
    QString screenLine(int i) const {
        const QString line = screen(i)->line();
        QString start = line.left(screen(i)->shownText().size());
        for (QChar& c : start)
            if (c.unicode() < 0x20) c = QLatin1Char(' ');
        if (start != screen(i)->shownText()) qFatal("screen line %d draws something else than its start", i);
        return line;
    }
    void click(QWidget* w, QPoint at = {}) { QTest::mouseClick(w, Qt::LeftButton, {}, at.isNull() ? w->rect().center() : at); }
    void sendText(const QString& text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, text);
        QApplication::sendEvent(commandLine(), &press);
        QApplication::sendEvent(commandLine(), &release);
    }
    // The whole console as the widgets show it equals the engine's state of `s`.
    void expectConsoleShows(const Simulator& s);

    std::unique_ptr<Simulator> sim;
    std::unique_ptr<WindowHost> host;
};

void MainWindowTest::init() {
    sim = std::make_unique<Simulator>();
    host = std::make_unique<WindowHost>(*sim);
    brevik::windows::registerWindows(*host);
    host->sync();
    QVERIFY(form1());
}

void MainWindowTest::cleanup() {
    host.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    sim.reset();
}

void MainWindowTest::expectConsoleShows(const Simulator& s) {
    const auto& console = s.router;
    for (int i = 0; i < 25; ++i) QCOMPARE(screenLine(i).toStdString(), console.screen[i]);
    // The command line shows the stretch of a long line around the caret.
    const QString full = QString::fromStdString(console.commandLine.text());
    auto* edit = control<CommandLineEdit>("txtCommandLine");
    QCOMPARE(edit->text(), full.mid(edit->shownFrom(), CommandLineEdit::kShownUnits));
    const int caret = edit->shownFrom() + edit->cursorPosition();
    QCOMPARE(full.left(caret).toUcs4().size(), static_cast<qsizetype>(console.commandLine.caret()));
    auto* bar = control<QScrollBar>("VScroll1");
    QCOMPARE(bar->maximum(), console.scrollBar.maximum());
    QCOMPARE(bar->value(), console.scrollBar.value());
}

// ---------------------------------------------------------------- layout

void MainWindowTest::controlsStandAtTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");  // window pixels, 15 twips each
    QTest::addColumn<QString>("text");
    const QString none;
    QTest::newRow("Picture2") << "Picture2" << QRect(8, 16, 557, 545) << none;
    QTest::newRow("Text1(0)") << "Text1(0)" << QRect(32, 104, 492, 13) << none;
    QTest::newRow("Text1(4)") << "Text1(4)" << QRect(32, 168, 492, 17) << none;
    QTest::newRow("Text1(24)") << "Text1(24)" << QRect(32, 488, 492, 13) << none;
    QTest::newRow("txtCommandLine") << "txtCommandLine" << QRect(32, 504, 441, 17) << none;
    QTest::newRow("VScroll1") << "VScroll1" << QRect(528, 96, 17, 425) << none;
    QTest::newRow("Label3") << "Label3" << QRect(584, 88, 185, 33)
                            << QStringLiteral("  password: ") + brevik::scenario::kEnablePassword;
    QTest::newRow("Command9") << "Command9" << QRect(616, 40, 121, 41) << "About Brevik";
    QTest::newRow("Command21") << "Command21" << QRect(592, 128, 185, 65) << "View Topology";
    QTest::newRow("Command20") << "Command20" << QRect(592, 208, 185, 65) << "Select Challenge";
    QTest::newRow("Challenge") << "Challenge" << QRect(584, 272, 201, 95) << none;
    QTest::newRow("Command10") << "Command10" << QRect(576, 288, 65, 57) << none;
    QTest::newRow("Image24") << "Image24" << QRect(648, 296, 65, 57) << none;
    QTest::newRow("Image26") << "Image26" << QRect(720, 296, 65, 57) << none;
    QTest::newRow("Command11") << "Command11" << QRect(584, 296, 50, 50) << none;
    QTest::newRow("Image3") << "Image3" << QRect(656, 296, 50, 50) << none;
    QTest::newRow("Image11") << "Image11" << QRect(728, 296, 50, 50) << none;
    QTest::newRow("A") << "A" << QRect(573, 352, 72, 17) << "Router A";
    QTest::newRow("Label1") << "Label1" << QRect(645, 352, 72, 17) << "Router B";
    QTest::newRow("Label2") << "Label2" << QRect(717, 352, 72, 17) << "Router C";
    QTest::newRow("Image1") << "Image1" << QRect(576, 400, 201, 133) << none;
    QTest::newRow("Commandframe") << "Commandframe" << QRect(208, 96, 793, 577) << none;
}

void MainWindowTest::controlsStandAtTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QCOMPARE(form1()->size(), QSize(792, 572));
    if (name == "Challenge") click(control<QPushButton>("Command20"));  // built when first shown
    auto* w = control<QWidget>(name.toLatin1().constData());
    QCOMPARE(QRect(w->mapTo(form1(), QPoint(0, 0)), w->size()), place);
    if (auto* label = qobject_cast<QLabel*>(w)) QCOMPARE(label->text(), text);
    if (auto* button = qobject_cast<QPushButton*>(w)) QCOMPARE(button->text(), text);
}

// ---------------------------------------------------------------- the console

void MainWindowTest::startupShowsTheGreeting() {
    QVERIFY(form1()->isVisible());
    QCOMPARE(form1()->windowTitle(), QStringLiteral("Brevik"));
    QCOMPARE(screenLine(23), QStringLiteral("Router con0 is now available"));
    QCOMPARE(screenLine(24), QString());
    QCOMPARE(commandLine()->text(), QStringLiteral("Press RETURN to get started!"));
    auto* list = form1()->findChild<QListWidget*>(QStringLiteral("Challenge"));
    QVERIFY(!list || !list->isVisible());
    QVERIFY(!host->window("Form7"));
    expectConsoleShows(*sim);
}

void MainWindowTest::keysReachTheEngineAsTheScriptedDriverSendsThem() {
    Simulator script;  // the same student, typed through the engine's entry points
    auto line = [&](const char* text) {
        QTest::keyClicks(commandLine(), QString::fromLatin1(text));
        QTest::keyClick(commandLine(), Qt::Key_Return);
        script.type(text);
        script.press(KeyPress::returnKey());
    };
    line("");
    QCOMPARE(commandLine()->text(), QStringLiteral("Router> "));
    line("en");
    line(brevik::scenario::kEnablePassword);
    QCOMPARE(commandLine()->text(), QStringLiteral("Router# "));
    line("qqq");  // rejected: the message goes up, the line comes back
    QCOMPARE(screenLine(24).toStdString(), std::string(brevik::kRejection));
    QCOMPARE(commandLine()->text(), QStringLiteral("router# qqq"));
    expectConsoleShows(script);

    QTest::keyClick(commandLine(), Qt::Key_Up);
    script.press(KeyPress::up());
    QTest::keyClick(commandLine(), Qt::Key_Down);
    script.press(KeyPress::down());
    expectConsoleShows(script);

    // Ctrl+Z leaves a configuration mode for the privileged prompt.
    for (Simulator* s : {sim.get(), &script}) s->router.saveMode(brevik::GlobalConfig);
    QTest::keyClicks(commandLine(), QStringLiteral("int"));
    script.type("int");
    QTest::keyClick(commandLine(), Qt::Key_Z, Qt::ControlModifier);
    script.press(KeyPress::ctrlZ());
    QCOMPARE(sim->router.cliMode, static_cast<int>(brevik::PrivilegedExec));
    QCOMPARE(commandLine()->text(), QStringLiteral("Router# "));
    expectConsoleShows(script);

    // Keys that type nothing (Ctrl+letters, Escape) leave the text alone; AltGr types.
    QTest::keyClick(commandLine(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(commandLine(), Qt::Key_Escape);
    expectConsoleShows(script);
    QKeyEvent altGr(QEvent::KeyPress, Qt::Key_At, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("@"));
    QApplication::sendEvent(commandLine(), &altGr);
    script.type("@");
    expectConsoleShows(script);
}

void MainWindowTest::caretIsTheEngines() {
    QTest::keyClick(commandLine(), Qt::Key_Return);
    QTest::keyClicks(commandLine(), QStringLiteral("show"));
    QTest::keyClick(commandLine(), Qt::Key_Left);
    QTest::keyClick(commandLine(), Qt::Key_Left);
    // Every key-down first puts the caret at the end, so Left reaches one before it.
    QCOMPARE(sim->router.commandLine.caret(), sim->router.commandLine.length() - 1);
    expectConsoleShows(*sim);
    QTest::keyClick(commandLine(), Qt::Key_Home);
    expectConsoleShows(*sim);

    sim->router.commandLine.setCaret(3);  // wherever it stands, a click puts it at the end
    click(commandLine(), QPoint(2, 5));
    QCOMPARE(sim->router.commandLine.caret(), sim->router.commandLine.length());
    QCOMPARE(commandLine()->cursorPosition(), commandLine()->text().size());
}

void MainWindowTest::nonAsciiTextArrivesUncorrupted() {
    QTest::keyClick(commandLine(), Qt::Key_Return);
    for (const char* text : {"é", "日本", "😀", "ß"}) sendText(QString::fromUtf8(text));
    QCOMPARE(sim->router.commandLine.text(), std::string("Router> é日本😀ß"));
    expectConsoleShows(*sim);  // the caret counts characters; the widget counts UTF-16 units
    QTest::keyClick(commandLine(), Qt::Key_Backspace);
    QTest::keyClick(commandLine(), Qt::Key_Backspace);
    QCOMPARE(sim->router.commandLine.text(), std::string("Router> é日本"));
    QTest::keyClick(commandLine(), Qt::Key_Return);  // rejected: the line comes back for correction
    QCOMPARE(screenLine(24).toStdString(), std::string(brevik::kRejection));
    QCOMPARE(commandLine()->text(), QString::fromUtf8("Router> é日本"));
    expectConsoleShows(*sim);

    // Committed input-method text is typed; control characters never are.
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("ñ"));
    QApplication::sendEvent(commandLine(), &commit);
    sendText(QStringLiteral("\x01"));
    QCOMPARE(sim->router.commandLine.text(), std::string("Router> é日本ñ"));
}

void MainWindowTest::tenThousandCharacterLines() {
    QTest::keyClick(commandLine(), Qt::Key_Return);
    QString pasted;
    for (int i = 0; i < 5000; ++i) pasted += QString::fromUtf8("ü字");
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(commandLine(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(QString::fromStdString(sim->router.commandLine.text()), QStringLiteral("Router> ") + pasted);
    expectConsoleShows(*sim);
    // The caret at its start: the shown stretch moves there.
    QTest::keyClick(commandLine(), Qt::Key_Home);
    expectConsoleShows(*sim);

    const QString typed(10000, QLatin1Char('x'));
    QTest::keyClicks(commandLine(), typed);
    QCOMPARE(QString::fromStdString(sim->router.commandLine.text()), QStringLiteral("Router> ") + pasted + typed);
    expectConsoleShows(*sim);

    QTest::keyClick(commandLine(), Qt::Key_Return);
    expectConsoleShows(*sim);
    // The rejection message, a little wider than the line at the given size, is drawn at its
    // own width and cut at the edge (never condensed); its tooltip shows it whole.
    QCOMPARE(screenLine(24).toStdString(), std::string(brevik::kRejection));
    QVERIFY(screen(24)->isCut());
    QVERIFY(screen(24)->toolTip().contains(QString::fromLatin1(brevik::kRejection)));
}

void MainWindowTest::pastedLineBreaks_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("entered");  // lines entered with Return, in order
    QTest::addColumn<QString>("left");         // what stays in the command line
    QTest::newRow("line feed") << "sh ver\n" << QStringList{"sh ver"} << "";
    QTest::newRow("carriage return and line feed") << "sh ver\r\nb" << QStringList{"sh ver"} << "b";
    QTest::newRow("lone carriage return") << "sh ver\rb" << QStringList{"sh ver"} << "b";
    QTest::newRow("no break") << "show ip route" << QStringList{} << "show ip route";
    QTest::newRow("empty lines") << "\n\r\nx" << QStringList{"", ""} << "x";
    QTest::newRow("tab") << "a\tb" << QStringList{} << "a\tb";
}

void MainWindowTest::pastedLineBreaks() {
    QFETCH(QString, clipboard);
    QFETCH(QStringList, entered);
    QFETCH(QString, left);
    std::vector<KeyPress> expected;
    for (const QString& line : entered) {
        if (!line.isEmpty()) expected.push_back(KeyPress::paste(line.toStdString()));
        expected.push_back(KeyPress::returnKey());
    }
    if (!left.isEmpty()) expected.push_back(KeyPress::paste(left.toStdString()));
    const std::vector<KeyPress> presses = brevik::windows::pastePresses(clipboard);
    QCOMPARE(presses.size(), expected.size());
    for (std::size_t i = 0; i < presses.size(); ++i) {
        QCOMPARE(presses[i].code, expected[i].code);
        QCOMPARE(presses[i].text, expected[i].text);
    }

    // Through the window (Shift+Insert) the engine gets the key-down of the paste, then the
    // lines; the widgets show the engine's console and draw no control characters.
    Simulator script;
    QTest::keyClick(commandLine(), Qt::Key_Return);
    script.press(KeyPress::returnKey());
    QGuiApplication::clipboard()->setText(clipboard);
    QTest::keyClick(commandLine(), Qt::Key_Insert, Qt::ShiftModifier);
    script.press({45, 1, KeyPress::Effect::Nothing, {}});
    for (const KeyPress& key : expected) script.press(key);
    expectConsoleShows(script);
    QCOMPARE(sim->router.commandLine.text(), script.router.commandLine.text());
    QTest::keyClick(commandLine(), Qt::Key_Return);
    script.press(KeyPress::returnKey());
    expectConsoleShows(script);
}

// A paste goes on only while the console takes its lines as finished commands: after a line
// offered again (router configuration) or rejected, the rest is not typed, so that no line is
// glued onto the one offered again.
void MainWindowTest::pasteStopsAtALineNotTaken_data() {
    QTest::addColumn<QStringList>("before");  // typed first, one by one
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<int>("taken");  // lines of the paste entered before it stops
    const QString password = QString::fromLatin1(brevik::scenario::kEnablePassword);
    const QStringList started{""};  // past "Press RETURN to get started!"
    const QStringList config{"", "enable", password, "conf t", "router rip"};
    QTest::newRow("offered again") << config << "entacos\nconf t\nnetwork 10.0.0.0\n" << 1;
    QTest::newRow("offered again, last") << config << "network 10.0.0.0\nentacos\n" << 2;
    QTest::newRow("rejected") << started << "sh ver\nnonsense\nsh ver\n" << 2;
    QTest::newRow("all taken") << config << "network 10.0.0.0\nend\nsh ver\n" << 3;
    QTest::newRow("control characters") << started << "sh\x01 ver\nsh ver\n" << 1;
    QTest::newRow("one long line") << started << QString(100000, QLatin1Char('x')) + "\nsh ver\n" << 1;
    QStringList many;
    for (int i = 0; i < 10000; ++i) many << (i == 5000 ? "nonsense" : "sh ver");
    QTest::newRow("10,000 lines") << started << many.join('\n') + "\n" << 5001;
}

void MainWindowTest::pasteStopsAtALineNotTaken() {
    QFETCH(QStringList, before);
    QFETCH(QString, clipboard);
    QFETCH(int, taken);
    Simulator script;
    for (const QString& line : before) {
        QTest::keyClicks(commandLine(), line);
        QTest::keyClick(commandLine(), Qt::Key_Return);
        script.type(line.toStdString());
        script.press(KeyPress::returnKey());
    }
    QGuiApplication::clipboard()->setText(clipboard);
    QTest::keyClick(commandLine(), Qt::Key_Insert, Qt::ShiftModifier);
    // The same lines, up to the one that stops the paste, entered one by one.
    script.press({45, 1, KeyPress::Effect::Nothing, {}});
    const QStringList lines = clipboard.split(QLatin1Char('\n'));
    for (int i = 0; i < taken; ++i) {
        script.press(KeyPress::paste(lines[i].toStdString()));
        script.press(KeyPress::returnKey());
    }
    QCOMPARE(sim->router.commandLine.text(), script.router.commandLine.text());
    QCOMPARE(sim->router.screen, script.router.screen);
    expectConsoleShows(script);
}

// ---------------------------------------------------------------- the panel

void MainWindowTest::routerClickAreasSelectRouters_data() {
    QTest::addColumn<QString>("area");
    QTest::addColumn<int>("device");
    QTest::newRow("Router B") << "Image24" << 1;
    QTest::newRow("Router C") << "Image26" << 2;
    QTest::newRow("Router A") << "Command10" << 0;
}

void MainWindowTest::routerClickAreasSelectRouters() {
    QFETCH(QString, area);
    QFETCH(int, device);
    const char* areas[] = {"Command10", "Image24", "Image26"};
    for (const char* a : areas) QVERIFY(!control<ClickArea>(a)->bordered());  // none before a click
    sim->router.deviceIndex = (device + 1) % 3;
    // A click on the router picture lands on the click area above it.
    auto* picture = control<QWidget>(device == 0 ? "Command11" : device == 1 ? "Image3" : "Image11");
    const QPoint middle = picture->mapTo(form1(), picture->rect().center());
    QCOMPARE(form1()->childAt(middle)->objectName(), area);
    click(form1()->childAt(middle));
    QCOMPARE(sim->router.deviceIndex, device);
    for (int d = 0; d < 3; ++d) QCOMPARE(control<ClickArea>(areas[d])->bordered(), d == device);
}

void MainWindowTest::aboutButtonShowsTheAboutWindow() {
    click(control<QPushButton>("Command9"));
    FormWindow* about = host->window("Form7");
    QVERIFY(about && about->isVisible());
    QCOMPARE(about->windowTitle(), QStringLiteral("About Brevik  Ver 3.0"));
    QCOMPARE(about->minimumSize(), about->maximumSize());
    QVERIFY(!(about->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(sim->windows.isVisible("Form7"));

    // The close box discards it; the button then shows a new one.
    about->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!sim->windows.isLoaded("Form7"));
    QVERIFY(!host->window("Form7"));
    click(control<QPushButton>("Command9"));
    QVERIFY(host->window("Form7") && host->window("Form7")->isVisible());
    QVERIFY(form1()->isVisible());
}

void MainWindowTest::challengeListShowsAndHides() {
    click(control<QPushButton>("Command20"));
    auto* list = control<QListWidget>("Challenge");
    QVERIFY(list->isVisible());
    QCOMPARE(list->count(), 7);
    for (int i = 0; i < 7; ++i) QCOMPARE(list->item(i)->text(), QString::fromUtf8(Simulator::challengeEntries()[i]));
    // It lies over the router images while visible.
    QCOMPARE(form1()->childAt(QPoint(609, 321)), list->viewport());

    // A click on the empty right panel hides it; a click on the console does not.
    click(screen(10));
    QVERIFY(list->isVisible());
    QWidget* empty = form1()->childAt(QPoint(700, 550));
    QCOMPARE(empty->objectName(), QStringLiteral("Commandframe"));
    click(empty, empty->mapFrom(form1(), QPoint(700, 550)));
    QVERIFY(!list->isVisible());
    QVERIFY(!sim->panel.challengeListVisible);

    click(control<QPushButton>("Command20"));
    QVERIFY(list->isVisible());
    click(list->viewport(), list->visualItemRect(list->item(1)).center());
    QCOMPARE(sim->panel.challengeSelected, 1);
    QVERIFY(list->item(1)->isSelected());  // shown as chosen
}

void MainWindowTest::scrollBarPagesTheScrollBack() {
    auto* bar = control<QScrollBar>("VScroll1");
    QCOMPARE(bar->maximum(), 0);
    for (int i = 0; i < 40; ++i) QTest::keyClick(commandLine(), Qt::Key_Return);
    QVERIFY(sim->router.scrollBar.maximum() > 10);
    expectConsoleShows(*sim);
    const std::string bottom = sim->router.screen[24];

    bar->setValue(bar->maximum() - 5);  // as a drag of the thumb does
    QCOMPARE(sim->router.scrollBar.value(), sim->router.scrollBar.maximum() - 5);
    QCOMPARE(sim->router.screen[24], sim->router.scrollBack[sim->router.scrollBack.size() - 6]);
    expectConsoleShows(*sim);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(sim->router.scrollBar.value(), sim->router.scrollBar.maximum() - 4);
    expectConsoleShows(*sim);

    // A new line returns the view to the newest end.
    QTest::keyClick(commandLine(), Qt::Key_Return);
    QCOMPARE(bar->value(), bar->maximum());
    expectConsoleShows(*sim);
    QCOMPARE(sim->router.screen[23], bottom);
}

void MainWindowTest::closingTheMainWindowEndsTheProgram() {
    click(control<QPushButton>("Command9"));  // another window open does not keep it going
    QEventLoop program;
    QTimer::singleShot(0, form1(), [this] { form1()->close(); });
    QTimer::singleShot(5000, &program, [&program] { program.exit(1); });
    QCOMPARE(program.exec(), 0);
    QVERIFY(sim->windows.isLoaded("Form1"));  // nothing of the engine runs
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
