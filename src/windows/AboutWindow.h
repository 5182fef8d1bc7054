#pragma once
// Form7: the About window, one picture and nothing else. It opens centred over the main window
// and in front of it (transient for it) without taking the keyboard from the console, and
// closes with its close box or Escape.
#include "windows/WindowHost.h"

namespace brevik::windows {

class AboutWindow : public FormWindow {
    Q_OBJECT
public:
    explicit AboutWindow(WindowHost& host);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace brevik::windows
