#pragma once
// The quizzes in the grading report: each round played in a session, with its score.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace brevik {

class JsonWriter;
class Simulator;

struct QuizGrade {
    std::string_view id;     // "subnet-quiz", "acl-quiz" (the quizzes' own names, which outlive every grade)
    std::string_view title;  // "Subnet Masking Challenge"
    std::uint32_t seed = 0;
    int edition = 1;  // of the question generator: the seed and the edition give the round
    int questions = 0;
    int answered = 0;
    int correct = 0;
};

// Every round started in the session, in order.
std::vector<QuizGrade> gradeQuizzes(const Simulator& sim);
// "Subnet Masking Challenge: 23 of 28 correct (seed 42)", one line per round; a round of a
// later edition than the first names it ("seed 42, edition 2"); a round left unfinished says
// how many questions had their answer.
void writeQuizText(std::ostream& out, const std::vector<QuizGrade>& quizzes);
// A "quizzes" array of the file's object.
void writeQuizJson(JsonWriter& j, const std::vector<QuizGrade>& quizzes);

}  // namespace brevik
