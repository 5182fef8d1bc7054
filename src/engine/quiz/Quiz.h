#pragma once
// The two quizzes: rounds of four-choice questions generated from a seed, and the round a
// student is playing (which question, the answers given, the score).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brevik {

enum class QuizKind { Subnet, Acl };

// "subnet", "acl": the word of the command line and of the scripted driver.
std::string_view quizWord(QuizKind kind);
std::optional<QuizKind> quizKindOfWord(std::string_view word);
// "subnet-quiz", "acl-quiz": the quiz's id in the grading report.
std::string_view quizId(QuizKind kind);
// "Subnet Masking Challenge", "Access List Challenge"
std::string_view quizTitle(QuizKind kind);
// 28 and 43.
int quizLength(QuizKind kind);

// A seed as typed: decimal digits only, 0 to 4294967295. False, with the reason, otherwise.
bool parseQuizSeed(std::string_view text, std::uint32_t& seed, std::string& error);

// The editions of the question generators. A round is known by its kind, seed and edition.
// Edition 1 is the generation of the first release, kept so that the rounds recorded with it
// play and grade as they did; edition 2 places the right choice anywhere, writes every choice
// of a question in one form, and adds variable-length subnetting, route summarisation and
// writing an access list. New rounds use the latest edition.
inline constexpr int kFirstQuizEdition = 1;
inline constexpr int kQuizEdition = 2;
bool isQuizEdition(int edition);

struct QuizQuestion {
    std::string text;  // may hold line breaks (an access list, one line per list line)
    std::array<std::string, 4> choices;
    int answer = 0;           // the right choice, 0 to 3
    std::string explanation;  // one or two lines
    std::string_view topic;   // what it asks, for the tests and benchmarks: "network", "vlsm", "verdict", ...
};

struct QuizRound {
    QuizKind kind = QuizKind::Subnet;
    std::uint32_t seed = 0;
    int edition = kQuizEdition;
    std::vector<QuizQuestion> questions;
};

// The same kind, seed and edition give the same questions and choices everywhere.
QuizRound generateRound(QuizKind kind, std::uint32_t seed, int edition = kQuizEdition);

// What a student is told after checking: "Right." or "Wrong. Right answer: choice 3
// (10.1.2.0)." and, on the next lines, the explanation.
std::string quizVerdict(const QuizQuestion& q, int given);
// The questions missed (wrong or not answered) of a finished or cut round, each as its
// number and text, "Right answer: choice 1 (2); you chose choice 2 (4)." and the
// explanation, separated by blank lines; "No question missed." when there are none.
std::string quizMissed(const QuizRound& round, const std::vector<int>& answers);

// A round being played: the window and the scripted driver act on it through the simulator.
class QuizPlay {
public:
    struct Result {
        QuizKind kind;
        std::uint32_t seed;
        int edition;
        int questions;
        int answered;
        int correct;
    };

    bool open() const { return open_; }
    bool running() const { return started_; }
    // The round's questions, made when first asked for: a round that nobody answers (a report
    // of a file that starts thousands of them) is never worked out.
    const QuizRound& round() const;
    QuizKind kind() const { return kind_; }
    std::uint32_t seed() const { return seed_; }
    int edition() const { return edition_; }
    int current() const { return current_; }            // 0-based; equals the length at the end
    bool checked() const { return checked_; }            // the current question has its answer
    bool finished() const { return running() && current_ >= quizLength(kind_); }
    const std::vector<int>& answers() const { return answers_; }  // per question, -1 unanswered
    int correct() const;

    // Starts a new round and opens the window.
    void start(QuizKind kind, std::uint32_t seed, int edition = kQuizEdition);
    // Checks choice 0 to 3 of the current question; refused (false, with the reason) when no
    // round runs, its window is closed, the round is over or the question has its answer
    // already.
    bool answer(int choice, std::string& error);
    // Moves on to the next question (after the last one: to the score); refused unless the
    // current question has its answer.
    bool next(std::string& error);
    // Closes the window; the round's answers stay for the report.
    void close() { open_ = false; }

    // Every round started, in order, with its answers so far.
    std::vector<Result> results() const;

private:
    void keepResult();
    Result currentResult() const;  // of the round running
    bool open_ = false;
    bool started_ = false;
    QuizKind kind_ = QuizKind::Subnet;
    std::uint32_t seed_ = 0;
    int edition_ = kQuizEdition;
    mutable std::optional<QuizRound> round_;
    int current_ = 0;
    bool checked_ = false;
    std::vector<int> answers_;
    std::vector<Result> earlier_;
};

}  // namespace brevik
