/*
 * Hands a session in. It records a hand-in event, then runs the copy function on a detached thread
 * that shares a Job with the desk. A 50 ms timer polls that Job under its mutex. When the Job is
 * done, the desk shows a receipt or a problem message and emits answered. If the copy outlasts
 * kAnswerWithinMs, the student is told once, and polling goes on. A retry or a new hand-in starts
 * a fresh Job in place of job_; the older thread keeps its own Job alive, and its result is never
 * read.
 */
#include "windows/HandInDesk.h"

#include <cstdio>
#include <ctime>
#include <mutex>
#include <thread>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "engine/Echo.h"
#include "script/KeptSessions.h"
#include "engine/Simulator.h"
#include "windows/WindowHost.h"

namespace brevik::windows {

// What the worker thread and the windows share; the thread holds it as long as it runs, so a
// thread stuck on a hung mount outlives the desk harmlessly.
struct HandInDesk::Job {
    std::mutex lock;
    bool done = false;
    bool ok = false;
    HandInReceipt receipt;
    std::string error;
};

HandInDesk::HandInDesk(WindowHost& host, std::string folder, std::string session)
    : host_(host), folder_(std::move(folder)), session_(std::move(session)) {
    poll_ = new QTimer(this);
    poll_->setInterval(50);
    connect(poll_, &QTimer::timeout, this, &HandInDesk::poll);
}

HandInDesk::~HandInDesk() = default;

void HandInDesk::handIn(bool automatic) {
    if (job_ && !toldSlow_) return;  // one under way, not yet late
    automatic_ = automatic;
    // The hand-in is an event of the session: written (and flushed) before the copy, so that the
    // copy holds it.
    host_.act([this] { host_.sim().handIn(); });
    const SessionWork work = sessionWork(host_.sim());
    tasks_ = QString::fromStdString(work.any ? work.summary : std::string("no task done"));
    // The name is fixed here, at hand-in time, and retry() reuses it, so every attempt copies to
    // the same base name.
    baseName_ = sessionHandInName(session_, sessionLabel(host_.sim()), std::time(nullptr));
    start();
}

void HandInDesk::retry() {
    if (job_ && !toldSlow_) return;
    start();
}

void HandInDesk::start() {
    // Each attempt clears the last result and closes whatever message is showing, so only the
    // newest answer is ever on screen.
    succeeded_ = false;
    if (shown_) shown_->close();
    auto job = std::make_shared<Job>();
    job_ = job;
    started_ = std::chrono::steady_clock::now();
    toldSlow_ = false;
    // The thread captures copies of the copy function, paths and name, and touches only its Job.
    // The desk's own members are never read from the worker thread.
    std::thread([job, copy = copy, session = session_, folder = folder_, base = baseName_] {
        HandInReceipt receipt;
        std::string error;
        const bool ok = copy(session, folder, base, receipt, error);
        // The results are written together under the lock, only once the copy has returned, so
        // poll() never sees a half-filled Job.
        const std::lock_guard<std::mutex> guard(job->lock);
        job->done = true;
        job->ok = ok;
        job->receipt = receipt;
        job->error = error;
    }).detach();
    poll_->start();
}

void HandInDesk::poll() {
    // A local shared_ptr keeps the Job alive for this call, even if job_ is reset or replaced.
    const std::shared_ptr<Job> job = job_;
    if (!job) return poll_->stop();
    bool done = false, ok = false;
    HandInReceipt receipt;
    std::string error;
    {
        const std::lock_guard<std::mutex> guard(job->lock);
        done = job->done;
        ok = job->ok;
        receipt = job->receipt;
        error = job->error;
    }
    const QString keptIn = QString::fromStdString(echoed(session_, 300));
    if (done) {
        poll_->stop();
        // Clearing job_ lifts the "one under way" guard in handIn() and retry().
        job_.reset();
        if (ok) {
            succeeded_ = true;
            std::fprintf(stderr, "brevik: handed in as %s/%s, checksum %s\n", receipt.folder.c_str(), receipt.file.c_str(),
                         receipt.checksum.c_str());
            showReceipt(receipt);
        } else {
            std::fprintf(stderr, "brevik: not handed in: %s\n", error.c_str());
            showProblem(QStringLiteral("The session was not handed in: %1.\n\nYour work is kept in %2.")
                            .arg(QString::fromStdString(error), keptIn),
                        true);
        }
        emit answered(ok);
        return;
    }
    // This fires once per Job because toldSlow_ is set here. For example, with the start at 0 ms,
    // the first poll at or after 5000 ms shows the message. The timer keeps running, so a later
    // success still reaches the done branch.
    if (!toldSlow_ && std::chrono::steady_clock::now() - started_ >= std::chrono::milliseconds(kAnswerWithinMs)) {
        // The copy goes on in the background; its receipt still comes should the folder answer.
        toldSlow_ = true;
        std::fprintf(stderr, "brevik: the hand-in folder %s does not answer\n", folder_.c_str());
        showProblem(QStringLiteral("The hand-in folder %1 does not answer (a network share that hangs?). The session "
                                   "is not handed in yet.\n\nYour work is kept in %2. Brevik keeps trying; Retry "
                                   "starts again.")
                        .arg(QString::fromStdString(echoed(folder_, 300)), keptIn),
                    true);
        // If the copy later succeeds, answered(true) follows this, so one Job can emit answered
        // twice.
        emit answered(false);
    }
}

void HandInDesk::showReceipt(const HandInReceipt& receipt) {
    if (shown_) shown_->close();
    auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Handed in"),
                                automatic_ ? QStringLiteral("The exam's time is up: the consoles take no more lines, "
                                                            "and your session was handed in.")
                                           : QStringLiteral("Your session was handed in."),
                                QMessageBox::NoButton, QApplication::activeWindow());
    box->setObjectName(QStringLiteral("HandInReceipt"));
    // Plain text keeps file names and error words from being read as markup.
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(QStringLiteral("File: %1\nTasks done: %2\nChecksum: %3\n\nYour instructor compares the "
                                           "checksum with the one of the file handed in.")
                                .arg(QString::fromStdString(receipt.file), tasks_, QString::fromStdString(receipt.checksum)));
    // The text is made selectable so the checksum can be copied out of the box.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPushButton* ok = box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    ok->setObjectName(QStringLiteral("ok"));
    box->setDefaultButton(ok);
    // Return and Escape both land on OK, so either key dismisses the receipt.
    box->setEscapeButton(ok);
    box->setAccessibleName(QStringLiteral("Handed in"));
    box->setAccessibleDescription(box->informativeText());
    // The box deletes itself when closed; shown_, a QPointer, then reads null.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    // Whatever way the box is closed, the keyboard goes back to the console.
    connect(box, &QMessageBox::finished, &host_, [this] { host_.returnKeyboard(); });
    shown_ = box;
    box->show();
    box->raise();
    box->activateWindow();
}

void HandInDesk::showProblem(const QString& reason, bool retryOffered) {
    if (shown_) shown_->close();
    const QString text = automatic_ ? QStringLiteral("The exam's time is up: the consoles take no more lines.\n\n") + reason : reason;
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Not handed in"), text, QMessageBox::NoButton,
                                QApplication::activeWindow());
    box->setObjectName(QStringLiteral("HandInProblem"));
    box->setTextFormat(Qt::PlainText);
    box->setAccessibleName(QStringLiteral("Not handed in"));
    box->setAccessibleDescription(text);
    QPushButton* again = nullptr;
    if (retryOffered) {
        again = box->addButton(QStringLiteral("&Retry"), QMessageBox::AcceptRole);
        again->setObjectName(QStringLiteral("retry"));
    }
    QPushButton* close = box->addButton(QStringLiteral("Close"), QMessageBox::RejectRole);
    close->setObjectName(QStringLiteral("close"));
    // When Retry is offered it is the default, so Return retries; Escape always maps to Close.
    box->setDefaultButton(again ? again : close);
    box->setEscapeButton(close);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    connect(box, &QMessageBox::finished, &host_, [this, box, again] {
        // Only a click on Retry retries; Close and Escape leave the job as it is.
        const bool retrying = again && box->clickedButton() == again;
        host_.returnKeyboard();
        // The retry is queued, so start(), which closes shown_, runs after this box's finished
        // handler has returned rather than inside it.
        if (retrying) QTimer::singleShot(0, this, &HandInDesk::retry);
    });
    shown_ = box;
    box->show();
    box->raise();
    box->activateWindow();
}

}  // namespace brevik::windows
