// Thousands of random events through the real windows, offscreen: keys typed into the command
// line of the console that has the keyboard, lines of the labs, clicks on whatever controls
// are showing, text typed into host dialogs, title-bar closes. Nothing may crash, and the state
// must stay equal to a second simulator fed the same events through the engine's entry points
// (the path the scripted driver takes); and the session recorder's recording of it, played
// headless, must end in exactly the windows' state, caret included.
#include <deque>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <regex>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QWheelEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

#include "windows/CommandLineEdit.h"
#include "windows/ConsoleView.h"
#include "windows/Pictures.h"
#include "script/Recorder.h"
#include "script/Script.h"
#include "engine/Simulator.h"
#include "windows/WindowHost.h"

using brevik::KeyPress;
using brevik::Simulator;
using brevik::windows::FormWindow;
using brevik::windows::WindowHost;

class RandomWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void randomEventsKeepTheWindowsAndASecondSimulatorAlike();

private:
    // A clickable control that is showing, by its engine name.
    struct Target {
        QWidget* widget;
        std::string name;  // FORM.CONTROL
    };
    std::vector<Target> clickableControls() const;
    QWidget* commandLine() const;
    // The two states, compared whole but for the caret: after a click the windows give the
    // command line the keyboard back, and its got-focus handler places the caret at the end
    // when the focus really moved, which the twin is not told.
    static std::string withoutCaret(std::string dump) {
        static const std::regex caret("\"caret\":[0-9]+");
        return std::regex_replace(dump, caret, "\"caret\":_");
    }
    void compare(int event);
    // What the walk did lately, told when the states differ.
    void did(int event, std::string what) {
        recent.push_back(std::to_string(event) + ": " + std::move(what) + (host->pausing() ? " (pausing)" : ""));
        if (recent.size() > 30) recent.pop_front();
    }
    std::deque<std::string> recent;

    std::unique_ptr<Simulator> sim;
    std::unique_ptr<WindowHost> host;
    std::unique_ptr<Simulator> twin;
    std::ostringstream recorded;
    std::unique_ptr<brevik::Recorder> recorder;
};

void RandomWindowsTest::init() {
    sim = std::make_unique<Simulator>();
    host = std::make_unique<WindowHost>(*sim);
    brevik::windows::registerWindows(*host);
    host->sync();
    twin = std::make_unique<Simulator>();
    recorded.str({});
    recorder = std::make_unique<brevik::Recorder>(recorded, [] { return 0; }, "random windows");
    sim->setObserver(recorder.get());
}

void RandomWindowsTest::cleanup() {
    sim->setObserver(nullptr);
    recorder.reset();
    host.reset();
    sim.reset();
    twin.reset();
    recent.clear();
}

QWidget* RandomWindowsTest::commandLine() const {
    const bool atSwitch = sim->windows.isVisible("Form31") && !sim->windows.isVisible("Form1");
    FormWindow* w = host->window(atSwitch ? "Form31" : "Form1");
    return w ? w->findChild<QWidget*>(QStringLiteral("txtCommandLine")) : nullptr;
}

std::vector<RandomWindowsTest::Target> RandomWindowsTest::clickableControls() const {
    std::vector<Target> out;
    for (const auto& [form, entry] : sim->windows.entries()) {
        if (!entry.visible) continue;
        FormWindow* w = host->window(form);
        if (!w || !w->isVisible()) continue;
        for (auto* area : w->findChildren<brevik::windows::ClickArea*>())
            if (area->isVisible()) out.push_back({area, form + "." + area->objectName().toStdString()});
        for (auto* button : w->findChildren<QAbstractButton*>())
            // (The Quizzes button's menu is tried by the quiz window's own tests; a checklist's
            // Hint button changes nothing the twin holds and is tried by the hints' own test.)
            if (button->isVisible() && button->isEnabled() && !button->property("brevikReadOnly").toBool() &&
                button->objectName() != QStringLiteral("Quizzes") && button->objectName() != QStringLiteral("Hint"))
                out.push_back({button, form + "." + button->objectName().toStdString()});
    }
    return out;
}

void RandomWindowsTest::compare(int event) {
    QTRY_VERIFY_WITH_TIMEOUT(!host->pausing(), 5000);
    const std::string a = withoutCaret(brevik::dumpJson(*sim));
    const std::string b = withoutCaret(brevik::dumpJson(*twin));
    if (a != b) {
        std::size_t at = 0;
        while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
        const auto from = at > 120 ? at - 120 : 0;
        std::string lately;
        for (const std::string& r : recent) lately += "\n    " + r;
        QFAIL(qPrintable(QStringLiteral("after event %1 the windows and the twin differ:\n  windows: ...%2\n  twin:    ...%3\n  the last events:%4")
                             .arg(event)
                             .arg(QString::fromStdString(a.substr(from, 240)))
                             .arg(QString::fromStdString(b.substr(from, 240)))
                             .arg(QString::fromStdString(lately))));
    }
    const auto& c = sim->router.commandLine;
    QVERIFY(c.caret() >= 0 && c.caret() <= c.length());
}

void RandomWindowsTest::randomEventsKeepTheWindowsAndASecondSimulatorAlike() {
    // Lines of the labs, so that the random walk reaches the deeper modes of both consoles.
    static const char* const kLines[] = {
        "", "en", "Tacos", "conf t", "int fa0/0", "ip address 10.10.20.250 255.255.255.0", "no shut",
        "exit", "end", "sh run", "sh ip int brief", "router rip", "network 10.0.0.0", "?", "show vlan",
        "vlan 2", "name Sales", "hostname switch-A", "int vlan 1", "switchport access vlan 2", "sh ip route",
        "ping 10.10.20.250", "copy run start", "int fa0/2", "xyz",
    };
    static const char kPrintable[] = "abcdefghijklmnopqrstuvwxyzABCXYZ0123456789 ./-?!";
    const std::pair<Qt::Key, KeyPress (*)()> kNamedKeys[] = {
        {Qt::Key_Up, KeyPress::up},        {Qt::Key_Down, KeyPress::down},          {Qt::Key_Left, KeyPress::left},
        {Qt::Key_Right, KeyPress::right},  {Qt::Key_Home, KeyPress::home},          {Qt::Key_End, KeyPress::end},
        {Qt::Key_Backspace, KeyPress::backspace}, {Qt::Key_Delete, KeyPress::deleteKey},
    };
    static const char* const kHostForms[] = {"Form3", "Form6", "Form34", "Form35"};

    // BREVIK_RANDOM_SEED and BREVIK_RANDOM_EVENTS replay a walk or make it longer.
    constexpr unsigned kUsualSeed = 20261213u;
    const unsigned seed = qEnvironmentVariableIsSet("BREVIK_RANDOM_SEED")
                              ? qEnvironmentVariable("BREVIK_RANDOM_SEED").toUInt()
                              : kUsualSeed;
    const int events = qEnvironmentVariableIsSet("BREVIK_RANDOM_EVENTS")
                           ? std::max(1, qEnvironmentVariableIntValue("BREVIK_RANDOM_EVENTS"))
                           : 3000;
    // BREVIK_RANDOM_COMPARE_FROM=N compares after every event from event N on (to find the
    // event where the states part).
    const int compareFrom = qEnvironmentVariableIsSet("BREVIK_RANDOM_COMPARE_FROM")
                                ? qEnvironmentVariableIntValue("BREVIK_RANDOM_COMPARE_FROM")
                                : events;
    qInfo("seed %u, %d events", seed, events);
    std::mt19937 random(seed);
    std::set<std::string> seen;  // the windows the walk has shown
    std::set<int> modes;         // the router console's modes it has reached
    for (int event = 0; event < events; ++event) {
        for (const auto& [form, entry] : sim->windows.entries())
            if (entry.visible) seen.insert(form);
        modes.insert(sim->router.cliMode);
        QWidget* line = commandLine();
        QVERIFY(line);
        const unsigned kind = random() % 100;
        if (kind < 35) {  // one typed character
            const char ch = kPrintable[random() % (sizeof kPrintable - 1)];
            QTest::keyClick(line, ch);
            twin->type(std::string(1, ch));
            did(event, std::string("key ") + ch);
        } else if (kind < 55) {  // a lab line and Return
            const char* text = kLines[random() % std::size(kLines)];
            QTest::keyClicks(line, QString::fromLatin1(text));
            QTest::keyClick(line, Qt::Key_Return);
            twin->type(text);
            twin->press(KeyPress::returnKey());
            did(event, std::string("line ") + text);
        } else if (kind < 62) {
            QTest::keyClick(line, Qt::Key_Return);
            twin->press(KeyPress::returnKey());
            did(event, "Return");
        } else if (kind < 72) {
            const auto& [key, press] = kNamedKeys[random() % std::size(kNamedKeys)];
            QTest::keyClick(line, key);
            twin->press(press());
            did(event, "key code " + std::to_string(press().code));
        } else if (kind < 74) {
            QTest::keyClick(line, Qt::Key_Z, Qt::ControlModifier);
            twin->press(KeyPress::ctrlZ());
            did(event, "Ctrl+Z");
        } else if (kind < 77) {  // a wheel turn over the router console's screen
            FormWindow* w = host->window("Form1");
            auto* view = w && w->isVisible() ? w->findChild<brevik::windows::ConsoleView*>() : nullptr;
            if (!view) continue;
            const int notches = static_cast<int>(random() % 5) - 2;
            if (notches == 0) continue;
            const QPointF at = view->rect().center();
            QWheelEvent wheel(at, view->mapToGlobal(at), {}, QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(view, &wheel);
            const auto& bar = twin->router.scrollBar;
            twin->scroll(std::clamp(bar.value() - notches * QApplication::wheelScrollLines(), bar.minimum(), bar.maximum()));
            did(event, "wheel " + std::to_string(notches));
        } else if (kind < 80) {  // a paste of whole lines and a partial one
            static const char* const kPastes[] = {"sh ip int brief\nen\npart", "en\r\nTacos\r\n", "conf t\nhostname"};
            const char* text = kPastes[random() % std::size(kPastes)];
            // A paste lands at the caret without a key-down; a click into the command line
            // first puts the caret where both simulators know it (the end).
            QTest::mouseClick(line, Qt::LeftButton, {}, line->rect().center());
            twin->focusCommandLine();
            QGuiApplication::clipboard()->setText(QString::fromLatin1(text));
            QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
            did(event, std::string("paste ") + text);
            // Each line arrives as pasted text (no key-down), then Return; the rest stays. A line
            // that the console offers again or rejects ends the paste.
            std::string_view rest = text;
            while (!rest.empty()) {
                const auto end = rest.find_first_of("\r\n");
                if (end != 0) twin->press(KeyPress::paste(std::string(rest.substr(0, end))));
                if (end == std::string_view::npos) break;
                const brevik::Console& console = twin->switchHasKeyboard()
                                                     ? static_cast<const brevik::Console&>(twin->switchConsole)
                                                     : static_cast<const brevik::Console&>(twin->router);
                const std::string before = console.commandLine.text();
                const long long steps = console.outputSteps;
                twin->press(KeyPress::returnKey());
                if (!console.lineTaken(before, steps)) break;
                rest.remove_prefix(end + (rest.compare(end, 2, "\r\n") == 0 ? 2 : 1));
            }
        } else if (kind < 93) {  // a click on a control that is showing
            const auto targets = clickableControls();
            if (targets.empty()) continue;
            const Target& t = targets[random() % targets.size()];
            QTest::mouseClick(t.widget, Qt::LeftButton, {}, t.widget->rect().center());
            did(event, "click " + t.name);
            // The window system does its part before the student's next move: a window the
            // click opened to be typed into is activated, and the keys go where it leaves them.
            QCoreApplication::processEvents();
            // During a pause the click is held and comes after the keys held before it, which
            // the twin has had already: the window may be gone by then, for both alike (the
            // states are compared below).
            const bool clicked = twin->click(t.name);
            if (!clicked && !host->pausing()) QFAIL(t.name.c_str());
            if (!clicked) continue;
            // The challenge list: a click on one of its entries.
            if (t.name == "Form1.Command20" && random() % 2 == 0) {
                QTRY_VERIFY_WITH_TIMEOUT(!host->pausing(), 5000);
                auto* list = host->window("Form1")->findChild<QListWidget*>(QStringLiteral("Challenge"));
                QVERIFY(list && list->isVisible());
                const int entry = static_cast<int>(random() % list->count());
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(entry)).center());
                QVERIFY(twin->choose(entry));
                did(event, "choose " + std::to_string(entry));
            }
        } else if (kind < 97) {  // the gateway typed into a host dialog that is showing
            const char* form = kHostForms[random() % std::size(kHostForms)];
            FormWindow* w = host->window(form);
            if (!w || !w->isVisible()) continue;
            auto* box = w->findChild<QLineEdit*>(QStringLiteral("Text3"));
            QVERIFY(box);
            const QString text = random() % 2 ? QStringLiteral("10.10.20.250") : QStringLiteral("10.10.20.1");
            // Selected with the keys, so that the selection is held in order with the typing
            // while a pause lasts.
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, text);
            QVERIFY(twin->setText(std::string(form) + ".Text3", text.toStdString()));
            did(event, std::string("set ") + form + ".Text3 " + text.toStdString());
        } else {  // the title-bar close of a window other than the main window
            std::vector<std::string> forms;
            for (const auto& [form, entry] : sim->windows.entries())
                if (entry.visible && form != "Form1" && host->window(form)) forms.push_back(form);
            if (forms.empty()) continue;
            const std::string form = forms[random() % forms.size()];
            host->window(form)->close();
            QVERIFY(twin->close(form));
            did(event, "close " + form);
        }
        if (event % 20 == 0 || event == events - 1 || event >= compareFrom) compare(event);
        if (QTest::currentTestFailed()) return;
    }
    // The walk went where the faults would be: the switch, the lab windows, the deeper modes
    // (the walk of the usual seed, chosen for that; other seeds may go elsewhere).
    if (seed == kUsualSeed && events >= 3000) {
        for (const char* form : {"Form31", "Form33", "Form10", "Form23", "Form2", "Form3"})
            QVERIFY2(seen.count(form), form);
        for (int mode : {brevik::UserExec, brevik::PrivilegedExec, brevik::GlobalConfig, brevik::InterfaceConfig})
            QVERIFY(modes.count(mode));
    }

    // The recording holds every call the windows made, the got-focus events that the twin is
    // not told among them: played headless, it ends in exactly the windows' state.
    QTRY_VERIFY_WITH_TIMEOUT(!host->pausing(), 10000);
    QVERIFY(recorder->good());
    brevik::ScriptPlayer player;
    std::istringstream in(recorded.str());
    const brevik::PlayOutcome outcome = brevik::playLines(in, player, nullptr);
    QVERIFY2(outcome.played(), outcome.message.c_str());
    QCOMPARE(brevik::dumpJson(player.simulator()), brevik::dumpJson(*sim));
}

QTEST_MAIN(RandomWindowsTest)
#include "RandomWindowsTest.moc"
