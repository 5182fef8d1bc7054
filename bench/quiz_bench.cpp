// Generating a quiz round: every question, its four choices and its explanation, from a seed.
// Each iteration takes the next seed, so no two rounds are alike. The current edition is what
// a student starts; the first is what replaying an old recording generates.
#include <benchmark/benchmark.h>

#include "quiz/Quiz.h"

namespace {

void generate(benchmark::State& state, brevik::QuizKind kind, int edition) {
    std::uint32_t seed = 1;
    for (auto _ : state) {
        brevik::QuizRound round = brevik::generateRound(kind, seed++, edition);
        benchmark::DoNotOptimize(round);
    }
}

void BM_SubnetQuizRound(benchmark::State& state) { generate(state, brevik::QuizKind::Subnet, brevik::kQuizEdition); }
void BM_AclQuizRound(benchmark::State& state) { generate(state, brevik::QuizKind::Acl, brevik::kQuizEdition); }
void BM_SubnetQuizRoundFirstEdition(benchmark::State& state) {
    generate(state, brevik::QuizKind::Subnet, brevik::kFirstQuizEdition);
}
void BM_AclQuizRoundFirstEdition(benchmark::State& state) { generate(state, brevik::QuizKind::Acl, brevik::kFirstQuizEdition); }

}  // namespace

BENCHMARK(BM_SubnetQuizRound)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AclQuizRound)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SubnetQuizRoundFirstEdition)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AclQuizRoundFirstEdition)->Unit(benchmark::kMicrosecond);
