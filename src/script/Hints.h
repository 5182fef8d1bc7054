#pragma once
// Hints for the tasks of the labs, derived from the model answers rather than written by hand.
// A lab's model answer is played on a fresh simulator; for every task of the lab, the events
// since the lab's tick before it up to the event that ticked it are the task's steps, and the
// console, mode and way into that mode (as the answer went there) are where they are done.
// Each hint has two levels: first where and which command family ("on Router A, in global
// configuration: ip route, with an address, a mask and an interface"), then the exact lines.
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace brevik {

class Simulator;
struct ModelAnswerText;

// Where a console line of a hint is typed: the device (a Device or kSwitchDevice), the mode,
// and the lines the model answer typed to get there from the greeting, in order, each with
// the mode it was typed in.
struct HintPlace {
    int device = 0;
    int mode = 0;
    struct Entry {
        int mode;          // the mode the line is typed in
        std::string line;  // the text typed ("" for a bare Return)
    };
    std::vector<Entry> wayIn;  // from the greeting to `mode`
};

struct TaskHint {
    std::string taskId;  // "static-routes.11"
    std::string task;    // the task as the checklist shows it
    int order = 0;       // 1 for the first task the model answer ticks, 2 for the next, ...
    std::string levelOne;
    std::string levelTwo;  // where, the way there from the greeting, then the steps
    // The steps of level two as script lines ("line ip route ...", "click Form33.Command4"),
    // done once the console is at `place` (the windows' steps need no place).
    std::vector<std::string> steps;
    bool atConsole = false;  // the steps include console lines, typed at `place`
    HintPlace place;
};

struct LabHints {
    std::string labId;
    std::string answer;      // the name of the model answer they come from
    bool available = false;  // false: no hints for this lab, for `reason`
    std::string reason;      // "the model answer static-routes is missing"
    std::vector<TaskHint> tasks;  // in the checklist's order, every task of the lab
    const TaskHint* find(std::string_view taskId) const;
};

// The hints of the lab `labId` from the text of its model answer (a recording); null: the
// answer is missing. Unavailable, with the reason, when the answer does not play or does not
// tick every task of the lab.
LabHints deriveHints(std::string_view labId, const ModelAnswerText* answer);

// The hints of every lab, from the model answers compiled into the program (each lab's answer
// is the one of the same name), derived at the first call; in the order of the labs.
const std::vector<LabHints>& allHints();
const LabHints* hintsFor(std::string_view labId);

// The script lines that take the console, as it is now in `sim`, to where `hint`'s console
// lines are typed: another router selected, Ctrl+Z out of configuration, `exit` down to user
// EXEC or the greeting, then the model answer's way in from the first mode on it that the
// console is in. Empty when it is there already or the hint has no console lines.
std::vector<std::string> wayThere(const Simulator& sim, const TaskHint& hint);
// The same in words ("press Ctrl+Z; type conf t; type int fa0/0"); empty when it is there.
std::string wayThereInWords(const Simulator& sim, const TaskHint& hint);

// After a line that was answered but ticked nothing of the hint's lab, while the hint's task is
// still open: what differs from the task's line, when the line was a try at that task (a rule
// of the same family as one that ticks it answered it). At level 1 it names the part that
// differs by its kind, quoting only what the student typed ("its interface ("fa0/0") is not
// the one this task expects"); at level 2 it says what the task's line has there. Empty when
// the last line was no try at this task, ticked something of its lab, or the task is done, and
// during an exam (its ticks are not told). It reads the simulator only.
std::string lineNote(const Simulator& sim, const TaskHint& hint, int level);

// The hint sheet of a lab for an instructor: every task with its two levels.
void writeHintSheet(std::ostream& out, const LabHints& hints);

}  // namespace brevik
