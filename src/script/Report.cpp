#include "Report.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <set>

#include "Echo.h"
#include "EntryObserver.h"
#include "Json.h"
#include "Script.h"
#include "Simulator.h"
#include "console/Keys.h"
#include "challenges/ChallengeSetup.h"
#include "challenges/Checklists.h"

namespace brevik {

namespace {

// A checklist window and the challenge list entry that shows it, in list order.
struct ChecklistOfChallenge {
    int position;
    const ChecklistWindow* window;
};

const std::vector<ChecklistOfChallenge>& checklistsInListOrder() {
    static const std::vector<ChecklistOfChallenge> order = [] {
        std::vector<ChecklistOfChallenge> out;
        const auto& catalogue = challengeCatalogue();
        for (std::size_t p = 0; p < catalogue.size(); ++p)
            for (const char* form : catalogue[p].windowsShown)
                if (const ChecklistWindow* w = findChecklistWindow(form)) out.push_back({static_cast<int>(p), w});
        return out;
    }();
    return order;
}

// The challenges chosen while the script plays.
struct ChoiceWatch : EntryObserver {
    std::set<int> chosen;
    void chose(int entry) override { chosen.insert(entry); }
};

// The list entry without its chapter: "Chapter 2 - Static Routes" gives "Static Routes".
std::string shortName(const std::string& entry) {
    const auto dash = entry.find(" - ");
    return dash == std::string::npos ? entry : entry.substr(dash + 3);
}

std::string duration(std::int64_t ms) {
    const std::int64_t s = ms / 1000;
    if (s < 60) return std::to_string(s) + " s";
    if (s < 3600) return std::to_string(s / 60) + " min " + std::to_string(s % 60) + " s";
    return std::to_string(s / 3600) + " h " + std::to_string(s / 60 % 60) + " min";
}

std::string notGraded(const FileGrade& g) {
    return g.errorLine > 0 ? "line " + std::to_string(g.errorLine) + ": " + g.error : g.error;
}

int width(const std::string& s) {
    int n = 0;
    forEachCharacter(s, [&](std::string_view) { ++n; });
    return n;
}

std::string padded(const std::string& s, int to) { return s + std::string(std::max(0, to - width(s)), ' '); }

void writeOne(std::ostream& out, const FileGrade& g) {
    out << "== " << echoed(g.file, 400) << " ==\n";
    if (!g.played) {
        out << "Not graded: " << notGraded(g) << "\n";
        return;
    }
    if (!g.description.empty()) out << g.description << " (" << duration(g.recordedMs) << " recorded)\n";
    if (g.checklists.empty()) out << "No checklist was loaded.\n";
    for (const ChecklistGrade& c : g.checklists) {
        out << "\n" << c.caption << ": " << c.done() << " of " << c.tasks.size() << " tasks";
        if (!c.chosen) out << " (\"" << c.challenge << "\" was not chosen: ticked in the background)";
        out << "\n";
        for (const TaskGrade& t : c.tasks) out << (t.done ? "  done      " : "  not done  ") << t.text << "\n";
    }
    writeQuizText(out, g.quizzes);
}

void writeSummary(std::ostream& out, const std::vector<FileGrade>& grades) {
    // One column per checklist loaded in any file, in the order of the challenge list.
    std::vector<const ChecklistOfChallenge*> columns;
    for (const ChecklistOfChallenge& c : checklistsInListOrder()) {
        const bool used = std::any_of(grades.begin(), grades.end(), [&](const FileGrade& g) {
            return std::any_of(g.checklists.begin(), g.checklists.end(),
                               [&](const ChecklistGrade& l) { return l.form == c.window->form; });
        });
        if (used) columns.push_back(&c);
    }
    const auto graded = std::count_if(grades.begin(), grades.end(), [](const FileGrade& g) { return g.played; });
    out << "\n== Summary: " << grades.size() << " files, " << graded << " graded ==\n";

    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> header{"file"};
    for (const auto* c : columns) header.push_back(shortName(challengeCatalogue()[c->position].entry));
    rows.push_back(header);
    bool background = false;
    for (const FileGrade& g : grades) {
        std::vector<std::string> row{echoed(g.file, 400)};
        if (!g.played) {
            row.push_back("not graded: " + notGraded(g));
        } else {
            for (const auto* c : columns) {
                auto it = std::find_if(g.checklists.begin(), g.checklists.end(),
                                       [&](const ChecklistGrade& l) { return l.form == c->window->form; });
                if (it == g.checklists.end()) {
                    row.push_back("-");
                    continue;
                }
                std::string cell = std::to_string(it->done()) + "/" + std::to_string(it->tasks.size());
                if (!it->chosen) cell = "(" + cell + ")", background = true;
                row.push_back(cell);
            }
        }
        rows.push_back(row);
    }
    // A file that was not graded has its message in place of the columns: only its name counts
    // for the widths.
    std::vector<int> widths(header.size(), 0);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const bool cells = r == 0 || grades[r - 1].played;
        for (std::size_t i = 0; i < (cells ? rows[r].size() : 1); ++i) widths[i] = std::max(widths[i], width(rows[r][i]));
    }
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i)
            line += (i + 1 < row.size() ? padded(row[i], widths[i]) + "  " : row[i]);
        out << line << "\n";
    }
    if (background) out << "(n/m): the challenge was not chosen; its checklist was ticked in the background.\n";
}

}  // namespace

int ChecklistGrade::done() const {
    return static_cast<int>(std::count_if(tasks.begin(), tasks.end(), [](const TaskGrade& t) { return t.done; }));
}

FileGrade gradeScript(std::istream& in, const std::string& file) {
    FileGrade grade;
    grade.file = file;
    ScriptPlayer player;
    ChoiceWatch watch;
    Simulator& sim = player.simulator();
    sim.setObserver(&watch);
    const PlayOutcome outcome = playLines(in, player, nullptr);
    sim.setObserver(nullptr);
    grade.description = outcome.description;
    grade.recordedMs = player.waited();
    if (!outcome.played()) {
        grade.errorLine = outcome.readFailed ? 0 : outcome.line;
        grade.error = outcome.message;
        return grade;
    }
    grade.played = true;
    for (const ChecklistOfChallenge& c : checklistsInListOrder()) {
        const ChecklistWindow& w = *c.window;
        if (!sim.windows.isLoaded(w.form)) continue;
        ChecklistGrade list{w.form, w.caption, challengeCatalogue()[c.position].entry, watch.chosen.count(c.position) > 0, {}};
        for (const ChecklistTask& t : w.tasks) list.tasks.push_back({t.control, t.text, sim.checklists.value(w.form, t.control) == 1});
        grade.checklists.push_back(std::move(list));
    }
    grade.quizzes = gradeQuizzes(sim);
    return grade;
}

FileGrade gradeFile(const std::string& path) {
    if (path == "-") return gradeScript(std::cin, "-");
    std::ifstream file;
    FileGrade failed;
    if (!openScript(path, file, failed.error)) {
        failed.file = path;
        return failed;
    }
    return gradeScript(file, path);
}

void writeTextReport(std::ostream& out, const std::vector<FileGrade>& grades) {
    for (std::size_t i = 0; i < grades.size(); ++i) {
        if (i > 0) out << "\n";
        writeOne(out, grades[i]);
    }
    if (grades.size() > 1) writeSummary(out, grades);
}

void writeJsonReport(std::ostream& out, const std::vector<FileGrade>& grades) {
    JsonWriter j;
    j.beginObject();
    j.key("files").beginArray();
    int graded = 0;
    for (const FileGrade& g : grades) {
        j.beginObject();
        j.key("file").value(g.file);
        j.key("played").value(g.played);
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
        j.key("checklists").beginArray();
        for (const ChecklistGrade& c : g.checklists) {
            j.beginObject();
            j.key("form").value(c.form);
            j.key("caption").value(c.caption);
            j.key("challenge").value(c.challenge);
            j.key("chosen").value(c.chosen);
            j.key("done").value(c.done());
            j.key("total").value(static_cast<int>(c.tasks.size()));
            j.key("tasks").beginArray();
            for (const TaskGrade& t : c.tasks) {
                j.beginObject();
                j.key("control").value(t.control);
                j.key("text").value(t.text);
                j.key("done").value(t.done);
                j.endObject();
            }
            j.endArray();
            j.endObject();
        }
        j.endArray();
        writeQuizJson(j, g.quizzes);
        j.endObject();
    }
    j.endArray();
    j.key("graded").value(graded);
    j.key("notGraded").value(static_cast<int>(grades.size()) - graded);
    j.endObject();
    out << j.str() << "\n";
}

}  // namespace brevik
