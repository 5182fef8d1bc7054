#include "Recorder.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <ostream>

#include "Echo.h"
#include "Events.h"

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

Recorder::Recorder(std::ostream& out, Clock clock, std::string_view description)
    : out_(out), clock_(std::move(clock)) {
    lastEvent_ = clock_();
    out_ << kRecordingMark << kRecordingFormat << '\n';
    comment(description);
}

Recorder::~Recorder() {
    endTyping();
    wrote();
}

void Recorder::comment(std::string_view text) {
    endTyping();
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
        out_ << (line.empty() ? "#" : "# ") << line << '\n';
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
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

void Recorder::quizStarted(QuizKind kind, std::uint32_t seed) {
    event("quiz " + std::string(quizWord(kind)) + " " + std::to_string(seed));
}

void Recorder::quizAnswered(int choice) { event("quiz answer " + std::to_string(choice + 1)); }

void Recorder::quizNext() { event("quiz next"); }

void Recorder::quizClosed() { event("quiz close"); }

void Recorder::typed(std::string_view character) {
    const std::int64_t now = clock_();
    if (!typing_ || now - lastTyped_ > kTypingPause) {
        endTyping();
        if (now > lastEvent_) out_ << "wait " << now - lastEvent_ << '\n';
        out_ << "type ";
        typing_ = true;
        lastEvent_ = now;
    }
    out_ << character;
    lastTyped_ = now;
    wrote();
}

void Recorder::event(std::string_view line) {
    const std::int64_t now = clock_();
    endTyping();
    if (now > lastEvent_) out_ << "wait " << now - lastEvent_ << '\n';
    lastEvent_ = now;
    // A line break would end the line early and let the rest pass for another event.
    if (line.find_first_of("\r\n") != std::string_view::npos) {
        out_ << "# not recorded, it holds a line break: " << echoed(line) << '\n';
    } else {
        out_ << line << '\n';
    }
    wrote();
}

void Recorder::endTyping() {
    if (!typing_) return;
    out_ << '\n';
    typing_ = false;
}

void Recorder::wrote() {
    out_.flush();
    if (out_ || !good_) return;
    good_ = false;
    if (onFailure) onFailure();
}

std::unique_ptr<RecordingFile> RecordingFile::open(const std::string& path, Recorder::Clock clock,
                                                   std::string_view description, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    const bool existed = fs::exists(status);
    if (fs::is_directory(status)) {
        error = "cannot record to " + echoed(path) + ": it is a directory";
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
    file->file_.open(path, std::ios::binary | std::ios::trunc);
    if (!file->file_) {
        error = "cannot record to " + echoed(path) + ": " + (errno ? std::strerror(errno) : "it cannot be opened");
        return nullptr;
    }
    file->madeHere_ = !existed;
    file->recorder_ = std::make_unique<Recorder>(file->file_, std::move(clock), description);
    if (!file->recorder_->good()) {
        error = "cannot record to " + echoed(path) + ": " + (errno ? std::strerror(errno) : "it cannot be written");
        file->discard();  // nothing starts half-recording
        return nullptr;
    }
    return file;
}

RecordingFile::~RecordingFile() = default;

void RecordingFile::discard() {
    recorder_.reset();
    file_.close();
    std::error_code ec;
    if (madeHere_) std::filesystem::remove(path_, ec);
}

std::string recordingDescription() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char when[40];
    std::strftime(when, sizeof when, "%Y-%m-%dT%H:%M:%S%z", &local);
    return std::string("Recorded by brevik ") + BREVIK_VERSION + ", started " + when;
}

}  // namespace brevik
