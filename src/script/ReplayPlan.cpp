#include "script/ReplayPlan.h"

#include "engine/Echo.h"
#include "script/LineReader.h"

#include <algorithm>
#include <fstream>
#include <memory>

#include "script/Script.h"

namespace brevik {

namespace {

// The character of `text` that starts at byte `at`, as forEachCharacter splits it (a character
// is at most four bytes long, so four bytes decide it).
std::string_view characterAt(std::string_view text, std::size_t at) {
    std::string_view first;
    forEachCharacter(text.substr(at, 4), [&](std::string_view ch) {
        if (first.empty()) first = ch;
    });
    return first;
}

}  // namespace

ReplayPlanner::ReplayPlanner(LineSource nextLine, bool paced) : nextLine_(std::move(nextLine)), paced_(paced) {}

bool ReplayPlanner::readItem(Item& item) {
    std::string text;
    while (!ended_) {
        if (!nextLine_(text)) {
            ended_ = true;
            break;
        }
        ++lineNumber_;
        // The header of a recording (its format line, description and fields such as
        // "# login: alice") is not narration.
        if (lineNumber_ == 1) header_ = declaredFormat(text) > 0;
        if (header_ && lineNumber_ > 2 && !isHeaderField(text)) header_ = false;
        if (!isEventLine(text)) {
            if (isPlaceLine(text)) continue;  // where the windows stood: not narration
            if (header_ || text.empty() || text[0] != '#') {
                if (!narration_.empty()) paragraphEnded_ = true;
                continue;
            }
            const std::string_view comment = std::string_view(text).substr(text.starts_with("# ") ? 2 : 1);
            if (!narration_.empty()) narration_ += paragraphEnded_ ? "\n\n" : " ";
            narration_ += comment;
            paragraphEnded_ = comment.empty();
            continue;
        }
        ScriptEvent event;
        std::string error;
        if (!parseEvent(text, event, error)) continue;
        item.line = lineNumber_;
        item.event = std::move(event);
        item.narration = std::move(narration_);
        narration_.clear();
        paragraphEnded_ = false;
        return true;
    }
    return false;
}

bool ReplayPlanner::peek() {
    if (ahead_) return true;
    Item item;
    if (!readItem(item)) return false;
    ahead_ = std::move(item);
    return true;
}

void ReplayPlanner::startItem() {
    item_ = std::move(*ahead_);
    ahead_.reset();
}

bool ReplayPlanner::next(ReplayStep& step) {
    using Kind = ScriptEvent::Kind;
    auto give = [&](ScriptEvent event) {
        step.line = item_.line;
        step.delayMs = std::max<std::int64_t>(0, pending_);
        step.event = std::move(event);
        step.narration = std::move(carried_);
        carried_.clear();
    };
    while (true) {
        if (typing_) {
            // Typing: each character a step, and Return after a `line`.
            const std::string& text = item_.event.text;
            if (offset_ < text.size() || enterLeft_) {
                ScriptEvent press;
                if (offset_ < text.size()) {
                    press.kind = Kind::Type;
                    press.text = characterAt(text, offset_);
                    offset_ += press.text.size();
                } else {
                    press.kind = Kind::Enter;
                    enterLeft_ = false;
                }
                give(std::move(press));
                pending_ = between_;
                return true;
            }
            typing_ = false;
            // The wait that follows counts from the first character.
            pending_ = paced_ ? -between_ * std::max<std::int64_t>(0, presses_ - 1) : 0;
            std::string().swap(item_.event.text);
        }
        if (!peek()) return false;
        startItem();
        if (!item_.narration.empty()) carried_ = std::move(item_.narration);
        if (item_.event.kind == Kind::Wait) {
            const int waited = item_.event.number;
            // A comment in front of a wait shows as the wait begins: there is time to read it.
            const bool narrated = !carried_.empty();
            if (narrated) {
                give(item_.event);
                pending_ = std::min<std::int64_t>(pending_, 0);
            }
            pending_ += waited;
            if (narrated) return true;
            continue;
        }
        if (item_.event.kind == Kind::Dump) continue;
        if (!paced_) pending_ = kDemoPauseMs;
        if (item_.event.kind != Kind::Type && item_.event.kind != Kind::Line) {
            give(std::move(item_.event));
            pending_ = 0;
            return true;
        }
        presses_ = item_.event.kind == Kind::Line ? 1 : 0;
        forEachCharacter(item_.event.text, [&](std::string_view) { ++presses_; });
        between_ = kDemoTypingMs;
        if (paced_) {
            const bool waitFollows = peek() && ahead_->event.kind == Kind::Wait;
            between_ = presses_ > 0 && waitFollows ? std::min(kMostBetweenCharacters, ahead_->event.number / presses_) : 0;
        }
        typing_ = true;
        offset_ = 0;
        enterLeft_ = item_.event.kind == Kind::Line;
    }
}

bool isWaitLine(const std::string& line) {
    if (!line.starts_with("wait")) return false;
    ScriptEvent event;
    std::string error;
    return parseEvent(line, event, error) && event.kind == ScriptEvent::Kind::Wait;
}

std::vector<ReplayStep> planReplay(const std::vector<std::string>& lines) {
    std::size_t next = 0;
    ReplayPlanner planner(
        [&](std::string& line) {
            if (next == lines.size()) return false;
            line = lines[next++];
            return true;
        },
        std::any_of(lines.begin(), lines.end(), isWaitLine));
    std::vector<ReplayStep> steps;
    for (ReplayStep step; planner.next(step);) steps.push_back(std::move(step));
    return steps;
}

bool loadReplay(const std::string& path, ReplayScript& script, std::string& error) {
    // The file is read as it plays, never whole: a recording of hours holds hundreds of
    // megabytes. It is played headless first, then counted, then handed to the replay; every
    // pass reads it to the size it had when it was opened.
    auto file = std::make_shared<LineReader>();
    if (!file->openFile(path)) {
        error = "cannot read " + echoed(path, 400) + ": " + file->reason();
        return false;
    }
    ScriptPlayer player;
    const PlayOutcome outcome = playLines(*file, player, nullptr);
    if (outcome.readFailed) {
        error = outcome.message;
        return false;
    }
    if (!outcome.played()) {
        error = "line " + std::to_string(outcome.line) + ": " + outcome.message;
        return false;
    }
    if (!file->rewind()) {
        error = "it cannot be read again";
        return false;
    }
    int lines = 0;
    bool paced = false;
    for (std::string_view line; file->next(line);) {
        ++lines;
        paced = paced || isWaitLine(std::string(line));
    }
    if (file->failed() || !file->rewind()) {
        error = file->failed() ? file->reason() : "it cannot be read again";
        return false;
    }
    script.file = path;
    script.description = outcome.description;
    script.lines = lines;
    script.plan = std::make_unique<ReplayPlanner>(
        [file](std::string& line) {
            std::string_view next;
            if (!file->next(next)) return false;
            line = next;
            return true;
        },
        paced);
    return true;
}

}  // namespace brevik
