// Handing a session in and the exam: the checksum of the events, names that cannot leave the
// folder, a copy that never replaces a file (two at once included), the folder's problems named;
// the exam and hand-in events read, played, recorded and graded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include <unistd.h>

#include "script/Events.h"
#include "script/HandIn.h"
#include "script/Recorder.h"
#include "script/Report.h"
#include "script/Script.h"
#include "engine/Simulator.h"

namespace brevik {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& path) {
    // Binary mode keeps carriage returns and the last partial line as they are on disk, so
    // comparisons see the file unchanged.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Fixed digests covering an empty input, a short one, a 56-byte one whose padding spills into a
// second block, and a million bytes that run through many blocks.
TEST(Sha256, KnownDigests) {
    EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(sha256Hex(std::string(1000000, 'a')), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(EventsChecksum, OnlyTheWholeEventLinesCount) {
    const std::string events = "choose 1\nwait 30\nline en\n";
    const std::string checksum = eventsChecksum(events);
    // The checksum is the first 12 hex characters, 48 bits, of the SHA-256 of the event lines,
    // each ending in a newline.
    EXPECT_EQ(checksum, sha256Hex(events).substr(0, 12));
    // The header, comments, blank lines, carriage returns and a cut last line change nothing.
    EXPECT_EQ(eventsChecksum("# brevik-recording 1\n# login: al\nchoose 1\n\n# Continued by brevik\nwait 30\r\nline en\nclick Fo"),
              checksum);
    // An event more, or one changed, does.
    EXPECT_NE(eventsChecksum(events + "handin\n"), checksum);
    EXPECT_NE(eventsChecksum("choose 2\nwait 30\nline en\n"), checksum);
}

TEST(HandInNames, NothingFromTheLoginOrTheLabLeavesTheFolder) {
    // Each pair is a login and its cleaned form: separators, whitespace and bytes outside the
    // plain set become underscores, a lone ".." or an empty login becomes "unknown", and 100
    // characters are cut to 40.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"alice", "alice"},
        {"../../etc/passwd", "_.._etc_passwd"},
        {"..", "unknown"},
        {"a/b", "a_b"},
        {"tab\there\nnew", "tab_here_new"},
        {"\xc3\xa9lodie", "__lodie"},
        {"", "unknown"},
        {std::string(100, 'x'), std::string(40, 'x')},
        {"DOMAIN\\user name", "DOMAIN_user_name"},
    };
    for (const auto& [login, cleaned] : cases) {
        EXPECT_EQ(cleanedNamePart(login), cleaned) << login;
        // No cleaned part may contain a slash, whatever the login.
        EXPECT_EQ(cleanedNamePart(login).find('/'), std::string::npos);
    }
    std::tm when{};
    // tm_year counts from 1900 and tm_mon from zero, so the name shows each field moved back to
    // calendar form.
    when.tm_year = 126, when.tm_mon = 11, when.tm_mday = 13, when.tm_hour = 14, when.tm_min = 32, when.tm_sec = 5;
    // A tm_isdst of -1 lets mktime decide daylight saving, so the local time given comes back
    // unchanged in the name.
    when.tm_isdst = -1;
    EXPECT_EQ(handInBaseName("al/ice", "static-routes", std::mktime(&when)), "al_ice-static-routes-2026-12-13_14-32-05");
}

class HandInTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id plus test name keeps concurrent runs and separate tests out of each other's
        // folders, and remove_all clears what an interrupted run left.
        dir = fs::temp_directory_path() / ("brevik-hand-in-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "class");
        session = (dir / "session.brevik").string();
        // The session has a header with login and start time, events including one handin, and a
        // last line "line e" cut short with no newline.
        std::ofstream(session) << "# brevik-recording 1\n# Recorded by test\n# login: al/ice\n"
                                  "# started: 2026-12-13T14:32:05+0100\nclick Form1.Command20\nchoose 1\nhandin\nline e";
    }
    void TearDown() override { fs::remove_all(dir); }
    std::set<std::string> names() const {
        std::set<std::string> out;
        for (const auto& e : fs::directory_iterator(dir / "class")) out.insert(e.path().filename().string());
        return out;
    }
    fs::path dir;
    std::string session;
};

// The base name comes from the session's login and start time, and the copy is placed under the
// first name not already taken.
TEST_F(HandInTest, TheSessionLandsWholeUnderANewNameAndNothingIsReplaced) {
    const std::string base = sessionHandInName(session, "static-routes", 0);
    EXPECT_EQ(base, "al_ice-static-routes-2026-12-13_14-32-05");
    // A file and a symbolic link pointing elsewhere already stand in the first two names.
    std::ofstream(dir / "class" / (base + ".brevik")) << "someone else's\n";
    // The link points at a path that does not exist; the copy must skip this name rather than
    // write through it and create "outside".
    fs::create_symlink(dir / "outside", dir / "class" / (base + "-2.brevik"));
    HandInReceipt receipt;
    std::string error;
    ASSERT_TRUE(handInCopy(session, (dir / "class").string(), base, receipt, error)) << error;
    EXPECT_EQ(receipt.file, base + "-3.brevik");
    const std::string copied = readAll(dir / "class" / receipt.file);
    const std::string original = readAll(session);
    // rfind('\n') + 1 keeps everything through the last newline, so the cut "line e" is dropped
    // from the copy.
    EXPECT_EQ(copied, original.substr(0, original.rfind('\n') + 1));  // through the last whole line
    EXPECT_EQ(receipt.checksum, eventsChecksum(original));
    EXPECT_EQ(readAll(dir / "class" / (base + ".brevik")), "someone else's\n");
    EXPECT_FALSE(fs::exists(dir / "outside"));
    // The file, the link and the copy make 3 entries; any other entry would be a leftover
    // temporary file.
    EXPECT_EQ(names().size(), 3u);  // no temporary file left

    HandedIn verified;
    ASSERT_TRUE(verifyHandedIn((dir / "class" / receipt.file).string(), verified, error)) << error;
    EXPECT_EQ(verified.checksum, receipt.checksum);
    EXPECT_EQ(verified.tasks, "Static Routes: 0 of 12 tasks");
    EXPECT_EQ(verified.login, "al/ice");
    EXPECT_EQ(verified.label, "static-routes");
    EXPECT_EQ(verified.handIns, 1);
}

// Eight copies of one session to one base name at once must each land under its own name, with the
// folder holding exactly those eight.
TEST_F(HandInTest, ManyHandingInAtOnceLoseNothingAndOverwriteNothing) {
    constexpr int kAtOnce = 8;
    std::vector<HandInReceipt> receipts(kAtOnce);
    std::vector<std::string> errors(kAtOnce);
    // char rather than bool because vector<bool> packs elements into shared bits, so threads
    // writing neighbouring results would race.
    std::vector<char> ok(kAtOnce);
    std::vector<std::thread> threads;
    for (int i = 0; i < kAtOnce; ++i)
        threads.emplace_back([&, i] { ok[i] = handInCopy(session, (dir / "class").string(), "al-lab-t", receipts[i], errors[i]); });
    for (auto& t : threads) t.join();
    std::set<std::string> files;
    for (int i = 0; i < kAtOnce; ++i) {
        EXPECT_TRUE(ok[i]) << errors[i];
        files.insert(receipts[i].file);
    }
    EXPECT_EQ(files.size(), std::size_t{kAtOnce});
    EXPECT_EQ(names(), files);
}

// Each refused folder must come with an error naming the reason, and nothing may be written
// through the link into "elsewhere".
TEST_F(HandInTest, AFolderThatCannotTakeItIsNamedAndLeftClean) {
    fs::create_directories(dir / "elsewhere");
    fs::create_directory_symlink(dir / "elsewhere", dir / "link");
    std::ofstream(dir / "plain") << "x";
    struct Case {
        fs::path folder;
        std::string said;
    };
    const std::vector<Case> cases{
        {dir / "missing", "does not exist (is the class share mounted?)"},
        {dir / "plain", "is not a folder"},
        {dir / "link", "is a symbolic link"},
        {"", "no hand-in folder is set"},
    };
    for (const Case& c : cases) {
        HandInReceipt receipt;
        std::string error;
        EXPECT_FALSE(handInCopy(session, c.folder.string(), "b", receipt, error)) << c.folder;
        EXPECT_NE(error.find(c.said), std::string::npos) << error;
    }
    EXPECT_TRUE(fs::is_empty(dir / "elsewhere"));
    HandInReceipt receipt;
    std::string error;
    // An unreadable session is refused with its own message, and the class folder stays empty
    // throughout.
    EXPECT_FALSE(handInCopy((dir / "nosession").string(), (dir / "class").string(), "b", receipt, error));
    EXPECT_NE(error.find("cannot read the session"), std::string::npos) << error;
    EXPECT_TRUE(names().empty());
}

// The exam and hand-in events: read, refused where malformed or out of turn, played, recorded.
TEST(ExamEvents, ReadPlayedRecordedAndRefused) {
    struct Bad {
        const char* line;
        const char* said;
    };
    // Minutes must lie in 1 to 1440, so 0 and 1441 are refused; "handin" takes no words after it.
    for (const Bad& b : {Bad{"exam", "exam needs start MINUTES"}, Bad{"exam start", "exam needs start MINUTES"},
                         Bad{"exam start 0", "1 to 1440"}, Bad{"exam start 1441", "1 to 1440"},
                         Bad{"exam end now", "exam needs"}, Bad{"handin x", "handin takes nothing after it"}}) {
        ScriptEvent e;
        std::string error;
        EXPECT_FALSE(parseEvent(b.line, e, error)) << b.line;
        EXPECT_NE(error.find(b.said), std::string::npos) << error;
    }

    std::ostringstream out;
    std::int64_t now = 0;
    Simulator sim;
    // The clock lambda reads now, so setting now to 1000 makes the recorder write "wait 1000"
    // before the next event.
    Recorder recorder(out, [&] { return now; }, "test");
    sim.setObserver(&recorder);
    std::string error;
    // Ending before any start fails with a message; starting a second time fails too.
    EXPECT_FALSE(sim.endExam(&error));
    EXPECT_EQ(error, "no exam has started");
    EXPECT_FALSE(sim.answersHidden());
    ASSERT_TRUE(sim.startExam(45, &error)) << error;
    EXPECT_TRUE(sim.answersHidden());
    EXPECT_FALSE(sim.startExam(45, &error));
    now = 1000;
    sim.type("x");
    const std::string typed = sim.router.commandLine.text();
    ASSERT_TRUE(sim.endExam(&error));
    // The time is up: the consoles take no more key presses, and none is recorded.
    sim.type("yz");
    sim.press(KeyPress::returnKey());
    EXPECT_EQ(sim.router.commandLine.text(), typed);
    sim.handIn();
    EXPECT_FALSE(sim.answersHidden());
    sim.setObserver(nullptr);
    // The substring skips the recorder's header and keeps only the events from the exam start on.
    EXPECT_EQ(out.str().substr(out.str().find("exam start")), "exam start 45\nwait 1000\ntype x\nexam end\nhandin\n");

    // The recording plays back to the same exam.
    ScriptPlayer player;
    std::istringstream in(out.str());
    ASSERT_TRUE(playLines(in, player, nullptr).played());
    EXPECT_EQ(dumpJson(player.simulator()), dumpJson(sim));
    // After the end the exam still reads as active, but over, with one hand-in, and answers are no
    // longer hidden.
    EXPECT_NE(dumpJson(sim).find(R"("exam":{"active":true,"minutes":45,"over":true,"handIns":1})"), std::string::npos);
}

TEST(ExamEvents, TheReportFlagsWorkAfterTheLimitAndASecondHandIn) {
    const auto flags = [](const std::string& script) {
        std::istringstream in("# brevik-recording 1\n# Recorded by test\n" + script);
        const FileGrade g = gradeScript(in, "f");
        EXPECT_TRUE(g.played) << g.error;
        std::string codes;
        for (const Flag& f : g.flags)
            if (f.code == "after-limit" || f.code == "handed-in-again") codes += f.code + ": " + f.text + "\n";
        return codes;
    };
    // The limit of 1 minute is 60000, so waits of 59000 and 1000 reach it exactly and raise no
    // flag.
    EXPECT_EQ(flags("exam start 1\nwait 59000\nline en\nwait 1000\nhandin\n"), "");
    // One past the limit, the line and the click count as the 2 events after it.
    EXPECT_EQ(flags("exam start 1\nwait 60001\nline en\nclick Form1.Command10\nhandin\n"),
              "after-limit: 2 events after the exam's limit of 1 minutes\n");
    // Two handin events flag a second hand-in even with no exam running.
    EXPECT_EQ(flags("line en\nhandin\nwait 5\nline x\nhandin\n"), "handed-in-again: handed in 2 times\n");
}

}  // namespace
}  // namespace brevik
