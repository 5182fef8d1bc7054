#pragma once
// The quiz window: one question of the round at a time with its four choices, Check, then
// right or wrong with the worked explanation, Next; at the end the score, the questions
// missed with their explanations, and New round. It shows the round the engine runs
// (Simulator::quiz) and forwards Check, Next, New round and its close box to the engine.
//
// It takes the keyboard while open: 1 to 4 or the arrows choose, Return checks and then goes
// on, Escape closes; the zoom keys scale it. Closed, it gives the keyboard back to the console.
#include <array>

#include <QWidget>

class QButtonGroup;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace brevik::windows {

class WindowHost;

class QuizWindow : public QWidget {
    Q_OBJECT
public:
    // At scale 1 the window's given size; it grows with the scale.
    static constexpr QSize kGivenSize{560, 440};

    // It first opens beside the console, in the checklist slot or the free area, never over the
    // console's screen lines (see WindowHost::placeBesideConsole).
    QuizWindow(WindowHost& host, double scale);
    // Shows, hides and redraws the window from the engine's round.
    void refresh();
    double scale() const { return scale_; }
    void setScale(double scale);
    // The choice selected but not yet checked (0 to 3), or -1.
    int selected() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool handleKey(int key);  // true when the key was the window's
    void select(int choice);
    void check();
    void next();
    void newRound();
    void applyScale();
    void tell(bool opening, const QString& now);

    WindowHost& host_;
    bool placed_ = false;
    double scale_ = 1.0;
    int shownQuestion_ = -1;  // the question the choices were last filled for
    unsigned shownSeed_ = 0;
    QString told_;  // what assistive technology was last told
    QLabel* progress_ = nullptr;
    QLabel* seed_ = nullptr;
    QLabel* question_ = nullptr;
    std::array<QRadioButton*, 4> choices_{};       // each with its number only ("&1")
    std::array<QLabel*, 4> choiceTexts_{};         // and its text beside it, wrapped to the window
    QButtonGroup* group_ = nullptr;
    QLabel* result_ = nullptr;
    QPlainTextEdit* summary_ = nullptr;
    QPushButton* check_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* newRound_ = nullptr;
};

}  // namespace brevik::windows
