#pragma once
// The settings a school's administrator can fix for every user of a machine. They are read
// from the `[General]` group of `Brevik/brevik.conf` in each folder of $XDG_CONFIG_DIRS (by
// default /etc/xdg) and of the user's own folder, $XDG_CONFIG_HOME (~/.config). A value set in
// a system file wins: the user's file only fills in what the system files leave unset (among
// the system files, the first folder of $XDG_CONFIG_DIRS wins). Other groups of the user's file
// ([Form1], [sessions]) are what the program remembers by itself and are not settings.
//
// An unknown key or a value that does not read is named in `problems` and the key keeps its
// default; a bad value in a system file still fixes the key (at its default), so that a typing
// slip of the administrator never hands the key to the user.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace brevik {

// One effective value and where it came from: the file that set it, or empty for the default.
template <class T>
struct Setting {
    T value{};
    std::string source;  // the file's path; "" when the default stands
    bool locked = false; // set (or fixed by a bad value) in a system file: the user cannot change it
};

struct Settings {
    Setting<bool> keepSessions{true, {}, false};  // every session is kept in the data folder
    Setting<bool> hints{true, {}, false};         // the lab windows may give hints
    Setting<std::string> handInFolder;            // where Hand In copies the session ("" : no hand-in)
    Setting<bool> exam{false, {}, false};         // every run is an exam
    Setting<int> examMinutes{90, {}, false};      // the exam's time
    Setting<std::string> dataFolder;     // the kept sessions' folder's parent ("" : $XDG_DATA_HOME/brevik)
    std::vector<std::string> problems;   // "FILE: line N: ..." for each key or value not taken

    static constexpr int kLongestExam = 24 * 60;
};

// The settings files, the system's first (most important first), then the user's.
struct SettingsFiles {
    std::vector<std::string> system;
    std::string user;
};

// Where the files are, from the environment: $XDG_CONFIG_DIRS (empty or unset:
// /etc/xdg; relative entries are ignored, as the base directory rules say), $XDG_CONFIG_HOME
// (unset, empty or relative: $HOME/.config). `env` reads a variable (std::getenv by default).
SettingsFiles settingsFiles(const std::function<const char*(const char*)>& env = {});

// Reads the files (a missing one counts as empty; one that cannot be read is a problem).
Settings readSettings(const SettingsFiles& files);

// The lines `brevik --settings` prints: one per key, "key=value" and where it came from.
std::string describeSettings(const Settings& settings);

// The folder of kept sessions: `dataFolder`/sessions, or $XDG_DATA_HOME/brevik/sessions
// ($HOME/.local/share/brevik/sessions).
std::string keptSessionsFolder(const Settings& settings, const std::function<const char*(const char*)>& env = {});

}  // namespace brevik
