#include "windows/WindowHost.h"

#include "windows/CommandLineEdit.h"

#include <algorithm>
#include <cmath>

#include <QKeyEvent>
#include <QGuiApplication>
#include <QClipboard>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

#include <QScreen>

#include "windows/ConsoleView.h"
#include "windows/KeyboardCycle.h"
#include "windows/Placement.h"
#include "windows/Quit.h"
#include "engine/Simulator.h"
#include "windows/Twips.h"
#include "windows/Zoom.h"
#include "windows/MainWindow.h"
#include "windows/SwitchWindow.h"
#include "windows/TopologyWindow.h"
#include "engine/challenges/labs/Bgp.h"

// The pictures live in a static library: their resource file has to be pulled in by name.
static void initResources() { Q_INIT_RESOURCE(resources); }

namespace brevik::windows {

FormWindow::FormWindow(WindowHost& host, std::string form) : host_(host), form_(std::move(form)) {
    setObjectName(QString::fromStdString(form_));
    // Ctrl+Q ends the program from any window, as closing the main window does (asking first
    // when something was done).
    auto* quit = new QAction(this);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(quit, &QAction::triggered, this, [this] { requestQuit(host_, this); });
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
    // Not typing into a box any more, whatever box had the keyboard before: should the click
    // activate this window after this (a window system that activates on the click itself,
    // or none at all), the keyboard still goes back.
    host_.forgetTypedBox();
    host_.returnKeyboard();
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
    if (keyboard_ == Keyboard::Leaves) {
        host_.broughtToFront(this);
        // Activated by a click on its title bar or frame (dragged, perhaps): the keyboard goes
        // back to the console, unless the click went to one of its text boxes or the keyboard
        // was sent to it on purpose (F6, a panel key).
        QTimer::singleShot(kActivationSettleMs, this, [this] {
            if (isActiveWindow() && !host_.typingInto(this) && !property("keyboardLent").toBool())
                host_.returnKeyboard();
        });
    }
    // A platform that activates a window in spite of its flags: the keyboard goes back.
    // (Unless the keyboard was lent to it on purpose: see KeyboardCycle.)
    if (keyboard_ == Keyboard::NeverTakes && !property("keyboardLent").toBool())
        QTimer::singleShot(0, this, [this] { host_.returnKeyboard(); });
    // The console activated (by the window system at start, or a click on it): the lab windows
    // stay in front of it.
    if (form_ == "Form1" || form_ == "Form31") host_.raiseFrontWindows();
}

WindowHost::WindowHost(Simulator& sim) : sim_(sim) {
    initResources();
    // The windows' face where a control names none: the lab's sans serif (the toolkit's own
    // default face is then never loaded, which keeps the start-up short).
    if (qApp) QApplication::setFont(sansFont(8.25));
    sim_.windows.onChanged = [this](const std::string& form) { changed(form); };
    if (qApp) qApp->installEventFilter(this);
    new KeyboardCycle(*this);  // F6, Escape, the panel's keys
    placeTimer_ = new QTimer(this);
    placeTimer_->setSingleShot(true);
    placeTimer_->setInterval(kPlaceSettleMs);
    connect(placeTimer_, &QTimer::timeout, this, [this] { flushPlaces(); });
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
    placeBeforeShowing(w);
    keepDialogInFront(w);
    w->show();
    if (w->formName() == "Form31") clearSwitchConsole();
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
        if (h.run) {
            h.run();
        } else if (auto* box = qobject_cast<QLineEdit*>(h.receiver.data());
                   h.clipboard && box && !qobject_cast<CommandLineEdit*>(box)) {
            if (!box->isReadOnly()) box->insert(*h.clipboard);  // a lab text box pastes for itself
        } else {
            // A held key goes where it was typed, even when a click held before it opened a
            // dialog that takes the keyboard: the keys were typed before that dialog was there.
            heldClipboard_ = std::move(h.clipboard);
            deliveringHeld_ = true;
            QCoreApplication::sendEvent(h.receiver, h.event.get());
            deliveringHeld_ = false;
            heldClipboard_.reset();
        }
    }
}

QString WindowHost::clipboardText() const {
    return heldClipboard_ ? *heldClipboard_ : QGuiApplication::clipboard()->text();
}

void WindowHost::continueAfterPause(QObject* receiver, std::function<void()> fn) {
    held_.push_front({receiver, nullptr, std::move(fn), {}});
}

bool WindowHost::typingInto(const QWidget* window) const {
    const QWidget* box = clickedBox_.data();
    return box && box->window() == window && box->hasFocus();
}

void WindowHost::giveKeyboard(FormWindow* w, QLineEdit* box) {
    if (!w || !box || !w->isVisible()) return returnKeyboard();
    raise(w);
    clickedBox_ = box;  // the student writes in it: its window keeps the keyboard
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    if (!w->isActiveWindow()) w->activateWindow();
    sendKeyboardTo(box);
}

void WindowHost::sendKeyboardTo(QWidget* target) {
    keyboardTo_ = target;
    if (!target || target->window()->isActiveWindow()) {
        keyboardTo_ = nullptr;
        return;
    }
    // The window system activates the window soon; should it never do (a window manager that
    // ignores the program), the keys stop being redirected after a while.
    QTimer::singleShot(kKeyboardRedirectMs, this, [this, target = QPointer<QWidget>(target)] {
        if (keyboardTo_ == target) keyboardTo_ = nullptr;
    });
}

bool WindowHost::redirectKey(QObject* watched, QEvent* event) {
    QWidget* target = keyboardTo_.data();
    if (!target) return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || !target->isVisible() || target->window()->isActiveWindow()) {
        keyboardTo_ = nullptr;  // the window has the keyboard now, or the student went elsewhere
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() == target->window() || !qobject_cast<FormWindow*>(widget->window())) return false;
    if (widget != QApplication::focusWidget() && widget != widget->window()) return false;  // once per key
    if (type == QEvent::ShortcutOverride) {
        event->accept();  // no shortcut of the other window takes it
        return true;
    }
    std::unique_ptr<QEvent> copy(event->clone());
    QCoreApplication::sendEvent(target, copy.get());
    return true;
}

bool WindowHost::eventFilter(QObject* watched, QEvent* event) {
    if (keyboardTo_ && !deliveringHeld_ && redirectKey(watched, event)) return true;
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        if (auto* w = qobject_cast<FormWindow*>(watched); w && w->isWindow() && w->isVisible() && !w->parentWidget())
            noteMoved(w->formName());
    }
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusIn) {
        // The text box of a lab window that the student clicked into (or tabbed to).
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (box && !box->isReadOnly() && qobject_cast<FormWindow*>(box->window()) &&
            (event->type() == QEvent::MouseButtonPress || static_cast<QFocusEvent*>(event)->reason() == Qt::TabFocusReason ||
             static_cast<QFocusEvent*>(event)->reason() == Qt::BacktabFocusReason ||
             static_cast<QFocusEvent*>(event)->reason() == Qt::ShortcutFocusReason))
            clickedBox_ = box;
    }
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
    // A paste takes the clipboard's text of the moment it came, not of the moment it is delivered.
    std::optional<QString> clipboard;
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
        clipboard = QGuiApplication::clipboard()->text();
    held_.push_back({widget, std::unique_ptr<QEvent>(event->clone()), {}, std::move(clipboard)});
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
            if (w->isVisible()) places_[form] = w->pos();
            hidden = hidden || w->isVisible();
            w->hide();
            w->deleteLater();
            w = nullptr;
        }
        if (!loaded) continue;
        const bool visible = sim_.windows.isVisible(form);
        // A window is built when it is first shown: one the engine loaded hidden (a checklist
        // ticked before it was opened, the windows of a continued session that were closed)
        // costs nothing until then, and is drawn from the engine's state when it comes.
        if (!w && !visible) continue;
        if (!w) w = factory(*this);
        // A hidden window is redrawn when it is shown again: meanwhile it tells assistive
        // technology nothing.
        if (visible) w->refresh();
        if (visible && !w->isVisible()) {
            show(w);
        } else if (!visible && w->isVisible()) {
            places_[form] = w->pos();  // shown again, it comes back where it was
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
    frontChanged_ = true;
    if (placeTimer_ && onPlaceLine) placeTimer_->start();
}

void WindowHost::noteMoved(const std::string& form) {
    movedForms_.insert(form);
    if (placeTimer_ && onPlaceLine) placeTimer_->start();
}

namespace {
std::string placeLine(const std::string& form, const QPoint& at, const QSize& size) {
    return "#@ place " + form + " " + std::to_string(at.x()) + " " + std::to_string(at.y()) + " " +
           std::to_string(size.width()) + " " + std::to_string(size.height());
}
}  // namespace

std::vector<std::string> WindowHost::placeLines() const {
    std::vector<std::string> lines;
    std::set<std::string> done;
    for (const auto& [form, w] : live_)
        if (w && w->isVisible() && w->isWindow() && !w->parentWidget()) {
            lines.push_back(placeLine(form, w->pos(), w->size()));
            done.insert(form);
        }
    for (const auto& [form, at] : places_) {
        if (done.count(form)) continue;
        const FormWindow* w = window(form);
        const auto kept = keptSizes_.find(form);
        lines.push_back(placeLine(form, at, w ? w->size() : kept != keptSizes_.end() ? kept->second : QSize()));
    }
    std::string front = "#@ front";
    for (const QPointer<FormWindow>& w : front_)
        if (w && w->isVisible()) front += " " + w->formName();
    lines.push_back(front);
    return lines;
}

void WindowHost::flushPlaces() {
    if (placeTimer_) placeTimer_->stop();
    const std::set<std::string> moved = std::move(movedForms_);
    movedForms_.clear();
    const bool front = frontChanged_;
    frontChanged_ = false;
    if (!onPlaceLine) return;
    for (const std::string& form : moved)
        if (const FormWindow* w = window(form); w && w->isVisible()) onPlaceLine(placeLine(form, w->pos(), w->size()));
    if (front) {
        std::string line = "#@ front";
        for (const QPointer<FormWindow>& w : front_)
            if (w && w->isVisible()) line += " " + w->formName();
        onPlaceLine(line);
    }
}

namespace {
// A coordinate or a size that reads: a whole number of sensible size (no NaN, no 1e300).
bool readNumber(const QString& text, int& out) {
    bool ok = false;
    const long long n = text.toLongLong(&ok);
    if (!ok || n < -1000000 || n > 1000000) return false;
    out = static_cast<int>(n);
    return true;
}
}  // namespace

void WindowHost::restorePlaces(const std::vector<std::string>& lines) {
    for (const std::string& text : lines) {
        const QStringList words = QString::fromStdString(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() < 2 || words[0] != QLatin1String("#@")) continue;
        if (words[1] == QLatin1String("front")) {
            keptFront_.clear();
            for (qsizetype i = 2; i < words.size(); ++i) keptFront_.push_back(words[i].toStdString());
            continue;
        }
        if (words[1] != QLatin1String("place") || words.size() < 5) continue;
        const std::string form = words[2].toStdString();
        if (!factories_.count(form)) continue;
        int x = 0, y = 0, width = 0, height = 0;
        if (!readNumber(words[3], x) || !readNumber(words[4], y)) continue;
        places_[form] = {x, y};
        if (words.size() >= 7 && readNumber(words[5], width) && readNumber(words[6], height) && width > 0 && height > 0)
            keptSizes_[form] = {width, height};
        else
            keptSizes_.erase(form);
    }
}

void WindowHost::restoreStacking() {
    for (const std::string& form : keptFront_)
        if (FormWindow* w = window(form); w && w->isVisible() && isLabWindow(w)) raise(w);
    // A dialog is never left behind another window.
    for (const auto& [form, w] : live_)
        if (w && w->isVisible() && HostDialogs::isHostDialog(form)) raise(w);
    keptFront_.clear();
    frontChanged_ = false;  // nothing the student did
}

void WindowHost::returnKeyboard() {
    if (keyboardHeld_) return;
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
    sendKeyboardTo(active ? nullptr : line);
    if (!hadKeyboard && console->formName() == "Form1") act([this] { sim_.focusCommandLine(); });
    // Activating the console raises it; the lab windows that were in front of it go back there.
    if (!active) raiseFrontWindows();
}

void WindowHost::raiseFrontWindows() {
    const std::vector<QPointer<FormWindow>> front = front_;
    for (const QPointer<FormWindow>& w : front)
        if (w && w->isVisible()) raise(w);
}

}  // namespace brevik::windows

namespace brevik::windows {

// ---------------------------------------------------------------- placement

bool WindowHost::isLabWindow(const FormWindow* w) const {
    return w->keyboard() != FormWindow::Keyboard::Takes && w->formName() != "Form7" && w->isWindow() &&
           !w->parentWidget();
}

QMargins WindowHost::frameMargins() const {
    // Every window has the frame of the console window, once that one is known.
    for (const char* form : {"Form1", "Form31"})
        if (const FormWindow* c = window(form); c && c->isVisible() && c->frameGeometry() != c->geometry()) {
            const QRect f = c->frameGeometry(), g = c->geometry();
            return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
        }
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return {};
    return {4, 28, 4, 4};  // a usual border and title bar
}

QRect WindowHost::outerRect(const QWidget* w) const {
    if (w->isVisible() && w->frameGeometry() != w->geometry()) return w->frameGeometry();
    const QMargins m = frameMargins();
    return {w->pos(), w->size().grownBy(m)};
}

namespace {
const FormWindow* shownConsole(const WindowHost& host) {
    for (const char* form : {"Form31", "Form1"})
        if (const FormWindow* w = host.window(form); w && w->isVisible()) return w;
    return nullptr;
}
}  // namespace

QRect WindowHost::consoleScreenArea() const {
    const FormWindow* c = shownConsole(*this);
    if (!c) return {};
    if (c->formName() == "Form31") return outerRect(c);  // the back arrow too
    const ConsoleView* view = c->findChild<ConsoleView*>();
    if (!view) return {};
    const QRect area = view->screenArea();
    return {view->mapToGlobal(area.topLeft()), area.size()};
}

QRect WindowHost::consoleWindowArea() const {
    const FormWindow* c = shownConsole(*this);
    return c ? outerRect(c) : QRect();
}

DeskRequest WindowHost::deskRequest(const FormWindow* w, const QRect& available) const {
    const std::string& form = w->formName();
    DeskRequest request;
    request.available = available;
    request.keepClear = consoleScreenArea();
    request.console = consoleWindowArea();
    const QMargins frame = frameMargins();
    request.frame = frame;
    request.titleBar = std::max(frame.top(), kTitleBarHeight);
    const double scale = w->deskScale();
    const QSize inner = w->size();
    request.size = QSize(static_cast<int>(std::lround(inner.width() / scale)), static_cast<int>(std::lround(inner.height() / scale)))
                       .grownBy(frame);
    request.smallestScale = w->smallestDeskScale();
    request.given = w->testAttribute(Qt::WA_Moved) ? w->pos()
                                                   : available.center() - QPoint(request.size.width() / 2, request.size.height() / 2);
    const bool checklist = findChecklistWindow(form) != nullptr;
    if (checklist) request.slot = Slot::Checklist;
    else if (form == "Form33") request.slot = Slot::Lower;
    else if (HostDialogs::isHostDialog(form)) {
        if (const FormWindow* topology = window("Form33"); topology && topology->isVisible()) {
            request.slot = Slot::Over;
            request.near = outerRect(topology);
        }
    } else if (form == "Form16") {
        if (const FormWindow* list = window(tasks::bgp::kForm); list && list->isVisible()) {
            request.slot = Slot::Beside;
            request.near = outerRect(list);
        }
    }
    // The console and the panel's controls; every window's title bar.
    if (const auto* main = qobject_cast<const MainWindow*>(window("Form1")); main && main->isVisible()) {
        request.guarded.push_back(main->consoleArea());
        request.guarded.push_back(main->panelControlsArea());
    }
    for (const auto& [other, p] : live_) {
        if (!p || p == w || !p->isVisible() || p->parentWidget()) continue;
        const QRect outer = outerRect(p);
        // A window kept above this one (a checklist, a card over the topology) shows its title
        // bar whatever this one covers.
        const bool keptAbove = isLabWindow(p) && p->keyboard() == FormWindow::Keyboard::NeverTakes &&
                               w->keyboard() != FormWindow::Keyboard::NeverTakes;
        if (!keptAbove) request.guarded.push_back(titleBarOf(outer, request.titleBar));
        if (!isLabWindow(p)) continue;
        if (p->keyboard() == FormWindow::Keyboard::NeverTakes) {
            request.above.push_back(outer);
            // A dialog to be typed into never opens behind a window kept above it.
            if (HostDialogs::isHostDialog(form)) request.guarded.push_back(outer);
        }
        if (checklist && findChecklistWindow(other)) continue;  // one slot: the newest in front
        if (request.slot == Slot::Over && other == "Form33") continue;
        request.others.push_back(outer);
    }
    return request;
}

void WindowHost::placeBeforeShowing(FormWindow* w) {
    const std::string& form = w->formName();
    const QScreen* screen = nullptr;
    if (const FormWindow* c = shownConsole(*this)) screen = c->screen();
    if (!screen) screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    if (auto it = places_.find(form); it != places_.end()) {
        // Where it was last time: the student may have put it there (inside the screen still),
        // at the size kept with it.
        if (auto kept = keptSizes_.find(form); kept != keptSizes_.end()) {
            if (w->smallestDeskScale() < 1.0 && w->deskScale() > 0) {
                const double given = w->width() / w->deskScale();
                const double scale = std::clamp(kept->second.width() / given, w->smallestDeskScale(), 1.0);
                w->setDeskScale(scale);
            } else if (form == "Form1" && w->minimumSize().width() <= kept->second.width()) {
                w->resize(fitted(kept->second.expandedTo(w->minimumSize()), roomOnScreen(w)));
            } else if (auto* sw = qobject_cast<SwitchWindow*>(w)) {
                sw->resizeToKept(kept->second);
            }
            keptSizes_.erase(kept);
        }
        w->move(keptInside(it->second, outerRect(w).size(), available));
        return;
    }
    const QSize outer = outerRect(w).size();

    if (form == "Form1" || form == "Form31") {
        // The console opens at the free area's top left (the switch console where the router
        // console stood), leaving the rest of the screen to the lab windows.
        QPoint at = available.topLeft();
        if (form == "Form31") {
            if (auto main = places_.find("Form1"); main != places_.end()) at = main->second;
            else if (const FormWindow* m = window("Form1")) at = m->pos();
        }
        w->move(keptInside(at, outer, available));
        return;
    }
    if (!isLabWindow(w)) return;

    DeskRequest request = deskRequest(w, available);
    const bool checklist = request.slot == Slot::Checklist;
    const FormWindow* topology = window("Form33");
    const bool topologyShown = topology && topology->isVisible();
    if (form == "Form33") {
        // Room is left for a checklist beside it, so that the two never cover each other.
        bool listShown = false;
        QSize list(px(4065), px(7125));  // a router lab's checklist
        for (const auto& [other, p] : live_)
            if (p && findChecklistWindow(other)) {
                listShown = listShown || p->isVisible();
                list = p->size();
            }
        if (!listShown) request.reserve = list.grownBy(request.frame);
    } else if ((checklist || form == "Form16") && !topologyShown) {
        // The topology, not open now, keeps its place: the checklist and the diagram beside it
        // keep out of it.
        QSize list = outer;
        if (!checklist)
            if (const FormWindow* l = window(tasks::bgp::kForm); l && l->isVisible()) list = outerRect(l).size();
        auto kept = places_.find("Form33");
        const QRect place = kept != places_.end() && topology ? QRect(kept->second, outerRect(topology).size())
                                                              : plannedTopology(available, list);
        request.others.push_back(place);
        request.guarded.push_back(titleBarOf(place, request.titleBar));
    }
    const DeskPlace place = placeWindow(request);
    if (place.scale != w->deskScale()) w->setDeskScale(place.scale);
    w->move(place.at);
}

void WindowHost::keepDialogInFront(FormWindow* w) {
    // A dialog to be typed into that could not open clear of the windows kept above every other
    // (a small screen: the checklist fills the free column) is kept above them too while it is
    // open, the newest in front: it is never behind another window.
    if (!HostDialogs::isHostDialog(w->formName()) || w->isVisible()) return;
    const QRect place(w->pos(), outerRect(w).size());
    bool covered = false;
    for (const auto& [form, p] : live_)
        if (p && p != w && p->isVisible() && !p->parentWidget() && isLabWindow(p) &&
            p->keyboard() == FormWindow::Keyboard::NeverTakes && outerRect(p).intersects(place))
            covered = true;
    if (w->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == covered) return;
    w->setWindowFlag(Qt::WindowStaysOnTopHint, covered);
    w->move(place.topLeft());
}

QPoint WindowHost::placeBesideConsole(const QWidget* w) const {
    const QScreen* screen = nullptr;
    if (const FormWindow* c = shownConsole(*this)) screen = c->screen();
    if (!screen) screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen) return w->pos();
    DeskRequest request;
    request.available = screen->availableGeometry();
    request.keepClear = consoleScreenArea();
    request.console = consoleWindowArea();
    request.frame = frameMargins();
    request.titleBar = std::max(request.frame.top(), kTitleBarHeight);
    request.size = outerRect(w).size();
    request.slot = Slot::Checklist;
    request.given = keptInside(request.available.center() - QPoint(request.size.width() / 2, request.size.height() / 2),
                               request.size, request.available);
    if (const auto* main = qobject_cast<const MainWindow*>(window("Form1")); main && main->isVisible()) {
        request.guarded.push_back(main->consoleArea());
        request.guarded.push_back(main->panelControlsArea());
    }
    for (const auto& [form, p] : live_) {
        if (!p || !p->isVisible() || p->parentWidget()) continue;
        request.guarded.push_back(titleBarOf(outerRect(p), request.titleBar));
        if (isLabWindow(p)) request.others.push_back(outerRect(p));
    }
    return placeOnDesk(request);
}

QRect WindowHost::plannedTopology(const QRect& available, const QSize& checklist) const {
    DeskRequest request;
    request.available = available;
    request.keepClear = consoleScreenArea();
    request.console = consoleWindowArea();
    request.frame = frameMargins();
    request.titleBar = std::max(request.frame.top(), kTitleBarHeight);
    request.size = TopologyWindow::kGivenSize.grownBy(request.frame);
    request.smallestScale = TopologyWindow::kSmallestScale;
    request.slot = Slot::Lower;
    request.reserve = checklist;
    if (const auto* main = qobject_cast<const MainWindow*>(window("Form1")); main && main->isVisible()) {
        request.guarded.push_back(main->consoleArea());
        request.guarded.push_back(main->panelControlsArea());
        request.guarded.push_back(titleBarOf(outerRect(main), request.titleBar));
    }
    const DeskPlace place = placeWindow(request);
    return {place.at, place.size};
}

void WindowHost::clearSwitchConsole() {
    const FormWindow* sw = window("Form31");
    if (!sw || !sw->isVisible() || !sw->screen()) return;
    const QRect keep = outerRect(sw);
    std::vector<FormWindow*> shown;
    for (const auto& [form, p] : live_)
        if (p && p->isVisible() && isLabWindow(p)) shown.push_back(p);
    for (FormWindow* w : shown) {
        if (!outerRect(w).intersects(keep)) continue;
        DeskRequest request;
        request.available = sw->screen()->availableGeometry();
        request.keepClear = keep;
        request.console = keep;
        request.size = outerRect(w).size();
        request.given = w->pos();
        request.slot = findChecklistWindow(w->formName()) ? Slot::Checklist : Slot::Free;
        for (FormWindow* o : shown)
            if (o != w) request.others.push_back(outerRect(o));
        w->move(placeOnDesk(request));
    }
}

}  // namespace brevik::windows
