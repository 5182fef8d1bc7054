#pragma once
// Form33: the lab network. Seven network labels the student may write in, click areas over the
// three routers (opening their address cards) and over the eight hosts (opening their TCP/IP
// properties). It comes to the front without taking the keyboard from the console; a label
// takes the keyboard while the student writes in it.
#include <array>

#include "WindowHost.h"

class QLineEdit;

namespace brevik::windows {

class TopologyWindow : public FormWindow {
    Q_OBJECT
public:
    explicit TopologyWindow(WindowHost& host);
    void refresh() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<QLineEdit*, 7> labels_{};  // Text1(0) ... Text1(6)
};

}  // namespace brevik::windows
