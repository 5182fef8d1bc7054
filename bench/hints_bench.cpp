// The hints of every task of every lab, as the program derives them at their first use: each
// lab's model answer made from its compiled-in walk-through, then played to find which steps
// tick which task and rendered at both levels. Must stay well under 20 ms.
//   build-rel/bench/brevik_bench --benchmark_filter='Hint|Quiz'   (with the quiz rounds)
//   build-rel/bench/brevik_bench --benchmark_filter=Hints
#include <benchmark/benchmark.h>

#include <sstream>

#include "script/Hints.h"
#include "script/Labs.h"
#include "script/ModelAnswer.h"
#include "script/Script.h"

namespace {

// Making the model answers and deriving the hints from them: the whole first use.
void BM_HintsFirstUse(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<brevik::ModelAnswerText> answers;
        for (const brevik::ModelAnswerSource& source : brevik::modelAnswerSources()) {
            std::istringstream walkthrough{std::string(source.walkthrough)};
            std::ostringstream answer;
            std::string error;
            brevik::makeModelAnswer(walkthrough, answer, brevik::modelAnswerMadeBy(), error);
            answers.push_back({std::string(source.name), std::move(answer).str()});
        }
        std::vector<brevik::LabHints> hints;
        for (const brevik::GradedLab& lab : brevik::labs()) {
            const brevik::ModelAnswerText* answer = nullptr;
            for (const brevik::ModelAnswerText& a : answers)
                if (a.name == lab.id) answer = &a;
            hints.push_back(brevik::deriveHints(lab.id, answer));
        }
        benchmark::DoNotOptimize(hints);
    }
}

// Deriving the hints alone, from answers already made.
void BM_HintsFromMadeAnswers(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<brevik::LabHints> hints;
        for (const brevik::GradedLab& lab : brevik::labs())
            hints.push_back(brevik::deriveHints(lab.id, brevik::builtInModelAnswer(lab.id)));
        benchmark::DoNotOptimize(hints);
    }
}

// What the hint panel works out after each line while it is shown: what differs between the
// last line (a route with another interface) and the task's line.
void BM_HintLineNote(benchmark::State& state) {
    brevik::ScriptPlayer player;
    std::string error;
    for (const char* line : {"click Form1.Command20", "choose 1", "click Form1.Command10", "enter", "line en", "line Tacos",
                             "line conf t", "line ip route 10.10.10.0 255.255.255.0 fa0/0"})
        if (!player.play(line, nullptr, error)) state.SkipWithError(error.c_str());
    const brevik::TaskHint& hint = *brevik::hintsFor("static-routes")->find("static-routes.11");
    for (auto _ : state) {
        std::string note = brevik::lineNote(player.simulator(), hint, 2);
        benchmark::DoNotOptimize(note);
    }
}

}  // namespace

BENCHMARK(BM_HintLineNote)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HintsFirstUse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HintsFromMadeAnswers)->Unit(benchmark::kMillisecond);
