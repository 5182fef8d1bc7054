/*
 * Turns the per-file grades into one class view. summarise joins a student's graded files by
 * login, keeps each lab's best checklist and each quiz's best round, counts late tasks, and sums
 * each row's done and total. It then builds per-lab and per-quiz averages. The other functions
 * format cells, percents and flags from that result. Rows hold pointers into `grades` and into
 * `labs()`, so the grades vector must outlive the summary and must not be resized while the
 * summary is in use.
 */
#include "script/ReportSummary.h"

#include <algorithm>
#include <cstdio>

#include "engine/Echo.h"
#include "engine/challenges/Checklists.h"

namespace brevik {

// summarise gives every row at least one file, so `files.front()` has an element whenever the
// login is empty.
std::string StudentRow::key() const { return login.empty() ? files.front()->file : login; }

std::string quoted(const std::string& s, std::size_t most) { return echoed(s, most); }

const ChecklistGrade* StudentRow::chosenLab(const std::string& id) const {
    const auto it = labs.find(id);
    // Null when the id has no entry, when the entry is null (reading `labs` with `[]` leaves one),
    // or when the best checklist was not chosen.
    return it == labs.end() || !it->second || !it->second->chosen ? nullptr : it->second;
}

int percentOf(std::int64_t done, std::int64_t total) {
    // Whole percent with halves rounded up, in integers: (200·done + total) / (2·total) is the
    // floor of 100·done/total + ½. For 10 of 16 that is 2016 / 32 = 63. A total of zero or less
    // gives 0.
    return total <= 0 ? 0 : static_cast<int>((200 * done + total) / (2 * total));
}

std::string percentText(int done, int total) { return std::to_string(percentOf(done, total)) + "%"; }

int LabAverage::percent() const {
    // Widened to 64 bits before multiplying. The denominator is every task of every counted
    // student: 7 done by 3 students on 4 tasks gives percentOf(7, 12) = 1412 / 24 = 58.
    return percentOf(done, static_cast<std::int64_t>(students) * static_cast<std::int64_t>(doneByTask.size()));
}

std::string shortFlag(const Flag& f) { return f.other.empty() ? f.code : f.code + ": " + f.other; }

std::string shortFlags(const StudentRow& s) {
    std::vector<std::string> seen;
    std::string out;
    for (const StudentFlag& f : s.flags) {
        const std::string one = shortFlag(*f.flag);
        // Duplicates are compared after formatting, so one code naming two different files stays
        // twice. Output keeps first-seen order.
        if (std::find(seen.begin(), seen.end(), one) != seen.end()) continue;
        seen.push_back(one);
        out += (out.empty() ? "" : "; ") + one;
    }
    return out;
}

ClassSummary summarise(const std::vector<FileGrade>& grades, const ReportOptions& options) {
    ClassSummary s;
    s.files = static_cast<int>(grades.size());
    // Without a lab option, a lab is kept when some played file chose it. `&lab - &labs()[0]`
    // indexes `checklists`, which assumes they run parallel to `labs()`. With a lab option only
    // that id is kept, even if nobody chose it.
    for (const GradedLab& lab : labs()) {
        const bool wanted =
            options.lab.empty() ? std::any_of(grades.begin(), grades.end(), [&](const FileGrade& g) {
                return g.played && g.checklists[static_cast<std::size_t>(&lab - &labs()[0])].chosen;
            })
                                : lab.id == options.lab;
        if (wanted) s.labs.push_back(&lab);
    }

    // Stores indices, not pointers, because `push_back` on `students` can move the rows.
    std::map<std::string, std::size_t> byLogin;
    for (const FileGrade& g : grades) {
        if (g.played) ++s.graded;
        StudentRow* row = nullptr;
        // Only played files with a login are merged. Every other file gets its own row, graded
        // only if it was played.
        if (g.played && !g.login.empty()) {
            auto [it, added] = byLogin.emplace(g.login, s.students.size());
            if (added) s.students.push_back({});
            row = &s.students[it->second];
            row->login = g.login;
            row->graded = true;
        } else {
            s.students.push_back({});
            row = &s.students.back();
            row->login = g.login;
            row->graded = g.played;
        }
        row->files.push_back(&g);
        if (row->name.empty()) row->name = g.name;
        for (const Flag& f : g.flags) row->flags.push_back({&g, &f});
        // Flags and the name are taken from every file, but labs and quizzes only from played
        // ones.
        if (!g.played) continue;
        for (const ChecklistGrade& c : g.checklists) {
            auto& best = row->labs[c.labId];
            // A chosen checklist outranks any unchosen one: an unchosen list with 5 tasks ranks 5,
            // a chosen one with 0 ranks 1000. A null slot ranks -1, so the null that `[]` inserts
            // is always replaced. With the strict `>`, ties keep the earlier file.
            const auto rank = [](const ChecklistGrade* l) { return l ? (l->chosen ? 1000 : 0) + l->best() : -1; };
            if (rank(&c) > rank(best)) {
                best = &c;
                row->labFiles[c.labId] = &g;
            }
        }
        for (const QuizGrade& q : g.quizzes) {
            QuizBest& best = row->quizzes[q.id];
            // The round with the most correct answers wins; on a tie the earlier file stays.
            if (!best.round || q.correct > best.round->correct) best = {&q, &g};
        }
    }
    // Quizzes are listed only without a lab option. They are collected in first-seen order, then
    // sorted by id.
    if (options.lab.empty()) {
        // The quizzes played by anyone, by id.
        for (const FileGrade& g : grades)
            for (const QuizGrade& q : g.quizzes)
                if (std::none_of(s.quizzes.begin(), s.quizzes.end(), [&](const QuizAverage& a) { return a.id == q.id; }))
                    s.quizzes.push_back({q.id, q.title, 0, 0, 0});
        std::sort(s.quizzes.begin(), s.quizzes.end(), [](const QuizAverage& a, const QuizAverage& b) { return a.id < b.id; });
        for (QuizAverage& a : s.quizzes)
            for (const StudentRow& row : s.students)
                if (const auto it = row.quizzes.find(a.id); it != row.quizzes.end()) {
                    ++a.students;
                    a.correct += it->second.round->correct;
                    a.questions += it->second.round->questions;
                }
    }
    // A task counts as late when some chosen file has it late and no chosen file has it on time.
    // Late in file A but best in file B does not count. Every file of the row is checked, not only
    // the best one.
    for (StudentRow& row : s.students) {
        if (!row.graded) continue;
        for (const GradedLab* lab : s.labs) {
            const std::size_t l = static_cast<std::size_t>(lab - &labs()[0]);
            std::vector<char> onTime(lab->window->tasks.size(), 0), late(lab->window->tasks.size(), 0);
            for (const FileGrade* f : row.files) {
                if (!f->played || !f->checklists[l].chosen) continue;
                for (std::size_t t = 0; t < onTime.size(); ++t) {
                    const TaskGrade& task = f->checklists[l].tasks[t];
                    if (task.late) late[t] = 1;
                    else if (task.best) onTime[t] = 1;
                }
            }
            int count = 0;
            for (std::size_t t = 0; t < onTime.size(); ++t) count += late[t] && !onTime[t];
            row.late[lab->id] = count;
        }
        // Without a lab option only chosen labs add to the total. Take lab a (4 tasks, chosen, 3
        // best) and lab b (5 tasks, unchosen): the row is 3/4. With b given as the option, b
        // counts as 0/5.
        for (const GradedLab* lab : s.labs) {
            const ChecklistGrade* c = row.labs[lab->id];
            if (!options.lab.empty() || (c && c->chosen)) {
                row.done += c && c->chosen ? c->best() : 0;
                row.total += static_cast<int>(lab->window->tasks.size());
            }
        }
    }
    for (const GradedLab* lab : s.labs) {
        LabAverage avg{lab, 0, 0, std::vector<int>(lab->window->tasks.size(), 0)};
        for (const StudentRow& row : s.students) {
            if (!row.graded) continue;
            const auto it = row.labs.find(lab->id);
            const ChecklistGrade* c = it == row.labs.end() ? nullptr : it->second;
            const bool opened = c && c->chosen;
            // With a lab option, every graded student is in the denominator even if they never
            // opened the lab.
            if (!opened && options.lab.empty()) continue;
            ++avg.students;
            if (!opened) continue;
            avg.done += c->best();
            for (std::size_t t = 0; t < c->tasks.size(); ++t) avg.doneByTask[t] += c->tasks[t].best ? 1 : 0;
        }
        s.averages.push_back(std::move(avg));
    }
    return s;
}

std::string summaryCell(const StudentRow& s, const GradedLab& lab, const ReportOptions& options) {
    const auto it = s.labs.find(lab.id);
    const ChecklistGrade* c = it == s.labs.end() ? nullptr : it->second;
    const std::string total = std::to_string(lab.window->tasks.size());
    if (c && c->chosen) return std::to_string(c->best()) + "/" + total;
    if (!options.lab.empty()) return "0/" + total;
    if (c) {
        // Counts tasks ticked while another lab was chosen, or still ticked at the end. The same
        // rule is used by the per-file text.
        const int background = static_cast<int>(std::count_if(c->tasks.begin(), c->tasks.end(), [](const TaskGrade& t) {
            return t.backgroundMs >= 0 || t.done;
        }));
        if (background > 0) return "(" + std::to_string(background) + "/" + total + ")";
    }
    return "-";
}

int afterHintOf(const StudentRow& row, const std::string& lab) {
    const ChecklistGrade* c = row.chosenLab(lab);
    return c ? c->afterHint() : 0;
}

// Only graded rows and the labs the summary shows are counted.
int classAfterHint(const ClassSummary& s) {
    int n = 0;
    for (const StudentRow& row : s.students)
        if (row.graded)
            for (const GradedLab* lab : s.labs) n += afterHintOf(row, lab->id);
    return n;
}

}  // namespace brevik
