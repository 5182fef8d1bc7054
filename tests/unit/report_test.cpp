// The grading report and the model answers: a report grades each chosen lab by its best
// progress with the time of each first tick; several files give a row per student and the
// class averages, as text, JSON, CSV and HTML; damaged files are named for what they are;
// integrity flags; every model answer grades to every task of its lab.
#include <gtest/gtest.h>
#include <cstdio>
#include <sys/un.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "script/ModelAnswer.h"
#include "script/LineReader.h"
#include "script/Report.h"
#include "script/ReportSummary.h"
#include "script/Script.h"
#include "engine/Simulator.h"
#include "script/Labs.h"

namespace brevik {
namespace {

FileGrade grade(const std::string& script, const std::string& name = "s.brevik") {
    std::istringstream in(script);
    return gradeScript(in, name);
}

std::string text(const std::vector<FileGrade>& grades, const ReportOptions& options = {}) {
    std::ostringstream out;
    writeTextReport(out, grades, options);
    return out.str();
}

std::string json(const std::vector<FileGrade>& grades, const ReportOptions& options = {}) {
    std::ostringstream out;
    writeJsonReport(out, grades, options);
    return out.str();
}

std::string csv(const std::vector<FileGrade>& grades, const ReportOptions& options = {}) {
    std::ostringstream out;
    writeCsvReport(out, grades, options);
    return out.str();
}

std::string page(const std::vector<FileGrade>& grades, const ReportOptions& options = {}) {
    std::ostringstream out;
    writeHtmlReport(out, grades, options);
    return out.str();
}

ReportOptions onlyLab(const std::string& id) {
    ReportOptions options;
    options.lab = id;
    return options;
}

const ChecklistGrade& lab(const FileGrade& g, const std::string& id) {
    for (const ChecklistGrade& c : g.checklists)
        if (c.labId == id) return c;
    throw std::runtime_error("no lab " + id);
}

std::string walkthrough(const std::string& name) {
    std::ifstream in(std::string(BREVIK_SCRIPTS_DIR) + "/" + name);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// The walk-through of the model answer NAME (data/model-answers/NAME.script).
std::string modelAnswerWalkthrough(const std::string& name) {
    std::ifstream in(std::string(BREVIK_MODEL_ANSWERS_DIR) + "/" + name + ".script");
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// The model answers' names, from the files of their folder, in name order.
std::vector<std::string> modelAnswerNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(BREVIK_MODEL_ANSWERS_DIR))
        if (entry.path().extension() == ".script") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

void expectParts(const std::string& whole, std::initializer_list<std::string> parts) {
    for (const std::string& part : parts) EXPECT_NE(whole.find(part), std::string::npos) << part << "\nin:\n" << whole;
}

// The Static Routes challenge chosen, Router A selected, logged in: three tasks; the login
// also ticks "Enter privileged EXEC Mode" on lists whose challenges were never chosen.
const char* kThreeTasks =
    "# brevik-recording 1\n# Recorded by brevik 3.0, started 2026-01-05T10:00:00+0100\n"
    "wait 65000\nclick Form1.Command20\nchoose 1\nclick Form1.Command10\nline\nline en\nwait 1000\nline Tacos\n"
    "line sh ip int brief\n";

TEST(Report, NamesEachChosenLabWithItsTasksTimesAndTotal) {
    const FileGrade g = grade(kThreeTasks);
    ASSERT_TRUE(g.played) << g.error;
    EXPECT_EQ(g.recordedMs, 66000);
    const ChecklistGrade& routes = lab(g, "static-routes");
    EXPECT_EQ(routes.caption, "Chapter 2 Static Routes");
    EXPECT_TRUE(routes.chosen);
    EXPECT_EQ(routes.done(), 2);  // Router A Selected, show ip int brief
    EXPECT_EQ(routes.best(), 2);
    EXPECT_EQ(routes.tasks[0].firstMs, 65000);
    EXPECT_EQ(routes.tasks[6].id, "static-routes.7");
    EXPECT_EQ(routes.tasks[6].firstMs, 66000);
    EXPECT_FALSE(lab(g, "ripv2").chosen);
    EXPECT_EQ(lab(g, "ripv2").best(), 0);  // ticked while another lab was chosen: shown apart
    EXPECT_EQ(lab(g, "ripv2").tasks[0].backgroundMs, 66000);
    const std::string report = text({g});
    expectParts(report,
                {"== s.brevik ==\n", "Recorded by brevik 3.0, started 2026-01-05T10:00:00+0100 (1 min 6 s recorded)\n",
                 "Started 2026-01-05T10:00:00+0100, ended 2026-01-05T10:01:06+0100; active 1 min 6 s\n",
                 "\nChapter 2 Static Routes [static-routes]: 2 of 12 tasks\n", "  done      1:05    Router A Selected\n",
                 "  not done          Default Gateway is configured (press RETURN to display check)\n",
                 "  done      1:06    Use show ip int brief command\n",
                 "Ticked in the background, in labs never chosen (not graded): ripv2 2/17, ospf 2/16, isis 3/21, "
                 "eigrp 2/16, bgp 2/15\n"});
    EXPECT_EQ(report.find("Summary"), std::string::npos);  // one file: no table

    const std::string j = json({g});
    expectParts(j, {"{\"files\":[{\"file\":\"s.brevik\",\"played\":true,", "\"recordedMs\":66000,",
                    "\"started\":\"2026-01-05T10:00:00+0100\",\"ended\":\"2026-01-05T10:01:06+0100\",\"activeMs\":66000,",
                    "{\"form\":\"Form10\",\"caption\":\"Chapter 2 Static Routes\",\"challenge\":\"Chapter 2 - Static Routes\","
                    "\"id\":\"static-routes\",\"chosen\":true,\"done\":2,\"best\":2,\"total\":12,\"tasks\":[{\"control\":"
                    "\"Check1\",\"text\":\"Router A Selected\",\"done\":true,\"id\":\"static-routes.1\",\"best\":true,"
                    "\"firstMs\":65000,\"backgroundMs\":-1,\"firstAt\":\"2026-01-05T10:01:05+0100\",\"hintLevel\":0},",
                    "\"graded\":1,\"notGraded\":0,"});
    EXPECT_EQ(std::count(j.begin(), j.end(), '\n'), 1);
}

TEST(Report, SeveralFilesGiveARowPerStudentAndTheClassAverages) {
    const std::string alice = std::string(kThreeTasks).insert(std::string(kThreeTasks).find("wait"), "# login: alice\n# name: Alice Ek\n");
    const std::vector<FileGrade> grades{grade(alice, "alice.brevik"), grade("line\nline en\nfrob\n", "bob.brevik"),
                                        grade("# brevik-recording 1\n# nothing chosen\n", "carol.brevik"),
                                        grade(modelAnswerWalkthrough("static-routes"), "dave.brevik")};
    EXPECT_FALSE(grades[1].played);
    EXPECT_EQ(grades[1].errorLine, 3);
    EXPECT_EQ(grades[0].login, "alice");
    EXPECT_EQ(grades[0].name, "Alice Ek");
    const std::string report = text(grades);
    expectParts(report, {"== alice.brevik ==\nStudent: alice (Alice Ek)\n",
                         "== bob.brevik ==\nNot graded: line 3: unknown event 'frob'\n",
                         "== carol.brevik ==\n", "No challenge was chosen.\n",
                         "\n== Summary: 4 files, 3 graded, 4 students ==\n",
                         "student  file          static-routes  total       flags\n",
                         "alice    alice.brevik  2/12           2/12 17%\n",
                         "-        bob.brevik    not graded: line 3: unknown event 'frob'\n",
                         "-        carol.brevik  -              0/0 0%      no-pace\n",
                         "-        dave.brevik   12/12          12/12 100%  no-pace\n",
                         "static-routes (Chapter 2 - Static Routes): 58% over 2 students\n",
                         "  static-routes.1   100%  Router A Selected\n",
                         "  static-routes.2   50%   Default Gateway is configured"});
    const std::string j = json(grades);
    expectParts(j, {"{\"file\":\"bob.brevik\",\"played\":false,\"error\":{\"line\":3,\"message\":\"unknown event 'frob'\"}}",
                    "\"graded\":3,\"notGraded\":1,",
                    "{\"login\":\"alice\",\"name\":\"Alice Ek\",\"files\":[\"alice.brevik\"],\"graded\":true,\"done\":2,"
                    "\"total\":12,\"percent\":17,\"flags\":[],\"quizzes\":{},\"labs\":{\"static-routes\":{\"chosen\":true,"
                    "\"best\":2,\"total\":12,\"late\":0}}}",
                    "{\"login\":\"\",\"name\":\"\",\"files\":[\"dave.brevik\"],\"graded\":true,\"done\":12,\"total\":12,"
                    "\"percent\":100,\"flags\":[{\"file\":\"dave.brevik\",\"code\":\"no-pace\",\"text\":\"no human pace: no wait "
                    "lines\"}],",
                    "\"averages\":[{\"id\":\"static-routes\",\"students\":2,\"percent\":58,\"tasks\":[{\"id\":"
                    "\"static-routes.1\",\"done\":2},{\"id\":\"static-routes.2\",\"done\":1}"});

    // One lab asked for: a file that never opened it counts 0 of all its tasks, in the average too.
    const std::string ospf = text(grades, onlyLab("ospf"));
    expectParts(ospf, {"Chapter 3 OSPF Challenge [ospf]: 0 of 16 tasks (\"Chapter 3 - OSPF\" was never chosen)\n",
                       "alice    alice.brevik  0/16  0/16 0%\n", "ospf (Chapter 3 - OSPF): 0% over 3 students\n"});
    EXPECT_EQ(ospf.find("[static-routes]"), std::string::npos);
}

// The best progress: a re-choice of the challenge or a closed checklist takes no credit away.
TEST(Report, TheGradeIsTheBestProgressAfterTheLabWasChosen) {
    const std::string done = modelAnswerWalkthrough("static-routes");
    struct Case {
        const char* after;
        int atEnd;
    } cases[] = {
        {"click Form1.Command20\nchoose 1\n", 1},  // chosen again: the boxes cleared
        {"close Form10\n", 0},                     // the checklist closed
        {"click Form1.Command20\nchoose 2\n", 12},  // another lab chosen: still ticked, still graded
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        const FileGrade g = grade(done + c.after);
        ASSERT_TRUE(g.played) << g.error;
        EXPECT_EQ(lab(g, "static-routes").best(), 12);
        EXPECT_LE(lab(g, "static-routes").done(), c.atEnd);
        const std::string j = json({g});
        expectParts(j, {"\"id\":\"static-routes\",\"chosen\":true,\"done\":" + std::to_string(lab(g, "static-routes").done()) +
                        ",\"best\":12,\"total\":12"});
    }
    // Tasks ticked while the lab was not chosen do not count for it, even when they show.
    const FileGrade background = grade("click Form1.Command10\nline\nline en\nline Tacos\nline sh ip int brief\n");
    EXPECT_EQ(lab(background, "static-routes").done(), 2);
    EXPECT_EQ(lab(background, "static-routes").best(), 0);
}

TEST(Report, HeaderFieldsAndTimes) {
    const FileGrade g = grade(
        "# brevik-recording 1\n# Recorded by brevik 3.1, started 2026-03-01T23:58:00+0100\n# login: bo\n"
        "# name: Bo Ek\n# host: lab-3\n# started: 2026-03-01T23:58:00+0100\nwait 1000\nclick Form1.Command10\n"
        "wait 600000\nline\nwait 60000\nline en\n");
    ASSERT_TRUE(g.played) << g.error;
    EXPECT_EQ(g.description, "Recorded by brevik 3.1, started 2026-03-01T23:58:00+0100");
    EXPECT_EQ(g.login, "bo");
    EXPECT_EQ(g.name, "Bo Ek");
    EXPECT_EQ(g.host, "lab-3");
    EXPECT_EQ(g.started, "2026-03-01T23:58:00+0100");
    EXPECT_EQ(g.ended(), "2026-03-02T00:09:01+0100");  // past midnight
    EXPECT_EQ(g.recordedMs, 661000);
    EXPECT_EQ(g.activeMs, 361000);  // the ten-minute gap counts five
    expectParts(text({g}), {"Student: bo (Bo Ek) on lab-3\n", "; active 6 min 1 s\n"});

    // A plain script has no header: nothing is made up.
    const FileGrade plain = grade("click Form1.Command10\n");
    EXPECT_EQ(plain.login + plain.started + plain.ended(), "");

    // Only a time stamp is a start: what follows it in the description is not taken, and a
    // field that holds none gives way to the description.
    struct Case {
        const char* header;
        const char* started;
    } cases[] = {
        {"# Recorded by brevik 2.9, started 2026-03-01T10:00:00+0100 on lab-3 (kept)\n", "2026-03-01T10:00:00+0100"},
        {"# Recorded by brevik 2.9, started 2026-03-01T10:00:00Z\n", "2026-03-01T10:00:00Z"},
        {"# Recorded by brevik 2.9, started yesterday\n", ""},
        {"# Recorded by brevik 2.9, started 2026-03-01T10:00:00+0100\n# started: soon\n", "2026-03-01T10:00:00+0100"},
        {"# Recorded by brevik 2.9, started 2026-13-01T10:00:00+0100\n", ""},
    };
    for (const Case& c : cases) {
        const FileGrade g = grade(std::string("# brevik-recording 1\n") + c.header + "wait 1000\nclick Form1.Command10\n");
        EXPECT_EQ(g.started, c.started) << c.header;
        expectParts(text({g}), {*c.started ? "Started " + std::string(c.started) + ", ended " : std::string("Active 1 s of 1 s")});
    }
}

// A recording of `login` started at `started`.
std::string recording(const std::string& login, const std::string& started, const std::string& events) {
    return "# brevik-recording 1\n# Recorded by brevik 3.0, started " + started + "\n# login: " + login + "\n" + events;
}

// Two tasks of Static Routes in 1:06 (Router A Selected, show ip int brief).
const char* kTwoTasks = "wait 65000\nclick Form1.Command20\nchoose 1\nclick Form1.Command10\nline\nline en\nwait 1000\n"
                        "line Tacos\nline sh ip int brief\n";

// The gradebook CSV: one row per student and lab, the best of the student's files; numbers
// bare, text quoted and kept from being read as a formula; the first start and last end with
// their offsets; the files not graded left out.
TEST(Report, CsvHasOneRowPerStudentAndLabWithTheBestOfTheirFiles) {
    std::vector<FileGrade> grades{
        grade(recording("alice", "2026-01-05T10:00:00+0100", kTwoTasks), "a1.brevik"),
        grade(recording("alice", "2026-01-06T09:00:00+0100", "wait 120000\n" + modelAnswerWalkthrough("static-routes")),
              "a2.brevik"),
        grade(recording("alice", "2026-01-04T08:00:00-0500", std::string(kTwoTasks) + "click Form1.Comm"), "a3.brevik"),
        grade("frob\n", "bad.brevik"),
        grade(recording("=bo", "2026-01-05T10:00:00+0000", "# name: Ek, \"Bo\"\nwait 1000\n" +
                                                                walkthrough("quiz_subnet_round.script")),
              "bo.brevik"),
        grade("# brevik-recording 1\n# nothing chosen\n", "none.brevik"),
    };
    ASSERT_TRUE(grades[1].played) << grades[1].error;
    ASSERT_TRUE(grades[4].played) << grades[4].error;
    const std::string sheet = csv(grades);
    EXPECT_EQ(sheet,
              "login,name,lab,done,total,percent,late,first_start,last_end,active_minutes,files,flags,after_hint\r\n"
              "\"alice\",\"\",\"static-routes\",12,12,100,0,\"2026-01-04T08:00:00-05:00\",\"2026-01-06T09:02:00+01:00\",4,3,"
              "\"cut after line 12: the last line is broken; graded up to the last whole event (a3.brevik)\",0\r\n"
              "\"'=bo\",\"Ek, \"\"Bo\"\"\",\"subnet-quiz\",23,28,82,0,\"2026-01-05T10:00:00+00:00\",\"2026-01-05T10:00:01+00:00\",0,1,\"\",0\r\n")
        << sheet;
    // One lab asked for: every student graded has a row for it, a zero where never opened.
    expectParts(csv(grades, onlyLab("ospf")), {"\"alice\",\"\",\"ospf\",0,16,0,0,\"2026-01-04T08:00:00-05:00\",",
                                               "\"'=bo\",\"Ek, \"\"Bo\"\"\",\"ospf\",0,16,0,0,", "\"none.brevik\",\"\",\"ospf\",0,16,0,0,\"\",\"\",0,1,"});

    // Row per file: the files not graded among them, with no numbers to be taken for a zero.
    std::ostringstream files;
    writeCsvFilesReport(files, grades);
    expectParts(files.str(), {"login,name,file,lab,done,total,percent,late,start,end,active_minutes,flags,after_hint\r\n",
                              "\"alice\",\"\",\"a1.brevik\",\"static-routes\",2,12,17,0,\"2026-01-05T10:00:00+01:00\","
                              "\"2026-01-05T10:01:06+01:00\",1,\"\",0\r\n",
                              "\"\",\"\",\"bad.brevik\",\"\",,,,,\"\",\"\",,\"not graded: line 1: it is not a recording or a "
                              "script: unknown event 'frob'\",\r\n",
                              "\"'=bo\",\"Ek, \"\"Bo\"\"\",\"bo.brevik\",\"subnet-quiz\",23,28,82,0,"});
}

// One rounding rule: halves up, in a cell, a total and a class average alike.
TEST(Report, PercentsRoundHalvesUpEverywhere) {
    EXPECT_EQ(percentText(10, 16), "63%");
    EXPECT_EQ(percentText(1, 8), "13%");
    EXPECT_EQ(percentText(1, 3), "33%");
    EXPECT_EQ(percentText(0, 0), "0%");
    // Two students of 16 tasks: 10 and 10 done, the class 62.5 % -> 63 %, in text and JSON.
    const std::string ospf = modelAnswerWalkthrough("ospf");
    std::vector<FileGrade> grades{grade(ospf, "x.brevik"), grade(ospf, "y.brevik")};
    for (FileGrade& g : grades)
        for (ChecklistGrade& c : g.checklists)
            if (c.labId == "ospf")
                for (std::size_t t = 10; t < c.tasks.size(); ++t) c.tasks[t].best = false;  // 10 of 16
    expectParts(text(grades), {"ospf (Chapter 3 - OSPF): 63% over 2 students\n", "10/16 63%"});
    expectParts(json(grades), {"\"averages\":[{\"id\":\"ospf\",\"students\":2,\"percent\":63,"});
    expectParts(csv(grades), {"\"ospf\",10,16,63,"});
}

// --due: each task first done after it is marked late in every format and, unless late work
// counts, leaves the grade; a continued run's tasks are dated by that run.
TEST(Report, TasksDoneAfterTheDueTimeAreLate) {
    const std::string events = "wait 60000\nclick Form1.Command20\nchoose 1\nclick Form1.Command10\nwait 60000\n"
                               "# Continued by brevik 3.0, started 2026-12-21T08:00:00+0100\nwait 5000\nline\nline en\n"
                               "line Tacos\nline sh ip int brief\n";
    const std::string session = recording("ann", "2026-12-20T23:58:30+0100", events);
    std::int64_t due = 0;
    int offset = 0;
    std::string error;
    ASSERT_TRUE(parseDue("2026-12-20T23:59:59+01:00", due, offset, error)) << error;
    ReportOptions options;
    options.due = due;
    options.dueText = timeStamp(due, offset);
    for (bool countLate : {false, true}) {
        SCOPED_TRACE(countLate);
        options.countLate = countLate;
        std::vector<FileGrade> grades{grade(session, "ann.brevik")};
        markLate(grades[0], options);
        const ChecklistGrade& routes = lab(grades[0], "static-routes");
        EXPECT_FALSE(routes.tasks[0].late);  // Router A Selected at 23:59:30 (then the run ended at 0:00:30)
        EXPECT_TRUE(routes.tasks[6].late);   // show ip int brief the next morning
        EXPECT_EQ(routes.best(), countLate ? 2 : 1);
        expectParts(text(grades, options), {"Due 2026-12-20T23:59:59+0100: tasks first done after it are marked late",
                                   countLate ? "  done      2:05    Use show ip int brief command  (late: 2026-12-21T08:00:05+0100)\n"
                                             : "  late      2:05    Use show ip int brief command  (late: 2026-12-21T08:00:05+0100, not counted)\n"});
        expectParts(json(grades, options), {"\"due\":\"2026-12-20T23:59:59+0100\"", "\"firstAt\":\"2026-12-21T08:00:05+0100\",\"marks\":[\"late\"]"});
        expectParts(csv(grades, options), {countLate ? "\"ann\",\"\",\"static-routes\",2,12,17,1," : "\"ann\",\"\",\"static-routes\",1,12,8,1,"});
        expectParts(page(grades, options), {"<small class=\"mark\">late</small>"});
    }
    // Without a start time lateness cannot be told: said, never guessed.
    FileGrade plain = grade(events, "plain.brevik");
    markLate(plain, options);
    EXPECT_EQ(plain.flags.back().code, "no-start");
    EXPECT_EQ(lab(plain, "static-routes").best(), 2);

    // The forms --due takes, and a clear refusal of others.
    struct Case {
        const char* text;
        bool ok;
    } cases[] = {{"2026-12-20 23:59", true},      {"2026-12-20T23:59:30", true}, {"2026-12-20 23:59+01:00", true},
                 {"2026-12-20T23:59:00Z", true},  {"2026-12-20", false},         {"20/12/2026 23:59", false},
                 {"2026-02-30 10:00", false},     {"2026-12-20 24:00", false},   {"2026-12-20 23:59 tomorrow", false}};
    for (const Case& c : cases) {
        std::int64_t seconds = 0;
        EXPECT_EQ(parseDue(c.text, seconds, offset, error), c.ok) << c.text;
    }
    EXPECT_NE(error.find("--due takes a date and time such as \"2026-12-20 23:59\""), std::string::npos) << error;
    std::int64_t z = 0, plus = 0;
    ASSERT_TRUE(parseDue("2026-12-20T22:59:00Z", z, offset, error));
    ASSERT_TRUE(parseDue("2026-12-20 23:59+0100", plus, offset, error));
    EXPECT_EQ(z, plus);
}

// The page: self-contained, everything from a file escaped; the grades with the total and flags
// first and the quizzes beside the labs, a matrix per lab, a page per student that opens with
// a summary; a print style sheet that keeps rows whole and repeats the header rows.
TEST(Report, HtmlPageIsSelfContainedEscapedAndPrintable) {
    const std::string mallory = "# brevik-recording 1\n# Recorded by <b>x</b>\n# login: m<script>alert(1)</script>\n"
                                "# name: O'Neil & \"Co\"\nwait 100\nclick Form1.Command20\nwait 200\nchoose 1\n";
    std::vector<FileGrade> grades{grade(mallory, "m.brevik"), grade(modelAnswerWalkthrough("static-routes"), "d.brevik"),
                                  grade(modelAnswerWalkthrough("static-routes"), "e.brevik"), grade("frob\n", "<bad>.brevik"),
                                  grade(walkthrough("quiz_subnet_round.script"), "q.brevik")};
    flagClass(grades, {});
    const std::string p = page(grades);
    EXPECT_TRUE(p.starts_with("<!DOCTYPE html>\n")) << p.substr(0, 100);
    EXPECT_EQ(p.find("<script"), std::string::npos);
    EXPECT_EQ(p.find("http:"), std::string::npos);
    EXPECT_EQ(p.find("https:"), std::string::npos);
    EXPECT_EQ(p.find("src="), std::string::npos);
    expectParts(p, {"m&lt;script&gt;alert(1)&lt;/script&gt;", "O&#39;Neil &amp; &quot;Co&quot;", "&lt;bad&gt;.brevik",
                    // the grades: total and flags before the labs, the quiz beside them, the other file named
                    "<h2>Grades</h2>", "<tr><th class=\"who\">Student</th><th>Total</th><th>Flags</th><th title=\"Chapter 2 - "
                    "Static Routes\">static-routes</th><th title=\"Subnet Masking Challenge\">subnet-quiz</th>",
                    "same-events: e.brevik", "<td class=\"num\">23/28 <small>82%</small></td>",
                    // a lab's matrix, its tasks by number, the class row
                    "<section class=\"lab\">\n<h2>static-routes &ndash; Chapter 2 - Static Routes</h2>",
                    "<th title=\"Router A Selected\">1</th>", "<td class=\"done\">0:00</td>", "<li>Router A Selected</li>",
                    // the student's page opens with their best grades
                    "<section class=\"student\">\n<h2>d.brevik</h2>\n<table class=\"summary\">",
                    "<tr><td>static-routes</td><td class=\"num\">12/12 <small>100%</small></td>",
                    // printing: landscape, a lab or student to a page, rows whole, headers repeated
                    "@page { size: landscape;", "section.lab, section.student, section.averages { break-before: page; }",
                    "tr, div.file h3, div.file p { break-inside: avoid;", "thead { display: table-header-group; }"});
    std::size_t sections = 0;
    for (std::size_t at = 0; (at = p.find("<section class=\"student\">", at)) != std::string::npos; ++at) ++sections;
    EXPECT_EQ(sections, 5u);
}

// Damaged files: graded up to the last whole event where the last line was cut; otherwise
// named for what they are, never graded as an empty session.
TEST(Report, DamagedFilesAreNamedForWhatTheyAre) {
    const std::string header = "# brevik-recording 1\n# Recorded by test\n";
    const std::string whole = header + "wait 10\nclick Form1.Command20\nwait 10\nchoose 1\nwait 20\nclick Form1.Command10\n";
    struct Case {
        std::string name, data;
        bool played;
        std::string error;  // a part of the message
        int cutAfter;
    } cases[] = {
        {"empty", "", false, "it is not a recording: it holds no event", 0},
        {"blank", "\n  \n\n", false, "it is not a recording: it holds no event", 0},
        {"comments", "# a note\n#\n", false, "it is not a recording: it holds no event", 0},
        {"one-line-of-text", "This is not a recording at all", false, "line 1: it is not a recording or a script", 0},
        {"long-line", header + "type " + std::string(LineReader::kLineLimit, 'x') + "\n", false,
         "line 3 is longer than 1 MB", 0},
        {"utf16-bom", std::string("\xFF\xFE#\0 \0b\0", 8), false, "it is UTF-16 text", 0},
        {"utf16-plain", std::string("c\0l\0i\0c\0k\0", 10), false, "it is UTF-16 text", 0},
        {"binary", std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10), false, "binary data", 0},
        {"not-a-recording", "Dear teacher,\nhere is my work\n", false, "it is not a recording or a script", 0},
        {"cut-event", whole + "click Form1.Comm", true, "", 8},
        {"cut-wait", whole + "wa", true, "", 8},
        {"cut-set", whole + "set Form3.Text3 10.10.2", true, "", 8},  // reads as an event, but half of one
        {"cut-typing", whole + "type en", true, "", 8},  // what was typed plays; the file is cut all the same
        {"cut-comment", whole + "# Recording stop", true, "", 8},
        {"script-without-last-line-end", "click Form1.Command20\nchoose 1\nclick Form1.Command10", true, "", 0},
        {"broken-middle", header + "wait 10\nclick Form1.Comm\nchoose 1\n", false, "line 4", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileGrade g = grade(c.data, c.name);
        EXPECT_EQ(g.played, c.played) << g.error;
        if (!c.played) {
            EXPECT_NE((g.errorLine ? "line " + std::to_string(g.errorLine) + ": " : "") .append(g.error).find(c.error),
                      std::string::npos)
                << g.error;
            continue;
        }
        EXPECT_EQ(g.cutAfterLine, c.cutAfter);
        EXPECT_EQ(lab(g, "static-routes").best(), 1);  // Router A Selected
        if (c.cutAfter) expectParts(text({g}), {"Flag: cut after line 8: the last line "});
        EXPECT_EQ(std::count_if(g.flags.begin(), g.flags.end(), [](const Flag& f) { return f.code == "cut"; }),
                  c.cutAfter ? 1 : 0);
    }
}

TEST(Report, ReadErrorsAndFilesThatAreNotRegularFiles) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("brevik-report-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    ASSERT_EQ(::mkfifo((dir / "fifo.brevik").c_str(), 0600), 0);
    std::ofstream(dir / "-x.brevik") << "click Form1.Command10\n";
    struct Case {
        std::string path, error;
    } cases[] = {
        {"/nonexistent/s.brevik", "cannot read /nonexistent/s.brevik: No such file or directory"},
        {dir.string(), "cannot read " + dir.string() + ": it is a directory"},
        {(dir / "fifo.brevik").string(), "cannot read " + (dir / "fifo.brevik").string() + ": it is a FIFO (named pipe), not a regular file"},
        {"/dev/null", "cannot read /dev/null: it is a character device, not a regular file"},
    };
    for (const Case& c : cases) {
        const FileGrade g = gradeFile(c.path);  // never waits on the FIFO
        EXPECT_FALSE(g.played);
        EXPECT_EQ(g.errorLine, 0);
        EXPECT_EQ(g.error, c.error);
    }
    EXPECT_NE(text({gradeFile("/nonexistent/s.brevik")}).find("Not graded: cannot read /nonexistent/s.brevik: No such file"),
              std::string::npos);
    EXPECT_TRUE(gradeFile((dir / "-x.brevik").string()).played);
    if (::geteuid() != 0) {  // root reads anything
        std::ofstream(dir / "locked.brevik") << "click Form1.Command10\n";
        fs::permissions(dir / "locked.brevik", fs::perms::none);
        EXPECT_EQ(gradeFile((dir / "locked.brevik").string()).error,
                  "cannot read " + (dir / "locked.brevik").string() + ": Permission denied");
    }
    fs::remove_all(dir);
}

// What the report quotes from a file cannot drive the terminal: no escape sequence, no line
// break that would forge the next file's header.
TEST(Report, TheTextReportEscapesWhatItQuotes) {
    const FileGrade g = grade("# brevik-recording 1\n# Recorded \x1b[2J\x1b[1;1H== other.brevik ==\r\n# login: a\x1b]0;x\x07\n"
                              "click Form1.Command10\n",
                              "f\x1b[31m.brevik");
    const std::string report = text({g, grade("x", "\n== forged ==")});
    EXPECT_EQ(report.find('\x1b'), std::string::npos);
    EXPECT_EQ(report.find('\x07'), std::string::npos);
    EXPECT_EQ(report.find("\n== forged"), std::string::npos);
    expectParts(report, {"== f\\x1b[31m.brevik ==\n", "Recorded \\x1b[2J\\x1b[1;1H== other.brevik == (0 s recorded)\n"});
}

// Signals, never verdicts: copies of a model answer or of another file, no human pace, a start
// time the file's own timing contradicts.
TEST(Report, IntegrityFlags) {
    const std::string answer = "# brevik-recording 1\n# Model answer\n# a comment\nwait 900\nclick Form1.Command20\n"
                               "wait 1300\nchoose 1\nwait 700\nclick Form1.Command10\n";
    std::string copied = answer;
    copied.replace(copied.find("# Model answer\n# a comment\n"), 26, "# Recorded by brevik 3.0\n# login: eve\n");
    const std::string own = "# brevik-recording 1\n# x\nwait 900\nclick Form1.Command20\nwait 1400\nchoose 1\nwait 700\n"
                            "click Form1.Command10\n";
    std::vector<FileGrade> grades{grade(copied, "eve.brevik"), grade(own, "ann.brevik"), grade(own, "ben.brevik"),
                                  grade("click Form1.Command10\n", "bot.brevik"),
                                  grade("wait 100\nclick Form1.Command20\nwait 100\nchoose 1\nwait 100\nclick Form1.Command10\n",
                                        "metronome.brevik"),
                                  grade("# brevik-recording 1\n# nothing\n", "empty1.brevik"),
                                  grade("# brevik-recording 1\n# nothing\n", "empty2.brevik")};
    flagClass(grades, {{"static-routes", answer}});
    const auto flags = [](const FileGrade& g) {
        std::string all;
        for (const Flag& f : g.flags) all += f.code + ": " + f.text + "\n";
        return all;
    };
    EXPECT_EQ(flags(grades[0]), "model-answer: the same events as the model answer static-routes\n");
    EXPECT_EQ(flags(grades[1]), "same-events: the same events as ben.brevik\n");
    EXPECT_EQ(flags(grades[2]), "same-events: the same events as ann.brevik\n");
    EXPECT_EQ(flags(grades[3]), "no-pace: no human pace: no wait lines\n");
    EXPECT_EQ(flags(grades[4]), "no-pace: no human pace: every wait is 100 ms\n");
    EXPECT_EQ(flags(grades[5]), "no-pace: no human pace: no wait lines\n");  // no events: nothing to copy

    // A start time later than the file's last change can be told; one earlier cannot.
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("brevik-flags-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const auto write = [&](const std::string& name, const std::string& started) {
        std::ofstream(dir / name) << "# brevik-recording 1\n# Recorded by brevik 3.0, started " << started
                                  << "\nwait 1000\nclick Form1.Command10\nwait 2000\nline\nwait 1500\nline en\n";
        return gradeFile((dir / name).string());
    };
    const auto hasFlag = [](const FileGrade& g, const std::string& code) {
        return std::any_of(g.flags.begin(), g.flags.end(), [&](const Flag& f) { return f.code == code; });
    };
    EXPECT_TRUE(hasFlag(write("later.brevik", "2099-01-01T09:00:00+0000"), "header-edited"));
    EXPECT_FALSE(hasFlag(write("earlier.brevik", "2020-01-01T09:00:00+0000"), "header-edited"));
    fs::remove_all(dir);
}

// A class folder of 500 recordings with one damaged file of each kind: every good one graded.
TEST(Report, AClassFolderWithDamagedFilesGradesEveryGoodFile) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("brevik-class-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::vector<std::string> paths;
    for (int i = 0; i < 500; ++i) {
        const std::string path = (dir / ("s" + std::to_string(i) + ".brevik")).string();
        std::ofstream(path) << "# brevik-recording 1\n# Recorded by test\n# login: s" << i << "\nwait " << 1000 + i
                            << "\nclick Form1.Command20\nwait 900\nchoose 1\nwait 1200\nclick Form1.Command10\n";
        paths.push_back(path);
    }
    std::ofstream(dir / "empty.brevik").close();
    std::ofstream(dir / "utf16.brevik") << std::string("\xFF\xFE#\0", 4);
    std::ofstream(dir / "cut.brevik") << "# brevik-recording 1\nwait 5\nclick Form1.Command20\nwait 5\nchoose 1\ncli";
    std::ofstream(dir / "binary.brevik") << std::string("\0\1\2\3garbage", 11);
    ASSERT_EQ(::mkfifo((dir / "fifo.brevik").c_str(), 0600), 0);
    fs::create_directories(dir / "folder.brevik");
    for (const char* damaged : {"empty", "utf16", "cut", "binary", "fifo", "folder"})
        paths.push_back((dir / (std::string(damaged) + ".brevik")).string());
    std::vector<FileGrade> grades;
    for (const std::string& p : paths) grades.push_back(gradeFile(p));
    flagClass(grades, {});
    for (int i = 0; i < 500; ++i) {
        ASSERT_TRUE(grades[i].played) << grades[i].file << ": " << grades[i].error;
        EXPECT_EQ(lab(grades[i], "static-routes").best(), 1);
    }
    EXPECT_TRUE(grades[502].played);  // cut: graded up to its last whole event
    EXPECT_EQ(grades[502].cutAfterLine, 5);
    for (std::size_t i : {500u, 501u, 503u, 504u, 505u}) EXPECT_FALSE(grades[i].played) << grades[i].file;
    const std::string sheet = csv(grades);
    EXPECT_EQ(std::count(sheet.begin(), sheet.end(), '\n'), 502);  // the heading, 500 students and the cut file
    EXPECT_EQ(sheet.find("not graded"), std::string::npos);
    fs::remove_all(dir);
}

// A folder given: the recordings under it, in subfolders too, in the order of their paths; a
// link back up is followed once; a link to nothing is named; other files are left out.
TEST(Report, AFolderGivesTheRecordingsUnderItOnceEach) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("brevik-folder-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "week2" / "late");
    for (const char* name : {"b.brevik", "a.brevik", "week2/c.brevik", "week2/late/d.brevik", "notes.txt", "week2/e.brevik~"})
        std::ofstream(dir / name) << "click Form1.Command10\n";
    fs::create_directory_symlink("..", dir / "week2" / "up");         // a loop
    fs::create_directory_symlink(dir / "week2", dir / "same-week2");  // the same folder by another name
    fs::create_symlink(dir / "gone.brevik", dir / "week2" / "dangling.brevik");
    fs::create_directories(dir / "empty");

    const auto paths = [&](const ClassFiles& found) {
        std::vector<std::string> got;
        for (const ClassEntry& e : found.entries)
            got.push_back(fs::path(e.path).lexically_relative(dir).string() + (e.error.empty() ? "" : " ! " + e.error));
        return got;
    };
    const std::string d = dir.string();
    // A subfolder alone: its link up leads to the class folder, which is read once.
    const ClassFiles week2 = collectRecordings({(dir / "week2").string()});
    EXPECT_EQ(paths(week2), (std::vector<std::string>{
                                "week2/c.brevik",
                                "week2/dangling.brevik ! cannot read " + d + "/week2/dangling.brevik: No such file or directory",
                                "week2/late/d.brevik", "week2/up/a.brevik", "week2/up/b.brevik"}));
    EXPECT_EQ(week2.skipped.size(), 2u);  // e.brevik~ and notes.txt
    // The class folder: a folder reached by a link and by its own path is listed by its own;
    // a file named again is graded once; a folder without recordings is said to be so.
    const ClassFiles all = collectRecordings({d, (dir / "a.brevik").string(), (dir / "empty").string()});
    EXPECT_EQ(paths(all), (std::vector<std::string>{
                              "a.brevik", "b.brevik", "week2/c.brevik",
                              "week2/dangling.brevik ! cannot read " + d + "/week2/dangling.brevik: No such file or directory",
                              "week2/late/d.brevik", "empty ! the folder " + d + "/empty holds no recording (*.brevik)"}));
    fs::remove_all(dir);
}

TEST(Report, LabListNamesEveryLabAndTask) {
    std::ostringstream out;
    writeLabList(out);
    expectParts(out.str(), {"static-vlan  Chapter 1 - Static VLAN Configuration (16 tasks)\n",
                            "static-routes  Chapter 2 - Static Routes (12 tasks)\n",
                            "  static-routes.6   FastEthernet Port 0/1 is enabled with no shut\n", "ripv2  ", "ospf  ",
                            "isis  ", "eigrp  ", "\nbgp  "});
}

// Every model answer of the package, made from its walk-through: it grades to every task of
// the checklist of the challenge it chooses, and ends in the walk-through's own state there
// (where the walk-through goes on past the lab, in the state at the line that ends the answer).
// Every lab has one, named by the lab's id.
TEST(ModelAnswers, EachGradesToEveryTaskOfItsLab) {
    const std::vector<std::string> names = modelAnswerNames();
    for (const GradedLab& lab : labs())
        EXPECT_NE(std::find(names.begin(), names.end(), lab.id), names.end()) << "no model answer for the lab " << lab.id;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string text = modelAnswerWalkthrough(name);
        std::istringstream walkthrough(text);
        std::ostringstream answer;
        std::string error;
        ASSERT_TRUE(makeModelAnswer(walkthrough, answer, "(test)", error)) << error;
        EXPECT_TRUE(answer.str().starts_with("# brevik-recording 2\n# ")) << answer.str().substr(0, 200);
        EXPECT_EQ(answer.str().find("\ndump\n"), std::string::npos);

        const FileGrade g = grade(answer.str(), name);
        ASSERT_TRUE(g.played) << g.error;
        EXPECT_GT(g.recordedMs, 30000);  // paced as a person works
        int chosen = 0;
        for (const ChecklistGrade& c : g.checklists) {
            if (!c.chosen) continue;
            ++chosen;
            EXPECT_TRUE(name == c.labId || name.starts_with(c.labId + "-")) << c.labId;  // named by its lab
            EXPECT_EQ(c.done(), c.total()) << c.caption;
            EXPECT_EQ(c.best(), c.total()) << c.caption;
        }
        EXPECT_EQ(chosen, 1);

        // The walk-through up to where the answer ends, played as it stands.
        const std::size_t end = text.find(std::string("\n") + std::string(kModelAnswerEnds) + "\n");
        const std::string script = end == std::string::npos ? text : text.substr(0, end + 1);
        ScriptPlayer fromWalkthrough, fromAnswer;
        std::istringstream w(script), a(answer.str());
        ASSERT_TRUE(playLines(w, fromWalkthrough, nullptr).played());
        ASSERT_TRUE(playLines(a, fromAnswer, nullptr).played());
        EXPECT_EQ(dumpJson(fromAnswer.simulator()), dumpJson(fromWalkthrough.simulator()));
    }
}

// A walk-through ends its model answer at the line that says so, or at a given line; the
// comment in front of that line goes with it.
TEST(ModelAnswers, EndAtTheirMarkOrAtAGivenLine) {
    const std::string walkthrough = "# A walk.\n\n# Choose.\nclick Form1.Command20\n\n# Pick.\nchoose 1\n";
    std::string error;
    std::ostringstream whole, marked, given;
    std::istringstream a(walkthrough), b("# A walk.\n\n# Choose.\nclick Form1.Command20\n\n" + std::string(kModelAnswerEnds) +
                                         "\n\n# Pick.\nchoose 1\n"),
        c(walkthrough);
    ASSERT_TRUE(makeModelAnswer(a, whole, "(test)", error)) << error;
    ASSERT_TRUE(makeModelAnswer(b, marked, "(test)", error)) << error;
    ASSERT_TRUE(makeModelAnswer(c, given, "(test)", error, "choose 1")) << error;
    EXPECT_NE(whole.str().find("choose 1"), std::string::npos);
    EXPECT_NE(whole.str().find("Pick."), std::string::npos);
    EXPECT_EQ(marked.str(), given.str());
    EXPECT_EQ(marked.str().find("choose 1"), std::string::npos);
    EXPECT_EQ(marked.str().find("Pick."), std::string::npos);
    EXPECT_NE(marked.str().find("click Form1.Command20"), std::string::npos);
}

// The model answers compiled into the programs are those of the folder, in name order, each the
// same bytes as the installed file that the package's tool makes from the walk-through on disk.
TEST(ModelAnswers, BuiltInAreTheInstalledOnes) {
    std::size_t index = 0;
    for (const std::string& name : modelAnswerNames()) {
        SCOPED_TRACE(name);
        std::istringstream walkthrough(modelAnswerWalkthrough(name));
        std::ostringstream installed;
        std::string error;
        ASSERT_TRUE(makeModelAnswer(walkthrough, installed, modelAnswerMadeBy(), error)) << error;
        ASSERT_LT(index, builtInModelAnswers().size());
        EXPECT_EQ(builtInModelAnswers()[index].name, name);
        EXPECT_EQ(builtInModelAnswers()[index].text, installed.str());
        ASSERT_NE(builtInModelAnswer(name), nullptr);
        EXPECT_EQ(builtInModelAnswer(name)->text, installed.str());
        ++index;
    }
    EXPECT_EQ(builtInModelAnswers().size(), index);
    EXPECT_EQ(builtInModelAnswer("no-such-lab"), nullptr);
}

}  // namespace
}  // namespace brevik

namespace brevik {
namespace {

// Every reader reads a file to the size it had when opened, and says why one cannot be read.
TEST(Report, ReadingIsBoundedAndNamesTheRealReason) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("brevik-bounds-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // A header-only recording is a recording: graded, nothing done.
    {
        const FileGrade g = gradeText("# brevik-recording 1\n# Recorded by test\n", "header.brevik");
        EXPECT_TRUE(g.played) << g.error;
    }
    // A wait beyond the longest is read as the longest, and flagged.
    {
        const FileGrade g = gradeText("# brevik-recording 1\n# Recorded by test\nwait 99999999999999999999\nclick Form1.Command10\n", "w");
        ASSERT_TRUE(g.played) << g.error;
        EXPECT_EQ(g.recordedMs, 2147483647);
        ASSERT_FALSE(g.flags.empty());
        EXPECT_NE(text({g}).find("line 3: wait 99999999999999999999 is longer than the longest wait"), std::string::npos) << text({g});
    }
    // A symbolic link round in a loop, and a socket.
    fs::create_symlink(dir / "b.brevik", dir / "a.brevik");
    fs::create_symlink(dir / "a.brevik", dir / "b.brevik");
    EXPECT_EQ(gradeFile((dir / "a.brevik").string()).error,
              "cannot read " + (dir / "a.brevik").string() + ": it is a symbolic link that leads round in a loop");
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = (dir / "s.brevik").string();
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(gradeFile(socketPath).error, "cannot read " + socketPath + ": it is a socket, not a regular file");
    ::close(sock);
    // A file that grows while it is read is read as it was when opened, and flagged.
    {
        const std::string path = (dir / "growing.brevik").string();
        std::ofstream(path) << "# brevik-recording 1\n# Recorded by test\nclick Form1.Command10\n";
        LineReader in;
        ASSERT_TRUE(in.openFile(path));
        std::ofstream(path, std::ios::app) << "click Form1.Command20\n";
        std::string_view line;
        int lines = 0;
        while (in.next(line)) ++lines;
        EXPECT_EQ(lines, 3);
        EXPECT_TRUE(in.growing());
    }
    // Memory: a line is held at most once; lines longer than the bound are refused with their number.
    {
        std::string big = "# brevik-recording 1\n";
        for (int i = 0; i < 3; ++i) big += "# " + std::string(LineReader::kLineLimit - 10, 'c') + "\n";
        big += "type " + std::string(LineReader::kLineLimit + 1, 'x');
        LineReader in;
        in.openText(big);
        std::string_view line;
        while (in.next(line)) {}
        ASSERT_TRUE(in.failed());
        EXPECT_EQ(in.reason(), "line 5 is longer than 1 MB, more than any line of a recording");
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace brevik
