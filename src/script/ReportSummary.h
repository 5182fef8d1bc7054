#pragma once
// The class view shared by the report's writers: the labs a report shows, one row per student
// (a student's files joined by login, each lab graded by its best file) and the class
// averages per lab and per task.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "script/Labs.h"
#include "script/Report.h"

namespace brevik {

// A flag of one of the student's files.
struct StudentFlag {
    const FileGrade* file;
    const Flag* flag;
};

// A quiz's best round over the student's files.
struct QuizBest {
    const QuizGrade* round = nullptr;
    const FileGrade* file = nullptr;
};

struct StudentRow {
    std::string login, name;  // login empty: the file names the student
    std::vector<const FileGrade*> files;
    bool graded = false;      // false: the one file could not be graded
    std::map<std::string, const ChecklistGrade*> labs;  // by lab id: the best, where chosen or loaded
    std::map<std::string, const FileGrade*> labFiles;   // the file each of those is from
    std::map<std::string, QuizBest> quizzes;            // by quiz id: the best round played
    std::vector<StudentFlag> flags;                     // of every file, in file order
    std::map<std::string, int> late;  // by lab id: tasks done after the due time in some file and
                                      // before it in none
    int done = 0, total = 0;  // over the labs the student chose (with a lab given: that lab)
    std::string key() const;  // login, or the file
    // The best of a lab where it was chosen (null otherwise).
    const ChecklistGrade* chosenLab(const std::string& id) const;
};

struct LabAverage {
    const GradedLab* lab;
    int students = 0;                 // who chose it (with a lab given: every graded student)
    int done = 0;                     // tasks done, summed over them
    std::vector<int> doneByTask;      // students with each task done
    int percent() const;              // their average progress
};

struct QuizAverage {
    std::string id, title;
    int students = 0;                 // who played it
    int correct = 0, questions = 0;   // of their best rounds, summed
};

struct ClassSummary {
    std::vector<const GradedLab*> labs;  // chosen by anyone, in list order (with a lab given: that one)
    std::vector<QuizAverage> quizzes;    // played by anyone (none with a lab given)
    std::vector<StudentRow> students;
    std::vector<LabAverage> averages;
    int files = 0, graded = 0;
};

ClassSummary summarise(const std::vector<FileGrade>& grades, const ReportOptions& options);

// A cell of the summary: best/total, "-" where never opened, "(n/m)" where only ticked in the
// background.
std::string summaryCell(const StudentRow& s, const GradedLab& lab, const ReportOptions& options);
// The one rounding rule of every format: whole percent, halves up (10 of 16 is 63 %).
int percentOf(std::int64_t done, std::int64_t total);
std::string percentText(int done, int total);
// A flag for a narrow place: the code, and the file or answer it names ("same-events: b.brevik").
std::string shortFlag(const Flag& f);
// A student's flags for a narrow place, each once: "cut; same-events: b.brevik".
std::string shortFlags(const StudentRow& s);
// Text quoted from a file, made safe and readable: control characters and bytes that are not
// UTF-8 escaped, at most `most` characters.
std::string quoted(const std::string& s, std::size_t most = 400);

// Tasks done after a hint: of a student's best of a lab where chosen, and over the whole class.
int afterHintOf(const StudentRow& row, const std::string& lab);
int classAfterHint(const ClassSummary& s);

}  // namespace brevik
