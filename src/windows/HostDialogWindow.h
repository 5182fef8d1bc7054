#pragma once
// Form3, Form6, Form34 to Form39: the TCP/IP properties of a lab host. Text boxes for the IP
// address, the subnet mask and the default gateway lie over a picture of the dialog, a close
// image over its OK button. The dialog comes to the front without taking the keyboard; its
// text boxes take it while the student types into them.
#include <array>

#include "windows/WindowHost.h"

class QLineEdit;

namespace brevik::scenario {
struct HostDialogText;
}

namespace brevik::windows {

class HostDialogWindow : public FormWindow {
    Q_OBJECT
public:
    HostDialogWindow(WindowHost& host, const scenario::HostDialogText& dialog);
    void refresh() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString picture_;
    std::array<QLineEdit*, 3> boxes_{};  // Text1, Text2, Text3
};

}  // namespace brevik::windows
