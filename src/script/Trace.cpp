/*
 * Turns a scripted session into a line-by-line trace. traceScript hooks a Tracer onto the
 * simulator as both entry observer and answer listener, plays the lines, then unhooks it. The
 * Tracer gathers rule names and ticked tasks as the simulator reports them. On Return, or on any
 * other event that produced answers or ticks, it writes one entry and clears what it gathered.
 * After every event it re-reads the console that has the keyboard, so a Return is labelled with
 * the line and mode captured after the previous event.
 */
#include "script/Trace.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Echo.h"
#include "script/Script.h"
#include "engine/Simulator.h"
#include "engine/challenges/labs/AllLabs.h"

namespace brevik {

std::string modeName(bool atSwitch, int mode) {
    // Idle is named without consulting either table, whichever device has the keyboard.
    if (mode == Idle) return "greeting";
    const char* name = nullptr;
    if (atSwitch) {
        if (const auto* declared = findMode(kSwitchModes, mode)) name = declared->name;
    } else {
        if (const auto* declared = findMode(kRouterModes, mode)) name = declared->name;
    }
    // A mode neither table declares falls back to its number, e.g. mode 7 gives "mode 7".
    return name ? name : "mode " + std::to_string(mode);
}

std::string deviceName(int device) {
    if (device == kSwitchDevice) return "Switch";
    // The router index counts from 'A': index 0 gives "Router A", index 2 gives "Router C".
    return std::string("Router ") + static_cast<char>('A' + device);
}

namespace {

// The lab whose checklist shows the task.
const char* labOf(const Task& task) {
    for (const Lab* lab : kAllLabs)
        if (std::string_view(lab->checklist.form) == task.form) return lab->id.data();
    // A form that no lab's checklist uses is reported under the form name itself.
    return task.form;
}

class Tracer final : public EntryObserver, public AnswerListener {
public:
    Tracer(Simulator& sim, std::ostream& out) : sim_(sim), out_(out) { look(); }

    void answered(std::string_view rule, int) override { answers_.emplace_back(rule); }
    void ticked(const Task& task) override { ticks_.push_back(&task); }

    void pressed(const KeyPress& key) override {
        // Return is always written, even when nothing answered it, which then reads "offered
        // again"; other keys are written only when they caused answers or ticks.
        if (key.code == kKeyReturn) {
            out_ << deviceName(device_) << ", " << modeName(atSwitch_, mode_) << ": " << quoted(line_) << " -> ";
            writeAnswers();
        } else if (!answers_.empty() || !ticks_.empty()) {
            out_ << "key " << key.code << " -> ";
            writeAnswers();
        }
        look();
    }
    void clicked(std::string_view target) override { event("click " + std::string(target)); }
    void chose(int entry) override { event("choose " + std::to_string(entry)); }
    void focused() override { event("focus"); }
    void scrolled(int) override { event("scroll"); }
    void textSet(std::string_view target, std::string_view) override { event("set " + std::string(target)); }
    void closed(std::string_view form) override { event("close " + std::string(form)); }

private:
    static std::string quoted(const std::string& text) { return "\"" + echoed(text) + "\""; }

    // What the next line is typed into: the console that has the keyboard, its mode and line.
    void look() {
        atSwitch_ = sim_.switchHasKeyboard();
        // The cast gives both branches of the conditional their common base type, Console.
        const Console& c = atSwitch_ ? static_cast<const Console&>(sim_.switchConsole) : sim_.router;
        line_ = c.commandLine.text();
        mode_ = c.cliMode;
        device_ = atSwitch_ ? kSwitchDevice : sim_.router.deviceIndex;
    }

    // Other events are traced only when something answered them or they ticked a task.
    void event(const std::string& what) {
        if (!answers_.empty() || !ticks_.empty()) {
            out_ << what << " -> ";
            writeAnswers();
        }
        look();
    }

    void writeAnswers() {
        // The tasks are still listed below "offered again", since a tick can come without any
        // answering rule.
        if (answers_.empty()) out_ << "offered again";
        for (std::size_t i = 0; i < answers_.size(); ++i) out_ << (i ? ", " : "") << answers_[i];
        out_ << "\n";
        for (const Task* t : ticks_)
            out_ << "    ticked " << labOf(*t) << ": " << quoted(t->text) << " (" << t->form << "." << t->control << ")\n";
        // Clearing after each write keeps one event's answers and ticks from being charged to the
        // next.
        answers_.clear();
        ticks_.clear();
    }

    Simulator& sim_;
    std::ostream& out_;
    std::vector<std::string> answers_;
    std::vector<const Task*> ticks_;
    std::string line_;
    int mode_ = 0;
    int device_ = 0;
    bool atSwitch_ = false;
};

}  // namespace

int traceScript(std::istream& in, ScriptPlayer& player, std::ostream& out, std::ostream& err) {
    Simulator& sim = player.simulator();
    Tracer tracer(sim, out);
    // The observer and listener are detached again before the Tracer goes out of scope on return,
    // so the simulator is not left pointing at it.
    sim.setObserver(&tracer);
    sim.setAnswerListener(&tracer);
    const PlayOutcome outcome = playLines(in, player, nullptr);
    sim.setObserver(nullptr);
    sim.setAnswerListener(nullptr);
    out.flush();
    if (outcome.played()) return 0;
    // A read failure has no line to name, so only its message is printed; both failures exit with
    // 2.
    if (outcome.readFailed) err << "brevik-script: " << outcome.message << "\n";
    else err << "brevik-script: line " << outcome.line << ": " << outcome.message << "\n";
    return 2;
}

}  // namespace brevik
