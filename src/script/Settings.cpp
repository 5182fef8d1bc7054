/*
 * Reads the [General] KEY=VALUE lines of the system settings files and then the user's file into
 * one Settings, and records a line in problems for each key or value it cannot take. Reader.read
 * goes through one file and hands each known key to take with a parser. take fills a Setting only
 * when no earlier file has set or locked it, so running the files in order makes the first one
 * win. An empty Env falls back to std::getenv, which is what readSettings uses. The file also
 * prints the effective values and derives the kept-sessions folder.
 */
#include "script/Settings.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/Echo.h"

namespace brevik {

namespace {

using Env = std::function<const char*(const char*)>;

// An empty Env reads the real environment.
const char* getEnv(const Env& env, const char* name) { return env ? env(name) : std::getenv(name); }

// Drops spaces, tabs and CRs at both ends: " \ta b\r" gives "a b". Input made only of these
// characters gives "".
std::string trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return std::string(s.substr(first, last - first + 1));
}

std::string lowered(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// A value as the settings files write it: blanks around it dropped; a value in double quotes
// taken between them, with \" and \\ inside.
std::string unquoted(const std::string& raw) {
    // "\"a\\\"b\"" gives a"b. A backslash just before the closing quote is kept as it is:
    // "\"a\\\"" gives a\. Values shorter than 2 characters or not quoted at both ends come back
    // unchanged.
    if (raw.size() < 2 || raw.front() != '"' || raw.back() != '"') return raw;
    std::string out;
    for (std::size_t i = 1; i + 1 < raw.size(); ++i) {
        if (raw[i] == '\\' && i + 2 < raw.size()) ++i;
        out += raw[i];
    }
    return out;
}

// Case-insensitive: "Yes" and "ON" read as true. Anything else gives nullopt.
std::optional<bool> readBool(const std::string& value) {
    const std::string v = lowered(value);
    if (v == "true" || v == "1" || v == "yes" || v == "on") return true;
    if (v == "false" || v == "0" || v == "no" || v == "off") return false;
    return std::nullopt;
}

std::optional<int> readMinutes(const std::string& value) {
    // At most five digits keeps stoi far from overflow, and the digit test refuses signs. "0090"
    // gives 90; "1441" passes this test but fails the range check.
    if (value.empty() || value.size() > 5 || !std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    const int n = std::stoi(value);
    if (n < 1 || n > Settings::kLongestExam) return std::nullopt;
    return n;
}

// A folder: an absolute path without "." or ".." among its parts and without control
// characters ("~/" stands for the home folder).
std::optional<std::string> readFolder(const std::string& value, const Env& env, std::string& why) {
    std::string path = value;
    if (path.rfind("~/", 0) == 0 || path == "~") {
        const char* home = getEnv(env, "HOME");
        if (!home || home[0] != '/') {
            why = "'~' needs HOME to be set";
            return std::nullopt;
        }
        path = std::string(home) + path.substr(1);
    }
    if (path.empty() || path[0] != '/') {
        why = "a folder is given by its absolute path, such as /srv/brevik";
        return std::nullopt;
    }
    if (std::any_of(path.begin(), path.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; })) {
        why = "a folder's path holds no control characters";
        return std::nullopt;
    }
    std::stringstream parts(path);
    for (std::string part; std::getline(parts, part, '/');)
        if (part == ".." || part == ".") {
            why = "a folder's path goes through no '.' or '..'";
            return std::nullopt;
        }
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// The system flag marks a system file: every key it touches, even with a bad value, becomes
// locked.
struct Reader {
    Settings& settings;
    const Env& env;
    bool system;

    template <class T, class Parse>
    void take(Setting<T>& setting, const std::string& file, int line, const std::string& key, const std::string& value,
              const char* expected, Parse parse) {
        // The first file to touch a key keeps it: once the key has a source or a lock, later files
        // are ignored.
        if (!setting.source.empty() || setting.locked) return;  // a file before this one set it
        // why starts as the expected form; readFolder gets "" here and writes its own reason.
        std::string why = expected;
        if (const std::optional<T> v = parse(value, why)) {
            setting.value = *v;
            setting.source = file;
        } else {
            settings.problems.push_back(file + ": line " + std::to_string(line) + ": " + key + "=" + echoed(value, 80) +
                                        " is not taken (" + why + "); the default stands");
        }
        // Runs after a failed parse too, which is how a bad system value fixes the default. For
        // the user's file it writes false over a lock that cannot be set, since locked keys
        // returned early.
        setting.locked = system;
    }

    void read(const std::string& file) {
        std::ifstream in(file);
        if (!in) {
            // A missing file or missing folder counts as empty and is not reported.
            if (errno != ENOENT && errno != ENOTDIR)
                settings.problems.push_back(file + ": cannot be read (" + std::strerror(errno) + ")");
            return;
        }
        std::string group = "General";
        int number = 0;
        for (std::string raw; std::getline(in, raw);) {
            ++number;
            const std::string line = trimmed(raw);
            if (line.empty() || line[0] == ';' || line[0] == '#') continue;
            if (line.front() == '[') {
                // "[Form1]" gives Form1; an unclosed "[abc" gives abc.
                group = line.back() == ']' ? line.substr(1, line.size() - 2) : line.substr(1);
                continue;
            }
            if (group != "General") continue;  // what the program remembers by itself
            const auto eq = line.find('=');
            if (eq == std::string::npos) {
                settings.problems.push_back(file + ": line " + std::to_string(number) + ": '" + echoed(line, 80) +
                                            "' is not KEY=VALUE; it is left out");
                continue;
            }
            const std::string key = trimmed(std::string_view(line).substr(0, eq));
            const std::string value = unquoted(trimmed(std::string_view(line).substr(eq + 1)));
            // The bool parsers ignore why and keep the expected text as the reason.
            const auto boolean = [](const std::string& v, std::string&) { return readBool(v); };
            if (key == "keepSessions")
                take(settings.keepSessions, file, number, key, value, "true or false", boolean);
            else if (key == "hints")
                take(settings.hints, file, number, key, value, "true or false", boolean);
            else if (key == "exam")
                take(settings.exam, file, number, key, value, "true or false", boolean);
            else if (key == "examMinutes")
                take(settings.examMinutes, file, number, key, value, "whole minutes from 1 to 1440",
                     [](const std::string& v, std::string&) { return readMinutes(v); });
            else if (key == "handInFolder" || key == "dataFolder")
                take(key == "handInFolder" ? settings.handInFolder : settings.dataFolder, file, number, key, value, "",
                     [this](const std::string& v, std::string& why) { return readFolder(v, env, why); });
            else
                settings.problems.push_back(file + ": line " + std::to_string(number) + ": unknown key '" +
                                            echoed(key, 80) + "' is left out");
        }
    }
};

// Formats a value for describe: bools as true or false, ints in decimal, strings unchanged.
template <class T>
std::string shown(const T& value) {
    if constexpr (std::is_same_v<T, bool>)
        return value ? "true" : "false";
    else if constexpr (std::is_same_v<T, int>)
        return std::to_string(value);
    else
        return value;
}

// Writes lines such as "exam=false\t(default)" or "handInFolder=\t(default: no hand-in)". A
// default that is locked comes from a bad value in a system file.
template <class T>
void describe(std::ostringstream& out, const char* key, const Setting<T>& s, const std::string& unsetMeaning = {}) {
    out << key << '=' << shown(s.value);
    if (s.source.empty())
        out << "\t(default" << (s.locked ? ", fixed by a system file" : "") << (unsetMeaning.empty() ? "" : ": " + unsetMeaning)
            << ")";
    else
        out << "\t(" << s.source << (s.locked ? ", fixed by the administrator" : "") << ")";
    out << '\n';
}

}  // namespace

// XDG_CONFIG_DIRS="/etc/a:rel:/opt/b" gives /etc/a/Brevik/brevik.conf then
// /opt/b/Brevik/brevik.conf; the relative entry is dropped.
SettingsFiles settingsFiles(const Env& env) {
    SettingsFiles files;
    const char* dirs = getEnv(env, "XDG_CONFIG_DIRS");
    std::string list = dirs && *dirs ? dirs : "/etc/xdg";
    std::stringstream parts(list);
    for (std::string dir; std::getline(parts, dir, ':');)
        if (!dir.empty() && dir[0] == '/') files.system.push_back(dir + "/Brevik/brevik.conf");
    const char* home = getEnv(env, "XDG_CONFIG_HOME");
    std::string userDir;
    // An absolute XDG_CONFIG_HOME is used; otherwise $HOME/.config. With neither, user stays empty
    // and readSettings skips it.
    if (home && home[0] == '/')
        userDir = home;
    else if (const char* h = getEnv(env, "HOME"))
        userDir = std::string(h) + "/.config";
    if (!userDir.empty()) files.user = userDir + "/Brevik/brevik.conf";
    return files;
}

// System files are read first, in their listed order, so they win over the user's file.
Settings readSettings(const SettingsFiles& files) {
    Settings settings;
    Env env;
    for (const std::string& file : files.system) Reader{settings, env, true}.read(file);
    if (!files.user.empty()) Reader{settings, env, false}.read(files.user);
    return settings;
}

// One line per key, in a fixed order.
std::string describeSettings(const Settings& s) {
    std::ostringstream out;
    describe(out, "keepSessions", s.keepSessions);
    describe(out, "hints", s.hints);
    describe(out, "handInFolder", s.handInFolder, "no hand-in");
    describe(out, "exam", s.exam);
    describe(out, "examMinutes", s.examMinutes);
    describe(out, "dataFolder", s.dataFolder, "the user's data folder");
    return out.str();
}

std::string keptSessionsFolder(const Settings& settings, const Env& env) {
    // dataFolder has already lost its trailing slashes in readFolder, so this join yields a single
    // slash.
    if (!settings.dataFolder.value.empty()) return settings.dataFolder.value + "/sessions";
    const char* data = getEnv(env, "XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored in favour of HOME.
    if (data && data[0] == '/') return std::string(data) + "/brevik/sessions";
    const char* home = getEnv(env, "HOME");
    return std::string(home ? home : "") + "/.local/share/brevik/sessions";
}

}  // namespace brevik
