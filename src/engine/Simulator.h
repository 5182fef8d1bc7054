#pragma once
// The whole simulator without any drawing: the windows that exist, the router console, the
// checklists, the address cards, the topology window and the host dialogs. The windows and
// the scripted driver both act on it only through the entry points below.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/EntryObserver.h"
#include "engine/WindowRegistry.h"
#include "engine/challenges/AddressCards.h"
#include "engine/challenges/ChallengeSetup.h"
#include "engine/challenges/Checklists.h"
#include "engine/console/ConsoleHost.h"
#include "engine/console/Keys.h"
#include "engine/console/RouterConsole.h"
#include "engine/quiz/Quiz.h"
#include "engine/switch/SwitchConsole.h"

namespace brevik {

struct LabSetup;

// The right-hand panel of the main window.
struct MainPanel {
    bool challengeListVisible = false;
    int challengeSelected = -1;
    std::array<int, kRouterCount> highlight{};  // border style of Command10, Image24, Image26
};

// The TCP/IP property dialogs of the lab hosts: Text1 address, Text2 mask, Text3 gateway.
class HostDialogs {
public:
    explicit HostDialogs(WindowRegistry& windows);
    static bool isHostDialog(std::string_view form);
    // The texts of a dialog; loads it when needed.
    std::array<std::string, 3>& texts(std::string_view form);
    const std::array<std::string, 3>* loadedTexts(std::string_view form) const;

private:
    WindowRegistry& windows_;
    std::map<std::string, std::array<std::string, 3>, std::less<>> dialogs_;
};

// The topology window's seven network labels, free text that nothing reads.
class Topology {
public:
    explicit Topology(WindowRegistry& windows);
    std::array<std::string, 7>& labels();  // loads the window when needed
    const std::array<std::string, 7>* loadedLabels() const { return loaded_ ? &labels_ : nullptr; }

private:
    WindowRegistry& windows_;
    bool loaded_ = false;
    std::array<std::string, 7> labels_{};
};

// Told of what answered each line and of the ticks that it caused (the trace of the scripted
// driver listens).
class AnswerListener {
public:
    // A rule's name or one of the answer:: events (console/ConsoleHost.h), on a device.
    virtual void answered(std::string_view rule, int device) = 0;
    // A task whose box the answer ticked (it was not ticked before).
    virtual void ticked(const Task& task) = 0;

protected:
    ~AnswerListener() = default;
};

// The last line entered at a console (its Return): what the command line held, where, the rules
// that answered it and the tasks it ticked. Only looked at (the hints say what differs from a
// task's line); keeping it changes no answer, tick or dump.
struct EnteredLine {
    std::string text;   // the command line at the Return, without the prompt when it starts with it
    int device = -1;    // a Device or kSwitchDevice; -1 before the first line
    int mode = 0;       // the mode it was typed in
    std::vector<std::string> rules;  // what answered it, in order ("rejected" among them)
    std::vector<const Task*> ticked;  // the boxes it ticked that were not ticked before
    std::uint64_t count = 0;          // the lines entered so far, this one included
};

// An exam: started with its time limit; its end (the time is up) stops the consoles taking
// lines; a hand-in shows the checklists' ticks again.
struct ExamState {
    bool active = false;  // the session is an exam
    int minutes = 0;      // its time limit
    bool over = false;    // the time is up: the consoles take no more key presses
    int handIns = 0;      // hand-ins of the session (exam or not)
};

class Simulator {
    // The consoles' narrow view of the simulator.
    class Host final : public ConsoleHost {
    public:
        explicit Host(Simulator& sim) : sim_(sim) {}
        void answered(std::string_view rule, int device) override { sim_.answered(rule, device); }
        void routerConsoleStarted() override { sim_.windows.show("Form1"); }
        void switchConsoleStarted() override { sim_.windows.show("Form31"); }
        void plannedAddressGiven(int router, int port, std::string_view address) override {
            sim_.cards.markPlannedAddress(router, port, address);
        }
        LabConsoleSettings labSettings() const override {
            return {.routerCEnableLeavesNoInterface = sim_.panel.challengeSelected == OspfChallenge};
        }
        void pause() override { ++sim_.pauseUnits; }

    private:
        Simulator& sim_;
    };
    Host host_{*this};

public:
    // Starts the program: the main window loads and shows the router console's greeting.
    Simulator();
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    WindowRegistry windows;
    Checklists checklists{windows};
    AddressCards cards{windows};
    HostDialogs hosts{windows};
    Topology topology{windows};
    MainPanel panel;
    RouterConsole router{host_};
    SwitchConsole switchConsole{host_};  // Form31, powered on when the window is first loaded

    QuizPlay quiz;  // the quiz window and its round
    ExamState exam;

    // Pause units that the consoles asked for since the last look (Simulator::takePauseUnits).
    int pauseUnits = 0;

    // ---- Entry points of the windows and the scripted driver. Those that can be refused
    // return false and say why in `error`.
    void press(const KeyPress& key);     // to the console that has the keyboard
    void type(std::string_view text);    // each character one key press
    void focusCommandLine();
    void scroll(int value);
    bool click(std::string_view formDotControl, std::string* error = nullptr);
    // A click on an entry of the challenge list: runs that challenge's set-up.
    bool choose(int entry, std::string* error = nullptr);
    bool setText(std::string_view formDotControl, std::string text, std::string* error = nullptr);
    // The title-bar close box: discards the window, except the topology window, the host
    // dialogs and the address cards, which it only hides.
    bool close(std::string_view form, std::string* error = nullptr);

    // The quiz window: a new round from a seed, in the latest edition unless another is asked
    // for (the window opens); a choice 0 to 3 checked; the next question; the window closed.
    // Refused, with the reason, as QuizPlay says.
    void startQuiz(QuizKind kind, std::uint32_t seed, int edition = kQuizEdition);
    bool answerQuiz(int choice, std::string* error = nullptr);
    bool nextQuizQuestion(std::string* error = nullptr);
    bool closeQuiz(std::string* error = nullptr);

    // A hint shown for a task (its id, "static-routes.11") at level 1 or 2: nothing changes but
    // the observer is told (the recording keeps it; the report marks the task). Which tasks
    // exist is the labs' business: any id is taken.
    void askHint(std::string_view taskId, int level);
    // The exam: it starts with its limit in minutes (1 to 1440; refused once started or when the
    // limit is out of range), ends when the time is up (refused when no exam runs or it has
    // ended), and the session is handed in (at any time, exam or not).
    bool startExam(int minutes, std::string* error = nullptr);
    bool endExam(std::string* error = nullptr);
    void handIn();
    // During an exam, before it is handed in, the checklists show no ticks and the quizzes no
    // explanations.
    bool answersHidden() const { return exam.active && exam.handIns == 0; }

    // The observer told of every accepted entry-point call (none by default). It must stay
    // alive while it is set.
    void setObserver(EntryObserver* observer) { observer_ = observer; }

    // Router selection from the main window's router click areas (a Device: Router A, B or C).
    void selectRouter(int device);
    // True when the first host's default-gateway box holds the lab gateway exactly.
    bool gatewayConfigured();

    // The lab-progress observer: `rule` (or an answer:: event) answered on `device`; ticks the
    // tasks that the labs (challenges/labs/) tie to it.
    void answered(std::string_view rule, int device);
    // The last line entered at a console.
    const EnteredLine& lastLine() const { return lastLine_; }
    // The listener told of every answer and tick (none by default). It must stay alive while
    // it is set.
    void setAnswerListener(AnswerListener* listener) { answerListener_ = listener; }

    // The switch console has the keyboard while its window is shown and the main window hidden.
    bool switchHasKeyboard() const;
    // The pause units asked for since the last call: the window waits that long before it
    // shows the answer. The scripted driver never waits.
    int takePauseUnits() { return std::exchange(pauseUnits, 0); }

    // The lines of the challenge list, in order.
    static const std::vector<const char*>& challengeEntries();

private:
    struct EntryScope;
    bool clickControl(std::string_view formDotControl, std::string* error);
    bool chooseEntry(int entry, std::string* error);
    bool assignText(std::string_view formDotControl, const std::string& text, std::string* error);
    bool closeForm(std::string_view form, std::string* error);

    EntryObserver* observer_ = nullptr;
    AnswerListener* answerListener_ = nullptr;
    EnteredLine lastLine_;
    bool enteringLine_ = false;  // a Return is being handled: its answers go into lastLine_
    int entryDepth_ = 0;  // entry points in progress: one called from another is told once
    // switchHasKeyboard()'s answer and the registry's change count it was drawn at.
    mutable bool switchKeyboard_ = false;
    mutable std::uint64_t switchKeyboardAt_ = ~std::uint64_t{0};

    void vlanChallengeSetUp(const LabSetup& row);
    void leaveSwitch();  // Form31's Image1: back to the main window
};

}  // namespace brevik
