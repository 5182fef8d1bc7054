// The scripted driver's contract: which lines it understands, what it prints, and how it
// refuses a malformed line.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "script/Events.h"
#include "script/Json.h"
#include "script/Script.h"
#include "engine/Simulator.h"

namespace brevik {
namespace {

struct ScriptRun {
    int status;
    std::string out;
    std::string err;
};

// Feeds the script from a string and captures both streams, so each test can inspect the exit
// status and the exact output of one run.
ScriptRun run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    const int status = runScript(in, out, err);
    return {status, out.str(), err.str()};
}

TEST(ScriptDriver, PrintsNothingButDumps) {
    // Comments, blank lines and every event other than dump write to neither stream.
    const ScriptRun r = run("# a comment\n\nline\nline en\nkey up\nkey ctrl-z\nfocus\nscroll 3\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
}

TEST(ScriptDriver, DumpIsOneLineOfJsonWithTheListedKeys) {
    const ScriptRun r = run("dump\n");
    ASSERT_EQ(r.status, 0);
    ASSERT_EQ(r.out.back(), '\n');
    // The only newline is the final one, so the dump is a single line.
    EXPECT_EQ(r.out.find('\n'), r.out.size() - 1);
    for (const char* key : {"\"windows\":{\"Form1\":{\"loaded\":true,\"visible\":true}}", "\"router\":{\"screen\":[",
                            "\"commandLine\":\"Press RETURN to get started!\"", "\"caret\":28",
                            "\"scroll\":{\"min\":0,\"max\":0,\"value\":0}", "\"mode\":0", "\"device\":0",
                            "\"pendingLine\":\"\"", "\"currentInterface\":[0,0,0]", "\"routingProtocol\":\"\"",
                            "\"StepFlags\":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]",
                            "\"TftpLanFlags\":[0,0]", "\"TunnelAddressFlags\":[0,0,0,0]", "\"PvcUpFlags\":[0,0]",
                            "\"history\":{\"count\":0,\"cursor\":0,\"recallSuffix\":\"\",\"entries\":[]}",
                            "\"pager\":{\"active\":false,\"kind\":0,\"buffer\":[\"\"", "\"highlight\":[0,0,0]",
                            "\"challengeList\":{\"visible\":false,\"selected\":-1}", "\"checklists\":{}",
                            "\"cards\":{}", "\"hosts\":{}", "\"scrollBack\":[\" \",\"Router con0 is now available\",\"\"]",
                            "\"table\":[{\"1\":\"Router\",\"2\":\"       Yes\""})
        EXPECT_NE(r.out.find(key), std::string::npos) << key;
    // A fresh console has no topology or switch entry; the windows test shows topology appearing
    // once its window is used.
    EXPECT_EQ(r.out.find("\"topology\""), std::string::npos);
    EXPECT_EQ(r.out.find("\"switch\""), std::string::npos);
}

// A dump prints the history whole up to 100 entries; of a longer one the last 100, with how
// many it holds and the index of the first printed (a long session's dumps stay small).
TEST(ScriptDriver, DumpPrintsTheLastHundredHistoryEntriesWithTheCount) {
    // The history entries are stored with a blank before and after, which is why the search
    // pattern includes them; both lengths show exactly 100 entries.
    for (const int lines : {100, 150}) {
        std::string script = "click Form1.Command10\nline\nline en\nline Tacos\n";
        for (int i = 0; i < lines; ++i) script += "line sh ip int brief\n";
        const ScriptRun r = run(script + "dump\n");
        ASSERT_EQ(r.status, 0) << r.err;
        const auto at = r.out.find("\"history\":{");
        ASSERT_NE(at, std::string::npos);
        // The cut stops at the first ']' after the key, which closes the entries array.
        const std::string history = r.out.substr(at, r.out.find(']', at) - at);
        std::size_t shown = 0;
        for (auto p = history.find("\" sh ip int brief \""); p != std::string::npos; p = history.find("\" sh ip", p + 1)) ++shown;
        EXPECT_EQ(shown, 100u) << lines;
        // Only a history longer than 100 entries gets "size" and "from": with 150 lines, from is
        // 150 - 100 = 50 and the cursor is 149.
        if (lines == 100)
            EXPECT_EQ(history.find("\"size\""), std::string::npos) << history.substr(0, 120);
        else
            EXPECT_NE(history.find("\"count\":150,\"cursor\":149,\"recallSuffix\":\"# \",\"size\":150,\"from\":50,\"entries\":["),
                      std::string::npos)
                << history.substr(0, 120);
    }
}

// Unlike "line", "type" leaves the text unsent on the command line, two trailing blanks included.
TEST(ScriptDriver, TypeKeepsTrailingBlanks) {
    std::istringstream in("line\ntype show  \ndump\n");
    std::ostringstream out, err;
    ASSERT_EQ(runScript(in, out, err), 0);
    EXPECT_NE(out.str().find("\"commandLine\":\"Router> show  \""), std::string::npos);
}

// Clicking Form3's Command4 leaves Form3 loaded but hidden, its three text boxes reported under
// hosts; closing Form7 removes it from the windows map entirely.
TEST(ScriptDriver, WindowsLoadAsTheyAreTouchedAndVanishWhenClosed) {
    const ScriptRun r = run(
        "click Form1.Command21\nclick Form33.Command4\nset Form3.Text3 10.10.20.250\nclick Form3.Command4\n"
        "set Form33.Text1(1) LAN\nclick Form1.Command9\nclose Form7\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\"Form3\":{\"loaded\":true,\"visible\":false}"), std::string::npos);
    EXPECT_NE(r.out.find("\"Form33\":{\"loaded\":true,\"visible\":true}"), std::string::npos);
    EXPECT_EQ(r.out.find("\"Form7\""), std::string::npos);
    EXPECT_NE(r.out.find("\"hosts\":{\"Form3\":{\"Text1\":\"10.10.20.1\",\"Text2\":\"255.255.255.0\",\"Text3\":\"10.10.20.250\"}}"),
              std::string::npos);
    EXPECT_NE(r.out.find("\"topology\":{\"Text1(0)\":\"10.10.100.0\",\"Text1(1)\":\"LAN\""), std::string::npos);
}

TEST(ScriptDriver, MalformedLinesStopWithStatusTwoAndNameTheLine) {
    struct Case {
        const char* script;
        const char* mentions;
    };
    const Case cases[] = {
        {"dump\nfrobnicate\ndump\n", "line 2"},
        {"key pgup\n", "line 1"},
        {"key ctrl-ctrl-z\n", "line 1"},
        {"wait -1\n", "line 1"},
        {"paste a\\qb\n", "line 1"},
        {"choose 3\n", "line 1"},                 // the list is hidden
        {"click Form1.Command20\nchoose 7\n", "line 2"},
        {"choose x\n", "line 1"},
        {"scroll\n", "line 1"},
        {"scroll 1.5\n", "line 1"},
        {"click Form33.Command2\n", "line 1"},    // the topology window is not visible
        {"click Form1.Nothing\n", "line 1"},
        {"set Form3.Text3 x\n", "line 1"},        // the dialog is not visible
        {"close Form7\n", "line 1"},              // never loaded
        {"type\n", "line 1"},
        {"dump now\n", "line 1"},
        {"\n# comment\nenter x\n", "line 3"},
    };
    for (const auto& c : cases) {
        const ScriptRun r = run(c.script);
        EXPECT_EQ(r.status, 2) << c.script;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << c.script << " -> " << r.err;
    }
    // Nothing after the malformed line runs; what came before was printed.
    const ScriptRun r = run("dump\nfrobnicate\ndump\n");
    // Only the first dump's newline reached the output.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1);
}

TEST(ScriptDriver, CrLfScriptsAreReadAsLines) {
    // The carriage return is dropped, so the command line reads "Router> en" with nothing after
    // it.
    const ScriptRun r = run("line\r\ntype en\r\ndump\r\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\"commandLine\":\"Router> en\""), std::string::npos);
}

TEST(ScriptDriver, MessagesQuoteInputEscapedAndCut) {
    struct Case {
        const char* script;
        const char* message;  // the whole line on standard error
    };
    const Case cases[] = {
        {"fr\x9fob\rx\n", "brevik-script: line 1: unknown event 'fr\\x9fob\\rx'\n"},
        {"a\tb c\n", "brevik-script: line 1: unknown event 'a\\tb'\n"},
        {"\xc2\x85z\n", "brevik-script: line 1: unknown event '\\u0085z'\n"},
        {"click .Command10\n", "brevik-script: line 1: a click names FORM.CONTROL, and '.Command10' lacks the form\n"},
        {"click Form1.\n", "brevik-script: line 1: a click names FORM.CONTROL, and 'Form1.' lacks the control\n"},
        {"click Form1.No\x01pe\n", "brevik-script: line 1: Form1 has no clickable control No\\x01pe\n"},
        {"set .Text3 x\n", "brevik-script: line 1: a text box is named FORM.CONTROL, and '.Text3' lacks the form\n"},
        {"close F\x1b[2J\n", "brevik-script: line 1: F\\x1b[2J is not loaded\n"},
    };
    for (const auto& c : cases) {
        const ScriptRun r = run(c.script);
        EXPECT_EQ(r.status, 2) << c.script;
        EXPECT_EQ(r.err, c.message) << c.script;
    }
    // A long word is cut after 80 characters.
    const ScriptRun r = run(std::string(500, 'x') + "\n");
    // The 500-character word is quoted as its first 80 characters followed by "...".
    EXPECT_EQ(r.err, "brevik-script: line 1: unknown event '" + std::string(80, 'x') + "...'\n");
}

TEST(ScriptDriver, ByteOrderMarkAtTheStartIsSkipped) {
    const ScriptRun r = run("\xEF\xBB\xBFline\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\"commandLine\":\"Router> \""), std::string::npos);
    // Only at the start of the file.
    EXPECT_EQ(run("line\n\xEF\xBB\xBF" "dump\n").status, 2);
}

TEST(ScriptDriver, FailuresToReadOrWriteAreNotSuccess) {
    // Output that cannot be written (a full device): the stream fails at the dump.
    struct FullDevice : std::streambuf {
        int_type overflow(int_type) override { return traits_type::eof(); }
    } full;
    std::istringstream in("line\ndump\n");
    std::ostream out(&full);
    std::ostringstream err;
    EXPECT_EQ(runScript(in, out, err), 2);
    EXPECT_EQ(err.str(), "brevik-script: line 2: cannot write the output\n");

    // Input that breaks off with a read error.
    struct FailingBuffer : std::streambuf {
        int_type underflow() override { throw std::ios_base::failure("read error"); }
    } failing;
    std::istream broken(&failing);
    std::ostringstream out2, err2;
    EXPECT_EQ(runScript(broken, out2, err2), 2);
    EXPECT_NE(err2.str().find("it cannot be read on after line 0"), std::string::npos) << err2.str();
}

TEST(Json, StringsAreEscapedAndInvalidBytesReplaced) {
    EXPECT_EQ(jsonString("a\"b\\c"), "\"a\\\"b\\\\c\"");
    EXPECT_EQ(jsonString("\r\n\t\x01"), "\"\\r\\n\\t\\u0001\"");
    EXPECT_EQ(jsonString("grüße 日本"), "\"grüße 日本\"");
    // A byte that cannot start a UTF-8 sequence becomes U+FFFD while the bytes around it stay;
    // valid multi-byte text passes unchanged.
    EXPECT_EQ(jsonString("a\xff" "b"), "\"a\\ufffdb\"");
    EXPECT_EQ(jsonString("\xc3"), "\"\\ufffd\"");  // a sequence cut short
}

// Recordings: a first line names the format; a later format with a line this version does
// not understand is refused whole; waits take no time.
TEST(RecordingFormat, ALaterFormatWithUnknownEventsIsRefusedBeforeAnythingPlays) {
    const ScriptRun later = run("# brevik-recording 9\n# Recorded by brevik 9.0\ndump\nline en\nhover Form1.Command10\ndump\n");
    EXPECT_EQ(later.status, 2);
    EXPECT_EQ(later.out, "");  // not half-played
    EXPECT_EQ(later.err,
              "brevik-script: line 5: unknown event 'hover': the recording was made by a later version of Brevik "
              "(recording format 9; this version reads format " + std::to_string(kRecordingFormat) + " and plain scripts)\n");
    // A later format that uses only known events plays.
    const ScriptRun known = run("# brevik-recording 9\nline\nwait 100\nline en\ndump\n");
    EXPECT_EQ(known.status, 0) << known.err;
    EXPECT_NE(known.out.find("\"mode\":1"), std::string::npos);
    // This format and earlier ones: an unknown event is an ordinary malformed line, after what
    // came before.
    const ScriptRun current = run("# brevik-recording " + std::to_string(kRecordingFormat) + "\ndump\nhover\n");
    EXPECT_EQ(current.status, 2);
    EXPECT_EQ(current.err, "brevik-script: line 3: unknown event 'hover'\n");
    EXPECT_FALSE(current.out.empty());
}

TEST(RecordingFormat, WaitsTakeNoTimeAndAddUp) {
    ScriptPlayer player;
    std::string error;
    // The waits add up: 1500 + 0 + 250 = 1750, and nothing actually sleeps.
    for (const char* line : {"wait 1500", "line", "wait 0", "wait 250"}) ASSERT_TRUE(player.play(line, nullptr, error)) << error;
    EXPECT_EQ(player.waited(), 1750);
    ScriptEvent e;
    // A wait needs exactly one blank and a whole number of at least zero.
    for (const char* bad : {"wait", "wait -1", "wait 1.5", "wait x", "wait  5"}) EXPECT_FALSE(parseEvent(bad, e, error)) << bad;
}

}  // namespace
}  // namespace brevik
