// The report for a spreadsheet or gradebook (CSV) and as one self-contained page (HTML).
#include <algorithm>
#include <cstdio>
#include <ostream>

#include "script/Labs.h"
#include "script/QuizReport.h"
#include "script/Report.h"
#include "script/ReportSummary.h"
#include "engine/challenges/Checklists.h"

namespace brevik {

namespace {

// One CSV field, always quoted. A field that a spreadsheet would take for a formula (= + - @,
// or a tab or carriage return first) gets a leading apostrophe, so that it stays text.
std::string csvField(const std::string& raw) {
    // The raw text goes through quoted with a limit of 2000 first; the formula check and the quote
    // doubling below both work on that result, not on raw.
    const std::string s = quoted(raw, 2000);
    std::string out = "\"";
    // For example =SUM(A1) is written as "'=SUM(A1)" and -5 as "'-5", so a spreadsheet keeps both
    // as text; an empty field gets no apostrophe.
    if (!s.empty() && std::string_view("=+-@\t\r").find(s[0]) != std::string_view::npos) out += '\'';
    // Quote signs inside are doubled, as CSV wants: a"b becomes "a""b".
    for (char c : s) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

// A time stamp as ISO 8601 with the offset written "+01:00", as spreadsheets and gradebooks
// read it ("" stays "").
std::string isoTime(const std::string& stamp) {
    // Both are read only when parseTimeStamp succeeds; a stamp it cannot read, the empty one
    // included, gives "".
    std::int64_t seconds;
    int offset;
    return parseTimeStamp(stamp, seconds, offset) ? timeStamp(seconds, offset, true) : std::string();
}

// Rounds to the nearest minute: 89999 ms gives (89999 + 30000) / 60000 = 1, while 90000 ms gives
// 2.
std::string minutes(std::int64_t ms) { return std::to_string((ms + 30000) / 60000); }

std::string notGradedText(const FileGrade& g) {
    return "not graded: " + (g.errorLine > 0 ? "line " + std::to_string(g.errorLine) + ": " : "") + g.error;
}

// An unplayed file starts with its reason; every flag's text follows, all joined by "; ".
std::string flagsText(const FileGrade& g) {
    std::string out;
    if (!g.played) out = notGradedText(g);
    for (const Flag& f : g.flags) out += (out.empty() ? "" : "; ") + f.text;
    return out;
}

// Counts every task marked late, whether or not late work counted toward best.
int lateTasks(const ChecklistGrade& c) {
    return static_cast<int>(std::count_if(c.tasks.begin(), c.tasks.end(), [](const TaskGrade& t) { return t.late; }));
}

// A lab missing from the row's late counts gives 0.
int lateOf(const StudentRow& row, const std::string& lab) {
    const auto it = row.late.find(lab);
    return it == row.late.end() ? 0 : it->second;
}

// The first start and the last end over some files, each with its own offset.
struct Span {
    // Set only from runs whose start parses; both stay "" when none does, and each keeps the
    // offset of the run it came from.
    std::string first, last;
    // Seconds since the epoch, used to compare starts and ends across files whose offsets differ;
    // read only once first or last is set.
    std::int64_t firstAt = 0, lastAt = 0, activeMs = 0;
    int files = 0;
    std::string flags;
    // Adds one file: its active time, its runs' start and end and its flags; the caller decides
    // which files come in.
    void add(const FileGrade& g) {
        ++files;
        activeMs += g.activeMs;
        for (const Run& r : g.runs) {
            std::int64_t seconds;
            int offset;
            // The earliest start wins by its epoch seconds, then is written in its own run's
            // offset, in the extended form.
            if (parseTimeStamp(r.started, seconds, offset) && (first.empty() || seconds < firstAt)) {
                first = timeStamp(seconds, offset, true);
                firstAt = seconds;
            }
            // The run's end is its start plus its waits, from Run::at; the start is parsed again
            // only for its offset, so the end is written in the same zone as that run's start.
            if (const auto end = r.at(r.toMs); end && parseTimeStamp(r.started, seconds, offset) && (last.empty() || *end > lastAt)) {
                last = timeStamp(*end, offset, true);
                lastAt = *end;
            }
        }
        // Flags of all files go into one text, each followed by the file it came from, so a row
        // built from several files still tells them apart.
        for (const Flag& f : g.flags) flags += (flags.empty() ? "" : "; ") + f.text + " (" + g.file + ")";
    }
};

// Runs the text through quoted with the given limit, then escapes the five characters that would
// end an element or an attribute value in either quote sign.
std::string html(const std::string& raw, std::size_t most = 400) {
    const std::string s = quoted(raw, most);
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

// A student's login (or, without one, the file) and name, on one line.
std::string whoCell(const StudentRow& row) {
    // The key is what identifies the student when there is no name, and follows the name in the
    // tooltip.
    const std::string key = row.key();
    // The tooltip carries the full "name (key)" up to 200 characters, while the visible parts are
    // cut at 80 each.
    std::string out = "<th class=\"who\" title=\"" + html(row.name.empty() ? key : row.name + " (" + key + ")", 200) + "\">";
    // The login first: a long name is cut at the end of the cell, the login never.
    if (!row.name.empty()) out += "<span class=\"login\">" + html(key, 80) + "</span> " + html(row.name, 80);
    else out += html(key, 80);
    return out + "</th>";
}

std::string flagsCell(const StudentRow& row) {
    // shortFlags gives one line; the tooltip keeps up to 2000 characters of it while the cell
    // shows 400, and the style sheet clips it further with an ellipsis.
    const std::string flags = shortFlags(row);
    return "<td class=\"flags\" title=\"" + html(flags, 2000) + "\">" + html(flags, 400) + "</td>";
}

std::string scoreCell(int done, int total, const char* cls = "num") {
    // Done and total as "3/5", followed by percentText for the same numbers in small type.
    return std::string("<td class=\"") + cls + "\">" + std::to_string(done) + "/" + std::to_string(total) + " <small>" +
           percentText(done, total) + "</small></td>";
}

// The marks of a task done, after its time.
std::string marksHtml(const TaskGrade& t) {
    std::string out;
    // One small mark per entry of taskMarks, in its order, after the time.
    for (const std::string& mark : taskMarks(t)) out += " <small class=\"mark\">" + html(mark) + "</small>";
    return out;
}

std::string taskCell(const ChecklistGrade* c, std::size_t t) {
    // No checklist: the lab was never chosen but is shown because a lab was given, so a grey dash.
    if (!c) return "<td class=\"bg\">&ndash;</td>";
    const TaskGrade& task = c->tasks[t];
    // A cross when the task was never ticked while its lab was chosen, or was ticked only in a way
    // that neither counts nor is late.
    if (task.firstMs < 0 || (!task.best && !task.late)) return "<td class=\"no\">&#10007;</td>";
    // Counted and late gives the classes "done late"; counted alone gives "done"; late and not
    // counted gives "late". The time is clockTime of firstMs, so 65000 ms shows "1:05".
    return std::string("<td class=\"") + (task.best ? (task.late ? "done late" : "done") : "late") + "\">" +
           clockTime(task.firstMs) + marksHtml(task) + "</td>";
}

// Inline style sheet, the only styling the page's Content-Security-Policy allows. For print it
// turns the page landscape, starts each lab, student and averages section on a new page, unpins
// the sticky student column, hides the matrix flags and forces the cell colours so the done,
// not-done and late backgrounds still print.
constexpr const char* kStyle = R"(
body { font-family: "Liberation Sans", Arial, sans-serif; font-size: 11pt; margin: 1.5em; color: #111; }
h1 { font-size: 16pt; } h2 { font-size: 13pt; margin-top: 1.6em; } h3 { font-size: 12pt; }
table { border-collapse: collapse; margin: 0.5em 0; }
th, td { border: 1px solid #999; padding: 2px 5px; text-align: left; vertical-align: top; }
.scroll { overflow-x: auto; max-width: 100%; }
table.grades, table.matrix { font-size: 9pt; }
table.grades td, table.matrix td { text-align: center; white-space: nowrap; }
table.matrix td { min-width: 2.6em; }
table.grades th, table.matrix th { white-space: nowrap; }
th.who { position: sticky; left: 0; z-index: 1; background: #fff; max-width: 16em; overflow: hidden;
  text-overflow: ellipsis; font-weight: normal; }
thead th { background: #eee; } thead th.who { background: #eee; font-weight: bold; }
.login { color: #555; font-size: 85%; }
td.flags { max-width: 18em; overflow: hidden; text-overflow: ellipsis; text-align: left; color: #8a4b00; }
td.note { text-align: left; white-space: normal; }
td.done { background: #cfe8cf; } td.no { background: #f4dede; color: #933; } td.bg { background: #eee; color: #555; }
td.late { background: #fde6c8; } small.mark { color: #8a4b00; }
td.num, table.grades td.num { text-align: right; }
tfoot th, tfoot td { background: #f6f6f6; font-weight: bold; }
div.labbody { display: flex; flex-wrap: wrap; align-items: flex-start; gap: 0 1.5em; }
div.labbody > .scroll { min-width: 0; }
ol.legend { font-size: 9pt; margin: 0.5em 0 0 1.5em; padding: 0; flex: 1 1 18em; }
.flag { color: #8a4b00; } .muted { color: #555; } small { font-weight: normal; }
section.student { border-top: 2px solid #333; margin-top: 2em; }
table.summary td.num { text-align: right; }
@media screen and (max-width: 900px) { th.who { max-width: 11em; } td.flags { max-width: 8em; } }
@page { size: landscape; margin: 8mm; }
@media print {
  body { margin: 0; font-size: 9pt; }
  table.grades, table.matrix { font-size: 7.5pt; line-height: 1.05; }
  h1 { font-size: 13pt; margin: 0 0 0.3em; } h2 { font-size: 11pt; margin: 0 0 0.3em; }
  .scroll { overflow: visible; }
  th, td { padding: 0 3px; }
  th.who { position: static; }
  section.lab, section.student, section.averages { break-before: page; }
  section.student { border-top: none; margin-top: 0; } h2.students { display: none; }
  tr, div.file h3, div.file p { break-inside: avoid; break-after: avoid; }
  tr { break-after: auto; }
  div.files { columns: 2; column-gap: 1.5em; }
  div.file table { break-inside: avoid; font-size: 8pt; }
  div.labbody > .scroll { flex: 0 1 auto; }
  ol.legend { font-size: 7.5pt; flex: 1 1 14em; }
  td.flags { max-width: 12em; }
  table.matrix .flags { display: none; }  /* the grades give them */
  table.matrix td { min-width: 2em; padding: 0 2px; }
  th.who { max-width: 12em; }
  thead { display: table-header-group; } tfoot { display: table-row-group; }
  td.done, td.no, td.bg, td.late, thead th, tfoot td, tfoot th { print-color-adjust: exact; -webkit-print-color-adjust: exact; }
}
)";

}  // namespace

void writeCsvReport(std::ostream& out, const std::vector<FileGrade>& grades, const ReportOptions& options) {
    // CRLF line ends throughout, as CSV readers expect.
    const char* eol = "\r\n";
    const ClassSummary s = summarise(grades, options);
    // Thirteen columns; row below writes exactly these, in this order.
    out << "login,name,lab,done,total,percent,late,first_start,last_end,active_minutes,files,flags,after_hint" << eol;
    // The files a row is graded from: those in which the lab was chosen (the quiz played), or
    // all of the student's where there are none.
    const auto row = [&](const StudentRow& student, const std::string& id, int done, int total, int late,
                         const std::vector<const FileGrade*>& from, int afterHint) {
        Span span;
        // With no file that chose the lab or played the quiz, the span comes from all of the
        // student's files, so times and flags still appear.
        for (const FileGrade* f : from.empty() ? student.files : from)
            if (f->played) span.add(*f);
        // Without a login, the first file's name stands for the student.
        out << csvField(student.login.empty() ? student.files.front()->file : student.login) << "," << csvField(student.name)
            << "," << csvField(id) << "," << done << "," << total << "," << percentOf(done, total) << "," << late << ","
            << csvField(span.first) << "," << csvField(span.last) << "," << minutes(span.activeMs) << "," << span.files
            << "," << csvField(span.flags) << "," << afterHint << eol;
    };
    for (const StudentRow& student : s.students) {
        // Students with no graded file get no rows; the caller lists them.
        if (!student.graded) continue;
        for (const GradedLab* lab : s.labs) {
            std::vector<const FileGrade*> from;
            for (const FileGrade* f : student.files)
                if (f->played && f->checklists[static_cast<std::size_t>(lab - &labs()[0])].chosen) from.push_back(f);
            const ChecklistGrade* c = student.chosenLab(lab->id);
            // With a lab given, a student who never chose it still gets a row, with 0 done.
            if (!c && options.lab.empty()) continue;  // never chosen: no row, not a zero
            // The total comes from the lab's window, so a student who never chose the lab still
            // gets the full task count.
            row(student, lab->id, c ? c->best() : 0, static_cast<int>(lab->window->tasks.size()), lateOf(student, lab->id), from,
                afterHintOf(student, lab->id));
        }
        for (const QuizAverage& q : s.quizzes) {
            std::vector<const FileGrade*> from;
            // The files in which this quiz was played, for its times and flags.
            for (const FileGrade* f : student.files)
                if (std::any_of(f->quizzes.begin(), f->quizzes.end(), [&](const QuizGrade& r) { return r.id == q.id; }))
                    from.push_back(f);
            const auto it = student.quizzes.find(q.id);
            // Only students who played the quiz get a row; quizzes have no late or after-hint
            // counts, so both are 0.
            if (it != student.quizzes.end()) row(student, q.id, it->second.round->correct, it->second.round->questions, 0, from, 0);
        }
    }
}

void writeCsvFilesReport(std::ostream& out, const std::vector<FileGrade>& grades, const ReportOptions& options) {
    const char* eol = "\r\n";
    // Same thirteen columns as the gradebook sheet, with file, start and end in place of
    // first_start, last_end and files.
    out << "login,name,file,lab,done,total,percent,late,start,end,active_minutes,flags,after_hint" << eol;
    for (const FileGrade& g : grades) {
        const std::string who = csvField(g.login) + "," + csvField(g.name) + "," + csvField(g.file) + ",";
        // Start, end, active minutes and flags: four fields shared by every row of this file.
        const std::string when = csvField(isoTime(g.started)) + "," + csvField(isoTime(g.ended())) + "," +
                                 (g.played ? minutes(g.activeMs) : "") + "," + csvField(flagsText(g));
        if (!g.played) {  // no numbers: an import takes it for no grade, not for a zero
            // Lab empty, then five commas leave done, total, percent and late empty before the
            // shared fields and an empty after_hint.
            out << who << csvField("") << ",,,,," << when << "," << eol;
            continue;
        }
        bool any = false;
        for (const ChecklistGrade* c : reportedChecklists(g, options)) {
            // Windows ticked only in the background get no row unless a lab was given.
            if (!c->chosen && options.lab.empty()) continue;
            any = true;
            // A lab given but never chosen counts 0, even if some tasks were ticked in the
            // background.
            const int best = c->chosen ? c->best() : 0;
            // The late column counts every task marked late in the checklist.
            out << who << csvField(c->labId) << "," << best << "," << c->total() << "," << percentOf(best, c->total()) << ","
                << lateTasks(*c) << "," << when << "," << (c->chosen ? c->afterHint() : 0) << eol;
        }
        // Quizzes appear only when no lab filter is set; late and after_hint are written as 0.
        if (options.lab.empty())
            for (const QuizGrade& q : g.quizzes) {
                any = true;
                out << who << csvField(q.id) << "," << q.correct << "," << q.questions << ","
                    << percentOf(q.correct, q.questions) << ",0," << when << ",0" << eol;
            }
        // A played file with nothing to report still gets one row, numbers empty, so it is not
        // lost from the import.
        if (!any) out << who << csvField("") << ",,,,," << when << "," << eol;
    }
}

void writeHtmlReport(std::ostream& out, const std::vector<FileGrade>& grades, const ReportOptions& options) {
    const ClassSummary s = summarise(grades, options);
    // The policy loads nothing from outside and runs no script; only the inline style applies.
    out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
           "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'unsafe-inline'\">\n"
           "<title>Brevik class report</title>\n<style>"
        << kStyle << "</style>\n</head>\n<body>\n<h1>Brevik class report"
        << (options.lab.empty() ? "" : ": " + html(options.lab)) << "</h1>\n<p>" << s.files << " files, " << s.graded
        << " graded, " << s.students.size() << " students. Tasks done after a hint (marked \"after hint 1\" or \"after hint 2\"): "
        << classAfterHint(s) << ".";
    if (options.due)
        out << " Due " << html(options.dueText) << ": tasks first done after it are marked late"
            << (options.countLate ? " and counted." : " and not counted.");
    // clockTime writes minutes:seconds and adds hours past an hour, as in "1:02:03".
    out << " In a lab's matrix a cell gives the time a task was first ticked, from the start of the recording "
           "(minutes:seconds); &#10007; not done.</p>\n";

    // The grades: a row per student, the total and flags first, then each lab and quiz.
    out << "<h2>Grades</h2>\n<div class=\"scroll\">\n<table class=\"grades\">\n<thead>\n<tr><th class=\"who\">Student</th>"
           "<th>Total</th><th>Flags</th>";
    // Column heads show the lab id, with the challenge entry as tooltip; quizzes likewise with
    // their title.
    for (const GradedLab* lab : s.labs) out << "<th title=\"" << html(lab->entry) << "\">" << html(lab->id) << "</th>";
    for (const QuizAverage& q : s.quizzes) out << "<th title=\"" << html(q.title) << "\">" << html(q.id) << "</th>";
    out << "<th>Files</th></tr>\n</thead>\n<tbody>\n";
    const std::size_t columns = 3 + s.labs.size() + s.quizzes.size();
    for (const StudentRow& row : s.students) {
        out << "<tr>" << whoCell(row);
        // An ungraded student gets one grey cell with the first file's reason in place of the
        // numbers.
        if (!row.graded) {
            out << "<td colspan=\"" << columns - 1 << "\" class=\"bg note\">" << html(flagsText(*row.files.front()))
                << "</td></tr>\n";
            continue;
        }
        out << scoreCell(row.done, row.total) << flagsCell(row);
        for (const GradedLab* lab : s.labs) {
            const ChecklistGrade* c = row.chosenLab(lab->id);
            // Never chosen shows a dash; with a lab given it shows a zero score out of the
            // window's tasks instead.
            if (!c && options.lab.empty()) out << "<td class=\"bg\">&ndash;</td>";
            else out << scoreCell(c ? c->best() : 0, static_cast<int>(lab->window->tasks.size()));
        }
        for (const QuizAverage& q : s.quizzes) {
            const auto it = row.quizzes.find(q.id);
            if (it == row.quizzes.end()) out << "<td class=\"bg\">&ndash;</td>";
            else out << scoreCell(it->second.round->correct, it->second.round->questions);
        }
        out << "<td class=\"num\">" << row.files.size() << "</td></tr>\n";
    }
    // The two empty cells sit under Total and Flags, so the lab averages line up under their
    // columns.
    out << "</tbody>\n<tfoot>\n<tr><th class=\"who\">Class average</th><td></td><td></td>";
    // One average per lab, written in the same order as the lab columns above.
    for (const LabAverage& a : s.averages) out << "<td class=\"num\">" << a.percent() << "%</td>";
    for (const QuizAverage& q : s.quizzes) out << "<td class=\"num\">" << percentText(q.correct, q.questions) << "</td>";
    out << "<td></td></tr>\n</tfoot>\n</table>\n</div>\n<p class=\"muted\">A lab's cell: the tasks of its best file "
           "(best progress while the lab was chosen) of all; &ndash; never chosen. Each lab's tasks follow, one lab to "
           "a page when printed.</p>\n";

    // One matrix per lab: students down, tasks across, the total and flags kept on the left.
    for (const LabAverage& a : s.averages) {
        const GradedLab& lab = *a.lab;
        const std::size_t tasks = lab.window->tasks.size();
        out << "<section class=\"lab\">\n<h2>" << html(lab.id) << " &ndash; " << html(lab.entry) << "</h2>\n"
            << "<div class=\"labbody\">\n<div class=\"scroll\">\n<table class=\"matrix\">\n<thead>\n<tr><th class=\"who\">Student</th><th>Total</th>"
               "<th class=\"flags\">Flags</th>";
        // Tasks are numbered from 1 across the top, with the task text as tooltip; the legend
        // below lists the same texts in the same order.
        for (std::size_t t = 0; t < tasks; ++t)
            out << "<th title=\"" << html(lab.window->tasks[t].text) << "\">" << t + 1 << "</th>";
        out << "</tr>\n</thead>\n<tbody>\n";
        for (const StudentRow& row : s.students) {
            if (!row.graded) continue;
            const ChecklistGrade* c = row.chosenLab(lab.id);
            // Without a lab filter only students who chose the lab are listed, so never-chosen
            // rows do not pull the matrix down.
            if (!c && options.lab.empty()) continue;  // never chosen: in the grades above
            out << "<tr>" << whoCell(row) << scoreCell(c ? c->best() : 0, static_cast<int>(tasks)) << flagsCell(row);
            // One cell per task through taskCell, which shows a dash for every task when c is
            // null.
            for (std::size_t t = 0; t < tasks; ++t) out << taskCell(c, t);
            out << "</tr>\n";
        }
        // The footer gives, per task, the share of the lab's counted students who did it, out of
        // a.students.
        out << "</tbody>\n<tfoot>\n<tr><th class=\"who\">Done by (of " << a.students << ")</th><td class=\"num\">"
            << a.percent() << "%</td><td class=\"flags\"></td>";
        for (int done : a.doneByTask) out << "<td>" << percentText(done, a.students) << "</td>";
        out << "</tr>\n</tfoot>\n</table>\n</div>\n<ol class=\"legend\">";
        // An ordered list numbers from 1, matching the column heads.
        for (std::size_t t = 0; t < tasks; ++t) out << "<li>" << html(lab.window->tasks[t].text) << "</li>";
        out << "</ol>\n</div>\n</section>\n";
    }

    // One page per student: a summary of the best grades, times and flags, then each file.
    out << "<h2 class=\"students\">Students</h2>\n";
    for (const StudentRow& row : s.students) {
        // The name heads the section, with the key after it in small type; without a name the key
        // alone.
        out << "<section class=\"student\">\n<h2>" << html(row.name.empty() ? row.key() : row.name, 120);
        if (!row.name.empty()) out << " <small>(" << html(row.key(), 80) << ")</small>";
        out << "</h2>\n";
        // The summary table appears only for a graded student with at least one lab column or quiz
        // played.
        if (row.graded && (!s.labs.empty() || !row.quizzes.empty())) {
            // The late column where there is a due time.
            const std::string lateHead = options.due ? "<th>Done late only</th>" : "";
            // Header and cells both test options.due, so the late column appears in every row or
            // in none.
            const auto lateCell = [&](const std::string& text) { return options.due ? "<td class=\"num\">" + text + "</td>" : ""; };
            out << "<table class=\"summary\">\n<tr><th>Lab or quiz</th><th>Best</th>" << lateHead << "<th>From</th></tr>\n";
            for (const GradedLab* lab : s.labs) {
                const ChecklistGrade* c = row.chosenLab(lab->id);
                const int total = static_cast<int>(lab->window->tasks.size());
                out << "<tr><td>" << html(lab->id) << "</td>";
                // Without a lab filter a never-chosen lab shows "never chosen" in place of a score
                // and no source file.
                if (!c && options.lab.empty()) {
                    out << "<td class=\"bg\">never chosen</td>" << lateCell("") << "<td></td></tr>\n";
                    continue;
                }
                // The From cell names the file that gave the best progress; it is looked up only
                // when the lab was chosen.
                out << scoreCell(c ? c->best() : 0, total) << lateCell(std::to_string(lateOf(row, lab->id))) << "<td>"
                    << (c ? html(row.labFiles.at(lab->id)->file) : "") << "</td></tr>\n";
            }
            for (const auto& [id, best] : row.quizzes)
                out << "<tr><td>" << html(best.round->title) << "</td>"
                    << scoreCell(best.round->correct, best.round->questions) << lateCell("") << "<td>"
                    << html(best.file->file) << "</td></tr>\n";
            // The student's total over all labs and quizzes, from the summary.
            out << "<tr><th>Total</th>" << scoreCell(row.done, row.total) << lateCell("") << "<td></td></tr>\n</table>\n";
        }
        // Times and flags of every file, before the details.
        out << "<table class=\"times\">\n<tr><th>File</th><th>Runs (start &ndash; end)</th><th>Active</th><th>Flags</th></tr>\n";
        for (const FileGrade* g : row.files) {
            out << "<tr><td>" << html(g->file) << "</td>";
            // An unplayed file shows its reason across the remaining three cells.
            if (!g->played) {
                out << "<td colspan=\"3\" class=\"flag\">" << html(flagsText(*g)) << "</td></tr>\n";
                continue;
            }
            out << "<td>";
            for (std::size_t i = 0; i < g->runs.size(); ++i) {
                const Run& r = g->runs[i];
                // One line per run; a run whose start is unknown shows "start unknown" in place of
                // both times.
                out << (i ? "<br>" : "")
                    << (r.started.empty() ? std::string("start unknown") : html(r.started) + " &ndash; " + html(r.ended()));
            }
            out << "</td><td class=\"num\">" << minutes(g->activeMs) << " min</td><td class=\"flag\">";
            // One flag per line.
            for (std::size_t i = 0; i < g->flags.size(); ++i) out << (i ? "<br>" : "") << html(g->flags[i].text);
            out << "</td></tr>\n";
        }
        out << "</table>\n<div class=\"files\">\n";
        for (const FileGrade* g : row.files) {
            if (!g->played) continue;
            out << "<div class=\"file\">\n";
            const auto lists = reportedChecklists(*g, options);
            // A file heading is shown only when there are several files or the header has a host
            // or description to show.
            if (row.files.size() > 1 || !g->host.empty() || !g->description.empty()) {
                out << "<h3>" << html(g->file) << "</h3>\n<p class=\"muted\">";
                if (!g->description.empty()) out << html(g->description);
                if (!g->host.empty()) out << (g->description.empty() ? "" : "; ") << "host " << html(g->host, 80);
                out << "</p>\n";
            }
            std::string background;  // the labs never chosen, on one line
            for (const ChecklistGrade* c : lists)
                if (!c->chosen && options.lab.empty()) background += (background.empty() ? "" : ", ") + c->labId;
            if (!background.empty())
                out << "<p class=\"muted\">Ticked in the background, in labs never chosen (not graded): "
                    << html(background) << ".</p>\n";
            for (const ChecklistGrade* c : lists) {
                if (!c->chosen && options.lab.empty()) continue;
                // A lab given but never chosen in this file shows 0 done, with "(never chosen)" in
                // its heading.
                const int best = c->chosen ? c->best() : 0;
                out << "<h3>" << html(c->caption) << " [" << html(c->labId) << "]: " << best << " of " << c->total()
                    << " tasks" << (c->chosen ? "" : " (never chosen)") << "</h3>\n<table>\n"
                    << "<tr><th>Task</th><th>Done</th><th>First ticked</th><th>Text</th></tr>\n";
                for (const TaskGrade& t : c->tasks) {
                    // Only ticks while the lab was chosen count, and only if they are counted or
                    // were at least marked late.
                    const bool done = c->chosen && t.firstMs >= 0 && (t.best || t.late);
                    out << "<tr><td>" << html(t.id) << "</td>"
                        << (!done ? "<td class=\"no\">not done" : t.best ? "<td class=\"done\">done" : "<td class=\"late\">late, not counted")
                        << "</td><td>" << (done ? clockTime(t.firstMs) + marksHtml(t) : "") << "</td><td>" << html(t.text)
                        << (done && !t.done ? " <span class=\"muted\">(not ticked at the end)</span>" : "") << "</td></tr>\n";
                }
                out << "</table>\n";
            }
            if (!g->quizzes.empty()) {
                out << "<p>";
                for (const QuizGrade& q : g->quizzes)
                    out << html(q.title) << ": " << q.correct << " of " << q.questions << " correct (seed " << q.seed
                        << (q.answered < q.questions ? "; " + std::to_string(q.answered) + " answered" : std::string()) << ")<br>";
                out << "</p>\n";
            }
            out << "</div>\n";
        }
        out << "</div>\n</section>\n";
    }
    out << "</body>\n</html>\n";
}

}  // namespace brevik
