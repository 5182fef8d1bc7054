#pragma once
// The keyboard's way around the windows, for a student who works without the mouse (a blind
// student with a screen reader among them). The console keeps Tab; other keys lead away from it
// and back:
//   F6, Shift+F6   the keyboard goes round the console, the main window's panel and every open
//                  lab window (checklists, address cards, the topology, host dialogs, ...),
//                  forwards or backwards;
//   Alt+S          shows the challenge list and gives it the keyboard (arrows, Return chooses);
//   Alt+T          opens the topology and gives it the keyboard;
//   Alt+A          the About window;
//   Alt+Q          the quizzes' menu (the arrows, then Return starts a round);
//   Tab, Shift+Tab go round the controls of the panel or of the lab window that has the keyboard;
//   Return, Space  press the focused router, host or OK area; Return chooses in the list;
//   Escape         closes the lab window that has the keyboard (the panel and a checklist just
//                  leave it) and gives the keyboard back to the console.
// A window that a key opens (Return on a router of the topology, a host, a challenge of the
// list) takes the keyboard, on its first control, so that a screen reader reads it.
// A lab window that never takes the keyboard from the mouse (a checklist, a card) takes it
// from F6 until it loses it again.
#include <functional>

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;

namespace brevik::windows {

class FormWindow;
class WindowHost;

class KeyboardCycle : public QObject {
    Q_OBJECT
public:
    explicit KeyboardCycle(WindowHost& host);

    // One step round the console, the panel and the lab windows: +1 forwards, -1 backwards.
    void step(int direction);
    // Gives `window` (a lab window) the keyboard, on its first control.
    void enter(FormWindow* window);
    // Gives the main window's panel the keyboard.
    void enterPanel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPress(QKeyEvent* key);
    void lend(FormWindow* window);  // the keyboard sent on purpose: a window that never takes it takes it now
    void takeBack(FormWindow* window);
    // Runs a press made from the keyboard; a lab window it opened then takes the keyboard.
    void pressFromKeyboard(const std::function<void()>& press);

    WindowHost& host_;
    QPointer<QWidget> lastInPanel_;
};

// The controls of the main window's panel in their Tab order (the shown ones).
QList<QWidget*> panelControls(QWidget* mainWindow);

}  // namespace brevik::windows
