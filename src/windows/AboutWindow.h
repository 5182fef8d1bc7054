#pragma once
// Form7: the About window, one picture and nothing else.
#include "WindowHost.h"

namespace brevik::windows {

class AboutWindow : public FormWindow {
    Q_OBJECT
public:
    explicit AboutWindow(WindowHost& host);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace brevik::windows
