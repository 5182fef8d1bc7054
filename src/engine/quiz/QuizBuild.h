#pragma once
// What the two question generators share: a random number generator that gives the same
// numbers on every machine, and the assembly of four distinct choices.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/quiz/Quiz.h"

namespace brevik::quizbuild {

// SplitMix64: the whole sequence follows from the seed by integer arithmetic alone.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 to n - 1, without bias (n > 0).
    std::uint64_t below(std::uint64_t n) {
        const std::uint64_t limit = UINT64_MAX - UINT64_MAX % n;
        std::uint64_t x;
        do x = next();
        while (x >= limit);
        return x % n;
    }
    int between(int low, int high) { return low + static_cast<int>(below(static_cast<std::uint64_t>(high - low) + 1)); }
    bool chance(int percent) { return below(100) < static_cast<std::uint64_t>(percent); }
    template <class T>
    const T& pick(const std::vector<T>& v) { return v[below(v.size())]; }
    template <class T>
    void shuffle(std::vector<T>& v) {
        for (std::size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[below(i)]);
    }

private:
    std::uint64_t state_;
};

// A question from its right answer and wrong candidates, the usual mistakes first. The first
// three candidates that differ from the answer and from each other are taken; `more` makes
// further plausible wrong answers when the candidates run short. The four choices are put in
// a random order, each of the four places equally likely for the right one, or kept in the
// order `order` gives when it is set (lower first; edition 1 only: it gives the right choice's
// place away).
QuizQuestion assemble(Rng& rng, std::string text, std::string right, const std::vector<std::string>& candidates,
                      const std::function<std::string(Rng&)>& more, std::string explanation,
                      const std::function<int(const std::string&)>& order = {});

// The generators of the two quizzes, in the edition asked for (1 or 2).
std::vector<QuizQuestion> subnetQuestions(Rng& rng, int edition);
std::vector<QuizQuestion> aclQuestions(Rng& rng, int edition);

}  // namespace brevik::quizbuild
