// The report as text for a terminal and as one JSON object.
#include <algorithm>
#include <cstdio>
#include <ostream>

#include "engine/Echo.h"
#include "script/Json.h"
#include "script/Labs.h"
#include "script/Report.h"
#include "script/ReportSummary.h"
#include "engine/challenges/Checklists.h"
#include "engine/console/Keys.h"

namespace brevik {

namespace {

// Truncates to whole seconds. Above an hour the seconds are dropped: 3725000 ms gives "1 h 2 min".
std::string duration(std::int64_t ms) {
    const std::int64_t s = ms / 1000;
    if (s < 60) return std::to_string(s) + " s";
    if (s < 3600) return std::to_string(s / 60) + " min " + std::to_string(s % 60) + " s";
    return std::to_string(s / 3600) + " h " + std::to_string(s / 60 % 60) + " min";
}

// Counts every task marked late, whether or not it is counted in `best`.
int lateCount(const ChecklistGrade& c) {
    return static_cast<int>(std::count_if(c.tasks.begin(), c.tasks.end(), [](const TaskGrade& t) { return t.late; }));
}

// The moment a task was first done, at the offset of the run it was done in.
std::string localStamp(std::int64_t at, const FileGrade& g, const TaskGrade& t) {
    std::int64_t seconds;
    int offset = 0;
    // `firstRun` must index `runs`. Only the offset is kept; the parsed seconds are discarded, and
    // the offset starts at 0.
    parseTimeStamp(g.runs[static_cast<std::size_t>(t.firstRun)].started, seconds, offset);
    return timeStamp(at, offset);
}

std::string notGraded(const FileGrade& g) {
    return g.errorLine > 0 ? "line " + std::to_string(g.errorLine) + ": " + quoted(g.error) : quoted(g.error);
}

int width(const std::string& s) {
    int n = 0;
    // Counts characters as forEachCharacter splits them, so multibyte text pads to the same
    // columns as ASCII.
    forEachCharacter(s, [&](std::string_view) { ++n; });
    return n;
}

// Pads only; a string already wider than `to` is returned unchanged, never cut.
std::string padded(const std::string& s, int to) { return s + std::string(std::max(0, to - width(s)), ' '); }

// Lines of cells in columns; a row of one cell (a message) takes no part in the widths.
// Columns padded to their widest cell. A row with fewer cells than the widest row ends in a
// cell that spans the columns left (a note such as why a file was not graded): it takes its
// place in the first columns but widens none.
void writeTable(std::ostream& out, const std::vector<std::vector<std::string>>& rows) {
    std::size_t columns = 0;
    for (const auto& row : rows) columns = std::max(columns, row.size());
    std::vector<int> widths(columns, 0);
    for (const auto& row : rows) {
        // Full-width rows and empty rows widen every column they touch. A shorter row leaves its
        // last cell out of the widths. With a five-cell header, a three-cell "not graded" row
        // widens columns one and two, and its third cell runs on past them.
        const std::size_t counted = row.size() == columns || row.empty() ? row.size() : row.size() - 1;
        for (std::size_t i = 0; i < counted; ++i) widths[i] = std::max(widths[i], width(row[i]));
    }
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i)
            line += i + 1 < row.size() ? padded(row[i], widths[i]) + "  " : row[i];
        // On an all-blank line `find_last_not_of` gives npos, and npos + 1 wraps to 0, so the
        // whole line is erased.
        line.erase(line.find_last_not_of(' ') + 1);  // an empty last cell leaves no blanks
        out << line << "\n";
    }
}

// Builds "login (name) on host" from whichever parts are present. Each part is quoted and capped
// at 80 characters.
std::string who(const FileGrade& g) {
    std::string w;
    if (!g.login.empty()) w += quoted(g.login, 80);
    if (!g.name.empty()) w += (w.empty() ? "" : " ") + ("(" + quoted(g.name, 80) + ")");
    if (!g.host.empty()) w += (w.empty() ? "on " : " on ") + quoted(g.host, 80);
    return w;
}

void writeOne(std::ostream& out, const FileGrade& g, const ReportOptions& options) {
    out << "== " << quoted(g.file) << " ==\n";
    // An ungraded file shows only its error; nothing else about it is read.
    if (!g.played) {
        out << "Not graded: " << notGraded(g) << "\n";
        return;
    }
    if (const std::string w = who(g); !w.empty()) out << "Student: " << w << "\n";
    if (!g.description.empty()) out << quoted(g.description) << " (" << duration(g.recordedMs) << " recorded)\n";
    const std::string ended = g.ended();
    if (!g.started.empty() && !ended.empty())
        out << "Started " << g.started << ", ended " << ended << "; active " << duration(g.activeMs) << "\n";
    else
        out << "Active " << duration(g.activeMs) << " of " << duration(g.recordedMs) << " recorded\n";
    // Runs are listed only when the recording was continued, that is, with more than one run.
    if (g.runs.size() > 1) {
        out << "Continued " << g.runs.size() - 1 << (g.runs.size() == 2 ? " time" : " times") << "; the runs:\n";
        for (std::size_t i = 0; i < g.runs.size(); ++i) {
            const Run& r = g.runs[i];
            out << "  " << i + 1 << ". ";
            if (r.started.empty()) out << "start unknown";
            else out << r.started << " to " << r.ended();
            out << ", active " << duration(r.activeMs) << "\n";
        }
    }
    for (const Flag& f : g.flags) out << "Flag: " << f.text << "\n";
    const auto lists = reportedChecklists(g, options);
    std::string background;  // the labs never chosen, on one line
    for (const ChecklistGrade* c : lists) {
        // Without a lab option, unchosen checklists go onto one background line. With a lab option
        // they are printed in full below.
        if (c->chosen || !options.lab.empty()) continue;
        const int ticked = static_cast<int>(std::count_if(c->tasks.begin(), c->tasks.end(), [](const TaskGrade& t) {
            return t.backgroundMs >= 0 || t.done;
        }));
        background += (background.empty() ? "" : ", ") + c->labId + " " + std::to_string(ticked) + "/" +
                      std::to_string(c->total());
    }
    // With a lab option, any reported checklist suppresses this line; without one, only a chosen
    // checklist does.
    if (std::none_of(lists.begin(), lists.end(), [&](const ChecklistGrade* c) { return c->chosen || !options.lab.empty(); }))
        out << "No challenge was chosen.\n";
    if (!background.empty()) out << "Ticked in the background, in labs never chosen (not graded): " << background << "\n";
    for (const ChecklistGrade* c : lists) {
        if (!c->chosen && options.lab.empty()) continue;
        out << "\n" << c->caption << " [" << c->labId << "]: ";
        if (!c->chosen) {
            out << "0 of " << c->total() << " tasks (\"" << c->challenge << "\" was never chosen)\n";
            continue;
        }
        out << c->best() << " of " << c->total() << " tasks";
        const int late = lateCount(*c);
        // The late count is shown whether or not the option counts late tasks; only the wording
        // changes.
        if (late > 0) out << " (" << late << " done late" << (options.countLate ? ", counted" : ", not counted") << ")";
        if (c->afterHint() > 0) out << ", " << c->afterHint() << " of them after a hint";
        // `done` and `best` differ when tasks counted in best were unticked before the end.
        if (c->done() != c->best()) out << " (" << c->done() << " still ticked at the end)";
        out << "\n";
        for (const TaskGrade& t : c->tasks) {
            // A task never done gets a blank 8-wide time column, so the texts stay aligned.
            const bool done = t.firstMs >= 0;
            // `best` is tested first, so a counted task never shows as late here.
            out << (t.best ? "  done      " : t.late ? "  late      " : "  not done  ")
                << padded(done ? clockTime(t.firstMs) : "", 8) << t.text;
            for (const std::string& mark : taskMarks(t)) {
                out << "  (" << mark;
                if (mark == "late")
                    if (const auto at = g.tickedAt(t)) out << ": " << localStamp(*at, g, t) << (t.best ? "" : ", not counted");
                out << ")";
            }
            if (t.best && !t.done) out << "  (not ticked at the end)";
            if (!t.best && t.backgroundMs >= 0) out << "  (ticked at " << clockTime(t.backgroundMs) << " while another lab was chosen)";
            out << "\n";
        }
    }
    writeQuizText(out, g.quizzes);
}

void writeSummary(std::ostream& out, const std::vector<FileGrade>& grades, const ReportOptions& options) {
    const ClassSummary s = summarise(grades, options);
    // The student count is the number of rows: merged logins plus every ungraded or login-less
    // file.
    out << "\n== Summary: " << s.files << " files, " << s.graded << " graded, " << s.students.size() << " students ==\n";
    std::vector<std::vector<std::string>> rows;
    // Columns are: student, file, one per lab, one per quiz, total, flags. Every graded row must
    // push cells in this order.
    std::vector<std::string> header{"student", "file"};
    for (const GradedLab* lab : s.labs) header.push_back(lab->id);
    for (const QuizAverage& q : s.quizzes) header.push_back(q.id);
    header.push_back("total");
    header.push_back("flags");
    rows.push_back(header);
    bool background = false;
    for (const StudentRow& row : s.students) {
        std::string files;
        for (const FileGrade* f : row.files) files += (files.empty() ? "" : ", ") + quoted(f->file);
        std::vector<std::string> cells{row.login.empty() ? "-" : quoted(row.login, 40), files};
        if (!row.graded) {
            // Three cells against a wider header, so writeTable lets the error text span the
            // remaining columns.
            rows.push_back({cells[0], files, "not graded: " + notGraded(*row.files.front())});
            continue;
        }
        for (const GradedLab* lab : s.labs) {
            cells.push_back(summaryCell(row, *lab, options));
            // Set when any cell is a "(n/m)" background cell, so the legend below is printed only
            // when needed.
            background |= cells.back().starts_with("(");
        }
        for (const QuizAverage& q : s.quizzes) {
            const auto it = row.quizzes.find(q.id);
            cells.push_back(it == row.quizzes.end() ? "-"
                                                    : std::to_string(it->second.round->correct) + "/" +
                                                          std::to_string(it->second.round->questions));
        }
        cells.push_back(std::to_string(row.done) + "/" + std::to_string(row.total) + " " + percentText(row.done, row.total));
        cells.push_back(quoted(shortFlags(row), 200));
        rows.push_back(cells);
    }
    writeTable(out, rows);
    if (background) out << "(n/m): the challenge was not chosen; its checklist was ticked in the background.\n";
    out << "Tasks done after a hint (level 1 or 2): " << classAfterHint(s) << "\n";
    // Without labs or quizzes there is nothing to average, so the section is left out.
    if (s.averages.empty() && s.quizzes.empty()) return;
    out << "\n== Class average ==\n";
    for (const LabAverage& a : s.averages) {
        // Counted per lab over graded rows, only where the student chose that lab.
        int hinted = 0;
        for (const StudentRow& row : s.students)
            if (row.graded) hinted += afterHintOf(row, a.lab->id);
        out << "\n" << a.lab->id << " (" << a.lab->entry << "): " << a.percent() << "% over " << a.students
            << (a.students == 1 ? " student" : " students");
        if (hinted > 0) out << "; " << hinted << (hinted == 1 ? " task" : " tasks") << " done after a hint";
        out << "\n";
        std::vector<std::vector<std::string>> tasks;
        for (std::size_t t = 0; t < a.doneByTask.size(); ++t)
            tasks.push_back({"  " + taskId(*a.lab, t), percentText(a.doneByTask[t], a.students), a.lab->window->tasks[t].text});
        writeTable(out, tasks);
    }
    for (const QuizAverage& q : s.quizzes)
        out << "\n" << q.id << " (" << q.title << "): " << percentText(q.correct, q.questions) << " over " << q.students
            << (q.students == 1 ? " student\n" : " students\n");
}

}  // namespace

// The due line comes first. The class summary follows only when there is more than one file.
void writeTextReport(std::ostream& out, const std::vector<FileGrade>& grades, const ReportOptions& options) {
    if (options.due)
        out << "Due " << options.dueText << ": tasks first done after it are marked late"
            << (options.countLate ? " and counted.\n\n" : " and not counted.\n\n");
    for (std::size_t i = 0; i < grades.size(); ++i) {
        if (i > 0) out << "\n";
        writeOne(out, grades[i], options);
    }
    if (grades.size() > 1) writeSummary(out, grades, options);
}

void writeJsonReport(std::ostream& out, const std::vector<FileGrade>& grades, const ReportOptions& options) {
    JsonWriter j;
    j.beginObject();
    if (options.due) {
        j.key("due").value(options.dueText);
        j.key("countLate").value(options.countLate);
    }
    j.key("files").beginArray();
    int graded = 0;
    for (const FileGrade& g : grades) {
        j.beginObject();
        j.key("file").value(g.file);
        j.key("played").value(g.played);
        // An ungraded file gets only its error. The two endObject calls close the error object,
        // then the file object.
        if (!g.played) {
            j.key("error").beginObject();
            j.key("line").value(g.errorLine);
            j.key("message").value(g.error);
            j.endObject();
            j.endObject();
            continue;
        }
        ++graded;
        j.key("description").value(g.description);
        j.key("recordedMs").value(g.recordedMs);
        j.key("runs").beginArray();
        for (const Run& run : g.runs) {
            j.beginObject();
            j.key("started").value(run.started);
            j.key("ended").value(run.ended());
            // A run's recorded time is the span between its `fromMs` and `toMs`.
            j.key("recordedMs").value(run.toMs - run.fromMs);
            j.key("activeMs").value(run.activeMs);
            j.endObject();
        }
        j.endArray();
        j.key("login").value(g.login);
        j.key("name").value(g.name);
        j.key("host").value(g.host);
        j.key("started").value(g.started);
        j.key("ended").value(g.ended());
        j.key("activeMs").value(g.activeMs);
        j.key("cutAfterLine").value(g.cutAfterLine);
        j.key("flags").beginArray();
        for (const Flag& f : g.flags) {
            j.beginObject();
            j.key("code").value(f.code);
            j.key("text").value(f.text);
            if (!f.other.empty()) j.key("other").value(f.other);
            j.endObject();
        }
        j.endArray();
        j.key("checklists").beginArray();
        for (const ChecklistGrade* c : reportedChecklists(g, options)) {
            j.beginObject();
            j.key("form").value(c->form);
            j.key("caption").value(c->caption);
            j.key("challenge").value(c->challenge);
            j.key("id").value(c->labId);
            j.key("chosen").value(c->chosen);
            j.key("done").value(c->done());
            // Unchosen checklists report a best of 0, matching the text report.
            j.key("best").value(c->chosen ? c->best() : 0);
            j.key("total").value(c->total());
            j.key("tasks").beginArray();
            for (const TaskGrade& t : c->tasks) {
                j.beginObject();
                j.key("control").value(t.control);
                j.key("text").value(t.text);
                j.key("done").value(t.done);
                j.key("id").value(t.id);
                j.key("best").value(t.best);
                j.key("firstMs").value(t.firstMs);
                j.key("backgroundMs").value(t.backgroundMs);
                // `firstAt` appears only for chosen checklists with a first time. It is an empty
                // string when tickedAt yields nothing.
                if (c->chosen && t.firstMs >= 0) {
                    const auto at = g.tickedAt(t);
                    j.key("firstAt").value(at ? localStamp(*at, g, t) : std::string());
                }
                // The `marks` key is left out when a task has no marks.
                if (const auto marks = taskMarks(t); !marks.empty()) {
                    j.key("marks").beginArray();
                    for (const std::string& mark : marks) j.value(mark);
                    j.endArray();
                }
                j.key("hintLevel").value(t.hintLevel);
                j.endObject();
            }
            j.endArray();
            j.key("afterHint").value(c->chosen ? c->afterHint() : 0);
            j.endObject();
        }
        j.endArray();
        writeQuizJson(j, g.quizzes);
        j.endObject();
    }
    j.endArray();
    j.key("graded").value(graded);
    j.key("notGraded").value(static_cast<int>(grades.size()) - graded);
    j.key("afterHint").value(classAfterHint(summarise(grades, options)));

    // The per-student and average sections come from the same summary as the text report. Its
    // pointers refer into `grades`.
    const ClassSummary s = summarise(grades, options);
    j.key("students").beginArray();
    for (const StudentRow& row : s.students) {
        j.beginObject();
        j.key("login").value(row.login);
        j.key("name").value(row.name);
        j.key("files").beginArray();
        for (const FileGrade* f : row.files) j.value(f->file);
        j.endArray();
        j.key("graded").value(row.graded);
        j.key("done").value(row.done);
        j.key("total").value(row.total);
        j.key("percent").value(percentOf(row.done, row.total));
        j.key("flags").beginArray();
        for (const StudentFlag& f : row.flags) {
            j.beginObject();
            j.key("file").value(f.file->file);
            j.key("code").value(f.flag->code);
            j.key("text").value(f.flag->text);
            if (!f.flag->other.empty()) j.key("other").value(f.flag->other);
            j.endObject();
        }
        j.endArray();
        j.key("quizzes").beginObject();
        // `quizzes` is a map, so the ids come out sorted.
        for (const auto& [id, best] : row.quizzes) {
            j.key(id).beginObject();
            j.key("correct").value(best.round->correct);
            j.key("questions").value(best.round->questions);
            j.key("file").value(best.file->file);
            j.endObject();
        }
        j.endObject();
        j.key("labs").beginObject();
        // Ungraded rows get an empty `labs` object. Late counts default to 0 when `late` has no
        // entry for a lab.
        if (row.graded)
            for (const GradedLab* lab : s.labs) {
                const auto it = row.labs.find(lab->id);
                const ChecklistGrade* c = it == row.labs.end() ? nullptr : it->second;
                j.key(lab->id).beginObject();
                j.key("chosen").value(c && c->chosen);
                j.key("best").value(c && c->chosen ? c->best() : 0);
                j.key("total").value(static_cast<int>(lab->window->tasks.size()));
                j.key("late").value(row.late.count(lab->id) ? row.late.at(lab->id) : 0);
                j.endObject();
            }
        j.endObject();
        j.endObject();
    }
    j.endArray();
    j.key("averages").beginArray();
    for (const LabAverage& a : s.averages) {
        j.beginObject();
        j.key("id").value(a.lab->id);
        j.key("students").value(a.students);
        j.key("percent").value(a.percent());
        j.key("tasks").beginArray();
        for (std::size_t t = 0; t < a.doneByTask.size(); ++t) {
            j.beginObject();
            j.key("id").value(taskId(*a.lab, t));
            j.key("done").value(a.doneByTask[t]);
            j.endObject();
        }
        j.endArray();
        j.endObject();
    }
    j.endArray();
    j.key("quizAverages").beginArray();
    for (const QuizAverage& q : s.quizzes) {
        j.beginObject();
        j.key("id").value(q.id);
        j.key("students").value(q.students);
        // Percent of correct answers over all questions in the counted students' best rounds.
        j.key("percent").value(percentOf(q.correct, q.questions));
        j.endObject();
    }
    j.endArray();
    j.endObject();
    out << j.str() << "\n";
}

// Lists every lab in `labs()` order with its task ids padded to 18 characters, graded or not.
void writeLabList(std::ostream& out) {
    for (const GradedLab& lab : labs()) {
        out << lab.id << "  " << lab.entry << " (" << lab.window->tasks.size() << " tasks)\n";
        for (std::size_t t = 0; t < lab.window->tasks.size(); ++t)
            out << "  " << padded(taskId(lab, t), 18) << lab.window->tasks[t].text << "\n";
    }
}

}  // namespace brevik
