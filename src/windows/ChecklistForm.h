#pragma once
// Form10, Form11, Form13, Form14, Form15, Form23, Form40: a challenge's checklist. Its task
// texts and read-only check boxes come from the engine's checklist catalogue; the boxes tick as
// the student completes tasks. The window stays above the others and never takes the keyboard,
// so the student types on at the console while the ticks appear.
//
// Its Hint button (and F1, on a task or at the console) shows a hint for the selected task, or
// the first one not done, beside the checklist: first where and which command family, at a
// second press the exact lines and the way there from where the console is. Each hint shown
// goes into the recording. After a line that tried the hint's task and ticked nothing, the
// hint says what differs from the task's line.
#include <cstdint>
#include <string>
#include <vector>

#include "windows/WindowHost.h"

class QCheckBox;
class QPushButton;

namespace brevik {
struct ChecklistWindow;
}

namespace brevik::windows {

class ChecklistForm : public FormWindow {
    Q_OBJECT
public:
    ChecklistForm(WindowHost& host, const ChecklistWindow& list);
    void refresh() override;

    // Shows a hint for task `task` (its index, top to bottom); when `task` is -1, for the task
    // last clicked, or (always with `firstOpen`) the first one not done. The same task again
    // gives the second level.
    void askHint(int task = -1, bool firstOpen = false);
    // The checklist a hint key pressed in `window` is for: `window` itself when it is a shown
    // checklist, else the shown checklist of the chosen challenge; null when hints are off.
    static ChecklistForm* forHint(WindowHost& host, QWidget* window);
    // The index of the task box that has the keyboard (-1: none).
    int taskWithKeyboard() const;
    // The hint shown ("" before any).
    QString hintText() const;

    // The system desktop colour, the face of every checklist.
    static const QColor kDesktop;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const ChecklistWindow& list_;
    std::vector<QCheckBox*> boxes_;  // in the catalogue's order
    std::vector<QWidget*> labels_;   // the task texts, in the same order
    QPushButton* hintButton_ = nullptr;
    class HintPanel* panel_ = nullptr;
    int selected_ = -1;   // the task last clicked
    // After each line entered: the shown hint's note on what differs from its task's line
    // (lineNote), told when it changes.
    void updateLineNote();
    int shownTask_ = -1;  // the task of the hint shown, and its level
    int shownLevel_ = 0;
    QString withNote() const;  // the hint shown with its note
    QString shownText_, shownTail_;  // the hint shown, before and after its note
    std::string shownNote_;
    std::uint64_t noteLine_ = 0;  // the line entered that the note was made after
};

}  // namespace brevik::windows
