#pragma once
// Form33: the lab network. Seven network labels the student may write in, click areas over the
// three routers (opening their address cards) and over the eight hosts (opening their TCP/IP
// properties). It comes to the front without taking the keyboard from the console; a label
// takes the keyboard while the student writes in it.
#include <array>
#include <utility>
#include <vector>

#include "windows/WindowHost.h"

class QLineEdit;

namespace brevik::windows {

class TopologyWindow : public FormWindow {
    Q_OBJECT
public:
    static constexpr QSize kGivenSize{760, 520};
    // Where the desk is short of room it opens smaller, down to this scale (its smallest text,
    // 13.5 pixels in the picture, is then still 8 pixels high).
    static constexpr double kSmallestScale = 0.6;

    explicit TopologyWindow(WindowHost& host);
    void refresh() override;
    double smallestDeskScale() const override { return kSmallestScale; }
    double deskScale() const override { return scale_; }
    void setDeskScale(double scale) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void layOut();

    std::array<QLineEdit*, 7> labels_{};  // Text1(0) ... Text1(6)
    std::vector<std::pair<QWidget*, QRect>> areas_;  // the click areas and their given places
    double scale_ = 1.0;
};

}  // namespace brevik::windows
