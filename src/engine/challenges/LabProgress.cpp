/*
 * Builds the process-wide rule index over every lab's ticks, in list and tick order, using linear
 * probing.
 */
#include "engine/challenges/LabProgress.h"

#include <cassert>

#include "engine/challenges/labs/AllLabs.h"

namespace brevik {

void TickIndex::add(std::string_view rule, const TaskTick* tick) {
    // An empty rule would mark a free slot.
    assert(!rule.empty());
    std::size_t i = slotOf(rule);
    while (!slots_[i].rule.empty() && slots_[i].rule != rule) i = (i + 1) % kSlots;
    if (slots_[i].rule.empty()) {
        ++used_;
        // Keeping the table under half full keeps probe runs short and leaves free slots for find
        // to stop on.
        assert(used_ < kSlots / 2 && "more rules tick tasks than the index has room for");
        slots_[i].rule = rule;
    }
    slots_[i].ticks.push_back(tick);
}

const TickIndex& labTickIndex() {
    static const TickIndex index = [] {
        TickIndex out;
        for (const Lab* lab : kAllLabs)
            for (const TaskTick& tick : lab->ticks)
                for (std::string_view rule : tick.rules) out.add(rule, &tick);
        return out;
    }();
    return index;
}

}  // namespace brevik
