// The building blocks of the rule tables: one rule over a data table (an entry per row, each
// answering under its row's name, the same condition and action applied to its own row, tried
// in the table's order) and tables joined in order.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/console/Rules.h"

namespace brevik {
namespace {

// A console reduced to what the rules look at and what they report.
struct Probe {
    int selected = 0;
    std::vector<std::string> done;
    std::vector<std::string> answers;
    void answered(std::string_view rule) { answers.emplace_back(rule); }
};

struct Port {
    const char* rule;
    int number;
    const char* message;
};
constexpr Port kPorts[] = {
    {"port.one", 1, "first port"},
    {"port.two", 2, "second port"},
    {"port.two-again", 2, "never: the row before takes port two"},
};
bool portSelected(const Probe& p, const Port& port) { return p.selected == port.number; }
void usePort(Probe& p, const Port& port) { p.done.emplace_back(port.message); }

using PortRules = RowRule<Probe, kPorts, portSelected, usePort>;

TEST(RowRule, AnswersWithTheFirstRowWhoseConditionHoldsUnderThatRowsName) {
    const RuleTable<Probe> rules = PortRules::rules(&Port::rule, {"go", "start"});
    ASSERT_EQ(rules.size(), std::size(kPorts));
    for (std::size_t i = 0; i < rules.size(); ++i) {
        EXPECT_STREQ(rules[i].name, kPorts[i].rule);
        EXPECT_EQ(rules[i].endings, (std::vector<std::string_view>{"go", "start"}));
    }

    struct Case {
        int selected;
        const char* line;
        bool answered;
        const char* rule;
        const char* done;
    };
    const Case cases[] = {
        {1, "router go", true, "port.one", "first port"},
        {2, "router start", true, "port.two", "second port"},
        {2, "router stop", false, nullptr, nullptr},  // no ending of the rule
        {3, "router go", false, nullptr, nullptr},    // no row for port three
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line + std::string(" on port ") + std::to_string(c.selected));
        Probe p;
        p.selected = c.selected;
        EXPECT_EQ(runRules(rules, p, c.line), c.answered);
        if (c.answered) {
            EXPECT_EQ(p.answers, (std::vector<std::string>{c.rule}));
            EXPECT_EQ(p.done, (std::vector<std::string>{c.done}));
        } else {
            EXPECT_TRUE(p.answers.empty());
            EXPECT_TRUE(p.done.empty());
        }
    }
}

TEST(RowRule, ASharedMatchTakesThePlaceOfTheEndings) {
    const RuleTable<Probe> rules = PortRules::rules(
        &Port::rule, {}, [](const Probe&, std::string_view line) { return line.find("port") != std::string_view::npos; });
    Probe p;
    p.selected = 1;
    EXPECT_TRUE(runRules(rules, p, "port please"));
    EXPECT_FALSE(runRules(rules, p, "go"));
    EXPECT_EQ(p.answers, (std::vector<std::string>{"port.one"}));
}

TEST(RuleTables, JoinedTablesKeepTheirRulesInOrder) {
    const RuleTable<Probe> first{{.name = "a.first", .endings = {"x"}}, {.name = "a.second"}};
    const RuleTable<Probe> rows = PortRules::rules(&Port::rule);
    const RuleTable<Probe> last{{.name = "z.last"}};
    const RuleTable<Probe> all = joined<Probe>({first, rows, last});
    std::vector<std::string> names;
    for (const auto& rule : all) names.emplace_back(rule.name);
    EXPECT_EQ(names, (std::vector<std::string>{"a.first", "a.second", "port.one", "port.two", "port.two-again", "z.last"}));
}

}  // namespace
}  // namespace brevik
