#pragma once
// Form1: the router console on the left, the control panel on the right.
#include <array>
#include <string>

#include "WindowHost.h"

class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace brevik::windows {

class ClickArea;
class CommandLineEdit;
class PictureBox;

class MainWindow : public FormWindow {
    Q_OBJECT
public:
    // The property of a screen-line label that holds its whole text (the label draws its start).
    static constexpr const char* kLineProperty = "line";

    explicit MainWindow(WindowHost& host);
    void refresh() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void click(const char* control);
    void showScreenLine(QLabel* line, const std::string& text);

    PictureBox* console_ = nullptr;                  // Picture2
    std::array<QLabel*, 25> screenLines_{};         // Text1(0) ... Text1(24)
    CommandLineEdit* commandLine_ = nullptr;         // txtCommandLine
    QScrollBar* scrollBar_ = nullptr;                // VScroll1
    std::array<ClickArea*, 3> routerAreas_{};       // Command10, Image24, Image26
    QListWidget* challenge_ = nullptr;               // Challenge
};

}  // namespace brevik::windows
