#include "AboutWindow.h"
#include "MainWindow.h"
#include "SwitchWindow.h"
#include "WindowHost.h"

namespace brevik::windows {

// One line per window: the form name and how to build its Qt window.
void registerWindows(WindowHost& host) {
    host.registerForm("Form1", [](WindowHost& h) { return new MainWindow(h); });
    host.registerForm("Form7", [](WindowHost& h) { return new AboutWindow(h); });
    host.registerForm("Form31", [](WindowHost& h) { return new SwitchWindow(h); });
}

}  // namespace brevik::windows
