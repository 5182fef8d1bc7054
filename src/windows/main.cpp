// brevik: the simulator's windows.
#include <QApplication>
#include <QIcon>

#include "Simulator.h"
#include "WindowHost.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brevik"));
    QApplication::setApplicationVersion(QStringLiteral("3.0"));
    // The main window's close box ends the program; hiding it (for the switch console) does not.
    QApplication::setQuitOnLastWindowClosed(false);

    brevik::Simulator sim;
    brevik::windows::WindowHost host(sim);  // also brings in the pictures
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/router.svg")));  // every window's icon
    brevik::windows::registerWindows(host);
    host.sync();
    return QApplication::exec();
}
