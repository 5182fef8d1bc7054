#pragma once
// The shape every command interpreter takes: an ordered list of rules, each a name, a match and
// an action, tried in order against the command line; the first rule that matches decides.
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

namespace brevik {

inline bool endsWith(std::string_view line, std::string_view text) {
    return line.size() >= text.size() && line.substr(line.size() - text.size()) == text;
}

template <class Console>
struct Rule {
    // Stable and readable, "mode.what-it-answers" ("priv.show-ip-route"): the name by which the
    // console reports the rule that answered a line (the checklists and the trace listen).
    const char* name = "";
    // The line (prompt included) ends with one of these texts. Empty: every line.
    std::vector<std::string_view> endings{};
    // A further condition on the console (selected router, a row, a flag); null: none.
    bool (*when)(const Console&) = nullptr;
    void (*action)(Console&) = nullptr;
    // A match that looks at something other than the line's ending (the word slots);
    // when set it replaces `endings`.
    bool (*match)(const Console&, std::string_view line) = nullptr;

    bool matches(const Console& c, std::string_view line) const {
        if (match) {
            if (!match(c, line)) return false;
        } else if (!endings.empty()) {
            bool any = false;
            for (std::string_view e : endings)
                if (endsWith(line, e)) {
                    any = true;
                    break;
                }
            if (!any) return false;
        }
        return !when || when(c);
    }
};

template <class Console>
using RuleTable = std::vector<Rule<Console>>;

// One rule over a data table: an entry per row of `Rows`, each answering under its row's own
// name, all with the same endings or match and the same condition (`When(console, row)`) and
// action (`Act(console, row)`) on their row; tried in the table's order.
//     RowRule<RouterConsole, kEnables, enableOnPort, enablePort>::rules(&PortEnable::rule, {"no shut"})
template <class Console, const auto& Rows, auto When, auto Act>
struct RowRule {
    template <class Row>
    static RuleTable<Console> rules(const char* Row::*name, std::vector<std::string_view> endings = {},
                                    bool (*match)(const Console&, std::string_view) = nullptr) {
        return rules(name, endings, match, std::make_index_sequence<std::size(Rows)>());
    }

private:
    template <std::size_t I>
    static bool when(const Console& c) { return When(c, Rows[I]); }
    template <std::size_t I>
    static void act(Console& c) { Act(c, Rows[I]); }
    template <class Row, std::size_t... I>
    static RuleTable<Console> rules(const char* Row::*name, const std::vector<std::string_view>& endings,
                                    bool (*match)(const Console&, std::string_view), std::index_sequence<I...>) {
        return {Rule<Console>{
            .name = Rows[I].*name, .endings = endings, .when = when<I>, .action = act<I>, .match = match}...};
    }
};

// The rules of several tables, in order, as one table.
template <class Console>
RuleTable<Console> joined(std::initializer_list<RuleTable<Console>> tables) {
    RuleTable<Console> all;
    for (const RuleTable<Console>& t : tables) all.insert(all.end(), t.begin(), t.end());
    return all;
}

// Runs the first matching rule and reports its name (Console::answered); returns false when no
// rule matched.
template <class Console>
bool runRules(const RuleTable<Console>& rules, Console& c, std::string_view line) {
    for (const auto& rule : rules) {
        if (rule.matches(c, line)) {
            rule.action(c);
            c.answered(rule.name);
            return true;
        }
    }
    return false;
}

}  // namespace brevik
