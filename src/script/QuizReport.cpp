/*
 * Turns each quiz round the simulator recorded into a grade, in the order of its results, and
 * writes the grades either as text lines or as a "quizzes" JSON array; the writers only read the
 * list.
 */
#include "script/QuizReport.h"

#include <ostream>

#include "script/Json.h"
#include "engine/Simulator.h"

namespace brevik {

std::vector<QuizGrade> gradeQuizzes(const Simulator& sim) {
    std::vector<QuizGrade> out;
    for (const QuizPlay::Result& r : sim.quiz.results())
        out.push_back({std::string(quizId(r.kind)), std::string(quizTitle(r.kind)), r.seed, r.edition, r.questions, r.answered,
                       r.correct});
    return out;
}

void writeQuizText(std::ostream& out, const std::vector<QuizGrade>& quizzes) {
    // With no rounds, not even the separating blank line is written.
    if (!quizzes.empty()) out << "\n";
    for (const QuizGrade& q : quizzes) {
        out << q.title << ": " << q.correct << " of " << q.questions << " correct (seed " << q.seed;
        if (q.edition != kFirstQuizEdition) out << ", edition " << q.edition;
        // Example: 20 of 28 answered adds "; 20 of 28 answered"; a finished round adds nothing.
        if (q.answered < q.questions) out << "; " << q.answered << " of " << q.questions << " answered";
        out << ")\n";
    }
}

void writeQuizJson(JsonWriter& j, const std::vector<QuizGrade>& quizzes) {
    j.key("quizzes").beginArray();
    for (const QuizGrade& q : quizzes) {
        j.beginObject();
        j.key("id").value(q.id);
        j.key("title").value(q.title);
        // Widened to 64 bits so every uint32 seed stays positive.
        j.key("seed").value(static_cast<std::int64_t>(q.seed));
        j.key("questions").value(q.questions);
        j.key("answered").value(q.answered);
        j.key("correct").value(q.correct);
        // Unlike the text, the JSON always carries the edition.
        j.key("edition").value(q.edition);
        j.endObject();
    }
    j.endArray();
}

}  // namespace brevik
