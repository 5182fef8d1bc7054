/*
 * Plays a replay script in the live windows. A single-shot timer waits out each step's recorded
 * delay divided by the speed. playDue plays the steps that are due through host_.replay and
 * playEvent, and scheduleNext sets the timer for the next step, until the plan runs out or a step
 * fails. finish() then unlocks input and turns the bar's button into Close. Between start() and
 * finish(), an application-wide event filter swallows the watcher's input: a key or click pauses,
 * Space resumes, and the bar's own clicks pass. current_ holds the one step fetched ahead, so
 * showState can show its line before it plays.
 */
#include "windows/Replay.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWindow>

#include "script/Script.h"
#include "engine/Simulator.h"
#include "windows/WindowHost.h"

namespace brevik::windows {

namespace {
// How often, in milliseconds, the driver checks again while the host is still pausing.
constexpr int kPauseRecheckMs = 10;
// The bar's fixed width in pixels; fitHeight subtracts the layout margins from it.
constexpr int kBarWidth = 440;

// A wrapped label as tall as its text needs at the bar's width.
void fitHeight(QLabel* label) {
    // The label must already be in its parent's layout, which is why fitHeight runs after the
    // widgets are added.
    const QMargins m = label->parentWidget()->layout()->contentsMargins();
    label->setMinimumHeight(label->heightForWidth(kBarWidth - m.left() - m.right()));
}

// Keeps the bar above the lab windows that the replay shows (they stay on top too).
void keepInFront(QWidget* bar) {
    // Raising is skipped on the offscreen platform.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) bar->raise();
}
}  // namespace

ReplayDriver::ReplayDriver(WindowHost& host, ReplayScript script, double speed)
    : host_(host), script_(std::move(script)), speed_(speed) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { playDue(); });

    // A tool window that stays on top and accepts no focus, so showing it never takes the keyboard
    // from the lab windows.
    auto* bar = new QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    bar->setObjectName(QStringLiteral("ReplayBar"));
    bar->setAttribute(Qt::WA_ShowWithoutActivating);
    bar->setAttribute(Qt::WA_DeleteOnClose, false);
    bar->setWindowTitle(QStringLiteral("Brevik replay: %1").arg(QFileInfo(QString::fromStdString(script_.file)).fileName()));
    auto* layout = new QVBoxLayout(bar);
    auto* title = new QLabel(bar);
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    const QString name = QFileInfo(QString::fromStdString(script_.file)).fileName();
    title->setText(script_.description.empty() ? name : name + QStringLiteral("\n") + QString::fromStdString(script_.description));
    status_ = new QLabel(bar);
    status_->setObjectName(QStringLiteral("status"));
    status_->setTextFormat(Qt::PlainText);
    narration_ = new QLabel(bar);
    narration_->setObjectName(QStringLiteral("narration"));
    narration_->setTextFormat(Qt::PlainText);
    narration_->setWordWrap(true);
    narration_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The bar keeps one height whatever the captions: room for four lines of narration and two
    // of status, shown or not.
    narration_->setFixedHeight(narration_->fontMetrics().lineSpacing() * 4);
    status_->setWordWrap(true);
    status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    status_->setFixedHeight(status_->fontMetrics().lineSpacing() * 2);
    button_ = new QPushButton(QStringLiteral("Pause"), bar);
    button_->setObjectName(QStringLiteral("playPause"));
    button_->setFocusPolicy(Qt::NoFocus);
    connect(button_, &QPushButton::clicked, this, [this] { paused_ ? resume() : pause(); });
    // A long idle stretch of a student's session need not be sat through.
    skip_ = new QPushButton(QStringLiteral("Skip the wait"), bar);
    skip_->setObjectName(QStringLiteral("skip"));
    skip_->setFocusPolicy(Qt::NoFocus);
    connect(skip_, &QPushButton::clicked, this, [this] { skipWait(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(button_);
    buttons->addWidget(skip_);
    layout->addWidget(title);
    layout->addWidget(status_);
    layout->addWidget(narration_);
    layout->addLayout(buttons);
    bar->setFixedWidth(kBarWidth);
    fitHeight(title);
    bar_ = bar;
}

ReplayDriver::~ReplayDriver() {
    qApp->removeEventFilter(this);
    // If the driver is destroyed in the middle of a replay, input is unlocked here; otherwise
    // finish() has already done it.
    if (!finished_) host_.setInputLocked(false);
    // bar_ is a QPointer, so if the bar was already deleted, data() is null and the delete does
    // nothing.
    delete bar_.data();
}

QWidget* ReplayDriver::bar() const { return bar_.data(); }

void ReplayDriver::start() {
    started_ = true;
    // Input is locked and the filter installed before the first step is scheduled, so none of the
    // watcher's input gets through between them.
    host_.setInputLocked(true);
    qApp->installEventFilter(this);
    showState();
    bar_->adjustSize();
    // The bottom right corner, where the lab windows leave the most room.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect free = screen->availableGeometry();
        // Places the bar 16 px from the right edge of the screen's free area and 140 px above its
        // bottom.
        bar_->move(free.right() - bar_->width() - 16, free.bottom() - bar_->sizeHint().height() - 140);
    }
    bar_->show();
    scheduleNext();
}

bool ReplayDriver::haveStep() {
    // At most one step is fetched ahead; repeated calls return the same pending step without
    // taking another from the plan.
    if (current_) return true;
    ReplayStep step;
    if (!script_.plan || !script_.plan->next(step)) return false;
    current_ = std::move(step);
    return true;
}

void ReplayDriver::scheduleNext() {
    const bool stepLeft = haveStep();
    // The plan is empty but the host is still pausing, so the driver waits instead of finishing.
    // The windows are only handed back after the last answer appears.
    if (!stepLeft && host_.pausing()) {
        timer_.start(kPauseRecheckMs);  // the last answer is still on its way
        return;
    }
    if (!stepLeft) {
        finish(QStringLiteral("Finished: the windows are yours now."));
        return;
    }
    // A recorded delay of 3000 ms at speed 2 gives 1500 ms. The value is capped at INT_MAX because
    // QTimer takes an int.
    const double ms = std::round(static_cast<double>(current_->delayMs) / speed_);
    timer_.start(static_cast<int>(std::min<double>(ms, INT_MAX)));
    showState();
}

void ReplayDriver::playDue() {
    // A console's pause before its answer is waited out, as the student had to.
    if (host_.pausing()) {
        timer_.start(kPauseRecheckMs);
        return;
    }
    // Steps with no wait between them play at once, a bounded number per turn of the event
    // loop so that a pause still gets through.
    for (int burst = 0; burst < 200 && !host_.pausing() && haveStep(); ++burst) {
        // The first step of a burst always plays. Later ones play only while their scaled delay
        // rounds to 0: 1 ms at speed 4 is 0.25, which rounds to 0. At most 200 play per turn.
        if (burst > 0 && std::round(static_cast<double>(current_->delayMs) / speed_) > 0) break;
        const ReplayStep step = std::move(*current_);
        current_.reset();
        if (!step.narration.empty()) {
            // The narration's runs of blanks (its lines were aligned in the file) read as one.
            narration_->setText(QString::fromStdString(step.narration).simplified());
        }
        bool played = true;
        std::string error;
        host_.replay([&] { played = playEvent(host_.sim(), step.event, nullptr, error); });
        ++next_;
        keepInFront(bar_);
        // A step that playEvent refuses ends the replay, and its script line and error go into the
        // status.
        if (!played) {
            finish(QStringLiteral("Stopped at line %1: %2").arg(step.line).arg(QString::fromStdString(error)));
            return;
        }
    }
    scheduleNext();
}

void ReplayDriver::pause() {
    if (paused_ || finished_ || !started_) return;
    paused_ = true;
    // remainingTime() is -1 for an inactive timer, so the saved wait is never negative. A wait of
    // 0 plays the step at once on resume.
    remainingMs_ = timer_.isActive() ? std::max(0, timer_.remainingTime()) : 0;
    timer_.stop();
    showState();
}

void ReplayDriver::resume() {
    if (!paused_ || finished_) return;
    paused_ = false;
    timer_.start(remainingMs_);
    showState();
}

void ReplayDriver::skipWait() {
    if (finished_) return;
    paused_ = false;
    // A zero timeout runs playDue on the next turn of the event loop. If the host is still
    // pausing, playDue still waits it out.
    timer_.start(0);
    showState();
}

void ReplayDriver::finish(const QString& status) {
    finished_ = true;
    timer_.stop();
    qApp->removeEventFilter(this);
    host_.setInputLocked(false);
    status_->setText(status);
    // Nothing left to play: the bar's one button closes it.
    skip_->hide();
    // This connection has to go first: otherwise a click on Close would also call resume() or
    // pause().
    button_->disconnect(this);
    button_->setText(QStringLiteral("Close"));
    button_->setEnabled(true);
    connect(button_, &QPushButton::clicked, bar_.data(), &QWidget::hide);
    host_.returnKeyboard();
    emit finished();
}

void ReplayDriver::showState() {
    if (finished_) return;
    // Once the plan is exhausted, the status shows the script's last line number.
    const int line = haveStep() ? current_->line : script_.lines;
    // The speed appears only when it is not 1, as in " at 2x".
    const QString speed = speed_ == 1.0 ? QString() : QStringLiteral(" at %1x").arg(speed_);
    if (paused_) status_->setText(QStringLiteral("Paused at line %1 of %2: press Space or click Play to go on.").arg(line).arg(script_.lines));
    else status_->setText(QStringLiteral("Playing%1, line %2 of %3. A key or a click pauses.").arg(speed).arg(line).arg(script_.lines));
    button_->setText(paused_ ? QStringLiteral("Play") : QStringLiteral("Pause"));
}

bool ReplayDriver::onBar(QObject* watched) const {
    if (!bar_) return false;
    // The bar counts both as its widgets and as its native window, because the filter sees events
    // for both.
    if (auto* w = qobject_cast<QWidget*>(watched)) return w == bar_ || bar_->isAncestorOf(w);
    if (auto* window = qobject_cast<QWindow*>(watched)) return window == bar_->windowHandle();
    return false;
}

bool ReplayDriver::eventFilter(QObject* watched, QEvent* event) {
    if (finished_ || !started_) return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The first key pauses. While paused, only a Space that is not auto-repeated resumes.
        // Every key is swallowed either way.
        if (!paused_) pause();
        else if (key->key() == Qt::Key_Space && !key->isAutoRepeat()) resume();
        return true;
    }
    case QEvent::MouseButtonPress:
        // Presses on the bar pass through so its buttons work; a press anywhere else pauses and is
        // swallowed.
        if (onBar(watched)) return false;
        pause();
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        return !onBar(watched);
    case QEvent::KeyRelease:
    // Key releases, shortcut overrides and input-method events are always swallowed, so no
    // shortcut fires during the replay.
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

}  // namespace brevik::windows
