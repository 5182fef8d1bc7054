/*
 * Turns a lab walk-through script into a recording. Each step is played on a fresh ScriptPlayer
 * whose simulator reports to a Recorder that writes to `out`, on a made-up clock that paces the
 * recording like a person. The opening comment becomes the recording's description; later comment
 * blocks are written just before the step they precede. The built-in answers are made once, and a
 * source whose walk-through does not play is left out.
 */
#include "script/ModelAnswer.h"

#include <algorithm>
#include <cstdint>
#include <istream>
#include <sstream>

#include "script/Events.h"
#include "script/Recorder.h"
#include "script/Script.h"
#include "engine/Simulator.h"

namespace brevik {

namespace {
constexpr std::int64_t kKeyPace = 160;        // between two key presses, clicks or text edits
constexpr std::int64_t kThinking = 900;       // before each line of the walk-through
constexpr std::int64_t kReadingBase = 1500;   // to read a comment block ...
constexpr std::int64_t kReadingPerCharacter = 30;  // ... of this many characters
constexpr std::int64_t kReadingMost = 8000;
}  // namespace

namespace {
// Both "# text" and "#text" give "text".
std::string commentText(const std::string& line) { return line.substr(line.starts_with("# ") ? 2 : 1); }
}  // namespace

bool makeModelAnswer(std::istream& walkthrough, std::ostream& out, std::string_view madeBy, std::string& error,
                     std::string_view endBefore) {
    std::string line;
    int number = 0;
    // The opening comment, as one line, up to its first full stop.
    std::string opening;
    bool more = readScriptLine(walkthrough, line, ++number);
    for (; more && line.starts_with("#"); more = readScriptLine(walkthrough, line, ++number))
        opening += (opening.empty() ? "" : " ") + commentText(line);
    // "# Set up routes. Then check." gives "Set up routes."; a comment without ". " is kept whole.
    if (const auto stop = opening.find(". "); stop != std::string::npos) opening.erase(stop + 1);
    std::string description = opening.empty() ? std::string(madeBy) : opening + " " + std::string(madeBy);

    std::int64_t now = 0;
    // Each time the recorder asks for the time, the clock moves 160 on; thinking and reading
    // pauses are added to it between steps.
    Recorder recorder(out, [&now] { return now += kKeyPace; }, description);
    ScriptPlayer player;
    player.simulator().setObserver(&recorder);
    std::string comments;
    for (; more; more = readScriptLine(walkthrough, line, ++number)) {
        if (!isEventLine(line)) {
            // A comment block goes out whole before the step it explains; blank lines end it.
            if (line == kModelAnswerEnds) break;
            if (line.starts_with("#")) comments += (comments.empty() ? "" : "\n") + commentText(line);
            else if (!comments.empty()) comments += "\n";
            continue;
        }
        if (!endBefore.empty() && line == endBefore) break;
        // `dump` steps are neither played nor recorded.
        if (line == "dump") continue;
        while (comments.ends_with("\n")) comments.pop_back();
        if (!comments.empty()) {
            recorder.comment(comments);
            // For example, 100 characters give 1500 + 3000 = 4500; from about 217 characters on,
            // the pause is capped at 8000.
            now += std::min(kReadingMost, kReadingBase + kReadingPerCharacter * static_cast<std::int64_t>(comments.size()));
            comments.clear();
        }
        now += kThinking;
        if (!player.play(line, nullptr, error)) {
            error = "line " + std::to_string(number) + ": " + error;
            return false;
        }
    }
    // The observer is detached before the recorder goes out of scope.
    player.simulator().setObserver(nullptr);
    return recorder.good();
}

std::string modelAnswerMadeBy() {
    return std::string("(Recorded by brevik ") + BREVIK_VERSION + " from the lab walk-through.)";
}

const std::vector<ModelAnswerText>& builtInModelAnswers() {
    static const std::vector<ModelAnswerText> answers = [] {
        std::vector<ModelAnswerText> out;
        const std::string madeBy = modelAnswerMadeBy();
        for (const ModelAnswerSource& source : modelAnswerSources()) {
            std::istringstream walkthrough{std::string(source.walkthrough)};
            std::ostringstream answer;
            std::string error;
            // A source that fails is skipped, and its error is dropped.
            if (makeModelAnswer(walkthrough, answer, madeBy, error))
                out.push_back({std::string(source.name), std::move(answer).str()});
        }
        return out;
    }();
    return answers;
}

const ModelAnswerText* builtInModelAnswer(std::string_view name) {
    for (const ModelAnswerText& answer : builtInModelAnswers())
        if (answer.name == name) return &answer;
    return nullptr;
}

}  // namespace brevik
