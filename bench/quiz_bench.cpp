// Generating a quiz round: every question, its four choices and its explanation, from a seed.
// Each iteration takes the next seed, so no two rounds are alike.
#include <benchmark/benchmark.h>

#include "quiz/Quiz.h"

namespace {

void generate(benchmark::State& state, brevik::QuizKind kind) {
    std::uint32_t seed = 1;
    for (auto _ : state) {
        brevik::QuizRound round = brevik::generateRound(kind, seed++);
        benchmark::DoNotOptimize(round);
    }
}

void BM_SubnetQuizRound(benchmark::State& state) { generate(state, brevik::QuizKind::Subnet); }
void BM_AclQuizRound(benchmark::State& state) { generate(state, brevik::QuizKind::Acl); }

}  // namespace

BENCHMARK(BM_SubnetQuizRound)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AclQuizRound)->Unit(benchmark::kMicrosecond);
