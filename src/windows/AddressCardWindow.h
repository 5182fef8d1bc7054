#pragma once
// Form2, Form4, Form5: a router's address card. A locked box per interface address, red until
// the student configures the interface, then green with the address entered; OK hides the
// card. The card stays above the other windows and never takes the keyboard.
#include <vector>

#include "windows/WindowHost.h"

class QLineEdit;

namespace brevik::windows {

class AddressCardWindow : public FormWindow {
    Q_OBJECT
public:
    AddressCardWindow(WindowHost& host, const std::string& form);
    void refresh() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<QLineEdit*> boxes_;  // top to bottom, as the engine lists them
};

}  // namespace brevik::windows
