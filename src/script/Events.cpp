/*
 * Turns script lines into events and back. parseEvent splits a line at its first blank, picks a
 * branch by the event word and fills one ScriptEvent, reading key names through namedKey and paste
 * text through readPasted. playEvent then hands each event to the matching Simulator entry point.
 * keyName and writePasted run the other way, sharing the kNamedKeys and kModifiers tables with the
 * readers so that a written name reads back as the same key press. The remaining functions
 * classify whole recording lines: the format mark, header fields, event lines and window-place
 * lines.
 */
#include "script/Events.h"

#include <charconv>
#include <limits>
#include <ostream>

#include "engine/Echo.h"
#include "script/Script.h"
#include "engine/Simulator.h"

namespace brevik {

namespace {

using Effect = KeyPress::Effect;

// The keys with a word of their own. Letters, digits and function keys are named below; any
// other key code is "code-N". All of them but the editing keys, Space and Return only raise the
// key-down event (a modifier held with a letter keeps it from typing). A modifier key's own
// name stands for it pressed, its bit set in the shift state as the toolkit reports it:
// "shift" is key code 16 with shift state 1 (code-16 is the rare report without it).
struct NamedKey {
    std::string_view name;
    int code;
    // What the press does to the edited line; Nothing for keys that only raise the key-down event.
    Effect effect;
    std::string_view text;  // inserted (Space, Return)
    int implied = 0;        // shift-state bit of a modifier key itself
};
// baseName scans this table in order and takes the first row whose code, effect, text and implied
// bit match the press, so a row that repeats an earlier row's combination is never written back.
// up, down, space and enter take their codes from Keys.h.
constexpr NamedKey kNamedKeys[] = {
    {"up", kKeyUp, Effect::Nothing, {}},
    {"down", kKeyDown, Effect::Nothing, {}},
    {"left", 37, Effect::Left, {}},
    {"right", 39, Effect::Right, {}},
    {"home", 36, Effect::Home, {}},
    {"end", 35, Effect::End, {}},
    {"backspace", 8, Effect::Backspace, {}},
    {"delete", 46, Effect::Delete, {}},
    {"space", kKeySpace, Effect::Insert, " "},
    {"enter", kKeyReturn, Effect::Insert, "\r\n"},
    {"escape", 27, Effect::Nothing, {}},
    {"pageup", 33, Effect::Nothing, {}},
    {"pagedown", 34, Effect::Nothing, {}},
    {"insert", 45, Effect::Nothing, {}},
    {"shift", 16, Effect::Nothing, {}, 1},
    {"ctrl", 17, Effect::Nothing, {}, 2},
    {"alt", 18, Effect::Nothing, {}, 4},
};

// Shift state bits, in the order their names are written.
struct Modifier {
    std::string_view prefix;
    int bit;
};
// namedKey strips these prefixes in any order, but keyName writes them in this order, so
// "shift-ctrl-z" reads as shift state 3 and is written back as "ctrl-shift-z".
constexpr Modifier kModifiers[] = {{"ctrl-", 2}, {"alt-", 4}, {"shift-", 1}};

// baseName maps codes 112 to 123 back to "f1" to "f12" using this same base.
constexpr int kFirstFunctionKey = 112;  // F1; F12 is 123

// Accepts only a whole decimal int: empty text, trailing characters or a value outside int fail.
// from_chars also takes a leading minus, so "-5" reads as -5, which scroll relies on for negative
// values.
bool parseInt(std::string_view text, int& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// The key without modifiers: a named key, a letter, a digit, f1 to f12, or code-N.
bool baseKey(std::string_view name, KeyPress& key) {
    for (const NamedKey& k : kNamedKeys)
        if (name == k.name) {
            key = {k.code, k.implied, k.effect, std::string(k.text)};
            return true;
        }
    // A single lowercase letter becomes its uppercase character code ('z' gives 90) and a digit
    // its own character code; an uppercase letter is not a key name.
    if (name.size() == 1 && ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9'))) {
        key = {name[0] >= 'a' ? name[0] - 'a' + 'A' : name[0], 0, Effect::Nothing, {}};
        return true;
    }
    int n = 0;
    // "f12" gives 112 + 12 - 1 = 123. The test on name[1] refuses a leading zero such as "f01",
    // which parseInt alone would read as 1.
    if (name.size() >= 2 && name[0] == 'f' && parseInt(name.substr(1), n) && n >= 1 && n <= 12 && name[1] != '0') {
        key = {kFirstFunctionKey + n - 1, 0, Effect::Nothing, {}};
        return true;
    }
    // Any positive code without a leading zero is taken, including one that a letter covers:
    // "code-65" is the same press as "a" and is written back as "a".
    if (name.starts_with("code-") && parseInt(name.substr(5), n) && n > 0 && name[5] != '0') {
        key = {n, 0, Effect::Nothing, {}};
        return true;
    }
    return false;
}

// Strips modifier prefixes pass after pass until none matches, so they may come in any order. A
// prefix that is the whole name is left as the key name, so "shift-" fails rather than meaning
// Shift. A modifier named twice, or also implied by the base key ("shift-shift"), is refused with
// the name in `error`.
bool namedKey(std::string_view name, KeyPress& key, std::string& error) {
    int shift = 0;
    for (bool more = true; more;) {
        more = false;
        for (const Modifier& m : kModifiers) {
            if (!name.starts_with(m.prefix) || name.size() == m.prefix.size()) continue;
            if (shift & m.bit) return error = "key names " + std::string(m.prefix.substr(0, m.prefix.size() - 1)) + " twice", false;
            shift |= m.bit;
            name.remove_prefix(m.prefix.size());
            more = true;
        }
    }
    const bool known = baseKey(name, key);
    if (known && (key.shift & shift)) return error = "key names " + std::string(name) + " twice", false;
    if (!known) {
        error = "key needs a key name: up, down, left, right, home, end, backspace, delete, space, enter, escape, "
                "pageup, pagedown, insert, shift, ctrl, alt, a letter, a digit, f1 to f12 or code-N, after any of "
                "ctrl-, alt-, shift- (for example ctrl-z)";
        return false;
    }
    // The base key's implied bit stays: "ctrl-shift" gives code 16 with shift state 2 | 1 = 3.
    key.shift |= shift;
    return true;
}

// The name of a key press without its modifiers; empty when it has none. `implied` is the
// shift-state bit that the name itself stands for.
std::string baseName(const KeyPress& key, int& implied) {
    implied = 0;
    for (const NamedKey& k : kNamedKeys)
        if (key.code == k.code && key.effect == k.effect && key.text == k.text && (key.shift & k.implied) == k.implied) {
            implied = k.implied;
            return std::string(k.name);
        }
    // A press that edits the line but matches no row, such as an inserted character, and a
    // non-positive code have no name; keyName then returns empty.
    if (key.effect != Effect::Nothing || key.code <= 0) return {};
    if (key.code >= 'A' && key.code <= 'Z') return std::string(1, static_cast<char>(key.code - 'A' + 'a'));
    if (key.code >= '0' && key.code <= '9') return std::string(1, static_cast<char>(key.code));
    if (key.code >= kFirstFunctionKey && key.code < kFirstFunctionKey + 12)
        return "f" + std::to_string(key.code - kFirstFunctionKey + 1);
    return "code-" + std::to_string(key.code);
}

// One script line: the event word and what follows the single blank behind it.
struct Words {
    std::string_view word;
    std::string_view rest;
    bool hasRest = false;
};

// Splits at the first blank only, so the rest keeps any further blanks: "type  ab" gives rest "
// ab". A line without a blank has hasRest false, unlike "type " whose rest is empty but present.
Words split(std::string_view line) {
    const auto blank = line.find(' ');
    if (blank == std::string_view::npos) return {line, {}, false};
    return {line.substr(0, blank), line.substr(blank + 1), true};
}

// -1 for anything that is not a hexadecimal digit; both letter cases are accepted.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// quiz subnet SEED [edition N] | quiz acl SEED [edition N] | quiz answer N | quiz next | quiz close
bool parseQuiz(const Words& w, ScriptEvent& e, std::string& error) {
    static const std::string usage = "quiz needs subnet SEED, acl SEED, answer N (1 to 4), next or close";
    if (!w.hasRest) return error = usage, false;
    const Words action = split(w.rest);
    e.kind = ScriptEvent::Kind::Quiz;
    e.quizAction = action.word;
    // A word that names a quiz kind starts a new round, which needs a seed; "answer", "next" and
    // "close" act on the round already open.
    if (quizKindOfWord(action.word)) {
        const std::string name = "quiz " + std::string(action.word);
        if (!action.hasRest) return error = name + " needs a seed (0 to 4294967295)", false;
        // The seed, then the edition of the generator: none is edition 1, the rounds of the
        // first release.
        const Words seed = split(action.rest);
        std::string why;
        if (!parseQuizSeed(seed.word, e.seed, why)) return error = name + ": " + why, false;
        // Without a following "edition N" the round uses kFirstQuizEdition; anything after the
        // seed must be exactly that pair, with N accepted by isQuizEdition.
        e.edition = kFirstQuizEdition;
        if (seed.hasRest) {
            const Words edition = split(seed.rest);
            if (edition.word != "edition" || !edition.hasRest || !parseInt(edition.rest, e.edition) || !isQuizEdition(e.edition))
                return error = name + ": after the seed only 'edition N' (N from " + std::to_string(kFirstQuizEdition) +
                               " to " + std::to_string(kQuizEdition) + ") may follow",
                       false;
        }
        return true;
    }
    if (action.word == "answer") {
        // The answer stays 1-based here; playEvent turns it into the 0-based index the simulator
        // takes.
        if (!action.hasRest || !parseInt(action.rest, e.number) || e.number < 1 || e.number > 4)
            return error = "quiz answer needs a choice from 1 to 4", false;
        return true;
    }
    if (action.word == "next" || action.word == "close") {
        if (action.hasRest) return error = "quiz " + std::string(action.word) + " takes nothing after it", false;
        return true;
    }
    return error = usage, false;
}

}  // namespace

// Returns 0 for anything other than the mark followed only by digits: "# brevik-recording 2" gives
// 2, while "# brevik-recording 2a" and a bare mark give 0. Digits that overflow int return
// INT_MAX, so such a recording counts as newer than kRecordingFormat rather than as a plain
// script.
int declaredFormat(std::string_view firstLine) {
    if (!firstLine.starts_with(kRecordingMark)) return 0;
    const std::string_view number = firstLine.substr(kRecordingMark.size());
    if (number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos) return 0;
    int n = 0;
    if (!parseInt(number, n)) return std::numeric_limits<int>::max();  // too many digits: a later format
    return n;
}

// Only these four prefixes, each with its trailing blank, count; "# login:alice" is not a header
// field.
bool isHeaderField(std::string_view line) {
    for (std::string_view key : {"# login: ", "# name: ", "# host: ", "# started: "})
        if (line.starts_with(key)) return true;
    return false;
}

// A line of only blanks and tabs carries no event. The '#' test looks at the first character only,
// so an indented "  # x" counts as an event line.
bool isEventLine(std::string_view line) {
    return line.find_first_not_of(" \t") != std::string_view::npos && line.front() != '#';
}

// Place lines also start with '#', so isEventLine already excludes them; this only tells them
// apart from other comments.
bool isPlaceLine(std::string_view line) { return line.starts_with("#@ "); }

// Shift states outside 0 to 7 have no spelling. A prefix is written only for bits the base name
// does not already imply: code 16 with state 3 is "ctrl-shift", not "ctrl-shift-shift".
std::string keyName(const KeyPress& key) {
    if (key.shift < 0 || key.shift > 7) return {};
    int implied = 0;
    const std::string base = baseName(key, implied);
    if (base.empty()) return {};
    std::string name;
    for (const Modifier& m : kModifiers)
        if ((key.shift & ~implied) & m.bit) name += m.prefix;
    return name + base;
}

// Escapes byte by byte so the result holds no line break or other control byte and stays on one
// script line: a tab becomes "\t", byte 0x01 "\x01", and 0x7F "\x7f". Bytes from 0x80 up pass
// unchanged, so UTF-8 text stays readable.
std::string writePasted(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') out += "\\\\";
        else if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else if (byte < 0x20 || byte == 0x7F) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

// Clears `text` first and rebuilds it from the escapes writePasted produces; it also accepts
// uppercase hex digits, which writePasted never writes. "a\x41" gives "aA".
bool readPasted(std::string_view written, std::string& text, std::string& error) {
    text.clear();
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (written[i] != '\\') {
            text += written[i];
            continue;
        }
        // Moves onto the escape letter; a backslash at the very end has none to read.
        if (++i == written.size()) return error = "paste text ends in a lone backslash (write \\\\ for one)", false;
        switch (written[i]) {
        case '\\': text += '\\'; break;
        case 'r': text += '\r'; break;
        case 'n': text += '\n'; break;
        case 't': text += '\t'; break;
        case 'x': {
            const int hi = i + 1 < written.size() ? hexDigit(written[i + 1]) : -1;
            const int lo = i + 2 < written.size() ? hexDigit(written[i + 2]) : -1;
            if (hi < 0 || lo < 0) return error = "paste text has \\x without two hexadecimal digits", false;
            text += static_cast<char>(hi * 16 + lo);
            // Skips the two hex digits; the loop's own increment then moves past the second one.
            i += 2;
            break;
        }
        default:
            return error = "paste text has the unknown escape '\\" + echoed(written.substr(i, 1)) +
                           "' (known: \\\\ \\r \\n \\t \\xHH)",
                   false;
        }
    }
    return true;
}

// Resets the event first, so no field from an earlier line carries over. On failure `error` holds
// the reason, and the event may already be partly filled (a quiz line sets its kind before
// checking its seed).
bool parseEvent(std::string_view line, ScriptEvent& e, std::string& error) {
    using Kind = ScriptEvent::Kind;
    const Words w = split(line);
    e = ScriptEvent{};
    // Shared by the events that take no argument: any text after the word, even a single blank, is
    // refused.
    auto nothingAfter = [&](Kind kind, const char* word) {
        if (w.hasRest) return error = std::string(word) + " takes nothing after it", false;
        e.kind = kind;
        return true;
    };
    if (w.word == "type") {
        if (!w.hasRest) return error = "type needs a blank and the text to type", false;
        e.kind = Kind::Type;
        e.text = w.rest;
    } else if (w.word == "enter") {
        return nothingAfter(Kind::Enter, "enter");
    } else if (w.word == "line") {
        e.kind = Kind::Line;
        e.text = w.rest;
    } else if (w.word == "key") {
        // A bare "key" passes an empty name, which baseKey rejects, so the error lists the known
        // names.
        if (!namedKey(w.hasRest ? w.rest : std::string_view(), e.key, error)) return false;
        e.kind = Kind::Key;
    } else if (w.word == "paste") {
        if (!w.hasRest) return error = "paste needs a blank and the pasted text", false;
        if (!readPasted(w.rest, e.text, error)) return false;
        e.kind = Kind::Paste;
    } else if (w.word == "click") {
        // A click target is one blank-free word; the FORM.CONTROL shape is left for the simulator
        // to resolve.
        if (!w.hasRest || w.rest.find(' ') != std::string_view::npos) return error = "click needs FORM.CONTROL", false;
        e.kind = Kind::Click;
        e.target = w.rest;
    } else if (w.word == "choose") {
        if (!w.hasRest || !parseInt(w.rest, e.number)) return error = "choose needs an entry number 0 to 6", false;
        e.kind = Kind::Choose;
    } else if (w.word == "set") {
        const Words target = split(w.rest);
        // The set text is everything after the target and may contain blanks.
        if (!w.hasRest || !target.hasRest || target.word.empty()) return error = "set needs FORM.CONTROL and the text", false;
        e.kind = Kind::Set;
        e.target = target.word;
        e.text = target.rest;
    } else if (w.word == "close") {
        // A close target is a bare form name, with no blank and no dot.
        if (!w.hasRest || w.rest.empty() || w.rest.find_first_of(" .") != std::string_view::npos)
            return error = "close needs a form name", false;
        e.kind = Kind::Close;
        e.target = w.rest;
    } else if (w.word == "focus") {
        return nothingAfter(Kind::Focus, "focus");
    } else if (w.word == "scroll") {
        if (!w.hasRest || !parseInt(w.rest, e.number)) return error = "scroll needs a whole number", false;
        e.kind = Kind::Scroll;
    } else if (w.word == "wait") {
        // A pause longer than the longest number held (a session continued weeks later) is
        // read as that longest pause rather than refused.
        if (!w.hasRest || w.rest.empty() || w.rest.find_first_not_of("0123456789") != std::string_view::npos)
            return error = "wait needs a number of milliseconds (0 or more)", false;
        // The rest is already all digits, so parseInt fails here only on overflow: "wait
        // 99999999999" becomes 2147483647 with the reason kept in outOfRange.
        if (!parseInt(w.rest, e.number)) {
            e.number = std::numeric_limits<int>::max();
            e.outOfRange = "wait " + echoed(w.rest, 40) + " is longer than the longest wait (" +
                           std::to_string(e.number) + " ms) and was read as that";
        }
        e.kind = Kind::Wait;
    } else if (w.word == "dump") {
        return nothingAfter(Kind::Dump, "dump");
    } else if (w.word == "quiz") {
        return parseQuiz(w, e, error);
    } else if (w.word == "hint") {
        // hint TASK LEVEL: any task id is read (the report names one that no lab has).
        const Words task = split(w.rest);
        if (!w.hasRest || task.word.empty() || !task.hasRest || !parseInt(task.rest, e.number) || e.number < 1 || e.number > 2)
            return error = "hint needs a task id (brevik-script --list-labs) and a level, 1 or 2", false;
        e.kind = Kind::Hint;
        e.target = task.word;
    } else if (w.word == "exam") {
        const Words action = split(w.rest);
        e.kind = Kind::Exam;
        e.quizAction = action.word;
        // The exam action reuses quizAction; start takes 1 to 1440 minutes, and end takes nothing.
        if (action.word == "start" && action.hasRest && parseInt(action.rest, e.number) && e.number >= 1 && e.number <= 1440)
            return true;
        if (action.word == "end" && !action.hasRest) return true;
        return error = "exam needs start MINUTES (1 to 1440) or end", false;
    } else if (w.word == "handin") {
        return nothingAfter(Kind::HandIn, "handin");
    } else {
        // echoed renders the unknown word for the message.
        return error = "unknown event '" + echoed(w.word) + "'", false;
    }
    return true;
}

// Returns false only when a simulator entry point that reports refusals (click, choose, set,
// close, quiz answer, next or close, exam) refuses. Typing, keys, scrolling, hints, quiz starts
// and hand-ins always return true.
bool playEvent(Simulator& sim, const ScriptEvent& e, std::ostream* out, std::string& error) {
    using Kind = ScriptEvent::Kind;
    switch (e.kind) {
    case Kind::Type: sim.type(e.text); return true;
    case Kind::Enter: sim.press(KeyPress::returnKey()); return true;
    // Types the text and then presses Return, exactly as a type event followed by an enter event.
    case Kind::Line:
        sim.type(e.text);
        sim.press(KeyPress::returnKey());
        return true;
    case Kind::Key: sim.press(e.key); return true;
    case Kind::Paste: sim.press(KeyPress::paste(e.text)); return true;
    case Kind::Click: return sim.click(e.target, &error);
    case Kind::Choose: return sim.choose(e.number, &error);
    case Kind::Set: return sim.setText(e.target, e.text, &error);
    case Kind::Close: return sim.close(e.target, &error);
    case Kind::Focus: sim.focusCommandLine(); return true;
    case Kind::Scroll: sim.scroll(e.number); return true;
    case Kind::Wait: return true;  // pauses take no time here
    case Kind::Hint: sim.askHint(e.target, e.number); return true;
    case Kind::Quiz:
        if (const auto kind = quizKindOfWord(e.quizAction)) {
            sim.startQuiz(*kind, e.seed, e.edition);
            return true;
        }
        // Converts the 1-based choice into the simulator's 0-based answer index.
        if (e.quizAction == "answer") return sim.answerQuiz(e.number - 1, &error);
        if (e.quizAction == "next") return sim.nextQuizQuestion(&error);
        // parseQuiz accepts no other action, so anything left here is "close".
        return sim.closeQuiz(&error);
    case Kind::Exam: return e.quizAction == "start" ? sim.startExam(e.number, &error) : sim.endExam(&error);
    case Kind::HandIn: sim.handIn(); return true;
    case Kind::Dump:
        if (out) {
            *out << dumpJson(sim) << '\n';
            out->flush();  // each dump leaves whole, and a full device is noticed at once
        }
        return true;
    }
    return true;
}

}  // namespace brevik
