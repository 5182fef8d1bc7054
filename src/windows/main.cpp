// brevik: the simulator's windows.
#include <QApplication>

#include "CommandLine.h"
#include "Pictures.h"
#include "Simulator.h"
#include "WindowHost.h"

int main(int argc, char* argv[]) {
    // Options are read before any window system is opened, so --help and --version work on a
    // machine without a display, and a missing display is told in one line.
    const brevik::windows::Options options = brevik::windows::parseOptions(argc, argv);
    if (options.exitNow) return options.exitStatus;

    brevik::windows::watchStartUp();
    QApplication app(argc, argv);
    brevik::windows::endStartUpWatch();
    brevik::windows::nameApplication();
    // The main window's close box ends the program; hiding it (for the switch console) does not.
    QApplication::setQuitOnLastWindowClosed(false);

    brevik::Simulator sim;
    brevik::windows::WindowHost host(sim);  // also brings in the pictures
    QApplication::setWindowIcon(brevik::windows::pictureIcon(QStringLiteral(":/router.svg")));  // every window's icon
    brevik::windows::registerWindows(host);
    host.sync();
    return QApplication::exec();
}
