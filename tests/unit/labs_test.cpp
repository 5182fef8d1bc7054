// The labs as data (challenges/labs/): every rule a lab names exists in a console's tables (a
// misspelt name would never tick), every task of every checklist has something that ticks it,
// and the lab ids are stable.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Simulator.h"
#include "engine/challenges/ChallengeSetup.h"
#include "engine/console/Interpreters.h"
#include "engine/switch/SwitchInterpreters.h"

namespace brevik {
namespace {

template <class C>
void addNames(const RuleTable<C>& table, std::set<std::string, std::less<>>& names) {
    for (const auto& rule : table) names.insert(rule.name);
}

std::set<std::string, std::less<>> everyAnswerName() {
    std::set<std::string, std::less<>> names{"router.end", "subif.end"};
    for (auto* t : {&userExecRules(), &privilegedExecRules(), &globalConfigRules(), &interfaceConfigRules(),
                    &routerConfigRules(), &lineConfigRules(), &subinterfaceConfigRules(), &frDlciConfigRules()})
        addNames(*t, names);
    for (const auto& [mode, table] : addressRuleTables()) addNames(*table, names);
    for (auto* t : {&sw::switchUserRules(), &sw::switchPrivilegedRules(), &sw::switchGlobalRules(),
                    &sw::switchInterfaceRules(), &sw::switchVlanConfigRules(), &sw::switchVlanDatabaseRules()})
        addNames(*t, names);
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
    for (auto* t : {&userExecRules(), &privilegedExecRules(), &globalConfigRules(), &interfaceConfigRules(),
                    &routerConfigRules(), &lineConfigRules(), &subinterfaceConfigRules(), &frDlciConfigRules()})
        count(*t);
    for (const auto& [mode, table] : addressRuleTables()) count(*table);
    for (auto* t : {&sw::switchUserRules(), &sw::switchPrivilegedRules(), &sw::switchGlobalRules(),
                    &sw::switchInterfaceRules(), &sw::switchVlanConfigRules(), &sw::switchVlanDatabaseRules()})
        count(*t);
    for (const std::string& name : all) {
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(all.count(name), 1u) << name;
    }

    const auto names = everyAnswerName();
    for (const ChallengeSetup& row : challengeCatalogue())
        for (const TaskTick& tick : row.lab->ticks)
            for (std::string_view rule : tick.rules) EXPECT_TRUE(names.count(rule)) << row.lab->id << ": " << rule;
}

TEST(Labs, EveryTaskOfEveryChecklistHasSomethingThatTicksIt) {
    std::set<std::pair<std::string, std::string>> ticked;
    for (const ChallengeSetup& row : challengeCatalogue())
        for (const TaskTick& tick : row.lab->ticks) ticked.insert({tick.task->form, tick.task->control});
    for (const ChecklistWindow& w : checklistWindows())
        for (const ChecklistTask& t : w.tasks) EXPECT_TRUE(ticked.count({w.form, t.control})) << w.form << " " << t.text;
}

TEST(Labs, IdsInListOrder) {
    std::vector<std::string> ids;
    for (const ChallengeSetup& row : challengeCatalogue()) ids.emplace_back(row.lab->id);
    EXPECT_EQ(ids, (std::vector<std::string>{"static-vlan", "static-routes", "ripv2", "ospf", "isis", "eigrp", "bgp"}));
}

}  // namespace
}  // namespace brevik
