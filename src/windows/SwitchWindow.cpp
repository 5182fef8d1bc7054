#include "SwitchWindow.h"

#include "ConsoleView.h"
#include "CommandLineEdit.h"
#include "Pictures.h"
#include "Simulator.h"
#include "Twips.h"

namespace brevik::windows {

namespace {
constexpr int kWidth = 10950, kHeight = 3720;
constexpr int kLeft = 555, kTop = 5925;
}  // namespace

SwitchWindow::SwitchWindow(WindowHost& host) : FormWindow(host, "Form31") {
    setFixedTitleBar(true);
    setWindowTitle(QStringLiteral("Static Vlan Configuration"));
    setFixedSize(px(kWidth), px(kHeight));
    move(px(kLeft), px(kTop));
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
    auto* icon = new PictureBox(QStringLiteral(":/switch_icon.svg"), this);
    icon->setObjectName(QStringLiteral("Image4(1)"));
    icon->setGeometry(twipsRect(0, 0, 375, 375));

    auto* terminal = new PictureBox(QStringLiteral(":/switch_console.svg"), this);
    terminal->setObjectName(QStringLiteral("Picture2"));
    terminal->setGeometry(twipsRect(0, 0, 10755, 3795));

    ConsoleLayout layout;
    for (int i = 0; i < 7; ++i) layout.lines.push_back(twipsRect(480, 1200 + 240 * i, 9500, 195));
    layout.commandLine = twipsRect(480, 2880, 9255, 255);
    consoleView_ = new ConsoleView(host, layout, terminal);

    auto* back = new ClickArea(terminal);
    back->setObjectName(QStringLiteral("Image1"));
    back->setGeometry(twipsRect(10320, 0, 375, 495));
    back->setCursor(Qt::PointingHandCursor);
    back->setToolTip(QStringLiteral("Back to the routers"));
    connect(back, &ClickArea::clicked, this, [this] { this->host().act([this] { sim().click("Form31.Image1"); }); });

    setFocusProxy(consoleView_);
    refresh();
}

void SwitchWindow::refresh() { consoleView_->draw(sim().switchConsole); }

// The command line has the keyboard while the window is shown.
void SwitchWindow::showEvent(QShowEvent* event) {
    FormWindow::showEvent(event);
    consoleView_->commandLine()->setFocus(Qt::OtherFocusReason);
}

}  // namespace brevik::windows
