// The desk as a whole on screens of several sizes: the console window opens large enough to
// read, and every lab window opens inside the screen's free area and clear of the console's
// screen lines and command line wherever the screen has room for that.
//
// The screen is given by BREVIK_TEST_SCREEN ("1366x768", "2560x1440@2"; 1920x1080 when unset):
// each size runs as a test of its own, since a process has one set of screens.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "windows/ChecklistForm.h"
#include "engine/challenges/Checklists.h"
#include "windows/ConsoleView.h"
#include "windows/DiagramWindow.h"
#include "windows/MainWindow.h"
#include "windows/Placement.h"
#include "engine/Scenario.h"
#include "engine/Simulator.h"
#include "StartedWindows.h"
#include "windows/Twips.h"
#include "windows/SwitchWindow.h"
#include "windows/TopologyWindow.h"
#include "windows/QuizWindow.h"
#include "windows/WindowHost.h"

using brevik::Simulator;
using brevik::windows::FormWindow;
using brevik::windows::WindowHost;

namespace {

struct TestScreen {
    int width = 1920, height = 1080;
    double ratio = 1.0;
};

TestScreen testScreen() {
    TestScreen s;
    const QString given = qEnvironmentVariable("BREVIK_TEST_SCREEN");  // WIDTHxHEIGHT[@RATIO]
    if (given.isEmpty()) return s;
    const QStringList sizeAndRatio = given.split(QLatin1Char('@'));
    const QStringList size = sizeAndRatio.first().split(QLatin1Char('x'));
    if (size.size() == 2) {
        s.width = size[0].toInt();
        s.height = size[1].toInt();
    }
    if (sizeAndRatio.size() > 1) s.ratio = sizeAndRatio[1].toDouble();
    return s;
}

// Whether a window of `size` fits somewhere in `area` clear of `keep`.
bool roomBeside(const QRect& area, const QRect& keep, const QSize& size) {
    return keep.left() - area.left() >= size.width() || area.right() - keep.right() >= size.width() ||
           keep.top() - area.top() >= size.height() || area.bottom() - keep.bottom() >= size.height();
}

}  // namespace

class DeskTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void consoleOpensLargeEnoughToRead();
    void labWindowsKeepTheConsoleClear_data();
    void labWindowsKeepTheConsoleClear();
    void placementFallsBackInsideTheScreen_data();
    void placementFallsBackInsideTheScreen();
    void windowsKeepTheirPlaces();
    void narrowDeskLeavesEveryWindowAtHand_data();
    void narrowDeskLeavesEveryWindowAtHand();
    void quizOpensBesideTheConsole();
    void keptPlacesComeBackInsideTheScreen();

private:
    FormWindow* window(const std::string& form) const { return host->window(form); }
    void show(const std::string& form) {
        host->act([&] { sim->windows.show(form); });
    }
    // Every shown window inside the free area; the lab windows clear of the console's screen
    // where the screen has room beside it.
    void expectTiled(const char* step);

    std::unique_ptr<Simulator> sim;
    std::unique_ptr<WindowHost> host;
};

void DeskTest::init() {
    brevik::windows::test::startWindows(sim, host);
    QVERIFY(window("Form1"));
    QTRY_VERIFY(window("Form1")->isVisible());
}

void DeskTest::cleanup() { brevik::windows::test::stopWindows(sim, host); }

void DeskTest::expectTiled(const char* step) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect keep = host->consoleScreenArea();
    QVERIFY2(!keep.isNull(), step);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* form = qobject_cast<FormWindow*>(w);
        if (!form || !form->isVisible()) continue;
        const QRect outer = host->outerRect(form);
        const QByteArray what = QByteArray(step) + ": " + form->formName().c_str() + " at " +
                                QByteArray::number(outer.x()) + "," + QByteArray::number(outer.y()) + " " +
                                QByteArray::number(outer.width()) + "x" + QByteArray::number(outer.height());
        QVERIFY2(area.contains(outer), what.constData());
        if (form->formName() == "Form1" || form->formName() == "Form31" || form->formName() == "Form7") continue;
        if (roomBeside(area, keep, outer.size())) QVERIFY2(!outer.intersects(keep), what.constData());
    }
}

void DeskTest::consoleOpensLargeEnoughToRead() {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const TestScreen screen = testScreen();
    QCOMPARE(area.size(), QSize(static_cast<int>(screen.width / screen.ratio), static_cast<int>(screen.height / screen.ratio)));
    auto* main = static_cast<brevik::windows::MainWindow*>(window("Form1"));
    // Scaled as a whole: the panel, the console and its text together.
    QVERIFY(main->height() >= std::min(572.0, area.height() * 0.6));
    QVERIFY(main->height() <= area.height() * 0.85 || main->size() == brevik::windows::MainWindow::kGivenSize);
    QCOMPARE(main->console()->textPixels(),
             static_cast<int>(std::lround(brevik::windows::kConsoleTextPixels * main->scale())));
    QVERIFY(area.contains(host->outerRect(main)));
    qInfo("main window %dx%d at scale %.2f on %dx%d", main->width(), main->height(), main->scale(), area.width(), area.height());
}

void DeskTest::labWindowsKeepTheConsoleClear_data() {
    QTest::addColumn<int>("entry");
    for (int i = 0; i < static_cast<int>(Simulator::challengeEntries().size()); ++i)
        QTest::newRow(Simulator::challengeEntries()[static_cast<std::size_t>(i)]) << i;
}

void DeskTest::labWindowsKeepTheConsoleClear() {
    QFETCH(int, entry);
    host->act([&] { sim->choose(entry); });
    expectTiled("after the set-up");
    // Every window of the lab, one after another, as the student opens them.
    std::vector<std::string> forms{"Form33"};
    for (const std::string& card : brevik::AddressCards::forms()) forms.push_back(card);
    for (const auto& dialog : brevik::scenario::kHostDialogs) forms.push_back(dialog.form);
    for (const auto& list : brevik::checklistWindows()) forms.push_back(list.form);
    forms.push_back("Form16");
    for (const std::string& form : forms) {
        if (sim->windows.isVisible("Form31") && form != "Form23") continue;  // the switch lab has its own
        show(form);
        expectTiled(form.c_str());
    }
}

void DeskTest::placementFallsBackInsideTheScreen_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("keepClear");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("given");
    QTest::addColumn<QPoint>("expected");
    // No room beside the console: the given place, moved inside the free area.
    QTest::newRow("small screen") << QRect(0, 0, 1024, 600) << QRect(10, 80, 500, 460) << QSize(760, 550)
                                  << QPoint(900, 500) << QPoint(264, 50);
    QTest::newRow("larger than the screen") << QRect(0, 30, 640, 480) << QRect(0, 30, 600, 400) << QSize(800, 600)
                                            << QPoint(-200, -50) << QPoint(0, 30);
    QTest::newRow("off a second screen") << QRect(1366, 0, 1920, 1080) << QRect() << QSize(300, 500)
                                         << QPoint(100, 2000) << QPoint(1366, 580);
    // Room on the right: beside the console, at its top.
    QTest::newRow("beside") << QRect(0, 0, 1920, 1080) << QRect(40, 100, 700, 650) << QSize(280, 500) << QPoint(500, 30)
                            << QPoint(744, 100);
}

void DeskTest::placementFallsBackInsideTheScreen() {
    QFETCH(QRect, available);
    QFETCH(QRect, keepClear);
    QFETCH(QSize, size);
    QFETCH(QPoint, given);
    QFETCH(QPoint, expected);
    brevik::windows::DeskRequest request;
    request.available = available;
    request.keepClear = keepClear;
    request.console = keepClear;
    request.size = size;
    request.given = given;
    request.slot = brevik::windows::Slot::Checklist;
    const QPoint at = brevik::windows::placeOnDesk(request);
    QVERIFY(available.contains(QRect(at, size)) || size.width() > available.width() || size.height() > available.height());
    if (!expected.isNull()) QCOMPARE(at, expected);
}

// A window the student moved opens where it was put when it is shown again; so does the main
// window after the switch console.
void DeskTest::windowsKeepTheirPlaces() {
    show("Form33");
    FormWindow* topology = window("Form33");
    QVERIFY(topology && topology->isVisible());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint put = area.topLeft() + QPoint(3, 5);
    topology->move(put);
    host->act([&] { sim->windows.hide("Form33"); });
    QVERIFY(!topology->isVisible());
    show("Form33");
    QCOMPARE(window("Form33")->pos(), put);

    FormWindow* main = window("Form1");
    const QPoint mainAt = main->pos();
    host->act([&] { sim->choose(5); });  // the switch lab: the switch console instead of the routers
    if (sim->windows.isVisible("Form31")) {
        QVERIFY(!main->isVisible());
        host->act([&] { sim->click("Form31.Image1"); });
        QVERIFY(main->isVisible());
        QCOMPARE(main->pos(), mainAt);
    }
}

void DeskTest::narrowDeskLeavesEveryWindowAtHand_data() { labWindowsKeepTheConsoleClear_data(); }

// Where the screen is short of room (1366x768), and on larger screens, every router lab as the
// student works it: its checklist, the topology, and the address cards one after another. The topology
// covers neither the console nor the panel's controls, no window covers another's title bar,
// everything lies on the screen, and the topology is scaled down no further than it reads.
void DeskTest::narrowDeskLeavesEveryWindowAtHand() {
    QFETCH(int, entry);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Below 1366x768 (1280x720 at scale factor 2) the checklist and the topology at its
    // smallest fit neither side by side nor one above the other: the checklist covers the
    // topology's lower part, never its title bar. There the two are what is checked: an address
    // card or the BGP diagram finds no room left that covers no part of the checklist.
    const bool small = area.width() < 1366 || area.height() < 768;
    host->act([&] { sim->click("Form1.Command20"); });  // Select Challenge
    host->act([&] { sim->choose(entry); });
    if (sim->windows.isVisible("Form31")) QSKIP("the switch lab has no topology");
    auto* main = static_cast<brevik::windows::MainWindow*>(window("Form1"));
    host->act([&] { sim->click("Form1.Command21"); });
    FormWindow* topology = window("Form33");
    QVERIFY(topology && topology->isVisible());
    const QRect topo = host->outerRect(topology);
    const QByteArray where = QByteArray::number(topo.x()) + "," + QByteArray::number(topo.y()) + " " +
                             QByteArray::number(topo.width()) + "x" + QByteArray::number(topo.height());
    QVERIFY2(!topo.intersects(main->consoleArea()), where.constData());
    QVERIFY2(!topo.intersects(main->panelControlsArea()), where.constData());
    QVERIFY2(topology->deskScale() >= brevik::windows::TopologyWindow::kSmallestScale, where.constData());
    for (QLineEdit* label : topology->findChildren<QLineEdit*>()) QVERIFY(label->font().pixelSize() >= 8);
    // The picture's smallest text (13.5 pixels at scale 1) stays readable.
    QVERIFY(13.5 * topology->deskScale() >= 8);
    qInfo("topology at %s, scale %.2f", where.constData(), topology->deskScale());

    auto layer = [](const FormWindow* w) {
        return w->formName() == "Form1" || w->formName() == "Form31" ? 0
               : w->keyboard() == FormWindow::Keyboard::NeverTakes  ? 2
                                                                     : 1;
    };
    // What is amiss on the desk ("" when nothing is).
    auto amiss = [&](const char* step) {
        std::vector<FormWindow*> shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<FormWindow*>(w); form && form->isVisible()) shown.push_back(form);
        QByteArray problems;
        for (FormWindow* a : shown) {
            if (small && a->formName() != "Form33" && !brevik::findChecklistWindow(a->formName())) continue;
            const QRect outer = host->outerRect(a);
            const QByteArray what = QByteArray(step) + ": " + a->formName().c_str() + " at " + QByteArray::number(outer.x()) +
                                    "," + QByteArray::number(outer.y()) + " " + QByteArray::number(outer.width()) + "x" +
                                    QByteArray::number(outer.height());
            if (!area.contains(outer)) problems += what + " off the screen; ";
            for (FormWindow* b : shown) {
                // The console at the back, the lab windows in front of it, those kept above
                // every window (checklists, cards) in front of all: a window covers the title
                // bars of those behind it, and of its equals where they overlap.
                if (a == b || layer(b) < layer(a)) continue;
                if (brevik::windows::titleBarOf(outer).intersects(host->outerRect(b)))
                    problems += what + " title bar under " + b->formName().c_str() + "; ";
            }
        }
        return problems;
    };
    auto expectAtHand = [&](const char* step) {
        const QByteArray problems = amiss(step);
        QVERIFY2(problems.isEmpty(), problems.constData());
    };
    // The BGP lab's diagram, which opens with its checklist, is scaled down as the topology is
    // where it must be, and no further than its text reads (13.5 pixels at scale 1).
    if (FormWindow* diagram = window("Form16"); diagram && diagram->isVisible()) {
        QVERIFY(diagram->deskScale() >= brevik::windows::DiagramWindow::kSmallestScale);
        QVERIFY(13.5 * diagram->deskScale() >= 8);
        for (QLabel* label : diagram->findChildren<QLabel*>()) QVERIFY(label->font().pixelSize() >= 8);
        qInfo("diagram at scale %.2f", diagram->deskScale());
    }
    expectAtHand("the topology");
    // A host's TCP/IP dialog, to be typed into, is never behind another window: clear of the
    // windows kept above every other, or, where the screen leaves no room for that, kept above
    // them too while it is open.
    for (const auto& h : brevik::scenario::kHostDialogs) {
        if (std::string_view(h.opener).starts_with("Command")) continue;  // the lab's own host pictures
        host->act([&] { sim->click(std::string("Form33.") + h.opener); });
        FormWindow* dialog = window(h.form);
        QVERIFY(dialog && dialog->isVisible());
        const QRect outer = host->outerRect(dialog);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* other = qobject_cast<FormWindow*>(w); other && other != dialog && other->isVisible() &&
                                                              other->keyboard() == FormWindow::Keyboard::NeverTakes &&
                                                              host->outerRect(other).intersects(outer))
                QVERIFY2(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint),
                         (std::string(h.form) + " behind " + other->formName()).c_str());
        host->act([&] { sim->close(h.form); });
    }
    if (small) return;
    // Each router's address card beside them (closed again before the next).
    const std::vector<std::string> cards = brevik::AddressCards::forms();
    const char* const routers[] = {"Form33.Command2", "Form33.Command5", "Form33.Command6"};
    for (std::size_t i = 0; i < cards.size() && i < std::size(routers); ++i) {
        host->act([&] { sim->click(routers[i]); });
        QVERIFY(window(cards[i]) && window(cards[i])->isVisible());
        expectAtHand(routers[i]);
        host->act([&] { sim->close(cards[i]); });
    }
}

// The quiz opens beside the console, never over its screen lines.
void DeskTest::quizOpensBesideTheConsole() {
    host->act([&] { sim->choose(1); });
    host->act([&] { sim->startQuiz(brevik::QuizKind::Subnet, 7); });
    auto* main = static_cast<brevik::windows::MainWindow*>(window("Form1"));
    QWidget* quiz = main->quizWindow();
    QVERIFY(quiz && quiz->isVisible());
    const QRect outer = host->outerRect(quiz);
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(outer));
    QVERIFY(!outer.intersects(host->consoleScreenArea()));
}

// Places kept with a session or in the settings: a sensible one comes back as it was, the
// topology at its kept scale; absurd ones (far off, negative, huge, not numbers) come up inside
// the screen, and lines that do not read are left out.
void DeskTest::keptPlacesComeBackInsideTheScreen() {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint kept = area.topLeft() + QPoint(40, 60);
    host->restorePlaces({
        "#@ place Form33 " + std::to_string(kept.x()) + " " + std::to_string(kept.y()) + " 532 364",  // 70 %
        "#@ place Form2 -5000 -7000",
        "#@ place Form4 99999 99999 1 1",
        "#@ place Form5 nan 1e300",
        "#@ place Form10 12 x",
        "#@ place Nowhere 1 2",
        "#@ front Form33 Form2",
        "#@ place",
        "#@",
    });
    for (const char* form : {"Form33", "Form2", "Form4", "Form5", "Form10"}) {
        show(form);
        FormWindow* w = window(form);
        QVERIFY(w && w->isVisible());
        const QRect outer = host->outerRect(w);
        QVERIFY2(area.contains(outer), form);
    }
    QCOMPARE(window("Form33")->pos(), kept);
    QCOMPARE(window("Form33")->deskScale(), 0.7);
    QCOMPARE(window("Form2")->pos(), area.topLeft());
    // What is written back: every window shown, where it stands.
    const std::vector<std::string> lines = host->placeLines();
    const std::string topology = "#@ place Form33 " + std::to_string(kept.x()) + " " + std::to_string(kept.y()) + " 532 364";
    QVERIFY(std::find(lines.begin(), lines.end(), topology) != lines.end());
    // The switch console at the size it was left at (a zoom step smaller), and at one far too
    // large: as large as the screen lets it be.
    const QSize given(brevik::windows::px(10950), brevik::windows::px(3720));
    const QSize smaller(static_cast<int>(std::lround(given.width() * 0.8)), static_cast<int>(std::lround(given.height() * 0.8)));
    host->restorePlaces({"#@ place Form31 " + std::to_string(kept.x()) + " " + std::to_string(kept.y()) + " " +
                         std::to_string(smaller.width()) + " " + std::to_string(smaller.height())});
    host->act([&] { sim->click("Form1.Command20"); });  // Select Challenge
    host->act([&] { sim->choose(0); });  // the switch lab
    QVERIFY(window("Form31") && window("Form31")->isVisible());
    QCOMPARE(window("Form31")->size(), smaller);
    QCOMPARE(window("Form31")->pos(), kept);
    host->act([&] { sim->click("Form31.Image1"); });
    host->restorePlaces({"#@ place Form31 0 0 99999 99999"});
    host->act([&] { sim->click("Form1.Command20"); });
    host->act([&] { sim->choose(0); });
    QVERIFY(window("Form31") && window("Form31")->isVisible());
    QVERIFY2(area.contains(host->outerRect(window("Form31"))), "a switch console too large for the screen");
    QVERIFY(window("Form31")->width() > smaller.width());
}

int main(int argc, char* argv[]) {
    // The screen of this run, through the offscreen platform's configuration.
    QTemporaryDir dir;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen")) {
        const TestScreen s = testScreen();
        const QString path = dir.filePath(QStringLiteral("screens.json"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return 2;
        file.write(QStringLiteral(R"({"windowFrameMargins": false, "screens": [{"name": "desk", "x": 0, "y": 0,
            "width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": %3}]})")
                       .arg(s.width)
                       .arg(s.height)
                       .arg(s.ratio)
                       .toUtf8());
        file.close();
        // The scale factor as a desktop sets it for a dense screen.
        if (s.ratio != 1.0) qputenv("QT_SCALE_FACTOR", QByteArray::number(s.ratio));
        qputenv("QT_QPA_PLATFORM", QStringLiteral("offscreen:configfile=%1").arg(path).toLocal8Bit());
    }
    QApplication app(argc, argv);
    DeskTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DeskTest.moc"
