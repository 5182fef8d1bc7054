#pragma once
// What assistive technology is told about the controls that Qt cannot describe by itself:
// - a console is one read-only, multi-line text (a terminal) over its screen lines: every
//   screen line ended by a line feed; the lines that scroll in are told as inserted text, one
//   event per line, so that a screen reader reads each answer as it appears;
// - a click area is a button (a router of the main window, a host of the topology); where it
//   is one of a group of choices it is checkable, and checked while it is the selected one;
// - a checklist's task box is a read-only check box named by its task;
// - every window is a window (a dialog where it is one), named by its title;
// - an announcement (a tick of a checklist) is a notification that is shown once.
#include <QString>
#include <QStringList>
#include <vector>

class QObject;
class QWidget;

namespace brevik::windows {

// Installs the description once per process; the controls call it when they are created.
void installAccessibleFactory();

// The console's text as assistive technology reads it.
QString consoleText(const QStringList& lines);
// How the console's text changes when its lines go from `before` to `after` (of equal length):
// the lines scrolled away are removed from the top, lines changed in place are replaced, and
// the lines scrolled in are inserted at the end, one change per line. In order: each change's
// position is in the text as the changes before it left it.
struct TextChange {
    bool inserted;  // else removed
    int position;
    QString text;
};
std::vector<TextChange> consoleChanges(const QStringList& before, const QStringList& after);
// Tells assistive technology those changes (while it listens).
void tellConsoleChange(QObject* console, const QStringList& before, const QStringList& after);

// Marks a click area as one of a group of choices: it is told as checkable, checked while
// bordered.
void markAsChoice(QWidget* clickArea);
// Marks a check box as read-only: the student cannot tick it, assistive technology reads it.
void markAsReadOnly(QWidget* checkBox);

// Tells `text` once, as a notification of `window` (it must be a shown window).
void announce(QWidget* window, const QString& text);

}  // namespace brevik::windows
