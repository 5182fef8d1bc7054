#include "AboutWindow.h"

#include <QPainter>

#include "Pictures.h"

namespace brevik::windows {

AboutWindow::AboutWindow(WindowHost& host) : FormWindow(host, "Form7") {
    // Fixed single border, no minimise or maximise box.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("About Brevik  Ver 3.0"));
    setFixedSize(480, 300);
}

void AboutWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawPicture(painter, rect(), QStringLiteral(":/about.svg"));
}

}  // namespace brevik::windows
