// Continuing a whole-day session: the time from the program's start to the main window's first
// paint when a kept session of 20,000 events (typed lines, pager pages, router and window
// clicks, with their waits) is continued, against a fresh start. Each run is a whole process
// (this program started again as the probe), timed from the spawn to its end at the first
// paint, offscreen, with a scratch data and settings folder. Prints the medians.
//
//   brevik_continue_bench [runs] [events]      (default 11 runs, 20000 events)
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <QApplication>

#include "../src/windows/CommandLine.h"
#include "../src/windows/MainWindow.h"
#include "../src/windows/SessionKeeper.h"
#include "../src/windows/WindowHost.h"
#include "FirstPaint.h"
#include "Simulator.h"

extern char** environ;

namespace {

// The probe: the program's start-up with --continue FILE (or a fresh start, FILE "-"), ending
// at the main window's first paint.
int probe(const std::string& file) {
    brevik::windows::Options options;
    options.continueSession = file != "-";
    if (options.continueSession) options.continueFile = file;
    else options.noKeep = true;
    brevik::windows::SessionKeeper keeper(options);
    std::string error;
    if (!keeper.prepare(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    int argc = 1;
    char name[] = "brevik";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    brevik::windows::nameApplication();
    QApplication::setQuitOnLastWindowClosed(false);
    keeper.begin();
    brevik::windows::WindowHost host(keeper.sim());
    brevik::windows::registerWindows(host);
    host.registerForm("Form1", [](brevik::windows::WindowHost& h) {
        auto* w = new brevik::windows::MainWindow(h);
        new ExitAtFirstPaint(w);
        return w;
    });
    if (keeper.recording()) keeper.sim().setObserver(&keeper.recording()->recorder());
    host.sync();
    return QApplication::exec();
}

// A student's day: log in to each router, configure, look at long listings page by page,
// open and close the lab windows, with the pauses between.
int writeSession(const std::string& path, int events) {
    std::ofstream out(path, std::ios::binary);
    out << "# brevik-recording 1\n# Recorded by brevik 3.0, started 2026-12-13T08:00:00+0100\n";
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
    return written;
}

double runOnce(const std::string& self, const std::string& file) {
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    std::string flag = "--probe";
    char* argv[] = {const_cast<char*>(self.c_str()), flag.data(), const_cast<char*>(file.c_str()), nullptr};
    if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv, environ) != 0) {
        std::perror(self.c_str());
        std::exit(1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "the probe did not end cleanly at its first paint (status %d)\n", status);
        std::exit(1);
    }
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--probe") return probe(argv[2]);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    const int events = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20000;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    char scratch[] = "/tmp/brevik-continue-XXXXXX";
    if (!mkdtemp(scratch)) {
        std::perror("mkdtemp");
        return 1;
    }
    setenv("XDG_CONFIG_HOME", scratch, 1);
    setenv("XDG_DATA_HOME", scratch, 1);
    setenv("XDG_RUNTIME_DIR", scratch, 1);
    const std::string session = std::string(scratch) + "/day.brevik";
    const int written = writeSession(session, events);
    const std::string self = "/proc/self/exe";
    char path[4096];
    const ssize_t n = readlink(self.c_str(), path, sizeof path - 1);
    if (n <= 0) return 1;
    path[n] = '\0';

    std::vector<double> fresh, continued;
    for (int r = 0; r < runs; ++r) {
        fresh.push_back(runOnce(path, "-"));
        continued.push_back(runOnce(path, session));
    }
    std::printf("first paint, median of %d runs: fresh start %.0f ms; continuing a session of %d events %.0f ms\n", runs,
                median(fresh), written, median(continued));
    std::string cleanup = std::string("rm -rf '") + scratch + "'";
    return std::system(cleanup.c_str()) == 0 ? 0 : 1;
}
