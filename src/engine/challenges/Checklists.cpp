/*
 * Builds the catalogue of checklist windows once, from every lab's checklist, and keeps the tick
 * state of each loaded window. The constructor hooks every catalogued window into the registry: a
 * load creates a zero box for each of its tasks and an unload forgets them, so closing a window
 * loses its ticks. Ticks and clears go through setControl, which touches the window first, so a
 * box can be set while its window is hidden.
 */
#include "engine/challenges/Checklists.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "engine/WindowRegistry.h"
#include "engine/challenges/labs/AllLabs.h"

namespace brevik {

namespace {

// The number after the four-letter prefix: "Form23" gives 23.
int formNumber(std::string_view form) { return std::atoi(std::string(form.substr(4)).c_str()); }

// The labs' checklist windows in form-name order ("Form10" before "Form23").
std::vector<ChecklistWindow> buildCatalogue() {
    std::vector<ChecklistWindow> out;
    for (const Lab* lab : kAllLabs) {
        const LabChecklist& c = lab->checklist;
        ChecklistWindow w{c.form, c.caption, c.x, c.y, c.width, c.height, c.closeButton, {}, c.placed};
        for (const Task* t : c.tasks) w.tasks.push_back({t->control, t->text, t->column});
        out.push_back(std::move(w));
    }
    // Numeric order, so a name like Form9 comes before Form10, where string order would put it
    // after.
    std::sort(out.begin(), out.end(), [](const ChecklistWindow& a, const ChecklistWindow& b) {
        return formNumber(a.form) < formNumber(b.form);
    });
    return out;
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
            // Emptying first makes a reload start with every box unticked and only this window's
            // controls present.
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
    // A window with no load step, one outside the catalogue, has no state and is ignored.
    if (it == state_.end()) return;
    auto box = it->second.find(std::string(control));
    assert(box != it->second.end() && "no such check box");
    if (box == it->second.end()) return;
    box->second = value;
    // Clears leave the counter alone, so the set-up's clears do not advance ticks().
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
