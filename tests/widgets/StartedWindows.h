#pragma once
// The windows of a fresh simulator as the program starts them, for the Qt Tests: every form
// registered and the main window built and shown; and their end, with the widgets deleted
// later gone before the simulator goes.
#include <memory>

#include <QCoreApplication>
#include <QEvent>

#include "engine/Simulator.h"
#include "windows/WindowHost.h"

namespace brevik::windows::test {

inline void startWindows(std::unique_ptr<Simulator>& sim, std::unique_ptr<WindowHost>& host) {
    sim = std::make_unique<Simulator>();
    host = std::make_unique<WindowHost>(*sim);
    registerWindows(*host);
    host->sync();
}

inline void stopWindows(std::unique_ptr<Simulator>& sim, std::unique_ptr<WindowHost>& host) {
    host.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    sim.reset();
}

}  // namespace brevik::windows::test
