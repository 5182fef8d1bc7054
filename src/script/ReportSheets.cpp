// The report for a spreadsheet or gradebook (CSV) and as one self-contained page (HTML).
#include <algorithm>
#include <cstdio>
#include <ostream>

#include "Labs.h"
#include "Report.h"
#include "ReportSummary.h"
#include "challenges/Checklists.h"

namespace brevik {

namespace {

// One CSV field, always quoted. A field that a spreadsheet would take for a formula (= + - @,
// or a tab or carriage return first) gets a leading apostrophe, so that it stays text.
std::string csvField(const std::string& raw) {
    const std::string s = quoted(raw, 2000);
    std::string out = "\"";
    if (!s.empty() && std::string_view("=+-@\t\r").find(s[0]) != std::string_view::npos) out += '\'';
    for (char c : s) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

// "2026-01-05T10:00:00+0100" as a spreadsheet reads a date and time: "2026-01-05 10:00:00".
std::string sheetTime(const std::string& t) {
    if (t.size() < 19 || t[10] != 'T') return t;
    return t.substr(0, 10) + " " + t.substr(11, 8);
}

std::string flagsText(const FileGrade& g) {
    std::string out;
    if (!g.played) out = "not graded: " + (g.errorLine > 0 ? "line " + std::to_string(g.errorLine) + ": " : "") + g.error;
    for (const Flag& f : g.flags) out += (out.empty() ? "" : "; ") + f.text;
    return out;
}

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

const ChecklistGrade* labOf(const StudentRow& row, const GradedLab& lab) {
    const auto it = row.labs.find(lab.id);
    return it == row.labs.end() || !it->second->chosen ? nullptr : it->second;
}

constexpr const char* kStyle = R"(
body { font-family: "Liberation Sans", Arial, sans-serif; font-size: 11pt; margin: 1.5em; color: #111; }
h1 { font-size: 16pt; } h2 { font-size: 13pt; margin-top: 1.6em; } h3 { font-size: 12pt; }
table { border-collapse: collapse; margin: 0.5em 0; }
th, td { border: 1px solid #999; padding: 2px 5px; text-align: left; vertical-align: top; }
table.matrix td { text-align: center; font-size: 9pt; min-width: 2.6em; }
table.matrix td.num, table.matrix td:last-child { white-space: nowrap; }
table.matrix th.task { font-size: 9pt; text-align: center; }
table.matrix td.note { text-align: left; }
td.done { background: #cfe8cf; } td.no { background: #f4dede; color: #933; } td.bg { background: #eee; color: #555; }
td.num { text-align: right; }
td.hint { background: #fdf0c4; }
.flag { color: #8a4b00; } .muted { color: #555; } small { font-weight: normal; }
section.student { border-top: 2px solid #333; margin-top: 2em; }
@media print { section.student { break-before: page; border-top: none; } h2.students { display: none; }
  td.done, td.no, td.bg { print-color-adjust: exact; -webkit-print-color-adjust: exact; } }
)";

}  // namespace

void writeCsvReport(std::ostream& out, const std::vector<FileGrade>& grades, const ReportOptions& options) {
    const char* eol = "\r\n";
    out << "login,name,file,lab,done,total,percent,start,end,active_minutes,flags,after_hint" << eol;
    for (const FileGrade& g : grades) {
        const std::string who = csvField(g.login) + "," + csvField(g.name) + "," + csvField(g.file) + ",";
        const std::string when = csvField(sheetTime(g.started)) + "," + csvField(sheetTime(g.ended())) + "," +
                                 std::to_string((g.activeMs + 30000) / 60000) + "," + csvField(flagsText(g));
        std::vector<const ChecklistGrade*> rows;
        if (g.played)
            for (const ChecklistGrade* c : reportedChecklists(g, options))
                if (c->chosen || !options.lab.empty()) rows.push_back(c);
        if (rows.empty()) {
            const GradedLab* lab = options.lab.empty() ? nullptr : findLab(options.lab);
            const int total = lab ? static_cast<int>(lab->window->tasks.size()) : 0;
            out << who << csvField(lab ? lab->id : "") << ",0," << total << ",0," << when << ",0" << eol;
            continue;
        }
        for (const ChecklistGrade* c : rows) {
            const int best = c->chosen ? c->best() : 0;
            out << who << csvField(c->labId) << "," << best << "," << c->total() << ","
                << static_cast<int>(100.0 * best / c->total() + 0.5) << "," << when << "," << (c->chosen ? c->afterHint() : 0)
                << eol;
        }
    }
}

void writeHtmlReport(std::ostream& out, const std::vector<FileGrade>& grades, const ReportOptions& options) {
    const ClassSummary s = summarise(grades, options);
    out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'unsafe-inline'\">\n"
           "<title>Brevik class report</title>\n<style>"
        << kStyle << "</style>\n</head>\n<body>\n<h1>Brevik class report"
        << (options.lab.empty() ? "" : ": " + html(options.lab)) << "</h1>\n<p>" << s.files << " files, " << s.graded
        << " graded, " << s.students.size() << " students. A cell gives the time a task was first ticked, from the "
           "start of the recording (minutes:seconds), with H1 or H2 when it was done after a hint of that level; &#10007; not "
           "done; &ndash; lab not chosen. Tasks done after a hint: "
        << s.afterHint << ".</p>\n";

    // The class matrix: students down, tasks across.
    out << "<h2>Class matrix</h2>\n<table class=\"matrix\">\n<thead>\n<tr><th rowspan=\"2\">Student</th>";
    for (const GradedLab* lab : s.labs)
        out << "<th colspan=\"" << lab->window->tasks.size() << "\" title=\"" << html(lab->entry) << "\">" << html(lab->id)
            << "</th>";
    out << "<th rowspan=\"2\">Total</th><th rowspan=\"2\">Flags</th></tr>\n<tr>";
    for (const GradedLab* lab : s.labs)
        for (std::size_t t = 0; t < lab->window->tasks.size(); ++t)
            out << "<th class=\"task\" title=\"" << html(lab->window->tasks[t].text) << "\">" << t + 1 << "</th>";
    out << "</tr>\n</thead>\n<tbody>\n";
    for (const StudentRow& row : s.students) {
        out << "<tr><th>" << html(row.key(), 80);
        if (!row.name.empty()) out << "<br><small>" << html(row.name, 80) << "</small>";
        out << "</th>";
        int columns = 0;
        for (const GradedLab* lab : s.labs) columns += static_cast<int>(lab->window->tasks.size());
        if (!row.graded) {
            out << "<td colspan=\"" << columns + 2 << "\" class=\"bg note\">" << html(flagsText(*row.files.front()))
                << "</td></tr>\n";
            continue;
        }
        for (const GradedLab* lab : s.labs) {
            const ChecklistGrade* c = labOf(row, *lab);
            for (std::size_t t = 0; t < lab->window->tasks.size(); ++t) {
                if (!c) out << "<td class=\"bg\">&ndash;</td>";
                else if (c->tasks[t].afterHint())
                    out << "<td class=\"done hint\" title=\"done " << hintMark(c->tasks[t]) << "\">" << clockTime(c->tasks[t].firstMs)
                        << " H" << c->tasks[t].hintLevel << "</td>";
                else if (c->tasks[t].best) out << "<td class=\"done\">" << clockTime(c->tasks[t].firstMs) << "</td>";
                else out << "<td class=\"no\">&#10007;</td>";
            }
        }
        out << "<td class=\"num\">" << row.done << "/" << row.total << " " << percentText(row.done, row.total) << "</td><td>";
        // The flags by code; the student's section gives them in full.
        std::string codes;
        for (const FileGrade* f : row.files)
            for (const Flag& flag : f->flags)
                if (codes.find(flag.code) == std::string::npos) codes += (codes.empty() ? "" : " ") + flag.code;
        out << "<span class=\"flag\">" << html(codes) << "</span></td></tr>\n";
    }
    out << "</tbody>\n<tfoot>\n<tr><th>Class</th>";
    for (const LabAverage& a : s.averages)
        for (int done : a.doneByTask) out << "<td>" << percentText(done, a.students) << "</td>";
    out << "<td></td><td></td></tr>\n</tfoot>\n</table>\n";

    // Averages per lab, and the tasks by number.
    out << "<h2>Averages per lab</h2>\n<table>\n<tr><th>Lab</th><th>Challenge</th><th>Students</th><th>Average</th>"
           "<th>Tasks done after a hint</th></tr>\n";
    for (const LabAverage& a : s.averages) {
        char pct[16];
        std::snprintf(pct, sizeof pct, "%.0f%%", a.percent);
        out << "<tr><td>" << html(a.lab->id) << "</td><td>" << html(a.lab->entry) << "</td><td class=\"num\">"
            << a.students << "</td><td class=\"num\">" << pct << "</td><td class=\"num\">" << a.afterHint << "</td></tr>\n";
    }
    out << "</table>\n";
    for (const LabAverage& a : s.averages) {
        out << "<h3>" << html(a.lab->id) << " &ndash; " << html(a.lab->window->caption) << "</h3>\n<table>\n"
            << "<tr><th>Task</th><th>Text</th><th>Done by</th><th>After a hint</th></tr>\n";
        for (std::size_t t = 0; t < a.doneByTask.size(); ++t)
            out << "<tr><td>" << html(taskId(*a.lab, t)) << "</td><td>" << html(a.lab->window->tasks[t].text)
                << "</td><td class=\"num\">" << a.doneByTask[t] << " of " << a.students << " ("
                << percentText(a.doneByTask[t], a.students) << ")</td><td class=\"num\">" << a.afterHintByTask[t] << "</td></tr>\n";
        out << "</table>\n";
    }

    // One printable section per student.
    out << "<h2 class=\"students\">Students</h2>\n";
    for (const StudentRow& row : s.students) {
        out << "<section class=\"student\">\n<h2>" << html(row.key(), 120);
        if (!row.name.empty()) out << " <small>(" << html(row.name, 80) << ")</small>";
        out << "</h2>\n";
        for (const FileGrade* g : row.files) {
            out << "<p><b>File:</b> " << html(g->file);
            if (!g->played) {
                out << "<br><span class=\"flag\">" << html(flagsText(*g)) << "</span></p>\n";
                continue;
            }
            if (!g->host.empty()) out << "<br><b>Host:</b> " << html(g->host, 80);
            if (!g->started.empty())
                out << "<br><b>Started:</b> " << html(g->started, 40) << " &nbsp; <b>Ended:</b> " << html(g->ended(), 40);
            out << "<br><b>Active:</b> " << (g->activeMs + 30000) / 60000 << " min of "
                << (g->recordedMs + 30000) / 60000 << " min recorded";
            for (const Flag& f : g->flags) out << "<br><span class=\"flag\">Flag: " << html(f.text) << "</span>";
            out << "</p>\n";
            const auto lists = reportedChecklists(*g, options);
            std::string background;  // the labs never chosen, on one line
            for (const ChecklistGrade* c : lists)
                if (!c->chosen && options.lab.empty()) background += (background.empty() ? "" : ", ") + c->labId;
            if (!background.empty())
                out << "<p class=\"muted\">Ticked in the background, in labs never chosen (not graded): "
                    << html(background) << ".</p>\n";
            for (const ChecklistGrade* c : lists) {
                if (!c->chosen && options.lab.empty()) continue;
                const int best = c->chosen ? c->best() : 0;
                out << "<h3>" << html(c->caption) << " [" << html(c->labId) << "]: " << best << " of " << c->total()
                    << " tasks" << (c->chosen ? "" : " (never chosen)")
                    << (c->chosen && c->afterHint() > 0 ? ", " + std::to_string(c->afterHint()) + " of them after a hint" : "")
                    << "</h3>\n<table>\n"
                    << "<tr><th>Task</th><th>Done</th><th>First ticked</th><th>Text</th></tr>\n";
                for (const TaskGrade& t : c->tasks) {
                    const bool done = c->chosen && t.best;
                    out << "<tr><td>" << html(t.id) << "</td>"
                        << (done && t.afterHint() ? "<td class=\"done hint\">done " + hintMark(t)
                            : done               ? std::string("<td class=\"done\">done")
                                                 : std::string("<td class=\"no\">not done"))
                        << "</td><td>" << (done ? clockTime(t.firstMs) : "") << "</td><td>" << html(t.text)
                        << (done && !t.done ? " <span class=\"muted\">(not ticked at the end)</span>" : "") << "</td></tr>\n";
                }
                out << "</table>\n";
            }
        }
        out << "</section>\n";
    }
    out << "</body>\n</html>\n";
}

}  // namespace brevik
