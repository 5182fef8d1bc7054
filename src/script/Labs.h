#pragma once
// The labs as the grading report names them: a stable id per challenge list entry
// ("static-routes") and per task (the lab's id and the task's number, "static-routes.3"),
// whatever the windows' control names are.
#include <string>
#include <string_view>
#include <vector>

namespace brevik {

struct ChecklistWindow;

struct GradedLab {
    std::string id;                  // "static-routes"
    int position = 0;                // in the challenge list
    std::string entry;               // "Chapter 2 - Static Routes"
    const ChecklistWindow* window;   // its checklist
};

// The labs in the order of the challenge list.
const std::vector<GradedLab>& labs();
const GradedLab* findLab(std::string_view id);
// The lab whose checklist is `form` (null for a window that is no lab's checklist).
const GradedLab* labOfForm(std::string_view form);
// "static-routes.3" for the third task from the top.
std::string taskId(const GradedLab& lab, std::size_t index);

}  // namespace brevik
