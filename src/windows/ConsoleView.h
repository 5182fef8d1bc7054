#pragma once
// The view of a console, shared by the main window's router console and the switch window:
// its screen lines (Text1(0) ...), its command line (txtCommandLine) and, where the console
// has one, its scroll bar (VScroll1), laid out on the console's picture. It draws everything
// from the engine's console; keys and clicks go to the engine through the command line.
#include <QColor>
#include <QRect>
#include <QWidget>
#include <vector>

class QScrollBar;

namespace brevik {
class Console;
class ScrollBar;
}  // namespace brevik

namespace brevik::windows {

class CommandLineEdit;
class ScreenLine;
class WindowHost;

struct ConsoleLayout {
    std::vector<QRect> lines;  // the screen lines, top first, in the parent's pixels
    QRect commandLine;
    QRect scrollBar;  // null: the console has no scroll bar
    QColor text{206, 236, 212};  // the consoles' phosphor green
};

class ConsoleView : public QWidget {
    Q_OBJECT
public:
    // Fills `parent`, which is the console's picture.
    ConsoleView(WindowHost& host, const ConsoleLayout& layout, QWidget* parent);

    // Redraws the lines, the command line and the scroll bar from the engine.
    void draw(const Console& console, const ScrollBar* bar = nullptr);

    CommandLineEdit* commandLine() const { return commandLine_; }
    QScrollBar* scrollBar() const { return scrollBar_; }

signals:
    void scrolled(int value);  // the student moved the scroll bar

private:
    std::vector<ScreenLine*> lines_;
    CommandLineEdit* commandLine_ = nullptr;
    QScrollBar* scrollBar_ = nullptr;
};

}  // namespace brevik::windows
