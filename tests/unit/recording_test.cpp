// Recording a session and playing it back: every key press the windows can send has a line
// that reads back as the same key press; the recorder writes each accepted entry-point call at
// once, with the waits between them; a recording plays back to the same state, cut anywhere;
// a recording of a later format is refused whole; the file is refused at start when it cannot
// be written.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <sys/resource.h>

#include "script/Events.h"
#include "script/Recorder.h"
#include "script/Report.h"
#include "script/ReplayPlan.h"
#include "script/Script.h"
#include "engine/Simulator.h"

namespace brevik {
namespace {

using Effect = KeyPress::Effect;

bool sameKey(const KeyPress& a, const KeyPress& b) {
    return a.code == b.code && a.shift == b.shift && a.effect == b.effect && a.text == b.text;
}

std::string describe(const KeyPress& k) {
    return "code " + std::to_string(k.code) + " shift " + std::to_string(k.shift) + " effect " +
           std::to_string(static_cast<int>(k.effect)) + " text '" + k.text + "'";
}

// A recorder on a simulator, with a clock the test moves.
struct Recording {
    Simulator sim;
    std::ostringstream out;
    std::int64_t now = 0;
    Recorder recorder{out, [this] { return now; }, "test"};
    Recording() { sim.setObserver(&recorder); }
    ~Recording() { sim.setObserver(nullptr); }
    // The lines after the header.
    std::string events() const {
        const std::string all = out.str();
        const auto second = all.find('\n', all.find('\n') + 1);
        return all.substr(second + 1);
    }
};

std::string finalDump(const std::string& script) {
    std::istringstream in(script + "\ndump\n");
    std::ostringstream out, err;
    EXPECT_EQ(runScript(in, out, err), 0) << err.str();
    const std::string all = out.str();
    return all.substr(all.rfind('\n', all.size() - 2) + 1);
}

TEST(KeyNames, EveryKeyPressTheWindowsSendReadsBackTheSame) {
    std::vector<KeyPress> presses;
    const KeyPress editing[] = {KeyPress::up(),        KeyPress::down(),      KeyPress::left(),  KeyPress::right(),
                                KeyPress::home(),      KeyPress::end(),       KeyPress::backspace(),
                                KeyPress::deleteKey(), KeyPress::space(),     KeyPress::returnKey()};
    for (int shift = 0; shift < 8; ++shift) {
        for (KeyPress k : editing) {
            k.shift = shift;
            presses.push_back(k);
        }
        // Key-downs that type nothing: letters and digits with a modifier, function keys,
        // Escape, Page Up/Down, Insert, the modifier keys themselves, any other code.
        for (int code : {16, 17, 18, 27, 33, 34, 45, 65, 86, 90, 48, 57, 112, 123, 124, 231, 1, 255, 1000})
            presses.push_back({code, shift, Effect::Nothing, {}});
    }
    for (const KeyPress& k : presses) {
        const std::string name = keyName(k);
        ASSERT_FALSE(name.empty()) << describe(k);
        ScriptEvent e;
        std::string error;
        ASSERT_TRUE(parseEvent("key " + name, e, error)) << name << ": " << error;
        EXPECT_TRUE(sameKey(e.key, k)) << name << " reads back as " << describe(e.key) << ", not " << describe(k);
    }
}

TEST(KeyNames, SpellingsOldAndNew) {
    const struct {
        KeyPress key;
        const char* name;
    } cases[] = {
        {KeyPress::up(), "up"},           {KeyPress::ctrlZ(), "ctrl-z"},
        {KeyPress::space(), "space"},     {{16, 1, Effect::Nothing, {}}, "shift"},
        {{16, 0, Effect::Nothing, {}}, "code-16"},  {{17, 2, Effect::Nothing, {}}, "ctrl"},
        {{86, 2, Effect::Nothing, {}}, "ctrl-v"},   {{38, 1, Effect::Nothing, {}}, "shift-up"},
        {{90, 3, Effect::Nothing, {}}, "ctrl-shift-z"}, {{67, 6, Effect::Nothing, {}}, "ctrl-alt-c"},
        {{112, 0, Effect::Nothing, {}}, "f1"},      {{231, 0, Effect::Nothing, {}}, "code-231"},
        {{13, 1, Effect::Insert, "\r\n"}, "shift-enter"}, {{27, 0, Effect::Nothing, {}}, "escape"},
    };
    for (const auto& c : cases) EXPECT_EQ(keyName(c.key), c.name);
    // Other orders of the modifiers read as well.
    ScriptEvent e;
    std::string error;
    ASSERT_TRUE(parseEvent("key shift-ctrl-z", e, error)) << error;
    EXPECT_TRUE(sameKey(e.key, {90, 3, Effect::Nothing, {}}));
    for (const char* bad : {"key", "key pgup", "key shift-shift", "key ctrl-ctrl-z", "key ctrl-", "key f13", "key f0",
                            "key code-0", "key code-x", "key A", "key Up"})
        EXPECT_FALSE(parseEvent(bad, e, error)) << bad;
}

TEST(PastedText, EscapesReadBackToTheSameBytes) {
    const std::string texts[] = {"sh run\r\nsh ip route\r\n", "back\\slash", "tab\there", std::string("nul\0x\x1b\x7f", 8),
                                 "grüße 日本", "trailing  ", "\\r literally"};
    for (const std::string& text : texts) {
        const std::string written = writePasted(text);
        EXPECT_EQ(written.find_first_of("\r\n"), std::string::npos) << written;
        std::string back, error;
        ASSERT_TRUE(readPasted(written, back, error)) << written << ": " << error;
        EXPECT_EQ(back, text);
    }
    std::string back, error;
    for (const char* bad : {"end\\", "\\q", "\\x4", "\\xzz"}) EXPECT_FALSE(readPasted(bad, back, error)) << bad;
}

TEST(Recorder, WritesEachAcceptedCallAsItsLineWithTheWaits) {
    Recording r;
    r.now = 1500;
    r.sim.click("Form1.Command20");
    r.now = 2000;
    r.sim.choose(1);
    r.sim.click("Form33.Command4");  // refused: the topology window is not open; not recorded
    r.now = 3000;
    r.sim.press(KeyPress::returnKey());
    for (const char* ch : {"e", "n"}) {
        r.now += 150;
        r.sim.press(KeyPress::character(ch));
    }
    r.now += 2500;  // a pause in the middle of typing starts a new line
    r.sim.type(" x");
    r.sim.press({16, 1, Effect::Nothing, {}});
    r.sim.press(KeyPress::character("T"));
    r.sim.press({86, 2, Effect::Nothing, {}});
    r.sim.press(KeyPress::paste("a\\b\r\n"));
    r.sim.press(KeyPress::character("\n"));  // a character that cannot stand in a type line
    r.sim.click("Form1.Command21");
    r.sim.click("Form33.Command4");
    r.sim.setText("Form3.Text3", "10.10.20.250 ");
    r.sim.setText("Form3.Text1", "");
    r.sim.close("Form3");
    r.sim.focusCommandLine();
    r.sim.scroll(0);
    r.sim.close("Form1");  // refused
    EXPECT_EQ(r.events(),
              "wait 1500\nclick Form1.Command20\nwait 500\nchoose 1\nwait 1000\nenter\nwait 150\ntype en\n"
              "wait 2650\ntype  x\nkey shift\ntype T\nkey ctrl-v\npaste a\\\\b\\r\\n\nkey code-231\npaste \\n\n"
              "click Form1.Command21\nclick Form33.Command4\nset Form3.Text3 10.10.20.250 \nset Form3.Text1 \n"
              "close Form3\nfocus\nscroll 0\n");
}

TEST(Recorder, HeaderNamesTheFormatAndTheDescription) {
    std::ostringstream out;
    Recorder recorder(out, [] { return 0; }, "Recorded by brevik 9.9, started then");
    EXPECT_EQ(out.str(), "# brevik-recording 2\n# Recorded by brevik 9.9, started then\n");
    EXPECT_EQ(declaredFormat("# brevik-recording 1"), 1);
    EXPECT_EQ(declaredFormat("# brevik-recording 12"), 12);
    EXPECT_EQ(declaredFormat("# brevik-recording 99999999999999999999"), std::numeric_limits<int>::max());
    for (const char* plain : {"# brevik-recording", "# brevik-recording x", "# brevik-recording 1 ", "# a comment", "line"})
        EXPECT_EQ(declaredFormat(plain), 0) << plain;
    EXPECT_NE(recordingDescription().find("Recorded by brevik " BREVIK_VERSION ", started "), std::string::npos);
}

// Who, where and when, each a header line of its own after the description: the report reads
// them back, a replay does not narrate them, and a value cannot break its line.
TEST(Recorder, HeaderFieldsNameTheStudentTheHostAndTheStart) {
    const RecordingIdentity who{"alice", "Alice Ek\n# login: mallory", "lab-3", "2026-01-05T10:00:00+0100"};
    std::ostringstream out;
    {
        Recorder recorder(out, [] { return 0; }, "Recorded by brevik 9.9, started then" + recordingHeaderFields(who));
    }
    EXPECT_EQ(out.str(), "# brevik-recording 2\n# Recorded by brevik 9.9, started then\n# login: alice\n"
                         "# name: Alice Ek\\n# login: mallory\n# host: lab-3\n# started: 2026-01-05T10:00:00+0100\n");
    const FileGrade g = gradeText(out.str() + "# Step one.\nclick Form1.Command10\n", "a.brevik");
    ASSERT_TRUE(g.played) << g.error;
    EXPECT_EQ(g.login, "alice");
    EXPECT_EQ(g.name, "Alice Ek\\n# login: mallory");
    EXPECT_EQ(g.host, "lab-3");
    EXPECT_EQ(g.started, "2026-01-05T10:00:00+0100");
    std::vector<std::string> lines;
    std::istringstream in(out.str() + "# Step one.\nclick Form1.Command10\n");
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    const auto steps = planReplay(lines);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].narration, "Step one.");

    // The current account: a login and a start at least, where the system has them.
    const RecordingIdentity here = currentIdentity();
    EXPECT_EQ(here.started.size(), 24u) << here.started;
    EXPECT_NE(recordingDescription().find("\nstarted: " + here.started.substr(0, 10)), std::string::npos);
}

// A stream that keeps only what was flushed, or fails every write.
class FlushedOnly : public std::stringbuf {
public:
    std::string flushed;
    bool failing = false;

protected:
    int sync() override {
        if (failing) return -1;
        flushed = str();
        return 0;
    }
};

TEST(Recorder, EveryEventIsFlushedAsItHappens) {
    FlushedOnly buffer;
    std::ostream out(&buffer);
    Simulator sim;
    Recorder recorder(out, [] { return 0; }, "test");
    sim.setObserver(&recorder);
    sim.type("e");
    EXPECT_TRUE(buffer.flushed.ends_with("type e")) << buffer.flushed;  // the character, before the line ends
    sim.type("n");
    EXPECT_TRUE(buffer.flushed.ends_with("type en"));
    sim.press(KeyPress::returnKey());
    EXPECT_TRUE(buffer.flushed.ends_with("type en\nenter\n"));
    sim.click("Form1.Command20");
    EXPECT_TRUE(buffer.flushed.ends_with("enter\nclick Form1.Command20\n"));

    // A write that fails is told once; the recorder goes on without disturbing the session.
    int told = 0;
    recorder.onFailure = [&] { ++told; };
    buffer.failing = true;
    sim.choose(2);
    sim.press(KeyPress::returnKey());
    EXPECT_FALSE(recorder.good());
    EXPECT_EQ(told, 1);
    EXPECT_EQ(sim.router.cliMode, UserExec);
    sim.setObserver(nullptr);
}

// Random key presses of every kind, clicks and text edits: the recording, played back, ends in
// the same state, and so does any part of it cut after an event.
TEST(Recorder, RecordingPlaysBackToTheSameStateCutAnywhere) {
    Recording r;
    std::mt19937 rng(4711);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    const char* lines[] = {"en", "Tacos", "conf t", "int fa0/0", "ip address 10.10.20.250 255.255.255.0", "no shut",
                           "end", "sh run", "sh ip int brief", "router rip", "version 2", "network 10.0.0.0", "exit",
                           "grüße", "?"};
    const KeyPress keys[] = {KeyPress::up(),   KeyPress::down(),      KeyPress::left(),    KeyPress::right(),
                             KeyPress::home(), KeyPress::backspace(), KeyPress::ctrlZ(),   KeyPress::space(),
                             {16, 1, Effect::Nothing, {}}, {38, 1, Effect::Nothing, {}}, {37, 1, Effect::Left, {}},
                             {112, 0, Effect::Nothing, {}}, {231, 0, Effect::Nothing, {}}, {13, 1, Effect::Insert, "\r\n"}};
    const char* clicks[] = {"Form1.Command10", "Form1.Image24", "Form1.Image26", "Form1.Command20",
                            "Form1.Commandframe", "Form1.Command21", "Form33.Command4", "Form3.Command4"};
    std::vector<std::pair<std::size_t, std::string>> cuts;  // recording length, state
    for (int i = 0; i < 1500; ++i) {
        r.now += pick(3000);
        switch (pick(9)) {
        case 0: case 1: case 2:
            r.sim.type(lines[pick(std::size(lines))]);
            r.sim.press(KeyPress::returnKey());
            break;
        case 3: r.sim.press(keys[pick(std::size(keys))]); break;
        case 4: r.sim.press(KeyPress::paste(pick(2) ? "sh ver\r\n" : "a\tb\\c")); break;
        case 5: r.sim.click(clicks[pick(std::size(clicks))]); break;
        case 6: r.sim.choose(pick(7)); break;
        case 7: r.sim.setText("Form3.Text3", pick(2) ? "10.10.20.250" : " x "); break;
        default: pick(2) ? r.sim.focusCommandLine() : r.sim.scroll(pick(r.sim.router.scrollBar.maximum() + 1)); break;
        }
        if (i % 150 == 149) cuts.emplace_back(r.out.str().size(), dumpJson(r.sim) + "\n");
    }
    ASSERT_TRUE(r.recorder.good());
    EXPECT_EQ(finalDump(r.out.str()), dumpJson(r.sim) + "\n");
    for (const auto& [length, state] : cuts) EXPECT_EQ(finalDump(r.out.str().substr(0, length)), state) << length;
}

class RecordingFileTest : public ::testing::Test {
protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("brevik-recording-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                 "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::unique_ptr<RecordingFile> open(const std::filesystem::path& path, std::string& error) {
        return RecordingFile::open(path.string(), [] { return 0; }, "Recorded by test", error);
    }
};

TEST_F(RecordingFileTest, ANewFileGetsTheHeaderAndTheEvents) {
    std::string error;
    const auto path = dir / "s.brevik";
    {
        auto file = open(path, error);
        ASSERT_TRUE(file) << error;
        Simulator sim;
        sim.setObserver(&file->recorder());
        sim.type("en");
        sim.setObserver(nullptr);
    }
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "# brevik-recording 2\n# Recorded by test\ntype en\n");
}

TEST_F(RecordingFileTest, AFileThatCannotBeWrittenIsRefusedAtStart) {
    std::string error;
    {
        std::ofstream earlier(dir / "earlier.brevik");
        earlier << "# an earlier session\n";
    }
    EXPECT_FALSE(open(dir / "earlier.brevik", error));
    EXPECT_NE(error.find("already exists"), std::string::npos) << error;
    std::ifstream kept(dir / "earlier.brevik");
    std::string first;
    std::getline(kept, first);
    EXPECT_EQ(first, "# an earlier session");  // nothing was overwritten

    EXPECT_FALSE(open(dir, error));
    EXPECT_NE(error.find("it is a directory"), std::string::npos) << error;
    EXPECT_FALSE(open(dir / "no" / "such" / "dir.brevik", error));
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
    // Not regular files: refused by what they are, never opened (a FIFO would wait for a reader).
    if (std::filesystem::exists("/dev/full")) {
        EXPECT_FALSE(open("/dev/full", error));
        EXPECT_NE(error.find("it is a character device"), std::string::npos) << error;
    }
    ASSERT_EQ(::mkfifo((dir / "fifo.brevik").c_str(), 0600), 0);
    EXPECT_FALSE(open(dir / "fifo.brevik", error));
    EXPECT_NE(error.find("it is a FIFO (named pipe)"), std::string::npos) << error;
    // An empty file (made ready by a launcher, say) is taken.
    std::ofstream(dir / "empty.brevik").close();
    EXPECT_TRUE(open(dir / "empty.brevik", error)) << error;
}

// A file system that takes no more than `bytes` in a file (as a full disk or a quota does):
// a write beyond it is cut short and fails.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }

private:
    rlimit saved_{};
};

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A recording that stops never leaves a broken line: the event the disk cut short goes again,
// and a last line tells why the recording ends, where the file still takes it. The file
// plays to the state of the session up to there.
TEST_F(RecordingFileTest, ARecordingThatStopsEndsWithAWholeLineSayingWhy) {
    const std::string header = "# brevik-recording 2\n# Recorded by test\n";
    const std::string before = header + "type en\nenter\n";
    const std::string stopped = "# Recording stopped here: File too large. What happened after this was not recorded.\n";
    // The room left after "enter": the long paste that follows never fits.
    const std::pair<std::size_t, std::string> cases[] = {
        {stopped.size() + 10, before + stopped},  // the paste is cut back; the last line fits
        {20, before},                             // not even the last line fits: it goes again too
    };
    for (const auto& [room, want] : cases) {
        SCOPED_TRACE(room);
        const auto path = dir / ("s" + std::to_string(room) + ".brevik");
        std::string error;
        int told = 0;
        {
            const FileSizeLimit limit(before.size() + room);
            auto file = open(path, error);
            ASSERT_TRUE(file) << error;
            file->recorder().onFailure = [&] { ++told; };
            Simulator sim;
            sim.setObserver(&file->recorder());
            sim.type("en");
            sim.press(KeyPress::returnKey());
            sim.press(KeyPress::paste(std::string(200, 'x')));
            sim.press(KeyPress::returnKey());  // nothing more is written
            sim.setObserver(nullptr);
        }
        EXPECT_EQ(told, 1);
        const std::string text = readFile(path);
        EXPECT_EQ(text, want);
        std::istringstream in(text);
        ScriptPlayer player;
        EXPECT_TRUE(playLines(in, player, nullptr).played()) << text;
    }
}

// While typing, at the very end of the room: the typed line keeps every character written and
// still plays.
TEST_F(RecordingFileTest, ARecordingThatStopsWhileTypingKeepsTheCharactersWritten) {
    const std::string header = "# brevik-recording 2\n# Recorded by test\n";
    const auto path = dir / "typing.brevik";
    std::string error;
    {
        const FileSizeLimit limit(header.size() + 400);
        auto file = open(path, error);
        ASSERT_TRUE(file) << error;
        Simulator sim;
        sim.setObserver(&file->recorder());
        for (int i = 0; i < 500 && file->recorder().good(); ++i) sim.type("x");
        EXPECT_FALSE(file->recorder().good());
        sim.setObserver(nullptr);
    }
    const std::string text = readFile(path);
    EXPECT_EQ(text, header + "type " + std::string(395, 'x'));
    std::istringstream in(text);
    ScriptPlayer player;
    EXPECT_TRUE(playLines(in, player, nullptr).played());
}

// A file made ready for the recording (by a launcher, say) that cannot be written is left as
// empty as it was; a new one is removed.
TEST_F(RecordingFileTest, AFailedStartLeavesAnEmptyFileEmpty) {
    std::ofstream(dir / "ready.brevik").close();
    std::string error;
    {
        const FileSizeLimit limit(10);  // part of the header fits
        EXPECT_FALSE(open(dir / "ready.brevik", error));
        EXPECT_FALSE(open(dir / "new.brevik", error));
    }
    EXPECT_NE(error.find("File too large"), std::string::npos) << error;
    ASSERT_TRUE(std::filesystem::exists(dir / "ready.brevik"));
    EXPECT_EQ(std::filesystem::file_size(dir / "ready.brevik"), 0u);
    EXPECT_FALSE(std::filesystem::exists(dir / "new.brevik"));
}

// The steps are made as they are asked for: the planner reads no further ahead than the line
// after the event in hand, and hands out a long typed line one character at a time.
TEST(ReplayPlan, StepsComeFromTheLinesAsTheyAreNeeded) {
    const std::string longLine(200'000, 'a');
    const std::vector<std::string> lines{"# brevik-recording 1", "# Recorded by test", "type " + longLine, "wait 1000",
                                         "enter", "wait 5", "enter", "wait 5", "enter", "wait 5", "enter"};
    std::size_t read = 0;
    ReplayPlanner planner(
        [&](std::string& line) {
            if (read == lines.size()) return false;
            line = lines[read++];
            return true;
        },
        true);
    ReplayStep step;
    ASSERT_TRUE(planner.next(step));
    EXPECT_EQ(read, 4u);  // the typed line and the wait after it
    EXPECT_EQ(step.event.text, "a");
    std::size_t typed = 1;
    while (planner.next(step) && step.event.kind == ScriptEvent::Kind::Type) {
        ++typed;
        ASSERT_EQ(step.delayMs, 0);  // a second over 200,000 characters
    }
    EXPECT_EQ(typed, longLine.size());
    EXPECT_EQ(step.event.kind, ScriptEvent::Kind::Enter);
    EXPECT_EQ(step.delayMs, 1000);
    EXPECT_LE(read, 6u);
    int enters = 1;
    while (planner.next(step)) ++enters;
    EXPECT_EQ(enters, 4);
}

TEST(ReplayPlan, TypingIsSpreadOverTheWaitThatFollowsAndCommentsNarrate) {
    const std::vector<std::string> lines{
        "# brevik-recording 1", "# Recorded by test", "# Step one:", "# log in.", "wait 2000",
        "type en",             "wait 400",           "enter",       "dump",      "type abcd",
        "wait 10000",          "click Form1.Command20"};
    const auto steps = planReplay(lines);
    std::vector<std::pair<std::int64_t, std::string>> got;
    for (const auto& s : steps) got.emplace_back(s.delayMs, s.narration);
    const std::vector<std::pair<std::int64_t, std::string>> want{
        {0, "Step one: log in."},  // shown as the wait begins
        {2000, ""}, {200, ""},     // "e", "n": 400 ms over two characters
        {200, ""},                 // enter: the rest of the wait
        {0, ""}, {250, ""}, {250, ""}, {250, ""},  // "abcd": at most 250 ms apart
        {9250, ""},                // the click: the rest of the 10 s
    };
    EXPECT_EQ(got, want);
    EXPECT_EQ(steps[1].line, 6);
    EXPECT_EQ(steps[1].event.text, "e");
    EXPECT_EQ(steps.back().event.kind, ScriptEvent::Kind::Click);

    // Without any wait (a script written by hand): a steady demonstration pace.
    const auto demo = planReplay({"line en", "click Form1.Command20"});
    ASSERT_EQ(demo.size(), 4u);
    EXPECT_EQ(demo[0].delayMs, kDemoPauseMs);
    EXPECT_EQ(demo[1].delayMs, kDemoTypingMs);
    EXPECT_EQ(demo[2].event.kind, ScriptEvent::Kind::Enter);
    EXPECT_EQ(demo[3].delayMs, kDemoPauseMs);
}

}  // namespace
}  // namespace brevik
