#include "DiagramWindow.h"

#include <QApplication>
#include <QLabel>

#include "Palette.h"
#include "Pictures.h"
#include "Twips.h"

namespace brevik::windows {

DiagramWindow::DiagramWindow(WindowHost& host) : FormWindow(host, "Form16") {
    setFixedTitleBar(false);
    setKeyboard(Keyboard::NeverTakes);
    setWindowTitle(QStringLiteral("BGP"));
    setFixedSize(520, 340);

    // bgp.svg is 600 pixels wide; its 80-pixel left margin lies outside the window.
    auto* picture = new PictureBox(QStringLiteral(":/bgp.svg"), this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setGeometry(-80, 0, 600, 340);
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);  // a click reaches the window

    // The provider's end of the serial link, above the link left of its router.
    auto* label = new QLabel(QStringLiteral("(.1)"), picture);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(444, 97, 38, 26);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(serifFont(14.25));
    label->setAutoFillBackground(true);
    setPaletteColor(label, QPalette::Window, QApplication::palette().color(QPalette::Base));  // the system window colour
    setPaletteColor(label, QPalette::WindowText, QColor(20, 20, 20));
}

}  // namespace brevik::windows
