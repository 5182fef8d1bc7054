#pragma once
// Form10, Form11, Form13, Form14, Form15, Form23, Form40: a challenge's checklist. Its task
// texts and read-only check boxes come from the engine's checklist catalogue; the boxes tick as
// the student completes tasks. The window stays above the others and never takes the keyboard,
// so the student types on at the console while the ticks appear.
#include <vector>

#include "WindowHost.h"

class QCheckBox;

namespace brevik {
struct ChecklistWindow;
}

namespace brevik::windows {

class ChecklistForm : public FormWindow {
    Q_OBJECT
public:
    ChecklistForm(WindowHost& host, const ChecklistWindow& list);
    void refresh() override;

    // The system desktop colour, the face of every checklist.
    static const QColor kDesktop;

protected:
    void showEvent(QShowEvent* event) override;

private:
    const ChecklistWindow& list_;
    std::vector<QCheckBox*> boxes_;  // in the catalogue's order
};

}  // namespace brevik::windows
