/*
 * Shows a fixed-size window holding the BGP diagram picture and one label placed over it, all laid
 * out from given pixel coordinates times a desk scale. The constructor builds both widgets and
 * calls layOut. setDeskScale clamps the scale to between kSmallestScale and 1 and lays out again
 * only when the value changes.
 */
#include "windows/DiagramWindow.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QLabel>

#include "windows/Palette.h"
#include "windows/Pictures.h"
#include "windows/Twips.h"

namespace brevik::windows {

namespace {
// bgp.svg is 600 pixels wide; its 80-pixel left margin lies outside the window.
constexpr QRect kPicture(-80, 0, 600, 340);
// The provider's end of the serial link, above the link left of its router.
constexpr QRect kLabel(444, 97, 38, 26);
constexpr double kLabelPoints = 14.25;

// Rounds to the nearest pixel. For example, a label x of 444 at scale 0.75 gives 333.
int scaled(double v, double s) { return static_cast<int>(std::lround(v * s)); }
}  // namespace

DiagramWindow::DiagramWindow(WindowHost& host) : FormWindow(host, "Form16") {
    setFixedTitleBar(false);
    setKeyboard(Keyboard::NeverTakes);
    setWindowTitle(QStringLiteral("BGP"));

    picture_ = new PictureBox(QStringLiteral(":/bgp.svg"), this);
    picture_->setObjectName(QStringLiteral("Picture1"));
    picture_->setAttribute(Qt::WA_TransparentForMouseEvents);  // a click reaches the window

    label_ = new QLabel(QStringLiteral("(.1)"), picture_);
    label_->setObjectName(QStringLiteral("Label1"));
    label_->setAlignment(Qt::AlignCenter);
    label_->setAutoFillBackground(true);
    setPaletteColor(label_, QPalette::Window, QApplication::palette().color(QPalette::Base));  // the system window colour
    setPaletteColor(label_, QPalette::WindowText, QColor(20, 20, 20));
    layOut();
}

void DiagramWindow::setDeskScale(double scale) {
    scale = std::clamp(scale, kSmallestScale, 1.0);
    // Equal scales skip the relayout.
    if (scale == scale_) return;
    scale_ = scale;
    layOut();
}

void DiagramWindow::layOut() {
    const double s = scale_;
    setFixedSize(scaled(kGivenSize.width(), s), scaled(kGivenSize.height(), s));
    picture_->setGeometry(scaled(kPicture.x(), s), 0, scaled(kPicture.width(), s), scaled(kPicture.height(), s));
    label_->setGeometry(scaled(kLabel.x(), s), scaled(kLabel.y(), s), scaled(kLabel.width(), s), scaled(kLabel.height(), s));
    QFont font = serifFont(kLabelPoints);
    // Below full scale, the font takes a pixel size scaled from its point size, never under 8
    // pixels. At scale 1 the point-sized font stands.
    if (s < 1.0) font.setPixelSize(std::max(8, scaled(pointsToPixels(kLabelPoints), s)));
    label_->setFont(font);
}

}  // namespace brevik::windows
