/*
 * The Simulator turns each action of the windows or the scripted driver into changes to the window
 * registry, the consoles and the lab state, and tells the entry observer of each accepted call.
 * Every public entry point opens an EntryScope, so only the outermost call reaches the observer.
 * The private workers (clickControl, chooseEntry, assignText, closeForm) check the request and
 * refuse it through fail with a message. Host dialogs and the topology window keep their texts in
 * members that registry load steps fill and unload steps clear, so texts() and labels() load the
 * form before handing out a reference. Console answers come back through answered(), which ticks
 * checklist tasks and, during a Return, records them in lastLine_.
 */
#include "engine/Simulator.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdlib>

#include "engine/Echo.h"
#include "engine/Scenario.h"
#include "engine/challenges/ChallengeSetup.h"
#include "engine/challenges/LabProgress.h"
#include "engine/challenges/LabView.h"

namespace brevik {

namespace {
// Writes the message only when the caller passed somewhere to put it, and always returns false so
// that callers can write `return fail(...)`.
bool fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

// Splits at the first dot. "Form1.Command10" gives {"Form1","Command10"}, "Form1" gives
// {"Form1",""} and ".X" gives {"","X"}; callers refuse an empty half.
std::pair<std::string, std::string> splitTarget(std::string_view target) {
    const auto dot = target.find('.');
    if (dot == std::string_view::npos) return {std::string(target), {}};
    return {std::string(target.substr(0, dot)), std::string(target.substr(dot + 1))};
}

// Linear search of the scenario dialogs by form name; null means the form is not a host dialog.
const scenario::HostDialogText* hostDialog(std::string_view form) {
    for (const auto& h : scenario::kHostDialogs)
        if (form == h.form) return &h;
    return nullptr;
}

// Decides whether closeForm hides or discards a form: the topology window, every host dialog and
// every address-card form are only hidden.
bool keptWhenClosed(const std::string& form) {
    if (form == "Form33" || hostDialog(form)) return true;
    const auto& cards = AddressCards::forms();
    return std::find(cards.begin(), cards.end(), form) != cards.end();
}
}  // namespace

// ---------------------------------------------------------------- host dialogs and topology

HostDialogs::HostDialogs(WindowRegistry& windows) : windows_(windows) {
    // Each dialog form gets one load step and one unload step. A dialog that is discarded and
    // loaded again therefore starts over from the scenario's address, mask and gateway.
    for (const auto& h : scenario::kHostDialogs) {
        const std::string form = h.form;
        // h refers into a namespace-scope constexpr array with static storage, so the captured
        // reference stays valid for as long as the step exists.
        windows_.onLoad(form, [this, form, &h] { dialogs_[form] = {h.address, h.mask, h.gateway}; });
        windows_.onUnload(form, [this, form] { dialogs_.erase(form); });
    }
}

bool HostDialogs::isHostDialog(std::string_view form) { return hostDialog(form) != nullptr; }

std::array<std::string, 3>& HostDialogs::texts(std::string_view form) {
    // touch loads the form when needed, which runs the load step above and fills dialogs_[form].
    // The operator[] that follows therefore finds that filled entry rather than creating an empty
    // one.
    assert(isHostDialog(form) && "not a host dialog");
    windows_.touch(std::string(form));
    return dialogs_[std::string(form)];
}

// Never loads anything. It returns null when the form is not loaded or has been closed, so a
// reader can look without causing a load.
const std::array<std::string, 3>* HostDialogs::loadedTexts(std::string_view form) const {
    auto it = dialogs_.find(form);
    return it == dialogs_.end() ? nullptr : &it->second;
}

Topology::Topology(WindowRegistry& windows) : windows_(windows) {
    // Every load resets all seven labels to the scenario texts. loaded_ tells loadedLabels()
    // whether the array holds a loaded window's texts.
    windows_.onLoad("Form33", [this] {
        for (std::size_t i = 0; i < labels_.size(); ++i) labels_[i] = scenario::kTopologyLabels[i];
        loaded_ = true;
    });
    windows_.onUnload("Form33", [this] { loaded_ = false; });
}

// The touch comes first so the labels are filled before the caller writes through the returned
// reference.
std::array<std::string, 7>& Topology::labels() {
    windows_.touch("Form33");
    return labels_;
}

// ---------------------------------------------------------------- the simulator

Simulator::Simulator() {
    // The switch powers on at each load of Form31. The step is registered before the router
    // starts, so it is already in place for any window the router's start shows.
    windows.onLoad("Form31", [this] { switchConsole.powerOn(); });
    router.load();
}

// Built once, on the first call, from kAllLabs in order, so list entry i is lab i. chooseEntry
// relies on this when it indexes kAllLabs with the same number.
const std::vector<const char*>& Simulator::challengeEntries() {
    static const std::vector<const char*> entries = [] {
        std::vector<const char*> out;
        for (const Lab* lab : kAllLabs) out.push_back(lab->entry);
        return out;
    }();
    return entries;
}

// Looks up the tasks tied to the rule. A tick applies only when its device matches (or is
// kAnyDevice) and its when condition, evaluated on the LabView, holds.
void Simulator::answered(std::string_view rule, int device) {
    if (const std::vector<const TaskTick*>* ticks = labTickIndex().find(rule)) {
        // LabView takes a plain function plus this as void*, so the capture-less lambda reaches
        // gatewayConfigured by casting back.
        const LabView view(router, switchConsole, [](void* sim) { return static_cast<Simulator*>(sim)->gatewayConfigured(); },
                           this);
        for (const TaskTick* tick : *ticks) {
            if (tick->device != kAnyDevice && tick->device != device) continue;
            if (tick->when && !tick->when(view)) continue;
            // With no listener and no line being recorded, ticking is all there is to do.
            // Otherwise the old value is read first so that only boxes that were not already
            // ticked are reported: a box already at 1 is ticked again but not listed.
            if (!answerListener_ && !enteringLine_) {
                checklists.tick(*tick->task);
                continue;
            }
            const bool wasTicked = checklists.value(*tick->task) == 1;
            checklists.tick(*tick->task);
            if (wasTicked) continue;
            if (enteringLine_) lastLine_.ticked.push_back(tick->task);
            if (answerListener_) answerListener_->ticked(*tick->task);
        }
    }
    // The rule is recorded even when no task matched it, so lastLine_.rules lists every answer of
    // the line in order.
    if (enteringLine_) lastLine_.rules.emplace_back(rule);
    if (answerListener_) answerListener_->answered(rule, device);
}

// One entry point in progress. observer() is the observer to tell, or null while the entry
// point runs inside another one.
struct Simulator::EntryScope {
    Simulator& sim;
    // The depth rises for the lifetime of the scope. An entry point called while another is
    // running sees a depth above 1.
    explicit EntryScope(Simulator& s) : sim(s) { ++sim.entryDepth_; }
    ~EntryScope() { --sim.entryDepth_; }
    EntryScope(const EntryScope&) = delete;
    EntryScope& operator=(const EntryScope&) = delete;
    // Only depth 1 gets the observer, so a nested entry point is reported once, through the outer
    // one.
    EntryObserver* observer() const { return sim.entryDepth_ == 1 ? sim.observer_ : nullptr; }
};

// Asked at every key press; the windows change far more rarely, so the answer is kept until they do.
bool Simulator::switchHasKeyboard() const {
    // changes() rises on every load, show, hide and close, so an unchanged count means the cached
    // answer still holds. The all-ones initial count forces the first computation.
    if (switchKeyboardAt_ != windows.changes()) {
        switchKeyboard_ = windows.isVisible("Form31") && !windows.isVisible("Form1");
        switchKeyboardAt_ = windows.changes();
    }
    return switchKeyboard_;
}

void Simulator::press(const KeyPress& key) {
    // A refused key opens no scope, so the observer is not told of it.
    if (exam.over) return;  // the exam's time is up: the consoles take nothing more
    EntryScope scope(*this);
    const bool atSwitch = switchHasKeyboard();
    // A Return that arrives while a line is already being handled is not treated as a new line;
    // only the outer Return takes the snapshot.
    const bool line = key.code == kKeyReturn && !enteringLine_;
    if (line) {
        // The line is read from whichever console is about to receive the key, before the key
        // reaches it.
        const Console& c = atSwitch ? static_cast<const Console&>(switchConsole) : router;
        lastLine_.text = c.commandLine.text();
        lastLine_.mode = c.cliMode;
        lastLine_.device = atSwitch ? kSwitchDevice : router.deviceIndex;
        // The prompt is stripped only as a leading match: with prompt P, the text P+"show" becomes
        // "show", and a text that does not start with P is kept whole.
        if (const std::string prompt = c.promptLine(c.cliMode); !prompt.empty() && lastLine_.text.starts_with(prompt))
            lastLine_.text.erase(0, prompt.size());
        // The previous line's rules and ticks are dropped here, so lastLine_ always describes only
        // the latest Return.
        lastLine_.rules.clear();
        lastLine_.ticked.clear();
        ++lastLine_.count;
        enteringLine_ = true;
    }
    // The key goes to the switch or the router by the same atSwitch test used for the snapshot, so
    // the recorded line comes from the console that answers it.
    if (atSwitch) switchConsole.press(key);
    else router.press(key);
    // Cleared once the console has answered, so answers to later keys are not added to this line.
    if (line) enteringLine_ = false;
    if (EntryObserver* o = scope.observer()) o->pressed(key);
}

// Each character is told as its own key press.
void Simulator::type(std::string_view text) {
    // type opens no scope of its own, so each character's press is an outermost call and the
    // observer is told each key, not the text.
    forEachCharacter(text, [this](std::string_view ch) { press(KeyPress::character(ch)); });
}

void Simulator::focusCommandLine() {
    EntryScope scope(*this);
    if (switchHasKeyboard()) switchConsole.gotFocus();
    else router.gotFocus();
    if (EntryObserver* o = scope.observer()) o->focused();
}

void Simulator::scroll(int value) {
    EntryScope scope(*this);
    router.scrollTo(value);
    if (EntryObserver* o = scope.observer()) o->scrolled(value);
}

bool Simulator::click(std::string_view target, std::string* error) {
    EntryScope scope(*this);
    // A refused click returns before the observer is told, so observers see only accepted calls.
    if (!clickControl(target, error)) return false;
    if (EntryObserver* o = scope.observer()) o->clicked(target);
    return true;
}

bool Simulator::choose(int entry, std::string* error) {
    EntryScope scope(*this);
    if (!chooseEntry(entry, error)) return false;
    if (EntryObserver* o = scope.observer()) o->chose(entry);
    return true;
}

bool Simulator::setText(std::string_view target, std::string text, std::string* error) {
    EntryScope scope(*this);
    if (!assignText(target, text, error)) return false;
    if (EntryObserver* o = scope.observer()) o->textSet(target, text);
    return true;
}

bool Simulator::close(std::string_view form, std::string* error) {
    EntryScope scope(*this);
    if (!closeForm(form, error)) return false;
    if (EntryObserver* o = scope.observer()) o->closed(form);
    return true;
}

void Simulator::startQuiz(QuizKind kind, std::uint32_t seed, int edition) {
    EntryScope scope(*this);
    // An unknown edition falls back to the latest, and the observer is told the edition actually
    // used.
    if (!isQuizEdition(edition)) edition = kQuizEdition;
    quiz.start(kind, seed, edition);
    if (EntryObserver* o = scope.observer()) o->quizStarted(kind, seed, edition);
}

bool Simulator::answerQuiz(int choice, std::string* error) {
    EntryScope scope(*this);
    std::string why;
    // QuizPlay puts its reason in why, and fail passes it on to the caller.
    if (!quiz.answer(choice, why)) return fail(error, why);
    if (EntryObserver* o = scope.observer()) o->quizAnswered(choice);
    return true;
}

bool Simulator::nextQuizQuestion(std::string* error) {
    EntryScope scope(*this);
    std::string why;
    if (!quiz.next(why)) return fail(error, why);
    if (EntryObserver* o = scope.observer()) o->quizNext();
    return true;
}

bool Simulator::closeQuiz(std::string* error) {
    EntryScope scope(*this);
    if (!quiz.open()) return fail(error, "the quiz window is not open");
    quiz.close();
    if (EntryObserver* o = scope.observer()) o->quizClosed();
    return true;
}

// Nothing in the simulator changes; the call exists so the observer can record the hint.
void Simulator::askHint(std::string_view taskId, int level) {
    EntryScope scope(*this);
    if (EntryObserver* o = scope.observer()) o->hinted(taskId, level);
}

bool Simulator::startExam(int minutes, std::string* error) {
    EntryScope scope(*this);
    if (exam.active) return fail(error, "the exam has started already");
    // 24 * 60 = 1440 minutes, one day, which the refusal message states.
    if (minutes < 1 || minutes > 24 * 60) return fail(error, "an exam lasts 1 to 1440 minutes");
    exam.active = true;
    exam.minutes = minutes;
    if (EntryObserver* o = scope.observer()) o->examStarted(minutes);
    return true;
}

bool Simulator::endExam(std::string* error) {
    EntryScope scope(*this);
    if (!exam.active) return fail(error, "no exam has started");
    // The active test comes first, so ending a session that never started reports "no exam" rather
    // than "ended".
    if (exam.over) return fail(error, "the exam has ended already");
    exam.over = true;
    if (EntryObserver* o = scope.observer()) o->examEnded();
    return true;
}

void Simulator::handIn() {
    EntryScope scope(*this);
    // Counts hand-ins in any session. The first one during an exam turns answersHidden() false.
    ++exam.handIns;
    if (EntryObserver* o = scope.observer()) o->handedIn();
}

// Uses texts, which loads Form3 if it is not loaded; that load gives the scenario's gateway for
// Form3, so a gateway typed earlier into a discarded dialog no longer counts.
bool Simulator::gatewayConfigured() { return hosts.texts("Form3")[2] == scenario::kHostGateway; }

void Simulator::selectRouter(int device) {
    // Only the area whose index equals device gets style 1; the others get 0.
    for (int d = RouterA; d < kRouterCount; ++d) panel.highlight[d] = d == device ? 1 : 0;
    router.deviceIndex = device;
    // deviceIndex is set before answering, so ticks tied to kRouterSelected are matched against
    // the newly chosen router.
    answered(answer::kRouterSelected, device);
    // The saved mode is stored as text in a router row; atoi yields 0 for text that is not a
    // number. It becomes both the restored mode and the current mode.
    router.restoredMode = std::atoi(router.row(SavedModeRow).c_str());
    router.cliMode = router.restoredMode;
    if (windows.onChanged) windows.onChanged("Form1");
}

bool Simulator::clickControl(std::string_view target, std::string* error) {
    const auto [form, control] = splitTarget(target);
    if (form.empty() || control.empty())
        return fail(error, "a click names FORM.CONTROL, and '" + echoed(target) + "' lacks the " +
                               (form.empty() ? "form" : "control"));
    if (!windows.isVisible(form)) return fail(error, echoed(form) + " is not visible");
    // onChanged is optional, so every call to it is guarded.
    auto changed = [this](const std::string& f) {
        if (windows.onChanged) windows.onChanged(f);
    };

    // The comma operator lets one branch change the panel and announce the change on Form1.
    if (form == "Form1") {
        if (control == "Command10") selectRouter(RouterA);
        else if (control == "Image24") selectRouter(RouterB);
        else if (control == "Image26") selectRouter(RouterC);
        else if (control == "Command9") windows.show("Form7");
        else if (control == "Command21") windows.show("Form33");
        else if (control == "Command20") panel.challengeListVisible = true, changed("Form1");
        else if (control == "Commandframe") panel.challengeListVisible = false, changed("Form1");
        else return fail(error, "Form1 has no clickable control " + echoed(control));
        return true;
    }
    if (form == "Form33") {
        if (control == "Command2") windows.show("Form2");
        else if (control == "Command5") windows.show("Form4");
        else if (control == "Command6") windows.show("Form5");
        else {
            // Any other control is matched against the dialogs' opener images, for example Image5
            // opens Form34.
            for (const auto& h : scenario::kHostDialogs)
                if (control == h.opener) {
                    windows.show(h.form);
                    return true;
                }
            return fail(error, "Form33 has no clickable control " + echoed(control));
        }
        return true;
    }
    // The only clickable control of a host dialog is its closeImage. Clicking it hides the dialog,
    // so its texts are kept.
    if (const auto* h = hostDialog(form)) {
        if (control != h->closeImage) return fail(error, form + " has no clickable control " + echoed(control));
        windows.hide(form);
        return true;
    }
    // These three windows accept only OK, which hides them rather than discarding them.
    if (form == "Form2" || form == "Form4" || form == "Form5") {
        if (control != "OK") return fail(error, form + " has no clickable control " + echoed(control));
        windows.hide(form);
        return true;
    }
    if (form == "Form31") {
        if (control != "Image1") return fail(error, "Form31 has no clickable control " + control);
        leaveSwitch();
        return true;
    }
    // A checklist window accepts Command1 only when it has a close button.
    if (const ChecklistWindow* w = findChecklistWindow(form)) {
        if (!w->closeButton || control != "Command1") return fail(error, form + " has no clickable control " + echoed(control));
        windows.hide(form);
        if (form == "Form15") windows.hide("Form16");  // hiding the diagram creates it if it never was
        return true;
    }
    return fail(error, "no clickable control " + echoed(target));
}

bool Simulator::chooseEntry(int entry, std::string* error) {
    // The list must be both on screen and open before an entry can be chosen.
    if (!windows.isVisible("Form1") || !panel.challengeListVisible) return fail(error, "the challenge list is hidden");
    // With N labs the valid entries are 0 to N-1, which the refusal message reports.
    if (entry < 0 || entry >= static_cast<int>(challengeEntries().size()))
        return fail(error, "the challenge list has entries 0 to " + std::to_string(challengeEntries().size() - 1));
    panel.challengeSelected = entry;
    const Lab& lab = *kAllLabs[static_cast<std::size_t>(entry)];
    // Labs played at the switch take the switch set-up; all other labs go through
    // applyRouterChallenge.
    if (lab.setup.atSwitch) vlanChallengeSetUp(lab.setup);
    else applyRouterChallenge(*this, lab);
    if (windows.onChanged) windows.onChanged("Form1");
    return true;
}

// The Static VLAN challenge: the switch console and its checklist take the place of the main
// window. The router tables are not touched.
void Simulator::vlanChallengeSetUp(const LabSetup& row) {
    // The router's command mode returns to its restored mode before the switch windows take over.
    router.cliMode = router.restoredMode;
    // If Form31 is among the shown windows, hiding Form1 afterwards hands the keyboard to the
    // switch, as switchHasKeyboard requires.
    for (const char* form : row.windowsShown) windows.show(form);
    windows.hide("Form1");
    for (const Task* task : row.boxesCleared) checklists.clear(*task);
    // The list is closed here, so it is shut when the main window comes back.
    panel.challengeListVisible = false;
}

// The switch window and its checklist are hidden, not discarded: choosing the challenge again
// shows the switch as it was left.
void Simulator::leaveSwitch() {
    windows.hide("Form31");
    windows.hide("Form23");
    // Showing Form1 returns the keyboard to the router.
    windows.show("Form1");
}

bool Simulator::assignText(std::string_view target, const std::string& text, std::string* error) {
    const auto [form, control] = splitTarget(target);
    if (form.empty() || control.empty())
        return fail(error, "a text box is named FORM.CONTROL, and '" + echoed(target) + "' lacks the " +
                               (form.empty() ? "form" : "control"));
    if (!windows.isVisible(form)) return fail(error, echoed(form) + " is not visible");
    if (HostDialogs::isHostDialog(form)) {
        // Text1 maps to 0 (address), Text2 to 1 (mask), Text3 to 2 (gateway); any other name maps
        // to -1 and is refused.
        const int box = control == "Text1" ? 0 : control == "Text2" ? 1 : control == "Text3" ? 2 : -1;
        if (box < 0) return fail(error, form + " has no text box " + echoed(control));
        hosts.texts(form)[box] = text;
    } else if (form == "Form33") {
        static const std::string prefix = "Text1(";
        // Accepts only "Text1(d)" with a single digit d from 0 to 6, eight characters in all.
        // "Text1(3)" writes labels[3]; "Text1(7)" and "Text1(12)" are refused.
        if (control.size() != prefix.size() + 2 || control.compare(0, prefix.size(), prefix) != 0 || control.back() != ')' ||
            control[prefix.size()] < '0' || control[prefix.size()] > '6')
            return fail(error, "Form33 has no text box " + echoed(control));
        topology.labels()[control[prefix.size()] - '0'] = text;
    } else {
        return fail(error, "no editable text box " + echoed(target));
    }
    if (windows.onChanged) windows.onChanged(form);
    return true;
}

bool Simulator::closeForm(std::string_view form, std::string* error) {
    const std::string name(form);
    // The main window can never be closed this way.
    if (name == "Form1") return fail(error, "closing the main window ends the program");
    // A form that is not loaded is refused even when its name is valid.
    if (!windows.isLoaded(name)) return fail(error, echoed(name) + " is not loaded");
    // The switch window's close box goes back to the main window like its Image1: discarding
    // it would leave the student with no window while the main window is hidden.
    if (name == "Form31") {
        // A switch window that is loaded but hidden is left as it is, and the close still counts
        // as accepted.
        if (windows.isVisible(name)) leaveSwitch();
        return true;
    }
    // The topology window, the host dialogs and the address cards live until the program ends:
    // their title-bar close hides them and keeps what they show. Every other window is discarded.
    if (keptWhenClosed(name)) windows.hide(name);
    else windows.close(name);
    return true;
}

}  // namespace brevik
