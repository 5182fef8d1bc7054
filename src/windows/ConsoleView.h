#pragma once
// The view of a console, shared by the main window's router console and the switch window:
// its screen lines (Text1(0) ...), its command line (txtCommandLine) and, where the console
// has one, its scroll bar (VScroll1), laid out on the console's picture. It draws everything
// from the engine's console; keys and clicks go to the engine through the command line.
//
// Around that it behaves as a terminal does: a click anywhere on it gives the command line the
// keyboard, Tab stays there, the mouse wheel and Shift+PageUp/PageDown page the scroll-back
// (through the scroll bar, as a move of the bar does), the screen lines can be selected with
// the mouse and copied (Ctrl+C while text is selected, Ctrl+Shift+C, Ctrl+Insert, the context menu), and the context menu
// pastes.
#include <QColor>
#include <QRect>
#include <QStringList>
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
    std::vector<QRect> lines;  // the screen lines, top first, in the picture's pixels
    QRect commandLine;
    QRect scrollBar;  // null: the console has no scroll bar
    QColor text{206, 236, 212};  // the consoles' phosphor green
    QColor screen{11, 20, 15};   // the dark screen the lines lie on
    QString name;                // what assistive technology calls the console
};

class ConsoleView : public QWidget {
    Q_OBJECT
public:
    // Fills `parent`, which is the console's picture, laid out at the given size.
    ConsoleView(WindowHost& host, const ConsoleLayout& layout, QWidget* parent);

    // Redraws the lines, the command line and the scroll bar from the engine.
    void draw(const Console& console, const ScrollBar* bar = nullptr);

    // Lays the console out again on its picture (call after the picture was resized). `scale`
    // is the size of the window against its given size: the text and the margins grow with it;
    // where the picture is larger than its given size times `scale`, the screen lines take the
    // extra width and spread over the extra height. `textScale` (at most 1) makes the text
    // smaller than the lines would hold.
    void place(const QSize& givenPictureSize, double scale, double textScale = 1.0);
    int textPixels() const;
    // The screen lines and the command line together, in this view's coordinates.
    QRect screenArea() const;

    CommandLineEdit* commandLine() const { return commandLine_; }
    QScrollBar* scrollBar() const { return scrollBar_; }
    ScreenLine* screenLine(int i) const { return lines_.at(static_cast<std::size_t>(i)); }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    QStringList shownLines() const;  // the screen lines' text, top first
    // Names the console for assistive technology ("Router B console"); its command line is
    // named after it.
    void setName(const QString& name);

    // The selected text of the screen lines, one line per screen line, joined with line feeds.
    QString selectedText() const;
    void copy() const;       // the selection to the clipboard
    void selectAll();        // every screen line
    void clearSelection();
    // Moves the scroll-back view by `lines` (negative: towards older lines) through the scroll bar.
    void scrollBy(int lines);

signals:
    void scrolled(int value);  // the scroll bar moved (by the student, the wheel or the keys)

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Point {
        int line = 0;
        int position = 0;
    };
    Point pointAt(const QPoint& at) const;  // the nearest character boundary of a screen line
    bool onLines(const QPoint& at) const;   // within the column of the screen lines
    void select(Point from, Point to);
    void offerSelection() const;            // to the X11 primary selection, as terminals do
    void takeKeyboard();

    WindowHost& host_;
    ConsoleLayout given_;
    std::vector<ScreenLine*> lines_;
    CommandLineEdit* commandLine_ = nullptr;
    QScrollBar* scrollBar_ = nullptr;
    Point anchor_, head_;    // where the mouse selection started and where it is now
    Point selFrom_, selTo_;  // the selection, in reading order
    bool selecting_ = false;
    bool hasSelection_ = false;
    int wheelAngle_ = 0;  // eighths of a degree not yet turned into lines
    int commandStart() const;  // where the command line starts in the terminal's text
    void tellBurst();          // tells assistive technology what the burst of drawing changed

    // The console's output steps and the scroll bar at the last drawing (the lines the screen
    // scrolled since are the steps taken since).
    long long toldSteps_ = -1;
    int toldScroll_ = 0;
    int toldScrollMaximum_ = 0;
    // The burst of drawing not yet told to assistive technology: the terminal's lines, caret
    // and output steps before it, and whether the student kept to the foot of the scroll-back.
    struct Burst {
        bool open = false;
        QStringList before;
        int caretBefore = 0;
        long long steps = -1;
        bool sameView = true;
        int scroll = 0;  // the scroll bar's value
    } burst_;
};

}  // namespace brevik::windows
