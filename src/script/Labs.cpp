/*
 * Builds the graded labs once, in the order of kAllLabs, and finds one of them by id or by its
 * checklist's form, each by a linear search; task ids number the tasks from 1.
 */
#include "script/Labs.h"

#include "engine/challenges/Checklists.h"
#include "engine/challenges/labs/AllLabs.h"

namespace brevik {

const std::vector<GradedLab>& labs() {
    static const std::vector<GradedLab> all = [] {
        std::vector<GradedLab> out;
        for (std::size_t p = 0; p < kAllLabs.size(); ++p) {
            const Lab& lab = *kAllLabs[p];
            // The position is the lab's index in kAllLabs, and the window is whatever
            // findChecklistWindow gives for the lab's checklist form.
            out.push_back({std::string(lab.id), static_cast<int>(p), lab.entry, findChecklistWindow(lab.checklist.form)});
        }
        return out;
    }();
    return all;
}

const GradedLab* findLab(std::string_view id) {
    for (const GradedLab& lab : labs())
        if (lab.id == id) return &lab;
    return nullptr;
}

const GradedLab* labOfForm(std::string_view form) {
    for (const GradedLab& lab : labs())
        if (lab.window->form == form) return &lab;
    return nullptr;
}

std::string taskId(const GradedLab& lab, std::size_t index) { return lab.id + "." + std::to_string(index + 1); }

}  // namespace brevik
