#include "Report.h"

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

#include "Echo.h"
#include "Events.h"
#include "Labs.h"
#include "Script.h"
#include "Simulator.h"
#include "challenges/Checklists.h"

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

// "2026-01-05T10:00:00+0100": the local time as seconds on a clock without zones, and the zone.
bool parseTime(const std::string& text, std::int64_t& seconds, std::string& zone) {
    int y, mo, d, h, mi, s;
    char z[8] = {};
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%5s", &y, &mo, &d, &h, &mi, &s, z) < 6) return false;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60) return false;
    std::tm t{};
    t.tm_year = y - 1900;
    t.tm_mon = mo - 1;
    t.tm_mday = d;
    t.tm_hour = h;
    t.tm_min = mi;
    t.tm_sec = s;
    seconds = timegm(&t);
    zone = z;
    return true;
}

std::int64_t zoneSeconds(const std::string& zone) {
    if (zone.size() != 5 || (zone[0] != '+' && zone[0] != '-')) return 0;
    const int hh = (zone[1] - '0') * 10 + (zone[2] - '0'), mm = (zone[3] - '0') * 10 + (zone[4] - '0');
    return (zone[0] == '-' ? -1 : 1) * (hh * 3600 + mm * 60);
}

std::string formatTime(std::int64_t seconds, const std::string& zone) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[40];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
    return buf + zone;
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
    };
    std::vector<Watched> watched;
    ProgressWatch() {
        for (const GradedLab& lab : labs())
            watched.push_back({&lab, std::vector<std::int64_t>(lab.window->tasks.size(), -1),
                               std::vector<std::int64_t>(lab.window->tasks.size(), -1)});
    }
    void look(const Simulator& sim, std::int64_t now) {
        const int selected = sim.panel.challengeSelected;
        for (Watched& l : watched) {
            const ChecklistWindow& w = *l.lab->window;
            if (!sim.windows.isLoaded(w.form)) continue;
            auto& times = selected == l.lab->position ? l.first : l.background;
            for (std::size_t i = 0; i < w.tasks.size(); ++i)
                if (times[i] < 0 && sim.checklists.value(w.form, w.tasks[i].control) == 1) times[i] = now;
        }
    }
};

// A recording of a later format holds events this version may not know: every event line is
// checked before anything plays.
bool laterFormatUnderstood(const std::vector<std::string_view>& lines, int format, FileGrade& grade) {
    ScriptEvent event;
    std::string error;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (!isEventLine(lines[i]) || parseEvent(lines[i], event, error)) continue;
        grade.errorLine = static_cast<int>(i) + 1;
        grade.error = error + ": the recording was made by a later version of Brevik (recording format " +
                      std::to_string(format) + "; this version reads format " + std::to_string(kRecordingFormat) +
                      " and plain scripts)";
        return false;
    }
    return true;
}

// UTF-16 text: a byte-order mark, or a zero byte in every other place of the first characters.
bool looksUtf16(std::string_view data) {
    if (data.starts_with("\xFF\xFE") || data.starts_with("\xFE\xFF")) return true;
    if (data.size() < 4) return false;
    return (data[1] == '\0' && data[3] == '\0' && data[0] != '\0') || (data[0] == '\0' && data[2] == '\0' && data[1] != '\0');
}

}  // namespace

int ChecklistGrade::done() const {
    return static_cast<int>(std::count_if(tasks.begin(), tasks.end(), [](const TaskGrade& t) { return t.done; }));
}

int ChecklistGrade::best() const {
    return static_cast<int>(std::count_if(tasks.begin(), tasks.end(), [](const TaskGrade& t) { return t.best; }));
}

std::string FileGrade::ended() const {
    std::int64_t seconds = 0;
    std::string zone;
    if (!parseTime(started, seconds, zone)) return {};
    return formatTime(seconds + recordedMs / 1000, zone);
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

FileGrade gradeText(std::string_view data, const std::string& file) {
    FileGrade grade;
    grade.file = file;
    if (looksUtf16(data)) {
        grade.error = "it is UTF-16 text, not a recording (a recording is UTF-8; save it as UTF-8 to grade it)";
        return grade;
    }
    if (data.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        grade.error = data.empty() ? "the file is empty: there is no recording in it"
                                   : "the file holds only blank lines: there is no recording in it";
        return grade;
    }
    if (const auto zero = data.find('\0'); zero != std::string_view::npos) {
        grade.error = "it is not a recording: it holds binary data (a zero byte at offset " + std::to_string(zero) + ")";
        return grade;
    }

    // The lines, as the driver reads them.
    std::vector<std::string_view> lines;
    const bool lastLineWhole = data.back() == '\n';
    for (std::size_t start = 0; start < data.size();) {
        std::size_t end = data.find('\n', start);
        if (end == std::string_view::npos) end = data.size();
        std::string_view line = data.substr(start, end - start);
        if (lines.empty() && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }

    const int format = declaredFormat(lines[0]);
    if (format > kRecordingFormat && !laterFormatUnderstood(lines, format, grade)) return grade;

    // The header: the format line, the description, the fields.
    std::size_t first = 0;
    if (format > 0) {
        first = 1;
        if (lines.size() > 1 && lines[1].starts_with("# ") && !isHeaderField(lines[1]))
            grade.description = std::string(lines[first++].substr(2));
        for (; first < lines.size() && isHeaderField(lines[first]); ++first) {
            const std::string_view line = lines[first];
            headerField(line, "login", grade.login) || headerField(line, "name", grade.name) ||
                headerField(line, "host", grade.host) || headerField(line, "started", grade.started);
        }
        // Older recordings give the start in the description only.
        if (const auto at = grade.description.rfind(", started "); grade.started.empty() && at != std::string::npos)
            grade.started = grade.description.substr(at + 10);
    }

    std::vector<std::string> continuedRuns;
    Simulator sim;
    ProgressWatch watch;
    std::vector<bool> chosen(labs().size(), false);
    std::int64_t now = 0;
    std::int64_t firstWait = -1;
    unsigned long long ticksSeen = 0;
    std::int64_t examStart = 0;  // when the exam started
    int afterLimit = 0;          // events after its limit
    grade.eventsHash = kHashStart;
    using Kind = ScriptEvent::Kind;
    // The recorder ends every line at once but a `type` line, which grows as the student types:
    // any other last line of a recording without its line end was cut short, even where what is
    // left reads as an event (a `set` of half an address). A script written by hand may lack
    // the last line end.
    const bool lastLineCut = !lastLineWhole && format > 0 && isEventLine(lines.back()) && !lines.back().starts_with("type ");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (!isEventLine(line)) {
            // Each continued run of a kept session begins with a line saying when it started.
            if (line.starts_with("# Continued by brevik ")) {
                const auto at = line.rfind(", started ");
                continuedRuns.emplace_back(at == std::string_view::npos ? std::string_view() : line.substr(at + 10));
            }
            continue;
        }
        ScriptEvent event;
        std::string error;
        bool ok = !(lastLineCut && i + 1 == lines.size()) && parseEvent(line, event, error);
        if (ok && event.kind == Kind::Wait) {
            now += event.number;
            grade.activeMs += std::min<std::int64_t>(event.number, kMostCountedGap);
            ++grade.waits;
            if (grade.waits == 1) firstWait = event.number;
            else if (event.number != firstWait) firstWait = -2;  // paces differ
        } else if (ok) {
            ok = playEvent(sim, event, nullptr, error);
        }
        if (!ok) {
            if (i + 1 == lines.size() && !lastLineWhole) {
                // A line cut short (a full disk, a killed program): the events before it stand.
                grade.cutAfterLine = static_cast<int>(i);
                break;
            }
            grade.errorLine = static_cast<int>(i) + 1;
            grade.error = (format == 0 && i == 0 ? "it is not a recording or a script: " : "") + error;
            return grade;
        }
        hashInto(grade.eventsHash, line);
        ++grade.events;
        if (event.kind == Kind::Exam && event.quizAction == "start") examStart = now;
        else if (sim.exam.active && event.kind != Kind::Wait && event.kind != Kind::Exam && event.kind != Kind::HandIn &&
                 event.kind != Kind::Dump && now > examStart + std::int64_t{sim.exam.minutes} * 60000)
            ++afterLimit;
        if (event.kind == Kind::Choose && event.number >= 0 && static_cast<std::size_t>(event.number) < chosen.size())
            chosen[event.number] = true;
        // Boxes become ticked only by a tick; a choice may credit boxes that stay ticked.
        if (event.kind == Kind::Choose || sim.checklists.ticks() != ticksSeen) {
            watch.look(sim, now);
            ticksSeen = sim.checklists.ticks();
        }
    }
    grade.played = true;
    grade.recordedMs = now;
    // When each run started: the recording's own start, then each continued run's.
    if (!grade.started.empty() || !continuedRuns.empty()) {
        grade.runs.push_back(grade.started);
        grade.runs.insert(grade.runs.end(), continuedRuns.begin(), continuedRuns.end());
    }
    grade.evenPace = grade.waits >= 3 && firstWait >= 0;

    for (std::size_t l = 0; l < labs().size(); ++l) {
        const GradedLab& lab = labs()[l];
        const ChecklistWindow& w = *lab.window;
        ChecklistGrade list{w.form, w.caption, lab.entry, lab.id, chosen[lab.position], sim.windows.isLoaded(w.form), {}};
        const auto& times = watch.watched[l];
        for (std::size_t t = 0; t < w.tasks.size(); ++t) {
            TaskGrade task{w.tasks[t].control, w.tasks[t].text, taskId(lab, t), false, times.first[t] >= 0, times.first[t],
                           times.background[t]};
            task.done = list.loaded && sim.checklists.value(w.form, w.tasks[t].control) == 1;
            list.tasks.push_back(std::move(task));
        }
        grade.checklists.push_back(std::move(list));
    }

    if (grade.cutAfterLine > 0)
        grade.flags.push_back({"cut", "cut after line " + std::to_string(grade.cutAfterLine) +
                                          ": the last line is broken; graded up to the last whole event"});
    if (grade.waits == 0)
        grade.flags.push_back({"no-pace", "no human pace: no wait lines"});
    if (afterLimit > 0)
        grade.flags.push_back({"after-limit", std::to_string(afterLimit) + (afterLimit == 1 ? " event" : " events") +
                                                  " after the exam's limit of " + std::to_string(sim.exam.minutes) +
                                                  " minutes"});
    if (sim.exam.handIns > 1)
        grade.flags.push_back({"handed-in-again", "handed in " + std::to_string(sim.exam.handIns) + " times"});
    else if (grade.evenPace)
        grade.flags.push_back({"no-pace", "no human pace: every wait is " + std::to_string(firstWait) + " ms"});
    grade.quizzes = gradeQuizzes(sim);
    return grade;
}

FileGrade gradeScript(std::istream& in, const std::string& file) {
    std::string data(std::istreambuf_iterator<char>(in), {});
    if (in.bad()) {
        FileGrade failed;
        failed.file = file;
        failed.error = "cannot read " + echoed(file);
        return failed;
    }
    return gradeText(data, file);
}

FileGrade gradeFile(const std::string& path) {
    if (path == "-") return gradeScript(std::cin, "-");
    std::string data, error;
    if (!readWholeFile(path, data, error)) {
        FileGrade failed;
        failed.file = path;
        failed.error = error;
        return failed;
    }
    FileGrade grade = gradeText(data, path);
    // A start later than the file's last change minus the session's own length cannot be: the
    // header was written after the fact (a minute's leeway for the clocks).
    struct stat st {};
    std::int64_t started = 0;
    std::string zone;
    if (grade.played && ::stat(path.c_str(), &st) == 0 && parseTime(grade.started, started, zone)) {
        const std::int64_t startUtc = started - zoneSeconds(zone);
        const std::int64_t lastEventUtc = startUtc + grade.recordedMs / 1000;
        if (lastEventUtc > static_cast<std::int64_t>(st.st_mtime) + 60)
            grade.flags.push_back({"header-edited", "header edited? its start time " + echoed(grade.started) +
                                                        " plus the recorded waits falls after the file was last written"});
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
            g.flags.push_back({"model-answer", "the same events as the model answer " + a->second});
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
        g.flags.push_back({"same-events", "the same events as " + others});
    }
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
