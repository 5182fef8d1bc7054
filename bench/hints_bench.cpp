// The hints of every task of every lab, as the program derives them at their first use: each
// lab's model answer made from its compiled-in walk-through, then played to find which steps
// tick which task and rendered at both levels. Must stay well under 20 ms.
//   build-rel/bench/brevik_bench --benchmark_filter=Hints
#include <benchmark/benchmark.h>

#include <sstream>

#include "Hints.h"
#include "Labs.h"
#include "ModelAnswer.h"

namespace {

// Making the model answers and deriving the hints from them: the whole first use.
void BM_HintsFirstUse(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<brevik::ModelAnswerText> answers;
        for (const brevik::ModelAnswerSource& source : brevik::modelAnswerSources()) {
            std::istringstream walkthrough{std::string(source.walkthrough)};
            std::ostringstream answer;
            std::string error;
            brevik::makeModelAnswer(walkthrough, answer, brevik::modelAnswerMadeBy(), error, source.endBefore);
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

}  // namespace

BENCHMARK(BM_HintsFirstUse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HintsFromMadeAnswers)->Unit(benchmark::kMillisecond);
