/*
 * Counts the exam down against a deadline on the steady clock, using a one-second timer that emits
 * the display text on each tick. start() must come first: it records the exam in the simulator if
 * needed, sets the deadline and starts the timer. Once the deadline passes, timeUp() ends the exam
 * in the simulator exactly once, guarded by over_. It then either has the desk hand the session in
 * automatically or shows a non-modal notice.
 */
#include "windows/ExamClock.h"

#include <QMessageBox>
#include <QTimer>

#include "windows/HandInDesk.h"
#include "engine/Simulator.h"
#include "windows/WindowHost.h"

namespace brevik::windows {

ExamClock::ExamClock(WindowHost& host, int minutes, HandInDesk* desk)
    : host_(host), minutes_(minutes), desk_(desk) {
    timer_ = new QTimer(this);
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, &ExamClock::tick);
}

void ExamClock::start() {
    if (!host_.sim().exam.active) host_.act([this] { host_.sim().startExam(minutes_); });
    // An exam that the simulator already counts as over shows "Time is up" straight away, and the
    // timer is never started.
    over_ = host_.sim().exam.over;
    end_ = std::chrono::steady_clock::now() + std::chrono::minutes(minutes_);
    if (!over_) timer_->start();
    emit changed(text());
}

int ExamClock::secondsLeft() const {
    if (over_) return 0;
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(end_ - std::chrono::steady_clock::now()).count();
    // A deadline already passed gives a negative count, which is clamped to 0 so that tick()
    // treats it as time up.
    return static_cast<int>(std::max<long long>(0, left));
}

QString ExamClock::text() const {
    if (over_) return QStringLiteral("Time is up");
    const int s = secondsLeft();
    // For example, 5399 seconds gives 5399/3600 = 1, 5399/60 % 60 = 29 and 5399 % 60 = 59, so
    // "Time left 1:29:59". 299 seconds takes the shorter form below, "Time left 4:59".
    if (s >= 3600)
        return QStringLiteral("Time left %1:%2:%3")
            .arg(s / 3600)
            .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
            .arg(s % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("Time left %1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

void ExamClock::tick() {
    if (secondsLeft() <= 0) return timeUp();
    emit changed(text());
}

void ExamClock::timeUp() {
    // endNow() and the timer can both reach this, so the guard keeps endExam and the hand-in from
    // running twice.
    if (over_) return;
    over_ = true;
    timer_->stop();
    host_.act([this] { host_.sim().endExam(); });
    emit changed(text());
    if (desk_) {
        desk_->handIn(true);
    } else {
        auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Time is up"),
                                    QStringLiteral("The exam's time is up: the consoles take no more lines."));
        box->setObjectName(QStringLiteral("TimeIsUp"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setModal(false);
        box->show();
    }
}

}  // namespace brevik::windows
