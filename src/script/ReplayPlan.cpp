#include "ReplayPlan.h"

#include <algorithm>

namespace brevik {

namespace {

struct Item {
    int line;
    ScriptEvent event;
    std::string narration;
};

}  // namespace

std::vector<ReplayStep> planReplay(const std::vector<std::string>& lines) {
    using Kind = ScriptEvent::Kind;
    // The header of a recording (its format line, description and fields such as
    // "# login: alice") is not narration.
    std::size_t header = !lines.empty() && declaredFormat(lines[0]) > 0 ? 2 : 0;
    while (header > 0 && header < lines.size() && isHeaderField(lines[header])) ++header;
    std::vector<Item> items;
    std::string narration;
    bool paragraphEnded = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& text = lines[i];
        if (!isEventLine(text)) {
            if (i < header || text.empty() || text[0] != '#') {
                if (!narration.empty()) paragraphEnded = true;
                continue;
            }
            std::string comment = text.substr(text.starts_with("# ") ? 2 : 1);
            if (!narration.empty()) narration += paragraphEnded ? "\n\n" : " ";
            narration += comment;
            paragraphEnded = comment.empty();
            continue;
        }
        ScriptEvent event;
        std::string error;
        if (!parseEvent(text, event, error)) continue;
        items.push_back({static_cast<int>(i) + 1, std::move(event), std::move(narration)});
        narration.clear();
        paragraphEnded = false;
    }

    const bool paced = std::any_of(items.begin(), items.end(), [](const Item& it) { return it.event.kind == Kind::Wait; });
    std::vector<ReplayStep> steps;
    std::int64_t pending = 0;  // the wait before the next step; below 0 when typing used it up
    std::string carried;       // narration of passed-over items (dumps, waits)
    for (std::size_t i = 0; i < items.size(); ++i) {
        Item& it = items[i];
        if (!it.narration.empty()) carried = std::move(it.narration);
        if (it.event.kind == Kind::Wait) {
            // A comment in front of a wait shows as the wait begins: there is time to read it.
            if (!carried.empty()) {
                steps.push_back({it.line, std::max<std::int64_t>(0, pending), it.event, std::move(carried)});
                carried.clear();
                pending = std::min<std::int64_t>(pending, 0);
            }
            pending += it.event.number;
            continue;
        }
        if (it.event.kind == Kind::Dump) continue;
        if (!paced) pending = kDemoPauseMs;
        auto add = [&](ScriptEvent event) {
            steps.push_back({it.line, std::max<std::int64_t>(0, pending), std::move(event), std::move(carried)});
            carried.clear();
        };
        if (it.event.kind != Kind::Type && it.event.kind != Kind::Line) {
            add(it.event);
            pending = 0;
            continue;
        }
        // Typing: each character a step, and Return after a `line`.
        std::vector<ScriptEvent> presses;
        forEachCharacter(it.event.text, [&](std::string_view ch) {
            ScriptEvent e;
            e.kind = Kind::Type;
            e.text = ch;
            presses.push_back(std::move(e));
        });
        if (it.event.kind == Kind::Line) {
            ScriptEvent e;
            e.kind = Kind::Enter;
            presses.push_back(std::move(e));
        }
        const auto n = static_cast<std::int64_t>(presses.size());
        std::int64_t between = kDemoTypingMs;
        if (paced) {
            const bool waitFollows = i + 1 < items.size() && items[i + 1].event.kind == Kind::Wait;
            between = n > 0 && waitFollows ? std::min(kMostBetweenCharacters, items[i + 1].event.number / n) : 0;
        }
        for (std::int64_t k = 0; k < n; ++k) {
            add(std::move(presses[static_cast<std::size_t>(k)]));
            pending = between;
        }
        // The wait that follows counts from the first character.
        pending = paced ? -between * std::max<std::int64_t>(0, n - 1) : 0;
    }
    return steps;
}

}  // namespace brevik
