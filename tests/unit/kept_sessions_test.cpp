// Kept sessions: a recording read to be continued (a line cut by a power cut left out with a
// note, a typed line cut anywhere kept to its last whole character), files that cannot be
// continued refused and left as they are, recording on into the same file so that it plays as
// one session, a pause of any length, the folder's names, locks and pruning, and what a session
// holds for the question at start.
#include <algorithm>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <csignal>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "script/Events.h"
#include "script/KeptSessions.h"
#include "script/Recorder.h"
#include "script/ReplayPlan.h"
#include "script/Report.h"
#include "script/Script.h"
#include "engine/Simulator.h"

namespace brevik {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeAll(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// The state a script ends in, played by the scripted driver.
std::string headless(const std::string& script) {
    ScriptPlayer player;
    std::istringstream in(script);
    const PlayOutcome outcome = playLines(in, player, nullptr);
    EXPECT_TRUE(outcome.played()) << outcome.line << ": " << outcome.message;
    return dumpJson(player.simulator());
}

class KeptSessionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("brevik-kept-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

constexpr const char* kHeader = "# brevik-recording 1\n# Recorded by brevik 3.0, started 2026-12-01T09:00:00+0100\n";

TEST_F(KeptSessionsTest, ACutFileGoesOnFromItsLastWholeEventAndPlaysAsOneSession) {
    const std::string events = "line\nline en\nline Tacos\nwait 120\n";
    struct Case {
        const char* name;
        std::string text;      // the file as the program or the machine left it
        std::string played;    // what continuing it plays
        bool cut;              // a note says that a line was cut
    } cases[] = {
        {"whole", kHeader + events + "line conf t\n", events + "line conf t\n", false},
        {"killed while typing", kHeader + events + "type conf", events + "type conf\n", false},
        {"cut in a character", kHeader + events + "type h\xC3\xA9llo w\xE2\x82", events + "type h\xC3\xA9llo w\n", true},
        {"cut in an event", kHeader + events + "click Form1.Comm", events, true},
        {"cut in a wait", kHeader + events + "line conf t\nwai", events + "line conf t\n", true},
        {"cut in the type word", kHeader + events + "typ", events, true},
        {"script without a last line end", "line\nline en", "line\nline en\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir / "s.brevik";
        writeAll(file, c.text);
        Simulator sim;
        ContinuedRecording recording;
        std::string error;
        ASSERT_TRUE(playToContinue(file.string(), sim, recording, error)) << error;
        EXPECT_EQ(dumpJson(sim), headless(c.played));
        EXPECT_EQ(!recording.note().empty(), c.cut) << recording.note();

        // Recording on: the file plays as one session, to the state the continued run ends in.
        ASSERT_TRUE(endWithWholeEvent(recording, error)) << error;
        {
            auto more = RecordingFile::append(file.string(), [] { return std::int64_t{0}; }, "Continued by test", error);
            ASSERT_TRUE(more) << error;
            sim.setObserver(&more->recorder());
            sim.type("sh ver");
            sim.press(KeyPress::returnKey());
            sim.setObserver(nullptr);
        }
        const std::string after = readAll(file);
        EXPECT_EQ(headless(after), dumpJson(sim)) << after;
        EXPECT_NE(after.find("\n# Continued by test\n"), std::string::npos) << after;
        if (c.cut) {
            EXPECT_NE(after.find("# the last line was cut off here"), std::string::npos) << after;
        }
        EXPECT_EQ(after.rfind(c.text.substr(0, recording.wholeBytes), 0), 0u) << "the whole events were changed";
    }
}

TEST_F(KeptSessionsTest, AFileThatCannotBeContinuedIsRefusedWithTheReasonAndLeftAsItIs) {
    writeAll(dir / "empty.brevik", "");
    const char random[] = "\x8f\x01\xfe garbage\n\x00\x7f";
    writeAll(dir / "random.brevik", std::string(random, sizeof random - 1));
    writeAll(dir / "later.brevik", "# brevik-recording 9\n# later\nline\nhover Form1\n");
    writeAll(dir / "edited.brevik", std::string(kHeader) + "line\nclick Form7.Command1\n");
    fs::create_directory(dir / "folder.brevik");
    ASSERT_EQ(::mkfifo((dir / "fifo.brevik").c_str(), 0600), 0);
    const struct {
        const char* file;
        const char* reason;
    } cases[] = {
        {"missing.brevik", "No such file or directory"},
        {"empty.brevik", "it is not a recording: it holds no event"},
        {"random.brevik", "line 1: unknown event"},
        {"later.brevik", "line 4: unknown event 'hover': the recording was made by a later version of Brevik (recording format 9;"},
        {"edited.brevik", "line 4: "},
        {"folder.brevik", "it is a directory"},
        {"fifo.brevik", "it is a FIFO (named pipe), not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path file = dir / c.file;
        const std::string before = fs::is_regular_file(file) ? readAll(file) : "";
        Simulator sim;
        ContinuedRecording recording;
        std::string error;
        EXPECT_FALSE(playToContinue(file.string(), sim, recording, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        if (fs::is_regular_file(file)) {
            EXPECT_EQ(readAll(file), before);
        }
    }
    if (::geteuid() != 0) {  // the superuser reads every file
        writeAll(dir / "unreadable.brevik", "line\n");
        fs::permissions(dir / "unreadable.brevik", fs::perms::none);
        Simulator sim;
        ContinuedRecording recording;
        std::string error;
        EXPECT_FALSE(playToContinue((dir / "unreadable.brevik").string(), sim, recording, error));
        EXPECT_NE(error.find("it cannot be read"), std::string::npos) << error;
    }
}

// A laptop asleep for two months between two events: the pause is written as waits that
// read back, and a recording of a released version with one huge wait still plays.
TEST_F(KeptSessionsTest, APauseOfAnyLengthKeepsTheFilePlayable) {
    std::ostringstream out;
    std::int64_t now = 0;
    {
        Simulator sim;
        Recorder recorder(out, [&] { return now; }, "test");
        sim.setObserver(&recorder);
        sim.press(KeyPress::returnKey());
        now = 61LL * 24 * 3600 * 1000;
        sim.type("en");
        now += 5000000000LL;
        sim.press(KeyPress::returnKey());
        sim.setObserver(nullptr);
    }
    ScriptPlayer player;
    std::istringstream in(out.str());
    const PlayOutcome outcome = playLines(in, player, nullptr);
    ASSERT_TRUE(outcome.played()) << outcome.message << "\n" << out.str();
    EXPECT_EQ(player.waited(), now);
    EXPECT_EQ(headless("line\nline en\n"), dumpJson(player.simulator()));
    EXPECT_EQ(headless("wait 99999999999999999999\nline\n"), headless("line\n"));
}

TEST_F(KeptSessionsTest, SessionFilesAreNamedByTheirStartAndNeverShared) {
    const SessionFolder folder(dir / "sessions");
    std::tm t{};
    t.tm_year = 126, t.tm_mon = 11, t.tm_mday = 13, t.tm_hour = 14, t.tm_min = 32, t.tm_sec = 5, t.tm_isdst = -1;
    const std::time_t start = std::mktime(&t);
    std::unique_ptr<SessionLock> first, second;
    std::string error;
    const std::string a = folder.create(start, first, error);
    const std::string b = folder.create(start, second, error);
    ASSERT_FALSE(a.empty()) << error;
    EXPECT_EQ(fs::path(a).filename(), "2026-12-13_14-32-05.brevik");
    EXPECT_EQ(fs::path(b).filename(), "2026-12-13_14-32-05-2.brevik");
    // A second copy of the program cannot take a session that one holds.
    EXPECT_TRUE(SessionLock::heldElsewhere(a));
    EXPECT_FALSE(SessionLock::take(a, error));
    EXPECT_NE(error.find("another copy of Brevik is recording into it"), std::string::npos);
    first.reset();
    EXPECT_FALSE(SessionLock::heldElsewhere(a));
    EXPECT_TRUE(SessionLock::take(a, error));
}

// A copy of the program killed with SIGKILL lets its lock go only as the system ends it: the
// next copy started at once waits a moment for that, and still refuses a copy that goes on
// holding it.
TEST_F(KeptSessionsTest, ALockThatIsAboutToGoIsWaitedFor) {
    const std::string path = (dir / "killed.brevik").string();
    writeAll(path, "# brevik-recording 1\n# Recorded by the test\nenter\n");
    for (const int holdMs : {300, 60000}) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::string why;
            auto held = SessionLock::take(path, why);
            const char byte = held ? 1 : 0;
            (void)!::write(ready[1], &byte, 1);
            ::usleep(static_cast<useconds_t>(holdMs) * 1000);
            ::_exit(0);
        }
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ASSERT_EQ(byte, 1);
        ::close(ready[0]);
        ::close(ready[1]);
        std::string error;
        EXPECT_FALSE(SessionLock::take(path, error));  // held now
        EXPECT_EQ(error, "another copy of Brevik is recording into it");
        if (holdMs < 1000) {
            EXPECT_TRUE(SessionLock::take(path, error, 3000)) << error;
        } else {
            EXPECT_TRUE(SessionLock::heldElsewhere(path, 200));
            EXPECT_FALSE(SessionLock::take(path, error, 200));
            EXPECT_EQ(error, "another copy of Brevik is recording into it");
            ::kill(child, SIGKILL);
        }
        ::waitpid(child, nullptr, 0);
    }
}

TEST_F(KeptSessionsTest, TheNewestSessionWithEventsIsOfferedAndPruningSparesTheNewestAndTheHeld) {
    const SessionFolder folder(dir);
    const auto base = fs::file_time_type::clock::now() - std::chrono::hours(100);
    // Oldest first: s0 .. s7, each a little larger than 100 bytes.
    for (int i = 0; i < 8; ++i) {
        const fs::path file = dir / ("s" + std::to_string(i) + ".brevik");
        writeAll(file, std::string(kHeader) + (i == 7 ? "" : "line en\n") + std::string(40, '#') + "\n");
        fs::last_write_time(file, base + std::chrono::hours(i));
    }
    fs::create_directory(dir / "odd.brevik");  // a directory in a session's place
    fs::last_write_time(dir / "odd.brevik", base - std::chrono::hours(1));
    // The newest holds only its header (a run in which nothing happened): s6 is offered.
    EXPECT_EQ(fs::path(folder.newestWithEvents()).filename(), "s6.brevik");
    std::string error;
    auto held = SessionLock::take((dir / "s6.brevik").string(), error);
    EXPECT_EQ(fs::path(folder.newestWithEvents()).filename(), "s5.brevik");

    auto removed = folder.prune({.files = 4, .bytes = 1u << 30, .newestKept = 2}, {dir / "s0.brevik"});
    std::vector<std::string> names;
    for (const auto& p : removed) names.push_back(p.filename().string());
    EXPECT_EQ(names, (std::vector<std::string>{"s1.brevik", "s2.brevik", "s3.brevik", "s4.brevik"}));
    EXPECT_TRUE(fs::is_directory(dir / "odd.brevik"));
    EXPECT_TRUE(fs::exists(dir / "s0.brevik"));

    // By size: the held one and the two newest stay, whatever the budget.
    removed = folder.prune({.files = 200, .bytes = 10, .newestKept = 2}, {});
    names.clear();
    for (const auto& p : removed) names.push_back(p.filename().string());
    EXPECT_EQ(names, (std::vector<std::string>{"s0.brevik", "s5.brevik"}));
    EXPECT_TRUE(fs::exists(dir / "s6.brevik"));
    EXPECT_TRUE(fs::exists(dir / "s7.brevik"));
}

TEST_F(KeptSessionsTest, OnlyASessionOfTheSameLoginIsOfferedToContinue) {
    // A shared data folder: the newest session is bob's, then one from before the login field
    // existed, then alice's.
    const auto base = fs::file_time_type::clock::now();
    const auto session = [&](const char* name, const std::string& header, int hoursAgo) {
        writeAll(dir / name, std::string(kHeader) + header + "click Form1.Command10\n");
        fs::last_write_time(dir / name, base - std::chrono::hours(hoursAgo));
    };
    session("bob.brevik", "# login: bob\n", 1);
    session("old.brevik", "", 2);
    session("alice.brevik", "# login: alice\n", 3);
    const SessionFolder folder(dir);
    EXPECT_EQ(recordingLogin(dir / "bob.brevik"), "bob");
    EXPECT_EQ(recordingLogin(dir / "old.brevik"), "");
    EXPECT_EQ(fs::path(folder.newestWithEvents("bob")).filename(), "bob.brevik");
    EXPECT_EQ(fs::path(folder.newestWithEvents("alice")).filename(), "old.brevik");
    fs::remove(dir / "old.brevik");
    EXPECT_EQ(fs::path(folder.newestWithEvents("alice")).filename(), "alice.brevik");
    EXPECT_EQ(folder.newestWithEvents("carol"), "");
    EXPECT_EQ(fs::path(folder.newestWithEvents()).filename(), "bob.brevik");
}

// The newest session is the one started last by what the files record (a continued run's
// start counts), whatever their times of change say: a file copied back with a time in the
// future is not taken for the newest.
TEST_F(KeptSessionsTest, TheNewestSessionIsTheOneStartedLastNotTheOneWithTheLatestFileTime) {
    const auto now = fs::file_time_type::clock::now();
    const auto session = [&](const char* name, const std::string& text, std::chrono::hours mtime) {
        writeAll(dir / name, text);
        fs::last_write_time(dir / name, now + mtime);
    };
    const std::string work = "click Form1.Command10\nwait 500\nline en\n";
    session("future.brevik", "# brevik-recording 1\n# Recorded by brevik 3.0, started 2026-12-01T09:00:00+0100\n" + work,
            std::chrono::hours(24 * 400));
    session("monday.brevik", "# brevik-recording 1\n# Recorded by brevik 3.0\n# login: alice\n# started: 2026-12-07T09:00:00+0100\n" + work,
            -std::chrono::hours(48));
    session("nostart.brevik", "line en\n", std::chrono::hours(24 * 500));
    const SessionFolder folder(dir);
    EXPECT_EQ(recordedStart(dir / "monday.brevik"), std::optional<std::int64_t>(1796634000 - 3600));
    EXPECT_EQ(recordedStart(dir / "nostart.brevik"), std::nullopt);
    EXPECT_EQ(fs::path(folder.newestWithEvents()).filename(), "monday.brevik");

    // Continued later (its last run started after Monday's): it is the newest, even when the
    // line of its last run lies far from the file's end and across blocks.
    std::string continued = "# brevik-recording 1\n# Recorded by brevik 3.0, started 2026-11-20T09:00:00+0100\n" + work +
                            "# Continued by brevik 3.0, started 2026-11-30T10:00:00+0100\n" + work;
    continued += std::string(65536 - continued.size() % 65536 - 20, '#') + "\n";
    continued += "# Continued by brevik 3.0, started 2026-12-08T10:00:00+0100\n" + work;
    for (int i = 0; i < 3000; ++i) continued += "wait 100\nline x\n";
    session("continued.brevik", continued, -std::chrono::hours(24 * 30));
    EXPECT_EQ(recordedStart(dir / "continued.brevik"), std::optional<std::int64_t>(1796724000 - 3600));
    EXPECT_EQ(fs::path(folder.newestWithEvents()).filename(), "continued.brevik");

    // A session file that records no start is taken only when none does.
    fs::remove(dir / "continued.brevik");
    fs::remove(dir / "monday.brevik");
    fs::remove(dir / "future.brevik");
    EXPECT_EQ(fs::path(folder.newestWithEvents()).filename(), "nostart.brevik");
}

TEST(SessionWork, WhatASessionHoldsIsNamedForTheQuestionAtStart) {
    Simulator fresh;
    EXPECT_FALSE(sessionWork(fresh).any);

    Simulator greeted;  // looking around is no work to lose
    greeted.press(KeyPress::returnKey());
    greeted.click("Form1.Image24");
    greeted.press(KeyPress::returnKey());
    EXPECT_FALSE(sessionWork(greeted).any) << sessionWork(greeted).summary;

    Simulator loggedIn;  // logging in ticks tasks of the checklists in the background
    for (const char* line : {"", "en", "Tacos"}) {
        loggedIn.type(line);
        loggedIn.press(KeyPress::returnKey());
    }
    EXPECT_TRUE(sessionWork(loggedIn).any);
    EXPECT_EQ(sessionWork(loggedIn).summary.find("tasks ticked in "), 0u) << sessionWork(loggedIn).summary;

    ScriptPlayer player;
    std::ifstream lab(std::string(BREVIK_MODEL_ANSWERS_DIR) + "/static-routes.script");
    std::string line, error;
    int ticks = 0;
    while (std::getline(lab, line) && ticks < 3) {
        ASSERT_TRUE(player.play(line, nullptr, error)) << error;
        const SessionWork work = sessionWork(player.simulator());
        if (work.summary.find("Static Routes: ") == 0 && work.summary.find("Static Routes: 0 of") != 0) ++ticks;
    }
    const SessionWork work = sessionWork(player.simulator());
    EXPECT_TRUE(work.any);
    EXPECT_NE(work.summary.find(" of 12 tasks"), std::string::npos) << work.summary;

    Simulator typedAddress;
    ASSERT_TRUE(typedAddress.click("Form1.Command21"));
    ASSERT_TRUE(typedAddress.click("Form33.Command4"));
    EXPECT_FALSE(sessionWork(typedAddress).any);
    ASSERT_TRUE(typedAddress.setText("Form3.Text3", "10.10.20.250"));
    EXPECT_TRUE(sessionWork(typedAddress).any);
}

TEST(SessionWork, WhenTheSessionWasLastWorkedOnIsSaidAsAPersonSaysIt) {
    std::tm t{};
    t.tm_year = 126, t.tm_mon = 11, t.tm_mday = 13, t.tm_hour = 9, t.tm_min = 5, t.tm_isdst = -1;
    const std::time_t now = std::mktime(&t);
    t.tm_hour = 8;
    EXPECT_EQ(whenSaid(std::mktime(&t), now), "today 08:05");
    t.tm_mday = 12, t.tm_hour = 14, t.tm_min = 32;
    EXPECT_EQ(whenSaid(std::mktime(&t), now), "yesterday 14:32");
    t.tm_mday = 7;
    EXPECT_EQ(whenSaid(std::mktime(&t), now), "Mon 7 Dec 14:32");
    t.tm_year = 125;
    EXPECT_EQ(whenSaid(std::mktime(&t), now), "Sun 7 Dec 2025 14:32");
}

// A continued session is one session: each run from its own start to the end of its own
// waits, the active time summed over the runs, and the session ends where its last run ends.
TEST_F(KeptSessionsTest, AContinuedSessionIsGradedAsOneWithTheStartAndEndOfEachRun) {
    std::ifstream lab(std::string(BREVIK_MODEL_ANSWERS_DIR) + "/static-routes.script");
    std::vector<std::string> lines;
    for (std::string line; std::getline(lab, line);) lines.push_back(line);
    const std::size_t half = lines.size() / 2;
    std::string text = std::string(kHeader) + "wait 400000\n";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == half) text += "# Continued by brevik 3.0, started 2026-12-02T10:00:00+0100\nwait 30000\n";
        text += lines[i] + "\n";
    }
    std::istringstream in(text);
    const FileGrade grade = gradeScript(in, "continued.brevik");
    ASSERT_TRUE(grade.played) << grade.error;
    ASSERT_EQ(grade.runs.size(), 2u);
    EXPECT_EQ(grade.runs[0].started, "2026-12-01T09:00:00+0100");
    EXPECT_EQ(grade.runs[0].ended(), "2026-12-01T09:06:40+0100");
    EXPECT_EQ(grade.runs[1].started, "2026-12-02T10:00:00+0100");
    EXPECT_EQ(grade.runs[1].ended(), "2026-12-02T10:00:30+0100");
    EXPECT_EQ(grade.ended(), "2026-12-02T10:00:30+0100");  // not the first start plus every wait
    EXPECT_EQ(grade.activeMs, 5 * 60000 + 30000);          // each run's gaps, up to five minutes each
    const auto staticRoutes = std::find_if(grade.checklists.begin(), grade.checklists.end(),
                                           [](const ChecklistGrade& c) { return c.caption == "Chapter 2 Static Routes"; });
    ASSERT_NE(staticRoutes, grade.checklists.end());
    EXPECT_EQ(staticRoutes->done(), 12);
    EXPECT_EQ(staticRoutes->best(), 12);
    // A task done in the second run is dated by that run's start.
    const auto second = std::find_if(staticRoutes->tasks.begin(), staticRoutes->tasks.end(),
                                     [](const TaskGrade& t) { return t.firstRun == 1; });
    ASSERT_NE(second, staticRoutes->tasks.end());
    const TaskGrade& last = *second;
    std::int64_t secondStart;
    int offset;
    ASSERT_TRUE(parseTimeStamp("2026-12-02T10:00:30+0100", secondStart, offset));
    EXPECT_EQ(grade.tickedAt(last), secondStart);
    std::ostringstream json, report;
    writeJsonReport(json, {grade});
    EXPECT_NE(json.str().find("\"runs\":[{\"started\":\"2026-12-01T09:00:00+0100\",\"ended\":\"2026-12-01T09:06:40+0100\","
                              "\"recordedMs\":400000,\"activeMs\":300000},{\"started\":\"2026-12-02T10:00:00+0100\",\"ended\":"
                              "\"2026-12-02T10:00:30+0100\",\"recordedMs\":30000,\"activeMs\":30000}]"),
              std::string::npos)
        << json.str();
    writeTextReport(report, {grade});
    EXPECT_NE(report.str().find("Started 2026-12-01T09:00:00+0100, ended 2026-12-02T10:00:30+0100; active 5 min 30 s\n"
                                "Continued 1 time; the runs:\n"
                                "  1. 2026-12-01T09:00:00+0100 to 2026-12-01T09:06:40+0100, active 5 min 0 s\n"
                                "  2. 2026-12-02T10:00:00+0100 to 2026-12-02T10:00:30+0100, active 30 s\n"),
              std::string::npos)
        << report.str();
}

}  // namespace
}  // namespace brevik

namespace brevik {
namespace {

// Where the windows stood is kept in the recording as place lines: the recorder writes them
// between events (a typed line goes on after them), continuing a session hands them on in
// order, and they change no answer, no tick, no dump and no replay's narration.
TEST_F(KeptSessionsTest, PlaceLinesAreKeptAndChangeNothingThatPlays) {
    const fs::path file = dir / "placed.brevik";
    std::string error;
    {
        auto rec = RecordingFile::open(file.string(), [] { return std::int64_t{0}; }, "Recorded by test", error);
        ASSERT_TRUE(rec) << error;
        Simulator sim;
        sim.setObserver(&rec->recorder());
        sim.type("e");
        rec->recorder().mark("#@ place Form33 560 414 517 354");
        sim.type("n");
        sim.press(KeyPress::returnKey());
        rec->recorder().mark("#@ front Form33 Form3");
        rec->recorder().mark("not a comment: refused");
        sim.click("Form1.Command21");
        rec->recorder().mark("#@ place Form33 -40 99999 517 354");
        sim.setObserver(nullptr);
    }
    const std::string text = readAll(file);
    EXPECT_EQ(text.find("not a comment"), std::string::npos) << text;
    std::string withoutPlaces;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (!isPlaceLine(line)) withoutPlaces += line + "\n";
    EXPECT_EQ(headless(text), headless(withoutPlaces));

    Simulator continued;
    ContinuedRecording recording;
    ASSERT_TRUE(playToContinue(file.string(), continued, recording, error)) << error;
    EXPECT_EQ(dumpJson(continued), headless(withoutPlaces));
    const std::vector<std::string> places{"#@ place Form33 560 414 517 354", "#@ front Form33 Form3",
                                          "#@ place Form33 -40 99999 517 354"};
    EXPECT_EQ(recording.places, places);

    std::vector<std::string> all;
    std::istringstream again(text);
    for (std::string line; std::getline(again, line);) all.push_back(line);
    for (const ReplayStep& step : planReplay(all)) EXPECT_EQ(step.narration.find("place"), std::string::npos) << step.narration;
}

}  // namespace
}  // namespace brevik
