#pragma once
// The class view shared by the report's writers: the labs a report shows, one row per student
// (a student's files joined by login, each lab graded by its best file) and the class
// averages per lab and per task.
#include <map>
#include <string>
#include <vector>

#include "Labs.h"
#include "Report.h"

namespace brevik {

struct StudentRow {
    std::string login, name;  // login empty: the file names the student
    std::vector<const FileGrade*> files;
    bool graded = false;      // false: the one file could not be graded
    std::map<std::string, const ChecklistGrade*> labs;  // by lab id: the best, where chosen or loaded
    int done = 0, total = 0;  // over the labs the student chose (with a lab given: that lab)
    int afterHint = 0;        // of `done`, the tasks done after a hint
    std::string key() const;  // login, or the file
};

struct LabAverage {
    const GradedLab* lab;
    int students = 0;                 // who chose it (with a lab given: every graded student)
    double percent = 0;               // their average progress
    std::vector<int> doneByTask;      // students with each task done
    std::vector<int> afterHintByTask = {};  // of those, who did it after a hint
    int afterHint = 0;                // tasks done after a hint, over every student
};

struct ClassSummary {
    std::vector<const GradedLab*> labs;  // chosen by anyone, in list order (with a lab given: that one)
    std::vector<StudentRow> students;
    std::vector<LabAverage> averages;
    int files = 0, graded = 0;
    int afterHint = 0;  // tasks done after a hint, over the class
};

ClassSummary summarise(const std::vector<FileGrade>& grades, const ReportOptions& options);

// "after hint 2" for a task done after a hint (empty otherwise).
std::string hintMark(const TaskGrade& t);

// A cell of the summary: best/total, "-" where never opened, "(n/m)" where only ticked in the
// background.
std::string summaryCell(const StudentRow& s, const GradedLab& lab, const ReportOptions& options);
std::string percentText(int done, int total);
// Text quoted from a file, made safe and readable: control characters and bytes that are not
// UTF-8 escaped, at most `most` characters.
std::string quoted(const std::string& s, std::size_t most = 400);

}  // namespace brevik
