// Generating a quiz round: every question, its four choices and its explanation, from a seed.
// Each iteration takes the next seed, so no two rounds are alike. The current edition is what
// a student starts; the first is what replaying an old recording generates. A round must stay
// under 10 ms: the slowest of 2,000 rounds of each kind is reported too.
//   build-rel/bench/brevik_bench --benchmark_filter=Quiz
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/quiz/Quiz.h"

namespace {

void generate(benchmark::State& state, brevik::QuizKind kind, int edition) {
    std::uint32_t seed = 1;
    for (auto _ : state) {
        brevik::QuizRound round = brevik::generateRound(kind, seed++, edition);
        benchmark::DoNotOptimize(round);
    }
}

// The slowest round of 2,000 from consecutive seeds, in the current edition: the mean can hide
// a seed whose questions take many draws. Reported by the processor time of the thread
// (worst_cpu_ms, which a busy shared machine does not inflate) and by the clock (worst_ms).
double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void slowest(benchmark::State& state, brevik::QuizKind kind) {
    double worst = 0, worstCpu = 0;
    std::uint32_t seed = 1;
    for (auto _ : state)
        for (int i = 0; i < 2000; ++i) {
            const auto start = std::chrono::steady_clock::now();
            const double cpu = threadMs();
            brevik::QuizRound round = brevik::generateRound(kind, seed++, brevik::kQuizEdition);
            benchmark::DoNotOptimize(round);
            worstCpu = std::max(worstCpu, threadMs() - cpu);
            worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    state.counters["worst_ms"] = worst;
    state.counters["worst_cpu_ms"] = worstCpu;
}

void BM_SubnetQuizRound(benchmark::State& state) { generate(state, brevik::QuizKind::Subnet, brevik::kQuizEdition); }
void BM_AclQuizRound(benchmark::State& state) { generate(state, brevik::QuizKind::Acl, brevik::kQuizEdition); }
void BM_SubnetQuizRoundFirstEdition(benchmark::State& state) {
    generate(state, brevik::QuizKind::Subnet, brevik::kFirstQuizEdition);
}
void BM_AclQuizRoundFirstEdition(benchmark::State& state) { generate(state, brevik::QuizKind::Acl, brevik::kFirstQuizEdition); }

void BM_SubnetQuizSlowestRound(benchmark::State& state) { slowest(state, brevik::QuizKind::Subnet); }
void BM_AclQuizSlowestRound(benchmark::State& state) { slowest(state, brevik::QuizKind::Acl); }

}  // namespace

BENCHMARK(BM_SubnetQuizRound)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AclQuizRound)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SubnetQuizRoundFirstEdition)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AclQuizRoundFirstEdition)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SubnetQuizSlowestRound)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AclQuizSlowestRound)->Unit(benchmark::kMillisecond)->Iterations(1);
