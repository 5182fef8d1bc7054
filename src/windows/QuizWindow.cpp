/*
 * Builds and drives the window that shows the quiz round the engine runs (host_.sim().quiz). The
 * constructor lays out the widgets once. refresh() is the one place that reads the round and sets
 * every text, each control's visibility and enabled state, and where the keyboard goes. Each
 * action (check, next, newRound, close) hands its change to the engine through host_.act and then
 * calls refresh(). Keys reach handleKey both through keyPressEvent and through an event filter on
 * every child, so the window's keys work wherever the focus is. tell() compares each new reading
 * with told_, so only what changed is announced.
 */
#include "windows/QuizWindow.h"

#include <algorithm>
#include <cmath>

#include <QButtonGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QVBoxLayout>

#include "windows/Accessible.h"
#include "windows/Palette.h"
#include "engine/Simulator.h"
#include "windows/Twips.h"
#include "windows/WindowHost.h"
#include "windows/Zoom.h"

namespace brevik::windows {

namespace {

// The colours of the main window's panel.
const QColor kPanel(0x1d, 0x45, 0x92), kPanelText(236, 242, 255), kRight(150, 230, 150), kWrong(255, 170, 160);

// Converts an engine string_view to a QString as UTF-8 using its size, so the view needs no
// terminating null.
QString text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Sets the object name and accessible name of a new widget and returns it, so a widget can be
// created, named and stored in one expression.
template <class W>
W* named(W* w, const char* objectName, const QString& accessibleName) {
    w->setObjectName(QString::fromLatin1(objectName));
    w->setAccessibleName(accessibleName);
    return w;
}

}  // namespace

QuizWindow::QuizWindow(WindowHost& host, double scale)
    : QWidget(nullptr, Qt::Window), host_(host), scale_(scale) {
    setObjectName(QStringLiteral("Quiz"));
    // Closing only hides the window, so the object outlives a close and refresh() can show it
    // again for a later round.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoFillBackground(true);
    setPaletteColor(this, QPalette::Window, kPanel);
    setPaletteColor(this, QPalette::WindowText, kPanelText);

    progress_ = named(new QLabel(this), "QuizProgress", QStringLiteral("Question number"));
    seed_ = named(new QLabel(this), "QuizSeed", QStringLiteral("Seed of the round"));
    seed_->setTextInteractionFlags(Qt::TextSelectableByMouse);  // to be read out to a class
    seed_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    question_ = named(new QLabel(this), "QuizQuestion", QStringLiteral("Question"));
    question_->setWordWrap(true);
    question_->setTextFormat(Qt::PlainText);
    question_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    group_ = new QButtonGroup(this);
    // The button id given to the group is the index into choices_, so checkedId(), selected() and
    // the choice passed to answerQuiz all use the same 0 to 3 numbering.
    for (int i = 0; i < 4; ++i) {
        auto* c = new QRadioButton(this);
        c->setObjectName(QStringLiteral("QuizChoice%1").arg(i + 1));
        setPaletteColor(c, QPalette::WindowText, kPanelText);
        group_->addButton(c, i);
        choices_[i] = c;
        // The choice's text wraps (a long access-list line never widens the window past the
        // screen); a click on it chooses it as a click on the button does.
        auto* t = new QLabel(this);
        t->setObjectName(QStringLiteral("QuizChoice%1Text").arg(i + 1));
        t->setWordWrap(true);
        t->setTextFormat(Qt::PlainText);
        t->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setPaletteColor(t, QPalette::WindowText, kPanelText);
        leaveOutOfTree(t);  // the button's name holds it: read once, with the button
        choiceTexts_[i] = t;
    }
    result_ = named(new QLabel(this), "QuizResult", QStringLiteral("Result and explanation"));
    result_->setWordWrap(true);
    result_->setTextFormat(Qt::PlainText);
    result_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    summary_ = named(new QPlainTextEdit(this), "QuizSummary", QStringLiteral("Questions missed"));
    summary_->setReadOnly(true);
    check_ = named(new QPushButton(QStringLiteral("Check"), this), "QuizCheck", QStringLiteral("Check"));
    next_ = named(new QPushButton(QStringLiteral("Next"), this), "QuizNext", QStringLiteral("Next"));
    newRound_ = named(new QPushButton(QStringLiteral("New round"), this), "QuizNewRound", QStringLiteral("New round"));
    connect(check_, &QPushButton::clicked, this, [this] { check(); });
    connect(next_, &QPushButton::clicked, this, [this] { next(); });
    connect(newRound_, &QPushButton::clicked, this, [this] { newRound(); });

    auto* top = new QHBoxLayout;
    top->addWidget(progress_);
    top->addStretch();
    top->addWidget(seed_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(newRound_);
    buttons->addWidget(check_);
    buttons->addWidget(next_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(question_);
    for (int i = 0; i < 4; ++i) {
        auto* row = new QHBoxLayout;
        row->addWidget(choices_[i], 0, Qt::AlignTop);
        row->addWidget(choiceTexts_[i], 1);
        layout->addLayout(row);
    }
    layout->addWidget(summary_, 1);
    layout->addWidget(result_);
    layout->addStretch();
    layout->addLayout(buttons);

    // The window's own keys come first, wherever in it the focus is.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    setFocusPolicy(Qt::StrongFocus);
    // A step of 0 resets to scale 1, a positive step zooms in and a negative one zooms out;
    // setScale then clamps the result.
    addZoomKeys(this, [this](int step) {
        setScale(step == 0 ? 1.0 : step > 0 ? zoomedIn(scale_) : zoomedOut(scale_));
    });
    applyScale();
}

void QuizWindow::setScale(double scale) {
    // The scale is clamped to the allowed range before anything is laid out again.
    scale_ = std::clamp(scale, kSmallestScale, kLargestScale);
    applyScale();
}

void QuizWindow::applyScale() {
    const double s = scale_;
    // Every child first gets the base size, with push buttons passing true as the second argument.
    // The question and the progress label are set after the loop; setting them first would let the
    // loop overwrite them.
    for (QWidget* w : findChildren<QWidget*>()) w->setFont(sansFont(9.75 * s, qobject_cast<QPushButton*>(w) != nullptr));
    question_->setFont(sansFont(11.25 * s, true));
    progress_->setFont(sansFont(9.75 * s, true));
    // Margins of 12 and spacing of 6 are scaled and rounded: at scale 1.5 they become 18 and 9.
    layout()->setContentsMargins(QMargins(1, 1, 1, 1) * static_cast<int>(std::lround(12 * s)));
    layout()->setSpacing(static_cast<int>(std::lround(6 * s)));
    for (QPushButton* b : {check_, next_, newRound_}) b->setMinimumSize(static_cast<int>(std::lround(90 * s)),
                                                                         static_cast<int>(std::lround(28 * s)));
    // The given size is scaled (at 1.5, 560×440 becomes 840×660). The minimum is 80 % of that
    // (672×528), but never more than the room on the screen, and the window is resized to fit.
    const QSize size(static_cast<int>(std::lround(kGivenSize.width() * s)), static_cast<int>(std::lround(kGivenSize.height() * s)));
    setMinimumSize((size * 0.8).boundedTo(roomOnScreen(this)));
    resize(fitted(size, roomOnScreen(this)));
    // Grown, it moves back inside the screen where it would reach past an edge.
    if (const QScreen* screen = this->screen(); screen && isVisible()) {
        const QRect free = screen->availableGeometry();
        const QRect outer = frameGeometry();
        QPoint to = pos();
        // The window is shifted back by however far its frame passes the right or bottom edge.
        // With a free right edge at 1919 and a frame right edge at 2000 it moves 81 px left. The
        // next two lines then push it right or down if, after that shift, its left or top edge
        // would lie before the free area.
        if (outer.right() > free.right()) to.rx() -= outer.right() - free.right();
        if (outer.bottom() > free.bottom()) to.ry() -= outer.bottom() - free.bottom();
        to.rx() += std::max(0, free.left() - (outer.left() + to.x() - pos().x()));
        to.ry() += std::max(0, free.top() - (outer.top() + to.y() - pos().y()));
        if (to != pos()) move(to);
    }
}

// checkedId() returns -1 when no button in the group is checked.
int QuizWindow::selected() const { return group_->checkedId(); }

void QuizWindow::refresh() {
    const QuizPlay& quiz = host_.sim().quiz;
    // With the quiz closed, the window is hidden and the keyboard given back only if it was
    // showing, so repeated refreshes while closed do nothing.
    if (!quiz.open()) {
        if (isVisible()) {
            hide();
            host_.returnKeyboard();
        }
        return;
    }
    const QuizRound& round = quiz.round();
    const int total = static_cast<int>(round.questions.size());
    setWindowTitle(text(quizTitle(round.kind)));
    seed_->setText(QStringLiteral("Seed %1").arg(round.seed));
    const bool finished = quiz.finished();

    // The marks are cleared only when the question index or the round's seed changes, so a refresh
    // of the same question keeps the student's pick. Exclusivity is turned off first because an
    // exclusive group does not let its checked button be unchecked.
    if (quiz.current() != shownQuestion_ || round.seed != shownSeed_) {
        shownQuestion_ = quiz.current();
        shownSeed_ = round.seed;
        group_->setExclusive(false);
        for (QRadioButton* c : choices_) c->setChecked(false);
        group_->setExclusive(true);
    }
    // The keyboard goes first to what comes next: a choice, Next once checked, New round at the
    // end; before the controls it leaves are disabled or hidden, so that it never falls on
    // the window or a control between (a screen reader would read each of them).
    QWidget* keyboardAt = finished ? static_cast<QWidget*>(newRound_)
                          : quiz.checked() ? static_cast<QWidget*>(next_)
                                           : choices_[static_cast<std::size_t>(std::max(0, selected()))];
    keyboardAt->setVisible(true);
    keyboardAt->setEnabled(true);
    const bool opening = !isVisible();
    // The focus is moved only while the window is opening or already active, so a refresh while
    // another window is in front does not pull the keyboard away.
    if ((opening || isActiveWindow()) && !keyboardAt->hasFocus()) keyboardAt->setFocus(Qt::OtherFocusReason);
    for (QRadioButton* c : choices_) c->setVisible(!finished);
    for (QLabel* t : choiceTexts_) t->setVisible(!finished);
    question_->setVisible(true);
    summary_->setVisible(finished);
    newRound_->setVisible(finished);
    check_->setVisible(!finished);
    next_->setVisible(!finished);

    if (finished) {
        progress_->setText(QStringLiteral("Round over"));
        question_->setText(QStringLiteral("Score: %1 of %2 correct").arg(quiz.correct()).arg(total));
        const std::string missed = quizMissed(round, quiz.answers());
        // The heading is left out when every answer was right (5 of 5), so the summary is only
        // what quizMissed returns.
        summary_->setPlainText((quiz.correct() == total ? QString() : QStringLiteral("Questions missed:\n\n")) + text(missed));
        result_->setText({});
        result_->setVisible(false);
        newRound_->setDefault(true);
    } else {
        const QuizQuestion& q = round.questions[quiz.current()];
        progress_->setText(QStringLiteral("Question %1 of %2").arg(quiz.current() + 1).arg(total));
        question_->setText(text(q.text));
        for (int i = 0; i < 4; ++i) {
            // The button's own text is only its number with a mnemonic. The wording goes into the
            // button's accessible name and into the wrapped label beside it.
            choices_[i]->setText(QStringLiteral("&%1").arg(i + 1));
            choices_[i]->setAccessibleName(QStringLiteral("Choice %1: %2").arg(i + 1).arg(text(q.choices[i])));
            choices_[i]->setEnabled(!quiz.checked());
            choiceTexts_[i]->setText(text(q.choices[i]));
            choiceTexts_[i]->setAccessibleName(choiceTexts_[i]->text());
            choiceTexts_[i]->setEnabled(!quiz.checked());
        }
        if (quiz.checked()) {
            // The recorded answer for this question; a negative value means none was given, so no
            // button is checked.
            const int given = quiz.answers()[quiz.current()];
            if (given >= 0) choices_[given]->setChecked(true);
            const bool right = given == q.answer;
            // In an exam the verdict and its colour are held back; only a neutral note in the
            // panel colour is shown.
            if (host_.sim().answersHidden()) {
                // An exam: the answer is scored, and said right or wrong only when the round ends.
                result_->setText(QStringLiteral("Answer taken. The score and the explanations come at the end of the round."));
                setPaletteColor(result_, QPalette::WindowText, kPanelText);
            } else {
                result_->setText(text(quizVerdict(q, given)));
                setPaletteColor(result_, QPalette::WindowText, right ? kRight : kWrong);
            }
        }
        result_->setVisible(quiz.checked());
        check_->setEnabled(!quiz.checked());
        next_->setEnabled(quiz.checked());
        // On the last question the button reads Score instead of Next: with 10 questions this
        // happens when current() is 9.
        next_->setText(quiz.current() + 1 == total ? QStringLiteral("Score") : QStringLiteral("Next"));
        next_->setAccessibleName(next_->text());
    }
    // The window is placed beside the console only the first time it opens; after that, placed_
    // keeps it where it was left.
    if (opening) {
        if (!placed_) move(host_.placeBesideConsole(this));
        placed_ = true;
        show();
        raise();
        activateWindow();
    }
    // The reading passed to tell() is the score and the summary at the end; otherwise it is the
    // progress, the question and, when shown, the result. isVisibleTo(this) tests the result
    // label's own state even while the window itself is still hidden.
    tell(opening, finished ? question_->text() + QStringLiteral(".\n") + summary_->toPlainText()
                  : progress_->text() + QStringLiteral(".\n") + question_->text() +
                        (result_->isVisibleTo(this) ? QStringLiteral("\n") + result_->text() : QString()));
}

// The labels are named by what they say, and what changed while the window is open is told once, as a screen reader
// reads a notification: a new question with its number, the result and explanation of the one
// checked, the score and the questions missed at the end.
void QuizWindow::tell(bool opening, const QString& now) {
    // Label accessible names follow their text, so a screen reader reads the content. Empty labels
    // keep their descriptive name.
    for (QLabel* l : {progress_, seed_, question_, result_})
        if (l->accessibleName() != l->text() && !l->text().isEmpty()) l->setAccessibleName(l->text());
    if (now == told_) return;
    if (opening) {
        // A window that opens is read by the screen reader with its title, its labels (the
        // question's number and text) and the control that has the keyboard: not told twice.
        told_ = now;
        return;
    }
    QString news = now;
    // When the new reading extends the last one, only the added part is announced. After Check,
    // told_ holds "Question 2 of 5.\n…" and now adds "\n" plus the verdict, so only the verdict is
    // read.
    if (!told_.isEmpty() && now.startsWith(told_)) news = now.mid(told_.size()).trimmed();  // the result below the question
    told_ = now;
    announce(this, news);
}

void QuizWindow::select(int choice) {
    const QuizPlay& quiz = host_.sim().quiz;
    // Once an answer is checked or the round is over, selections are ignored, so a key cannot
    // change an answer already scored.
    if (!quiz.open() || quiz.finished() || quiz.checked()) return;
    choices_[choice]->setChecked(true);
    choices_[choice]->setFocus();
}

void QuizWindow::check() {
    const int choice = selected();
    // Check does nothing without a selection; the engine is not called.
    if (choice < 0) return;
    host_.act([this, choice] { host_.sim().answerQuiz(choice); });  // refused twice or after the end: nothing happens
    refresh();
}

void QuizWindow::next() {
    host_.act([this] { host_.sim().nextQuizQuestion(); });
    refresh();
}

void QuizWindow::newRound() {
    // A new round keeps the kind of the running round, or Subnet when none runs. It gets a fresh
    // random 32-bit seed, which is then shown in the seed label.
    const QuizKind kind = host_.sim().quiz.running() ? host_.sim().quiz.round().kind : QuizKind::Subnet;
    const std::uint32_t seed = QRandomGenerator::global()->generate();
    host_.act([this, kind, seed] { host_.sim().startQuiz(kind, seed); });
    refresh();
}

bool QuizWindow::handleKey(int key) {
    const QuizPlay& quiz = host_.sim().quiz;
    if (!quiz.open()) return false;
    if (key >= Qt::Key_1 && key <= Qt::Key_4) {
        select(key - Qt::Key_1);
        return true;
    }
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        if (quiz.finished() || quiz.checked()) return false;
        const int now = selected();
        // Arrows wrap around the four choices: Down from 3 gives 0, and Up from 0 gives 3, because
        // adding 3 modulo 4 is the same as subtracting 1. With nothing selected, Down picks 0 and
        // Up picks 3.
        select(now < 0 ? (key == Qt::Key_Down ? 0 : 3) : (now + (key == Qt::Key_Down ? 1 : 3)) % 4);
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Return does whatever the visible step is: New round at the end, Next once checked,
        // otherwise Check.
        if (quiz.finished()) newRound();
        else if (quiz.checked()) next();
        else check();
        return true;
    }
    if (key == Qt::Key_Escape) {
        // Goes through closeEvent, which closes the quiz in the engine and gives the keyboard
        // back.
        close();
        return true;
    }
    return false;
}

bool QuizWindow::eventFilter(QObject* watched, QEvent* event) {
    // A press on a choice's wrapped label selects that choice and is consumed, so the label acts
    // like the button beside it.
    if (event->type() == QEvent::MouseButtonPress)
        for (int i = 0; i < 4; ++i)
            if (watched == choiceTexts_[i]) {
                select(i);
                return true;
            }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Combinations with Ctrl or Alt are left to the rest of the application and to the
        // widgets' mnemonics; only plain keys go to handleKey.
        if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && handleKey(key->key())) return true;
    }
    return QWidget::eventFilter(watched, event);
}

void QuizWindow::keyPressEvent(QKeyEvent* event) {
    if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && handleKey(event->key())) return;
    QWidget::keyPressEvent(event);
}

void QuizWindow::closeEvent(QCloseEvent* event) {
    // The engine's quiz is closed only if it is still open, so closing a window whose quiz already
    // ended makes no second engine call.
    if (host_.sim().quiz.open()) host_.act([this] { host_.sim().closeQuiz(); });
    event->accept();
    host_.returnKeyboard();
}

}  // namespace brevik::windows
