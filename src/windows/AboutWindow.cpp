#include "windows/AboutWindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "script/Licence.h"
#include "windows/Pictures.h"
#include "windows/Twips.h"

namespace brevik::windows {

AboutWindow::AboutWindow(WindowHost& host) : FormWindow(host, "Form7") {
    // Fixed single border, no minimise or maximise box; a window of the main window, so that
    // the window system keeps it in front of it.
    const Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                                  Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    FormWindow* main = host.window("Form1");
    if (main) setParent(main, flags);
    else setWindowFlags(flags);
    setKeyboard(Keyboard::Leaves);
    setWindowTitle(QStringLiteral("About Brevik  Ver 3.0"));
    setFixedSize(480, 300);
    // The keys that reach every window, below the subtitle of the picture; the picture's own
    // text is told to assistive technology as the window's description.
    auto* keys = new QLabel(QStringLiteral("Keyboard: F6 and Shift+F6 go round the windows, Escape closes one;\n"
                                           "Alt+S challenges, Alt+T topology, Alt+1/2/3 routers."),
                            this);
    keys->setObjectName(QStringLiteral("Keys"));
    keys->setTextFormat(Qt::PlainText);
    keys->setGeometry(40, 192, 430, 34);
    QFont font = sansFont(8.25);
    keys->setFont(font);
    QPalette colours = keys->palette();
    colours.setColor(QPalette::WindowText, QColor(0x9f, 0xb8, 0xe6));
    keys->setPalette(colours);
    setAccessibleDescription(QStringLiteral("Brevik, version 3.0: router console lab simulator. Three lab routers, one "
                                            "switch, seven challenges. For the networking course. ") +
                             keys->text().replace(QLatin1Char('\n'), QLatin1Char(' ')));
    if (main) {
        const QRect over = main->geometry();
        move(over.center() - QPoint(width() / 2, height() / 2));
    }
}

void AboutWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawPicture(painter, rect(), QStringLiteral(":/about.svg"));
    // The copyright and the licence, in small print below the picture's text.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(10);
    painter.setFont(font);
    painter.setPen(QColor(0x9f, 0xb8, 0xe6));
    painter.drawText(QRect(40, 272, 404, 26), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("%1. %2").arg(QString::fromUtf8(kCopyrightLine), QString::fromUtf8(kLicenceShort)));
}

// Escape while the window has the keyboard (the main window closes it from the console too).
void AboutWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) close();
    else FormWindow::keyPressEvent(event);
}

}  // namespace brevik::windows
