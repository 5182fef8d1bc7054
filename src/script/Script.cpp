/*
 * Turns a simulator's state into one line of JSON and plays scripts of event lines on a simulator.
 * dumpJson builds the JSON through the helpers in the unnamed namespace and writes only the
 * sections whose window is loaded or whose quiz or exam has started. ScriptPlayer owns one
 * Simulator, parses and plays one line at a time, and adds up the waits. playLines takes lines
 * from a LineReader and passes each one to a player, and reports in a PlayOutcome where and why
 * playing stopped. runScript turns that outcome into exit status 0 or 2 and a message.
 */
#include "script/Script.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <istream>
#include <ostream>
#include <string_view>
#include <vector>

#include "engine/Echo.h"
#include "script/Events.h"
#include "script/Json.h"
#include "script/LineReader.h"
#include "engine/Simulator.h"

namespace brevik {

namespace {

// The range-for converts each element to int, so any array of integer-like values can be written.
template <class Array>
void intArray(JsonWriter& j, const Array& values) {
    j.beginArray();
    for (int v : values) j.value(v);
    j.endArray();
}

// Writes one object per device, whose keys are row numbers as text; empty cells are left out. For
// example, device 0 with only row 2 holding "x" becomes {"2":"x"}.
template <class Table>
void tableColumns(JsonWriter& j, const Table& table) {
    j.beginArray();
    for (int d = 0; d < Table::kDevices; ++d) {
        j.beginObject();
        for (int r = 0; r < Table::kRows; ++r) {
            const std::string& cell = table.get(d, r);
            if (!cell.empty()) j.key(std::to_string(r)).value(cell);
        }
        j.endObject();
    }
    j.endArray();
}

// The history as a dump prints it: every entry while it holds at most kDumpedHistory; beyond,
// the last kDumpedHistory (by index), with "size" (how many it holds) and "from" (the index of
// the first one printed), so that a long session's dumps stay small.
constexpr std::size_t kDumpedHistory = 100;

// With 130 entries, from = 30: "size" 130 and "from" 30 are written, then entries 30 to 129. With
// 100 or fewer entries, neither key appears and from stays 0.
void history(JsonWriter& j, const Console& c) {
    j.beginObject();
    j.key("count").value(c.historyCount);
    j.key("cursor").value(c.historyCursor);
    j.key("recallSuffix").value(c.recallSuffix);
    std::size_t from = 0;
    if (c.history.size() > kDumpedHistory) {
        from = c.history.size() - kDumpedHistory;
        j.key("size").value(static_cast<std::int64_t>(c.history.size()));
        j.key("from").value(static_cast<std::int64_t>(from));
    }
    j.key("entries").beginArray();
    for (std::size_t i = from; i < c.history.size(); ++i) j.value(c.history[i]);
    j.endArray();
    j.endObject();
}

void pager(JsonWriter& j, const PagerState& p) {
    j.beginObject();
    j.key("active").value(p.active);
    j.key("kind").value(p.kind);
    j.key("buffer").beginArray();
    for (const auto& e : p.buffer) j.value(e);
    j.endArray();
    j.endObject();
}

// Keeps each scalar's key next to its value in one table, so a key and its value cannot drift
// apart. The arrays follow as int arrays.
void flags(JsonWriter& j, const ConsoleFlags& f) {
    j.beginObject();
    const std::pair<const char*, int> scalars[] = {
        {"StaticRoutesSet", f.StaticRoutesSet}, {"Route1Set", f.Route1Set},
        {"Route2Set", f.Route2Set},             {"RipSet", f.RipSet},
        {"IgrpSet", f.IgrpSet},                 {"OspfSet", f.OspfSet},
        {"EigrpSet", f.EigrpSet},               {"BgpSet", f.BgpSet},
        {"StaticRouteCount", f.StaticRouteCount}, {"NoShutCount", f.NoShutCount},
        {"ServerPingOk", f.ServerPingOk},       {"Fa00ConnectedFlag", f.Fa00ConnectedFlag},
        {"Fa01ConnectedFlag", f.Fa01ConnectedFlag}, {"Fa02ConnectedFlag", f.Fa02ConnectedFlag},
    };
    for (const auto& [name, value] : scalars) j.key(name).value(value);
    j.key("StepFlags");
    intArray(j, f.StepFlags);
    j.key("TftpLanFlags");
    intArray(j, f.TftpLanFlags);
    j.key("TunnelAddressFlags");
    intArray(j, f.TunnelAddressFlags);
    j.key("TunnelSourceFlags");
    intArray(j, f.TunnelSourceFlags);
    j.key("PvcUpFlags");
    intArray(j, f.PvcUpFlags);
    j.endObject();
}

// The screen lines and the command line of a console.
void screenAndCommandLine(JsonWriter& j, const Console& c) {
    j.key("screen").beginArray();
    for (const auto& line : c.screen) j.value(line);
    j.endArray();
    j.key("commandLine").value(c.commandLine.text());
    j.key("caret").value(c.commandLine.caret());
}

// Besides the router console itself, this section carries the panel's highlight and challenge-list
// state taken from sim.panel.
void router(JsonWriter& j, const Simulator& sim) {
    const RouterConsole& c = sim.router;
    j.beginObject();
    screenAndCommandLine(j, c);
    j.key("scrollBack").beginArray();
    for (const auto& e : c.scrollBack) j.value(e);
    j.endArray();
    j.key("scroll").beginObject();
    j.key("min").value(c.scrollBar.minimum());
    j.key("max").value(c.scrollBar.maximum());
    j.key("value").value(c.scrollBar.value());
    j.endObject();
    j.key("mode").value(c.cliMode);
    j.key("device").value(c.deviceIndex);
    j.key("pendingLine").value(c.pendingLine);
    j.key("table");
    tableColumns(j, c.table);
    j.key("addressTable");
    tableColumns(j, c.addresses);
    j.key("currentInterface");
    intArray(j, c.currentInterface);
    j.key("routingProtocol").value(c.routingProtocol);
    j.key("flags");
    flags(j, c.flags);
    j.key("history");
    history(j, c);
    j.key("pager");
    pager(j, c.pagerState);
    j.key("highlight");
    intArray(j, sim.panel.highlight);
    j.key("challengeList").beginObject();
    j.key("visible").value(sim.panel.challengeListVisible);
    j.key("selected").value(sim.panel.challengeSelected);
    j.endObject();
    j.endObject();
}

// The switch has no scroll-back, tables or router flags, only its four named flags, together with
// its history and pager.
void switchConsole(JsonWriter& j, const SwitchConsole& c) {
    j.beginObject();
    screenAndCommandLine(j, c);
    j.key("mode").value(c.cliMode);
    j.key("pendingLine").value(c.pendingLine);
    j.key("hostname").value(c.hostname());
    j.key("VlanState").value(c.flags.VlanState);
    j.key("CurrentInterface").value(c.flags.CurrentInterface);
    j.key("Fa02State").value(c.flags.Fa02State);
    j.key("AccessModeSet").value(c.flags.AccessModeSet);
    j.key("history");
    history(j, c);
    j.key("pager");
    pager(j, c.pagerState);
    j.endObject();
}

// kRed and kGreen print by name. Any other value prints its low 24 bits as '#' and six lower-case
// hex digits; the mask drops higher bits, and buf holds those 7 characters plus the terminator.
std::string colourName(std::uint32_t rgb) {
    if (rgb == kRed) return "red";
    if (rgb == kGreen) return "green";
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%06x", static_cast<unsigned>(rgb & 0xFFFFFF));
    return buf;
}

}  // namespace

// Keys come in a fixed order. Sections for windows that are not loaded are left out, so a dump
// changes shape as windows open.
std::string dumpJson(const Simulator& sim) {
    JsonWriter j;
    j.beginObject();

    j.key("windows").beginObject();
    // Only entries held by sim.windows are listed, so each of them reports loaded as true.
    for (const auto& [form, entry] : sim.windows.entries()) {
        j.key(form).beginObject();
        j.key("loaded").value(true);
        j.key("visible").value(entry.visible);
        j.endObject();
    }
    j.endObject();

    j.key("router");
    router(j, sim);

    // The switch console is dumped only once its window, Form31, is loaded.
    if (sim.windows.isLoaded("Form31")) {
        j.key("switch");
        switchConsole(j, sim.switchConsole);
    }

    j.key("checklists").beginObject();
    for (const auto& w : checklistWindows()) {
        if (!sim.windows.isLoaded(w.form)) continue;
        j.key(w.form).beginObject();
        for (const auto& [control, value] : sim.checklists.boxes(w.form)) j.key(control).value(value);
        j.endObject();
    }
    j.endObject();

    j.key("cards").beginObject();
    for (const auto& form : AddressCards::forms()) {
        // A null pointer means the card form is not loaded, and that form is skipped.
        const auto* boxes = sim.cards.loadedBoxes(form);
        if (!boxes) continue;
        j.key(form).beginObject();
        for (const auto& box : *boxes) {
            j.key(box.control).beginObject();
            j.key("text").value(box.text);
            j.key("color").value(colourName(box.color));
            j.endObject();
        }
        j.endObject();
    }
    j.endObject();

    j.key("hosts").beginObject();
    // Each host form writes exactly three texts, taken from indices 0 to 2.
    for (const auto& form : {"Form3", "Form6", "Form34", "Form35", "Form36", "Form37", "Form38", "Form39"}) {
        const auto* texts = sim.hosts.loadedTexts(form);
        if (!texts) continue;
        j.key(form).beginObject();
        j.key("Text1").value((*texts)[0]);
        j.key("Text2").value((*texts)[1]);
        j.key("Text3").value((*texts)[2]);
        j.endObject();
    }
    j.endObject();

    if (const auto* labels = sim.topology.loadedLabels()) {
        j.key("topology").beginObject();
        for (std::size_t i = 0; i < labels->size(); ++i)
            j.key("Text1(" + std::to_string(i) + ")").value((*labels)[i]);
        j.endObject();
    }

    if (sim.quiz.running()) {  // once a quiz round has been started
        const QuizPlay& q = sim.quiz;
        j.key("quiz").beginObject();
        j.key("open").value(q.open());
        j.key("kind").value(quizWord(q.round().kind));
        j.key("seed").value(static_cast<std::int64_t>(q.round().seed));
        j.key("question").value(q.current());
        j.key("questions").value(static_cast<int>(q.round().questions.size()));
        j.key("checked").value(q.checked());
        j.key("answers").beginArray();
        // Answers are held 0-based, with a negative value for no answer; they are written 1-based
        // with 0 for none. For example, -1 becomes 0 and 2 becomes 3.
        for (const int a : q.answers()) j.value(a < 0 ? 0 : a + 1);
        j.endArray();
        j.key("correct").value(q.correct());
        j.key("edition").value(q.round().edition);
        // The question on show, its choices, the one chosen (0 before the check) and, once
        // checked, the right one and the explanation.
        if (!q.finished()) {
            // Read only while the round is not finished, so current() is used here as an index
            // into the questions.
            const QuizQuestion& shown = q.round().questions[static_cast<std::size_t>(q.current())];
            j.key("text").value(shown.text);
            j.key("choices").beginArray();
            for (const std::string& c : shown.choices) j.value(c);
            j.endArray();
            const int given = q.answers()[static_cast<std::size_t>(q.current())];
            j.key("chosen").value(given < 0 ? 0 : given + 1);
            if (q.checked()) {
                // Written 1-based, to match "chosen".
                j.key("right").value(shown.answer + 1);
                j.key("explanation").value(shown.explanation);
            }
        }
        j.endObject();
    }

    // Hand-ins are counted even when the exam is no longer active, so a handed-in session still
    // shows its exam section.
    if (sim.exam.active || sim.exam.handIns > 0) {  // once an exam started or the session was handed in
        j.key("exam").beginObject();
        j.key("active").value(sim.exam.active);
        j.key("minutes").value(sim.exam.minutes);
        j.key("over").value(sim.exam.over);
        j.key("handIns").value(sim.exam.handIns);
        j.endObject();
    }

    j.endObject();
    return j.str();
}

ScriptPlayer::ScriptPlayer() : sim_(std::make_unique<Simulator>()) {}

ScriptPlayer::~ScriptPlayer() = default;

// Blank and comment lines return true without being parsed. The first failure, in parsing or in
// playing, returns false, and waited_ grows only after a wait has played.
bool ScriptPlayer::play(std::string_view line, std::ostream* out, std::string& error) {
    if (!isEventLine(line)) return true;
    ScriptEvent event;
    if (!parseEvent(line, event, error) || !playEvent(*sim_, event, out, error)) return false;
    if (event.kind == ScriptEvent::Kind::Wait) waited_ += event.number;
    return true;
}

// Editors on some systems start a file with a byte-order mark, or end lines with CR LF.
bool readScriptLine(std::istream& in, std::string& line, int number) {
    if (!std::getline(in, line)) return false;
    if (number == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

// A failed stat returns empty as well, which leaves the reason to the open that follows.
std::string notRegularFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return {};
    if (S_ISDIR(st.st_mode)) return "it is a directory";
    if (S_ISFIFO(st.st_mode)) return "it is a FIFO (named pipe), not a regular file";
    if (S_ISCHR(st.st_mode)) return "it is a character device, not a regular file";
    if (S_ISBLK(st.st_mode)) return "it is a block device, not a regular file";
    if (S_ISSOCK(st.st_mode)) return "it is a socket, not a regular file";
    return "it is not a regular file";
}

bool openScript(const std::string& path, std::ifstream& file, std::string& error) {
    // Checked before opening: opening a FIFO would wait for a writer.
    if (const std::string what = notRegularFile(path); !what.empty()) {
        error = "cannot read " + echoed(path) + ": " + what;
        return false;
    }
    // errno is cleared so that a stale value is not reported. If the open fails without setting
    // errno, the message gives no reason.
    errno = 0;
    // Binary mode keeps the stream from translating line ends.
    file.open(path, std::ios::binary);
    if (!file) {
        error = "cannot read " + echoed(path) + (errno ? std::string(": ") + std::strerror(errno) : std::string());
        return false;
    }
    return true;
}


// Plays lines in order and stops at the first line that fails to parse, to play or to write its
// output. The outcome records the format, the description and any "Continued by" lines seen up to
// that point.
PlayOutcome playLines(LineReader& in, ScriptPlayer& player, std::ostream* out) {
    PlayOutcome outcome;
    std::string_view line;
    std::vector<std::string> held;  // the lines of a later-format recording read from a stream
    std::size_t next = 0;
    bool fromHeld = false;
    bool events = false;
    // Reads from held once the later-format check has buffered the stream; otherwise reads from
    // the reader.
    auto nextLine = [&]() -> bool {
        if (fromHeld) {
            if (next == held.size()) return false;
            line = held[next++];
            return true;
        }
        return in.next(line);
    };
    int number = 0;
    while (nextLine()) {
        ++number;
        if (number == 1) {
            outcome.format = declaredFormat(line);
            // A recording of a later format may hold events this version does not know: it is
            // checked whole before anything plays, so that it is refused and never half-played.
            if (outcome.format > kRecordingFormat) {
                const bool again = in.rewind();
                if (!again) held.emplace_back(line);
                ScriptEvent event;
                std::string error;
                for (std::string_view l; in.next(l);) {
                    if (!again) held.emplace_back(l);
                    if (in.number() == 1 || !isEventLine(l) || parseEvent(l, event, error)) continue;
                    outcome.line = in.number();
                    outcome.message = laterFormatReason(error, outcome.format);
                    return outcome;
                }
                // A read failure during the check is reported by the code after the loop.
                if (in.failed()) break;
                if (again) {
                    in.rewind();
                    in.next(line);
                } else {
                    fromHeld = true;
                    next = 1;
                    line = held[0];
                }
            }
        }
        if (number == 2 && outcome.format > 0 && line.starts_with("# ")) outcome.description = std::string(line.substr(2));
        if (outcome.format > 0 && line.starts_with("# Continued by ")) outcome.continued.emplace_back(line.substr(2));
        std::string error;
        events = events || isEventLine(line);
        const bool played = player.play(line, out, error);
        // The output is checked after every line, so a failed write stops playing at that line.
        if (out && !*out) {
            outcome.line = number;
            outcome.message = "cannot write the output";
            return outcome;
        }
        if (!played) {
            outcome.line = number;
            outcome.message = error;
            return outcome;
        }
    }
    // A read failure wins over the no-recording case. Input with format 0 and no event line at all
    // is refused, and runScript prints that message without a line number.
    if (in.failed()) {
        outcome.line = in.failedLine();
        outcome.message = in.reason();
        outcome.readFailed = true;
    } else if (outcome.format == 0 && !events) {
        // One rule for every reader: no recording's first line and no event, no recording.
        outcome.message = kNoRecording;
        outcome.readFailed = true;
    }
    return outcome;
}

// Wraps the stream in a LineReader so that streams and other readers follow one path.
PlayOutcome playLines(std::istream& in, ScriptPlayer& player, std::ostream* out) {
    LineReader reader;
    reader.openStream(in);
    return playLines(reader, player, out);
}

// Each call plays on a fresh player. A read failure is printed without a line number; any other
// failure is printed with the line that stopped playing.
int runScript(LineReader& in, std::ostream& out, std::ostream& err) {
    ScriptPlayer player;
    const PlayOutcome outcome = playLines(in, player, &out);
    if (outcome.played()) return 0;
    if (outcome.readFailed) err << "brevik-script: " << outcome.message << "\n";
    else err << "brevik-script: line " << outcome.line << ": " << outcome.message << "\n";
    return 2;
}

int runScript(std::istream& in, std::ostream& out, std::ostream& err) {
    LineReader reader;
    reader.openStream(in);
    return runScript(reader, out, err);
}

}  // namespace brevik
