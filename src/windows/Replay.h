#pragma once
// brevik --replay FILE: plays a recording in the real windows at the pace it was recorded, for
// an instructor watching a student's session or showing a model answer in class. A small bar
// above the windows tells where the replay is and shows the recording's comments. Any key or
// click by the person watching pauses it; Space (or the bar's button) goes on, and a long wait
// can be skipped. While it plays,
// what the watcher does reaches nothing, so the windows end exactly as the recording did; once
// it has finished, the windows are the watcher's.
#include <optional>

#include <QObject>
#include <QPointer>
#include <QTimer>

#include "script/ReplayPlan.h"

class QLabel;
class QPushButton;
class QWidget;

namespace brevik::windows {

class WindowHost;

using brevik::loadReplay;
using brevik::ReplayScript;

class ReplayDriver : public QObject {
    Q_OBJECT
public:
    ReplayDriver(WindowHost& host, ReplayScript script, double speed);
    ~ReplayDriver() override;

    void start();
    void pause();
    void resume();
    void skipWait();  // plays the next step now (and goes on, if paused)
    bool isPaused() const { return paused_; }
    bool isFinished() const { return finished_; }
    std::size_t stepsPlayed() const { return next_; }
    QWidget* bar() const;

signals:
    void finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void playDue();     // plays the step that is due, and those right after it with no wait
    void scheduleNext();
    bool haveStep();    // the step due next is in current_; false when none is left
    void finish(const QString& status);
    void showState();
    bool onBar(QObject* watched) const;

    WindowHost& host_;
    ReplayScript script_;
    double speed_;
    std::optional<ReplayStep> current_;
    std::size_t next_ = 0;  // steps played
    bool started_ = false;
    bool paused_ = false;
    bool finished_ = false;
    int remainingMs_ = 0;  // of the wait that a pause interrupted
    QTimer timer_;
    QPointer<QWidget> bar_;
    QLabel* status_ = nullptr;
    QLabel* narration_ = nullptr;
    QPushButton* button_ = nullptr;
    QPushButton* skip_ = nullptr;
};

}  // namespace brevik::windows
