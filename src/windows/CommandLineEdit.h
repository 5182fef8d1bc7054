#pragma once
// The console's command line. It never edits its own text: every key, paste, input-method
// commit and click goes to the engine, and the text and caret are then drawn from the
// engine's command line.
#include <string>
#include <vector>

#include <QLineEdit>

#include "engine/console/Keys.h"

namespace brevik {
class Console;
class TextBox;
}

namespace brevik::windows {

class WindowHost;

class CommandLineEdit : public QLineEdit {
    Q_OBJECT
public:
    CommandLineEdit(WindowHost& host, QWidget* parent);

    // Draws the engine's command line: its text and its caret (counted in characters). A long
    // line is shown as a stretch of kShownUnits around the caret, so typing stays quick on
    // lines of any length; shownFrom() is where that stretch starts (in UTF-16 units).
    void showTextBox(const TextBox& box);
    int shownFrom() const { return shownFrom_; }
    static constexpr int kShownUnits = 256;

    // Pastes text as the context menu does: its lines are entered one by one (no key-down), up
    // to the first line that the console does not take (offered again or rejected).
    void pasteText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // Hands key presses to the engine. Each entered line is one event of its own: when its
    // answer waits out a pause, the rest follows once the pause is over, before any key
    // pressed since.
    void deliver(std::vector<KeyPress> presses);
    void showEdit(const QString& shown);

    WindowHost& host_;
    int shownFrom_ = 0;
};

// Position in UTF-16 units of the character position `characters` of `text`.
int utf16Position(const QString& text, int characters);

}  // namespace brevik::windows
