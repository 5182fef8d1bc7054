#pragma once
// Form31: the switch console of the Static VLAN challenge. A terminal picture with the seven
// screen lines and the command line of the switch, and Image1, which goes back to the main
// window. The zoom keys scale the whole window in steps; the scale is remembered between runs,
// and a window larger than its screen is made smaller.
#include "windows/WindowHost.h"

namespace brevik::windows {

class ConsoleView;

class SwitchWindow : public FormWindow {
    Q_OBJECT
public:
    explicit SwitchWindow(WindowHost& host);
    void refresh() override;

    ConsoleView* console() const { return consoleView_; }
    double scale() const { return scale_; }
    void zoom(int step);  // +1: one step larger, -1: one step smaller, 0: the given size
    // The size kept with a session (the inside's): the scale it was at, as far as the screen
    // lets it be.
    void resizeToKept(const QSize& size);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setScale(double scale);

    ConsoleView* consoleView_ = nullptr;
    QWidget* icon_ = nullptr;      // Image4(1)
    QWidget* terminal_ = nullptr;  // Picture2
    QWidget* back_ = nullptr;      // Image1
    double scale_ = 1.0;
};

}  // namespace brevik::windows
