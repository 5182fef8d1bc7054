/*
 * Ties each engine form name to a factory that builds its Qt window; WindowHost keeps these
 * factories and calls one only when the registry first shows that form. The fixed forms are listed
 * by name, then one entry for each checklist, address card and host dialog in the engine's tables.
 */
#include "windows/AboutWindow.h"
#include "windows/AddressCardWindow.h"
#include "windows/ChecklistForm.h"
#include "windows/DiagramWindow.h"
#include "windows/HostDialogWindow.h"
#include "windows/MainWindow.h"
#include "engine/Scenario.h"
#include "engine/Simulator.h"
#include "windows/SwitchWindow.h"
#include "windows/TopologyWindow.h"
#include "windows/WindowHost.h"

namespace brevik::windows {

// One line per window: the form name and how to build its Qt window.
void registerWindows(WindowHost& host) {
    host.registerForm("Form1", [](WindowHost& h) { return new MainWindow(h); });
    host.registerForm("Form7", [](WindowHost& h) { return new AboutWindow(h); });
    host.registerForm("Form16", [](WindowHost& h) { return new DiagramWindow(h); });
    host.registerForm("Form33", [](WindowHost& h) { return new TopologyWindow(h); });
    for (const ChecklistWindow& list : checklistWindows())
        host.registerForm(list.form, [&list](WindowHost& h) { return new ChecklistForm(h, list); });
    // Each card's form name is copied into its factory, which passes it to the window it builds.
    for (const std::string& card : AddressCards::forms())
        host.registerForm(card, [card](WindowHost& h) { return new AddressCardWindow(h, card); });
    for (const scenario::HostDialogText& dialog : scenario::kHostDialogs)
        host.registerForm(dialog.form, [&dialog](WindowHost& h) { return new HostDialogWindow(h, dialog); });
    host.registerForm("Form31", [](WindowHost& h) { return new SwitchWindow(h); });
}

}  // namespace brevik::windows
