#include "script/Labs.h"

#include "engine/challenges/ChallengeSetup.h"
#include "engine/challenges/Checklists.h"
#include "engine/challenges/Lab.h"

namespace brevik {

const std::vector<GradedLab>& labs() {
    static const std::vector<GradedLab> all = [] {
        std::vector<GradedLab> out;
        const auto& catalogue = challengeCatalogue();
        for (std::size_t p = 0; p < catalogue.size(); ++p)
            for (const char* form : catalogue[p].windowsShown)
                if (const ChecklistWindow* w = findChecklistWindow(form)) {
                    out.push_back({catalogue[p].lab->id, static_cast<int>(p), catalogue[p].entry, w});
                    break;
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
