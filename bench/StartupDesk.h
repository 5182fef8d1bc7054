#pragma once
// The desk that the start-up benchmarks start the program on, as a student who has used it
// before has it: an administrator's settings file (read first, its values fixed), the user's
// own settings with the window sizes and places of the last run, and a folder of kept sessions
// whose newest was already offered to continue (so that no question comes up). Each run is
// the whole program (its main, built to end at the main window's first paint), timed from the
// spawn to its end; the session file a run begins is removed after it, so that every run finds
// the same folder.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

extern char** environ;

namespace startup_desk {

namespace fs = std::filesystem;

// A student's session: log in to each router, configure, look at long listings page by page,
// open and close the lab windows, with the pauses between.
inline int writeSession(const std::string& path, int events, const char* started = "2026-12-13T08:00:00+0100") {
    std::ofstream out(path, std::ios::binary);
    out << "# brevik-recording 1\n# Recorded by brevik 3.0, started " << started << "\n";
    const char* lines[] = {"", "en", "Tacos", "conf t", "int fa0/0", "ip address 10.10.10.1 255.255.255.0", "no shut",
                           "exit", "ip route 0.0.0.0 0.0.0.0 10.10.10.2", "end", "sh ip int brief", "sh run"};
    const char* routers[] = {"Form1.Command10", "Form1.Image24", "Form1.Image26"};
    int written = 0, i = 0;
    auto event = [&](const std::string& line) {
        out << "wait " << 300 + (i * 37) % 4000 << "\n" << line << "\n";
        ++written;
    };
    while (written < events) {
        ++i;
        if (i % 40 == 0) {
            event(std::string("click ") + routers[(i / 40) % 3]);
        } else if (i % 97 == 0) {
            event("click Form1.Command21");  // the topology window, and its close box
            event("close Form33");
        } else {
            event("type " + std::string(lines[i % std::size(lines)]));
            event("enter");
            if (i % std::size(lines) == 11)
                for (int page = 0; page < 3; ++page) event("key space");
        }
    }
    out << "#@ place Form1 0 0 792 572\n#@ place Form33 800 300 760 520\n#@ front Form33\n";
    return written;
}

struct Desk {
    std::string root;      // the scratch folder
    std::string sessions;  // the kept sessions
    std::set<std::string> keptFiles;
};

// Makes the desk under a new scratch folder and points the environment at it: `kept` sessions
// of `events` events each in the sessions folder, the newest already offered.
inline Desk makeDesk(int kept = 30, int events = 600) {
    Desk d;
    char scratch[] = "/tmp/brevik-startup-XXXXXX";
    if (!mkdtemp(scratch)) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    d.root = scratch;
    const std::string admin = d.root + "/xdg", user = d.root + "/config", data = d.root + "/data";
    fs::create_directories(admin + "/Brevik");
    fs::create_directories(user + "/Brevik");
    d.sessions = data + "/brevik/sessions";
    fs::create_directories(d.sessions);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("XDG_CONFIG_DIRS", admin.c_str(), 1);
    setenv("XDG_CONFIG_HOME", user.c_str(), 1);
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", d.root.c_str(), 1);
    std::ofstream(admin + "/Brevik/brevik.conf") << "[General]\nhints=true\nexamMinutes=90\n";
    std::string newest;
    for (int k = 0; k < kept; ++k) {
        char name[64];
        std::snprintf(name, sizeof name, "2026-11-%02d_09-00-00.brevik", 1 + k % 28);
        if (k >= 28) std::snprintf(name, sizeof name, "2026-12-%02d_09-00-00.brevik", 1 + k - 28);
        const std::string path = d.sessions + "/" + name;
        writeSession(path, events);
        d.keptFiles.insert(path);
        newest = std::max(newest, std::string(name));
    }
    // The user's settings as the program leaves them: sizes, places, the newest session offered.
    std::ofstream conf(user + "/Brevik/brevik.conf");
    conf << "[Form1]\nsize=@Size(792 572)\nmaximised=false\n\n[General]\nkeepSessions=true\n\n";
    conf << "[places]\nlast=#@ place Form1 0 0 792 572, #@ place Form33 800 300 760 520, #@ front\n\n";
    if (!newest.empty())
        conf << "[sessions]\ndeclined=" << newest << "|" << fs::file_size(d.sessions + "/" + newest) << "\n";
    return d;
}

// Runs the program once with `args`; the milliseconds from the spawn to its end.
inline double runOnce(const Desk& d, const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        std::perror(argv[0]);
        std::exit(1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not end cleanly at its first paint (status %d)\n", argv[0], status);
        std::exit(1);
    }
    // The session this run began goes, and so does its lock.
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(d.sessions, ec))
        if (!d.keptFiles.count(e.path().string())) fs::remove(e.path(), ec);
    return std::chrono::duration<double, std::milli>(end - start).count();
}

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

inline void removeDesk(const Desk& d) {
    std::error_code ec;
    fs::remove_all(d.root, ec);
}

}  // namespace startup_desk
