/*
 * Builds two levels of hints for each checklist task by playing a lab's built-in model answer
 * through a fresh Simulator and watching which tasks each event ticks. The window steps and
 * console lines since the previous tick become that task's steps. Level one names only command
 * families and leaves typed values out; level two quotes every line and value. Each hint also
 * records where on which console its lines go and the lines that lead there. At run time, wayThere
 * uses a hint's place to plan the way from the console's current mode, lineNote explains why a
 * student's last line ticked nothing, and writeHintSheet prints every hint of a lab in the order
 * the answer did them.
 */
#include "script/Hints.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <ostream>
#include <sstream>

#include "engine/Echo.h"
#include "script/Events.h"
#include "script/Labs.h"
#include "script/ModelAnswer.h"
#include "engine/Scenario.h"
#include "script/Script.h"
#include "engine/Simulator.h"
#include "script/Trace.h"
#include "engine/challenges/TaskFamily.h"

namespace brevik {

namespace {

// ---- Words for the windows' controls, as the windows name them.

const char* const kRouterAreas[] = {"Command10", "Image24", "Image26"};

// Device indices 0 to 2 line up with kRouterAreas; the shortcut number is one above the index, so
// device 1 gives its name followed by " (Alt+2)".
std::string routerWords(int device) { return deviceName(device) + " (Alt+" + std::to_string(device + 1) + ")"; }

// "Host 3", for a host dialog's form; empty for another form.
std::string hostOf(std::string_view form) {
    // A host's number is its 1-based position in kHostDialogs: the dialog at index 2 gives "Host
    // 3".
    for (std::size_t i = 0; i < scenario::kHostDialogs.size(); ++i)
        if (form == scenario::kHostDialogs[i].form) return "Host " + std::to_string(i + 1);
    return {};
}

// Only the three boxes of a host's TCP/IP dialog get names; any other control name is returned as
// it is.
std::string boxName(std::string_view control) {
    if (control == "Text1") return "IP address";
    if (control == "Text2") return "Subnet mask";
    if (control == "Text3") return "Default gateway";
    return std::string(control);
}

std::string quotedLine(std::string_view text) { return "\"" + std::string(text) + "\""; }

// A window step in words; `withValues` false leaves out what is typed into a box.
std::string windowWords(const ScriptEvent& e, bool withValues) {
    using K = ScriptEvent::Kind;
    // A target is "Form.Control", split at its first dot: "Form1.Command20" gives form "Form1" and
    // control "Command20", and a target with no dot is all form with an empty control.
    const std::string& t = e.target;
    const auto dot = t.find('.');
    const std::string form = t.substr(0, dot), control = dot == std::string::npos ? "" : t.substr(dot + 1);
    switch (e.kind) {
    case K::Choose:
        // A negative or out-of-range entry number cannot be looked up, so it is named by its
        // number instead.
        if (e.number >= 0 && e.number < static_cast<int>(Simulator::challengeEntries().size()))
            return std::string("choose \"") + Simulator::challengeEntries()[static_cast<std::size_t>(e.number)] + "\"";
        return "choose entry " + std::to_string(e.number);
    case K::Set: {
        // Level one (withValues false) names only the box to fill in, so the hint never reveals
        // the address to type.
        if (const std::string host = hostOf(form); !host.empty())
            return withValues ? "in " + host + "'s TCP/IP properties, type " + e.text + " into " + boxName(control)
                              : "in " + host + "'s TCP/IP properties, fill in " + boxName(control);
        if (form == "Form33") return withValues ? "in the Topology, write " + e.text + " on a network label" : "in the Topology, write on a network label";
        return withValues ? "type " + e.text + " into " + t : "fill in " + t;
    }
    case K::Close: return "close the " + form + " window";
    case K::Click:
        // A Form1 control matched by none of these checks falls through to the general checks
        // below, ending at "click <target>".
        if (form == "Form1") {
            for (int d = 0; d < 3; ++d)
                if (control == kRouterAreas[d]) return "select " + routerWords(d);
            if (control == "Command20") return "click Select Challenge";
            if (control == "Command21") return "click View Topology (Alt+T)";
            if (control == "Command9") return "click About Brevik";
        }
        if (form == "Form33") {
            if (control == "Command2") return "in the Topology, click Router A";
            if (control == "Command5") return "in the Topology, click Router B";
            if (control == "Command6") return "in the Topology, click Router C";
            for (std::size_t i = 0; i < scenario::kHostDialogs.size(); ++i)
                if (control == scenario::kHostDialogs[i].opener) return "in the Topology, click Host " + std::to_string(i + 1);
        }
        // Any click in a host dialog that was not matched above is taken to be its OK button.
        if (const std::string host = hostOf(form); !host.empty()) return "click OK in " + host + "'s TCP/IP properties";
        if (control == "OK") return "click OK on the address card";
        if (form == "Form31" && control == "Image1") return "click Back to the routers";
        return "click " + t;
    // Kinds other than Choose, Set, Close and Click have no words here and give an empty text.
    default: return {};
    }
}

// ---- Words for a console line: the command family of level one.

bool isNumber(std::string_view w) {
    // An empty word is not a number.
    return !w.empty() && std::all_of(w.begin(), w.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}
bool isDotted(std::string_view w) {
    int dots = 0;
    for (char c : w) {
        if (c == '.') ++dots;
        else if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return dots == 3;
}
std::string lower(std::string_view w) {
    std::string out(w);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
// An interface written as one word: "fa0/2", "FastEthernet0/0", "s0/0", "serial0/1.1".
bool isInterface(std::string_view w) {
    const std::string l = lower(w);
    std::size_t letters = 0;
    while (letters < l.size() && std::isalpha(static_cast<unsigned char>(l[letters]))) ++letters;
    if (letters == 0 || letters == l.size() || !std::isdigit(static_cast<unsigned char>(l[letters]))) return false;
    if (l.find('/') == std::string::npos) return false;
    return std::all_of(l.begin() + static_cast<std::ptrdiff_t>(letters), l.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '/' || c == '.'; });
}
// Only lower-case letters and '-', so "R1", "Router" or "10" are not keywords and are read as
// arguments.
bool isKeyword(std::string_view w) {
    return !w.empty() && std::all_of(w.begin(), w.end(), [](char c) { return std::islower(static_cast<unsigned char>(c)) || c == '-'; });
}
// The full, lower-case type names that count as an interface when a number follows as a separate
// word, as in "serial 0/0".
const char* const kInterfaceTypes[] = {"fastethernet", "serial", "ethernet", "loopback", "tunnel"};

// "ip route, with an address, a mask and an interface"; "no shut"; "hostname, with a name".
std::string family(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string w; in >> w;) words.push_back(w);
    if (words.empty()) return "Return";
    std::string command;
    std::vector<std::string> parts;
    bool arguments = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        std::string kind;
        if (isDotted(w)) kind = w.starts_with("255.") ? "a mask" : w.starts_with("0.") ? "a wildcard mask" : "an address";
        else if (isInterface(w)) kind = "an interface";
        else if (i > 0 && i + 1 < words.size() && isNumber(words[i + 1]) && lower(w) == "null")
            kind = "the null interface", ++i;
        else if (i > 0 && i + 1 < words.size() && isNumber(words[i + 1]) &&
                 std::find(std::begin(kInterfaceTypes), std::end(kInterfaceTypes), lower(w)) != std::end(kInterfaceTypes))
            kind = "an interface", ++i;
        else if (isNumber(w)) kind = "a number";
        else if (!isKeyword(w)) kind = std::isdigit(static_cast<unsigned char>(w[0])) ? "a list" : "a name";
        // Keywords join the command until the first argument; after that, arguments stays set and
        // any later keyword is kept word for word among the parts.
        if (kind.empty() && !arguments) command += (command.empty() ? "" : " ") + w;
        else if (kind.empty()) parts.push_back(w);
        else arguments = true, parts.push_back(kind);
    }
    // The command is empty when even the first word had a kind, as with a line that starts with an
    // address.
    if (command.empty()) command = "a command";
    // A command without arguments is named by its first word only: the rest is the answer.
    if (parts.empty()) return words.size() == 1 ? "a command starting with \"" + words[0].substr(0, 2) + "\""
                                                : "a command starting with \"" + words[0] + "\"";
    std::string out = command + ", with ";
    for (std::size_t i = 0; i < parts.size(); ++i)
        out += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return out;
}

// An empty console line stands for pressing Return.
std::string typed(const std::string& line) { return line.empty() ? "press Return" : "type " + quotedLine(line); }

// ---- Playing the model answer.

struct Step {
    ScriptEvent event;   // the window step or key, or the console line (as a Line event)
    bool console = false;  // a console line
    std::string text;    // the line typed
    // The console's device, and its mode before and after the line was entered; modeAfter is set
    // only for console lines.
    int device = 0, mode = 0, modeAfter = 0;
    bool password = false;  // typed at a password prompt
    bool navigation = false;  // it changed the mode or the mode's context (not the ticking step)
    std::string prompt;     // the prompt it was typed at ("Router(config-if)#")
};

// Records the tasks that each played event ticks; deriveHints empties ticks before every event, so
// what it holds afterwards belongs to that one event.
class Collector final : public AnswerListener {
public:
    void answered(std::string_view, int) override {}
    void ticked(const Task& task) override { ticks.push_back(&task); }
    std::vector<const Task*> ticks;
};

// The modes of one console as the model answer went into them.
struct WayIn {
    std::map<int, std::pair<int, std::vector<std::string>>> entry;  // mode: the mode before, the lines
    std::string lastLine;
    bool lastWasPasswordAsk = false;
    // The chain from the greeting to `mode`.
    std::vector<HintPlace::Entry> to(int mode) const {
        std::vector<HintPlace::Entry> out;
        for (int m = mode, guard = 0; m != Idle && guard < 16; ++guard) {
            const auto found = entry.find(m);
            if (found == entry.end()) break;
            const auto& [from, lines] = found->second;
            for (auto it = lines.rbegin(); it != lines.rend(); ++it) out.insert(out.begin(), {from, *it});
            m = from;
        }
        return out;
    }
    // True when `ancestor` is `mode` itself or is reached by following the from-links; a missing
    // link gives false, and 16 steps bound a loop.
    bool above(int ancestor, int mode) const {  // `ancestor` is on the way into `mode`
        for (int m = mode, guard = 0; guard < 16; ++guard) {
            if (m == ancestor) return true;
            const auto found = entry.find(m);
            if (found == entry.end()) return false;
            m = found->second.first;
        }
        return false;
    }
};

// A line with no blank is its own first word.
std::string firstWord(const std::string& line) { return line.substr(0, line.find(' ')); }

// The switch's console wins whenever it has the keyboard, and deviceOf reports the matching
// device, so both always describe the same console.
const Console& consoleOf(const Simulator& sim) {
    return sim.switchHasKeyboard() ? static_cast<const Console&>(sim.switchConsole) : sim.router;
}
int deviceOf(const Simulator& sim) { return sim.switchHasKeyboard() ? kSwitchDevice : sim.router.deviceIndex; }

// With a prompt of "Router(config-if)#", this gives something like "on <router>, in <mode> (after
// "interface fa0/1"), at the Router(config-if)# prompt"; a prompt that does not end in '#' or '>',
// such as an empty one or a password prompt, is left out.
std::string placeWords(const HintPlace& p, const std::string& prompt) {
    std::string out = "on " + (p.device == kSwitchDevice ? std::string("the Switch") : deviceName(p.device)) + ", ";
    if (p.mode == Idle) return out + "at the console's greeting";
    out += "in " + modeName(p.device == kSwitchDevice, p.mode);
    // Only modes past GlobalConfig name the line that entered them, because one such mode can be
    // entered for different contexts, such as different interfaces.
    if (p.mode > GlobalConfig && !p.wayIn.empty()) out += " (after " + quotedLine(p.wayIn.back().line) + ")";
    if (prompt.ends_with('#') || prompt.ends_with('>')) out += ", at the " + prompt + " prompt";
    return out;
}

std::string wayInWords(const std::vector<HintPlace::Entry>& way) {
    std::string out;
    for (const HintPlace::Entry& e : way) out += (out.empty() ? "" : ", ") + (e.line.empty() ? std::string("Return") : e.line);
    return out;
}

// Only trailing blanks are removed; a prompt's leading text is kept.
std::string trimmedPrompt(std::string prompt) {
    while (!prompt.empty() && prompt.back() == ' ') prompt.pop_back();
    return prompt;
}

// ---- What differs between a student's line and a task's line.

// A word of a line, an interface written in two words ("FastEthernet 0/0") taken as one, and
// what it is: "" for a word of the command, else "address", "mask", "interface", ...
struct Word {
    std::string text;
    std::string kind;
};

// A word of at least two characters that starts one of the full type names, so "fa" and "ser"
// count but "s" does not; "null" counts only when written in full.
bool isInterfaceType(const std::string& w) {
    if (w.size() < 2) return false;
    return std::any_of(std::begin(kInterfaceTypes), std::end(kInterfaceTypes),
                       [&w](const char* type) { return std::string_view(type).starts_with(w); }) ||
           w == "null";
}

// Like family, but it joins a type and the number after it ("FastEthernet 0/0" becomes
// "FastEthernet0/0") so that word positions line up with the task's line. It also accepts "null0"
// and calls any other argument that is not a number or a keyword a "name".
std::vector<Word> wordsOf(std::string_view line) {
    std::vector<std::string> raw;
    std::istringstream in{std::string(line)};
    for (std::string w; in >> w;) raw.push_back(w);
    std::vector<Word> out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        std::string w = raw[i];
        if (i > 0 && i + 1 < raw.size() && isInterfaceType(lower(w)) && std::isdigit(static_cast<unsigned char>(raw[i + 1][0])))
            w += raw[++i];
        std::string kind;
        if (isDotted(w)) kind = w.starts_with("255.") ? "mask" : w.starts_with("0.") ? "wildcard mask" : "address";
        else if (isInterface(w) || (lower(w).starts_with("null") && isNumber(w.substr(4)))) kind = "interface";
        else if (isNumber(w)) kind = "number";
        else if (!isKeyword(lower(w))) kind = "name";
        out.push_back({w, kind});
    }
    return out;
}

// How a student's word stands to the task's word in the same place. The console matches the
// words as the lab wrote them (lower-cased): "FastEthernet0/2" is not its "fa0/2". A command
// word cut short is the same word when a rule that ticks the task took the line (the console
// knew it); otherwise another spelling, as an interface written out or cut otherwise is.
enum class Match { Same, OtherSpelling, Different };

// Worked examples: the command words "sh" and "shutdown" match by prefix, giving Same when a
// ticking rule took the line and OtherSpelling otherwise. "fa0/2" against "FastEthernet0/2" splits
// into ("fa", "0/2") and ("fastethernet", "0/2"); the types match by prefix and the numbers are
// equal, so the result is OtherSpelling. Words of different kinds are always Different.
Match compareWords(const Word& a, const Word& b, bool takenByTickingRule) {
    const std::string x = lower(a.text), y = lower(b.text);
    if (x == y) return Match::Same;
    if (a.kind.empty() && b.kind.empty()) {
        // Either word may be the shorter one; it must be the start of the other.
        if (!(x.size() <= y.size() ? y.starts_with(x) : x.starts_with(y))) return Match::Different;
        return takenByTickingRule ? Match::Same : Match::OtherSpelling;
    }
    if (a.kind == "interface" && b.kind == "interface") {
        auto split = [](const std::string& w) {
            std::size_t n = 0;
            while (n < w.size() && std::isalpha(static_cast<unsigned char>(w[n]))) ++n;
            return std::pair{w.substr(0, n), w.substr(n)};
        };
        const auto [typeX, numberX] = split(x);
        const auto [typeY, numberY] = split(y);
        const bool sameType = typeX.size() <= typeY.size() ? typeY.starts_with(typeX) : typeX.starts_with(typeY);
        return numberX == numberY && sameType ? Match::OtherSpelling : Match::Different;
    }
    return Match::Different;
}

// Command words have an empty kind and are called "word".
std::string partName(const Word& w) { return w.kind.empty() ? std::string("word") : w.kind; }

// An empty line is described as the student's Return.
std::string yourLine(const std::string& text) {
    return text.empty() ? std::string("Your Return") : "Your line " + quotedLine(echoed(text, 60));
}

}  // namespace

// Linear search that returns the first task with this id, or null when no task has it.
const TaskHint* LabHints::find(std::string_view taskId) const {
    for (const TaskHint& t : tasks)
        if (t.taskId == taskId) return &t;
    return nullptr;
}

// Returns LabHints with available false and a reason when the lab or its model answer is missing,
// when an answer line cannot be parsed or played, or when the answer never ticks one of the tasks;
// in each failing case the tasks are emptied.
LabHints deriveHints(std::string_view labId, const ModelAnswerText* answer) {
    LabHints out;
    out.labId = labId;
    const GradedLab* lab = findLab(labId);
    if (!lab) {
        out.reason = "there is no lab " + std::string(labId);
        return out;
    }
    out.answer = lab->id;
    if (!answer) {
        out.reason = "the model answer " + lab->id + " is missing";
        return out;
    }
    // out.tasks and have share the index of window.tasks, so task i's hint is always out.tasks[i].
    const ChecklistWindow& window = *lab->window;
    std::vector<bool> have(window.tasks.size(), false);
    out.tasks.resize(window.tasks.size());

    // A fresh simulator for each lab, so ticks and modes come only from this answer; the listener
    // is removed again before sim goes out of scope.
    Simulator sim;
    Collector collector;
    sim.setAnswerListener(&collector);
    // ways is kept per device and spans the whole answer; segment holds only the steps since the
    // lab was chosen or since the last tick.
    std::map<int, WayIn> ways;  // by device
    std::vector<Step> segment;
    bool inLab = false;
    int order = 0;
    std::string pending;  // typed characters not yet entered
    Step pendingStart;    // the console as the typing started
    bool typing = false;

    // Takes the console's state before an event plays, since a line's place is where it was typed;
    // a prompt starting "Password:" marks the step as a password.
    auto lookAtConsole = [&sim](Step& s) {
        const Console& c = consoleOf(sim);
        s.device = deviceOf(sim);
        s.mode = c.cliMode;
        s.prompt = trimmedPrompt(c.commandLine.text());
        s.password = s.prompt.starts_with("Password:");
    };

    std::istringstream in(answer->text);
    std::string line;
    int number = 0;
    // Counting every line, including the ones skipped, lets error messages point at the right line
    // of the answer.
    while (readScriptLine(in, line, ++number)) {
        if (!isEventLine(line)) continue;
        ScriptEvent e;
        std::string error;
        if (!parseEvent(line, e, error)) {
            out.reason = "the model answer " + lab->id + " is damaged: line " + std::to_string(number) + ": " + error;
            out.tasks.clear();
            return out;
        }
        using K = ScriptEvent::Kind;
        // Wait and Dump are not played at all.
        if (e.kind == K::Wait || e.kind == K::Dump) continue;
        Step step;
        // The first Type or Paste of a line records the console's state; the line is entered
        // later. For example, Type "sh", Type "ow ip" and then Enter give one console step "show
        // ip", placed where the console was at the first Type.
        if (e.kind == K::Type || e.kind == K::Paste) {
            if (!typing) lookAtConsole(pendingStart), typing = true;
        } else if (e.kind == K::Enter || e.kind == K::Line) {
            if (!typing) lookAtConsole(pendingStart);
            step = pendingStart;
            step.console = true;
            step.text = pending + (e.kind == K::Line ? e.text : "");
        } else if (e.kind == K::Key || (e.kind >= K::Click && e.kind <= K::Close)) {
            step.event = e;
            lookAtConsole(step);
        }
        // Emptied before each event so only ticks caused by this event are counted.
        collector.ticks.clear();
        if (!playEvent(sim, e, nullptr, error)) {
            out.reason = "the model answer " + lab->id + " is damaged: line " + std::to_string(number) + ": " + error;
            out.tasks.clear();
            return out;
        }
        // Typed characters are added to pending and wait for Enter or Line; they never become
        // steps of their own.
        if (e.kind == K::Type || e.kind == K::Paste) {
            pending += e.text;
            continue;
        }
        // Choosing this lab's own entry starts the lab: nothing before it counts toward any hint,
        // and the Choose itself is not a step.
        if (e.kind == K::Choose && e.number == lab->position) {
            inLab = true;
            segment.clear();
            continue;
        }
        // These events are still played, since they can change the simulator, but they never
        // become steps.
        if (e.kind == K::Focus || e.kind == K::Scroll || e.kind == K::Quiz) continue;
        if (step.console) {
            pending.clear();
            typing = false;
            step.modeAfter = consoleOf(sim).cliMode;
            WayIn& way = ways[step.device];
            // A new mode that is not already on the way in records how it was entered. A line
            // typed at a password prompt stores the line that asked for it first, so the way in
            // repeats both.
            if (step.modeAfter != step.mode && !way.above(step.modeAfter, step.mode)) {
                std::vector<std::string> lines{step.text};
                if (step.password) lines.insert(lines.begin(), way.lastLine);
                way.entry[step.modeAfter] = {step.mode, lines};
                step.navigation = true;
            } else if (step.modeAfter != step.mode) {
                step.navigation = true;
            } else if (step.mode > GlobalConfig && way.entry.count(step.mode) &&
                       firstWord(way.entry[step.mode].second.back()) == firstWord(step.text) && !step.text.empty()) {
                way.entry[step.mode].second.back() = step.text;  // the same mode for another interface
                step.navigation = true;
            }
            way.lastLine = step.text;
        }
        // Before the lab is chosen, console lines still build the ways in, but no step is kept.
        if (!inLab) continue;
        segment.push_back(step);
        bool tickedHere = false;
        // Only ticks on the lab window's own form count. A task is matched by its control and
        // taken only once, even if a later event ticks it again.
        for (const Task* t : collector.ticks) {
            if (window.form != t->form) continue;
            for (std::size_t i = 0; i < window.tasks.size(); ++i) {
                if (window.tasks[i].control != t->control || have[i]) continue;
                have[i] = true;
                tickedHere = true;
                TaskHint& h = out.tasks[i];
                h.taskId = taskId(*lab, i);
                h.task = window.tasks[i].text;
                h.order = ++order;
                // The steps: the window steps of the segment, and the console lines after its
                // last change of mode (the way in takes the console there).
                std::size_t from = 0;
                for (std::size_t s = 0; s + 1 < segment.size(); ++s)
                    if (segment[s].console && segment[s].navigation) from = s + 1;
                const Step& last = segment.back();
                // A password belongs with the line that asked for it.
                if (last.console && last.password && from + 1 == segment.size() && from > 0) --from;
                std::string one, two, windows1, windows2;
                std::vector<std::string> consoleOne;
                // Window steps are all kept whatever their position, because the way in only
                // covers the console; keys and console lines are kept only from `from` on. Keys
                // appear only in the level-two text.
                for (std::size_t s = 0; s < segment.size(); ++s) {
                    const Step& st = segment[s];
                    if (!st.console) {
                        if (st.event.kind == K::Key) {
                            if (s < from) continue;
                            h.steps.push_back("key " + keyName(st.event.key));
                            two += (two.empty() ? "" : "; ") + std::string("press ") + keyName(st.event.key);
                            continue;
                        }
                        // Each window step is also kept as an event line ("click
                        // Form1.Command20"), so that steps holds what the answer did.
                        h.steps.push_back([&] {
                            switch (st.event.kind) {
                            case K::Click: return "click " + st.event.target;
                            case K::Choose: return "choose " + std::to_string(st.event.number);
                            case K::Set: return "set " + st.event.target + " " + st.event.text;
                            default: return "close " + st.event.target;
                            }
                        }());
                        windows1 += (windows1.empty() ? "" : "; ") + windowWords(st.event, false);
                        windows2 += (windows2.empty() ? "" : "; ") + windowWords(st.event, true);
                        continue;
                    }
                    if (s < from) continue;
                    h.atConsole = true;
                    h.steps.push_back(st.text.empty() ? "enter" : "line " + st.text);
                    two += (two.empty() ? "" : "; ") + (st.password ? "the password " + quotedLine(st.text) : typed(st.text));
                    // Level one lists each command family once, in the order first used; password
                    // lines are named only as "the password".
                    const std::string f = st.password ? std::string("the password") : family(st.text);
                    if (std::find(consoleOne.begin(), consoleOne.end(), f) == consoleOne.end()) consoleOne.push_back(f);
                }
                // Where the console lines go: where the first of them was typed.
                std::string prompt;
                for (std::size_t s = from; s < segment.size(); ++s)
                    if (segment[s].console) {
                        h.place.device = segment[s].device;
                        h.place.mode = segment[s].mode;
                        h.place.wayIn = ways[segment[s].device].to(segment[s].mode);
                        prompt = segment[s].prompt;
                        break;
                    }
                // A place reached at a password prompt gets no prompt in its words.
                if (segment[from < segment.size() ? from : 0].password) prompt.clear();
                for (const std::string& f : consoleOne) one += (one.empty() ? "" : "; then ") + f;
                std::string where = h.atConsole ? placeWords(h.place, prompt) : "";
                // placeWords starts with "on"; it is capitalised when it begins a sentence.
                if (!where.empty()) where[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(where[0])));
                if (!windows1.empty()) {
                    h.levelOne = "In the windows: " + windows1 + ".";
                    h.levelTwo = "In the windows: " + windows2 + ".";
                }
                if (h.atConsole) {
                    // After the window text, "Then o" plus where.substr(1) changes the capitalised
                    // "On" back to "on".
                    h.levelOne += (h.levelOne.empty() ? "" : " Then ") + (h.levelOne.empty() ? where : "o" + where.substr(1)) + ": " + one + ".";
                    h.levelTwo += (h.levelTwo.empty() ? "" : " Then ") + (h.levelTwo.empty() ? where : "o" + where.substr(1)) + ": " + two + ".";
                    // Only level two spells out the way from the greeting; a place past
                    // PrivilegedExec also notes that Ctrl+Z leaves configuration.
                    if (h.place.mode != Idle)
                        h.levelTwo += " To get there from the greeting: " +
                                      (h.place.wayIn.empty() ? std::string("Return") : wayInWords(h.place.wayIn)) +
                                      (h.place.mode > PrivilegedExec ? " (Ctrl+Z leaves any configuration mode)." : ".");
                }
            }
        }
        // Emptied only after a tick; an event that ticks several tasks gives all of them the same
        // segment.
        if (tickedHere) segment.clear();
    }
    sim.setAnswerListener(nullptr);
    // Even one task the answer never ticks makes the whole lab's hints unavailable.
    for (std::size_t i = 0; i < window.tasks.size(); ++i)
        if (!have[i]) {
            out.reason = "the model answer " + lab->id + " does not do the task " + quotedLine(window.tasks[i].text);
            out.tasks.clear();
            return out;
        }
    out.available = true;
    return out;
}

// Built on first use, once for every lab, and kept for the rest of the program; the pointers that
// hintsFor returns point into this vector.
const std::vector<LabHints>& allHints() {
    static const std::vector<LabHints> all = [] {
        std::vector<LabHints> out;
        for (const GradedLab& lab : labs()) out.push_back(deriveHints(lab.id, builtInModelAnswer(lab.id)));
        return out;
    }();
    return all;
}

const LabHints* hintsFor(std::string_view labId) {
    for (const LabHints& h : allHints())
        if (h.labId == labId) return &h;
    return nullptr;
}

// Gives event-style steps that take the current console to the hint's place, or nothing when the
// hint has no console lines or when the other kind of console (switch or router) has the keyboard.
std::vector<std::string> wayThere(const Simulator& sim, const TaskHint& hint) {
    std::vector<std::string> out;
    if (!hint.atConsole) return out;
    const HintPlace& p = hint.place;
    const bool wantSwitch = p.device == kSwitchDevice;
    if (sim.switchHasKeyboard() != wantSwitch) return out;  // another challenge's console: nothing to do here
    int mode = consoleOf(sim).cliMode;
    if (!wantSwitch && sim.router.deviceIndex != p.device) {
        out.push_back(std::string("click Form1.") + kRouterAreas[p.device]);
        // Another router must be selected first, so its mode is read from the router table's
        // saved-mode row instead of from the console; std::atoi gives 0 for text that is not a
        // number.
        mode = std::atoi(sim.router.table.get(p.device, SavedModeRow).c_str());
    }
    // The first mode on the way in that the console is in; the greeting is on every way.
    auto onTheWay = [&p](int m) {
        if (m == p.mode || m == Idle) return true;
        return std::any_of(p.wayIn.begin(), p.wayIn.end(), [m](const HintPlace::Entry& e) { return e.mode == m; });
    };
    // Leaves when off the way, and also when already in the target mode past GlobalConfig, since
    // that mode may be open for another context. Ctrl+Z drops to PrivilegedExec, then each "exit"
    // lowers the mode number by one until it is on the way. In an interface mode, this gives
    // Ctrl+Z and then the way-in lines from PrivilegedExec, retyping the interface line.
    if (!onTheWay(mode) || (mode == p.mode && mode > GlobalConfig)) {
        if (mode > PrivilegedExec) out.push_back("key ctrl-z"), mode = PrivilegedExec;
        while (!onTheWay(mode) && mode > Idle) out.push_back("line exit"), --mode;
    }
    // Already in the place (at most the greeting or a mode not past GlobalConfig): nothing to
    // type.
    if (mode == p.mode) return out;
    // Down the way in from the mode the console is in.
    std::size_t start = 0;
    while (start < p.wayIn.size() && p.wayIn[start].mode != mode) ++start;
    for (std::size_t i = start; i < p.wayIn.size(); ++i)
        out.push_back(p.wayIn[i].line.empty() ? "enter" : "line " + p.wayIn[i].line);
    return out;
}

// Turns wayThere's steps into a sentence: Ctrl+Z, Return and lines have fixed words; a window
// click is parsed and worded with its values; a step that cannot be parsed is shown as it is.
std::string wayThereInWords(const Simulator& sim, const TaskHint& hint) {
    std::string out;
    for (const std::string& step : wayThere(sim, hint)) {
        std::string words;
        if (step == "key ctrl-z") words = "press Ctrl+Z";
        else if (step == "enter") words = "press Return";
        else if (step.starts_with("line ")) words = typed(step.substr(5));
        else {
            ScriptEvent e;
            std::string error;
            words = parseEvent(step, e, error) ? windowWords(e, true) : step;
        }
        out += (out.empty() ? "" : "; ") + words;
    }
    return out;
}

// Gives a note only when the last entered line was typed on a console, the hint has console lines,
// answers are shown, the task is found and still has no checklist value of 1, the line ticked
// nothing on this lab's form, and the rules that took the line try this task; otherwise the result
// is empty.
std::string lineNote(const Simulator& sim, const TaskHint& hint, int level) {
    const EnteredLine& entered = sim.lastLine();
    // During an exam whether a line ticked is not told.
    if (entered.device < 0 || !hint.atConsole || sim.answersHidden()) return {};
    // The lab's id is the task id up to its last dot.
    const auto dot = hint.taskId.rfind('.');
    const GradedLab* lab = findLab(std::string_view(hint.taskId).substr(0, dot == std::string::npos ? 0 : dot));
    if (!lab) return {};
    const ChecklistTask* task = nullptr;
    for (std::size_t i = 0; i < lab->window->tasks.size(); ++i)
        if (taskId(*lab, i) == hint.taskId) task = &lab->window->tasks[i];
    if (!task || sim.checklists.value(lab->window->form, task->control) == 1) return {};
    for (const Task* t : entered.ticked)
        if (t->form == lab->window->form) return {};
    const Task asTask(lab->window->form.c_str(), task->control.c_str(), task->text.c_str());
    if (!triesTask(entered.rules, asTask)) return {};

    const std::string yours = yourLine(entered.text);
    const std::string head = yours + " was answered but ticked nothing of this task";
    // The console and the mode are named only when no way the lab ticks the task takes them.
    bool deviceTicks = false, modeTicks = false;
    for (const TaskTick* tick : ticksOf(asTask))
        for (std::string_view rule : tick->rules)
            for (const std::string& answered : entered.rules) {
                if (!sameFamily(answered, rule)) continue;
                if (tick->device == kAnyDevice || tick->device == entered.device) deviceTicks = true;
            }
    for (const TaskTick* tick : ticksOf(asTask))
        for (std::string_view rule : tick->rules)
            for (const std::string& answered : entered.rules)
                if (ruleMode(rule) == ruleMode(answered)) modeTicks = true;
    // The wrong device is blamed only when no ticking rule accepts the device the line was typed
    // on.
    if (!deviceTicks && entered.device != hint.place.device)
        return yours + " was typed on " + deviceName(entered.device) + "; this task's lines go on " + deviceName(hint.place.device) + ".";

    // The task's line closest to the student's: the same number of words, the fewest differing.
    std::vector<std::string> lines;
    for (const std::string& step : hint.steps)
        if (step == "enter") lines.emplace_back();
        else if (step.starts_with("line ")) lines.push_back(step.substr(5));
    if (lines.empty()) return {};
    const std::vector<Word> typedWords = wordsOf(entered.text);
    // When a rule that took the line is itself one of the task's ticking rules, command words cut
    // short count as the same word.
    bool takenByTickingRule = false;
    for (const TaskTick* tick : ticksOf(asTask))
        for (std::string_view rule : tick->rules)
            if (std::find(entered.rules.begin(), entered.rules.end(), rule) != entered.rules.end()) takenByTickingRule = true;
    struct Difference {
        Word mine, theirs;
        Match match;
    };
    const std::string* best = nullptr;
    std::vector<Difference> differences;
    // A Different word weighs 100 and an OtherSpelling 1, so one real difference outweighs up to
    // 99 spellings. Only lines with as many words as the student's are compared, and ties keep the
    // earlier line.
    auto weight = [](const std::vector<Difference>& d) {
        std::size_t w = 0;
        for (const Difference& x : d) w += x.match == Match::Different ? 100 : 1;
        return w;
    };
    for (const std::string& line : lines) {
        const std::vector<Word> theirs = wordsOf(line);
        if (theirs.size() != typedWords.size()) continue;
        std::vector<Difference> d;
        for (std::size_t i = 0; i < theirs.size(); ++i)
            if (const Match m = compareWords(typedWords[i], theirs[i], takenByTickingRule); m != Match::Same)
                d.push_back({typedWords[i], theirs[i], m});
        if (!best || weight(d) < weight(differences)) best = &line, differences = std::move(d);
    }

    // A line that matches word for word is either in the wrong mode (when no ticking rule works in
    // the mode it was typed in) or needs the task's other steps before the task ticks.
    if (best && differences.empty()) {
        // The task's own line: where it was typed, or what else the task waits for.
        if (!modeTicks && entered.mode != hint.place.mode)
            return yours + " is this task's line, but it was typed in " + modeName(entered.device == kSwitchDevice, entered.mode) +
                   "; it goes " + placeWords(hint.place, "") + ".";
        return yours + " is one of this task's lines, yet it ticked nothing: the task ticks once all of its steps are done "
                       "(see the hint above).";
    }
    // No task line has as many words: level one points to the command family, while level two
    // quotes the first task line whose first word matches, or the first line.
    if (!best) {
        if (level < 2) return head + ": it is not written as this task's line is (see the command family above).";
        // The line that starts as the student's did, else the first.
        const std::string* like = &lines.front();
        for (const std::string& line : lines) {
            const std::vector<Word> theirs = wordsOf(line);
            if (!theirs.empty() && !typedWords.empty() &&
                compareWords(typedWords.front(), theirs.front(), false) != Match::Different) {
                like = &line;
                break;
            }
        }
        return head + ": this task's line is " + quotedLine(*like) + ".";
    }
    // Level one names the kind of what the task's line has there; level two the words.
    std::string parts;
    for (std::size_t i = 0; i < differences.size(); ++i) {
        const auto& [mine, theirs, match] = differences[i];
        parts += (i == 0 ? "" : i + 1 == differences.size() ? " and " : ", ") + quotedLine(mine.text) + " where this task's line ";
        if (level >= 2) parts += "has " + quotedLine(theirs.text);
        else if (match == Match::OtherSpelling) parts += "writes it another way";
        else if (partName(mine) == partName(theirs)) parts += "has another " + partName(theirs);
        else parts += (std::string("aeiou").find(partName(theirs)[0]) != std::string::npos ? "has an " : "has a ") + partName(theirs);
    }
    return head + ": it has " + parts + ".";
}

// Prints the lab's entry (or its id when the lab is unknown), then either the reason hints are
// unavailable or each task's two hints. Tasks are sorted by order, which counts up as the model
// answer ticked them, so no two tasks share an order.
void writeHintSheet(std::ostream& out, const LabHints& hints) {
    const GradedLab* lab = findLab(hints.labId);
    out << (lab ? lab->entry : hints.labId) << " (" << hints.labId << "): hints from the model answer";
    if (!hints.available) {
        out << "\n  Hints are not available: " << hints.reason << ".\n";
        return;
    }
    out << ", in the order it does the tasks\n";
    std::vector<const TaskHint*> inOrder;
    for (const TaskHint& t : hints.tasks) inOrder.push_back(&t);
    std::sort(inOrder.begin(), inOrder.end(), [](const TaskHint* a, const TaskHint* b) { return a->order < b->order; });
    for (const TaskHint* t : inOrder) {
        out << "\n" << t->taskId << "  " << t->task << "\n";
        out << "  Hint 1: " << t->levelOne << "\n";
        out << "  Hint 2: " << t->levelTwo << "\n";
    }
}

}  // namespace brevik
