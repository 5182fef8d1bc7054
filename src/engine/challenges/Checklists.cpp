#include "engine/challenges/Checklists.h"

#include <cassert>

#include "engine/WindowRegistry.h"

namespace brevik {

namespace {

// The tasks of a window in the order the window shows them, from their one definition.
template <std::size_t N>
std::vector<ChecklistTask> listed(const std::array<const Task*, N>& tasks) {
    std::vector<ChecklistTask> out;
    for (const Task* t : tasks) out.push_back({t->control, t->text, t->column});
    return out;
}

std::vector<ChecklistWindow> buildCatalogue() {
    using namespace tasks;
    return {
        {staticRoutes::kForm, "Chapter 2 Static Routes", 7875, 450, 4065, 7125, true, listed(staticRoutes::all)},
        {ripv2::kForm, "Chapter 2 -- RIPv2 Challenge", 7905, 525, 3990, 7515, true, listed(ripv2::all)},
        {ospf::kForm, "Chapter 3 OSPF Challenge", 7635, 375, 4335, 7515, true, listed(ospf::all)},
        {eigrp::kForm, "Chapter 3 EIGRP Challenge", 7995, 450, 3990, 7530, true, listed(eigrp::all)},
        {bgp::kForm, "Chapter 8 Router - BGP Challenge", 7110, 450, 4785, 7215, true, listed(bgp::all)},
        {vlan::kForm, "Static VLAN Configuration", 555, 915, 9645, 4500, false, listed(vlan::all)},
        {isis::kForm, "Chapter 3 ISIS Challenge", 120, 420, 9690, 5505, false, listed(isis::all), false},
    };
}

}  // namespace

const std::vector<ChecklistWindow>& checklistWindows() {
    static const std::vector<ChecklistWindow> catalogue = buildCatalogue();
    return catalogue;
}

const ChecklistWindow* findChecklistWindow(std::string_view form) {
    for (const auto& w : checklistWindows())
        if (w.form == form) return &w;
    return nullptr;
}

Checklists::Checklists(WindowRegistry& windows) : windows_(windows) {
    for (const auto& w : checklistWindows()) {
        const std::string form = w.form;
        windows_.onLoad(form, [this, form] {
            auto& boxes = state_[form];
            boxes.clear();
            for (const auto& t : findChecklistWindow(form)->tasks) boxes[t.control] = 0;
        });
        windows_.onUnload(form, [this, form] { state_.erase(form); });
    }
}

void Checklists::tick(const Task& task) { tickControl(task.form, task.control); }

void Checklists::clear(const Task& task) { clearControl(task.form, task.control); }

int Checklists::value(const Task& task) const { return value(task.form, task.control); }

void Checklists::tickControl(std::string_view form, std::string_view control) { setControl(form, control, 1); }

void Checklists::clearControl(std::string_view form, std::string_view control) { setControl(form, control, 0); }

void Checklists::setControl(std::string_view form, std::string_view control, int value) {
    windows_.touch(std::string(form));
    auto it = state_.find(form);
    if (it == state_.end()) return;
    auto box = it->second.find(std::string(control));
    assert(box != it->second.end() && "no such check box");
    if (box == it->second.end()) return;
    box->second = value;
    if (value == 1) ++ticks_;
    if (windows_.onChanged) windows_.onChanged(std::string(form));
}

std::map<std::string, int> Checklists::boxes(std::string_view form) const {
    auto it = state_.find(form);
    return it == state_.end() ? std::map<std::string, int>{} : it->second;
}

int Checklists::value(std::string_view form, std::string_view control) const {
    auto it = state_.find(form);
    if (it == state_.end()) return 0;
    auto box = it->second.find(std::string(control));
    return box == it->second.end() ? 0 : box->second;
}

}  // namespace brevik
