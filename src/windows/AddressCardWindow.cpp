#include "windows/AddressCardWindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "windows/Palette.h"
#include "windows/Pictures.h"
#include "engine/Simulator.h"
#include "windows/Twips.h"

namespace brevik::windows {

namespace {
constexpr int kWidth = 290;
constexpr int kHeader = 48;                   // the header band of card.svg
constexpr int kBoxX = 14, kBoxWidth = kWidth - 2 * kBoxX, kBoxHeight = 22;
constexpr int kFirstBox = kHeader + 12, kBoxStep = 30;
const QColor kFace(238, 242, 247);
}  // namespace

AddressCardWindow::AddressCardWindow(WindowHost& host, const std::string& form) : FormWindow(host, form) {
    setFixedTitleBar(false);
    setKeyboard(Keyboard::NeverTakes);
    const QString caption = QString::fromStdString(AddressCards::caption(form));
    setWindowTitle(caption);
    if (form == "Form2") setCursor(Qt::SizeAllCursor);

    auto* name = new QLabel(caption, this);
    name->setObjectName(QStringLiteral("Header"));
    name->setGeometry(62, 0, kWidth - 70, kHeader - 2);
    name->setFont(sansFont(12, true));
    name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setPaletteColor(name, QPalette::WindowText, Qt::white);

    // The card is loaded: the host builds a window only for a loaded form.
    const std::vector<CardBox>* boxes = sim().cards.loadedBoxes(form);
    const int count = boxes ? static_cast<int>(boxes->size()) : 0;
    const QFont font = sansFont(9.75, true);
    for (int i = 0; i < count; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromStdString((*boxes)[i].control));
        box->setGeometry(kBoxX, kFirstBox + i * kBoxStep, kBoxWidth, kBoxHeight);
        box->setReadOnly(true);  // locked
        box->setFrame(false);
        box->setTextMargins(6, 0, 6, 0);
        box->setFont(font);
        box->setFocusPolicy(Qt::TabFocus);  // read with the keyboard once F6 brought it there
        box->setContextMenuPolicy(Qt::NoContextMenu);
        box->unsetCursor();  // the card's own pointer
        boxes_.push_back(box);
    }

    const int okY = kFirstBox + count * kBoxStep + 6;
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setGeometry((kWidth - 84) / 2, okY, 84, 26);
    ok->setFont(sansFont(8.25, true));
    ok->setFocusPolicy(Qt::TabFocus);
    connect(ok, &QPushButton::clicked, this, [this] { clickControl(QStringLiteral("OK")); });

    setFixedSize(kWidth, okY + 26 + 14);
    refresh();
}

void AddressCardWindow::refresh() {
    const std::vector<CardBox>* boxes = sim().cards.loadedBoxes(formName());
    if (!boxes) return;
    // Text in the system window colour on the box's red or green.
    const QColor text = QApplication::palette().color(QPalette::Base);
    for (std::size_t i = 0; i < boxes_.size() && i < boxes->size(); ++i) {
        const CardBox& b = (*boxes)[i];
        QLineEdit* box = boxes_[i];
        const QString shown = QString::fromStdString(b.text);
        if (box->text() != shown) {
            box->setText(shown);
            box->setCursorPosition(0);  // its start in view
        }
        box->setToolTip(shown);
        // Its colour says whether the interface is configured; assistive technology is told in words.
        const QString name = shown + (b.color == kGreen ? QStringLiteral(", configured") : QStringLiteral(", not configured"));
        if (box->accessibleName() != name) box->setAccessibleName(name);  // told only when it changes
        setPaletteColor(box, QPalette::Base, QColor::fromRgb(b.color));
        setPaletteColor(box, QPalette::Text, text);
    }
}

void AddressCardWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kFace);
    drawPicture(painter, QRect(0, 0, kWidth, kHeader), QStringLiteral(":/card.svg"));
}

}  // namespace brevik::windows
