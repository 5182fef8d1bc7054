#pragma once
// A task of a checklist window: its window, the check box in front of it and its text (blank
// for blank). Each lab defines its tasks in its own file (labs/) and ticks them by name there,
// so a task that does not exist does not compile.
#include <array>

namespace brevik {

struct Task {
    // Explicit, so that a brace list in a call cannot stand in for a task defined below.
    explicit constexpr Task(const char* form_, const char* control_, const char* text_, int column_ = 0)
        : form(form_), control(control_), text(text_), column(column_) {}

    const char* form;     // the checklist window
    const char* control;  // its check box: "Check1", "Check9(0)", "Check1(20)"
    const char* text;     // the task as the window shows it
    int column;           // 0 left, 1 right (the two-column windows)

    // The same box and text on another window (the OSPF and EIGRP lists share their first nine).
    constexpr Task on(const char* otherForm) const { return Task(otherForm, control, text, column); }
};

}  // namespace brevik
