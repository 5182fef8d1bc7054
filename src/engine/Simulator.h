#pragma once
// The whole simulator without any drawing: the windows that exist, the router console, the
// checklists, the address cards, the topology window and the host dialogs. The windows and
// the scripted driver both act on it only through the entry points below.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "EntryObserver.h"
#include "WindowRegistry.h"
#include "challenges/AddressCards.h"
#include "challenges/Checklists.h"
#include "console/Keys.h"
#include "console/RouterConsole.h"
#include "quiz/Quiz.h"
#include "switch/SwitchConsole.h"

namespace brevik {

struct ChallengeSetup;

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

class Simulator {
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
    RouterConsole router{*this};
    SwitchConsole switchConsole{*this};  // Form31, powered on when the window is first loaded

    QuizPlay quiz;  // the quiz window and its round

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

    // The quiz window: a new round from a seed (the window opens); a choice 0 to 3 checked;
    // the next question; the window closed. Refused, with the reason, as QuizPlay says.
    void startQuiz(QuizKind kind, std::uint32_t seed);
    bool answerQuiz(int choice, std::string* error = nullptr);
    bool nextQuizQuestion(std::string* error = nullptr);
    bool closeQuiz(std::string* error = nullptr);

    // The observer told of every accepted entry-point call (none by default). It must stay
    // alive while it is set.
    void setObserver(EntryObserver* observer) { observer_ = observer; }

    // Router selection from the main window's router click areas (a Device: Router A, B or C).
    void selectRouter(int device);
    // True when the first host's default-gateway box holds the lab gateway exactly.
    bool gatewayConfigured();
    // The gateway check at a console's greeting: ticks the Static Routes task when it holds.
    void gatewayCheck();

    // The switch console has the keyboard while its window is shown and the main window hidden.
    bool switchHasKeyboard() const;
    // The pause units asked for since the last call: the window waits that long before it
    // shows the answer. The scripted driver never waits.
    int takePauseUnits() { return std::exchange(pauseUnits, 0); }

    // The lines of the challenge list, in order.
    static const std::array<const char*, 7>& challengeEntries();

private:
    struct EntryScope;
    bool clickControl(std::string_view formDotControl, std::string* error);
    bool chooseEntry(int entry, std::string* error);
    bool assignText(std::string_view formDotControl, const std::string& text, std::string* error);
    bool closeForm(std::string_view form, std::string* error);

    EntryObserver* observer_ = nullptr;
    int entryDepth_ = 0;  // entry points in progress: one called from another is told once

    void vlanChallengeSetUp(const ChallengeSetup& row);
    void leaveSwitch();  // Form31's Image1: back to the main window
};

}  // namespace brevik
