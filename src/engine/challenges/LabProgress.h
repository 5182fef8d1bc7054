#pragma once
// Lab progress: which ticks of which labs (labs/AllLabs.h) an answer can set, looked up by the
// rule that answered. Asked at every answer of every console; most answers tick nothing.
#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/challenges/Lab.h"

namespace brevik {

// Every lab's ticks by the rule that triggers them, in a small open-addressed table keyed on
// the length, the last two and the middle characters of the rule's name (the names share their
// beginnings, "priv.", "config.", and differ further on). Most answers tick nothing: their slot
// is empty at the first look.
class TickIndex {
public:
    // The ticks that `rule` can set, in the labs' order; null when none.
    const std::vector<const TaskTick*>* find(std::string_view rule) const {
        for (std::size_t i = slotOf(rule);; i = (i + 1) % kSlots) {
            if (slots_[i].rule.empty()) return nullptr;
            if (slots_[i].rule == rule) return &slots_[i].ticks;
        }
    }
    void add(std::string_view rule, const TaskTick* tick);

private:
    static constexpr std::size_t kSlots = 512;
    static std::size_t slotOf(std::string_view rule) {
        const std::size_t n = rule.size();
        if (n == 0) return 0;
        const auto at = [&rule](std::size_t i) { return static_cast<std::size_t>(static_cast<unsigned char>(rule[i])); };
        return (n * 97 + at(n - 1) * 31 + at(n - 2 < n ? n - 2 : 0) * 7 + at(n / 2)) % kSlots;
    }
    struct Slot {
        std::string_view rule;  // empty: a free slot
        std::vector<const TaskTick*> ticks;
    };
    std::array<Slot, kSlots> slots_{};
    std::size_t used_ = 0;
};

// The index of every lab's ticks, made at the first call.
const TickIndex& labTickIndex();

}  // namespace brevik
