/*
 * Shows a host's TCP/IP dialog. Three line edits and an OK click area are laid over a painted
 * picture, chosen by form name, at coordinates taken from that picture. Each edit the student
 * types is passed to the simulator as the form's Text1 to Text3. refresh() copies the simulator's
 * loaded texts back into the boxes. Return in any box, or a click on the OK area, clicks the close
 * image control.
 */
#include "windows/HostDialogWindow.h"

#include <QLineEdit>
#include <QPainter>

#include "windows/Pictures.h"
#include "engine/Scenario.h"
#include "engine/Simulator.h"
#include "windows/Twips.h"

namespace brevik::windows {

namespace {
// The two dialog pictures: their size and the left edge of their three address fields, which
// stand 30 pixels apart from y 160, 168 x 22 each. The OK button is 88 x 26, 10 pixels from
// the right and 8 from the bottom.
struct DialogPicture {
    const char* resource;
    int width, height;
    int fieldX;
};
constexpr DialogPicture kSmall{":/hostdialog.svg", 400, 310, 196};
constexpr DialogPicture kLarge{":/hostdialog-large.svg", 420, 440, 216};
constexpr int kFieldTop = 160, kFieldStep = 30, kFieldWidth = 168, kFieldHeight = 22;
}  // namespace

HostDialogWindow::HostDialogWindow(WindowHost& host, const scenario::HostDialogText& dialog)
    : FormWindow(host, dialog.form) {
    const std::string form = dialog.form;
    // Only Form3 and Form6 use the small picture; every other form gets the large one.
    const DialogPicture& picture = (form == "Form3" || form == "Form6") ? kSmall : kLarge;
    picture_ = QString::fromLatin1(picture.resource);
    setFixedTitleBar(false);
    setKeyboard(Keyboard::Leaves);
    setWindowTitle(QStringLiteral("Internet Protocol (TCP/IP) Properties"));
    // The size is fixed to the picture, so the fields and the OK area stay over the parts drawn
    // for them.
    setFixedSize(picture.width, picture.height);
    setAttribute(Qt::WA_OpaquePaintEvent);

    const QString closeImage = QString::fromLatin1(dialog.closeImage);
    const QFont font = sansFont(9);
    for (int i = 0; i < 3; ++i) {
        const QString name = QStringLiteral("Text%1").arg(i + 1);
        auto* box = new QLineEdit(this);
        box->setObjectName(name);
        // The inset of 2 on each side keeps the edit inside the drawn border. For example, the
        // first small field, 196,160 at 168 x 22, becomes 198,162 at 164 x 18.
        box->setGeometry(QRect(picture.fieldX, kFieldTop + i * kFieldStep, kFieldWidth, kFieldHeight).adjusted(2, 2, -2, -2));
        box->setFrame(false);  // the picture draws the field
        box->setFont(font);
        box->setTextMargins(3, 0, 3, 0);
        box->setFocusPolicy(Qt::StrongFocus);
        static const char* const kFieldNames[] = {"IP address", "Subnet mask", "Default gateway"};
        box->setAccessibleName(QString::fromLatin1(kFieldNames[i]));
        // textEdited fires only on the user's edits, not on setText(), so refresh() does not send
        // texts back into the simulator.
        connect(box, &QLineEdit::textEdited, this, [this, name](const QString& text) {
            const std::string target = formName() + "." + name.toStdString();
            this->host().act([this, &target, &text] {
                // The work is noted before the text is set, within the same act.
                this->host().noteWork();
                sim().setText(target, text.toStdString());
            });
        });
        // Return presses OK, as in any dialog.
        connect(box, &QLineEdit::returnPressed, this, [this, closeImage] { clickControl(closeImage); });
        boxes_[i] = box;
    }

    auto* ok = new ClickArea(this);
    ok->setObjectName(closeImage);
    // For the small picture, this puts OK at 400-10-88 = 302 and 310-8-26 = 276.
    ok->setGeometry(picture.width - 10 - 88, picture.height - 8 - 26, 88, 26);
    ok->setAccessibleName(QStringLiteral("OK"));
    ok->setFocusPolicy(Qt::TabFocus);
    connect(ok, &ClickArea::clicked, this, [this, closeImage] { clickControl(closeImage); });
    // Filled at once, so a dialog opened for a host already set up shows its texts.
    refresh();
}

void HostDialogWindow::refresh() {
    const std::array<std::string, 3>* texts = sim().hosts.loadedTexts(formName());
    // Null when nothing is loaded for this form; the boxes are then left as they are.
    if (!texts) return;
    for (int i = 0; i < 3; ++i) {
        const QString text = QString::fromStdString((*texts)[i]);
        // Setting only what differs avoids resetting the cursor in a box whose text already
        // matches.
        if (boxes_[i]->text() != text) boxes_[i]->setText(text);
    }
}

void HostDialogWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The picture covers the whole rect, which is why the window is marked as opaquely painted and
    // no background is erased.
    drawPicture(painter, rect(), picture_);
}

}  // namespace brevik::windows
