#pragma once
// What assistive technology is told about the controls that Qt cannot describe by itself: a
// screen line is static text whose name is its line; a click area is a button (a router of
// the main window, a host of the topology) that can be pressed and shows whether it is the
// selected one.
namespace brevik::windows {

// Installs the description once per process; the controls call it when they are created.
void installAccessibleFactory();

}  // namespace brevik::windows
