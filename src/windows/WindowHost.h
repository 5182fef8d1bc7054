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
#include <set>
#include <string>

#include <QPointer>
#include <QWidget>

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

protected:
    void closeEvent(QCloseEvent* event) override;
    WindowHost& host() { return host_; }
    Simulator& sim();

private:
    WindowHost& host_;
    std::string form_;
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
    // registry and redraws them.
    template <class Fn>
    void act(Fn&& fn) {
        ++depth_;
        std::forward<Fn>(fn)();
        --depth_;
        if (depth_ == 0) afterEvent();
    }

    // How long one pause unit of a console lasts in the windows.
    static constexpr int kPauseUnitMs = 100;
    // True while the windows wait before showing an answer.
    bool pausing() const { return pausing_; }

    // Creates, shows, hides and discards the Qt windows as the registry says; redraws them.
    void sync();

    // The live Qt window of a form (null when the form is not loaded or has no factory).
    FormWindow* window(const std::string& form) const;

protected:
    // Holds the keys and clicks meant for the windows while a pause lasts.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct HeldEvent {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
    };

    void changed(const std::string& form);
    void afterEvent();  // redraw, or first wait out the pause that the event asked for
    void endPause();

    Simulator& sim_;
    std::map<std::string, Factory> factories_;
    std::map<std::string, QPointer<FormWindow>> live_;
    std::set<std::string> discarded_;  // closed since the last sync: their Qt window goes
    bool syncQueued_ = false;
    int depth_ = 0;
    bool pausing_ = false;
    std::deque<HeldEvent> held_;
};

// Registers the factories of every window built so far.
void registerWindows(WindowHost& host);

}  // namespace brevik::windows
