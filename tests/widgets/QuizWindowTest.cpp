// The quiz window driven as a student drives it, offscreen: opened from the main window's
// panel, answered with the keys 1 to 4, the arrows and Return, played to the score and a new
// round; every control named for assistive technology; the text twice as large at scale 2;
// closed, it gives the keyboard back to the console.
#include <memory>

#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "windows/MainWindow.h"
#include "windows/QuizWindow.h"
#include "windows/Replay.h"
#include "engine/Simulator.h"
#include "StartedWindows.h"
#include "windows/WindowHost.h"
#include "windows/Zoom.h"

using brevik::QuizKind;
using brevik::Simulator;
using brevik::windows::MainWindow;
using brevik::windows::QuizWindow;
using brevik::windows::WindowHost;

// Drives the quiz window offscreen through real key and mouse events, then checks its labels and
// buttons against the simulator's quiz state (sim->quiz), which holds the round, the answers, the
// current question and the results. Each test gets a fresh simulator and host from the shared
// start and stop helpers, and opens a round with start(), which calls the engine's startQuiz under
// host->act so that the windows follow the engine. The quiz window belongs to the main window, so
// every control is looked up by object name beneath it.
class QuizWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void panelOpensEitherQuizAndCloseGivesTheKeyboardBack();
    void keysChooseCheckAndGoOn();
    void aRoundPlaysToTheScoreAndANewRound();
    void everyControlHasAnAccessibleName();
    void scaleTwoDoublesTheText();
    void aRecordedRoundReplaysInTheWindow();
    void longChoicesWrapInsideTheScreen();

private:
    // The static cast relies on the host registering Form1 as the main window.
    MainWindow* main() const { return static_cast<MainWindow*>(host->window("Form1")); }
    QuizWindow* quiz() const { return main()->quizWindow(); }
    template <class W>
    W* control(const char* name) const {
        // A missing name stops the whole run with its name, rather than crashing later on a null
        // pointer.
        auto* c = quiz()->findChild<W*>(QString::fromLatin1(name));
        if (!c) qFatal("the quiz window has no control %s", name);
        return c;
    }
    QString label(const char* name) const { return control<QLabel>(name)->text(); }
    // Opens a round through the engine rather than the menu, so each test can fix the kind and
    // seed, then requires the window to be there and shown.
    void start(QuizKind kind, std::uint32_t seed) {
        host->act([&] { sim->startQuiz(kind, seed); });
        QVERIFY(quiz());
        QVERIFY(quiz()->isVisible());
    }
    // Keys go to the quiz window itself, so it must handle choice, arrow and Return keys wherever
    // focus stands inside it.
    void key(Qt::Key k) { QTest::keyClick(quiz(), k); }

    std::unique_ptr<Simulator> sim;
    std::unique_ptr<WindowHost> host;
};

void QuizWindowTest::init() { brevik::windows::test::startWindows(sim, host); }

void QuizWindowTest::cleanup() { brevik::windows::test::stopWindows(sim, host); }

void QuizWindowTest::panelOpensEitherQuizAndCloseGivesTheKeyboardBack() {
    auto* button = main()->findChild<QPushButton*>(QStringLiteral("Quizzes"));
    QVERIFY(button && button->isVisible());
    QVERIFY(button->menu());
    // The menu's order matters: entry 0 opens the subnet quiz, entry 1 the access list quiz.
    const QList<QAction*> entries = button->menu()->actions();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[0]->text(), QStringLiteral("Subnet Masking Challenge"));
    QCOMPARE(entries[1]->text(), QStringLiteral("Access List Challenge"));
    QCOMPARE(int(Simulator::challengeEntries().size()), 7);  // the challenge list keeps its seven entries

    // Round sizes differ by kind: the subnet round has 28 questions, the access list round 43.
    for (int i = 0; i < 2; ++i) {
        entries[i]->trigger();
        QVERIFY(sim->quiz.open());
        QCOMPARE(sim->quiz.round().kind, i == 0 ? QuizKind::Subnet : QuizKind::Acl);
        QVERIFY(quiz()->isVisible());
        QCOMPARE(quiz()->windowTitle(), entries[i]->text());
        QCOMPARE(label("QuizProgress"), QStringLiteral("Question 1 of %1").arg(i == 0 ? 28 : 43));
        QCOMPARE(label("QuizSeed"), QStringLiteral("Seed %1").arg(sim->quiz.round().seed));
        // Activation arrives asynchronously from the window system, so the check retries until it
        // holds or times out.
        QTRY_VERIFY(quiz()->isActiveWindow());  // it takes the keyboard

        quiz()->close();
        QVERIFY(!sim->quiz.open());
        QVERIFY(!quiz()->isVisible());
        // After closing, both the main window and its command line must hold focus again, so
        // typing reaches the console.
        QTRY_VERIFY(main()->isActiveWindow());
        QVERIFY(main()->findChild<QWidget*>(QStringLiteral("txtCommandLine"))->hasFocus());
    }
    // Escape closes it too.
    start(QuizKind::Subnet, 3);
    key(Qt::Key_Escape);
    QVERIFY(!sim->quiz.open());
    QVERIFY(!quiz()->isVisible());
}

void QuizWindowTest::keysChooseCheckAndGoOn() {
    start(QuizKind::Subnet, 7);
    const auto& q = sim->quiz.round().questions[0];
    // Return without a choice checks nothing.
    key(Qt::Key_Return);
    QVERIFY(!sim->quiz.checked());
    // Number keys count from 1 while selected() counts from 0: key 3 selects index 2.
    key(Qt::Key_3);
    QCOMPARE(quiz()->selected(), 2);
    key(Qt::Key_Down);
    QCOMPARE(quiz()->selected(), 3);
    // The arrows wrap: Down from 3 goes to 0, and Up from 0 goes back to 3.
    key(Qt::Key_Down);
    QCOMPARE(quiz()->selected(), 0);
    key(Qt::Key_Up);
    QCOMPARE(quiz()->selected(), 3);
    key(Qt::Key_2);
    key(Qt::Key_Return);
    QVERIFY(sim->quiz.checked());
    // Key 2 selects index 1, and Return stores that index as the answer to question 0.
    QCOMPARE(sim->quiz.answers()[0], 1);
    auto* result = control<QLabel>("QuizResult");
    QVERIFY(result->isVisible());
    // The verdict names the right choice counting from 1: an answer at index 3 reads "choice 4"
    // followed by that choice's text.
    const QString verdict = q.answer == 1 ? QStringLiteral("Right.\n")
                                          : QStringLiteral("Wrong. Right answer: choice %1 (%2).\n")
                                                .arg(q.answer + 1)
                                                .arg(QString::fromStdString(q.choices[q.answer]));
    QCOMPARE(result->text(), verdict + QString::fromStdString(q.explanation));
    QVERIFY(!control<QPushButton>("QuizCheck")->isEnabled());
    QVERIFY(control<QPushButton>("QuizNext")->isEnabled());
    // A second answer is ignored.
    key(Qt::Key_4);
    QCOMPARE(quiz()->selected(), 1);
    QCOMPARE(sim->quiz.answers()[0], 1);
    // Return goes on; the next question starts with nothing chosen.
    key(Qt::Key_Return);
    QCOMPARE(sim->quiz.current(), 1);
    QCOMPARE(label("QuizProgress"), QStringLiteral("Question 2 of 28"));
    QCOMPARE(label("QuizQuestion"), QString::fromStdString(sim->quiz.round().questions[1].text));
    QCOMPARE(quiz()->selected(), -1);
    QVERIFY(!result->isVisible());
    // The buttons do the same as the keys.
    auto* first = control<QRadioButton>("QuizChoice1");
    // The click lands 6 pixels in, on the radio indicator rather than its text.
    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(6, first->height() / 2));
    QTest::mouseClick(control<QPushButton>("QuizCheck"), Qt::LeftButton);
    QCOMPARE(sim->quiz.answers()[1], 0);
    QTest::mouseClick(control<QPushButton>("QuizNext"), Qt::LeftButton);
    QCOMPARE(sim->quiz.current(), 2);
}

void QuizWindowTest::aRoundPlaysToTheScoreAndANewRound() {
    start(QuizKind::Subnet, 11);
    const auto questions = sim->quiz.round().questions;
    for (int i = 0; i < 28; ++i) {
        const int right = questions[i].answer;
        // Both misses shift the answer by one and wrap: a right answer of 3 gives 0, typed as key
        // 1. The first Return checks the answer and the second moves on, so 26 of 28 are right.
        const int given = (i == 0 || i == 4) ? (right + 1) % 4 : right;  // questions 1 and 5 missed
        key(static_cast<Qt::Key>(Qt::Key_1 + given));
        key(Qt::Key_Return);
        key(Qt::Key_Return);
    }
    QVERIFY(sim->quiz.finished());
    QCOMPARE(label("QuizProgress"), QStringLiteral("Round over"));
    QCOMPARE(label("QuizQuestion"), QStringLiteral("Score: 26 of 28 correct"));
    const QString missed = control<QPlainTextEdit>("QuizSummary")->toPlainText();
    QVERIFY(missed.contains(QStringLiteral("1. ") + QString::fromStdString(questions[0].text)));
    QVERIFY(missed.contains(QStringLiteral("5. ") + QString::fromStdString(questions[4].text)));
    QVERIFY(missed.contains(QString::fromStdString(questions[4].explanation)));
    const int right = questions[0].answer, chosen = (right + 1) % 4;
    // Each missed question's summary names the right choice and the given choice, both counted
    // from 1 and followed by their texts.
    QVERIFY(missed.contains(QStringLiteral("\nRight answer: choice %1 (%2); you chose choice %3 (%4).\n")
                                .arg(right + 1)
                                .arg(QString::fromStdString(questions[0].choices[right]))
                                .arg(chosen + 1)
                                .arg(QString::fromStdString(questions[0].choices[chosen]))));
    // Question 2 was answered right, so the summary holds no entry numbered 2.
    QVERIFY(!missed.contains(QStringLiteral("\n2. ")));
    for (int i = 1; i <= 4; ++i) QVERIFY(!control<QRadioButton>(qPrintable(QStringLiteral("QuizChoice%1").arg(i)))->isVisible());
    QVERIFY(control<QPushButton>("QuizNewRound")->isVisible());

    QTest::mouseClick(control<QPushButton>("QuizNewRound"), Qt::LeftButton);
    QVERIFY(sim->quiz.open());
    QCOMPARE(sim->quiz.round().kind, QuizKind::Subnet);
    QCOMPARE(sim->quiz.current(), 0);
    QCOMPARE(label("QuizProgress"), QStringLiteral("Question 1 of 28"));
    QCOMPARE(label("QuizSeed"), QStringLiteral("Seed %1").arg(sim->quiz.round().seed));
    QVERIFY(!control<QPlainTextEdit>("QuizSummary")->isVisible());
    // The finished round stays first in results after the new round starts.
    QCOMPARE(sim->quiz.results().front().correct, 26);  // the round before is kept for the report
}

void QuizWindowTest::everyControlHasAnAccessibleName() {
    start(QuizKind::Acl, 5);
    for (QWidget* w : quiz()->findChildren<QWidget*>()) {
        // Only labels, buttons and plain text boxes are required to carry a name; layout
        // containers are skipped.
        if (!qobject_cast<QLabel*>(w) && !qobject_cast<QAbstractButton*>(w) && !qobject_cast<QPlainTextEdit*>(w)) continue;
        QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
    }
    QCOMPARE(control<QRadioButton>("QuizChoice2")->accessibleName(),
             QStringLiteral("Choice 2: ") + QString::fromStdString(sim->quiz.round().questions[0].choices[1]));
    QVERIFY(!main()->findChild<QPushButton*>(QStringLiteral("Quizzes"))->accessibleName().isEmpty());
}

void QuizWindowTest::scaleTwoDoublesTheText() {
    start(QuizKind::Subnet, 1);
    quiz()->setScale(1.0);
    // Pixel sizes are read at scale 1 so that scale 2 can be compared with them.
    const int one = control<QLabel>("QuizQuestion")->font().pixelSize();
    const int choiceOne = control<QRadioButton>("QuizChoice1")->font().pixelSize();
    quiz()->setScale(2.0);
    QCOMPARE(control<QLabel>("QuizQuestion")->font().pixelSize(), 2 * one);
    // Choice fonts may round by one pixel when doubled, while the question font must double
    // exactly.
    QVERIFY(std::abs(control<QRadioButton>("QuizChoice1")->font().pixelSize() - 2 * choiceOne) <= 1);
    // Ctrl+0 brings the given scale back.
    QTRY_VERIFY(quiz()->isActiveWindow());
    QTest::keyClick(quiz(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(quiz()->scale(), 1.0);
}

void QuizWindowTest::aRecordedRoundReplaysInTheWindow() {
    QTemporaryDir dir;
    // The recording is written to a temporary folder that is removed when the test ends.
    const QString path = dir.filePath(QStringLiteral("round.brevik"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // After the header lines, the recording opens access list round 9, answers choice 2, goes on,
    // then answers choice 1 without checking it.
    file.write("# brevik-recording 1\n# test\nquiz acl 9\nwait 100\nquiz answer 2\nquiz next\nwait 100\nquiz answer 1\n");
    file.close();
    brevik::windows::ReplayScript script;
    std::string error;
    QVERIFY2(brevik::windows::loadReplay(path.toStdString(), script, error), error.c_str());
    brevik::windows::ReplayDriver replay(*host, std::move(script), 100.0);
    replay.start();
    // The replay runs on timers, so the test waits until the driver reports that it has finished.
    QTRY_VERIFY(replay.isFinished());
    QVERIFY(quiz() && quiz()->isVisible());
    QCOMPARE(quiz()->windowTitle(), QStringLiteral("Access List Challenge"));
    QCOMPARE(label("QuizSeed"), QStringLiteral("Seed 9"));
    QCOMPARE(sim->quiz.round().edition, 1);  // a line without an edition: the first release's round
    QCOMPARE(label("QuizProgress"), QStringLiteral("Question 2 of 43"));
    QVERIFY(control<QLabel>("QuizResult")->isVisible());
    QCOMPARE(quiz()->selected(), 0);
    // Recorded answers count from 1: "quiz answer 2" is stored as index 1, and "quiz answer 1"
    // leaves index 0 selected.
    QCOMPARE(sim->quiz.answers()[0], 1);
}

// Writing an access list has the longest choices: each wraps beside its number, so that at any
// scale the window stays inside the screen and every choice is shown whole (up to twice the
// size on the test's small screen); a click on a choice's text chooses it.
void QuizWindowTest::longChoicesWrapInsideTheScreen() {
    start(QuizKind::Acl, 7);
    const auto& questions = sim->quiz.round().questions;
    // The question holding the longest choice of the round is kept in at; on a tie the earlier
    // question stays.
    std::size_t at = 0, longest = 0;
    for (std::size_t i = 0; i < questions.size(); ++i)
        for (const std::string& c : questions[i].choices)
            if (c.size() > longest) longest = c.size(), at = i;
    QVERIFY(longest > 60);
    // Each earlier question is answered with choice 1, checked and passed, so the round reaches
    // question at.
    for (std::size_t i = 0; i < at; ++i) {
        key(Qt::Key_1);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
    }
    QCOMPARE(sim->quiz.current(), static_cast<int>(at));
    for (const double scale : {1.0, 2.0, brevik::windows::kLargestScale}) {
        quiz()->setScale(scale);
        // Pending events are processed so the layout settles at the new scale before anything is
        // measured.
        QApplication::processEvents();
        // The window's width and its minimum width must both fit into the room the screen leaves.
        const QSize room = brevik::windows::roomOnScreen(quiz());
        QVERIFY2(quiz()->width() <= room.width() && quiz()->minimumWidth() <= room.width(),
                 qPrintable(QStringLiteral("scale %1: %2 wide, the screen leaves %3").arg(scale).arg(quiz()->width()).arg(room.width())));
        for (int i = 1; i <= 4; ++i) {
            auto* text = control<QLabel>(qPrintable(QStringLiteral("QuizChoice%1Text").arg(i)));
            QCOMPARE(text->text(), QString::fromStdString(questions[at].choices[static_cast<std::size_t>(i - 1)]));
            // Each choice text must end inside the window's right edge, that is, it wraps instead
            // of widening the window.
            QVERIFY2(text->mapTo(quiz(), QPoint(text->width(), 0)).x() <= quiz()->width(),
                     qPrintable(QStringLiteral("scale %1, choice %2").arg(scale).arg(i)));
            // The height check asks that each wrapped text is as tall as its width needs, so no
            // line is cut off.
            if (scale < brevik::windows::kLargestScale) {  // at three times, the screen may be too low
                QVERIFY2(text->height() >= text->heightForWidth(text->width()),
                         qPrintable(QStringLiteral("scale %1, choice %2 cut").arg(scale).arg(i)));
            }
        }
    }
    quiz()->setScale(1.0);
    auto* third = control<QLabel>("QuizChoice3Text");
    // Clicking the text label beside choice 3 selects it, as a click on its button does.
    QTest::mouseClick(third, Qt::LeftButton, {}, third->rect().center());
    QCOMPARE(quiz()->selected(), 2);
}

QTEST_MAIN(QuizWindowTest)
#include "QuizWindowTest.moc"
