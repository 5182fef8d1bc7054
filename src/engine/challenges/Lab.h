#pragma once
// What completes a lab: for each task of its checklist, the rules whose answer ticks it, on
// which device, and under which further condition. Each lab is one file in labs/; the
// challenge catalogue (ChallengeSetup.cpp) lists them. The consoles only report which rule
// answered a line on which device (console/ConsoleHost.h); the simulator ticks from here.
#include <string_view>
#include <vector>

#include "engine/challenges/ChecklistTasks.h"

namespace brevik {

class Simulator;

inline constexpr int kAnyDevice = -1;

// One way to tick a task: one of `rules` answered on `device` (kAnyDevice: any) and `when`
// holds on the state the answer left behind (null: always).
struct TaskTick {
    const Task* task;
    std::vector<std::string_view> rules;
    int device = kAnyDevice;
    bool (*when)(Simulator&) = nullptr;
};

struct Lab {
    const char* id;  // stable and readable: "static-routes", "ripv2", ... "static-vlan"
    std::vector<TaskTick> ticks;
};

// The labs, one file each in labs/.
const Lab& staticRoutesLab();
const Lab& ripv2Lab();
const Lab& ospfLab();
const Lab& isisLab();
const Lab& eigrpLab();
const Lab& bgpLab();
const Lab& staticVlanLab();

}  // namespace brevik
