// Quiz rounds through the scripted driver, the session recorder and the grading report: the
// quiz lines read and refuse as documented, a recorded round plays back to the same state,
// and the report scores each round.
#include <gtest/gtest.h>

#include <sstream>

#include "script/Json.h"
#include "script/Recorder.h"
#include "script/Report.h"
#include "script/Script.h"
#include "engine/Simulator.h"

namespace brevik {
namespace {

// The exit status and everything the script wrote to standard output and standard error.
struct Played {
    int status;
    std::string out, err;
};

// Plays a script held in memory through runScript, so a test sees the status and both outputs
// without files.
Played run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    const int status = runScript(in, out, err);
    return {status, out.str(), err.str()};
}

// Each bad or refused line must end the run with status 2 and one message naming the script line,
// prefixed with "brevik-script: ".
TEST(QuizDriver, MalformedAndRefusedQuizLinesStopWithTheirMessage) {
    const std::pair<const char*, const char*> cases[] = {
        {"quiz\n", "line 1: quiz needs subnet SEED, acl SEED, answer N (1 to 4), next or close"},
        {"quiz dns 4\n", "line 1: quiz needs subnet SEED, acl SEED, answer N (1 to 4), next or close"},
        {"quiz subnet\n", "line 1: quiz subnet needs a seed (0 to 4294967295)"},
        {"quiz acl x1\n", "line 1: quiz acl: the seed 'x1' is not a number from 0 to 4294967295"},
        {"quiz acl 4294967296\n", "line 1: quiz acl: the seed 4294967296 is out of range: give a number from 0 to 4294967295"},
        {"quiz subnet 1\nquiz answer 5\n", "line 2: quiz answer needs a choice from 1 to 4"},
        {"quiz subnet 1\nquiz next now\n", "line 2: quiz next takes nothing after it"},
        {"quiz answer 1\n", "line 1: no quiz round is running"},
        {"quiz next\n", "line 1: no quiz round is running"},
        {"quiz close\n", "line 1: the quiz window is not open"},
        {"quiz subnet 1\nquiz answer 1\nquiz answer 2\n", "line 3: question 1 has its answer already"},
        {"quiz subnet 1\nquiz next\n", "line 2: question 1 has no answer yet"},
        {"quiz subnet 1\nquiz close\nquiz answer 1\n", "line 3: the quiz window is closed"},
        {"quiz subnet 1\nquiz close\nquiz next\n", "line 3: the quiz window is closed"},
        {"quiz subnet 1 edition 3\n", "line 1: quiz subnet: after the seed only 'edition N' (N from 1 to 2) may follow"},
        {"quiz acl 1 edition\n", "line 1: quiz acl: after the seed only 'edition N' (N from 1 to 2) may follow"},
        {"quiz acl 1 2\n", "line 1: quiz acl: after the seed only 'edition N' (N from 1 to 2) may follow"},
        {"quiz acl 1 edition 0\n", "line 1: quiz acl: after the seed only 'edition N' (N from 1 to 2) may follow"},
        {"quiz acl 1 edition 2 x\n", "line 1: quiz acl: after the seed only 'edition N' (N from 1 to 2) may follow"},
    };
    for (const auto& [script, message] : cases) {
        const Played r = run(script);
        EXPECT_EQ(r.status, 2) << script;
        EXPECT_EQ(r.err, std::string("brevik-script: ") + message + "\n") << script;
    }
    // An access-list round has 43 questions: 43 answer-and-next pairs play it through with status
    // 0, and one more answer on the script's 88th line, after the start line and 86 pair lines, is
    // refused as over.
    std::string round = "quiz acl 3\n";
    for (int i = 0; i < 43; ++i) round += "quiz answer 1\nquiz next\n";
    EXPECT_EQ(run(round).status, 0);
    const Played after = run(round + "quiz answer 1\n");
    EXPECT_EQ(after.err, "brevik-script: line 88: the quiz round is over: every question has its answer\n");
}

TEST(QuizDriver, ARecordedRoundPlaysBackToTheSameState) {
    Simulator sim;
    std::ostringstream recording;
    std::int64_t now = 0;
    {
        // The clock reads now, so the wait lines written between steps are the gaps set by hand:
        // 4000 before the first answer, 1500 before each next.
        Recorder recorder(recording, [&] { return now; }, "test");
        sim.setObserver(&recorder);
        sim.startQuiz(QuizKind::Acl, 77);
        now += 4000;
        for (int i = 0; i < 5; ++i) {
            // answerQuiz takes the choice counted from 0 and the recording writes it from 1: i % 4
            // gives 0, 1, 2, 3, 0, recorded as answers 1 to 4, then 1.
            ASSERT_TRUE(sim.answerQuiz(i % 4));
            now += 1500;
            ASSERT_TRUE(sim.nextQuizQuestion());
        }
        EXPECT_FALSE(sim.nextQuizQuestion());  // refused: not recorded
        ASSERT_TRUE(sim.answerQuiz(2));
        ASSERT_TRUE(sim.closeQuiz());
        sim.type("en");  // the console has the keyboard again
        // Detached before the recorder goes out of scope, since the simulator lives on past this
        // block.
        sim.setObserver(nullptr);
    }
    const std::string text = recording.str();
    // A new round is of the latest edition, and says so; the recording's format is the one
    // that knows editions.
    EXPECT_TRUE(text.starts_with("# brevik-recording 2\n")) << text;
    EXPECT_NE(text.find("\nquiz acl 77 edition 2\nwait 4000\nquiz answer 1\nwait 1500\nquiz next\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nquiz answer 3\nquiz close\ntype en\n"), std::string::npos) << text;
    // Replaying the recording and dumping must give exactly the live simulator's JSON. The answers
    // read 1, 2, 3, 4, 1 for the five questions moved past, 3 for the sixth and 0 where none was
    // given; "question":5 is the sixth counted from 0.
    const Played replay = run(text + "dump\n");
    ASSERT_EQ(replay.status, 0) << replay.err;
    EXPECT_EQ(replay.out, dumpJson(sim) + "\n");
    EXPECT_NE(replay.out.find(R"("quiz":{"open":false,"kind":"acl","seed":77,"question":5,"questions":43,"checked":true,"answers":[1,2,3,4,1,3,0)"),
              std::string::npos);
    EXPECT_NE(replay.out.find(R"(,"edition":2,)"), std::string::npos);

    // A round of the first edition, as replaying an old recording starts it, is recorded as
    // the first release wrote it.
    std::ostringstream old;
    {
        // The clock always reads 0, and the round is asked for in edition 1, which the recording
        // writes with no edition word.
        Recorder recorder(old, [] { return 0; }, "test");
        Simulator again;
        again.setObserver(&recorder);
        again.startQuiz(QuizKind::Subnet, 42, 1);
        again.setObserver(nullptr);
    }
    EXPECT_NE(old.str().find("\nquiz subnet 42\n"), std::string::npos) << old.str();
}

// The dump shows the question on the screen: its text, its four choices, the one chosen and,
// once checked, the right one and the explanation; at the end none.
TEST(QuizDriver, TheDumpHoldsTheQuestionOnShow) {
    // The same seed and edition give the same round, so the first question generated here is the
    // one the script shows; jsonString gives the text the form the dump must hold, and "chosen":0
    // means no choice yet.
    const QuizQuestion q = generateRound(QuizKind::Acl, 8, 2).questions[0];
    const Played before = run("quiz acl 8 edition 2\ndump\n");
    ASSERT_EQ(before.status, 0) << before.err;
    std::string choices;
    for (const std::string& c : q.choices) choices += (choices.empty() ? "" : ",") + jsonString(c);
    EXPECT_NE(before.out.find(",\"edition\":2,\"text\":" + jsonString(q.text) + ",\"choices\":[" + choices + "],\"chosen\":0}"),
              std::string::npos)
        << before.out;
    // (answer + 1) % 4 is never the right index; the script and the dump number choices from 1.
    const int wrong = (q.answer + 1) % 4;
    const Played after = run("quiz acl 8 edition 2\nquiz answer " + std::to_string(wrong + 1) + "\ndump\n");
    EXPECT_NE(after.out.find("\"chosen\":" + std::to_string(wrong + 1) + ",\"right\":" + std::to_string(q.answer + 1) +
                             ",\"explanation\":" + jsonString(q.explanation) + "}"),
              std::string::npos)
        << after.out;
    // A "quiz subnet" line with no edition word plays the first edition; after all 28 questions
    // the dump ends at the edition, with no question shown.
    std::string whole = "quiz subnet 3\n";
    for (int i = 0; i < 28; ++i) whole += "quiz answer 1\nquiz next\n";
    const Played finished = run(whole + "dump\n");
    EXPECT_NE(finished.out.find(",\"edition\":1}"), std::string::npos) << finished.out;
}

// An old recording's round is graded on the first edition, as the first release graded it.
TEST(QuizDriver, TheReportScoresEveryRound) {
    const QuizRound subnet = generateRound(QuizKind::Subnet, 12, 1);
    std::string script = "# brevik-recording 1\n# Recorded by test\nquiz subnet 12\n";
    // Each answer is the right index, shifted by one for the last five to make them wrong, then
    // turned into a choice number from 1.
    for (int i = 0; i < 28; ++i)  // the first 23 right, the last 5 wrong
        script += "quiz answer " + std::to_string((subnet.questions[i].answer + (i < 23 ? 0 : 1)) % 4 + 1) + "\nquiz next\n";
    // Two access-list rounds with one seed, first edition then second, each left after one answer
    // of choice 1; the report adds "edition 2" only to the second and "1 of 43 answered" to both.
    script += "quiz close\nquiz acl 5\nquiz answer 1\nquiz close\nquiz acl 5 edition 2\nquiz answer 1\n";
    std::istringstream in(script);
    const FileGrade g = gradeScript(in, "quiz.brevik");
    ASSERT_TRUE(g.played) << g.error;
    std::ostringstream text, json;
    writeTextReport(text, {g});
    writeJsonReport(json, {g});
    EXPECT_NE(text.str().find("\nSubnet Masking Challenge: 23 of 28 correct (seed 12)\n"), std::string::npos) << text.str();
    // Choice 1 is right only when the generated answer is index 0, so each unfinished round scores
    // 1 or 0 by that.
    const int acl = generateRound(QuizKind::Acl, 5, 1).questions[0].answer == 0 ? 1 : 0;
    const int acl2 = generateRound(QuizKind::Acl, 5, 2).questions[0].answer == 0 ? 1 : 0;
    EXPECT_NE(text.str().find("\nAccess List Challenge: " + std::to_string(acl2) + " of 43 correct (seed 5, edition 2; 1 of 43 answered)\n"),
              std::string::npos)
        << text.str();
    EXPECT_NE(text.str().find("\nAccess List Challenge: " + std::to_string(acl) + " of 43 correct (seed 5; 1 of 43 answered)\n"),
              std::string::npos)
        << text.str();
    // The JSON lists the subnet round with all 28 answered and 23 right, followed by an
    // access-list round.
    EXPECT_NE(json.str().find(R"("quizzes":[{"id":"subnet-quiz","title":"Subnet Masking Challenge","seed":12,"questions":28,"answered":28,"correct":23,"edition":1},{"id":"acl-quiz")"),
              std::string::npos)
        << json.str();
}

}  // namespace
}  // namespace brevik
