#pragma once
// The checklist windows: their task lists, and the ticks that the labs (challenges/labs/) set
// as the student completes tasks. A box belongs to a window that may not be loaded yet:
// ticking it loads the window invisibly. Each window and its tasks are defined once, in the
// file of its lab.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/challenges/ChecklistTasks.h"

namespace brevik {

class WindowRegistry;

struct ChecklistTask {
    std::string control;  // "Check1", "Check9(0)", "Check1(20)"
    std::string text;
    int column = 0;       // 0 left, 1 right (two-column windows)
};

struct ChecklistWindow {
    std::string form;
    std::string caption;
    int x, y, width, height;  // twips
    bool closeButton;         // a "Close" button (Command1); otherwise only the title-bar box
    std::vector<ChecklistTask> tasks;  // top to bottom
    // The window opens at (x, y); otherwise where the system puts new windows.
    bool placed = true;
};

// The catalogue of the windows (one per lab), in form-name order.
const std::vector<ChecklistWindow>& checklistWindows();
const ChecklistWindow* findChecklistWindow(std::string_view form);

class Checklists {
public:
    explicit Checklists(WindowRegistry& windows);

    // Ticks the task's box; loads its window when needed. Ticking a ticked box changes nothing.
    void tick(const Task& task);
    // Several tasks at once (the same step often completes a task on several windows).
    template <class... More>
    void tick(const Task& first, const More&... more) {
        tick(first);
        (tick(more), ...);
    }
    // Clears the task's box (the challenge set-up); loads its window when needed.
    void clear(const Task& task);
    // 1 when the task's box is ticked (0 while its window is not loaded).
    int value(const Task& task) const;

    // The same by window and box name.
    void tickControl(std::string_view form, std::string_view control);
    void clearControl(std::string_view form, std::string_view control);

    // The boxes of a loaded window by control name (empty when the window is not loaded).
    std::map<std::string, int> boxes(std::string_view form) const;
    int value(std::string_view form, std::string_view control) const;

    // How many ticks have been made since start-up: a watcher looks at the boxes again only
    // when this has changed.
    unsigned long long ticks() const { return ticks_; }

private:
    void setControl(std::string_view form, std::string_view control, int value);
    WindowRegistry& windows_;
    std::map<std::string, std::map<std::string, int>, std::less<>> state_;
    unsigned long long ticks_ = 0;
};

}  // namespace brevik
