// The yardstick of the start-up comparison: a bare Qt window holding one line edit, shown as
// the simulator shows its main window, the process ending at its first paint.
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include "windows/FirstPaint.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    auto* edit = new QLineEdit(&window);
    edit->setGeometry(32, 504, 441, 17);
    window.resize(792, 572);
    new ExitAtFirstPaint(&window);
    window.show();
    edit->setFocus();
    return QApplication::exec();
}
