// The labs as data (challenges/labs/): every rule a lab names exists in a console's tables (a
// misspelt name would never tick), every tick is of a task on its own lab's checklist, and the
// lab ids are stable. (A task that nothing can tick, and two labs with one id, do not compile:
// lab_list_refused in tests/CMakeLists.txt.)
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Simulator.h"
#include "engine/console/Interpreters.h"
#include "engine/challenges/labs/AllLabs.h"
#include "engine/switch/SwitchModes.h"

namespace brevik {
namespace {

template <class C>
void addNames(const RuleTable<C>& table, std::set<std::string, std::less<>>& names) {
    for (const auto& rule : table) names.insert(rule.name);
}

std::set<std::string, std::less<>> everyAnswerName() {
    std::set<std::string, std::less<>> names{"router.end", "subif.end"};
    for (const auto& mode : kRouterModes) addNames(mode.rules(), names);
    for (const auto& [mode, table] : addressRuleTables()) addNames(*table, names);
    for (const auto& mode : kSwitchModes) addNames(mode.rules(), names);
    for (std::string_view event : {answer::kRouterGreeting, answer::kSwitchGreeting, answer::kUserExecLine,
                                   answer::kRouterSelected})
        names.insert(std::string(event));
    return names;
}

TEST(Labs, EveryRuleNameIsUniqueAndEveryNamedRuleExists) {
    std::multiset<std::string> all;
    auto count = [&](const auto& table) {
        for (const auto& rule : table) all.insert(rule.name);
    };
    for (const auto& mode : kRouterModes) count(mode.rules());
    for (const auto& [mode, table] : addressRuleTables()) count(*table);
    for (const auto& mode : kSwitchModes) count(mode.rules());
    for (const std::string& name : all) {
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(all.count(name), 1u) << name;
    }

    const auto names = everyAnswerName();
    for (const Lab* lab : kAllLabs)
        for (const TaskTick& tick : lab->ticks)
            for (std::string_view rule : tick.rules) EXPECT_TRUE(names.count(rule)) << lab->id << ": " << rule;
}

// A lab ticks only the tasks of its own checklist, each listed once, and its set-up shows its
// checklist and clears only its boxes.
TEST(Labs, EachTicksAndClearsOnlyItsOwnChecklist) {
    for (const Lab* lab : kAllLabs) {
        SCOPED_TRACE(std::string(lab->id));
        const auto listed = [&](const Task& task) {
            int found = 0;
            for (const Task* t : lab->checklist.tasks) found += sameTask(*t, task);
            return found;
        };
        for (const Task* t : lab->checklist.tasks) {
            EXPECT_STREQ(t->form, lab->checklist.form) << t->text;
            EXPECT_EQ(listed(*t), 1) << t->text;
        }
        for (const TaskTick& tick : lab->ticks) EXPECT_EQ(listed(*tick.task), 1) << tick.task->text;
        for (const Task* t : lab->setup.boxesCleared) EXPECT_EQ(listed(*t), 1) << t->text;
        EXPECT_STREQ(lab->setup.windowsShown[0], lab->checklist.form);
    }
}

TEST(Labs, IdsInListOrder) {
    std::vector<std::string> ids;
    for (const Lab* lab : kAllLabs) ids.emplace_back(lab->id);
    EXPECT_EQ(ids, (std::vector<std::string>{"static-vlan", "static-routes", "ripv2", "ospf", "isis", "eigrp", "bgp"}));
}

}  // namespace
}  // namespace brevik
