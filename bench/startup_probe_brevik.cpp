// The simulator's start-up as the program runs it (src/windows/main.cpp), the process ending at
// the main window's first paint.
#include <QApplication>

#include "../src/windows/CommandLine.h"
#include "../src/windows/MainWindow.h"
#include "../src/windows/Pictures.h"
#include "../src/windows/WindowHost.h"
#include "FirstPaint.h"
#include "Simulator.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    brevik::windows::nameApplication();
    QApplication::setQuitOnLastWindowClosed(false);

    brevik::Simulator sim;
    brevik::windows::WindowHost host(sim);
    QApplication::setWindowIcon(brevik::windows::pictureIcon(QStringLiteral(":/router.svg")));
    brevik::windows::registerWindows(host);
    // Watch the main window from its creation on: the host builds and shows it in sync().
    host.registerForm("Form1", [](brevik::windows::WindowHost& h) {
        auto* w = new brevik::windows::MainWindow(h);
        new ExitAtFirstPaint(w);
        return w;
    });
    host.sync();
    return QApplication::exec();
}
