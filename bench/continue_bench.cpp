// Continuing a whole-day session: the time from the program's start to the main window's first
// paint when a kept session of 20,000 events (typed lines, pager pages, router and window
// clicks, with their waits) is continued (`brevik --continue FILE`), against a fresh start
// (`brevik`) on the same desk (see StartupDesk.h). Each run is the whole program, built to end
// at its first paint, offscreen; the two run in pairs, and the day's file is copied afresh
// before each continued run. Prints the medians and the median of the pairs' ratios
// (goal: at most 1.5).
//
//   brevik_continue_bench [pairs] [events]      (default 11 pairs, 20000 events)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "StartupDesk.h"

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    const int events = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20000;
    const startup_desk::Desk desk = startup_desk::makeDesk();
    const std::string day = desk.root + "/day.brevik", copy = desk.root + "/continued.brevik";
    const int written = startup_desk::writeSession(day, events);
    const std::vector<std::string> fresh{BREVIK_MAIN_PROBE};
    const std::vector<std::string> continued{BREVIK_MAIN_PROBE, "--continue", copy};
    auto again = [&] {
        std::filesystem::copy_file(day, copy, std::filesystem::copy_options::overwrite_existing);
        return startup_desk::runOnce(desk, continued);
    };
    startup_desk::runOnce(desk, fresh);
    again();
    std::vector<double> freshTimes, continuedTimes, ratios;
    for (int r = 0; r < runs; ++r) {
        const double f = startup_desk::runOnce(desk, fresh);
        const double c = again();
        freshTimes.push_back(f);
        continuedTimes.push_back(c);
        ratios.push_back(c / f);
    }
    startup_desk::removeDesk(desk);
    std::printf("first paint, median of %d pairs: fresh start %.0f ms; continuing a session of %d events %.0f ms; "
                "median ratio %.2f (goal: at most 1.5)\n",
                runs, startup_desk::median(freshTimes), written, startup_desk::median(continuedTimes),
                startup_desk::median(ratios));
    return 0;
}
