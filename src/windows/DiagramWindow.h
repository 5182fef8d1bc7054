#pragma once
// Form16: the BGP lab diagram that goes with the BGP checklist. A picture box shifted so that
// its left margin lies outside the window, and one label on it. It stays above the other
// windows and never takes the keyboard.
#include "WindowHost.h"

namespace brevik::windows {

class DiagramWindow : public FormWindow {
    Q_OBJECT
public:
    explicit DiagramWindow(WindowHost& host);
};

}  // namespace brevik::windows
