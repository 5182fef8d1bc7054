#pragma once
// Form1: the router console on the left, the control panel on the right.
#include <array>

#include "Pictures.h"
#include "WindowHost.h"

class QListWidget;

namespace brevik::windows {

class ClickArea;
class ConsoleView;

class MainWindow : public FormWindow {
    Q_OBJECT
public:
    explicit MainWindow(WindowHost& host);
    void refresh() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void click(const char* control);
    QListWidget* challengeList();

    QList<PlacedPicture> face_;                      // background and picture boxes, drawn as one
    PictureBox* console_ = nullptr;                  // Picture2
    ConsoleView* consoleView_ = nullptr;             // Text1(0) ... Text1(24), txtCommandLine, VScroll1
    std::array<ClickArea*, 3> routerAreas_{};       // Command10, Image24, Image26
    QListWidget* challenge_ = nullptr;               // Challenge, built when first shown
};

}  // namespace brevik::windows
