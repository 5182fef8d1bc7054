#pragma once
// Every lab, one line each, in the order of the challenge list. A lab is one file of this
// folder; listing it here is all it takes to offer it. The list is checked as it compiles: a
// task that no rule of its lab can tick fails with TaskWithoutRule<&the task>, two labs with
// one id with LabIdsDistinct<&one lab, &the other>.
#include <array>
#include <utility>

#include "engine/challenges/labs/Bgp.h"
#include "engine/challenges/labs/Eigrp.h"
#include "engine/challenges/labs/Isis.h"
#include "engine/challenges/labs/Ospf.h"
#include "engine/challenges/labs/Ripv2.h"
#include "engine/challenges/labs/StaticRoutes.h"
#include "engine/challenges/labs/StaticVlan.h"

namespace brevik {

inline constexpr std::array<const Lab*, 7> kAllLabs{
    &lab::staticVlan,  // Chapter 1 - Static VLAN Configuration
    &lab::staticRoutes,
    &lab::ripv2,
    &lab::ospf,
    &lab::isis,
    &lab::eigrp,
    &lab::bgp,
};

// ---- The checks that refuse a lab list at compile time; the error names what is wrong.

template <const Task* T, bool HasRule>
struct TaskWithoutRule {
    static_assert(HasRule, "a task of a lab's checklist has no rule that can tick it (named in the instantiation)");
    static constexpr bool ok = HasRule;
};

template <const Lab* L, std::size_t... I>
constexpr bool everyTaskHasRule(std::index_sequence<I...>) {
    return (TaskWithoutRule<L->checklist.tasks[I], hasRuleFor(*L, *L->checklist.tasks[I])>::ok && ...);
}

template <const Lab* A, const Lab* B, bool Distinct>
struct LabIdsDistinct {
    static_assert(Distinct, "two labs have one id (named in the instantiation)");
    static constexpr bool ok = Distinct;
};

template <const auto& List, std::size_t I, std::size_t... J>
constexpr bool idDiffersFromLater(std::index_sequence<J...>) {
    return (LabIdsDistinct<List[I], List[I + 1 + J], List[I]->id != List[I + 1 + J]->id>::ok && ...);
}

template <const auto& List, std::size_t... I>
constexpr bool labListIsSound(std::index_sequence<I...>) {
    return ((everyTaskHasRule<List[I]>(std::make_index_sequence<List[I]->checklist.tasks.size()>()) &&
             idDiffersFromLater<List, I>(std::make_index_sequence<List.size() - 1 - I>())) &&
            ...);
}

template <const auto& List>
inline constexpr bool kLabListIsSound = labListIsSound<List>(std::make_index_sequence<List.size()>());

static_assert(kLabListIsSound<kAllLabs>);

}  // namespace brevik
