#pragma once
// Form31: the switch console of the Static VLAN challenge. A terminal picture with the seven
// screen lines and the command line of the switch, and Image1, which goes back to the main
// window.
#include "WindowHost.h"

namespace brevik::windows {

class ConsoleView;

class SwitchWindow : public FormWindow {
    Q_OBJECT
public:
    explicit SwitchWindow(WindowHost& host);
    void refresh() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    ConsoleView* consoleView_ = nullptr;
};

}  // namespace brevik::windows
