// Whole-process start-up of the program against a bare Qt window with one line edit.
// The program is its own main (src/windows/main.cpp) built to end at the main window's first
// paint, started as a student starts it again: the administrator's and the user's settings
// read, the kept sessions scanned (30 of them, the newest already offered, so that no question
// comes up), a new session begun, the windows placed where the last run left them. The bare
// window is started alike. The two run in pairs, one right after the other (offscreen unless
// QT_QPA_PLATFORM says otherwise), so that a slow spell of the shared machine falls on both;
// each run is timed from the spawn to the process's end at its first paint. Prints the
// medians, the median of the pairs' ratios and the ratio of the medians (goal: at most 1.10).
//
//   brevik_startup_ratio [pairs]        (default 41 pairs)
//   brevik_startup_ratio --desk         makes the desk only, and prints its environment (for a profiler)
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "StartupDesk.h"

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--desk") {
        startup_desk::makeDesk();
        for (const char* name : {"XDG_CONFIG_DIRS", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM"})
            std::printf("export %s='%s'\n", name, std::getenv(name));
        std::printf("# then: %s (the program, ending at its first paint)\n", BREVIK_MAIN_PROBE);
        return 0;
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 41;
    const startup_desk::Desk desk = startup_desk::makeDesk();
    const std::vector<std::string> bare{BREVIK_BARE_PROBE};
    const std::vector<std::string> brevik{BREVIK_MAIN_PROBE};
    // The first runs fill the file cache for both; they are not counted.
    for (int i = 0; i < 3; ++i) {
        startup_desk::runOnce(desk, bare);
        startup_desk::runOnce(desk, brevik);
    }
    std::vector<double> bareTimes, brevikTimes, ratios;
    for (int i = 0; i < runs; ++i) {
        // The order within a pair alternates too.
        double b = 0, m = 0;
        if (i % 2) {
            m = startup_desk::runOnce(desk, brevik);
            b = startup_desk::runOnce(desk, bare);
        } else {
            b = startup_desk::runOnce(desk, bare);
            m = startup_desk::runOnce(desk, brevik);
        }
        bareTimes.push_back(b);
        brevikTimes.push_back(m);
        ratios.push_back(m / b);
    }
    startup_desk::removeDesk(desk);
    const double b = startup_desk::median(bareTimes), m = startup_desk::median(brevikTimes);
    std::printf("platform %s\n", std::getenv("QT_QPA_PLATFORM"));
    std::printf("bare window with one line edit: median %.1f ms over %d runs\n", b, runs);
    std::printf("brevik, to its first paint:     median %.1f ms over %d runs\n", m, runs);
    std::printf("brevik / bare window: median of the %d pairs' ratios %.3f; ratio of the medians %.3f (goal: at most 1.10)\n",
                runs, startup_desk::median(ratios), m / b);
    return 0;
}
