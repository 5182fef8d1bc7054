#include "Labs.h"

#include "challenges/ChallengeSetup.h"
#include "challenges/Checklists.h"

namespace brevik {

namespace {
// By position in the challenge list. The ids are part of the report's output (CSV, JSON,
// --lab): never rename one.
constexpr const char* kLabIds[] = {"static-vlan", "static-routes", "ripv2", "ospf", "isis", "eigrp", "bgp"};
}  // namespace

const std::vector<Lab>& labs() {
    static const std::vector<Lab> all = [] {
        std::vector<Lab> out;
        const auto& catalogue = challengeCatalogue();
        static_assert(std::size(kLabIds) == std::tuple_size_v<std::decay_t<decltype(challengeCatalogue())>>);
        for (std::size_t p = 0; p < catalogue.size(); ++p)
            for (const char* form : catalogue[p].windowsShown)
                if (const ChecklistWindow* w = findChecklistWindow(form)) {
                    out.push_back({kLabIds[p], static_cast<int>(p), catalogue[p].entry, w});
                    break;
                }
        return out;
    }();
    return all;
}

const Lab* findLab(std::string_view id) {
    for (const Lab& lab : labs())
        if (lab.id == id) return &lab;
    return nullptr;
}

const Lab* labOfForm(std::string_view form) {
    for (const Lab& lab : labs())
        if (lab.window->form == form) return &lab;
    return nullptr;
}

std::string taskId(const Lab& lab, std::size_t index) { return lab.id + "." + std::to_string(index + 1); }

}  // namespace brevik
