#include "WindowHost.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>

#include "Simulator.h"

// The pictures live in a static library: their resource file has to be pulled in by name.
static void initResources() { Q_INIT_RESOURCE(resources); }

namespace brevik::windows {

FormWindow::FormWindow(WindowHost& host, std::string form) : host_(host), form_(std::move(form)) {
    setObjectName(QString::fromStdString(form_));
}

Simulator& FormWindow::sim() { return host_.sim(); }

void FormWindow::closeEvent(QCloseEvent* event) {
    // The engine discards the window; the host then hides and deletes this widget.
    event->ignore();
    host_.act([this] { host_.sim().close(form_); });
}

WindowHost::WindowHost(Simulator& sim) : sim_(sim) {
    initResources();
    sim_.windows.onChanged = [this](const std::string& form) { changed(form); };
    if (qApp) qApp->installEventFilter(this);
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
    // Changes made outside a forwarded event (none today) still reach the screen.
    if (depth_ == 0 && !syncQueued_) {
        syncQueued_ = true;
        QTimer::singleShot(0, this, [this] {
            syncQueued_ = false;
            if (!pausing_) sync();
        });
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
        if (h.receiver) QCoreApplication::sendEvent(h.receiver, h.event.get());
    }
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
    held_.push_back({widget, std::unique_ptr<QEvent>(event->clone())});
    // A held close must not close the window now.
    if (event->type() == QEvent::Close) event->ignore();
    else event->accept();
    return true;
}

void WindowHost::sync() {
    const std::set<std::string> discarded = std::move(discarded_);
    discarded_.clear();
    for (const auto& [form, factory] : factories_) {
        QPointer<FormWindow>& w = live_[form];
        const bool loaded = sim_.windows.isLoaded(form);
        // A window closed with its title-bar box is discarded, even if something touched it
        // again since: the next one is created afresh.
        if (w && (!loaded || discarded.count(form))) {
            w->hide();
            w->deleteLater();
            w = nullptr;
        }
        if (!loaded) continue;
        if (!w) w = factory(*this);
        w->refresh();
        const bool visible = sim_.windows.isVisible(form);
        if (visible && !w->isVisible()) {
            w->show();
            w->activateWindow();
        } else if (!visible && w->isVisible()) {
            w->move(w->pos());  // shown again, it comes back where it was
            w->hide();
        }
    }
}

}  // namespace brevik::windows
