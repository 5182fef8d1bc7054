/*
 * Names and sizes the two quizzes, turns a typed seed into a number, and builds a round's
 * questions from kind, seed and edition. generateRound feeds one Rng to the kind's generator, and
 * assemble turns each right answer and its wrong candidates into four choices. QuizPlay is a small
 * state machine: start, then answer and next for each question until current reaches the quiz
 * length. It makes the questions only when first asked for and keeps each earlier round's result
 * when a new round starts.
 */
#include "engine/quiz/Quiz.h"

#include <algorithm>
#include <charconv>

#include "engine/quiz/QuizBuild.h"

namespace brevik {

std::string_view quizWord(QuizKind kind) { return kind == QuizKind::Subnet ? "subnet" : "acl"; }

std::optional<QuizKind> quizKindOfWord(std::string_view word) {
    if (word == "subnet") return QuizKind::Subnet;
    if (word == "acl") return QuizKind::Acl;
    return std::nullopt;
}

std::string_view quizId(QuizKind kind) { return kind == QuizKind::Subnet ? "subnet-quiz" : "acl-quiz"; }

std::string_view quizTitle(QuizKind kind) {
    return kind == QuizKind::Subnet ? "Subnet Masking Challenge" : "Access List Challenge";
}

int quizLength(QuizKind kind) { return kind == QuizKind::Subnet ? 28 : 43; }

bool parseQuizSeed(std::string_view text, std::uint32_t& seed, std::string& error) {
    if (text.empty()) return error = "the seed is empty: give a number from 0 to 4294967295", false;
    if (text.find_first_not_of("0123456789") != std::string_view::npos)
        return error = "the seed '" + std::string(text.substr(0, 40)) + "' is not a number from 0 to 4294967295", false;
    // Parsing into 64 bits lets 4294967296 be caught as over UINT32_MAX; a digit string too long
    // even for 64 bits fails through ec instead.
    std::uint64_t value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size() || value > UINT32_MAX)
        return error = "the seed " + std::string(text.substr(0, 40)) + " is out of range: give a number from 0 to 4294967295",
               false;
    seed = static_cast<std::uint32_t>(value);
    return true;
}

namespace quizbuild {

QuizQuestion assemble(Rng& rng, std::string text, std::string right, const std::vector<std::string>& candidates,
                      const std::function<std::string(Rng&)>& more, std::string explanation,
                      const std::function<int(const std::string&)>& order) {
    std::vector<std::string> choices{right};
    // A choice is kept only while fewer than four are held, and only if it is non-empty and new,
    // so empty texts from the generators and copies of the right answer drop out.
    auto take = [&](const std::string& c) {
        if (choices.size() < 4 && !c.empty() && std::find(choices.begin(), choices.end(), c) == choices.end())
            choices.push_back(c);
    };
    for (const std::string& c : candidates) take(c);
    for (int tries = 0; choices.size() < 4 && tries < 1000; ++tries) take(more(rng));
    // The numbered fillers differ from each other and from real answers, so this loop always ends
    // with four choices.
    for (int n = 1; choices.size() < 4; ++n) take("(none of these " + std::to_string(n) + ")");  // never reached in practice
    // Sorting by order draws no numbers from rng and the shuffle does, so the choice changes what
    // every later question of the round draws.
    if (order) {
        std::stable_sort(choices.begin(), choices.end(),
                         [&](const std::string& a, const std::string& b) { return order(a) < order(b); });
    } else {
        rng.shuffle(choices);
    }
    QuizQuestion q;
    q.text = std::move(text);
    for (int i = 0; i < 4; ++i) {
        q.choices[i] = choices[i];
        // Duplicates were refused, so the right answer matches exactly one place.
        if (choices[i] == right) q.answer = i;
    }
    q.explanation = std::move(explanation);
    return q;
}

}  // namespace quizbuild

bool isQuizEdition(int edition) { return edition >= kFirstQuizEdition && edition <= kQuizEdition; }

QuizRound generateRound(QuizKind kind, std::uint32_t seed, int edition) {
    // The generator's state holds the seed in bits 0 to 31, the kind in bit 32 and the edition
    // less one from bit 33: seed 7 for the access list quiz in edition 2 gives 2^33 + 2^32 + 7.
    if (!isQuizEdition(edition)) edition = kQuizEdition;
    // The kind and the edition go into the generator's state, so that the two quizzes of one
    // seed differ, and so do the editions (edition 1's state is the first release's).
    quizbuild::Rng rng((static_cast<std::uint64_t>(edition - kFirstQuizEdition) << 33) |
                       (static_cast<std::uint64_t>(kind == QuizKind::Acl) << 32) | seed);
    QuizRound round;
    round.kind = kind;
    round.seed = seed;
    round.edition = edition;
    round.questions = kind == QuizKind::Subnet ? quizbuild::subnetQuestions(rng, edition) : quizbuild::aclQuestions(rng, edition);
    return round;
}

namespace {

std::string choiceText(const QuizQuestion& q, int choice) {
    return "choice " + std::to_string(choice + 1) + " (" + q.choices[choice] + ")";
}

}  // namespace

std::string quizVerdict(const QuizQuestion& q, int given) {
    if (given == q.answer) return "Right.\n" + q.explanation;
    return "Wrong. Right answer: " + choiceText(q, q.answer) + ".\n" + q.explanation;
}

std::string quizMissed(const QuizRound& round, const std::vector<int>& answers) {
    std::string out;
    for (std::size_t i = 0; i < round.questions.size(); ++i) {
        const QuizQuestion& q = round.questions[i];
        // Positions past the end of a short answers vector count as unanswered, like -1; any value
        // outside 0 to 3 is reported as not answered.
        const int given = i < answers.size() ? answers[i] : -1;
        if (given == q.answer) continue;
        if (!out.empty()) out += "\n\n";
        out += std::to_string(i + 1) + ". " + q.text + "\nRight answer: " + choiceText(q, q.answer) + "; " +
               (given >= 0 && given < 4 ? "you chose " + choiceText(q, given) : std::string("not answered")) + ".\n" +
               q.explanation;
    }
    return out.empty() ? "No question missed." : out;
}

const QuizRound& QuizPlay::round() const {
    // round_ is mutable so this const getter can cache the round; start resets it, so the next
    // call regenerates for the new kind, seed and edition.
    if (!round_) round_ = generateRound(kind_, seed_, edition_);
    return *round_;
}

int QuizPlay::correct() const {
    int n = 0;
    // Matching answers by position relies on answers_ having quizLength entries and on the
    // generator making that many questions.
    if (!running()) return 0;
    for (std::size_t i = 0; i < answers_.size(); ++i)
        if (answers_[i] >= 0 && answers_[i] == round().questions[i].answer) ++n;
    return n;
}

void QuizPlay::keepResult() {
    if (!running()) return;
    const int answered = static_cast<int>(std::count_if(answers_.begin(), answers_.end(), [](int a) { return a >= 0; }));
    earlier_.push_back({kind_, seed_, edition_, quizLength(kind_), answered, correct()});
}

void QuizPlay::start(QuizKind kind, std::uint32_t seed, int edition) {
    // The running round, if any, is recorded before its state is overwritten, so earlier_ grows by
    // one per round started; the first start records nothing because started_ is false.
    keepResult();
    started_ = true;
    kind_ = kind;
    seed_ = seed;
    edition_ = isQuizEdition(edition) ? edition : kQuizEdition;
    round_.reset();
    answers_.assign(static_cast<std::size_t>(quizLength(kind)), -1);
    current_ = 0;
    checked_ = false;
    open_ = true;
}

bool QuizPlay::answer(int choice, std::string& error) {
    if (!running()) return error = "no quiz round is running", false;
    if (!open_) return error = "the quiz window is closed", false;
    if (finished()) return error = "the quiz round is over: every question has its answer", false;
    if (checked_) return error = "question " + std::to_string(current_ + 1) + " has its answer already", false;
    if (choice < 0 || choice > 3) return error = "an answer is a choice from 1 to 4", false;
    answers_[current_] = choice;
    // checked_ refuses a second answer to this question and is what next requires.
    checked_ = true;
    return true;
}

bool QuizPlay::next(std::string& error) {
    if (!running()) return error = "no quiz round is running", false;
    if (!open_) return error = "the quiz window is closed", false;
    if (finished()) return error = "the quiz round is over", false;
    if (!checked_) return error = "question " + std::to_string(current_ + 1) + " has no answer yet", false;
    // After the last question current_ equals the quiz length, which makes finished() true and
    // refuses further answer and next calls.
    ++current_;
    checked_ = false;
    return true;
}

std::vector<QuizPlay::Result> QuizPlay::results() const {
    // Working on a copy appends the running round's result without changing this object, so
    // repeated calls return the same list.
    QuizPlay copy = *this;
    copy.keepResult();
    return copy.earlier_;
}

}  // namespace brevik
