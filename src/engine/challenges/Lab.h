#pragma once
// A lab, declared whole in one file of labs/: its catalogue entry, its checklist window and
// tasks, what choosing it sets up, and which rule ticks each task on which device under which
// further condition. Everything is constant data, checked when it is compiled
// (labs/AllLabs.h): a task that nothing can tick, or two labs with one id, do not build.
// The consoles only report which rule answered a line on which device (console/ConsoleHost.h);
// the simulator ticks from here.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

#include "engine/challenges/ChecklistTasks.h"

namespace brevik {

class LabView;

inline constexpr int kAnyDevice = -1;

// A short list of constant values (the rules of a tick, the windows a set-up shows), written
// in place as a brace list.
template <class T, std::size_t N>
class FewOf {
public:
    constexpr FewOf() = default;
    constexpr FewOf(std::initializer_list<T> items) {
        for (const T& item : items) items_[count_++] = item;  // more than N does not compile
    }
    constexpr void push(const T& item) { items_[count_++] = item; }  // more than N is not constant
    constexpr const T* begin() const { return items_.data(); }
    constexpr const T* end() const { return items_.data() + count_; }
    constexpr std::size_t size() const { return count_; }
    constexpr std::span<const T> all() const { return {items_.data(), count_}; }
    constexpr bool empty() const { return count_ == 0; }
    constexpr const T& operator[](std::size_t i) const { return items_[i]; }

private:
    std::array<T, N> items_{};
    std::size_t count_ = 0;
};

// One way to tick a task: one of `rules` answered on `device` (kAnyDevice: any) and `when`
// holds on the state the answer left behind (null: always).
struct TaskTick {
    const Task* task;
    FewOf<std::string_view, 4> rules;
    int device = kAnyDevice;
    bool (*when)(const LabView&) = nullptr;
};

// The checklist window: its caption, where it opens and how big it is (twips), and its tasks
// top to bottom.
struct LabChecklist {
    const char* form;
    const char* caption;
    int x, y, width, height;
    bool closeButton;  // a "Close" button (Command1); otherwise only the title-bar box
    std::span<const Task* const> tasks;
    bool placed = true;  // it opens at (x, y); otherwise where the system puts new windows
};

// The border of the main window's router click areas after the set-up.
enum class RouterHighlight { Unchanged, None, RouterA };

// What choosing the lab's entry in the challenge list does.
struct LabSetup {
    // The lab works at the switch console, which takes the place of the main window; the router
    // tables are not touched.
    bool atSwitch = false;
    FewOf<const char*, 4> windowsShown{};  // in the order they are shown
    std::span<const Task* const> boxesCleared{};
    // Rows of the selected router that the set-up writes (the lab expects these protocols up).
    FewOf<int, 4> protocolRowsUp{};
    bool resetsCommonRows = false;   // the routing section, static-route and network lines emptied
    bool clearsPingTargets = false;  // AddressTable rows 25 to 28 emptied
    bool clearsBgpSet = false;       // BgpSet with the other protocol flags
    bool clearsCounters = false;     // NoShutCount and StaticRouteCount
    RouterHighlight highlight = RouterHighlight::Unchanged;
};

struct Lab {
    std::string_view id;  // stable and readable: "static-routes", "ripv2", ... "static-vlan"
    const char* entry;    // its line in the challenge list
    LabChecklist checklist;
    LabSetup setup;
    std::span<const TaskTick> ticks;
};

// ---- Checks, at compile time (labs/AllLabs.h).

constexpr bool sameTask(const Task& a, const Task& b) {
    return std::string_view(a.form) == b.form && std::string_view(a.control) == b.control;
}

// Whether some tick of `lab` names `task` with at least one rule.
constexpr bool hasRuleFor(const Lab& lab, const Task& task) {
    for (const TaskTick& tick : lab.ticks)
        if (sameTask(*tick.task, task) && !tick.rules.empty()) return true;
    return false;
}

}  // namespace brevik
