// Thousands of random lines through every mode of the switch console: the console never
// breaks, keeps its seven screen lines, always leaves a prompt of its mode (once a line that
// is offered again is erased and a waiting answer is paged to its end), and nothing typed at
// the switch touches the router console.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "RandomLines.h"
#include "SwitchSession.h"

namespace brevik::test {
namespace {

// The command lines that a mode leaves when it shows its prompt.
std::vector<std::string> promptForms(const SwitchConsole& c) {
    const std::string& h = c.hostname();
    switch (c.cliMode) {
    case Idle: return {kGreetingPressReturn, "  "};
    case UserExec: return {h + "> ", "Password: "};
    case PrivilegedExec: return {h + "# ", h + "#"};
    case GlobalConfig: return {h + "(config)# "};
    case InterfaceConfig: return {h + "(config-if)# "};
    case VlanDatabase: return {h + "(vlan)# "};
    case VlanConfig: return {h + "(config-vlan)# ", h + " (config-vlan)# "};
    default: return {};
    }
}

bool showsAPrompt(const SwitchConsole& c) {
    const auto forms = promptForms(c);
    return std::find(forms.begin(), forms.end(), c.commandLine.text()) != forms.end();
}

const std::vector<std::string> kCommands{
    "en", "enable", "Tacos", "show version", "sh flash", "show history", "exit", "show vlan", "sh vlan br",
    "show vlan brief", "sh vlan name Sales", "vlan database", "conf t", "configure terminal", "sh start", "sh run",
    "show running-config", "sh ver", "wr m", "copy run start", "copy ?", "trace ?", "end", "hostname switch-A",
    "host switch-A", "vlan 2", "vlan ?", "int fa0/1", "int fa 0/2", "interface FastEthernet 0/2", "int vlan 1",
    "interface VLAN1", "int vlan ?", "line vty 0 4 ?", "enable secret Tacos ?", "switchport mode access",
    "switchport access vlan 2", "switchport mode trunk", "switchport trunk encapsulation dot1q",
    "switchport trunk allowed vlan 1,2", "ip address 10.10.20.250 255.255.255.0", "ip", "ip address", "no shutdown",
    "shut", "name Sales", "name ?", "vlan 2 name Sales", "vlan 2 name Sales ?", "?",
};
const std::vector<std::string> kVocabulary{
    "show", "sh", "vlan", "2", "name", "Sales", "int", "fa0/1", "fa0/2", "FA0/2", "switchport", "mode", "access", "trunk",
    "?", "exit", "end", "no", "shut", "ip", "address", "database", "run", "start", "Tacos", "é", "日本", "😀", " ", "",
};

// A random line, typed; now and then with a long run of text pasted into it.
void typeRandomLine(SwitchSession& s, std::mt19937& rng, std::string& typed) {
    std::uniform_int_distribution<int> kind(0, 9);
    typed = randomLine(rng, kCommands, kVocabulary);
    switch (kind(rng)) {
    case 0: typed += " ?"; break;
    case 1: typed += "?"; break;
    case 2: typed += " Größe 日本 😀"; break;
    default: break;
    }
    s.type(typed);
    if (kind(rng) == 0) {
        const std::string pasted(static_cast<std::size_t>(std::uniform_int_distribution<int>(200, 5000)(rng)), 'x');
        s.key(KeyPress::paste(pasted));
        typed += pasted;
    }
    s.enter();
}

TEST(SwitchRobustness, RandomLinesInEveryModeLeaveAPromptOfTheMode) {
    std::mt19937 rng(20240508);
    for (int mode : kSwitchModes) {
        SCOPED_TRACE(mode);
        auto s = std::make_unique<SwitchSession>();
        const RouterConsole& router = s->sim.router;
        const auto routerScreen = router.screen;
        const auto routerLine = router.commandLine.text();
        const auto routerScrollBack = router.scrollBack;
        const auto routerTable = router.table;
        s->toMode(mode);
        int restarts = 0;
        std::string lastOffered;
        for (int i = 0; i < 3000; ++i) {
            const std::string before = s->commandLine();
            std::string typed;
            typeRandomLine(*s, rng, typed);
            SwitchConsole& c = s->sw;
            ASSERT_EQ(c.screen.size(), 7u);
            // A waiting answer is paged to its end; the blank typed after the last page is taken back.
            if (c.pagerState.active) {
                for (int page = 0; c.pagerState.active && page < 12; ++page) s->key(KeyPress::space());
                ASSERT_FALSE(c.pagerState.active) << typed;
                if (c.cliMode <= PrivilegedExec) s->key(KeyPress::backspace());
            }
            // An unknown line comes back whole (a line without a blank, typed behind "#", brings
            // back the line offered before it); an answer that ends in a configuration mode
            // leaves its "end" (and the blank typed after it) where the prompt would be.
            const bool offeredAgain = c.commandLine.text() == before + typed || c.commandLine.text() == lastOffered;
            const bool answerEndedInConfiguration = c.commandLine.text() == "end " && c.cliMode > PrivilegedExec;
            ASSERT_TRUE(showsAPrompt(c) || offeredAgain || answerEndedInConfiguration)
                << "mode " << c.cliMode << " after |" << typed << "| shows |" << c.commandLine.text() << "|";
            if (offeredAgain) {
                lastOffered = c.commandLine.text();
                c.commandLine.assign(before);  // as a student clears the line
            }
            if (c.cliMode != mode || answerEndedInConfiguration) {
                s = std::make_unique<SwitchSession>();
                s->toMode(mode);
                ++restarts;
            }
        }
        if (mode != Idle) {
            EXPECT_LT(restarts, 1500);  // every line leaves Idle
        }
        // The router console of each session is as it started.
        EXPECT_EQ(s->sim.router.screen, routerScreen);
        EXPECT_EQ(s->sim.router.commandLine.text(), routerLine);
        EXPECT_EQ(s->sim.router.scrollBack, routerScrollBack);
        EXPECT_EQ(s->sim.router.cliMode, Idle);
        for (int r = 0; r < ConfigTable::kRows; ++r) ASSERT_EQ(s->sim.router.table.get(0, r), routerTable.get(0, r));
    }
}

}  // namespace
}  // namespace brevik::test
