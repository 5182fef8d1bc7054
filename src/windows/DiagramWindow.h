#pragma once
// Form16: the BGP lab diagram that goes with the BGP checklist. A picture box shifted so that
// its left margin lies outside the window, and one label on it. It stays above the other
// windows and never takes the keyboard. Where the desk is short of room it opens smaller.
#include "windows/WindowHost.h"

class QLabel;

namespace brevik::windows {

class PictureBox;

class DiagramWindow : public FormWindow {
    Q_OBJECT
public:
    static constexpr QSize kGivenSize{520, 340};
    // Its smallest text, 13.5 pixels in the picture, is still 8 pixels high at this scale.
    static constexpr double kSmallestScale = 0.6;

    explicit DiagramWindow(WindowHost& host);
    double smallestDeskScale() const override { return kSmallestScale; }
    double deskScale() const override { return scale_; }
    void setDeskScale(double scale) override;

private:
    void layOut();

    PictureBox* picture_ = nullptr;
    QLabel* label_ = nullptr;
    double scale_ = 1.0;
};

}  // namespace brevik::windows
