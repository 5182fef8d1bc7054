#pragma once
// The grading report: plays a recording (or any script) headless, watching after every event
// which checklist tasks are ticked, and grades each lab by its best progress: every task done
// at any point while the lab was the chosen challenge, with the time it was first ticked.
// Several files give one report each and a class summary, as text, JSON, CSV or one HTML page.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/QuizReport.h"

namespace brevik {

struct TaskGrade {
    std::string control;  // the check box: "Check1", "Check9(0)"
    std::string text;     // the task as the window shows it
    std::string id;       // "static-routes.3"
    bool done = false;    // ticked at the end
    bool best = false;    // ticked at some point while its lab was the chosen challenge
    std::int64_t firstMs = -1;       // when first so ticked, from the start (by the wait lines)
    std::int64_t backgroundMs = -1;  // when first ticked while another lab was chosen (or none)
    int firstRun = -1;               // the run of the session in which it was first so ticked
    bool late = false;               // first so ticked after the due time (then `best` only with
                                     // late work counted)
    int hintLevel = 0;  // the highest hint level (1 or 2) shown for it before it was first so ticked
    bool afterHint() const { return best && hintLevel > 0; }  // done after a hint
};

// The marks a task done carries in every format ("late"), in this order.
std::vector<std::string> taskMarks(const TaskGrade& t);

struct ChecklistGrade {
    std::string form;       // "Form10"
    std::string caption;    // "Chapter 2 Static Routes"
    std::string challenge;  // the challenge list entry that shows it: "Chapter 2 - Static Routes"
    std::string labId;      // "static-routes"
    bool chosen = false;    // that entry was chosen during the session (otherwise the window was
                            // only loaded by a tick in the background)
    bool loaded = false;    // the window was loaded at the end
    std::vector<TaskGrade> tasks;
    int done() const;       // ticked at the end
    int best() const;       // the grade: the best progress
    int afterHint() const;  // of those, done after a hint
    int total() const { return static_cast<int>(tasks.size()); }
};

// A signal worth a look, never a verdict.
struct Flag {
    std::string code;   // "cut", "model-answer", "same-events", "no-pace", "header-edited", "no-start",
                        // "hint-unknown", "after-limit", "handed-in-again"
    std::string text;   // for people
    std::string other;  // the file or model answer it names, for a short display ("" for none)
};

// One run of a session: the recording's own, then one per time it was continued.
struct Run {
    std::string started;                // "2026-12-13T14:32:05+0100" ("" when unknown)
    std::int64_t fromMs = 0, toMs = 0;  // on the recording's clock, the sum of its waits
    std::int64_t activeMs = 0;          // its waits, each counted up to five minutes
    // The start plus the run's own waits ("" without a start).
    std::string ended() const;
    // The moment `ms` of the recording's clock, within this run, in seconds since the epoch.
    std::optional<std::int64_t> at(std::int64_t ms) const;
};

struct FileGrade {
    std::string file;
    bool played = false;
    int errorLine = 0;        // the malformed line (0: the file could not be read or is no recording)
    std::string error;        // what is wrong, when not played
    std::string description;  // the recording's header comment: version and start time
    // The header's own fields (empty in recordings made before they were written).
    std::string login, name, host;
    std::string started;          // "2026-01-05T10:00:00+0100" (also read from the description;
                                  // "" where neither holds a time stamp)
    std::int64_t recordedMs = 0;  // the session's length: the sum of its waits
    std::int64_t activeMs = 0;    // the same with each wait counted up to five minutes
    int cutAfterLine = 0;         // the last line has no line end and follows this one (0: whole)
    std::uint64_t eventsHash = 0; // of the event lines (after the header)
    int waits = 0;                // wait lines
    int events = 0;               // event lines played, waits included
    bool evenPace = false;        // three or more waits, all equal
    std::vector<Flag> flags;
    // The runs of the session: the recording's own, then each time it was continued (as the
    // comment that starts each continued run says). Never empty once played.
    std::vector<Run> runs;
    std::vector<ChecklistGrade> checklists;  // in the order of the challenge list
    std::vector<QuizGrade> quizzes;          // the quiz rounds, in the order they were started

    // The end: the end of the last run ("" where its start is unknown).
    std::string ended() const;
    // When a task was first ticked, in seconds since the epoch (none where the run's start is
    // unknown).
    std::optional<std::int64_t> tickedAt(const TaskGrade& t) const;
    // The key of the student: the login, or the file where the recording names none.
    std::string student() const { return login.empty() ? file : login; }
};

// Plays the script read from `in` (named `file` in the report) on a fresh simulator.
FileGrade gradeScript(std::istream& in, const std::string& file);
// The same for the bytes of a file.
FileGrade gradeText(std::string_view data, const std::string& file);
// The same for a file on disk ("-": standard input); a file that cannot be read, is not a
// regular file, is UTF-16 text or no recording at all is a grade with the reason.
FileGrade gradeFile(const std::string& path);

// The signals that take the whole run: files with the same events as an installed model
// answer (`modelAnswers`: name and text) or as another file of the run.
struct ModelAnswerText {
    std::string name;
    std::string text;
};
void flagClass(std::vector<FileGrade>& grades, const std::vector<ModelAnswerText>& modelAnswers);
// The model answers installed beside the program (share/brevik/model-answers, or the build
// tree's packaging/model-answers); empty when there are none.
std::vector<ModelAnswerText> installedModelAnswers(const std::string& programPath);

// What a report grades for the paths it is given: a file as it stands ("-" too); for a folder,
// the recordings under it (*.brevik, in subfolders too, each folder once however links lead
// back to it), in the order of their paths. A folder or link that cannot be followed is an
// entry with the reason; files in a folder not named *.brevik are left out and named in
// `skipped`.
struct ClassEntry {
    std::string path;
    std::string error;  // why it cannot be graded ("" to grade it)
};
struct ClassFiles {
    std::vector<ClassEntry> entries;
    std::vector<std::string> skipped;
};
ClassFiles collectRecordings(const std::vector<std::string>& paths);

struct ReportOptions {
    std::string lab;  // grade this lab only ("" for every lab a file opened)
    std::optional<std::int64_t> due;  // tasks first done after it (seconds since the epoch) are late
    std::string dueText;              // the due time as the report shows it
    bool countLate = false;           // late tasks count for the grade all the same
};

// "2026-12-20 23:59", "2026-12-20T23:59:30", with an offset ("+0100", "+01:00", "Z") or in the
// local time zone (`offset`: the one given, or the local one then); false, with what is
// expected in `error`, for anything else.
bool parseDue(std::string_view text, std::int64_t& seconds, int& offset, std::string& error);
// Marks the tasks first done after the due time late; unless late work counts, they leave the
// grade. A file whose start is unknown cannot be told late: it is flagged "no-start".
void markLate(FileGrade& grade, const ReportOptions& options);
// A recording's time stamp ("2026-01-05T10:00:00+0100", "+01:00" or "Z"): the moment, in
// seconds since the epoch, and the offset from UTC in seconds.
bool parseTimeStamp(std::string_view text, std::int64_t& seconds, int& offset);
// The moment as ISO 8601 with the offset: "2026-01-05T10:00:00+0100", or with `extended`
// "2026-01-05T10:00:00+01:00".
std::string timeStamp(std::int64_t seconds, int offset, bool extended = false);

// One report per file, then (for several files) a summary: a row per student and the class
// averages per lab and per task.
void writeTextReport(std::ostream& out, const std::vector<FileGrade>& grades, const ReportOptions& options = {});
// Everything as one JSON object on one line.
void writeJsonReport(std::ostream& out, const std::vector<FileGrade>& grades, const ReportOptions& options = {});
// One row per student and lab chosen (with a lab given: that lab, for every student) and per
// quiz played, for a gradebook: the best progress over the student's files. The files not
// graded are left out (the caller lists them); so is a student who chose no lab.
void writeCsvReport(std::ostream& out, const std::vector<FileGrade>& grades, const ReportOptions& options = {});
// One row per file and lab.
void writeCsvFilesReport(std::ostream& out, const std::vector<FileGrade>& grades, const ReportOptions& options = {});
// One self-contained page: the class matrix, the averages, a printable section per student.
void writeHtmlReport(std::ostream& out, const std::vector<FileGrade>& grades, const ReportOptions& options = {});

// The labs and their tasks with their ids, for --list-labs.
void writeLabList(std::ostream& out);

// The checklists a report shows for a file: every lab chosen and every window ticked in the
// background; with a lab given, that lab alone (zero of its tasks when never opened).
std::vector<const ChecklistGrade*> reportedChecklists(const FileGrade& g, const ReportOptions& options);
// "1:05" for 65 s, "1:02:03" past an hour.
std::string clockTime(std::int64_t ms);

}  // namespace brevik
