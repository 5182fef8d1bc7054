#include "script/Recorder.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <ostream>
#include <vector>

#include <pwd.h>
#include <unistd.h>

#include "engine/Echo.h"
#include "script/Events.h"
#include "script/Script.h"

namespace brevik {

namespace {

bool sameKey(const KeyPress& a, const KeyPress& b) {
    return a.code == b.code && a.shift == b.shift && a.effect == b.effect && a.text == b.text;
}

// One typed character, as `type` plays it back: exactly one character, which the line can hold.
bool typedCharacter(const KeyPress& key) {
    if (key.effect != KeyPress::Effect::Insert || key.text.empty() || key.text.find_first_of("\r\n") != std::string::npos)
        return false;
    int characters = 0;
    forEachCharacter(key.text, [&](std::string_view) { ++characters; });
    return characters == 1 && sameKey(key, KeyPress::character(key.text));
}

}  // namespace

Recorder::Clock Recorder::steadyClock() {
    const auto start = std::chrono::steady_clock::now();
    return [start] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    };
}

Recorder::Recorder(std::ostream& out, Clock clock, std::string_view description, bool header, CutBack cut)
    : cutBack(std::move(cut)), out_(out), clock_(std::move(clock)) {
    lastEvent_ = clock_();
    // A header that does not fit whole goes again: the file is cut back to where it ended.
    if (const std::streamoff at = out_.tellp(); at >= 0) safeEnd_ = at;
    if (header) put(std::string(kRecordingMark) + std::to_string(kRecordingFormat) + '\n');
    comment(description);
}

Recorder::~Recorder() {
    endTyping();
    wrote();
}

void Recorder::comment(std::string_view text) {
    endTyping();
    std::string lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
        lines += line.empty() ? "#" : "# ";
        lines += line;
        lines += '\n';
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    put(lines);
    wrote();
}

void Recorder::mark(std::string_view line) {
    if (!good_ || !line.starts_with("#") || line.find('\n') != std::string_view::npos) return;
    endTyping();
    put(std::string(line) + '\n');
    wrote();
}

void Recorder::pressed(const KeyPress& key) {
    if (typedCharacter(key)) return typed(key.text);
    if (sameKey(key, KeyPress::returnKey())) return event("enter");
    if (const std::string name = keyName(key); !name.empty()) return event("key " + name);
    // A key press without a name of its own: its key-down, then what it does to the command
    // line, as two events that play the same.
    if (key.code != 0) {
        const std::string down = keyName({key.code, key.shift, KeyPress::Effect::Nothing, {}});
        if (down.empty()) return comment("not recorded: a key press with key code " + std::to_string(key.code) +
                                         " and shift state " + std::to_string(key.shift));
        event("key " + down);
    }
    if (key.effect == KeyPress::Effect::Insert) event("paste " + writePasted(key.text));
    else if (key.effect != KeyPress::Effect::Nothing) comment("not recorded: a caret move without a key-down");
}

void Recorder::focused() { event("focus"); }

void Recorder::scrolled(int value) { event("scroll " + std::to_string(value)); }

void Recorder::clicked(std::string_view target) { event("click " + std::string(target)); }

void Recorder::chose(int entry) { event("choose " + std::to_string(entry)); }

void Recorder::textSet(std::string_view target, std::string_view text) {
    event("set " + std::string(target) + " " + std::string(text));
}

void Recorder::closed(std::string_view form) { event("close " + std::string(form)); }

void Recorder::quizStarted(QuizKind kind, std::uint32_t seed, int edition) {
    // Edition 1 keeps the line of the first release.
    event("quiz " + std::string(quizWord(kind)) + " " + std::to_string(seed) +
          (edition == kFirstQuizEdition ? std::string() : " edition " + std::to_string(edition)));
}

void Recorder::quizAnswered(int choice) { event("quiz answer " + std::to_string(choice + 1)); }

void Recorder::quizNext() { event("quiz next"); }

void Recorder::quizClosed() { event("quiz close"); }

void Recorder::hinted(std::string_view taskId, int level) { event("hint " + std::string(taskId) + " " + std::to_string(level)); }
void Recorder::examStarted(int minutes) { event("exam start " + std::to_string(minutes)); }

void Recorder::examEnded() { event("exam end"); }

void Recorder::handedIn() { event("handin"); }

void Recorder::typed(std::string_view character) {
    const std::int64_t now = clock_();
    // Each event goes out in one write, so that a full disk cuts it whole or not at all.
    std::string text;
    if (!typing_ || now - lastTyped_ > kTypingPause) {
        if (typing_) text += '\n';
        typing_ = false;
        text += waitLines(now);
        text += "type ";
        typing_ = true;
        lastEvent_ = now;
    }
    text += character;
    put(text);
    lastTyped_ = now;
    wroteEvents_ = true;
    wrote();
}

void Recorder::event(std::string_view line) {
    const std::int64_t now = clock_();
    std::string text;
    if (typing_) text += '\n';
    typing_ = false;
    text += waitLines(now);
    lastEvent_ = now;
    wroteEvents_ = true;
    // A line break would end the line early and let the rest pass for another event.
    if (line.find_first_of("\r\n") != std::string_view::npos) {
        text += "# not recorded, it holds a line break: " + echoed(line) + '\n';
    } else {
        text += line;
        text += '\n';
    }
    put(text);
    wrote();
}

// A pause longer than a `wait` line reads (a laptop asleep for a month) is written as several.
std::string Recorder::waitLines(std::int64_t now) const {
    std::string out;
    for (std::int64_t left = now - lastEvent_; left > 0; left -= kLongestWait)
        out += "wait " + std::to_string(std::min(left, kLongestWait)) + '\n';
    return out;
}

void Recorder::endTyping() {
    if (!typing_) return;
    put("\n");
    typing_ = false;
}

void Recorder::put(std::string_view text) {
    if (!out_) return;
    errno = 0;
    out_ << text;
    if (!out_) failure_ = errno;
}

void Recorder::wrote() {
    if (!good_) return;
    if (out_) {
        errno = 0;
        out_.flush();
        if (!out_) failure_ = errno;
    }
    if (out_) {
        safeEnd_ = out_.tellp();
        safeEndsLine_ = !typing_;
        return;
    }
    const int error = failure_;
    good_ = false;
    stopped(error ? std::strerror(error) : "the file cannot be written");
    if (onFailure) onFailure();
}

void Recorder::stopped(const char* reason) {
    // What a failed write left half-way goes again where the file can be cut back; the line
    // starts on a line of its own either way. A typed line cut short still plays.
    out_.clear();
    bool lineStart = false;
    if (safeEnd_ >= 0 && cutBack && cutBack(safeEnd_) && out_.seekp(safeEnd_)) lineStart = safeEndsLine_;
    out_.clear();
    put(std::string(lineStart ? "" : "\n") + "# Recording stopped here: " + reason +
        ". What happened after this was not recorded.\n");
    out_.flush();
    // A last line that did not fit whole goes again too.
    if (!out_ && safeEnd_ >= 0 && cutBack) cutBack(safeEnd_);
    out_.setstate(std::ios::badbit);  // nothing more is written
}

std::unique_ptr<RecordingFile> RecordingFile::open(const std::string& path, Recorder::Clock clock,
                                                   std::string_view description, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    const bool existed = fs::exists(status);
    if (const std::string what = notRegularFile(path); !what.empty()) {
        error = "cannot record to " + echoed(path) + ": " + what;
        return nullptr;
    }
    if (fs::is_regular_file(status) && fs::file_size(path, ec) > 0) {
        error = "cannot record to " + echoed(path) + ": the file already exists and holds something (nothing was "
                "overwritten); give a new file name";
        return nullptr;
    }
    std::unique_ptr<RecordingFile> file(new RecordingFile);
    file->path_ = path;
    errno = 0;
    // Unbuffered: each event is written at once, and a failed write keeps nothing back to be
    // written again later.
    file->file_.rdbuf()->pubsetbuf(nullptr, 0);
    file->file_.open(path, std::ios::binary | std::ios::trunc);
    if (!file->file_) {
        error = "cannot record to " + echoed(path) + ": " + (errno ? std::strerror(errno) : "it cannot be opened");
        return nullptr;
    }
    file->madeHere_ = !existed;
    file->recorder_ = std::make_unique<Recorder>(file->file_, std::move(clock), description, true,
                                                 [path](std::streamoff size) {
                                                     std::error_code ec;
                                                     std::filesystem::resize_file(path, static_cast<std::uintmax_t>(size), ec);
                                                     return !ec;
                                                 });
    if (!file->recorder_->good()) {
        error = "cannot record to " + echoed(path) + ": " + (errno ? std::strerror(errno) : "it cannot be written");
        file->discard();  // nothing starts half-recording
        return nullptr;
    }
    return file;
}

std::unique_ptr<RecordingFile> RecordingFile::append(const std::string& path, Recorder::Clock clock,
                                                     std::string_view description, std::string& error) {
    std::unique_ptr<RecordingFile> file(new RecordingFile);
    file->path_ = path;
    errno = 0;
    file->file_.rdbuf()->pubsetbuf(nullptr, 0);
    file->file_.open(path, std::ios::binary | std::ios::app);
    if (!file->file_ || !file->file_.seekp(0, std::ios::end)) {
        error = "cannot record to " + echoed(path) + ": " + (errno ? std::strerror(errno) : "it cannot be opened");
        return nullptr;
    }
    file->recorder_ = std::make_unique<Recorder>(file->file_, std::move(clock), description, false,
                                                 [path](std::streamoff size) {
                                                     std::error_code ec;
                                                     std::filesystem::resize_file(path, static_cast<std::uintmax_t>(size), ec);
                                                     return !ec;
                                                 });
    if (!file->recorder_->good()) {
        error = "cannot record to " + echoed(path) + ": " + (errno ? std::strerror(errno) : "it cannot be written");
        return nullptr;
    }
    return file;
}

RecordingFile::~RecordingFile() = default;

void RecordingFile::discard() {
    recorder_.reset();
    file_.close();
    std::error_code ec;
    // A file made here goes again; one that was there before is left as empty as it was (a
    // file that held something is never taken).
    if (madeHere_) std::filesystem::remove(path_, ec);
    else if (std::filesystem::is_regular_file(path_, ec)) std::filesystem::resize_file(path_, 0, ec);
}

namespace {

// A header field's value on one line: control characters and broken UTF-8 escaped.
std::string fieldValue(std::string_view value) { return echoed(value, 200); }

}  // namespace

std::string recordingHeaderFields(const RecordingIdentity& who) {
    std::string out;
    if (!who.login.empty()) out += "\nlogin: " + fieldValue(who.login);
    if (!who.name.empty()) out += "\nname: " + fieldValue(who.name);
    if (!who.host.empty()) out += "\nhost: " + fieldValue(who.host);
    if (!who.started.empty()) out += "\nstarted: " + fieldValue(who.started);
    return out;
}

RecordingIdentity currentIdentity() {
    RecordingIdentity who;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char when[40];
    std::strftime(when, sizeof when, "%Y-%m-%dT%H:%M:%S%z", &local);
    who.started = when;
    // The account the program runs under; its real name is the first part of the user
    // database's comment field, where there is one.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found) {
        who.login = found->pw_name ? found->pw_name : "";
        const std::string gecos = found->pw_gecos ? found->pw_gecos : "";
        who.name = gecos.substr(0, gecos.find(','));
    }
    if (who.login.empty())
        if (const char* user = std::getenv("USER")) who.login = user;
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) == 0) who.host = host;
    return who;
}

std::string recordingDescription(bool continued) {
    const RecordingIdentity who = currentIdentity();
    // A continued run's line stands among the events: the fields belong to the header only.
    if (continued) return std::string("Continued by brevik ") + BREVIK_VERSION + ", started " + who.started;
    return std::string("Recorded by brevik ") + BREVIK_VERSION + ", started " + who.started + recordingHeaderFields(who);
}

}  // namespace brevik
