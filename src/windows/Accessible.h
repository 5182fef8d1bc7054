#pragma once
// What assistive technology is told about the controls that Qt cannot describe by itself:
// - a console is a terminal, as a screen reader knows terminals: the command line is the
//   focused object, of role terminal, whose text is the console's screen lines (each ended by
//   a line feed) followed by the command line, editable at that last line, with the caret where
//   the command line has it. The lines that scroll in are told as text inserted at its end, the
//   lines that scroll away as text removed from its start, a keystroke as the one character it
//   inserts or deletes; the command line's own edits are never told on their own;
// - the console view around it is a named group (the console's name);
// - a click area is a button (a router of the main window, a host of the topology); where it
//   is one of a group of choices it is checkable, and checked while it is the selected one;
// - a checklist's task box is a read-only check box named by its task;
// - every window is a window (a dialog where it is one), named by its title; only the control
//   that has the keyboard is focused, never the window or the group around it;
// - an announcement (a tick of a checklist) is a notification that is shown once.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QObject;
class QWidget;

namespace brevik::windows {

// Installs the description once per process; the controls call it when they are created.
void installAccessibleFactory();

// The console's text as assistive technology reads it: every screen line ended by a line
// feed, then the command line.
QString terminalText(const QStringList& lines, const QString& commandLine);
// How the console's text changes when its lines go from `before` to `after` (the screen lines
// then the command line, as many before as after), told as a terminal tells it: the lines
// scrolled away are removed from the start, then what differs in the rest is replaced where it
// differs, so that new answer lines are one insertion at the end (after the line feed that
// ends the line above, told first on its own) and a keystroke one inserted or deleted
// character. In order: each change's position is in the text as the changes before it
// left it.
struct TextChange {
    bool inserted;  // else removed
    int position;
    QString text;
};
// `scrolled`, when known (not negative), is how many lines the screen scrolled: the same
// answer twice leaves a screen that looks as if it had not scrolled at all.
std::vector<TextChange> terminalChanges(const QStringList& before, const QStringList& after, int scrolled = -1);
// Tells assistive technology those changes of the console whose command line is `terminal`,
// then where its caret went (while it listens).
void tellTerminalChange(QObject* terminal, const QStringList& before, const QStringList& after, int caretBefore,
                        int caretAfter, int scrolled = -1);

// A burst of drawing (a paste of a thousand commands, answered one by one in one go): while
// one lasts, a console's changes wait and are told once it is over, as their net change (the
// screen it left), not as thousands of changes a screen reader would read long after they were
// gone. Outside a burst a console tells its changes as it draws them.
class DrawingBurst {
public:
    DrawingBurst();
    ~DrawingBurst();  // the last one to end tells what waits
    DrawingBurst(const DrawingBurst&) = delete;
    DrawingBurst& operator=(const DrawingBurst&) = delete;
    static bool lasting();
};
// Tells a console's changes once the burst is over: `tell` runs then (or at the next turn of
// the event loop, or before anything outside `console` is told, whichever comes first: what
// is told keeps its order), once however often it was asked for meanwhile.
void tellWhenSettled(QWidget* console, std::function<void()> tell);
// Runs what waits to be told now.
void tellSettledNow();

// Leaves a widget out of what assistive technology sees of its window (a click area beneath
// the controls, a picture that only decorates, a label that repeats its control's name).
void leaveOutOfTree(QWidget* w);
// A picture that holds controls is not an object of its own: its controls are its window's.
void passThroughInTree(QWidget* picture);

// Marks a click area as one of a group of choices: it is told as checkable, checked while
// bordered.
void markAsChoice(QWidget* clickArea);
// Marks a check box as read-only: the student cannot tick it, assistive technology reads it.
void markAsReadOnly(QWidget* checkBox);

// Tells `text` once, as a notification of `window` (it must be a shown window).
void announce(QWidget* window, const QString& text);

}  // namespace brevik::windows
