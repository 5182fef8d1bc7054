#include "MainWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

#include "CommandLineEdit.h"
#include "ConsoleView.h"
#include "Palette.h"
#include "Pictures.h"
#include "Scenario.h"
#include "Simulator.h"
#include "Twips.h"

namespace brevik::windows {

namespace {

constexpr int kWidth = 11880, kHeight = 8580;
constexpr int kPictureX = 120, kPictureY = 240;  // Picture2: the console lies inside it

const QColor kPanelText(236, 242, 255);

// A place in window twips, relative to the console frame picture.
QRect inPicture(int x, int y, int width, int height) {
    return twipsRect(x - kPictureX, y - kPictureY, width, height);
}

QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& place, const QFont& font) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(place);
    l->setFont(font);
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const char* caption, const QRect& place, double points) {
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(place);
    b->setFont(sansFont(points, true));
    b->setFocusPolicy(Qt::NoFocus);  // the command line keeps the keyboard
    return b;
}

}  // namespace

MainWindow::MainWindow(WindowHost& host) : FormWindow(host, "Form1") {
    setWindowTitle(QStringLiteral("Brevik"));
    setFixedSize(px(kWidth), px(kHeight));
    setPaletteColor(this, QPalette::Window, palette().color(QPalette::Highlight));

    // Beneath everything: a click on an empty part of the right panel hides the challenge list.
    auto* frame = new ClickArea(this);
    frame->setObjectName(QStringLiteral("Commandframe"));
    frame->setGeometry(twipsRect(3120, 1440, 11895, 8655));
    connect(frame, &ClickArea::clicked, this, [this] { click("Commandframe"); });

    // ---- The console: frame picture, 25 screen lines, command line, scroll bar.
    console_ = new PictureBox(QStringLiteral(":/console.svg"), this);
    console_->setObjectName(QStringLiteral("Picture2"));
    console_->setGeometry(twipsRect(kPictureX, kPictureY, 8355, 8175));

    ConsoleLayout layout;
    constexpr int kLineWidth = 7800 + kPictureX - 480 - 60;  // up to the scroll bar
    for (int i = 0; i < 25; ++i) {
        const int height = (i >= 3 && i <= 5) ? 255 : 195;
        layout.lines.push_back(inPicture(480, 1560 + 240 * i, kLineWidth, height));
    }
    layout.commandLine = inPicture(480, 7560, 6615, 255);
    layout.scrollBar = twipsRect(7800, 1200, 255, 6375);
    consoleView_ = new ConsoleView(host, layout, console_);
    connect(consoleView_, &ConsoleView::scrolled, this,
            [this](int value) { this->host().act([this, value] { sim().scroll(value); }); });

    // ---- The control panel.
    auto* password = label(this, "Label3", QStringLiteral("  password: ") + QString::fromUtf8(scenario::kEnablePassword),
                           twipsRect(8760, 1320, 2775, 495), sansFont(15.75, false, true));
    password->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    password->setAutoFillBackground(true);
    setPaletteColor(password, QPalette::Window, QColor(28, 78, 178));
    setPaletteColor(password, QPalette::WindowText, kPanelText);

    auto* about = button(this, "Command9", "About Brevik", twipsRect(9240, 600, 1815, 615), 9.75);
    connect(about, &QPushButton::clicked, this, [this] { click("Command9"); });
    auto* topology = button(this, "Command21", "View Topology", twipsRect(8880, 1920, 2775, 975), 14.25);
    connect(topology, &QPushButton::clicked, this, [this] { click("Command21"); });
    auto* select = button(this, "Command20", "Select Challenge", twipsRect(8880, 3120, 2775, 975), 14.25);
    connect(select, &QPushButton::clicked, this, [this] { click("Command20"); });

    // Router pictures, their captions, the click areas above them.
    const struct {
        const char* picture;
        int pictureX;
        const char* area;
        int areaX, areaY;
        const char* caption;
        const char* captionName;
    } routers[] = {
        {"Command11", 8760, "Command10", 8640, 4320, "Router A", "A"},
        {"Image3", 9840, "Image24", 9720, 4440, "Router B", "Label1"},
        {"Image11", 10920, "Image26", 10800, 4440, "Router C", "Label2"},
    };
    for (const auto& r : routers) {
        auto* picture = new PictureBox(QStringLiteral(":/router.svg"), this);
        picture->setObjectName(QString::fromLatin1(r.picture));
        picture->setGeometry(twipsRect(r.pictureX, 4440, 750, 750));
        // Centred under its picture.
        auto* caption = label(this, r.captionName, QString::fromLatin1(r.caption),
                              twipsRect(r.pictureX + 375 - 540, 5280, 1080, 255), sansFont(9.75, true));
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        setPaletteColor(caption, QPalette::WindowText, kPanelText);
    }
    auto* image1 = new PictureBox(QStringLiteral(":/image1.svg"), this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setGeometry(twipsRect(8640, 6000, 3015, 1995));

    for (int d = 0; d < 3; ++d) {
        auto* area = new ClickArea(this);
        area->setObjectName(QString::fromLatin1(routers[d].area));
        area->setGeometry(twipsRect(routers[d].areaX, routers[d].areaY, 975, 855));
        area->setCursor(Qt::PointingHandCursor);
        area->setToolTip(QString::fromLatin1(routers[d].caption));
        const char* name = routers[d].area;
        connect(area, &ClickArea::clicked, this, [this, name] { click(name); });
        routerAreas_[d] = area;
    }

    // The background and every picture box are drawn as one face, in one pass.
    face_.append({QStringLiteral(":/background.svg"), rect()});
    for (PictureBox* box : findChildren<PictureBox*>()) {
        box->setDrawnByWindow(true);
        face_.append({box->resource(), QRect(box->mapTo(this, QPoint(0, 0)), box->size())});
    }
    setAttribute(Qt::WA_OpaquePaintEvent);

    setFocusProxy(consoleView_);
    refresh();
}

// The challenge list is built the first time it is shown. It lies over the router images
// while it is visible.
QListWidget* MainWindow::challengeList() {
    if (challenge_) return challenge_;
    challenge_ = new QListWidget(this);
    challenge_->setObjectName(QStringLiteral("Challenge"));
    challenge_->setGeometry(twipsRect(8760, 4080, 3015, 1425));
    challenge_->setFont(sansFont(8.25));
    challenge_->setFocusPolicy(Qt::NoFocus);  // choosing leaves the keyboard with the command line
    for (const char* entry : Simulator::challengeEntries()) challenge_->addItem(QString::fromUtf8(entry));
    connect(challenge_, &QListWidget::clicked, this, [this](const QModelIndex& index) {
        const int entry = index.row();
        this->host().act([this, entry] { sim().choose(entry); });
    });
    return challenge_;
}

void MainWindow::click(const char* control) {
    host().act([this, control] { sim().click(std::string("Form1.") + control); });
}

void MainWindow::refresh() {
    const RouterConsole& console = sim().router;
    consoleView_->draw(console, &console.scrollBar);
    for (int d = 0; d < 3; ++d) routerAreas_[d]->setBordered(sim().panel.highlight[d] == 1);
    if (sim().panel.challengeListVisible || challenge_) {
        QListWidget* list = challengeList();
        const QSignalBlocker block(list);
        list->setCurrentRow(sim().panel.challengeSelected);
        list->setVisible(sim().panel.challengeListVisible);
        if (list->isVisible()) list->raise();
    }
}

void MainWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFace(painter, QStringLiteral("Form1"), rect(), face_);
}

void MainWindow::showEvent(QShowEvent* event) {
    FormWindow::showEvent(event);
    consoleView_->commandLine()->setFocus(Qt::OtherFocusReason);
}

// Closing the main window ends the program, whatever other windows are open.
void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    QCoreApplication::exit(0);
}

}  // namespace brevik::windows
