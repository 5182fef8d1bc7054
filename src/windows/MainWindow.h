#pragma once
// Form1: the router console on the left, the control panel on the right.
//
// At its given size (792 x 572 pixels) every control stands at its given place. The window can
// be resized and maximised: the panel keeps its layout at the window's scale (the smaller of
// width and height against the given size), and the console takes the extra width, up to a
// shape that still reads as a console; what is left over stays around the whole as margins, so
// that nothing is stretched out of its proportions. The zoom keys step the window's scale; the size is
// remembered between runs.
#include <array>

#include <QFont>

#include "windows/Pictures.h"
#include "windows/WindowHost.h"

class QAction;
class QListWidget;
class QTimer;

namespace brevik::windows {

class ClickArea;
class ConsoleView;
class QuizWindow;

class MainWindow : public FormWindow {
    Q_OBJECT
public:
    static constexpr QSize kGivenSize{792, 572};

    explicit MainWindow(WindowHost& host);
    ~MainWindow() override;
    void refresh() override;

    ConsoleView* console() const { return consoleView_; }
    // The window's size against its given size: the scale of the panel and the console's text.
    double scale() const;
    // +1: one step larger, -1: one step smaller, 0: the given size. A window that cannot change
    // its size (maximised) makes the console's text smaller or larger instead, within its lines.
    void zoom(int step);
    // In global coordinates: the console (its frame picture), and the panel's controls above
    // the lab picture (the buttons, the routers, Quizzes), which lab windows leave uncovered.
    QRect consoleArea() const;
    QRect panelControlsArea() const;
    // The quiz window, made when a round first starts (null before).
    QuizWindow* quizWindow() const { return quiz_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // A control of the panel: its given place and font; it is laid out at the window's scale.
    struct PanelControl {
        QWidget* widget;
        QRect given;
        QFont font;
        bool scaleFont;
    };

    void click(const char* control);
    QListWidget* challengeList();
    void addToPanel(QWidget* widget, const QRect& given, bool scaleFont = true);
    void layOut();
    void rememberSize();

    QList<PlacedPicture> face_;                      // background and picture boxes, drawn as one
    QList<PanelControl> panel_;
    PictureBox* console_ = nullptr;                  // Picture2
    QWidget* frame_ = nullptr;                       // Commandframe
    ConsoleView* consoleView_ = nullptr;             // Text1(0) ... Text1(24), txtCommandLine, VScroll1
    std::array<ClickArea*, 3> routerAreas_{};       // Command10, Image24, Image26
    QListWidget* challenge_ = nullptr;               // Challenge, built when first shown
    QAction* closeAbout_ = nullptr;                  // Escape while the About window is open
    QTimer* rememberLater_ = nullptr;
    double textScale_ = 1.0;                         // below 1: the text smaller than its lines
    QuizWindow* quiz_ = nullptr;                     // follows the engine's quiz round
};

}  // namespace brevik::windows
