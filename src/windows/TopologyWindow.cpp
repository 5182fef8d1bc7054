#include "windows/TopologyWindow.h"

#include <algorithm>
#include <cmath>

#include <QLineEdit>
#include <QPainter>

#include "windows/Palette.h"
#include "windows/Pictures.h"
#include "engine/Scenario.h"
#include "engine/Simulator.h"
#include "windows/Twips.h"

namespace brevik::windows {

namespace {
// The window is the picture topology.svg; every place below is one of its things.
const QColor kLabelText(20, 38, 74);

// The white plates of the network labels, by label index.
constexpr std::array<QRect, 7> kPlates{{
    {310, 72, 140, 24},   // Text1(0): the link between Router A and Router C, top centre
    {45, 306, 130, 24},   // Text1(1) to Text1(4): the four LANs, left to right
    {225, 306, 130, 24},
    {405, 306, 130, 24},
    {585, 306, 130, 24},
    {190, 219, 120, 24},  // Text1(5): Router A to Router B, left of centre
    {450, 219, 120, 24},  // Text1(6): Router B to Router C, right of centre
}};

// What each network label stands for, by label index.
constexpr std::array<const char*, 7> kPlateNames{{
    "between Router A and Router C", "LAN 1", "LAN 2", "LAN 3", "LAN 4",
    "between Router A and Router B", "between Router B and Router C",
}};

// The routers (symbol and name) under their click areas.
constexpr struct {
    const char* area;
    const char* name;
    QRect place;
} kRouters[] = {
    {"Command2", "Router A", {60, 170, 100, 82}},
    {"Command5", "Router B", {330, 222, 100, 82}},
    {"Command6", "Router C", {600, 170, 100, 82}},
};

// The hosts along the bottom, left to right, in the order of the lab's host dialogs.
constexpr std::array<int, 8> kHostCentres{68, 152, 248, 332, 428, 512, 608, 692};
constexpr int kHostTop = 390, kHostWidth = 64, kHostHeight = 72;
static_assert(kHostCentres.size() == scenario::kHostDialogs.size());
}  // namespace

TopologyWindow::TopologyWindow(WindowHost& host) : FormWindow(host, "Form33") {
    setFixedTitleBar(true);
    setKeyboard(Keyboard::Leaves);
    setWindowTitle(QStringLiteral("Topolgy"));
    setFixedSize(kGivenSize);
    setAttribute(Qt::WA_OpaquePaintEvent);

    for (int i = 0; i < 7; ++i) {
        const QString name = QStringLiteral("Text1(%1)").arg(i);
        auto* label = new QLineEdit(this);
        label->setObjectName(name);
        label->setFrame(false);
        label->setAlignment(Qt::AlignCenter);
        label->setFocusPolicy(Qt::StrongFocus);
        label->setAccessibleName(QStringLiteral("Network %1").arg(kPlateNames[i]));
        setPaletteColor(label, QPalette::Base, Qt::transparent);  // the plate shows through
        setPaletteColor(label, QPalette::Text, kLabelText);
        connect(label, &QLineEdit::textEdited, this, [this, name](const QString& text) {
            const std::string target = "Form33." + name.toStdString();
            this->host().act([this, &target, &text] {
                this->host().noteWork();
                sim().setText(target, text.toStdString());
            });
        });
        // Return ends the writing: the keyboard goes back to the console.
        connect(label, &QLineEdit::returnPressed, this, [this] { this->host().returnKeyboard(); });
        labels_[i] = label;
    }

    for (const auto& r : kRouters) {
        auto* area = new ClickArea(this);
        area->setObjectName(QString::fromLatin1(r.area));
        areas_.emplace_back(area, r.place);
        area->setCursor(Qt::WhatsThisCursor);
        area->setToolTip(QString::fromLatin1(r.name));
        area->setAccessibleName(QString::fromLatin1(r.name));
        area->setAccessibleDescription(QStringLiteral("Opens the router's address card"));
        area->setFocusPolicy(Qt::TabFocus);
        const QString control = QString::fromLatin1(r.area);
        connect(area, &ClickArea::clicked, this, [this, control] { clickControl(control); });
    }
    for (std::size_t i = 0; i < kHostCentres.size(); ++i) {
        const QString control = QString::fromLatin1(scenario::kHostDialogs[i].opener);
        auto* area = new ClickArea(this);
        area->setObjectName(control);
        areas_.emplace_back(area, QRect(kHostCentres[i] - kHostWidth / 2, kHostTop, kHostWidth, kHostHeight));
        area->setCursor(Qt::PointingHandCursor);
        area->setToolTip(QStringLiteral("Host %1").arg(i + 1));
        area->setAccessibleName(QStringLiteral("Host %1").arg(i + 1));
        area->setAccessibleDescription(QStringLiteral("Opens the host's TCP/IP properties"));
        area->setFocusPolicy(Qt::TabFocus);
        // The dialog opens to be typed into: its first field takes the keyboard.
        const std::string dialog = scenario::kHostDialogs[i].form;
        connect(area, &ClickArea::clicked, this, [this, control, dialog] {
            const std::string target = "Form33." + control.toStdString();
            this->host().act([this, &target] { sim().click(target); });
            FormWindow* w = this->host().window(dialog);
            this->host().giveKeyboard(w, w ? w->findChild<QLineEdit*>(QStringLiteral("Text1")) : nullptr);
        });
    }
    layOut();
    refresh();
}

void TopologyWindow::setDeskScale(double scale) {
    scale = std::clamp(scale, kSmallestScale, 1.0);
    if (scale == scale_) return;
    scale_ = scale;
    setFixedSize(static_cast<int>(std::lround(kGivenSize.width() * scale)), static_cast<int>(std::lround(kGivenSize.height() * scale)));
    layOut();
}

void TopologyWindow::layOut() {
    const double s = scale_;
    auto scaled = [s](const QRect& r) {
        return QRect(QPoint(static_cast<int>(std::lround(r.left() * s)), static_cast<int>(std::lround(r.top() * s))),
                     QPoint(static_cast<int>(std::lround((r.right() + 1) * s)) - 1, static_cast<int>(std::lround((r.bottom() + 1) * s)) - 1));
    };
    QFont font = serifFont(12, true);
    font.setPixelSize(std::max(8, static_cast<int>(std::lround(pointsToPixels(12) * s))));
    for (int i = 0; i < 7; ++i) {
        labels_[i]->setGeometry(scaled(kPlates[i]).adjusted(3, 2, -3, -2));
        labels_[i]->setFont(font);
    }
    for (const auto& [area, place] : areas_) area->setGeometry(scaled(place));
}

void TopologyWindow::refresh() {
    const std::array<std::string, 7>* texts = sim().topology.loadedLabels();
    if (!texts) return;
    for (int i = 0; i < 7; ++i) {
        const QString text = QString::fromStdString((*texts)[i]);
        if (labels_[i]->text() != text) {
            labels_[i]->setText(text);
            labels_[i]->setCursorPosition(0);
        }
    }
}

void TopologyWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawPicture(painter, rect(), QStringLiteral(":/topology.svg"));
}

}  // namespace brevik::windows
