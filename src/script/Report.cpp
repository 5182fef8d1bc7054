#include "script/Report.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <map>
#include <set>

#include "engine/Echo.h"
#include "script/Events.h"
#include "script/Labs.h"
#include "script/LineReader.h"
#include "script/Script.h"
#include "engine/Simulator.h"
#include "engine/challenges/Checklists.h"

namespace brevik {

namespace {

constexpr std::int64_t kMostCountedGap = 5 * 60 * 1000;  // active time: a gap counts up to this

// What a file that is not a regular file is, in words.
std::string kindOfFile(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO (named pipe), not a regular file";
    if (S_ISCHR(mode)) return "a character device, not a regular file";
    if (S_ISBLK(mode)) return "a block device, not a regular file";
    if (S_ISSOCK(mode)) return "a socket, not a regular file";
    return "not a regular file";
}

// Reads a whole regular file without ever waiting on it: opened non-blocking, checked with
// fstat before any read.
bool readWholeFile(const std::string& path, std::string& data, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = "cannot read " + echoed(path) + ": " + std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "cannot read " + echoed(path) + ": it is " + (S_ISREG(st.st_mode) ? "not readable" : kindOfFile(st.st_mode));
        ::close(fd);
        return false;
    }
    data.clear();
    data.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            error = "cannot read " + echoed(path) + ": " + std::strerror(errno);
            ::close(fd);
            return false;
        }
        data.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

// FNV-1a, 64 bits.
void hashInto(std::uint64_t& h, std::string_view s) {
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    h ^= '\n';
    h *= 1099511628211ull;
}
constexpr std::uint64_t kHashStart = 14695981039346656037ull;

bool digits(std::string_view s, std::size_t at, std::size_t n, int& value) {
    value = 0;
    if (at + n > s.size()) return false;
    for (std::size_t i = at; i < at + n; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        value = value * 10 + (s[i] - '0');
    }
    return true;
}

// "2026-01-05T10:00:00" (or with a blank for the T, or without the seconds when `seconds` is
// optional): the fields, checked; `used` is how many characters they took.
bool dateAndTime(std::string_view s, bool secondsOptional, std::tm& t, std::size_t& used) {
    int y, mo, d, h, mi, sec = 0;
    if (!digits(s, 0, 4, y) || s.size() < 16 || s[4] != '-' || !digits(s, 5, 2, mo) || s[7] != '-' ||
        !digits(s, 8, 2, d) || (s[10] != 'T' && s[10] != ' ') || !digits(s, 11, 2, h) || s[13] != ':' ||
        !digits(s, 14, 2, mi))
        return false;
    used = 16;
    if (s.size() > 16 && s[16] == ':') {
        if (!digits(s, 17, 2, sec)) return false;
        used = 19;
    } else if (!secondsOptional) {
        return false;
    }
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mo < 1 || mo > 12 || d < 1 || d > kDays[mo - 1] || h > 23 || mi > 59 || sec > 59) return false;
    t = {};
    t.tm_year = y - 1900;
    t.tm_mon = mo - 1;
    t.tm_mday = d;
    t.tm_hour = h;
    t.tm_min = mi;
    t.tm_sec = sec;
    return true;
}

// "+0100", "+01:00", "-0530", "Z": the offset from UTC in seconds.
bool utcOffset(std::string_view z, int& offset) {
    if (z == "Z") {
        offset = 0;
        return true;
    }
    int hh, mm;
    if (z.size() < 5 || (z[0] != '+' && z[0] != '-') || !digits(z, 1, 2, hh)) return false;
    if (z.size() == 5 ? !digits(z, 3, 2, mm) : (z.size() != 6 || z[3] != ':' || !digits(z, 4, 2, mm))) return false;
    if (hh > 23 || mm > 59) return false;
    offset = (z[0] == '-' ? -1 : 1) * (hh * 3600 + mm * 60);
    return true;
}

// The time stamp a description or a comment gives after ", started ", up to the first blank;
// "" where it holds none.
std::string startedIn(std::string_view line) {
    const auto at = line.rfind(", started ");
    if (at == std::string_view::npos) return {};
    std::string_view stamp = line.substr(at + 10);
    stamp = stamp.substr(0, stamp.find_first_of(" \t,;"));
    std::int64_t seconds;
    int offset;
    return parseTimeStamp(stamp, seconds, offset) ? std::string(stamp) : std::string();
}

// Header field lines: "# login: alice".
bool headerField(std::string_view line, std::string_view key, std::string& value) {
    if (!line.starts_with("# ") || line.substr(2, key.size()) != key || line.substr(2 + key.size(), 2) != ": ")
        return false;
    value = std::string(line.substr(4 + key.size()));
    return true;
}

// Watches the checklists after each event and keeps each task's first tick.
struct ProgressWatch {
    struct Watched {
        const GradedLab* lab;
        std::vector<std::int64_t> first, background;
        std::vector<int> run;  // of the first tick
        std::vector<int> hint;  // the highest hint level shown before the first tick
    };
    std::vector<Watched> watched;
    ProgressWatch() {
        for (const GradedLab& lab : labs())
            watched.push_back({&lab, std::vector<std::int64_t>(lab.window->tasks.size(), -1),
                               std::vector<std::int64_t>(lab.window->tasks.size(), -1),
                               std::vector<int>(lab.window->tasks.size(), -1),
                               std::vector<int>(lab.window->tasks.size(), 0)});
    }
    void look(const Simulator& sim, std::int64_t now, int run) {
        const int selected = sim.panel.challengeSelected;
        for (Watched& l : watched) {
            const ChecklistWindow& w = *l.lab->window;
            if (!sim.windows.isLoaded(w.form)) continue;
            const bool chosen = selected == l.lab->position;
            auto& times = chosen ? l.first : l.background;
            for (std::size_t i = 0; i < w.tasks.size(); ++i)
                if (times[i] < 0 && sim.checklists.value(w.form, w.tasks[i].control) == 1) {
                    times[i] = now;
                    if (chosen) l.run[i] = run;
                }
        }
    }
};

}  // namespace

int ChecklistGrade::done() const {
    return static_cast<int>(std::count_if(tasks.begin(), tasks.end(), [](const TaskGrade& t) { return t.done; }));
}

int ChecklistGrade::afterHint() const {
    return static_cast<int>(std::count_if(tasks.begin(), tasks.end(), [](const TaskGrade& t) { return t.afterHint(); }));
}

int ChecklistGrade::best() const {
    return static_cast<int>(std::count_if(tasks.begin(), tasks.end(), [](const TaskGrade& t) { return t.best; }));
}

bool parseTimeStamp(std::string_view text, std::int64_t& seconds, int& offset) {
    std::tm t{};
    std::size_t used = 0;
    if (!dateAndTime(text, false, t, used) || text[10] != 'T' || !utcOffset(text.substr(used), offset)) return false;
    seconds = static_cast<std::int64_t>(timegm(&t)) - offset;
    return true;
}

std::string timeStamp(std::int64_t seconds, int offset, bool extended) {
    const std::time_t t = static_cast<std::time_t>(seconds + offset);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[48];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
    const int a = offset < 0 ? -offset : offset;
    char zone[16];
    std::snprintf(zone, sizeof zone, extended ? "%c%02d:%02d" : "%c%02d%02d", offset < 0 ? '-' : '+', a / 3600, a / 60 % 60);
    return std::string(buf) + zone;
}

bool parseDue(std::string_view text, std::int64_t& seconds, int& offset, std::string& error) {
    std::tm t{};
    std::size_t used = 0;
    offset = 0;
    bool ok = dateAndTime(text, true, t, used);
    if (ok && used < text.size()) {
        ok = utcOffset(text.substr(used), offset);
        if (ok) seconds = static_cast<std::int64_t>(timegm(&t)) - offset;
    } else if (ok) {
        t.tm_isdst = -1;  // the local time zone, summer time as it falls on that day
        const std::time_t local = std::mktime(&t);
        ok = local != static_cast<std::time_t>(-1);
        seconds = local;
        offset = static_cast<int>(t.tm_gmtoff);
    }
    if (!ok)
        error = "--due takes a date and time such as \"2026-12-20 23:59\" (local time) or \"2026-12-20T23:59:00+01:00\", not '" +
                echoed(text) + "'.";
    return ok;
}

std::vector<std::string> taskMarks(const TaskGrade& t) {
    std::vector<std::string> marks;
    if (t.late) marks.emplace_back("late");
    if (t.afterHint()) marks.push_back("after hint " + std::to_string(t.hintLevel));
    return marks;
}

std::string Run::ended() const {
    std::int64_t seconds = 0;
    int offset = 0;
    if (!parseTimeStamp(started, seconds, offset)) return {};
    return timeStamp(seconds + (toMs - fromMs) / 1000, offset);
}

std::optional<std::int64_t> Run::at(std::int64_t ms) const {
    std::int64_t seconds = 0;
    int offset = 0;
    if (!parseTimeStamp(started, seconds, offset)) return std::nullopt;
    return seconds + (ms - fromMs) / 1000;
}

std::string FileGrade::ended() const { return runs.empty() ? std::string() : runs.back().ended(); }

std::optional<std::int64_t> FileGrade::tickedAt(const TaskGrade& t) const {
    if (t.firstRun < 0 || static_cast<std::size_t>(t.firstRun) >= runs.size()) return std::nullopt;
    return runs[static_cast<std::size_t>(t.firstRun)].at(t.firstMs);
}

void markLate(FileGrade& grade, const ReportOptions& options) {
    if (!options.due || !grade.played) return;
    bool unknown = false;
    for (ChecklistGrade& c : grade.checklists) {
        if (!c.chosen) continue;
        for (TaskGrade& t : c.tasks) {
            if (t.firstMs < 0) continue;
            const auto at = grade.tickedAt(t);
            if (!at) {
                unknown = true;
                continue;
            }
            if (*at <= *options.due) continue;
            t.late = true;
            if (!options.countLate) t.best = false;
        }
    }
    if (unknown)
        grade.flags.push_back({"no-start", "no start time: whether its tasks were done before the due time cannot be told", ""});
}

std::string clockTime(std::int64_t ms) {
    const std::int64_t s = ms / 1000;
    char buf[32];
    if (s >= 3600)
        std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", static_cast<long long>(s / 3600),
                      static_cast<long long>(s / 60 % 60), static_cast<long long>(s % 60));
    else
        std::snprintf(buf, sizeof buf, "%lld:%02lld", static_cast<long long>(s / 60), static_cast<long long>(s % 60));
    return buf;
}

namespace {

// Grades what `in` reads, line by line: only the line being read stands in memory.
FileGrade gradeLines(LineReader& in, const std::string& file) {
    FileGrade grade;
    grade.file = file;
    auto refused = [&](int line, const std::string& error) {
        grade.errorLine = line;
        grade.error = error;
        return grade;
    };
    std::string_view line;
    if (!in.next(line)) return refused(0, in.failed() ? in.reason() : kNoRecording);
    const int format = declaredFormat(line);
    // A recording of a later format holds events this version may not know: every event line
    // is checked before anything plays (where the input can be read twice; otherwise as it plays).
    if (format > kRecordingFormat && in.rewind()) {
        ScriptEvent event;
        std::string error;
        while (in.next(line))
            if (in.number() > 1 && isEventLine(line) && !parseEvent(line, event, error))
                return refused(in.number(), laterFormatReason(error, format));
        if (in.failed()) return refused(0, in.reason());
        in.rewind();
        in.next(line);
    }

    // The header: the format line, the description, the fields.
    bool have = true;  // `line` holds a line still to be looked at
    if (format > 0) {
        have = in.next(line);
        if (have && line.starts_with("# ") && !isHeaderField(line)) {
            grade.description = std::string(line.substr(2));
            have = in.next(line);
        }
        for (; have && isHeaderField(line); have = in.next(line))
            headerField(line, "login", grade.login) || headerField(line, "name", grade.name) ||
                headerField(line, "host", grade.host) || headerField(line, "started", grade.started);
        // Only a time stamp is a start; older recordings give it in the description only.
        std::int64_t seconds;
        int offset;
        if (!parseTimeStamp(grade.started, seconds, offset)) grade.started.clear();
        if (grade.started.empty()) grade.started = startedIn(grade.description);
    }

    grade.runs.push_back({grade.started, 0, 0, 0});
    Simulator sim;
    ProgressWatch watch;
    std::vector<bool> chosen(labs().size(), false);
    std::int64_t now = 0;
    std::int64_t firstWait = -1;
    unsigned long long ticksSeen = 0;
    int unknownHints = 0;
    constexpr int kUnknownHintsNamed = 3;  // named one by one; the rest counted
    std::int64_t examStart = 0;  // when the exam started
    int afterLimit = 0;          // events after its limit
    grade.eventsHash = kHashStart;
    using Kind = ScriptEvent::Kind;
    // The recorder ends every line it writes; a recording whose last line has no line end was
    // cut short, whatever that line holds. A `type` line grows as the student types, so what it
    // holds was typed and plays; any other event is left out, even where what is left reads as
    // one (a `set` of half an address). A script written by hand may lack the last line end,
    // and its last line must then read like any other.
    bool lastIsEvent = false, lastDropped = false;
    for (; have; have = in.next(line)) {
        const int number = in.number();
        const bool last = !in.ended();  // the last line, without its line end
        if (!isEventLine(line)) {
            // Each continued run of a kept session begins with a line saying when it started.
            if (line.starts_with("# Continued by brevik ")) {
                grade.runs.back().toMs = now;
                grade.runs.push_back({startedIn(line), now, now, 0});
            }
            continue;
        }
        const bool dropped = last && format > 0 && !line.starts_with("type ");
        lastIsEvent = last;
        lastDropped = dropped;
        ScriptEvent event;
        std::string error;
        bool ok = !dropped && parseEvent(line, event, error);
        if (ok && event.kind == Kind::Wait) {
            now += event.number;
            grade.runs.back().activeMs += std::min<std::int64_t>(event.number, kMostCountedGap);
            ++grade.waits;
            if (grade.waits == 1) firstWait = event.number;
            else if (event.number != firstWait) firstWait = -2;  // paces differ
            if (!event.outOfRange.empty())
                grade.flags.push_back({"wait-out-of-range", "line " + std::to_string(number) + ": " + event.outOfRange, ""});
        } else if (ok) {
            ok = playEvent(sim, event, nullptr, error);
        }
        if (!ok) {
            if (last && format > 0) {
                // A line cut short (a full disk, a killed program): the events before it stand.
                grade.cutAfterLine = number - 1;
                break;
            }
            if (format > kRecordingFormat && !parseEvent(line, event, error)) return refused(number, laterFormatReason(error, format));
            grade.errorLine = number;
            grade.error = (format == 0 && number == 1 ? "it is not a recording or a script: " : "") + error;
            return grade;
        }
        hashInto(grade.eventsHash, line);
        ++grade.events;
        if (event.kind == Kind::Hint) {
            // A hint counts for a task not yet done; one for a task no lab has is named.
            const auto dot = event.target.rfind('.');
            const GradedLab* lab = dot == std::string::npos ? nullptr : findLab(std::string_view(event.target).substr(0, dot));
            int task = 0;
            if (lab && dot + 1 < event.target.size() &&
                event.target.find_first_not_of("0123456789", dot + 1) == std::string::npos && event.target.size() - dot <= 4)
                task = std::stoi(event.target.substr(dot + 1));
            if (!lab || task < 1 || task > static_cast<int>(lab->window->tasks.size())) {
                if (++unknownHints <= kUnknownHintsNamed)
                    grade.flags.push_back({"hint-unknown", "line " + std::to_string(number) + ": a hint for " + echoed(event.target, 80) +
                                                               ", a task no lab has (brevik-script --list-labs names them)", ""});
            } else {
                auto& watched = watch.watched[static_cast<std::size_t>(lab - labs().data())];
                const auto t = static_cast<std::size_t>(task - 1);
                if (watched.first[t] < 0) watched.hint[t] = std::max(watched.hint[t], event.number);
            }
        }
        if (event.kind == Kind::Exam && event.quizAction == "start") examStart = now;
        else if (sim.exam.active && event.kind != Kind::Wait && event.kind != Kind::Exam && event.kind != Kind::HandIn &&
                 event.kind != Kind::Dump && now > examStart + std::int64_t{sim.exam.minutes} * 60000)
            ++afterLimit;
        if (event.kind == Kind::Choose && event.number >= 0 && static_cast<std::size_t>(event.number) < chosen.size())
            chosen[event.number] = true;
        // Boxes become ticked only by a tick; a choice may credit boxes that stay ticked.
        if (event.kind == Kind::Choose || sim.checklists.ticks() != ticksSeen) {
            watch.look(sim, now, static_cast<int>(grade.runs.size()) - 1);
            ticksSeen = sim.checklists.ticks();
        }
    }
    if (in.failed()) return refused(0, in.reason());
    // One rule for every reader: a file without the recording's first line and without any
    // event is no recording.
    if (format == 0 && grade.events == 0) return refused(0, kNoRecording);
    const bool lastLineCut = !in.ended() && format > 0;
    if (unknownHints > kUnknownHintsNamed)
        grade.flags.push_back({"hint-unknown", "and " + std::to_string(unknownHints - kUnknownHintsNamed) +
                                                   " more hint lines for tasks no lab has", ""});
    grade.played = true;
    grade.recordedMs = now;
    grade.runs.back().toMs = now;
    for (const Run& run : grade.runs) grade.activeMs += run.activeMs;
    if (lastLineCut && grade.cutAfterLine == 0) grade.cutAfterLine = in.number() - 1;
    grade.evenPace = grade.waits >= 3 && firstWait >= 0;

    for (std::size_t l = 0; l < labs().size(); ++l) {
        const GradedLab& lab = labs()[l];
        const ChecklistWindow& w = *lab.window;
        ChecklistGrade list{w.form, w.caption, lab.entry, lab.id, chosen[lab.position], sim.windows.isLoaded(w.form), {}};
        const auto& times = watch.watched[l];
        for (std::size_t t = 0; t < w.tasks.size(); ++t) {
            TaskGrade task{w.tasks[t].control, w.tasks[t].text, taskId(lab, t), false, times.first[t] >= 0, times.first[t],
                           times.background[t], times.run[t], false};
            task.done = list.loaded && sim.checklists.value(w.form, w.tasks[t].control) == 1;
            task.hintLevel = times.hint[t];
            list.tasks.push_back(std::move(task));
        }
        grade.checklists.push_back(std::move(list));
    }

    if (lastLineCut) {
        const std::string after = "cut after line " + std::to_string(grade.cutAfterLine);
        if (lastDropped)
            grade.flags.push_back({"cut", after + ": the last line is broken; graded up to the last whole event", ""});
        else if (lastIsEvent)
            grade.flags.push_back({"cut", after + ": the last line has no line end; what it typed is graded as it stands", ""});
        else
            grade.flags.push_back({"cut", after + ": the last line has no line end", ""});
    }
    if (grade.waits == 0)
        grade.flags.push_back({"no-pace", "no human pace: no wait lines", ""});
    else if (grade.evenPace)
        grade.flags.push_back({"no-pace", "no human pace: every wait is " + std::to_string(firstWait) + " ms", ""});
    if (in.growing())
        grade.flags.push_back({"growing", "still growing: graded as it was when it was opened (" +
                                              std::to_string(in.sizeRead()) + " bytes)", ""});
    if (afterLimit > 0)
        grade.flags.push_back({"after-limit", std::to_string(afterLimit) + (afterLimit == 1 ? " event" : " events") +
                                                  " after the exam's limit of " + std::to_string(sim.exam.minutes) +
                                                  " minutes", ""});
    if (sim.exam.handIns > 1)
        grade.flags.push_back({"handed-in-again", "handed in " + std::to_string(sim.exam.handIns) + " times", ""});
    grade.quizzes = gradeQuizzes(sim);
    return grade;
}

}  // namespace

FileGrade gradeText(std::string_view data, const std::string& file) {
    LineReader in;
    in.openText(data);
    return gradeLines(in, file);
}

FileGrade gradeScript(std::istream& in, const std::string& file) {
    LineReader reader;
    reader.openStream(in);
    return gradeLines(reader, file);
}

FileGrade gradeFile(const std::string& path) {
    LineReader in;
    if (!in.openFile(path)) {
        FileGrade failed;
        failed.file = path;
        failed.error = "cannot read " + echoed(path) + ": " + in.reason();
        return failed;
    }
    FileGrade grade = gradeLines(in, path);
    // A start later than the file's last change minus the session's own length cannot be: the
    // header was written after the fact (a minute's leeway for the clocks).
    // The last event is the end of the last run whose start is known.
    struct stat st {};
    if (grade.played && ::stat(path.c_str(), &st) == 0)
        for (auto run = grade.runs.rbegin(); run != grade.runs.rend(); ++run) {
            const auto lastEvent = run->at(run->toMs);
            if (!lastEvent) continue;
            if (*lastEvent > static_cast<std::int64_t>(st.st_mtime) + 60)
                grade.flags.push_back({"header-edited", "header edited? its start time " + echoed(run->started) +
                                                            " plus the recorded waits falls after the file was last written", ""});
            break;
        }
    return grade;
}

void flagClass(std::vector<FileGrade>& grades, const std::vector<ModelAnswerText>& modelAnswers) {
    std::map<std::uint64_t, std::string> answers;
    for (const ModelAnswerText& a : modelAnswers) {
        const FileGrade g = gradeText(a.text, a.name);
        if (g.played) answers.emplace(g.eventsHash, a.name);
    }
    std::map<std::uint64_t, std::vector<std::size_t>> same;
    for (std::size_t i = 0; i < grades.size(); ++i)
        if (grades[i].played && grades[i].events > 0) same[grades[i].eventsHash].push_back(i);
    for (std::size_t i = 0; i < grades.size(); ++i) {
        FileGrade& g = grades[i];
        if (!g.played || g.events == 0) continue;
        if (auto a = answers.find(g.eventsHash); a != answers.end())
            g.flags.push_back({"model-answer", "the same events as the model answer " + a->second, a->second});
        const auto& group = same[g.eventsHash];
        if (group.size() < 2) continue;
        std::string others;
        int listed = 0;
        for (std::size_t j : group) {
            if (j == i) continue;
            if (listed++ == 3) {
                others += " and " + std::to_string(group.size() - 4) + " more";
                break;
            }
            others += (others.empty() ? "" : ", ") + grades[j].file;
        }
        g.flags.push_back({"same-events", "the same events as " + others, others});
    }
}

namespace {

using FileId = std::pair<dev_t, ino_t>;

// The recordings under `dir`, whatever the order the system lists them in: its files, then its
// own subfolders (name order) down to the bottom; the folders that links lead to wait in
// `links` until the real ones are all read, so that a folder reached both ways is listed under
// its own path. Each folder is read once, and one at a time.
void walkFolder(const std::string& dir, std::set<FileId>& seen, std::vector<std::string>& links, ClassFiles& out) {
    DIR* d = ::opendir(dir.c_str());
    if (!d) {
        out.entries.push_back({dir, "cannot read the folder " + echoed(dir, 400) + ": " + std::strerror(errno)});
        return;
    }
    const std::string prefix = dir.ends_with('/') ? dir : dir + "/";
    std::vector<std::string> names;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view name = e->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    ::closedir(d);
    std::sort(names.begin(), names.end());
    std::vector<std::string> subfolders;
    for (const std::string& name : names) {
        const std::string path = prefix + name;
        const bool recording = name.ends_with(".brevik");
        struct stat st {}, own {};
        if (::stat(path.c_str(), &st) != 0) {  // a link to nothing, or gone meanwhile
            if (recording) out.entries.push_back({path, "cannot read " + echoed(path, 400) + ": " + std::strerror(errno)});
            else out.skipped.push_back(path);
            continue;
        }
        if (S_ISDIR(st.st_mode)) {
            if (::lstat(path.c_str(), &own) == 0 && S_ISLNK(own.st_mode)) links.push_back(path);
            else if (seen.insert({st.st_dev, st.st_ino}).second) subfolders.push_back(path);
        } else if (recording) {
            out.entries.push_back({path, ""});  // what is not a regular file is refused when graded
        } else {
            out.skipped.push_back(path);
        }
    }
    for (const std::string& sub : subfolders) walkFolder(sub, seen, links, out);
}

}  // namespace

ClassFiles collectRecordings(const std::vector<std::string>& paths) {
    ClassFiles out;
    std::set<FileId> files;          // each file graded once, however it is named
    std::set<std::string> refused;  // each reason given once
    const auto add = [&](const ClassEntry& e) {
        struct stat st {};
        if (!e.error.empty() ? refused.insert(e.path).second
                             : e.path == "-" || ::stat(e.path.c_str(), &st) != 0 || files.insert({st.st_dev, st.st_ino}).second)
            out.entries.push_back(e);
    };
    for (const std::string& path : paths) {
        struct stat st {};
        if (path == "-" || ::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
            add({path, ""});
            continue;
        }
        ClassFiles folder;
        std::set<FileId> seen{{st.st_dev, st.st_ino}};
        std::vector<std::string> links;
        walkFolder(path, seen, links, folder);
        for (std::size_t i = 0; i < links.size(); ++i) {  // grows as linked folders hold links
            struct stat target {};
            if (::stat(links[i].c_str(), &target) == 0 && seen.insert({target.st_dev, target.st_ino}).second)
                walkFolder(links[i], seen, links, folder);
        }
        std::sort(folder.entries.begin(), folder.entries.end(),
                  [](const ClassEntry& a, const ClassEntry& b) { return a.path < b.path; });
        std::sort(folder.skipped.begin(), folder.skipped.end());
        if (folder.entries.empty())
            add({path, "the folder " + echoed(path, 400) + " holds no recording (*.brevik)"});
        for (const ClassEntry& e : folder.entries) add(e);
        out.skipped.insert(out.skipped.end(), folder.skipped.begin(), folder.skipped.end());
    }
    return out;
}

std::vector<ModelAnswerText> installedModelAnswers(const std::string& programPath) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path program = fs::canonical("/proc/self/exe", ec);
    if (ec) program = fs::absolute(programPath, ec);
    const fs::path dir = program.parent_path();
    std::vector<ModelAnswerText> out;
    for (const fs::path& place : {dir / "../share/brevik/model-answers", dir / "packaging/model-answers"}) {
        if (!fs::is_directory(place, ec)) continue;
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(place, ec))
            if (entry.path().extension() == ".brevik") files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const fs::path& f : files) {
            std::string data, error;
            if (readWholeFile(f.string(), data, error)) out.push_back({f.stem().string(), std::move(data)});
        }
        if (!out.empty()) break;
    }
    return out;
}

std::vector<const ChecklistGrade*> reportedChecklists(const FileGrade& g, const ReportOptions& options) {
    std::vector<const ChecklistGrade*> out;
    for (const ChecklistGrade& c : g.checklists) {
        if (!options.lab.empty()) {
            if (c.labId == options.lab) out.push_back(&c);
            continue;
        }
        const bool background = std::any_of(c.tasks.begin(), c.tasks.end(), [](const TaskGrade& t) {
            return t.backgroundMs >= 0 || t.done;
        });
        if (c.chosen || background) out.push_back(&c);
    }
    return out;
}

}  // namespace brevik
