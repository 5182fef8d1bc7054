#pragma once
// The windows are views of the simulator. WindowHost keeps one Qt window per form that the
// engine's window registry says is loaded, shows and hides it as the registry says, and
// redraws every window after each event it forwards to the engine. Each form registers a
// factory here (see Windows.cpp); forms without a factory stay invisible.
//
// When a console asks for a pause before its answer, the windows wait that long before they
// show it, and show it as one block; keys and clicks that arrive meanwhile are held and then
// delivered in the order they came.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

class QTimer;

#include "windows/Placement.h"

class QLineEdit;

namespace brevik {
class Simulator;
}

namespace brevik::windows {

class WindowHost;

// Base of every top-level window: knows its form name and its host, redraws from the engine
// in refresh(), and turns the title-bar close box into Simulator::close.
class FormWindow : public QWidget {
    Q_OBJECT
public:
    FormWindow(WindowHost& host, std::string form);
    const std::string& formName() const { return form_; }
    // Redraw every control from the engine state.
    virtual void refresh() {}

    // How a window that is not the console treats the keyboard.
    enum class Keyboard {
        Takes,       // an ordinary window: activated when shown
        Leaves,      // shown in front without taking the keyboard; its text boxes take it when clicked
        NeverTakes,  // kept above every window, never takes the keyboard (checklists, cards, diagram)
    };
    Keyboard keyboard() const { return keyboard_; }
    // A window that may open smaller than its given size where the desk is short of room: the
    // smallest scale it reads at, and its scale now.
    virtual double smallestDeskScale() const { return 1.0; }
    virtual double deskScale() const { return 1.0; }
    virtual void setDeskScale(double) {}

    // How long after its activation a window that leaves the keyboard waits for the click
    // that activated it to land on a text box, before it gives the keyboard back.
    static constexpr int kActivationSettleMs = 150;

protected:
    // A fixed-size window's title bar: its caption and close box, no maximise box (call first
    // in the constructor).
    void setFixedTitleBar(bool minimiseBox);
    // Sets the window flags that go with the keyboard rule (call in the constructor).
    void setKeyboard(Keyboard rule);
    // Forwards a click on one of this window's controls, then gives the console the keyboard.
    void clickControl(const QString& control);

    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    WindowHost& host() { return host_; }
    Simulator& sim();

private:
    WindowHost& host_;
    std::string form_;
    Keyboard keyboard_ = Keyboard::Takes;
};

class WindowHost : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<FormWindow*(WindowHost&)>;

    explicit WindowHost(Simulator& sim);
    ~WindowHost() override;
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    Simulator& sim() { return sim_; }
    void registerForm(const std::string& form, Factory factory);

    // Runs one engine entry point for a Qt event, then brings the windows in line with the
    // registry and redraws them. Nothing runs while the input is locked.
    template <class Fn>
    void act(Fn&& fn) {
        if (inputLocked_ && !replaying_) return;
        run(std::forward<Fn>(fn));
    }

    // While a recording replays in the windows, the input is locked: what the widgets forward
    // reaches nothing, and only the replay's own events, run through replay(), reach the engine.
    void setInputLocked(bool locked) { inputLocked_ = locked; }
    bool inputLocked() const { return inputLocked_; }
    template <class Fn>
    void replay(Fn&& fn) {
        // Only the event itself passes the lock; what the redraw afterwards sets off does not.
        run([&] {
            replaying_ = true;
            fn();
            replaying_ = false;
        });
    }

    // How long one pause unit of a console lasts in the windows.
    static constexpr int kPauseUnitMs = 100;
    // True while the windows wait before showing an answer.
    bool pausing() const { return pausing_; }
    // The text a paste takes: the clipboard's, or, for a paste held during a pause, what the
    // clipboard held when the paste came.
    QString clipboardText() const;
    // Runs `fn` once the pause is over, before the keys and clicks held meanwhile (the rest of
    // a paste whose line started the pause). Dropped when `receiver` is gone by then.
    void continueAfterPause(QObject* receiver, std::function<void()> fn);

    // Creates (when first shown), shows, hides and discards the Qt windows as the registry
    // says; redraws them.
    void sync();

    // The live Qt window of a form (null when the form is not loaded or has no factory).
    FormWindow* window(const std::string& form) const;

    // Gives the console's command line the keyboard: activates the console window when
    // another window has it, and keeps the lab windows that were in front of it in front.
    void returnKeyboard();
    // While held (a press made from the keyboard is under way), returnKeyboard() does nothing:
    // whoever holds it decides where the keyboard goes afterwards.
    void holdKeyboard(bool held) { keyboardHeld_ = held; }
    // Gives `box` of a lab window the keyboard, its text selected: the window comes to the front
    // and is activated. Keys that reach another window of the program before the window system
    // has activated this one go to `box` (the student typed right after the click).
    void giveKeyboard(FormWindow* w, QLineEdit* box);
    // How long keys are sent on to a window that the window system has not activated yet.
    static constexpr int kKeyboardRedirectMs = 1500;
    // How long a window stands still after a move before its place is written.
    static constexpr int kPlaceSettleMs = 500;
    // The lab windows that stay in front of the console brought there again.
    void raiseFrontWindows();
    // The student brought a lab window to the front (it stays in front of the console).
    void broughtToFront(FormWindow* w);
    // Something was done in this run that quitting would lose (a key reached a console, a
    // text was entered); see Quit.h.
    void noteWork() { worked_ = true; }
    bool hasWork() const { return worked_; }
    // The file that keeps this run's session (empty when none does, or its writing failed).
    void setKeptIn(const QString& file) { keptIn_ = file; }
    const QString& keptIn() const { return keptIn_; }
    // Why this run is not recorded although it was meant to be (empty: it is, or was not meant to be).
    void setNotKept(const QString& reason) { notKept_ = reason; }
    const QString& notKept() const { return notKept_; }

    // Whether the checklists give hints (off with --no-hints or the hints setting).
    void setHintsAllowed(bool allowed) { hintsAllowed_ = allowed; }
    bool hintsAllowed() const { return hintsAllowed_; }

    // The student clicked elsewhere than into a lab text box.
    void forgetTypedBox() { clickedBox_ = nullptr; }
    // The hand-in and the exam's clock of this run (null when it has none); set before the main
    // window is made, which then shows the Hand In button and the time left.
    class HandInDesk* handInDesk = nullptr;
    class ExamClock* examClock = nullptr;

    // True while one of `window`'s text boxes, clicked into by the student, has the keyboard.
    bool typingInto(const QWidget* window) const;

    // Where the student left the windows, kept with the session and as the last choice for a
    // new one: place lines ("#@ place FORM X Y WIDTH HEIGHT", the outer top left and the inside's
    // size; "#@ front FORM ..." the lab windows in front of the console, back to front). Given
    // before the windows first open, they open there (brought inside the screen; the last line
    // of a form counts; lines that do not read are left out).
    void restorePlaces(const std::vector<std::string>& lines);
    // After the first sync: the windows stacked as they were kept, the host dialogs in front.
    void restoreStacking();
    // Called with each place line when a window was moved, resized or brought to the front
    // (a moment after, once it stands still), and by flushPlaces().
    std::function<void(const std::string& line)> onPlaceLine;
    void flushPlaces();
    // The place lines of the windows now (the shown ones and those kept while hidden).
    std::vector<std::string> placeLines() const;

    // The console's screen lines and command line in global coordinates, and the console
    // window's outer rectangle: the router console's, or the switch console's while it is
    // shown (null rectangles while neither is shown). Lab windows open clear of the first.
    QRect consoleScreenArea() const;
    QRect consoleWindowArea() const;
    // Where a window of the program that is not a form (the quiz) first opens: in the checklist
    // slot or the free area, clear of the console's screen lines.
    QPoint placeBesideConsole(const QWidget* w) const;
    // A window's outer rectangle (with its frame; estimated while it has never been shown).
    QRect outerRect(const QWidget* w) const;

protected:
    // Holds the keys and clicks meant for the windows while a pause lasts.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <class Fn>
    void run(Fn&& fn) {
        ++depth_;
        std::forward<Fn>(fn)();
        --depth_;
        if (depth_ == 0) afterEvent();
    }
    struct HeldEvent {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
        std::function<void()> run;  // instead of an event
        std::optional<QString> clipboard;  // a paste's text, taken when the paste came
    };

    void changed(const std::string& form);
    void show(FormWindow* w);
    // Where a window opens: its place of the last showing in this run, or, the first time,
    // a place on the desk clear of the console (see Placement.h).
    void placeBeforeShowing(FormWindow* w);
    void keepDialogInFront(FormWindow* w);
    // What a lab window's place is chosen from (see Placement.h).
    DeskRequest deskRequest(const FormWindow* w, const QRect& available) const;
    // Where the topology opens when it is not open yet, leaving room for a checklist.
    QRect plannedTopology(const QRect& available, const QSize& checklist) const;
    // Moves the lab windows that cover the switch console out of its way.
    void clearSwitchConsole();
    QMargins frameMargins() const;
    bool isLabWindow(const FormWindow* w) const;
    void raise(FormWindow* w);  // to the front of the lab windows, above the console
    void afterEvent();  // redraw, or first wait out the pause that the event asked for
    void endPause();

    Simulator& sim_;
    std::map<std::string, Factory> factories_;
    std::map<std::string, QPointer<FormWindow>> live_;
    std::set<std::string> discarded_;  // closed since the last sync: their Qt window goes
    std::set<std::string> touched_;    // changed since the last sync (shown again, among others)
    std::map<std::string, QPoint> places_;  // where each window stood when last hidden (outer top left)
    std::map<std::string, QSize> keptSizes_;  // the inside's size kept with a place (the main window, the topology)
    std::vector<std::string> keptFront_;      // the stacking kept with the session
    std::set<std::string> movedForms_;        // moved or resized since the last place lines
    bool frontChanged_ = false;
    QTimer* placeTimer_ = nullptr;
    void noteMoved(const std::string& form);
    std::vector<QPointer<FormWindow>> front_;  // lab windows kept in front of the console, back to front
    bool syncQueued_ = false;
    int depth_ = 0;
    bool inputLocked_ = false;
    bool replaying_ = false;
    bool pausing_ = false;
    std::deque<HeldEvent> held_;
    std::optional<QString> heldClipboard_;  // while a held paste is delivered
    bool deliveringHeld_ = false;           // while a held event is delivered
    QPointer<QWidget> clickedBox_;  // the lab text box last clicked into
    // Where the keyboard was sent while its window is not active yet: keys that reach the
    // program's other windows meanwhile go there.
    QPointer<QWidget> keyboardTo_;
    void sendKeyboardTo(QWidget* target);
    bool redirectKey(QObject* watched, QEvent* event);
    bool worked_ = false;
    bool hintsAllowed_ = true;
    bool keyboardHeld_ = false;
    QString keptIn_;
    QString notKept_;
};

// Registers the factories of every window built so far.
void registerWindows(WindowHost& host);

}  // namespace brevik::windows
