/*
 * Reduces rule names to families and compares them, so the hints can tell a near miss from an
 * unrelated line. A family is the mode plus the command words before any argument. Two rules try
 * the same command when one family equals the other or extends it by more dash-joined words. To
 * judge a line against a task, the task's ticks are gathered from every lab by window and box
 * name, and each answering rule is compared with each ticking rule. Nothing is cached, so every
 * call walks the labs again.
 */
#include "engine/challenges/TaskFamily.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/console/ConsoleHost.h"
#include "engine/challenges/labs/AllLabs.h"

namespace brevik {

namespace {

bool hasDigit(std::string_view word) {
    return std::any_of(word.begin(), word.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

// The words of `segment` ("ip-route-10-10-10-0") before the first that holds a digit: "ip-route".
std::string_view commandWords(std::string_view segment) {
    std::size_t end = 0;
    // The bound includes size so that the last word, which has no dash after it, is checked too.
    // For example, "ip-route-10-10-10-0" stops at "10" with end after "route", giving "ip-route";
    // an empty segment gives an empty result.
    for (std::size_t start = 0; start <= segment.size();) {
        std::size_t dash = segment.find('-', start);
        if (dash == std::string_view::npos) dash = segment.size();
        if (hasDigit(segment.substr(start, dash - start))) break;
        end = dash;
        start = dash + 1;
    }
    return segment.substr(0, end);
}

bool isHelp(std::string_view rule) {
    // The help marker counts only as a whole word, at the end of the name or before a dot.
    return rule.ends_with("-help") || rule.ends_with(".help") || rule.find(".help.") != std::string_view::npos ||
           rule.find("-help.") != std::string_view::npos;
}

}  // namespace

std::string ruleFamily(std::string_view rule) {
    if (rule.empty() || isHelp(rule) || rule == answer::kRejected || rule == answer::kUserExecLine) return {};
    std::string out;
    if (rule.starts_with("switch.")) {
        out = "switch.";
        rule.remove_prefix(7);
    }
    const std::size_t dot = rule.find('.');
    if (dot == std::string_view::npos) return {};
    const std::string_view mode = rule.substr(0, dot);
    // Every address rule is one family, whatever address it names; the switch prefix is kept.
    if (mode == "address") return out + "address";
    const std::string_view rest = rule.substr(dot + 1);
    const std::string_view command = commandWords(rest.substr(0, rest.find('.')));
    if (command.empty()) return {};
    // A bare Return, in whichever mode and console: the greeting's, a blank line's.
    if (command == "return" || command == "blank" || command == "empty-line") return "return";
    return out + std::string(mode) + "." + std::string(command);
}

std::string_view ruleMode(std::string_view rule) {
    const std::size_t from = rule.starts_with("switch.") ? 7 : 0;
    const std::size_t dot = rule.find('.', from);
    return dot == std::string_view::npos ? rule : rule.substr(0, dot);
}

bool sameFamily(std::string_view rule, std::string_view tickingRule) {
    const std::string a = ruleFamily(rule), b = ruleFamily(tickingRule);
    if (a.empty() || b.empty()) return false;
    const std::string& shorter = a.size() <= b.size() ? a : b;
    const std::string& longer = a.size() <= b.size() ? b : a;
    // The boundary check makes "config.router" match "config.router-ospf" but not a longer single
    // word such as "config.routers".
    return longer.starts_with(shorter) && (longer.size() == shorter.size() || longer[shorter.size()] == '-');
}

std::vector<const TaskTick*> ticksOf(const Task& task) {
    std::vector<const TaskTick*> out;
    for (const Lab* lab : kAllLabs)
        for (const TaskTick& tick : lab->ticks)
            if (std::strcmp(tick.task->form, task.form) == 0 && std::strcmp(tick.task->control, task.control) == 0)
                out.push_back(&tick);
    return out;
}

bool triesTask(const std::vector<std::string>& answered, const Task& task) {
    const std::vector<const TaskTick*> ticks = ticksOf(task);
    for (const std::string& rule : answered)
        for (const TaskTick* tick : ticks)
            for (std::string_view ticking : tick->rules)
                if (sameFamily(rule, ticking)) return true;
    return false;
}

}  // namespace brevik
