#pragma once
// Ending the program (Ctrl+Q from any window, the main window's close box). A run in which
// something was done -- a line typed, a text entered -- is not thrown away without a word: a
// question says what would be lost, and the program ends only when the student confirms.
#include <QString>

class QWidget;

namespace brevik::windows {

class WindowHost;

// The question's caption, text and details: the one place that says what quitting loses.
struct QuitQuestion {
    QString title;
    QString text;
    QString details;
    QString quitButton;
    QString stayButton;
};
QuitQuestion quitQuestion();

// Ends the program at once when nothing was done in this run; otherwise asks first (a
// question already open is brought to the front instead of a second one).
void requestQuit(WindowHost& host, QWidget* parent);

}  // namespace brevik::windows
