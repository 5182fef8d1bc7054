#pragma once
// The grading report: plays a recording (or any script) headless and reads, for every
// checklist window loaded at the end, which tasks are done. Several files give one report
// each and a summary table, as text or as one JSON object.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "QuizReport.h"

namespace brevik {

struct TaskGrade {
    std::string control;  // the check box: "Check1", "Check9(0)"
    std::string text;     // the task as the window shows it
    bool done = false;
};

struct ChecklistGrade {
    std::string form;       // "Form10"
    std::string caption;    // "Chapter 2 Static Routes"
    std::string challenge;  // the challenge list entry that shows it: "Chapter 2 - Static Routes"
    bool chosen = false;    // that entry was chosen during the session (otherwise the window was
                            // only loaded by a tick in the background)
    std::vector<TaskGrade> tasks;
    int done() const;
};

struct FileGrade {
    std::string file;
    bool played = false;
    int errorLine = 0;        // the malformed line (0: the file could not be read at all)
    std::string error;        // what is wrong, when not played
    std::string description;  // the recording's header comment: version and start time
    std::int64_t recordedMs = 0;  // the session's length: the sum of its waits
    std::vector<ChecklistGrade> checklists;  // in the order of the challenge list
    std::vector<QuizGrade> quizzes;          // the quiz rounds, in the order they were started
};

// Plays the script read from `in` (named `file` in the report) on a fresh simulator.
FileGrade gradeScript(std::istream& in, const std::string& file);
// The same for a file on disk; a file that cannot be read is a grade with the reason.
FileGrade gradeFile(const std::string& path);

// One report per file, then (for several files) a summary table.
void writeTextReport(std::ostream& out, const std::vector<FileGrade>& grades);
// Everything as one JSON object on one line.
void writeJsonReport(std::ostream& out, const std::vector<FileGrade>& grades);

}  // namespace brevik
