// The hints derived from the model answers: every task of every lab has one at both levels, a
// lab played by its hints alone (the way there from wherever the console is, then the steps of
// level two) ticks every task, and a missing or damaged model answer leaves that lab without
// hints and the others as they are.
#include <gtest/gtest.h>

#include <sstream>

#include "script/Events.h"
#include "script/Hints.h"
#include "script/Recorder.h"
#include "script/Report.h"
#include "script/Labs.h"
#include "script/ModelAnswer.h"
#include "script/Script.h"
#include "engine/Simulator.h"
#include "engine/challenges/Checklists.h"
#include "engine/challenges/TaskFamily.h"

namespace brevik {
namespace {

TEST(Hints, EveryTaskOfEveryLabHasTwoLevels) {
    ASSERT_EQ(allHints().size(), labs().size());
    for (const GradedLab& lab : labs()) {
        SCOPED_TRACE(lab.id);
        const LabHints* hints = hintsFor(lab.id);
        ASSERT_NE(hints, nullptr);
        ASSERT_TRUE(hints->available) << hints->reason;
        ASSERT_EQ(hints->tasks.size(), lab.window->tasks.size());
        std::vector<bool> orders(hints->tasks.size() + 1, false);
        for (std::size_t i = 0; i < hints->tasks.size(); ++i) {
            const TaskHint& h = hints->tasks[i];
            SCOPED_TRACE(h.taskId);
            EXPECT_EQ(h.taskId, taskId(lab, i));
            EXPECT_EQ(h.task, lab.window->tasks[i].text);
            EXPECT_EQ(hints->find(h.taskId), &h);
            ASSERT_GE(h.order, 1);
            ASSERT_LE(h.order, static_cast<int>(hints->tasks.size()));
            EXPECT_FALSE(orders[static_cast<std::size_t>(h.order)]);
            orders[static_cast<std::size_t>(h.order)] = true;
            EXPECT_FALSE(h.levelOne.empty());
            EXPECT_FALSE(h.steps.empty());
            // Level two holds every line to type; level one gives away none of the arguments.
            for (const std::string& step : h.steps) {
                if (!step.starts_with("line ")) continue;
                const std::string typed = step.substr(5);
                EXPECT_NE(h.levelTwo.find("\"" + typed + "\""), std::string::npos) << step;
                if (typed.find(' ') != std::string::npos) {
                    EXPECT_EQ(h.levelOne.find(typed), std::string::npos) << step;
                }
            }
            if (h.atConsole) {
                EXPECT_NE(h.levelOne, h.levelTwo);
            }
        }
    }
    EXPECT_EQ(hintsFor("no-such-lab"), nullptr);
}

// What a student sees for the three tasks that expect more than their text says.
TEST(Hints, SayWhatTheLabExpects) {
    const LabHints& hints = *hintsFor("static-routes");
    const TaskHint& exitInterface = *hints.find("static-routes.11");
    EXPECT_NE(exitInterface.levelOne.find("On Router A, in global configuration"), std::string::npos) << exitInterface.levelOne;
    EXPECT_NE(exitInterface.levelOne.find("ip route, with an address, a mask and an interface"), std::string::npos);
    EXPECT_NE(exitInterface.levelTwo.find("\"ip route 10.10.10.0 255.255.255.0 fa0/2\""), std::string::npos);
    const TaskHint& twoRoutes = *hints.find("static-routes.8");
    EXPECT_NE(twoRoutes.levelTwo.find("10.10.200.2"), std::string::npos);
    EXPECT_NE(twoRoutes.levelTwo.find("10.10.100.2"), std::string::npos);
    const TaskHint& gateway = *hints.find("static-routes.2");
    EXPECT_EQ(gateway.levelTwo,
              "In the windows: click View Topology (Alt+T); in the Topology, click Host 1; in Host 1's TCP/IP "
              "properties, type 10.10.20.250 into Default gateway; click OK in Host 1's TCP/IP properties. Then on "
              "Router A, at the console's greeting: press Return.");
    EXPECT_EQ(gateway.levelOne.find("10.10.20.250"), std::string::npos);
}

// Each lab from a fresh start, its challenge chosen, then every task by its hint alone, in the
// hints' order (the order the model answer does them, as the hint sheet lists them; some tasks
// need the state an earlier one leaves): the way there from where the console is, then level
// two's steps. Each task is ticked once its hint has been played, and every task at the end.
TEST(Hints, PlayingALabByItsHintsTicksEveryTask) {
    for (const GradedLab& lab : labs()) {
        SCOPED_TRACE(lab.id);
        ScriptPlayer player;
        std::string error;
        ASSERT_TRUE(player.play("click Form1.Command20", nullptr, error)) << error;
        ASSERT_TRUE(player.play("choose " + std::to_string(lab.position), nullptr, error)) << error;
        const LabHints& hints = *hintsFor(lab.id);
        std::vector<std::size_t> inOrder(hints.tasks.size());
        for (std::size_t i = 0; i < hints.tasks.size(); ++i) inOrder[static_cast<std::size_t>(hints.tasks[i].order - 1)] = i;
        for (const std::size_t i : inOrder) {
            const TaskHint& h = hints.tasks[i];
            SCOPED_TRACE(h.taskId);
            std::vector<std::string> lines = wayThere(player.simulator(), h);
            lines.insert(lines.end(), h.steps.begin(), h.steps.end());
            for (const std::string& line : lines) ASSERT_TRUE(player.play(line, nullptr, error)) << line << ": " << error;
            EXPECT_EQ(player.simulator().checklists.value(lab.window->form, lab.window->tasks[i].control), 1)
                << h.levelTwo << "\nplayed:\n" << [&] {
                       std::string all;
                       for (const std::string& l : lines) all += "  " + l + "\n";
                       return all;
                   }();
        }
        for (const ChecklistTask& t : lab.window->tasks)
            EXPECT_EQ(player.simulator().checklists.value(lab.window->form, t.control), 1) << t.text;
    }
}

// The way there, in words, from a console left in another mode.
TEST(Hints, WayThereFromWhereTheConsoleIs) {
    const TaskHint& address = *hintsFor("static-routes")->find("static-routes.3");
    ScriptPlayer player;
    std::string error;
    EXPECT_EQ(wayThereInWords(player.simulator(), address),
              "press Return; type \"en\"; type \"Tacos\"; type \"conf t\"; type \"int fa0/0\"");
    for (const char* line : {"click Form1.Image24", "line", "line en", "line Tacos", "line conf t", "line router rip"})
        ASSERT_TRUE(player.play(line, nullptr, error)) << error;
    EXPECT_EQ(wayThereInWords(player.simulator(), address),
              "select Router A (Alt+1); press Return; type \"en\"; type \"Tacos\"; type \"conf t\"; type \"int fa0/0\"");
    for (const char* line : {"click Form1.Command10", "line", "line en", "line Tacos", "line conf t", "line int fa0/1"})
        ASSERT_TRUE(player.play(line, nullptr, error)) << error;
    EXPECT_EQ(wayThereInWords(player.simulator(), address), "press Ctrl+Z; type \"conf t\"; type \"int fa0/0\"");
    ASSERT_TRUE(player.play("line exit", nullptr, error));
    EXPECT_EQ(wayThereInWords(player.simulator(), address), "type \"int fa0/0\"");
    const TaskHint& showRun = *hintsFor("static-routes")->find("static-routes.10");
    EXPECT_EQ(wayThereInWords(player.simulator(), showRun), "press Ctrl+Z");
}

// A model answer that is missing, does not play, or leaves a task undone gives no hints for its
// lab, with the reason; nothing is thrown and the other labs keep theirs.
TEST(Hints, MissingOrDamagedModelAnswer) {
    const ModelAnswerText* real = builtInModelAnswer("static-routes");
    ASSERT_NE(real, nullptr);
    const std::string& text = real->text;
    const auto cut = text.find("type ip route 10.10.10.0 255.255.255.0 fa0/2");
    ASSERT_NE(cut, std::string::npos);
    const struct {
        const char* what;
        std::string text;
        const char* reason;
    } cases[] = {
        {"malformed line", text.substr(0, cut) + "frobnicate\n" + text.substr(cut), "is damaged: line "},
        {"refused event", text.substr(0, cut) + "click Form99.Nothing\n" + text.substr(cut), "is damaged: line "},
        {"cut short", text.substr(0, cut), "does not do the task \"Use show ip int brief command\""},
        {"empty", "", "does not do the task"},
        {"binary", std::string("\0\x01\xff\n", 4), "is damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ModelAnswerText answer{"static-routes", c.text};
        const LabHints hints = deriveHints("static-routes", &answer);
        EXPECT_FALSE(hints.available);
        EXPECT_TRUE(hints.tasks.empty());
        EXPECT_NE(hints.reason.find(c.reason), std::string::npos) << hints.reason;
        std::ostringstream sheet;
        writeHintSheet(sheet, hints);
        EXPECT_NE(sheet.str().find("Hints are not available: the model answer static-routes"), std::string::npos) << sheet.str();
    }
    const LabHints missing = deriveHints("ospf", nullptr);
    EXPECT_FALSE(missing.available);
    EXPECT_EQ(missing.reason, "the model answer ospf is missing");
    EXPECT_FALSE(deriveHints("no-such-lab", real).available);
    EXPECT_TRUE(hintsFor("static-routes")->available);
}

// The family of a rule: the command without the arguments its name carries.
TEST(HintNote, RuleFamilies) {
    const struct {
        const char* rule;
        const char* family;
    } families[] = {
        {"config.ip-route-10-10-10-0-255-255-255-0-fa0-2", "config.ip-route"},
        {"config.ip-route", "config.ip-route"},
        {"config.router-ospf-100", "config.router-ospf"},
        {"address.router-a.fa0-0", "address"},
        {"address.any.fa0-1", "address"},
        {"interface.no-shutdown.fa0-0", "interface.no-shutdown"},
        {"switch.interface.switchport-access-vlan-2", "switch.interface.switchport-access-vlan"},
        {"idle.return", "return"},
        {"priv.blank", "return"},
        {"switch.user.blank", "return"},
        {"config.ip-route-help", ""},
        {"config.ip-route-10-10-10-0-255-255-255-0-fa0-2-help", ""},
        {"config.help.image-load-host", ""},
        {"rejected", ""},
        {"user.line-taken", ""},
        {"panel.select-router", "panel.select-router"},
        {"", ""},
    };
    for (const auto& f : families) EXPECT_EQ(ruleFamily(f.rule), f.family) << f.rule;
    EXPECT_TRUE(sameFamily("config.ip-route", "config.ip-route-10-10-5-0-255-255-255-0-null-0"));
    EXPECT_TRUE(sameFamily("config.router", "config.router-ospf-100"));
    EXPECT_FALSE(sameFamily("config.router-rip", "config.router-ospf-100"));
    EXPECT_FALSE(sameFamily("config.ip-route-help", "config.ip-route"));
    EXPECT_FALSE(sameFamily("interface.ip-address", "interface.ip-ospf-cost-5"));
    EXPECT_FALSE(sameFamily("rejected", "rejected"));
}

// After a line that tried a task and ticked nothing, what differs from the task's line: at level
// one by kind, at level two by its words; nothing for a line that is no try at the task, that
// ticked it, or for a task done. Only the simulator is read: the state stays as it was.
TEST(HintNote, SaysWhatDiffersFromTheTasksLine) {
    const std::vector<std::string> toConfig = {"click Form1.Command20", "choose 1", "click Form1.Command10", "enter",
                                               "line en", "line Tacos", "line conf t"};
    const struct {
        const char* what;
        std::vector<std::string> lines;  // after the lab is chosen and Router A is in global configuration
        const char* task;
        int level;
        const char* note;  // "" for none
    } cases[] = {
        {"exit interface, another interface", {"line ip route 10.10.10.0 255.255.255.0 fa0/0"}, "static-routes.11", 1,
         "Your line \"ip route 10.10.10.0 255.255.255.0 fa0/0\" was answered but ticked nothing of this task: it has \"fa0/0\" "
         "where this task's line has another interface."},
        {"exit interface, level two", {"line ip route 10.10.10.0 255.255.255.0 fa0/0"}, "static-routes.11", 2,
         "Your line \"ip route 10.10.10.0 255.255.255.0 fa0/0\" was answered but ticked nothing of this task: it has \"fa0/0\" "
         "where this task's line has \"fa0/2\"."},
        {"interface in two words", {"line ip route 10.10.10.0 255.255.255.0 FastEthernet 0/0"}, "static-routes.11", 2,
         "it has \"FastEthernet0/0\" where this task's line has \"fa0/2\"."},
        {"another interface written out", {"line ip route 10.10.10.0 255.255.255.0 FastEthernet0/3"}, "static-routes.11", 1,
         "it has \"FastEthernet0/3\" where this task's line has another interface."},
        {"the interface written out", {"line ip route 10.10.10.0 255.255.255.0 FastEthernet0/2"}, "static-routes.11", 1,
         "it has \"FastEthernet0/2\" where this task's line writes it another way."},
        {"the interface written out, level two", {"line ip route 10.10.10.0 255.255.255.0 FastEthernet0/2"}, "static-routes.11", 2,
         "it has \"FastEthernet0/2\" where this task's line has \"fa0/2\"."},
        {"the task's rule took a command cut short", {"line end", "line sh ip route"}, "static-routes.9", 1,
         "Your line \"sh ip route\" is one of this task's lines, yet it ticked nothing"},
        {"two routes: an interface for a next hop", {"line ip route 10.10.10.0 255.255.255.0 fa0/0"}, "static-routes.8", 1,
         "it has \"fa0/0\" where this task's line has an address."},
        {"two routes: two parts differ", {"line ip route 10.10.11.0 255.255.0.0 10.10.200.2"}, "static-routes.8", 2,
         "it has \"10.10.11.0\" where this task's line has \"10.10.10.0\" and \"255.255.0.0\" where this task's line has "
         "\"255.255.255.0\"."},
        {"two routes: one of them in", {"line ip route 10.10.10.0 255.255.255.0 10.10.200.2"}, "static-routes.8", 1,
         "Your line \"ip route 10.10.10.0 255.255.255.0 10.10.200.2\" is one of this task's lines, yet it ticked nothing: the "
         "task ticks once all of its steps are done (see the hint above)."},
        {"not written as the task's line", {"line ip route 10.10.10.0 255.255.255.0"}, "static-routes.11", 2,
         "this task's line is \"ip route 10.10.10.0 255.255.255.0 fa0/2\"."},
        {"not written as the task's line, level one", {"line ip route 10.10.10.0 255.255.255.0"}, "static-routes.11", 1,
         "it is not written as this task's line is (see the command family above)."},
        {"an address that is not the lab's", {"line int fa0/0", "line ip address 10.10.20.1 255.255.255.0"}, "static-routes.3", 1,
         "it has \"10.10.20.1\" where this task's line has another address."},
        {"the gateway's Return in privileged EXEC", {"line end", "enter"}, "static-routes.2", 1,
         "Your Return is this task's line, but it was typed in privileged EXEC; it goes on Router A, at the console's greeting."},
        {"the gateway's Return, the gateway not set", {"line end", "line exit", "enter"}, "static-routes.2", 1,
         "Your Return is one of this task's lines, yet it ticked nothing"},
        {"the task's line ticks it: done", {"line ip route 10.10.10.0 255.255.255.0 fa0/2"}, "static-routes.11", 2, ""},
        {"a done task after a try", {"line ip route 10.10.10.0 255.255.255.0 fa0/2", "line ip route 10.10.10.0 255.255.255.0 fa0/0"},
         "static-routes.11", 2, ""},
        {"another command", {"line hostname Lab"}, "static-routes.11", 2, ""},
        {"help", {"line ip route 10.10.10.0 255.255.255.0 ?"}, "static-routes.11", 2, ""},
        {"a rejected line", {"line ip rout 10.10.10.0 255.255.255.0 fa0/0"}, "static-routes.11", 2, ""},
        {"a try, then another line", {"line ip route 10.10.10.0 255.255.255.0 fa0/0", "line hostname Lab"}, "static-routes.11", 2, ""},
        {"during an exam", {"exam start 45", "line ip route 10.10.10.0 255.255.255.0 fa0/0"}, "static-routes.11", 2, ""},
        {"a task of the windows only", {"line ip route 10.10.10.0 255.255.255.0 fa0/0"}, "static-routes.1", 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptPlayer player;
        std::string error;
        std::vector<std::string> lines = toConfig;
        lines.insert(lines.end(), c.lines.begin(), c.lines.end());
        for (const std::string& line : lines) ASSERT_TRUE(player.play(line, nullptr, error)) << line << ": " << error;
        const TaskHint* hint = hintsFor("static-routes")->find(c.task);
        ASSERT_NE(hint, nullptr);
        const std::string before = dumpJson(player.simulator());
        const std::string note = lineNote(player.simulator(), *hint, c.level);
        if (std::string_view(c.note).empty()) {
            EXPECT_EQ(note, "");
        } else {
            EXPECT_NE(note.find(c.note), std::string::npos) << note;
        }
        // The kind or words of the task's line stay out of level one.
        if (c.level == 1) {
            EXPECT_EQ(note.find("fa0/2"), std::string::npos) << note;
        }
        EXPECT_EQ(dumpJson(player.simulator()), before);
    }
}

// The last line entered, as the simulator keeps it: the text without its prompt, where, what
// answered and what it ticked; every line counted.
TEST(HintNote, TheLastLineIsOnlyKept) {
    ScriptPlayer player;
    std::string error;
    EXPECT_EQ(player.simulator().lastLine().device, -1);
    for (const char* line : {"click Form1.Command10", "enter", "line en", "line Tacos", "line sh ip int brief"})
        ASSERT_TRUE(player.play(line, nullptr, error)) << error;
    const EnteredLine& last = player.simulator().lastLine();
    EXPECT_EQ(last.count, 4u);
    EXPECT_EQ(last.text, "sh ip int brief");
    EXPECT_EQ(last.device, 0);
    ASSERT_EQ(last.rules.size(), 1u);
    EXPECT_EQ(last.rules[0], "priv.show-ip-interface-brief");
    EXPECT_FALSE(last.ticked.empty());
}

// A hint asked for is one `hint TASK LEVEL` line of the recording, which plays back and changes
// nothing of the state; a hundred requests are a hundred lines.
TEST(HintEvent, RecordedOneLinePerRequestAndPlayedBack) {
    std::ostringstream out;
    std::int64_t now = 0;
    Simulator sim;
    {
        Recorder recorder(out, [&now] { return now += 10; }, "test");
        sim.setObserver(&recorder);
        sim.askHint("static-routes.11", 1);
        sim.askHint("static-routes.11", 2);
        for (int i = 0; i < 100; ++i) sim.askHint("static-routes.3", 1);
        sim.setObserver(nullptr);
    }
    const std::string recording = out.str();
    EXPECT_NE(recording.find("\nhint static-routes.11 1\n"), std::string::npos) << recording;
    EXPECT_NE(recording.find("\nhint static-routes.11 2\n"), std::string::npos);
    std::size_t hints = 0;
    for (std::size_t at = recording.find("\nhint "); at != std::string::npos; at = recording.find("\nhint ", at + 1)) ++hints;
    EXPECT_EQ(hints, 102u);
    EXPECT_LT(recording.size(), 102u * 40 + 200);

    ScriptPlayer player;
    std::istringstream in(recording);
    EXPECT_TRUE(playLines(in, player, nullptr).played());
    EXPECT_EQ(dumpJson(player.simulator()), dumpJson(Simulator()));

    const struct {
        const char* line;
        bool ok;
    } lines[] = {
        {"hint static-routes.2 1", true}, {"hint static-routes.2 2", true}, {"hint no-such-lab.7 2", true},
        {"hint static-routes.2", false},  {"hint static-routes.2 3", false}, {"hint static-routes.2 0", false},
        {"hint", false},                  {"hint 2", false},                 {"hint a b 1", false},
    };
    for (const auto& l : lines) {
        ScriptEvent e;
        std::string error;
        EXPECT_EQ(parseEvent(l.line, e, error), l.ok) << l.line;
        if (!l.ok) {
            EXPECT_EQ(error, "hint needs a task id (brevik-script --list-labs) and a level, 1 or 2") << l.line;
        }
    }
}

// The report marks the tasks done after a hint, at the highest level shown before they were
// done, in every format, and counts them apart; hints for tasks no lab has are named by line
// and the rest is graded.
TEST(HintEvent, ReportMarksTasksDoneAfterAHint) {
    const std::string session =
        "# brevik-recording 1\n# test\n"
        "click Form1.Command20\nchoose 1\n"
        "hint static-routes.1 1\n"          // line 5: before the tick: counts
        "click Form1.Command10\n"
        "hint static-routes.2 1\nhint static-routes.2 2\nhint static-routes.2 1\n"
        "click Form1.Command21\nclick Form33.Command4\nset Form3.Text3 10.10.20.250\nclick Form3.Command4\nenter\n"
        "hint static-routes.1 2\n"          // after the tick: changes nothing
        "hint static-routes.3 1\n"          // never done: no mark
        "hint static-routes.13 1\nhint nonsense 2\nhint ospf.0 1\nhint ospf.17 1\nhint bgp.x 1\n"
        "wait 1000\n";
    std::vector<FileGrade> grades;
    for (const char* name : {"a.brevik", "b.brevik"}) {
        std::istringstream in(session);
        grades.push_back(gradeScript(in, name));
        ASSERT_TRUE(grades.back().played) << grades.back().error;
    }
    const FileGrade& g = grades.front();
    const ChecklistGrade& lab = g.checklists[static_cast<std::size_t>(findLab("static-routes") - labs().data())];
    EXPECT_EQ(lab.best(), 2);
    EXPECT_EQ(lab.afterHint(), 2);
    EXPECT_EQ(lab.tasks[0].hintLevel, 1);
    EXPECT_EQ(lab.tasks[1].hintLevel, 2);
    EXPECT_EQ(lab.tasks[2].hintLevel, 1);
    EXPECT_FALSE(lab.tasks[2].afterHint());
    std::vector<std::string> unknown;
    for (const Flag& f : g.flags)
        if (f.code == "hint-unknown") unknown.push_back(f.text);
    ASSERT_EQ(unknown.size(), 4u);
    EXPECT_EQ(unknown[0], "line 17: a hint for static-routes.13, a task no lab has (brevik-script --list-labs names them)");
    EXPECT_EQ(unknown[1].substr(0, 33), "line 18: a hint for nonsense, a t");
    EXPECT_EQ(unknown[2].substr(0, 31), "line 19: a hint for ospf.0, a t");
    EXPECT_EQ(unknown[3], "and 2 more hint lines for tasks no lab has");

    std::ostringstream text, json, csv, html;
    writeTextReport(text, grades);
    writeJsonReport(json, grades);
    writeCsvReport(csv, grades);
    writeHtmlReport(html, grades);
    for (const char* part : {"2 of 12 tasks, 2 of them after a hint", "Router A Selected  (after hint 1)",
                             "(press RETURN to display check)  (after hint 2)", "Tasks done after a hint (level 1 or 2): 4",
                             "Flag: line 17: a hint for static-routes.13"})
        EXPECT_NE(text.str().find(part), std::string::npos) << part << "\n" << text.str();
    for (const char* part : {"\"marks\":[\"after hint 2\"],\"hintLevel\":2}", "}],\"afterHint\":2}", "\"afterHint\":4,", "\"code\":\"hint-unknown\""})
        EXPECT_NE(json.str().find(part), std::string::npos) << part << "\n" << json.str();
    EXPECT_NE(csv.str().find("after_hint\r\n"), std::string::npos) << csv.str();
    EXPECT_NE(csv.str().find(",2\r\n"), std::string::npos) << csv.str();
    for (const char* part : {"<small class=\"mark\">after hint 2</small>", "Tasks done after a hint (marked"})
        EXPECT_NE(html.str().find(part), std::string::npos) << part;
}

}  // namespace
}  // namespace brevik
