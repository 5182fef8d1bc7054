#include "TopologyWindow.h"

#include <QLineEdit>
#include <QPainter>

#include "Palette.h"
#include "Pictures.h"
#include "Scenario.h"
#include "Simulator.h"
#include "Twips.h"

namespace brevik::windows {

namespace {
// The window is the picture topology.svg; every place below is one of its things.
constexpr int kWidth = 760, kHeight = 520;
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
    setFixedSize(kWidth, kHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);

    const QFont font = serifFont(12, true);
    for (int i = 0; i < 7; ++i) {
        const QString name = QStringLiteral("Text1(%1)").arg(i);
        auto* label = new QLineEdit(this);
        label->setObjectName(name);
        label->setGeometry(kPlates[i].adjusted(3, 2, -3, -2));
        label->setFrame(false);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(font);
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
        area->setGeometry(r.place);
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
        area->setGeometry(kHostCentres[i] - kHostWidth / 2, kHostTop, kHostWidth, kHostHeight);
        area->setCursor(Qt::PointingHandCursor);
        area->setToolTip(QStringLiteral("Host %1").arg(i + 1));
        area->setAccessibleName(QStringLiteral("Host %1").arg(i + 1));
        area->setAccessibleDescription(QStringLiteral("Opens the host's TCP/IP properties"));
        area->setFocusPolicy(Qt::TabFocus);
        connect(area, &ClickArea::clicked, this, [this, control] { clickControl(control); });
    }
    refresh();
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
