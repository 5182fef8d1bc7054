/*
 * Builds Form31, the switch console window: a terminal picture carrying a ConsoleView and a back
 * click area, all placed in twips and scaled as one. setScale is the only place that sizes the
 * window and its children, capping the scale to the room on the screen; zoom and resizeToKept both
 * go through it, and zoom stores the result under Form31/scale so the next window starts from it.
 * refresh draws the simulator's switch console into the view, and showing the window gives its
 * command line the keyboard.
 */
#include "windows/SwitchWindow.h"

#include <algorithm>
#include <cmath>

#include <QScreen>

#include "windows/ConsoleView.h"
#include "windows/CommandLineEdit.h"
#include "windows/Pictures.h"
#include "engine/Simulator.h"
#include "windows/Twips.h"
#include "windows/Zoom.h"

namespace brevik::windows {

namespace {
// The given size and place in twips, turned into pixels by px at scale 1.
constexpr int kWidth = 10950, kHeight = 3720;
constexpr int kLeft = 555, kTop = 5925;
// Child places at scale 1; setScale scales them again from these each time, so rounding never
// builds up.
const QRect kIcon = twipsRect(0, 0, 375, 375);
const QRect kTerminal = twipsRect(0, 0, 10755, 3795);
const QRect kBack = twipsRect(10320, 0, 375, 495);
const QString kScaleKey = QStringLiteral("Form31/scale");

// Each of x, y, width and height is rounded on its own, e.g. a 25-pixel width at scale 1.3 gives
// 33.
QRect scaled(const QRect& r, double s) {
    return {static_cast<int>(std::lround(r.x() * s)), static_cast<int>(std::lround(r.y() * s)),
            static_cast<int>(std::lround(r.width() * s)), static_cast<int>(std::lround(r.height() * s))};
}
}  // namespace

SwitchWindow::SwitchWindow(WindowHost& host) : FormWindow(host, "Form31") {
    setFixedTitleBar(true);
    setWindowTitle(QStringLiteral("Static Vlan Configuration"));
    {
        // Where the terminal picture ends, the window shows the same bezel.
        QLinearGradient bezel(0, 0, 0, 1);
        bezel.setCoordinateMode(QGradient::ObjectMode);
        bezel.setColorAt(0, QColor(0x4a, 0x50, 0x5a));
        bezel.setColorAt(1, QColor(0x26, 0x2a, 0x31));
        QPalette p = palette();
        p.setBrush(QPalette::Window, bezel);
        setPalette(p);
        setAutoFillBackground(true);
    }

    // Beneath the terminal picture, and so never seen.
    icon_ = new PictureBox(QStringLiteral(":/switch_icon.svg"), this);
    icon_->setObjectName(QStringLiteral("Image4(1)"));
    icon_->setGeometry(kIcon);

    terminal_ = new PictureBox(QStringLiteral(":/switch_console.svg"), this);
    terminal_->setObjectName(QStringLiteral("Picture2"));
    terminal_->setGeometry(kTerminal);

    ConsoleLayout layout;
    // The seven screen lines stand 240 twips apart, the last at 2640, and the command line follows
    // 240 twips below it at 2880.
    for (int i = 0; i < 7; ++i) layout.lines.push_back(twipsRect(480, 1200 + 240 * i, 9500, 195));
    layout.commandLine = twipsRect(480, 2880, 9255, 255);
    layout.name = QStringLiteral("Switch console");
    // The view is a child of the terminal picture, so it moves with it; place() sizes it from the
    // unscaled terminal and the scale.
    consoleView_ = new ConsoleView(host, layout, terminal_);

    auto* back = new ClickArea(terminal_);
    back->setObjectName(QStringLiteral("Image1"));
    back->setCursor(Qt::PointingHandCursor);
    back->setToolTip(QStringLiteral("Back to the routers"));
    back->setAccessibleName(QStringLiteral("Back to the routers"));
    // The click reaches the simulator as Form31.Image1, through the host's act.
    connect(back, &ClickArea::clicked, this, [this] { this->host().act([this] { sim().click("Form31.Image1"); }); });
    back_ = back;
    addZoomKeys(this, [this](int step) { zoom(step); });

    setFocusProxy(consoleView_);
    // A remembered scale is used only within the zoom range; otherwise initialScale picks one for
    // the given size.
    const double wanted = remembered(kScaleKey).toDouble();
    setScale(wanted >= kSmallestScale && wanted <= kLargestScale ? wanted
                                                                 : initialScale(this, QSize(px(kWidth), px(kHeight)), 0.62));
    // Its given place, as far as the screen lets it stay there.
    const QRect room = screen() ? screen()->availableGeometry() : QRect(QPoint(0, 0), size());
    // The max() keeps each upper bound at or above the lower one, as clamp requires, when the
    // window is larger than the room; it then sits at the room's top left.
    move(std::clamp(px(kLeft), room.left(), std::max(room.left(), room.right() - width())),
         std::clamp(px(kTop), room.top(), std::max(room.top(), room.bottom() - height() - 36)));
    refresh();
}

// The scale is taken from the width of the fitted size: with a given width of 700 pixels and scale
// 1.5 asked, if only 840 fits, scale_ becomes 840 / 700 = 1.2.
void SwitchWindow::setScale(double scale) {
    const QSize given(px(kWidth), px(kHeight));
    const QSize size = fitted(scaled(QRect(QPoint(0, 0), given), scale).size(), roomOnScreen(this));
    scale_ = std::min(scale, double(size.width()) / given.width());
    setFixedSize(scaled(QRect(QPoint(0, 0), given), scale_).size());
    icon_->setGeometry(scaled(kIcon, scale_));
    terminal_->setGeometry(scaled(kTerminal, scale_));
    back_->setGeometry(scaled(kBack, scale_));
    consoleView_->place(kTerminal.size(), scale_);
}

void SwitchWindow::zoom(int step) {
    // Step 0 asks for scale 1.0, which setScale still caps to the screen.
    setScale(step > 0 ? zoomedIn(scale_) : step < 0 ? zoomedOut(scale_) : 1.0);
    // The scale actually applied is remembered, not the one asked for.
    remember(kScaleKey, scale_);
}

void SwitchWindow::resizeToKept(const QSize& size) {
    // A width of zero or less means no size was kept, and the window stays as it is.
    if (size.width() <= 0) return;
    setScale(std::clamp(double(size.width()) / px(kWidth), kSmallestScale, kLargestScale));
}

void SwitchWindow::refresh() { consoleView_->draw(sim().switchConsole); }

// The command line has the keyboard while the window is shown.
void SwitchWindow::showEvent(QShowEvent* event) {
    FormWindow::showEvent(event);
    // Focus is set after the base class has shown the window.
    consoleView_->commandLine()->setFocus(Qt::OtherFocusReason);
}

}  // namespace brevik::windows
