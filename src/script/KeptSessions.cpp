/*
 * Keeps session recordings in one folder. playToContinue replays an existing recording into a
 * simulator and fills a ContinuedRecording. endWithWholeEvent then uses it to cut off a broken
 * last line and append a note, after checking that the file's size is unchanged since the read.
 * SessionFolder makes time-stamped files and locks them with flock through SessionLock, lists
 * them, picks the newest one that holds events, and prunes old ones to a budget. Other processes
 * see a lock taken by create through heldElsewhere. sessionWork and whenSaid only produce text for
 * the user.
 */
#include "script/KeptSessions.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Echo.h"
#include "script/LineReader.h"
#include "script/Report.h"
#include "script/Events.h"
#include "script/Script.h"
#include "engine/Simulator.h"
#include "engine/challenges/Checklists.h"
#include "engine/challenges/labs/AllLabs.h"

namespace brevik {

namespace fs = std::filesystem;

namespace {

// The length of `text` without a UTF-8 sequence that its end cuts short.
std::size_t wholeCharacters(std::string_view text) {
    const std::size_t n = text.size();
    // Looks back over at most four bytes for the lead byte of the last character. For "ab"
    // followed by E2 82, back=2 finds E2, which needs 3 bytes while only 2 are there, so the
    // result is n-2. An invalid lead counts as one byte, and four trailing continuation bytes
    // leave n unchanged.
    for (std::size_t back = 1; back <= std::min<std::size_t>(n, 4); ++back) {
        const auto c = static_cast<unsigned char>(text[n - back]);
        if ((c & 0xC0) == 0x80) continue;  // a continuation byte: look further back
        const std::size_t length = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
        return length > back ? n - back : n;
    }
    return n;
}

// sessionWork skips this row, with SavedModeRow, when it compares a router's table.
constexpr int kScratchRow = 200;

// Reads errno at the time of the call, so callers clear errno before their system calls; the
// fallback is used when nothing set it.
std::string reason(const char* fallback) { return errno ? std::strerror(errno) : fallback; }

}  // namespace

std::string ContinuedRecording::note() const {
    // Empty when no part of the last line was left out.
    if (cutOff.empty()) return {};
    return "the last line of " + echoed(path, 400) + " was cut off (" + echoed(cutOff, 40) +
           "): the session goes on from its last whole event";
}

bool playToContinue(const std::string& path, Simulator& sim, ContinuedRecording& rec, std::string& error) {
    rec = ContinuedRecording{};
    rec.path = path;
    // Read as every reader reads: to the size the file had when opened, a line at a time.
    LineReader in;
    if (!in.openFile(path)) return error = in.reason(), false;
    int format = 0;
    auto play = [&](std::string_view line, int number) {
        if (number == 1) format = declaredFormat(line);
        if (number == 2 && format > 0 && line.starts_with("# ")) rec.description = std::string(line.substr(2));
        if (!isEventLine(line)) {
            if (isPlaceLine(line)) rec.places.emplace_back(line);
            return true;
        }
        ScriptEvent event;
        std::string why;
        if (!parseEvent(line, event, why)) {
            error = "line " + std::to_string(number) + ": " + (format > kRecordingFormat ? laterFormatReason(why, format) : why);
            return false;
        }
        if (!playEvent(sim, event, nullptr, why)) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        }
        rec.hasEvents = true;
        return true;
    };
    std::string_view line;
    std::uint64_t before = 0;  // the bytes before the line in hand
    // Only lines that end with a line end are played in this loop. A last line without one stops
    // the loop and is handled below, and `before` then counts the bytes of every whole line.
    while (in.next(line)) {
        if (!in.ended()) break;  // the last line, without its line end
        if (!play(line, in.number())) return false;
        before = in.offset();
    }
    if (in.failed()) return error = in.reason(), false;
    rec.size = in.sizeRead();
    rec.wholeBytes = before;
    if (in.number() > 0 && !in.ended()) {
        // The last line has no line end. The recorder ends every line at once except a `type`
        // line, which grows by one whole character at a time: such a line is kept up to its
        // last whole character. Any other line of a recording was cut off mid-line and is left
        // out; in a script written by hand, the last line simply lacks its line end.
        const std::string_view tail = line;
        // On the first line, when the reader consumed three more bytes than the line holds, those
        // bytes are taken as a byte-order mark and kept in wholeBytes.
        const std::uint64_t mark = in.number() == 1 && in.offset() - before >= tail.size() + 3 ? 3 : 0;  // a byte-order mark
        const int number = in.number();
        if (number == 1) format = declaredFormat(tail);
        std::size_t kept = 0;
        // A `type` line is played up to its last whole character, but only if something follows
        // "type ". A recording's other lines (format > 0) keep nothing and go entirely to cutOff.
        if (tail.starts_with("type ")) kept = wholeCharacters(tail) > 5 ? wholeCharacters(tail) : 0;
        else if (format == 0 && number > 1) kept = tail.size();
        else if (format == 0) kept = wholeCharacters(tail);  // a one-line script
        if (kept > 0 && !play(tail.substr(0, kept), number)) return false;
        // Set for a hand-written script's unended last line too, so endWithWholeEvent gives it a
        // line end.
        rec.typedLineOpen = kept > 0;
        rec.wholeBytes = before + mark + kept;
        rec.cutOff = std::string(tail.substr(kept));
    }
    // One rule for every reader: no recording's first line and no event, no recording.
    if (format == 0 && !rec.hasEvents) return error = kNoRecording, false;
    return true;
}

bool endWithWholeEvent(const ContinuedRecording& rec, std::string& error) {
    if (!rec.typedLineOpen && rec.cutOff.empty()) return true;
    std::error_code ec;
    // The plan in `rec` is only valid for the file as it was read, so any change in size since
    // then stops the writing.
    if (fs::file_size(rec.path, ec) != rec.size || ec) return error = "it changed while it was read", false;
    if (!rec.cutOff.empty()) {
        // Drops the cut-off bytes, leaving the whole lines, any byte-order mark and the kept part
        // of a `type` line.
        fs::resize_file(rec.path, rec.wholeBytes, ec);
        if (ec) return error = "it cannot be written: " + ec.message(), false;
    }
    std::string text;
    // Ends the kept line, so that the note and the next event start on lines of their own.
    if (rec.typedLineOpen) text += '\n';
    if (!rec.cutOff.empty())
        text += "# the last line was cut off here (the program or the machine stopped while it was written) and is "
                "not played: " +
                echoed(rec.cutOff, 400) + '\n';
    errno = 0;
    // Closed on exec, as the recording's own descriptor is.
    const int fd = ::open(rec.path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY);
    std::size_t done = 0;
    // Retries a write interrupted by a signal and stops at a zero or failed write. When the open
    // failed, nothing is written and the open's errno is reported.
    while (fd >= 0 && done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    // Saved across close() so the message tells why the write or open failed, not the close.
    const int failure = errno;
    if (fd >= 0) ::close(fd);
    errno = failure;
    if (done < text.size()) return error = "it cannot be written: " + reason("a write failed"), false;
    return true;
}

SessionWork sessionWork(const Simulator& sim) {
    SessionWork work;
    Simulator fresh;  // its host dialogs and labels load with their first texts when asked
    const auto& catalogue = kAllLabs;
    // Maps a checklist window to the name of the lab that shows it: the text after the first " - "
    // of the lab's entry, or the whole entry. An unknown form is returned as it is.
    auto entryOf = [&](const std::string& form) -> std::string {
        for (const Lab* c : catalogue)
            for (const char* shown : c->setup.windowsShown)
                if (form == shown) {
                    const std::string entry = c->entry;
                    const auto dash = entry.find(" - ");
                    return dash == std::string::npos ? entry : entry.substr(dash + 3);
                }
        return form;
    };
    auto chosen = [&](const std::string& form) {
        const int selected = sim.panel.challengeSelected;
        // An out-of-range selection, such as a negative one, means no lab is chosen.
        if (selected < 0 || selected >= static_cast<int>(catalogue.size())) return false;
        for (const char* shown : catalogue[static_cast<std::size_t>(selected)]->setup.windowsShown)
            if (form == shown) return true;
        return false;
    };
    // The checklists of the challenge chosen last; without one, how many were ticked in the
    // background.
    std::vector<std::string> parts;
    int ticked = 0;
    for (const ChecklistWindow& w : checklistWindows()) {
        if (!sim.windows.isLoaded(w.form)) continue;
        int done = 0;
        for (const ChecklistTask& t : w.tasks) done += sim.checklists.value(w.form, t.control) == 1;
        // Counts checklists with at least one ticked task, not the ticks themselves.
        ticked += done > 0;
        if (chosen(w.form))
            parts.push_back(entryOf(w.form) + ": " + std::to_string(done) + " of " + std::to_string(w.tasks.size()) + " tasks");
    }
    work.any = ticked > 0;
    if (parts.empty() && ticked > 0)
        parts.push_back("tasks ticked in " + std::to_string(ticked) + (ticked == 1 ? " checklist" : " checklists"));
    // A router's table as its first greeting leaves it, for each router.
    static const ConfigTable greeted = [] {
        Simulator g;
        for (const char* router : {"Form1.Command10", "Form1.Image24", "Form1.Image26"}) {
            g.click(router);
            g.press(KeyPress::returnKey());
        }
        return g.router.table;
    }();
    bool routers = false;
    for (int d = 0; d < kRouterCount && !routers; ++d) {
        // An empty hostname row marks a router that was never greeted, and such a router counts as
        // unchanged.
        if (sim.router.table.get(d, HostnameRow).empty()) continue;  // never greeted
        for (int r = 0; r < ConfigTable::kRows && !routers; ++r)
            // The saved mode and a scratch row change by merely looking around.
            routers = r != SavedModeRow && r != kScratchRow && sim.router.table.get(d, r) != greeted.get(d, r);
        for (int r = 0; r < AddressTable::kRows && !routers; ++r)
            routers = sim.router.addresses.get(d, r) != fresh.router.addresses.get(d, r);
    }
    const bool switchConfigured = sim.windows.isLoaded("Form31") &&
                                  (sim.switchConsole.flags.VlanState != 0 || sim.switchConsole.flags.AccessModeSet != 0 ||
                                   (sim.switchConsole.hostnameRow != "Switch" && sim.switchConsole.hostnameRow != "Password"));
    bool texts = false;
    for (const char* form : {"Form3", "Form6", "Form34", "Form35", "Form36", "Form37", "Form38", "Form39"})
        if (const auto* t = sim.hosts.loadedTexts(form)) texts = texts || *t != fresh.hosts.texts(form);
    if (const auto* labels = sim.topology.loadedLabels()) texts = texts || *labels != fresh.topology.labels();
    work.any = work.any || routers || switchConfigured || texts;
    // When a checklist line exists, these kinds are not named in the summary, although they still
    // set work.any.
    if (parts.empty()) {
        if (routers) parts.push_back("configuration typed at the routers");
        if (switchConfigured) parts.push_back("configuration typed at the switch");
        if (texts) parts.push_back("texts typed into the lab windows");
    }
    for (std::size_t i = 0; i < parts.size(); ++i) work.summary += (i ? "; " : "") + parts[i];
    return work;
}

std::string whenSaid(std::time_t when, std::time_t now) {
    std::tm w{}, n{};
    localtime_r(&when, &w);
    localtime_r(&now, &n);
    std::tm y = n;
    // Day minus one may be 0 or less. mktime normalises that into the previous month or year, and
    // tm_isdst = -1 lets it choose daylight saving itself.
    y.tm_mday -= 1;
    y.tm_isdst = -1;
    const std::time_t yesterday = std::mktime(&y);
    localtime_r(&yesterday, &y);
    char clock[8];
    std::strftime(clock, sizeof clock, "%H:%M", &w);
    auto sameDay = [&](const std::tm& a) { return a.tm_year == w.tm_year && a.tm_yday == w.tm_yday; };
    if (sameDay(n)) return std::string("today ") + clock;
    if (sameDay(y)) return std::string("yesterday ") + clock;
    char date[40];
    // Older times show weekday, day, month and clock, and the year is added only when it differs
    // from the current one.
    std::strftime(date, sizeof date, w.tm_year == n.tm_year ? "%a %-d %b %H:%M" : "%a %-d %b %Y %H:%M", &w);
    return date;
}

namespace {

// Calls `attempt` until it is true or `waitMs` milliseconds have passed.
template <class Attempt>
bool retried(Attempt attempt, int waitMs) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    // The attempt runs at least once even when waitMs is 0. Between attempts the call sleeps 20 ms
    // and returns false once the deadline passes after a failed try.
    while (!attempt()) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

}  // namespace

std::unique_ptr<SessionLock> SessionLock::take(const std::string& path, std::string& error, int waitMs) {
    errno = 0;
    // O_NONBLOCK keeps the open from waiting. flock locks the file whatever the mode of the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = reason("it cannot be opened");
        return nullptr;
    }
    // Only a lock held elsewhere is tried again; any other failure is told at once.
    int failure = 0;
    retried(
        [&] {
            failure = ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
            // Stops on success or on any error other than contention and interruption. `failure`
            // keeps the result of the last attempt.
            return failure != EWOULDBLOCK && failure != EINTR;
        },
        waitMs);
    if (failure != 0) {
        error = failure == EWOULDBLOCK || failure == EINTR ? "another copy of Brevik is recording into it"
                                                           : std::string("it cannot be locked: ") + std::strerror(failure);
        ::close(fd);
        return nullptr;
    }
    // The lock lasts as long as fd_, and the destructor's close releases it.
    return std::unique_ptr<SessionLock>(new SessionLock(fd));
}

SessionLock::~SessionLock() { ::close(fd_); }

bool SessionLock::heldElsewhere(const std::string& path, int waitMs) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // A file that cannot be opened counts as not held.
    if (fd < 0) return false;
    const bool free = retried(
        [&] {
            // A shared lock fails with EWOULDBLOCK only while another open of the file holds an
            // exclusive one. Success is undone at once, and any other error counts as free.
            if (::flock(fd, LOCK_SH | LOCK_NB) == 0) {
                ::flock(fd, LOCK_UN);
                return true;
            }
            return errno != EWOULDBLOCK;
        },
        waitMs);
    ::close(fd);
    return !free;
}

std::string SessionFolder::create(std::time_t start, std::unique_ptr<SessionLock>& lock, std::string& error) const {
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec) {
        error = "cannot make the folder " + echoed(dir_.string(), 400) + ": " + ec.message();
        return {};
    }
    std::tm local{};
    localtime_r(&start, &local);
    char stamp[40];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
    // Tries the stamp, then "-2" up to "-999". O_EXCL skips every existing name, so no file is
    // overwritten.
    for (int n = 1; n < 1000; ++n) {
        const fs::path path = dir_ / (std::string(stamp) + (n > 1 ? "-" + std::to_string(n) : "") + ".brevik");
        errno = 0;
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) {
            error = "cannot make " + echoed(path.string(), 400) + ": " + reason("it cannot be made");
            return {};
        }
        ::close(fd);
        // The new, empty file is closed and then reopened by take() to hold the lock, which `lock`
        // keeps for the caller.
        lock = SessionLock::take(path.string(), error);
        if (!lock) {
            error = "cannot lock " + echoed(path.string(), 400) + ": " + error;
            return {};
        }
        return path.string();
    }
    error = "cannot make a new session file in " + echoed(dir_.string(), 400);
    return {};
}

std::vector<SessionFolder::Entry> SessionFolder::sessions() const {
    std::vector<Entry> out;
    std::error_code ec;
    // An error while reading the folder ends the listing quietly with what was found.
    for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() != ".brevik") continue;
        Entry e;
        e.path = it->path();
        std::error_code ignored;
        // symlink_status makes a symbolic link count as not regular, and only regular files get a
        // size.
        e.regular = fs::is_regular_file(fs::symlink_status(e.path, ignored));
        e.written = fs::last_write_time(e.path, ignored);
        if (e.regular) e.size = fs::file_size(e.path, ignored);
        out.push_back(std::move(e));
    }
    std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) {
        // Newest time of change first, with ties broken by file name in descending order. An entry
        // whose time cannot be read gets file_time_type::min() and sorts last.
        return a.written != b.written ? a.written > b.written : a.path.filename() > b.path.filename();
    });
    return out;
}

bool holdsEvents(const fs::path& path) {
    LineReader in;
    if (!in.openFile(path.string())) return false;
    // Stops at the first event line. An unopenable file holds none.
    for (std::string_view line; in.next(line);)
        if (isEventLine(line)) return true;
    return false;
}

namespace {

// The time stamp after ", started " in a line ("# Recorded by brevik 3.0, started 2026-...",
// "# Continued by brevik 3.0, started ..."), or after "# started: ", in seconds (UTC).
std::optional<std::int64_t> stampIn(std::string_view line) {
    std::string_view stamp;
    if (line.starts_with("# started: ")) {
        stamp = line.substr(11);
    } else {
        const auto at = line.rfind(", started ");
        if (at == std::string_view::npos) return std::nullopt;
        stamp = line.substr(at + 10);
    }
    // The stamp ends at the first space, tab, carriage return, comma or semicolon. The offset
    // parseTimeStamp returns is not used.
    stamp = stamp.substr(0, stamp.find_first_of(" \t\r,;"));
    std::int64_t seconds = 0;
    int offset = 0;
    if (!parseTimeStamp(stamp, seconds, offset)) return std::nullopt;
    return seconds;
}

}  // namespace

std::optional<std::int64_t> recordedStart(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    auto readAt = [fd](std::string& block, off_t at, std::size_t size) {
        block.resize(size);
        std::size_t got = 0;
        while (got < size) {
            const ssize_t n = ::pread(fd, block.data() + got, size - got, at + static_cast<off_t>(got));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        block.resize(got);
    };
    constexpr std::size_t kBlock = 64 * 1024;
    const auto size = static_cast<std::uint64_t>(st.st_size);
    // The recording's own start: in its header (`# started:`, or the description line).
    std::optional<std::int64_t> start;
    std::string block;
    readAt(block, 0, static_cast<std::size_t>(std::min<std::uint64_t>(size, kBlock)));
    std::string_view head = block;
    // Looks at up to 16 leading '#' lines of the first 64 KiB, and the first stamp found there is
    // the start.
    for (int n = 0; n < 16 && !start && !head.empty() && head.front() == '#'; ++n) {
        const auto end = head.find('\n');
        start = stampIn(head.substr(0, end));
        head = end == std::string_view::npos ? std::string_view() : head.substr(end + 1);
    }
    // The start of its last continued run: the last such line, looked for from the end.
    constexpr std::string_view kContinued = "\n# Continued by brevik ";
    std::uint64_t end = size;
    std::string carry;  // the start of the block after this one, for a line across blocks
    while (end > 0) {
        const std::uint64_t from = end > kBlock ? end - kBlock : 0;
        readAt(block, static_cast<off_t>(from), static_cast<std::size_t>(end - from));
        // A short read ends the search, and the header's start stands.
        if (block.size() != end - from) break;
        // The first bytes of the later block are added, so a line that crosses the boundary
        // between two blocks is still found.
        block += carry;
        // The lines that begin with '#' are few: found by their '#' from the end, each looked at.
        std::size_t at = std::string::npos;
        for (std::size_t limit = block.size(); limit > 0;) {
            // memrchr searches backwards for each '#', and the first one preceded by kContinued is
            // the last such line in the block.
            const void* hash = ::memrchr(block.data(), '#', limit);
            if (!hash) break;
            const std::size_t h = static_cast<std::size_t>(static_cast<const char*>(hash) - block.data());
            if (h > 0 && std::string_view(block).substr(h - 1).starts_with(kContinued)) {
                at = h - 1;
                break;
            }
            limit = h;
        }
        if (at != std::string::npos) {
            // The whole line: read on past the block when it goes on.
            std::string line = block.substr(at + 1);
            // If the line runs past the block and its carry, up to 512 more bytes are read after
            // them.
            if (line.find('\n') == std::string::npos && end < size) {
                std::string more;
                readAt(more, static_cast<off_t>(end + carry.size()), 512);
                line += more;
            }
            line = line.substr(0, line.find('\n'));
            // Only the last continued line is used. If its stamp does not parse, or is not later
            // than the header's, the header's start stands.
            if (const auto continued = stampIn(line); continued && (!start || *continued > *start)) start = continued;
            break;
        }
        carry = block.substr(0, std::min<std::size_t>(block.size(), kContinued.size() + 64));
        end = from;
    }
    ::close(fd);
    return start;
}

std::string SessionFolder::newestWithEvents(const std::string& login) const {
    // The newest by the start the files record (the start of a session's last run), never by
    // their times of change, which a copy, a restore or a wrong clock can set to anything; a
    // file that records no start comes after those that do, by its time of change.
    struct Candidate {
        const Entry* entry;
        std::optional<std::int64_t> start;
    };
    const std::vector<Entry> all = sessions();
    std::vector<Candidate> order;
    for (const Entry& e : all)
        if (e.regular) order.push_back({&e, recordedStart(e.path)});
    // stable_sort keeps the order of sessions(), newest time of change first, among files that
    // record no start.
    std::stable_sort(order.begin(), order.end(), [](const Candidate& a, const Candidate& b) {
        if (a.start.has_value() != b.start.has_value()) return a.start.has_value();
        return a.start && *a.start > *b.start;
    });
    for (const Candidate& c : order) {
        const Entry& e = *c.entry;
        if (!e.regular || SessionLock::heldElsewhere(e.path.string()) || !holdsEvents(e.path)) continue;
        if (!login.empty()) {
            const std::string owner = recordingLogin(e.path);
            // A file with no login line matches any login. Otherwise its login must equal the
            // given one in the form echoed writes it.
            if (!owner.empty() && owner != echoed(login, 200)) continue;
        }
        return e.path.string();
    }
    return {};
}

std::string recordingLogin(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    constexpr std::string_view key = "# login: ";
    // Only the first 16 lines are read, and only while they start with '#'. The value is the rest
    // of the "# login: " line.
    for (int n = 0; n < 16 && std::getline(in, line) && line.rfind('#', 0) == 0; ++n)
        if (line.rfind(key, 0) == 0) return line.substr(key.size());
    return {};
}

std::vector<fs::path> SessionFolder::prune(const Budget& budget, const std::set<fs::path>& keep) const {
    std::vector<Entry> all = sessions();
    std::size_t files = 0;
    std::uintmax_t bytes = 0;
    for (const Entry& e : all)
        if (e.regular) ++files, bytes += e.size;
    std::set<fs::path> kept;
    std::error_code ec;
    // weakly_canonical lets different spellings of one path match the entries listed.
    for (const fs::path& k : keep) kept.insert(fs::weakly_canonical(k, ec));
    std::vector<fs::path> removed;
    // Walks from the oldest entry towards the newest and never reaches the first newestKept
    // entries of the list, non-regular ones included. It stops as soon as both the file count and
    // the bytes are within budget. For example, with 12 regular files, files=10 and newestKept=3,
    // the two oldest unlocked files not in `keep` are removed.
    for (std::size_t i = all.size(); i-- > budget.newestKept;) {
        if (files <= budget.files && bytes <= budget.bytes) break;
        const Entry& e = all[i];
        if (!e.regular || kept.count(fs::weakly_canonical(e.path, ec)) || SessionLock::heldElsewhere(e.path.string()))
            continue;
        // A file that cannot be removed is passed over and still counts toward the budget.
        if (!fs::remove(e.path, ec) || ec) continue;
        --files;
        bytes -= e.size;
        removed.push_back(e.path);
    }
    return removed;
}

}  // namespace brevik
