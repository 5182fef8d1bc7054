#pragma once
// The hint beside a checklist: a small window that never takes the keyboard, opened beside the
// checklist and clear of the console's screen lines, holding the hint's words. A screen reader
// reads each hint as it is shown (an announcement, and the text's accessible name).
#include <QWidget>

class QLabel;

namespace brevik::windows {

class WindowHost;

class HintPanel : public QWidget {
    Q_OBJECT
public:
    HintPanel(WindowHost& host, QWidget* checklist);
    // Shows `text` under `title` ("Hint 1 of 2: FA 0/0 is Configured") beside the checklist.
    void showHint(const QString& title, const QString& text);
    // The hint shown gets `text` in place of its text; only `spoken` is read out (nothing when
    // it is empty).
    void updateText(const QString& text, const QString& spoken);
    QString text() const;

private:
    void place();
    void fit();
    WindowHost& host_;
    QWidget* checklist_;
    QLabel* title_;
    QLabel* text_;
    bool placed_ = false;
};

}  // namespace brevik::windows
