#pragma once
// Ending the program (Ctrl+Q from any window, the main window's close box). A run in which
// something was done -- a line typed, a text entered -- is not thrown away without a word: a
// question says what becomes of it (kept in the session file and continued at the next start,
// or lost when nothing keeps it), and the program ends only when the student confirms.
#include <QString>

class QWidget;

namespace brevik::windows {

class WindowHost;

// The question's caption, text and details: the one place that says what quitting does with the
// run. `keptIn` is the file that keeps the session (empty when nothing keeps it); `notKept`, when
// not empty, says why this run is not recorded although it was meant to be (a continued session
// whose file cannot be written).
struct QuitQuestion {
    QString title;
    QString text;
    QString details;
    QString quitButton;
    QString stayButton;
};
QuitQuestion quitQuestion(const QString& keptIn, const QString& notKept = {});

// Ends the program at once when nothing was done in this run; otherwise asks first (a
// question already open is brought to the front instead of a second one).
void requestQuit(WindowHost& host, QWidget* parent);

}  // namespace brevik::windows
