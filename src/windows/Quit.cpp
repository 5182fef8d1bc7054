/*
 * Asks before quitting when the host has work, and quits at once when it has none. quitQuestion
 * picks the wording from where the run is kept. requestQuit keeps at most one question open
 * through a static guarded pointer, places it over a visible console window, and either exits or
 * hands the keyboard back to the host when the box closes.
 */
#include "windows/Quit.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "windows/WindowHost.h"

namespace brevik::windows {

// The cases are checked in order: a place where the run is kept, then a reason it is not recorded,
// then the generic loss message.
QuitQuestion quitQuestion(const QString& keptIn, const QString& notKept) {
    if (!keptIn.isEmpty())
        return {QStringLiteral("Quit Brevik"),
                QStringLiteral("Quit Brevik? This lab is kept."),
                QStringLiteral("The lines typed at the consoles, the ticks of the checklists and the texts entered in "
                               "this run are kept in %1. The next start offers to continue where you stopped.")
                    .arg(keptIn),
                QStringLiteral("&Quit"),
                QStringLiteral("&Keep Working")};
    if (!notKept.isEmpty())
        return {QStringLiteral("Quit Brevik"),
                QStringLiteral("Quit Brevik and lose this run?"),
                QStringLiteral("This run is not recorded: %1. The lines typed at the consoles, the ticks of the checklists "
                               "and the texts entered in this run are lost when Brevik ends.")
                    .arg(notKept),
                QStringLiteral("&Quit"),
                QStringLiteral("&Keep Working")};
    return {QStringLiteral("Quit Brevik"),
            QStringLiteral("Quit Brevik and lose this lab?"),
            QStringLiteral("The lines typed at the consoles, the ticks of the checklists and the texts entered in this "
                           "run are not kept: the next start begins afresh."),
            QStringLiteral("&Quit"),
            QStringLiteral("&Keep Working")};
}

void requestQuit(WindowHost& host, QWidget* parent) {
    if (!host.hasWork()) {
        QCoreApplication::exit(0);
        return;
    }
    // The pointer becomes null once the box deletes itself on close, which lets a later request
    // open a new box.
    static QPointer<QMessageBox> open;
    if (open) {
        open->raise();
        open->activateWindow();
        return;
    }
    // Over the console window, which the lab windows leave clear.
    for (const char* form : {"Form1", "Form31"})
        if (QWidget* console = host.window(form); console && console->isVisible()) {
            parent = console;
            break;
        }
    const QuitQuestion q = quitQuestion(host.keptIn(), host.notKept());
    auto* box = new QMessageBox(QMessageBox::Question, q.title, q.text, QMessageBox::NoButton, parent);
    box->setObjectName(QStringLiteral("quitQuestion"));
    box->setInformativeText(q.details);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* quit = box->addButton(q.quitButton, QMessageBox::DestructiveRole);
    quit->setObjectName(QStringLiteral("quit"));
    QPushButton* stay = box->addButton(q.stayButton, QMessageBox::RejectRole);
    stay->setObjectName(QStringLiteral("keepWorking"));
    // Keep Working is both the default and the escape button, so neither Enter nor Escape quits.
    box->setDefaultButton(stay);
    box->setEscapeButton(stay);
    // Any close other than the Quit button returns the keyboard through the host; the host is
    // captured by reference and used when the box finishes.
    QObject::connect(box, &QMessageBox::finished, box, [box, quit, &host] {
        if (box->clickedButton() == quit) QCoreApplication::exit(0);
        else host.returnKeyboard();
    });
    open = box;
    // open() returns immediately, so the outcome is handled only in the finished handler above.
    box->open();
}

}  // namespace brevik::windows
