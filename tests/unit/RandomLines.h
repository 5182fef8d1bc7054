#pragma once
// Random console lines for the tests that feed an interpreter thousands of lines: mostly the
// mode's own commands with words replaced, dropped or added, the rest the mode's words mixed
// with random printable characters.
#include <random>
#include <string>
#include <vector>

namespace brevik::test {

inline std::string randomLine(std::mt19937& rng, const std::vector<std::string>& commands,
                       const std::vector<std::string>& vocabulary) {
    std::uniform_int_distribution<int> count(0, 6), printable(32, 126), kind(0, 3);
    auto pickFrom = [&](const std::vector<std::string>& v) {
        return v[std::uniform_int_distribution<std::size_t>(0, v.size() - 1)(rng)];
    };
    auto garbage = [&] {
        std::string g;
        for (int k = count(rng); k > 0; --k) g += static_cast<char>(printable(rng));
        return g;
    };
    std::vector<std::string> words;
    if (kind(rng) != 0) {
        std::string command = pickFrom(commands);
        for (std::size_t at = 0;;) {
            const std::size_t blank = command.find(' ', at);
            words.push_back(command.substr(at, blank - at));
            if (blank == std::string::npos) break;
            at = blank + 1;
        }
        for (int m = count(rng) / 2; m > 0; --m) {
            const std::size_t i = std::uniform_int_distribution<std::size_t>(0, words.size())(rng);
            switch (kind(rng)) {
            case 0: words.insert(words.begin() + static_cast<long>(i), pickFrom(vocabulary)); break;
            case 1: if (i < words.size()) words[i] = garbage(); break;
            case 2: if (i < words.size()) words.erase(words.begin() + static_cast<long>(i)); break;
            default: words.push_back(pickFrom(vocabulary)); break;
            }
        }
    } else {
        for (int n = count(rng); n > 0; --n) words.push_back(kind(rng) == 0 ? garbage() : pickFrom(vocabulary));
    }
    std::string line;
    for (std::size_t i = 0; i < words.size(); ++i) line += (i ? " " : "") + words[i];
    return line;
}

// A line of up to `maxParts` parts, each a word of the vocabulary or a run of random printable
// characters, so that the lines reach the rules as well as the rejection step.
inline std::string wordSoup(std::mt19937& rng, const std::vector<std::string>& vocabulary, int maxParts) {
    std::uniform_int_distribution<int> kind(0, 2), count(0, maxParts), len(0, 12), printable(32, 126);
    std::string line;
    const int parts = count(rng);
    for (int i = 0; i < parts; ++i) {
        if (i) line += ' ';
        if (kind(rng) == 0) {
            const int n = len(rng);
            for (int k = 0; k < n; ++k) line += static_cast<char>(printable(rng));
        } else {
            std::uniform_int_distribution<std::size_t> pick(0, vocabulary.size() - 1);
            line += vocabulary[pick(rng)];
        }
    }
    return line;
}

}  // namespace brevik::test
