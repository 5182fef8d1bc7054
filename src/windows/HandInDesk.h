#pragma once
// Hand In: the panel's button (and Ctrl+H) records a `handin` event into the session, then copies
// the kept file into the class's hand-in folder on a thread of its own, so that a folder that
// hangs (a network share whose server is gone) never freezes the windows. Within five seconds
// the student sees the receipt (the file's name, the tasks done, the checksum of its events) or
// what is wrong with the folder; the work stays in the kept file, and Retry tries again (without
// a second `handin` event).
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

#include "script/HandIn.h"

class QTimer;

namespace brevik::windows {

class WindowHost;

class HandInDesk : public QObject {
    Q_OBJECT
public:
    // `folder`: handInFolder of the settings; `session`: the file that keeps the session.
    HandInDesk(WindowHost& host, std::string folder, std::string session);
    ~HandInDesk() override;

    // Hands the session in: records the event, then copies. `automatic`: the exam's time is up
    // (the messages say so). Does nothing while a copy is under way and has not yet taken five
    // seconds.
    void handIn(bool automatic = false);
    // The copy of the last hand-in again, after a failure.
    void retry();

    // How long the student waits at most for the receipt or the reason.
    static constexpr int kAnswerWithinMs = 5000;

    // The copy, made on the worker thread (handInCopy; tests put a slow one in its place).
    using Copy = std::function<bool(const std::string& session, const std::string& folder, const std::string& baseName,
                                    HandInReceipt& receipt, std::string& error)>;
    Copy copy = handInCopy;

    // The window shown last (the receipt or the message), for tests; null before.
    QMessageBox* shown() const { return shown_; }
    bool succeeded() const { return succeeded_; }

signals:
    // A hand-in ended: handed in, failed, or the folder did not answer in time.
    void answered(bool handedIn);

private:
    struct Job;
    void start();
    void poll();
    void showReceipt(const HandInReceipt& receipt);
    void showProblem(const QString& reason, bool retryOffered);

    WindowHost& host_;
    std::string folder_;
    std::string session_;
    std::string baseName_;
    QString tasks_;  // the tasks done when it was handed in
    bool automatic_ = false;
    bool succeeded_ = false;
    std::shared_ptr<Job> job_;  // the copy under way (also held by its thread)
    std::chrono::steady_clock::time_point started_;
    bool toldSlow_ = false;
    QTimer* poll_ = nullptr;
    QPointer<QMessageBox> shown_;
};

}  // namespace brevik::windows
