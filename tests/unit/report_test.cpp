// The grading report and the model answers: a report names each loaded checklist with its
// tasks done and not done; several files give a summary table; a file that does not play is
// not graded, with its line; every model answer grades to every task of its lab.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ModelAnswer.h"
#include "Report.h"
#include "Script.h"
#include "Simulator.h"

namespace brevik {
namespace {

FileGrade grade(const std::string& script, const std::string& name = "s.brevik") {
    std::istringstream in(script);
    return gradeScript(in, name);
}

std::string text(const std::vector<FileGrade>& grades) {
    std::ostringstream out;
    writeTextReport(out, grades);
    return out.str();
}

std::string json(const std::vector<FileGrade>& grades) {
    std::ostringstream out;
    writeJsonReport(out, grades);
    return out.str();
}

// The Static Routes challenge chosen, Router A selected, logged in: three tasks; the login
// also ticks "Enter privileged EXEC Mode" on lists whose challenges were never chosen.
const char* kThreeTasks =
    "# brevik-recording 1\n# Recorded by brevik 3.0, started 2026-01-05T10:00:00+0100\n"
    "wait 65000\nclick Form1.Command20\nchoose 1\nclick Form1.Command10\nline\nline en\nwait 1000\nline Tacos\n"
    "line sh ip int brief\n";

TEST(Report, NamesEachLoadedChecklistWithItsTasksAndTotal) {
    const FileGrade g = grade(kThreeTasks);
    ASSERT_TRUE(g.played) << g.error;
    EXPECT_EQ(g.recordedMs, 66000);
    ASSERT_FALSE(g.checklists.empty());
    EXPECT_EQ(g.checklists[0].caption, "Chapter 2 Static Routes");
    EXPECT_TRUE(g.checklists[0].chosen);
    EXPECT_EQ(g.checklists[0].done(), 2);  // Router A Selected, show ip int brief
    const std::string report = text({g});
    for (const char* part :
         {"== s.brevik ==\n", "Recorded by brevik 3.0, started 2026-01-05T10:00:00+0100 (1 min 6 s recorded)\n",
          "\nChapter 2 Static Routes: 2 of 12 tasks\n", "  done      Router A Selected\n",
          "  not done  Default Gateway is configured (press RETURN to display check)\n",
          "  done      Use show ip int brief command\n",
          "Chapter 2 -- RIPv2 Challenge: 2 of 17 tasks (\"Chapter 2 - RIPv2\" was not chosen: ticked in the background)\n"})
        EXPECT_NE(report.find(part), std::string::npos) << part << "\nin:\n" << report;
    EXPECT_EQ(report.find("Summary"), std::string::npos);  // one file: no table

    const std::string j = json({g});
    for (const char* part :
         {"{\"files\":[{\"file\":\"s.brevik\",\"played\":true,", "\"recordedMs\":66000,",
          "{\"form\":\"Form10\",\"caption\":\"Chapter 2 Static Routes\",\"challenge\":\"Chapter 2 - Static Routes\","
          "\"chosen\":true,\"done\":2,\"total\":12,\"tasks\":[{\"control\":\"Check1\",\"text\":\"Router A Selected\","
          "\"done\":true},",
          "\"graded\":1,\"notGraded\":0}\n"})
        EXPECT_NE(j.find(part), std::string::npos) << part << "\nin:\n" << j;
    EXPECT_EQ(std::count(j.begin(), j.end(), '\n'), 1);
}

TEST(Report, SeveralFilesGiveASummaryAndTheMalformedOnesTheirLine) {
    const std::vector<FileGrade> grades{grade(kThreeTasks, "alice.brevik"), grade("line\nline en\nfrob\n", "bob.brevik"),
                                        grade("# nothing chosen\n", "carol.brevik")};
    EXPECT_FALSE(grades[1].played);
    EXPECT_EQ(grades[1].errorLine, 3);
    const std::string report = text(grades);
    for (const char* part :
         {"== bob.brevik ==\nNot graded: line 3: unknown event 'frob'\n", "== carol.brevik ==\nNo checklist was loaded.\n",
          "\n== Summary: 3 files, 2 graded ==\n",
          "file          Static Routes  RIPv2   OSPF    ISIS    EIGRP   BGP\n",
          "alice.brevik  2/12           (2/17)  (2/16)  (3/21)  (2/16)  (2/15)\n",
          "bob.brevik    not graded: line 3: unknown event 'frob'\n",
          "carol.brevik  -              -       -       -       -       -\n",
          "(n/m): the challenge was not chosen; its checklist was ticked in the background.\n"})
        EXPECT_NE(report.find(part), std::string::npos) << part << "\nin:\n" << report;
    const std::string j = json(grades);
    EXPECT_NE(j.find("{\"file\":\"bob.brevik\",\"played\":false,\"error\":{\"line\":3,\"message\":\"unknown event 'frob'\"}}"),
              std::string::npos)
        << j;
    EXPECT_NE(j.find("\"graded\":2,\"notGraded\":1}"), std::string::npos);
}

TEST(Report, AFileThatCannotBeReadIsNotGraded) {
    const FileGrade missing = gradeFile("/nonexistent/s.brevik");
    EXPECT_FALSE(missing.played);
    EXPECT_EQ(missing.errorLine, 0);
    EXPECT_EQ(missing.error, "cannot read /nonexistent/s.brevik");
    EXPECT_NE(text({missing}).find("Not graded: cannot read /nonexistent/s.brevik\n"), std::string::npos);
    EXPECT_EQ(gradeFile(std::filesystem::temp_directory_path().string()).error,
              "cannot read " + std::filesystem::temp_directory_path().string() + ": it is a directory");
}

// Every model answer of the package, made from its walk-through: it grades to every task of
// the checklist of the challenge it chooses, and ends in the walk-through's own state there.
TEST(ModelAnswers, EachGradesToEveryTaskOfItsLab) {
    std::ifstream list(BREVIK_MODEL_ANSWERS_LIST);
    int answers = 0;
    for (std::string entry; std::getline(list, entry);) {
        if (entry.empty() || entry[0] == '#') continue;
        ++answers;
        SCOPED_TRACE(entry);
        std::istringstream words(entry);
        std::string name, walkthroughName, endBefore;
        words >> name >> walkthroughName;
        std::getline(words >> std::ws, endBefore);
        std::ifstream walkthrough(std::string(BREVIK_SCRIPTS_DIR) + "/" + walkthroughName);
        ASSERT_TRUE(walkthrough) << walkthroughName;
        std::ostringstream answer;
        std::string error;
        ASSERT_TRUE(makeModelAnswer(walkthrough, answer, "(test)", error, endBefore)) << error;
        EXPECT_TRUE(answer.str().starts_with("# brevik-recording 1\n# ")) << answer.str().substr(0, 200);
        EXPECT_EQ(answer.str().find("\ndump\n"), std::string::npos);
        if (!endBefore.empty()) {
            EXPECT_EQ(answer.str().find(endBefore), std::string::npos);
        }

        const FileGrade g = grade(answer.str(), name);
        ASSERT_TRUE(g.played) << g.error;
        EXPECT_GT(g.recordedMs, 30000);  // paced as a person works
        int chosen = 0;
        for (const ChecklistGrade& c : g.checklists) {
            if (!c.chosen) continue;
            ++chosen;
            EXPECT_EQ(c.done(), static_cast<int>(c.tasks.size())) << c.caption;
        }
        EXPECT_EQ(chosen, 1);

        // The walk-through up to where the answer ends, played as it stands.
        std::ifstream again(std::string(BREVIK_SCRIPTS_DIR) + "/" + walkthroughName);
        std::string script;
        for (std::string line; std::getline(again, line) && (endBefore.empty() || line != endBefore);) script += line + "\n";
        ScriptPlayer fromWalkthrough, fromAnswer;
        std::istringstream w(script), a(answer.str());
        ASSERT_TRUE(playLines(w, fromWalkthrough, nullptr).played());
        ASSERT_TRUE(playLines(a, fromAnswer, nullptr).played());
        EXPECT_EQ(dumpJson(fromAnswer.simulator()), dumpJson(fromWalkthrough.simulator()));
    }
    EXPECT_GE(answers, 8);
}

}  // namespace
}  // namespace brevik
