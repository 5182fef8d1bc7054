#include "WindowHost.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QTimer>

#include "KeyboardCycle.h"
#include "Simulator.h"
#include "Twips.h"

// The pictures live in a static library: their resource file has to be pulled in by name.
static void initResources() { Q_INIT_RESOURCE(resources); }

namespace brevik::windows {

FormWindow::FormWindow(WindowHost& host, std::string form) : host_(host), form_(std::move(form)) {
    setObjectName(QString::fromStdString(form_));
    // Ctrl+Q ends the program from any window, as closing the main window does.
    auto* quit = new QAction(this);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(quit, &QAction::triggered, this, [] { QCoreApplication::exit(0); });
    addAction(quit);
}

Simulator& FormWindow::sim() { return host_.sim(); }

void FormWindow::setFixedTitleBar(bool minimiseBox) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   (minimiseBox ? Qt::WindowMinimizeButtonHint : Qt::WindowType(0)));
}

void FormWindow::setKeyboard(Keyboard rule) {
    keyboard_ = rule;
    setAttribute(Qt::WA_ShowWithoutActivating, rule != Keyboard::Takes);
    setWindowFlag(Qt::WindowStaysOnTopHint, rule == Keyboard::NeverTakes);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus, rule == Keyboard::NeverTakes);
    if (rule != Keyboard::Takes) setFocusPolicy(Qt::NoFocus);
}

void FormWindow::clickControl(const QString& control) {
    const std::string target = form_ + "." + control.toStdString();
    host_.act([this, &target] { host_.sim().click(target); });
    host_.returnKeyboard();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The engine discards the window (or hides it); the host then brings the widget in line.
    event->ignore();
    host_.act([this] { host_.sim().close(form_); });
    if (keyboard_ != Keyboard::Takes) host_.returnKeyboard();
}

// A click on the face of a lab window (not on one of its text boxes) leaves the keyboard with
// the console.
void FormWindow::mousePressEvent(QMouseEvent* event) {
    if (keyboard_ == Keyboard::Takes) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    host_.returnKeyboard();
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
    if (keyboard_ == Keyboard::Leaves) host_.broughtToFront(this);
    // A platform that activates a window in spite of its flags: the keyboard goes back.
    // (Unless the keyboard was lent to it on purpose: see KeyboardCycle.)
    if (keyboard_ == Keyboard::NeverTakes && !property("keyboardLent").toBool())
        QTimer::singleShot(0, this, [this] { host_.returnKeyboard(); });
}

WindowHost::WindowHost(Simulator& sim) : sim_(sim) {
    initResources();
    // The windows' face where a control names none: the lab's sans serif (the toolkit's own
    // default face is then never loaded, which keeps the start-up short).
    if (qApp) QApplication::setFont(sansFont(8.25));
    sim_.windows.onChanged = [this](const std::string& form) { changed(form); };
    if (qApp) qApp->installEventFilter(this);
    new KeyboardCycle(*this);  // F6, Escape, the panel's keys
}

WindowHost::~WindowHost() {
    sim_.windows.onChanged = nullptr;
    for (auto& [form, w] : live_) delete w.data();
}

void WindowHost::registerForm(const std::string& form, Factory factory) { factories_[form] = std::move(factory); }

FormWindow* WindowHost::window(const std::string& form) const {
    auto it = live_.find(form);
    return it == live_.end() ? nullptr : it->second.data();
}

void WindowHost::changed(const std::string& form) {
    if (!sim_.windows.isLoaded(form)) discarded_.insert(form);
    touched_.insert(form);
    // Changes made outside a forwarded event (none today) still reach the screen.
    if (depth_ == 0 && !syncQueued_) {
        syncQueued_ = true;
        QTimer::singleShot(0, this, [this] {
            syncQueued_ = false;
            if (!pausing_) sync();
        });
    }
}

void WindowHost::show(FormWindow* w) {
    w->show();
    switch (w->keyboard()) {
    case FormWindow::Keyboard::Takes: w->activateWindow(); break;
    case FormWindow::Keyboard::Leaves:
        raise(w);  // in front of the console, which keeps the keyboard
        break;
    case FormWindow::Keyboard::NeverTakes: break;  // stays on top by its flags
    }
}


void WindowHost::afterEvent() {
    const int units = sim_.takePauseUnits();
    if (units <= 0) {
        sync();
        return;
    }
    // The answer is ready in the engine; the windows keep showing the typed line until the
    // pause is over.
    pausing_ = true;
    QTimer::singleShot(units * kPauseUnitMs, this, [this] { endPause(); });
}

void WindowHost::endPause() {
    pausing_ = false;
    sync();
    // What was typed or clicked meanwhile, in order; an event that starts another pause
    // leaves the rest held until that one is over.
    while (!pausing_ && !held_.empty()) {
        HeldEvent h = std::move(held_.front());
        held_.pop_front();
        if (!h.receiver) continue;
        if (h.run) h.run();
        else QCoreApplication::sendEvent(h.receiver, h.event.get());
    }
}

void WindowHost::continueAfterPause(QObject* receiver, std::function<void()> fn) {
    held_.push_front({receiver, nullptr, std::move(fn)});
}

bool WindowHost::eventFilter(QObject* watched, QEvent* event) {
    if (!pausing_) return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::Close: break;
    default: return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !qobject_cast<FormWindow*>(widget->window())) return false;
    held_.push_back({widget, std::unique_ptr<QEvent>(event->clone()), {}});
    // A held close must not close the window now.
    if (event->type() == QEvent::Close) event->ignore();
    else event->accept();
    return true;
}

void WindowHost::sync() {
    const std::set<std::string> discarded = std::move(discarded_);
    const std::set<std::string> touched = std::move(touched_);
    discarded_.clear();
    touched_.clear();
    bool hidden = false;  // a window went away: the keyboard it may have had goes to the console
    for (const auto& [form, factory] : factories_) {
        QPointer<FormWindow>& w = live_[form];
        const bool loaded = sim_.windows.isLoaded(form);
        // A window closed with its title-bar box is discarded, even if something touched it
        // again since: the next one is created afresh.
        if (w && (!loaded || discarded.count(form))) {
            hidden = hidden || w->isVisible();
            w->hide();
            w->deleteLater();
            w = nullptr;
        }
        if (!loaded) continue;
        if (!w) w = factory(*this);
        const bool visible = sim_.windows.isVisible(form);
        // A hidden window is redrawn when it is shown again: meanwhile it tells assistive
        // technology nothing.
        if (visible) w->refresh();
        if (visible && !w->isVisible()) {
            show(w);
        } else if (!visible && w->isVisible()) {
            w->move(w->pos());  // shown again, it comes back where it was
            w->hide();
            hidden = true;
        } else if (visible && touched.count(form) && w->keyboard() == FormWindow::Keyboard::Leaves && !w->isActiveWindow()) {
            raise(w);  // shown again while open (behind the console, perhaps): to the front
        }
    }
    if (hidden) returnKeyboard();
}

void WindowHost::raise(FormWindow* w) {
    broughtToFront(w);
    // Without a window system (offscreen) nothing is stacked, and raising only warns.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) w->raise();
}

void WindowHost::broughtToFront(FormWindow* w) {
    std::erase_if(front_, [w](const QPointer<FormWindow>& p) { return !p || p == w; });
    front_.emplace_back(w);
}

void WindowHost::returnKeyboard() {
    // The router console, or the switch console while the router console is hidden.
    FormWindow* console = nullptr;
    for (const char* form : {"Form1", "Form31"})
        if (FormWindow* w = window(form); w && w->isVisible()) {
            console = w;
            break;
        }
    if (!console) return;
    const bool active = console->isActiveWindow();
    QWidget* line = console->focusProxy() ? console->focusProxy() : console;
    const bool hadKeyboard = active && line->hasFocus();
    if (!active) console->activateWindow();
    console->setFocus(Qt::OtherFocusReason);
    if (!hadKeyboard && console->formName() == "Form1") act([this] { sim_.focusCommandLine(); });
    // Activating the console raises it; the lab windows that were in front of it go back there.
    if (!active) {
        const std::vector<QPointer<FormWindow>> front = front_;
        for (const QPointer<FormWindow>& w : front)
            if (w && w->isVisible()) raise(w);
    }
}

}  // namespace brevik::windows
