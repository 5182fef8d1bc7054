#include "ReportSummary.h"

#include <algorithm>
#include <cstdio>

#include "Echo.h"
#include "challenges/Checklists.h"

namespace brevik {

std::string StudentRow::key() const { return login.empty() ? files.front()->file : login; }

std::string quoted(const std::string& s, std::size_t most) { return echoed(s, most); }

std::string percentText(int done, int total) {
    if (total == 0) return "0%";
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d%%", static_cast<int>(100.0 * done / total + 0.5));
    return buf;
}

ClassSummary summarise(const std::vector<FileGrade>& grades, const ReportOptions& options) {
    ClassSummary s;
    s.files = static_cast<int>(grades.size());
    for (const GradedLab& lab : labs()) {
        const bool wanted =
            options.lab.empty() ? std::any_of(grades.begin(), grades.end(), [&](const FileGrade& g) {
                return g.played && g.checklists[static_cast<std::size_t>(&lab - &labs()[0])].chosen;
            })
                                : lab.id == options.lab;
        if (wanted) s.labs.push_back(&lab);
    }

    std::map<std::string, std::size_t> byLogin;
    for (const FileGrade& g : grades) {
        if (g.played) ++s.graded;
        StudentRow* row = nullptr;
        if (g.played && !g.login.empty()) {
            auto [it, added] = byLogin.emplace(g.login, s.students.size());
            if (added) s.students.push_back({g.login, g.name, {}, true, {}, 0, 0});
            row = &s.students[it->second];
        } else {
            s.students.push_back({g.login, g.name, {}, g.played, {}, 0, 0});
            row = &s.students.back();
        }
        row->files.push_back(&g);
        if (row->name.empty()) row->name = g.name;
        if (!g.played) continue;
        for (const ChecklistGrade& c : g.checklists) {
            auto& best = row->labs[c.labId];
            const auto rank = [](const ChecklistGrade* l) { return l ? (l->chosen ? 1000 : 0) + l->best() : -1; };
            if (rank(&c) > rank(best)) best = &c;
        }
    }
    for (StudentRow& row : s.students) {
        if (!row.graded) continue;
        for (const GradedLab* lab : s.labs) {
            const ChecklistGrade* c = row.labs[lab->id];
            if (!options.lab.empty() || (c && c->chosen)) {
                row.done += c && c->chosen ? c->best() : 0;
                row.afterHint += c && c->chosen ? c->afterHint() : 0;
                row.total += static_cast<int>(lab->window->tasks.size());
            }
        }
    }
    for (const GradedLab* lab : s.labs) {
        LabAverage avg{lab, 0, 0, std::vector<int>(lab->window->tasks.size(), 0), std::vector<int>(lab->window->tasks.size(), 0)};
        double sum = 0;
        for (const StudentRow& row : s.students) {
            if (!row.graded) continue;
            const auto it = row.labs.find(lab->id);
            const ChecklistGrade* c = it == row.labs.end() ? nullptr : it->second;
            const bool opened = c && c->chosen;
            if (!opened && options.lab.empty()) continue;
            ++avg.students;
            if (!opened) continue;
            sum += 100.0 * c->best() / c->total();
            for (std::size_t t = 0; t < c->tasks.size(); ++t) {
                avg.doneByTask[t] += c->tasks[t].best ? 1 : 0;
                avg.afterHintByTask[t] += c->tasks[t].afterHint() ? 1 : 0;
            }
            avg.afterHint += c->afterHint();
        }
        avg.percent = avg.students ? sum / avg.students : 0;
        s.afterHint += avg.afterHint;
        s.averages.push_back(std::move(avg));
    }
    return s;
}

std::string hintMark(const TaskGrade& t) { return t.afterHint() ? "after hint " + std::to_string(t.hintLevel) : ""; }

std::string summaryCell(const StudentRow& s, const GradedLab& lab, const ReportOptions& options) {
    const auto it = s.labs.find(lab.id);
    const ChecklistGrade* c = it == s.labs.end() ? nullptr : it->second;
    const std::string total = std::to_string(lab.window->tasks.size());
    if (c && c->chosen) return std::to_string(c->best()) + "/" + total;
    if (!options.lab.empty()) return "0/" + total;
    if (c) {
        const int background = static_cast<int>(std::count_if(c->tasks.begin(), c->tasks.end(), [](const TaskGrade& t) {
            return t.backgroundMs >= 0 || t.done;
        }));
        if (background > 0) return "(" + std::to_string(background) + "/" + total + ")";
    }
    return "-";
}

}  // namespace brevik
