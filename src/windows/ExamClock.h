#pragma once
// The exam's time: it starts with the exam (an `exam start MINUTES` event of the session), shows
// the time left once a second, and when the time is up ends the exam (the consoles take no more
// lines: an `exam end` event) and hands the session in by itself.
#include <chrono>

#include <QObject>
#include <QString>

class QTimer;

namespace brevik::windows {

class HandInDesk;
class WindowHost;

class ExamClock : public QObject {
    Q_OBJECT
public:
    ExamClock(WindowHost& host, int minutes, HandInDesk* desk);
    // Starts the exam (recorded once: a continued exam goes on with its time from the start of
    // this run).
    void start();
    // "Time left 1:29:59", "Time left 4:59", "Time is up".
    QString text() const;
    int secondsLeft() const;
    bool over() const { return over_; }
    // For tests: the time is up now.
    void endNow() { timeUp(); }

signals:
    void changed(const QString& text);

private:
    void tick();
    void timeUp();

    WindowHost& host_;
    int minutes_;
    HandInDesk* desk_;
    std::chrono::steady_clock::time_point end_;
    QTimer* timer_ = nullptr;
    bool over_ = false;
};

}  // namespace brevik::windows
