// The rule tables themselves: a rule whose text ends in the text of an earlier rule that always
// answers (no further condition) can never answer that text. The lab has a few such cases on
// purpose and they are listed below; a rule shadowed by accident fails here.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/console/Interpreters.h"
#include "engine/switch/SwitchInterpreters.h"

namespace brevik {
namespace {

// "mode: later rule \"its text\" <- earlier rule \"the text that answers first\"".
template <class C>
void findShadowed(const char* mode, const RuleTable<C>& table, std::vector<std::string>& out) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Rule<C>& later = table[i];
        if (later.match) continue;  // the endings are not what it matches
        for (std::string_view text : later.endings) {
            for (std::size_t j = 0; j < i; ++j) {
                const Rule<C>& earlier = table[j];
                if (earlier.when || earlier.match) continue;
                bool answersFirst = earlier.endings.empty();
                for (std::string_view e : earlier.endings) answersFirst = answersFirst || endsWith(text, e);
                if (!answersFirst) continue;
                out.push_back(std::string(mode) + ": " + later.name + " \"" + std::string(text) + "\" <- " +
                              earlier.name);
                break;
            }
        }
    }
}

// The cases the lab has on purpose: the earlier rule's answer is the lab's answer to that text.
const std::set<std::string> kOnPurpose = {
#include "shadowed_rules.inc"
};

TEST(RuleTables, NoRuleIsShadowedByAccident) {
    std::vector<std::string> found;
    findShadowed("user EXEC", userExecRules(), found);
    findShadowed("privileged EXEC", privilegedExecRules(), found);
    findShadowed("global configuration", globalConfigRules(), found);
    findShadowed("interface configuration", interfaceConfigRules(), found);
    findShadowed("router configuration", routerConfigRules(), found);
    findShadowed("line configuration", lineConfigRules(), found);
    findShadowed("subinterface configuration", subinterfaceConfigRules(), found);
    findShadowed("DLCI configuration", frDlciConfigRules(), found);
    for (const auto& [mode, table] : addressRuleTables()) findShadowed(mode, *table, found);
    findShadowed("switch user EXEC", sw::switchUserRules(), found);
    findShadowed("switch privileged EXEC", sw::switchPrivilegedRules(), found);
    findShadowed("switch global configuration", sw::switchGlobalRules(), found);
    findShadowed("switch interface configuration", sw::switchInterfaceRules(), found);
    findShadowed("switch VLAN configuration", sw::switchVlanConfigRules(), found);
    findShadowed("switch VLAN database", sw::switchVlanDatabaseRules(), found);

    std::set<std::string> seen;
    for (const std::string& f : found) {
        seen.insert(f);
        EXPECT_TRUE(kOnPurpose.count(f)) << "shadowed by accident: " << f;
    }
    // A case listed as on purpose that no longer occurs is taken off the list.
    for (const std::string& f : kOnPurpose) EXPECT_TRUE(seen.count(f)) << "no longer shadowed: " << f;
}

}  // namespace
}  // namespace brevik
